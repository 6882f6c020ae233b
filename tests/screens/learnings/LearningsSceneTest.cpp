/*
 * Checks the learnings screen, the catalogue behind its view-all button and the layouts of related
 * screens. Opening the screen can itself write to the store: when today has no item yet, one is
 * handed out and saved, so counts taken after Open include it. Tests that need earlier items save
 * them as JSON before opening. The clock is set to 08:00 on 5 March 2026, which makes the records
 * of 3 and 4 March earlier ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/domain/content/QuotesRepository.h"
#include "app/domain/learnings/OwnLearningRepository.h"
#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/learnings/ContentScenes.h"
#include "app/screens/learnings/LearningsAllView.h"
#include "app/screens/learnings/LearningsView.h"
#include "app/widgets/learnings/LearningItemView.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/SceneLoader.h"
#include "platform/speech/SpeechService.h"
#include "platform/speech/testing/RecordingSynthesizer.h"
#include "tests/screens/support/ClockedScreenTest.h"
#include "tests/screens/support/LayoutCheck.h"

namespace Application::Core::View::Screens::Learnings {
namespace {

using Domain::Learnings::OwnLearningRepository;
using Morvane::Storage::StorageService;
using TestSupport::ScreenTestClock;

class LearningsSceneTest : public TestSupport::ClockedScreenTest {
 protected:
  void SetUp() override {
    ClockedScreenTest::SetUp();
    // Set before any screen opens, because the item handed out takes its date from this clock.
    clock_.SetNow(ScreenTestClock::Local(2026, 3, 5, 8, 0, 0));
    RegisterStandInHome();
    ContentScenes::Register();
  }

  // Passes through home so that Back has a screen to return to, and can be called again to come
  // back on the same day.
  void Open() {
    Infra::Providers::NavigationProvider::Home();
    engine_.Frame();
    Infra::Providers::NavigationProvider::Learnings();
    engine_.Step(0.2);
  }
  // Builds one stored item as JSON, dated 09:00 on that day of March 2026 in Unix seconds. Items
  // of type 0 show up as quotes in these tests, so Title finds their words by the same id.
  static std::string Record(const std::string& id, int day) {
    return R"({"id":")" + id + R"(","date":)" +
           std::to_string(Morvane::Utils::ToUnixSeconds(ScreenTestClock::Local(2026, 3, day, 9))) +
           R"(,"type":0})";
  }
  // The id has to exist among the quotes, since the result is dereferenced without a check.
  static std::string Title(const std::string& id) {
    return (*Domain::Content::QuotesRepository::GetQuote(id))->GetTitle();
  }
  static std::size_t Stored() { return OwnLearningRepository().GetAll().size(); }
  // The reference belongs to the loaded scene, so ask for it again after each navigation.
  LearningsView& View() { return *engine_.Get("LearningsView").GetComponent<LearningsView>(); }
};

TEST_F(LearningsSceneTest, AFirstShowingHandsOutOneQuoteAsTodaysItemWithoutAnEarlierSection) {
  Open();
  ASSERT_EQ(Stored(), 1u);
  const auto today = OwnLearningRepository().GetAll().front();
  EXPECT_EQ(today.GetDate(), ScreenTestClock::Local(2026, 3, 5, 8, 0, 0));
  EXPECT_EQ(engine_.TextOf("today/messageText"), today.GetLearning()->GetTitle());
  EXPECT_EQ(engine_.TextOf("today/dateText"),
            Widgets::Learnings::LearningItemView::DateText(today.GetDate()));
  // The null check tells a hidden section from one that was never built.
  Engine::Node* earlier = engine_.Get("LearningsView").Find("earlierSection");
  ASSERT_NE(earlier, nullptr);
  EXPECT_FALSE(earlier->ActiveSelf());
  // Coming back the same day adds nothing.
  Infra::Providers::NavigationProvider::Back();
  engine_.Step(0.2);
  Open();
  EXPECT_EQ(Stored(), 1u);
}

TEST_F(LearningsSceneTest, TodaysWordsAreReadAloudWithoutOpeningThemAndLeavingStopsThem) {
  auto speech = std::make_shared<Platform::Testing::RecordingSynthesizer>(30.0);
  // Put in place before the screen opens so that the words go to the recorder. SpeechService is
  // reached through static calls, so the Reset at the end keeps the recorder from staying on for
  // later tests.
  Platform::SpeechService::Use(speech);
  Open();
  engine_.Tap("todayContainer/readAloudRow/readAloudButton");
  // Waiting here keeps the checks below independent of how long the synthesis takes.
  Platform::SpeechService::WaitForSynthesis();
  engine_.Frame();
  EXPECT_EQ(speech->Said(), std::vector<std::string>{engine_.TextOf("today/messageText")});
  EXPECT_EQ(Engine::SceneLoader::CurrentScene(), "LearningsScene") << "reading opens nothing";
  EXPECT_TRUE(Platform::SpeechService::IsSpeaking());
  Infra::Providers::NavigationProvider::Back();
  engine_.Step(0.2);
  EXPECT_FALSE(Platform::SpeechService::IsSpeaking());
  Platform::SpeechService::Reset();
}

TEST_F(LearningsSceneTest, EarlierItemsFollowTodaysNewestFirstAndOpenTheirItem) {
  // Saved oldest first but shown newest first: earlier_0 is id 8 of 4 March and earlier_1 is id 7
  // of 3 March. Today's new item makes the third in the store.
  StorageService::SaveString(OwnLearningRepository::StorageKey,
                             "[" + Record("7", 3) + "," + Record("8", 4) + "]");
  Open();
  ASSERT_EQ(Stored(), 3u);
  EXPECT_TRUE(engine_.Get("earlierSection").ActiveInHierarchy());
  EXPECT_EQ(engine_.TextOf("earlier_0/messageText"), Title("8"));
  EXPECT_EQ(engine_.TextOf("earlier_1/messageText"), Title("7"));
  engine_.Tap("earlier_1");
  engine_.Step(0.2);
  EXPECT_EQ(Engine::SceneLoader::CurrentScene(), "QuoteScene");
  EXPECT_EQ(engine_.TextOf("message"), Title("7"));
}

TEST_F(LearningsSceneTest, TenYearsOfItemsBuildTheEarlierCardsABatchAtATime) {
  std::string document = "[";
  // One item a day from 1 January 2016. The ids run from 1 to 99 and start over, so i = 98 gives
  // 99 and i = 99 gives 1. The last item, i = 3649, falls on 28 December 2025, so all of them are
  // earlier than today.
  for (int i = 0; i < 3650; ++i) {
    if (i) document += ",";
    document += R"({"id":")" + std::to_string(i % 99 + 1) + R"(","date":)" +
                std::to_string(Morvane::Utils::ToUnixSeconds(ScreenTestClock::Local(2016, 1, 1)) +
                               i * 86'400) +
                R"(,"type":0})";
  }
  StorageService::SaveString(OwnLearningRepository::StorageKey, document + "]");
  Open();
  EXPECT_EQ(View().EarlierShown(), LearningsView::kBatch);
  // Each drag pulls the list up, and the second after it leaves time for more cards to be built.
  for (int i = 0; i < 20; ++i) {
    engine_.Drag("scroll", 0, -1500, 0.2);
    engine_.Step(1.0);
  }
  EXPECT_GT(View().EarlierShown(), LearningsView::kBatch);
  // Even after twenty drags part of the list is still unbuilt, which shows that scrolling adds
  // batches and does not load the rest at once.
  EXPECT_LT(View().EarlierShown(), 3650u);
}

TEST_F(LearningsSceneTest, TheCatalogueListsEveryItemAndOpensAStory) {
  Open();
  engine_.Tap("viewAllButton");
  engine_.Step(0.2);
  ASSERT_EQ(Engine::SceneLoader::CurrentScene(), "LearningsAllScene");
  // The cards of the first view come with the screen, the others a batch a frame after it.
  EXPECT_GT(engine_.Get("LearningsAllView").GetComponent<LearningsAllView>()->Pending(), 0u);
  // One second gives enough frames for all the remaining batches, so Pending falls to zero.
  engine_.Step(1.0);
  EXPECT_EQ(engine_.Get("LearningsAllView").GetComponent<LearningsAllView>()->Pending(), 0u);
  // Names cards of all three kinds, quotes, stories and a game, so a failure tells which one is
  // missing.
  for (const char* card : {"quote_1", "quote_99", "story_1", "story_5", "game_1"}) {
    EXPECT_NE(engine_.Find(card), nullptr) << card;
  }
  // The one stored item is today's, handed out by Open.
  EXPECT_EQ(Stored(), 1u) << "the catalogue stores nothing";
  engine_.Tap("story_5");
  engine_.Step(0.2);
  EXPECT_EQ(Engine::SceneLoader::CurrentScene(), "StoryScene");
}

TEST_F(LearningsSceneTest, TheLayoutsFitInBothLanguages) {
  StorageService::SaveString(OwnLearningRepository::StorageKey,
                             "[" + Record("9", 3) + "," + Record("35", 4) + "]");
  TestSupport::Layout::ForEachLanguage([&](Morvane::Localizations::Language language) {
    const std::string name = TestSupport::Layout::ShotName(language);
    Open();
    // Compared with an empty list instead of by size, so that a failure prints the labels that are
    // cut.
    EXPECT_EQ(TestSupport::Layout::CutLabels(engine_.Get("LearningsView")),
              std::vector<std::string>{});
    TestSupport::Layout::SaveShot(engine_, "learnings", name);
    for (const char* scene : {"LearningsAllScene", "QuoteScene", "GameScene", "NewsScene",
                              "QuotesScene", "ForumScene"}) {
      SCOPED_TRACE(scene);
      engine_.LoadScene(scene);
      engine_.Step(0.2);
      // The view's name comes from the scene's: dropping the five letters of "Scene" and adding
      // "View" turns QuoteScene into QuoteView. A new scene in the list has to follow this
      // pattern, or Find has no view to return.
      EXPECT_EQ(TestSupport::Layout::CutLabels(*engine_.Find(
                    std::string(scene).substr(0, std::string(scene).size() - 5) + "View")),
                std::vector<std::string>{});
      TestSupport::Layout::SaveShot(engine_, "learnings", std::string(scene) + "_" + name);
    }
  });
}

}  // namespace
}  // namespace Application::Core::View::Screens::Learnings
