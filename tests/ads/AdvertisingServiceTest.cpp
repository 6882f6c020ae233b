#include <gtest/gtest.h>

#include "platform/ads/AdvertisingService.h"

namespace Platform {
namespace {

TEST(AdvertisingService, StartUpReportsOnceAtOnceAndRequestsAreRecordedAndDone) {
  AdvertisingService ads;
  int started = 0;
  bool completed = false;
  ads.Initialize().Subscribe([&] { ++started; }, [&] { completed = true; });
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(completed);

  ads.ShowBanner();
  EXPECT_TRUE(ads.IsBannerShown());
  int shown = 0;
  ads.ShowInterstitial().Subscribe([&] { ++shown; });
  ads.HideBanner();

  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(ads.IsBannerShown());
  EXPECT_EQ(ads.Requests(),
            (std::vector<std::string>{"initialize", "banner show", "interstitial", "banner hide"}));
}

}  // namespace
}  // namespace Platform
