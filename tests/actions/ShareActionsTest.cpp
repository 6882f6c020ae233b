/*
 * Runs the four share actions on a headless engine, with a recording share sheet in place of the
 * system's and a recording logger behind the analytics service. Each action logs a "ua_share"
 * event naming the kind of content and hands text, a picture or both to the sheet through
 * ShareService. The tests execute an action, let the engine run a frame, and only then read the
 * recorded events and requests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/actions/ShareApp.h"
#include "app/actions/ShareCard.h"
#include "app/actions/ShareContent.h"
#include "app/actions/ShareJournal.h"
#include "core/reactivex/MainThread.h"
#include "libs/analytics/EventLogger.h"
#include "libs/analytics/testing/RecordingEventLogger.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Panel.h"
#include "platform/engine/PngFile.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/share/testing/RecordingShareSheet.h"
#include "tests/support/ScopedMemoryStorage.h"
#include "tests/support/TemporaryFolder.h"

namespace Application::Core::Actions::Feedback {
namespace {

using Morvane::Reactivex::MainThread;

class ShareActionsTest : public testing::Test {
 protected:
  void SetUp() override {
    // MainThread is shared by the whole process, so it is reset on both sides of a test to keep
    // one test's state out of the next.
    MainThread::Reset();
    // The scene has to be registered before LoadScene can find it by name. Its one card is 900 by
    // 500 canvas units, the size the picture test counts on.
    Engine::SceneRegistry::Register("ShareActionsTestScene", [](Engine::Node& root) {
      Engine::Node& card = root.AddChild("cardTransform");
      card.SetRect({90, 300, 900, 500});
      card.AddComponent<Engine::Panel>(Engine::Theme::Surface);
    });
    engine.LoadScene("ShareActionsTestScene");
  }
  void TearDown() override { MainThread::Reset(); }

  // The "content" of every "ua_share" event.
  std::vector<std::string> Contents() const {
    return events->TextsOf("ua_share", "content", "<none>");
  }

  // A wrong count is only recorded as a failure; at(0) then throws if there is no request, and
  // returns the first if there are several. The reference points into the sheet's own list, so
  // read it before sharing again.
  const Platform::ShareRequest& OnlyRequest() const {
    EXPECT_EQ(sheet->requests.size(), 1u);
    return sheet->requests.at(0);
  }

  // Declaration order matters: the storage and the cache folder are built first and destroyed
  // last, and the sheet and the event logger must exist before the services that take them.
  TestSupport::ScopedMemoryStorage storage;
  TestSupport::TemporaryFolder cache;
  Engine::HeadlessEngine engine;
  std::shared_ptr<Platform::Testing::RecordingShareSheet> sheet =
      std::make_shared<Platform::Testing::RecordingShareSheet>();
  std::shared_ptr<Morvane::Share::ShareService> share =
      std::make_shared<Morvane::Share::ShareService>(sheet, cache.Path());
  std::shared_ptr<Morvane::Analytics::Testing::RecordingEventLogger> events =
      std::make_shared<Morvane::Analytics::Testing::RecordingEventLogger>();
  std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics =
      std::make_shared<Morvane::Analytics::AnalyticsService>(
          std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>>{events}, false);
};

TEST_F(ShareActionsTest, TheAppIsSharedAsTextWithItsLinkOnALineOfItsOwn) {
  ShareApp(share, analytics, "https://tidewell.app/").Execute();
  engine.Frame();
  EXPECT_EQ(Contents(), std::vector<std::string>{"app"});
  const Platform::ShareRequest& request = OnlyRequest();
  // The base address ends in a slash and the action adds "app" to it. The link sits between two
  // line breaks, so nothing shares its line.
  EXPECT_EQ(request.text,
            Morvane::Localizations::LocalizationService::GetText("share_app_message") +
                "\nhttps://tidewell.app/app\n");
  EXPECT_FALSE(request.image);
}

TEST_F(ShareActionsTest, TheJournalIsSignedWithTheHashtagAfterAnEmptyLine) {
  ShareJournal(share, analytics).Execute("Mon, 09 March: Calm");
  engine.Frame();
  EXPECT_EQ(Contents(), std::vector<std::string>{"journal"});
  EXPECT_EQ(OnlyRequest().text, std::optional<std::string>("Mon, 09 March: Calm\n\n#Tidewell\n"));
  EXPECT_FALSE(OnlyRequest().image);
}

TEST_F(ShareActionsTest, ContentIsLoggedAtOnceAndSharedWithTheScreenOnlyWhenSubscribed) {
  ShareContent action(share, analytics);
  // The result is held but not subscribed to: the event is already logged, yet even after a frame
  // the sheet has received nothing.
  const auto unwatched = action.Execute(std::nullopt, "counter");
  engine.Frame();
  EXPECT_EQ(Contents(), std::vector<std::string>{"counter"});
  EXPECT_TRUE(sheet->requests.empty());

  // Both are subscribed before the same frame, and their requests arrive in that order. Without
  // text the request still carries a picture.
  action.Execute(std::nullopt, "statistics").Subscribe();
  action.Execute("a quote", "quote").Subscribe();
  engine.Frame();
  ASSERT_EQ(sheet->requests.size(), 2u);
  EXPECT_FALSE(sheet->requests[0].text);
  EXPECT_TRUE(sheet->requests[0].image);
  EXPECT_EQ(sheet->requests[1].text, std::optional<std::string>("a quote"));
  EXPECT_TRUE(sheet->requests[1].image);
  // One event per Execute, the unwatched one included; subscribing does not log a second time.
  EXPECT_EQ(Contents(), (std::vector<std::string>{"counter", "statistics", "quote"}));
}

TEST_F(ShareActionsTest, TheCardIsSharedAsAPictureOfItsRegionWithoutText) {
  ShareCard(share, analytics).Execute(engine.Get("cardTransform"));
  engine.Frame();
  EXPECT_EQ(Contents(), std::vector<std::string>{"card"});
  const Platform::ShareRequest& request = OnlyRequest();
  EXPECT_FALSE(request.text);
  ASSERT_TRUE(request.image);
  // Decodes the shared bytes to measure the picture. The screen is half as wide as the canvas, so
  // 900 by 500 units become 450 by 250 pixels; a picture of the whole screen would be 540 wide.
  const auto png = Engine::PngFile::Read(*request.image);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 450) << "900 of 1080 canvas units on a 540-pixel screen";
  EXPECT_EQ(png->height, 250);
}

}  // namespace
}  // namespace Application::Core::Actions::Feedback
