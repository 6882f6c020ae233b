#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/actions/RandomActivity.h"
#include "app/domain/activities/Activity.h"
#include "libs/localizations/Language.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/utils/ListUtils.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::Domain::Activities {
namespace {

using Morvane::Localizations::Language;
using Morvane::Localizations::LocalizationService;

// The catalogue is built once per process, at first use, so the language is fixed here before
// anything reads it: a later switch must leave the titles alone.
class ActivityCatalogue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    TestSupport::ScopedMemoryStorage storage;
    LocalizationService::Load();
    LocalizationService::SetApplicationLanguage(Language::English);
    Activity::All();
    LocalizationService::SetApplicationLanguage(Language::Spanish);
  }
};

TEST_F(ActivityCatalogue, ListsTheThirteenActivitiesInOrderWithTitlesInTheLanguageOfFirstUse) {
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Breath", "Breathing"},        {"Fidget", "Fidget toys"},
      {"Rain", "Rain sounds"},        {"Bubbles", "Bubble wrap"},
      {"Kalimba", "Kalimba"},         {"Puzzle", "Puzzle"},
      {"Mimic", "Follow the lights"}, {"Draw", "Drawing"},
      {"Write", "Write it down"},     {"Padme", "Chant"},
      {"Memory", "Memory cards"},     {"Tibetan", "Singing bowl"},
      {"Focus", "Calm view"}};
  ASSERT_EQ(Activity::All().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Activity::All()[i].GetId(), expected[i].first);
    EXPECT_EQ(Activity::All()[i].GetTitle(), expected[i].second)
        << "still English after the switch to Spanish";
    EXPECT_EQ(Activity::Ids()[i], expected[i].first);
  }
}

TEST_F(ActivityCatalogue, GetFindsAnIdExactlyAndRejectsAnythingElse) {
  EXPECT_EQ(Activity::Get("Memory").GetTitle(), "Memory cards");
  EXPECT_EQ(&Activity::Get("Focus"), &Activity::All().back());
  for (const char* wrong : {"breath", "Breath ", "", "Swim"}) {
    EXPECT_THROW(Activity::Get(wrong), std::invalid_argument) << wrong;
  }
  EXPECT_EQ(Activity::TitleKey("Tibetan"), "activity_tibetan");
}

TEST_F(ActivityCatalogue, RandomPicksWalkOneShuffledOrderStartingAtItsSecondEntry) {
  // Every seed: 13 picks are the 13 activities, the 14th repeats the first, and the first pick
  // is never the first of the shuffled order (it is the last of each pass).
  for (uint64_t seed : {1u, 2u, 3u, 99u, 12345u}) {
    Morvane::Utils::ListUtils::Seed(seed);
    std::vector<std::string> entered;
    Actions::RandomActivity random([&entered](std::string_view id) { entered.emplace_back(id); });
    std::vector<std::string> picks;
    for (int i = 0; i < 13; ++i) picks.push_back(random.GetActivity().GetId());
    EXPECT_EQ(std::set<std::string>(picks.begin(), picks.end()).size(), 13u) << seed;
    EXPECT_EQ(random.GetActivity().GetId(), picks[0]) << seed;

    // The same seed shuffles alike; the element at position 0 of that order is picks[12].
    Morvane::Utils::ListUtils::Seed(seed);
    std::vector<Activity> shuffled = Activity::All();
    Morvane::Utils::ListUtils::Shuffle(shuffled);
    EXPECT_EQ(shuffled[0].GetId(), picks[12]) << seed;
    EXPECT_EQ(shuffled[1].GetId(), picks[0]) << seed;

    random.Execute();
    EXPECT_EQ(entered, std::vector<std::string>{picks[1]});
  }
}

}  // namespace
}  // namespace Application::Core::Domain::Activities
