/*
 * Checks that a tap on a button yields press, release and click in that order, and that a blocked
 * tap yields none of them. The fixture's scene subscribes to all three streams and appends their
 * names to one list, so comparing the list covers order and repetition together. Taps expected to
 * succeed go through the engine, while those expected to fail go through its automation, which
 * returns the reason as text.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"

namespace Engine {
namespace {

// A scene with one button whose caption is a child label, the shape every screen uses.
class ButtonTap : public testing::Test {
 protected:
  void SetUp() override {
    // This runs during LoadScene, so button is null until the scene has been loaded.
    SceneRegistry::Register("ButtonScene", [this](Node& root) {
      Node& node = root.AddChild("okButton");
      node.SetRect({240, 800, 600, 136});
      node.AddComponent<Panel>(Theme::Tide, Theme::Radius::Pill);
      button = &node.AddComponent<Button>();
      Node& caption = node.AddChild("caption");
      // The caption fills the whole button, so a tap on the button's centre lands on the label as
      // well.
      caption.Stretch();
      caption.AddComponent<Label>("OK", Theme::Label, Theme::White);
      for (auto [stream, name] : {std::pair{button->OnPress(), "press"},
                                  {button->OnRelease(), "release"},
                                  {button->OnClick(), "click"}}) {
        subscriptions.push_back(stream.Subscribe(
            [this, name = std::string(name)](Button::Unit) { events.push_back(name); }));
      }
    });
    engine.LoadScene("ButtonScene");
  }
  void TearDown() override {
    // The callbacks append to events, which is destroyed before engine because it is declared
    // later. Disposing here keeps them from running during that teardown.
    for (auto& s : subscriptions) s.Dispose();
  }

  HeadlessEngine engine;
  Button* button = nullptr;
  std::vector<std::string> events;
  std::vector<Morvane::Reactivex::Disposable> subscriptions;
};

TEST_F(ButtonTap, ATapGivesExactlyOneClick) {
  engine.Tap("okButton");
  EXPECT_EQ(events, (std::vector<std::string>{"press", "release", "click"}));
}

TEST_F(ButtonTap, TappingTheCaptionReachesTheButton) {
  engine.Tap("okButton/caption");
  EXPECT_EQ(events, (std::vector<std::string>{"press", "release", "click"}));
}

TEST_F(ButtonTap, ANonInteractableButtonRefusesTheTapAndEmitsNothing) {
  // The scene leaves the button interactable, so the refusal comes from this call alone.
  button->SetInteractable(false);
  auto failure = engine.Automation().Tap("okButton");
  ASSERT_TRUE(failure);
  EXPECT_EQ(*failure, "\"okButton\" is not interactable");
  EXPECT_TRUE(events.empty());
}

TEST_F(ButtonTap, ADialogAboveTheButtonCoversIt) {
  Node& dialog = engine.GetStage().OverlayRoot().AddChild("Dialog");
  dialog.Stretch();
  // A stretched panel on the overlay root is enough to block the tap; it needs no button of its
  // own.
  dialog.AddComponent<Panel>(Theme::Backdrop);
  auto failure = engine.Automation().Tap("okButton");
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("covered by a dialog"), std::string::npos) << *failure;
  EXPECT_TRUE(events.empty());
}

TEST_F(ButtonTap, AHiddenOrMissingButtonCannotBeTapped) {
  engine.Get("okButton").SetActive(false);
  // A tap that succeeded would turn into an empty string here and fail the comparison.
  EXPECT_EQ(engine.Automation().Tap("okButton").value_or(""), "\"okButton\" is hidden");
  EXPECT_EQ(engine.Automation().Tap("noButton").value_or(""), "\"noButton\" was not found");
  // The engine's own Tap throws where the automation returns a reason, so an unexpected failure
  // cannot go unnoticed in other tests.
  EXPECT_THROW(engine.Tap("okButton"), std::runtime_error);
}

}  // namespace
}  // namespace Engine
