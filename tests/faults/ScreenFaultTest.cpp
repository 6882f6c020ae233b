#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/domain/tracks/DailyTracksRepository.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/activities/write/WriteScene.h"
#include "app/screens/card/CardScene.h"
#include "app/screens/counter/CounterScene.h"
#include "app/screens/pledge/PledgeScene.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/Button.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/widgets/TextInput.h"
#include "platform/preferences/SqlitePreferencesStore.h"
#include "platform/preferences/testing/FaultyVfs.h"
#include "tests/screens/support/ClockedScreenTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

// The screens that store what the person does, on the durable store with the disk failing at
// each write and each sync in turn. A screen either takes the change for done (thanks, leaves,
// says saved), and then it is stored, or it says it was not saved, keeps what was there before
// and keeps the person's words on screen; pressing again once the disk is well stores it.
namespace Application::Core::View::Screens {
namespace {

using Infra::Providers::NavigationProvider;
using Morvane::Storage::StorageService;
using Platform::Testing::FaultyVfs;
using TestSupport::ScreenTestClock;

std::string Words(int round) { return "words of round " + std::to_string(round); }

struct ScreenWriter {
  const char* name;
  // Opens the screen on the day of `round` with the words of `round`, ready for the press.
  std::function<void(Engine::HeadlessEngine&, int round)> open;
  // The press that stores the change.
  std::function<void(Engine::HeadlessEngine&)> press;
  // Whether the screen took the change for done.
  std::function<bool(Engine::HeadlessEngine&)> acknowledged;
  // Whether the store holds the change of `round`.
  std::function<bool(int round)> holds;
};

bool Shown(Engine::HeadlessEngine& engine, const std::string& path) {
  const Engine::Node* node = engine.Find(path);
  return node && !node->IsDestroyed() && node->ActiveInHierarchy();
}

std::string Scene() { return Engine::SceneLoader::CurrentScene(); }

void SetText(Engine::HeadlessEngine& engine, const char* input, const std::string& text) {
  engine.Get(input).GetComponent<Engine::TextInput>()->SetText(text);
}

Morvane::Utils::DateTime DayOf(int round) {
  return ScreenTestClock::Local(2026, 3, 1, 10, 0, 0).AddDays(round);
}

void OpenFromHome(Engine::HeadlessEngine& engine, const std::function<void()>& navigate) {
  NavigationProvider::Home();
  engine.Frame();
  navigate();
  engine.Step(1.2);
}

std::vector<ScreenWriter> Writers() {
  return {
      {"the pledge",
       [](Engine::HeadlessEngine& engine, int) {
         OpenFromHome(engine, [] { NavigationProvider::Pledge(); });
       },
       [](Engine::HeadlessEngine& engine) {
         engine.Tap("pledgeButton");
         engine.Step(0.1);
       },
       [](Engine::HeadlessEngine& engine) { return Shown(engine, "congrats"); },
       [](int round) {
         return Domain::Tracks::DailyTracksRepository().Get(DayOf(round)).HasPledged();
       }},
      {"the pledge's reason",
       [](Engine::HeadlessEngine& engine, int round) {
         OpenFromHome(engine, [] { NavigationProvider::Pledge(); });
         SetText(engine, "textInput", Words(round));
       },
       [](Engine::HeadlessEngine& engine) {
         engine.Tap("backButton");
         engine.Step(0.1);
       },
       [](Engine::HeadlessEngine&) { return Scene() == "HomeScene"; },
       [](int round) { return StorageService::GetString("pledge_reason", "") == Words(round); }},
      {"the communication card",
       [](Engine::HeadlessEngine& engine, int round) {
         OpenFromHome(engine, [] { NavigationProvider::Card(); });
         SetText(engine, "textInput", Words(round));
         engine.Step(0.1);
       },
       [](Engine::HeadlessEngine& engine) {
         engine.Tap("backButton");
         engine.Step(0.1);
       },
       [](Engine::HeadlessEngine&) { return Scene() == "HomeScene"; },
       [](int round) { return StorageService::GetString("card", "") == Words(round); }},
      {"the counter's start",
       [](Engine::HeadlessEngine& engine, int) {
         OpenFromHome(engine, [] { NavigationProvider::Counter(); });
         engine.Tap("resetButton");
       },
       [](Engine::HeadlessEngine& engine) {
         engine.Tap("applyButton");
         engine.Step(0.1);
       },
       [](Engine::HeadlessEngine& engine) {
         // Applied: the clock runs again from the new start, and the choice is closed.
         return !engine.Get("applyButton").GetComponent<Engine::Button>()->Interactable() &&
                !Shown(engine, "Dialog/title");
       },
       [](int round) {
         return Domain::Tracks::DailyTracksRepository().Get(DayOf(round)).HasTag("harm_no");
       }},
      {"the writing activity",
       [](Engine::HeadlessEngine& engine, int round) {
         OpenFromHome(engine, [] { NavigationProvider::Activity("Write"); });
         SetText(engine, "notesInput", Words(round));
       },
       [](Engine::HeadlessEngine& engine) {
         engine.Tap("saveButton");
         engine.Step(0.1);
       },
       [](Engine::HeadlessEngine& engine) {
         return Shown(engine, "Dialog/title") && engine.TextOf("Dialog/title") == "Saved";
       },
       [](int round) {
         return Domain::Tracks::DailyTracksRepository().Get(DayOf(round)).GetNotes() ==
                Words(round);
       }},
  };
}

enum class Kind { Write, Sync };

class ScreenFaultTest : public TestSupport::ClockedScreenTest,
                        public testing::WithParamInterface<Kind> {
 protected:
  void SetUp() override {
    ClockedScreenTest::SetUp();
    auto store = Platform::SqlitePreferencesStore::Open(folder_.Path());
    sqlite_ = store.get();
    previous_ = StorageService::Use(std::shared_ptr<Platform::PreferencesStore>(std::move(store)));
    RegisterStandInHome();
    Pledge::PledgeScene::Register();
    Card::CardScene::Register();
    Counter::CounterScene::Register();
    Activities::Write::WriteScene::Register();
  }
  void TearDown() override {
    ClockedScreenTest::TearDown();
    StorageService::Use(std::move(previous_));
  }

  bool ToldNotSaved() {
    return Shown(engine_, "Dialog/title") && engine_.TextOf("Dialog/title") == "Not saved";
  }
  void CloseDialog() {
    if (Shown(engine_, "Dialog/button")) engine_.Tap("Dialog/button");
    engine_.Step(0.3);
  }

  // Installed before the store is opened, since SQLite picks a file system when it opens.
  FaultyVfs vfs_;
  TestSupport::TemporaryFolder folder_;
  TestSupport::LogCapture log_;
  Platform::SqlitePreferencesStore* sqlite_ = nullptr;
  std::shared_ptr<Platform::PreferencesStore> previous_;
};

TEST_P(ScreenFaultTest, EachScreenEitherStoresWhatItAcknowledgesOrSaysItWasNotSaved) {
  for (const ScreenWriter& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    // A first save on a healthy disk, for the faults to have something to keep.
    clock_.SetNow(DayOf(0));
    writer.open(engine_, 0);
    writer.press(engine_);
    ASSERT_TRUE(writer.acknowledged(engine_));
    CloseDialog();
    engine_.Step(4);
    int failures = 0;
    int nth = 1;
    for (;; ++nth) {
      SCOPED_TRACE("fault at call " + std::to_string(nth));
      ASSERT_LT(nth, 100) << "the fault never stopped firing";
      const int round = nth;
      clock_.SetNow(DayOf(round));
      writer.open(engine_, round);
      if (GetParam() == Kind::Write)
        vfs_.FailWrite(nth);
      else
        vfs_.FailSync(nth);
      writer.press(engine_);
      const bool fired = vfs_.Fired();
      vfs_.Heal();
      if (writer.acknowledged(engine_)) {
        EXPECT_TRUE(writer.holds(round)) << "the screen took for done what was not stored";
        EXPECT_FALSE(ToldNotSaved());
      } else {
        ++failures;
        EXPECT_TRUE(fired) << "the screen refused on a healthy disk";
        EXPECT_TRUE(ToldNotSaved()) << "a failed save was not told";
        // A failed sync may still have kept the change whole; what was there before stays.
        EXPECT_TRUE(writer.holds(round - 1) || writer.holds(round))
            << "a failed save lost what was stored before";
        // The person tries again once the disk is well: that works.
        CloseDialog();
        writer.press(engine_);
        EXPECT_TRUE(writer.acknowledged(engine_)) << "the screen did not go on after the fault";
        EXPECT_TRUE(writer.holds(round));
      }
      ASSERT_EQ(sqlite_->CheckIntegrity(), "ok");
      CloseDialog();
      engine_.Step(4);
      if (!fired) break;
    }
    EXPECT_GT(failures, 0) << "no fault reached the screen's save, so nothing was tested";
  }
}

// The reason is stored when the thanks end and the screen leaves by itself; refused then, the
// screen stays with the words and the way out open, and leaving later stores them.
TEST_P(ScreenFaultTest, AReasonRefusedAsThePledgeScreenLeavesKeepsItOpenWithTheWords) {
  clock_.SetNow(DayOf(0));
  OpenFromHome(engine_, [] { NavigationProvider::Pledge(); });
  SetText(engine_, "textInput", "For the days ahead.");
  engine_.Tap("pledgeButton");
  engine_.Step(0.1);
  ASSERT_TRUE(Shown(engine_, "congrats"));
  if (GetParam() == Kind::Write)
    vfs_.FailWrite(1);
  else
    vfs_.FailSync(1);
  engine_.Step(3.1);
  EXPECT_TRUE(vfs_.Fired());
  vfs_.Heal();
  EXPECT_TRUE(ToldNotSaved());
  EXPECT_EQ(Scene(), "PledgeScene");
  EXPECT_FALSE(Shown(engine_, "congrats"));
  EXPECT_EQ(engine_.TextOf("textInput"), "For the days ahead.");
  EXPECT_TRUE(Domain::Tracks::DailyTracksRepository().Get(DayOf(0)).HasPledged());
  CloseDialog();
  engine_.Tap("backButton");
  engine_.Step(0.1);
  EXPECT_EQ(Scene(), "HomeScene");
  EXPECT_EQ(StorageService::GetString("pledge_reason", ""), "For the days ahead.");
}

INSTANTIATE_TEST_SUITE_P(Faults, ScreenFaultTest, testing::Values(Kind::Write, Kind::Sync),
                         [](const testing::TestParamInfo<Kind>& info) {
                           return info.param == Kind::Write ? "AtEachWrite" : "AtEachSync";
                         });

}  // namespace
}  // namespace Application::Core::View::Screens
