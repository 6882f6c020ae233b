/*
 * Checks how two tab-separated tables, help lines and emergency numbers, become a directory that
 * is looked up by country code. The first two tests parse small tables written here, so each good
 * or bad row is known in advance. The next two read the bundled list and run its numbers through
 * PhoneLink, which catches a bad edit to the data. The last one covers the step before a lookup,
 * taking the country code from a locale name.
 */
#include <gtest/gtest.h>

#include "app/domain/help/CrisisDirectory.h"
#include "platform/phone/PhoneLink.h"

namespace Application::Core::Domain::Help {
namespace {

// Three rows here must be skipped: XX has too few columns, Gb is not in capitals, and FR offers no
// way to make contact. The `#` line and the column names are not counted as skipped.
constexpr const char* kLines =
    "# checked 2026-12-24\n"
    "country\tservice\tcall\ttext\tlanguages\tcost\n"
    "GB\tSamaritans\t116 123\t-\ten\tfree\n"
    "GB\tShout\t-\t85258 SHOUT\ten\tfree\n"
    "AU\tLifeline\t13 11 14\t0477 13 11 14\ten\tfree from mobiles\n"
    "XX\tbroken row\n"
    "Gb\tlower-case country\t1\t-\ten\tfree\n"
    "FR\tneither call nor text\t-\t-\tfr\tfree\r\n";
// The last row ends in \r\n, so AU reads as "000" only if the carriage return is dropped.
constexpr const char* kEmergency = "# checked\ncountry\temergency\nGB\t999\nAU\t000\r\n";

TEST(CrisisDirectory, ReadsLinesInFileOrderAndSplitsAKeywordFromATextNumber) {
  const CrisisDirectory directory = CrisisDirectory::Parse(kLines, kEmergency);
  EXPECT_EQ(directory.Countries(), (std::vector<std::string>{"GB", "AU"}));
  const auto gb = directory.LinesOf("GB");
  ASSERT_EQ(gb.size(), 2u);
  EXPECT_EQ(gb[0].service, "Samaritans");
  EXPECT_EQ(gb[0].call, "116 123");
  EXPECT_TRUE(gb[0].textNumber.empty());
  EXPECT_TRUE(gb[1].call.empty());
  EXPECT_EQ(gb[1].textNumber, "85258");
  EXPECT_EQ(gb[1].textKeyword, "SHOUT");
  const auto au = directory.LinesOf("AU");
  ASSERT_EQ(au.size(), 1u);
  // Digit groups after a space belong to the number; only a word such as SHOUT in "85258 SHOUT"
  // becomes the keyword.
  EXPECT_EQ(au[0].textNumber, "0477 13 11 14");
  EXPECT_TRUE(au[0].textKeyword.empty());
  EXPECT_TRUE(au[0].freeFromMobilesOnly);
  EXPECT_EQ(directory.SkippedRows(), 3);
}

TEST(CrisisDirectory, KnowsNoNumberForACountryOutsideTheFiles) {
  const CrisisDirectory directory = CrisisDirectory::Parse(kLines, kEmergency);
  EXPECT_EQ(directory.EmergencyOf("GB"), "999");
  EXPECT_EQ(directory.EmergencyOf("AU"), "000");
  EXPECT_FALSE(directory.EmergencyOf("ZA"));
  EXPECT_FALSE(directory.Has("ZA"));
  EXPECT_TRUE(directory.LinesOf("ZA").empty());
  EXPECT_FALSE(directory.Has(""));
}

TEST(CrisisDirectory, TheShippedListGivesSpainItsLineAndEmergencyNumber) {
  const CrisisDirectory& directory = CrisisDirectory::Bundled();
  EXPECT_EQ(directory.SkippedRows(), 0);
  const auto spain = directory.LinesOf("ES");
  ASSERT_EQ(spain.size(), 1u);
  EXPECT_EQ(spain[0].call, "024");
  EXPECT_EQ(directory.EmergencyOf("ES"), "112");
}

TEST(CrisisDirectory, EveryShippedNumberPassesTheCallCheckAndEveryCountryHasAnEmergencyNumber) {
  const CrisisDirectory& directory = CrisisDirectory::Bundled();
  // An exact count, so adding or removing a country in the bundled list means changing this number
  // too.
  EXPECT_EQ(directory.Countries().size(), 16u);
  for (const std::string& country : directory.Countries()) {
    ASSERT_TRUE(directory.EmergencyOf(country)) << country;
    EXPECT_TRUE(Platform::PhoneLink::Call(*directory.EmergencyOf(country))) << country;
    for (const CrisisLine& line : directory.LinesOf(country)) {
      if (!line.call.empty()) {
        EXPECT_TRUE(Platform::PhoneLink::Call(line.call)) << line.service;
      }
      if (!line.textNumber.empty()) {
        EXPECT_TRUE(Platform::PhoneLink::Text(line.textNumber, line.textKeyword)) << line.service;
      }
    }
  }
}

TEST(CrisisDirectory, TakesTheRegionFromALocale) {
  // Encoding and modifier are cut off, `_` and `-` both separate, and the region comes back in
  // capitals: "pt_br" gives BR. A numeric region such as es_419 counts as none.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"es_ES.UTF-8", "ES"},    {"en_GB@euro", "GB"},  {"pt_br", "BR"},         {"en-US", "US"},
      {"es", std::nullopt},     {"C", std::nullopt},   {"POSIX", std::nullopt}, {"", std::nullopt},
      {"es_419", std::nullopt}, {"sr_RS@latin", "RS"},
  };
  for (const auto& [locale, region] : cases) EXPECT_EQ(RegionFromLocale(locale), region) << locale;
}

}  // namespace
}  // namespace Application::Core::Domain::Help
