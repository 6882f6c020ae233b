/*
 * Pins how link text is decoded and how campaign tags are read from it. ReferralLink lists the
 * whole link first as utm_link, then the tags it finds in a fixed order, whatever their order in
 * the link.
 */
#include <gtest/gtest.h>

#include "libs/firebase/DynamicLink.h"
#include "libs/firebase/ReferralLink.h"

namespace Morvane::FirebaseW {
namespace {

using Tags = std::vector<ReferralLinkTag>;

TEST(ReferralLink, ReadsTheCampaignTagsItCarries) {
  struct Case {
    std::string text;
    Tags tags;
  };
  const std::string onlyTwo = "https://tidewell.app/?utm_id=spring&utm_source=radio";
  // In the escaped row, %3D turns into the equals sign that makes the tag readable, while %2520
  // becomes %20 and stays so, because only one decoding pass is made.
  const Case cases[] = {
      {onlyTwo, {{"utm_link", onlyTwo}, {"utm_id", "spring"}, {"utm_source", "radio"}}},
      {"https://x/?utm_medium=mail&utm_campaign=c1&utm_id=7",
       {{"utm_link", "https://x/?utm_medium=mail&utm_campaign=c1&utm_id=7"},
        {"utm_id", "7"},
        {"utm_campaign", "c1"},
        {"utm_medium", "mail"}}},
      // Not anchored: a longer name ending in the parameter counts, and an empty value is skipped.
      {"https://x/?xutm_id=&utm_id=5",
       {{"utm_link", "https://x/?xutm_id=&utm_id=5"}, {"utm_id", "5"}}},
      {"https://x/?xutm_id=9", {{"utm_link", "https://x/?xutm_id=9"}, {"utm_id", "9"}}},
      // Decoded once more when it becomes a referral link.
      {"https://x/?utm_id%3Dsummer%2520sale",
       {{"utm_link", "https://x/?utm_id=summer%20sale"}, {"utm_id", "summer%20sale"}}},
      {"no tags here", {{"utm_link", "no tags here"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReferralLink(c.text).Tags(), c.tags) << c.text;
}

TEST(ReferralLink, TagsAreFoundByLowerCasedKey) {
  const ReferralLink link("https://x/?utm_id=1");
  EXPECT_EQ(link.GetTag("UTM_ID")->value, "1");
  EXPECT_FALSE(link.GetTag("utm_medium").has_value());
  EXPECT_EQ(ReferralLinkTag("Utm_Source", "V").key, "utm_source");
}

TEST(DynamicLink, DecodesPercentEscapesAndPlusSigns) {
  // %26 becomes an ampersand and + a space, but the plus from %2B survives. The invalid %zz and
  // the cut-off %4 are kept as written.
  EXPECT_EQ(DynamicLink("https://x/?a=b%26c+d%2Bd%zz%4").url, "https://x/?a=b&c d+d%zz%4");
  EXPECT_EQ(DynamicLink("a%20b"), DynamicLink("a+b"));
}

// A matcher that recursed once per character could exhaust the stack at this length; the value
// must also come back uncut.
TEST(ReferralLink, AVeryLongLinkIsReadWithoutTrouble) {
  const std::string text = "https://x/?utm_id=" + std::string(200000, 'a');
  EXPECT_EQ(ReferralLink(text).GetTag("utm_id")->value.size(), 200000u);
}

}  // namespace
}  // namespace Morvane::FirebaseW
