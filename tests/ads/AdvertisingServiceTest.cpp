/*
 * Runs the desktop and the recording advertising services through start-up, a banner and a
 * full-screen request. Both must report their value and completion inside Subscribe itself, so the
 * tests check plain counters right after the call, without frames or waiting.
 */
#include <gtest/gtest.h>

#include "platform/ads/DesktopAdvertisingService.h"
#include "platform/ads/testing/RecordingAdvertisingService.h"

namespace Platform {
namespace {

TEST(DesktopAdvertisingService, StartUpAndFullScreenRequestsReportDoneAtOnce) {
  DesktopAdvertisingService ads;
  int started = 0;
  bool completed = false;
  // The first callback counts reported values, the second notes completion, so a stream that
  // reports but never ends would fail.
  ads.Initialize().Subscribe([&] { ++started; }, [&] { completed = true; });
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(completed);

  ads.ShowBanner();
  int shown = 0;
  bool done = false;
  ads.ShowInterstitial().Subscribe([&] { ++shown; }, [&] { done = true; });
  ads.HideBanner();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(done);
}

TEST(RecordingAdvertisingService, StartUpReportsOnceAtOnceAndRequestsAreRecordedAndDone) {
  Testing::RecordingAdvertisingService ads;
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
  // Requests are listed in call order. Asking IsBannerShown in between must add no entry.
  EXPECT_EQ(ads.Requests(),
            (std::vector<std::string>{"initialize", "banner show", "interstitial", "banner hide"}));
}

}  // namespace
}  // namespace Platform
