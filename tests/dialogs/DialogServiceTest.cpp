/*
 * Drives alerts from ShowDialog through a headless engine and checks when answers arrive, what an
 * open alert blocks and what happens to it without a listener. Subscribing puts the alert on the
 * overlay root, a tap closes it, and the answer reaches the subscriber one frame later, so the
 * tests run frames between tapping and checking. The fixture gathers answers and completion in
 * members that its subscriptions share.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/reactivex/MainThread.h"
#include "libs/dialogs/DialogService.h"
#include "platform/engine/Button.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"

namespace Morvane::Dialogs {
namespace {

using Reactivex::Disposable;
using Reactivex::MainThread;
using Reactivex::Unit;

// A scene with one tappable button, so the tests can see what a dialog covers.
class DialogServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    MainThread::Reset();
    // The scene is loaded by name, so it has to be registered before LoadScene runs.
    Engine::SceneRegistry::Register("DialogTestScene", [](Engine::Node& root) {
      Engine::Node& node = root.AddChild("screenButton");
      node.SetRect({240, 1600, 600, 136});
      node.AddComponent<Engine::Panel>(Engine::Theme::Tide);
      node.AddComponent<Engine::Button>();
    });
    engine.LoadScene("DialogTestScene");
  }
  void TearDown() override { MainThread::Reset(); }

  // Subscribes to a two-button dialog and records its answer and completion.
  Disposable AskYesNo(const std::string& yes = "Yes", const std::string& no = "No") {
    return DialogService::ShowDialog("Title", "Message", yes, no)
        .Subscribe([this](const std::string& pressed) { answers.push_back(pressed); },
                   [this] { completed = true; });
  }

  Engine::HeadlessEngine engine;
  std::vector<std::string> answers;
  bool completed = false;
};

TEST_F(DialogServiceTest, TheAnswerArrivesOnTheFrameAfterThePressAndThenCompletes) {
  // The returned Disposable is dropped, and the answer still arrives: letting go of the handle
  // does not unsubscribe.
  AskYesNo();
  engine.Frame();
  engine.Tap("Dialog/positiveButton");  // press and release: the click happens in the second frame
  EXPECT_TRUE(answers.empty()) << "the answer must wait for the next frame";
  EXPECT_EQ(engine.Find("Dialog"), nullptr) << "the alert closes with the press";
  engine.Frame();
  EXPECT_EQ(answers, std::vector<std::string>{"Yes"});
  EXPECT_TRUE(completed);
}

TEST_F(DialogServiceTest, EachButtonReportsItsOwnText) {
  // The answer is the caption of the pressed button, so with "OK" on both buttons the caller gets
  // the same text either way. Those two cases check that each button still answers exactly once.
  struct Case {
    std::string positive, negative, tapped, expected;
  } cases[] = {
      {"Delete", "Keep", "Dialog/positiveButton", "Delete"},
      {"Delete", "Keep", "Dialog/negativeButton", "Keep"},
      {"OK", "OK", "Dialog/positiveButton", "OK"},
      {"OK", "OK", "Dialog/negativeButton", "OK"},
  };
  for (const Case& c : cases) {
    // The vector belongs to the fixture, so answers from the previous case have to be removed
    // first.
    answers.clear();
    AskYesNo(c.positive, c.negative);
    engine.Frame();
    EXPECT_EQ(engine.TextOf("Dialog/positiveButton"), c.positive);
    EXPECT_EQ(engine.TextOf("Dialog/negativeButton"), c.negative);
    engine.Tap(c.tapped);
    engine.Frame();
    EXPECT_EQ(answers, std::vector<std::string>{c.expected})
        << c.tapped << " of " << c.positive << "/" << c.negative;
  }
}

TEST_F(DialogServiceTest, AOneButtonDialogReportsOnceAndCompletes) {
  int reports = 0;
  DialogService::ShowDialog("Saved", "Your note is kept.", "OK")
      .Subscribe([&](Unit) { ++reports; }, [this] { completed = true; });
  engine.Frame();
  EXPECT_EQ(engine.TextOf("Dialog/title"), "Saved");
  EXPECT_EQ(engine.TextOf("Dialog/message"), "Your note is kept.");
  engine.Tap("Dialog/button");
  // Running half a second rather than a single frame leaves time for a second report to show up in
  // the count.
  engine.Step(0.5);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(completed);
}

TEST_F(DialogServiceTest, TheDialogIsModal) {
  AskYesNo();
  engine.Frame();
  // The automation returns the reason for a failed tap, which suits a tap that is expected to
  // fail.
  auto failure = engine.Automation().Tap("screenButton");
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("covered by a dialog"), std::string::npos) << *failure;
  engine.Press(Engine::Key::Back);
  EXPECT_FALSE(engine.GetStage().Input().IsBackPressed())
      << "back must not reach the screen beneath";
  EXPECT_NE(engine.Find("Dialog"), nullptr) << "back does not dismiss the alert either";
  engine.Tap("Dialog/negativeButton");
  engine.Frame();
  EXPECT_EQ(answers, std::vector<std::string>{"No"});
  // An empty result means that the tap succeeded.
  EXPECT_FALSE(engine.Automation().Tap("screenButton")) << "the screen takes taps again";
}

TEST_F(DialogServiceTest, UnsubscribingLeavesTheAlertUpAndItsAnswerGoesNowhere) {
  Disposable subscription = AskYesNo();
  engine.Frame();
  // Disposing cuts off the listener only. The alert is still there a second later and still closes
  // on a tap, but nothing is recorded.
  subscription.Dispose();
  engine.Step(1.0);
  ASSERT_NE(engine.Find("Dialog"), nullptr);
  engine.Tap("Dialog/positiveButton");
  engine.Frame();
  EXPECT_EQ(engine.Find("Dialog"), nullptr);
  EXPECT_TRUE(answers.empty());
}

TEST_F(DialogServiceTest, EverySubscriptionShowsItsOwnAlertAtOnce) {
  // ShowDialog is called once and subscribed to twice. The alerts are counted before any frame
  // runs, so each Subscribe must add its own immediately.
  auto dialog = DialogService::ShowDialog("Title", "Message", "Yes", "No");
  dialog.Subscribe([this](const std::string& a) { answers.push_back("first " + a); });
  dialog.Subscribe([this](const std::string& a) { answers.push_back("second " + a); });
  int shown = 0;
  for (const auto& child : engine.GetStage().OverlayRoot().Children())
    shown += child->Name() == "Dialog";
  EXPECT_EQ(shown, 2);
  // The later alert lies on top; its buttons are the ones a finger reaches.
  Engine::Node& top = *engine.GetStage().OverlayRoot().Children().back();
  engine.Frame();
  // Both alerts are named "Dialog", so a path would not say which one is meant. The press is sent
  // as raw pointer input at the centre of the top alert's button instead.
  Engine::Vec2 center = top.Find("positiveButton")->CanvasBounds().Center();
  engine.GetStage().Input().Push(Engine::InputRouter::PointerDown{0, center});
  // The press needs a frame of its own before the release is pushed.
  engine.Frame();
  engine.GetStage().Input().Push(Engine::InputRouter::PointerUp{0, center});
  engine.Step(0.2);
  // Only the upper alert answers; the press does not pass through to the one beneath.
  EXPECT_EQ(answers, std::vector<std::string>{"second Yes"});
}

// No fixture and therefore no engine exists here. No frame can run either, so the error has to
// arrive during Subscribe.
TEST(DialogServiceWithoutStage, FailsWithTheReasonInsteadOfNeverAnswering) {
  std::optional<std::string> error;
  DialogService::ShowDialog("Title", "Message", "OK")
      .Subscribe([](Unit) {}, [&](const Reactivex::Error& e) { error = e.message; });
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("no engine stage"), std::string::npos);
}

}  // namespace
}  // namespace Morvane::Dialogs
