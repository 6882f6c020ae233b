/*
 * Exercises the shared button components in a headless scene, through simulated taps and direct
 * calls. SetUp registers a scene builder and loads it; the builder creates the nodes and stores
 * pointers to their components in the fixture. The tests then tap nodes by path and read the
 * outcome from listeners, component state and the nodes' look. Time moves only as the engine is
 * stepped, so animations are checked without real waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/meta/shared/ActionButton.h"
#include "app/meta/shared/ColorSwapper.h"
#include "app/meta/shared/SimpleButton.h"
#include "app/meta/shared/SimpleToggle.h"
#include "app/meta/shared/SpriteSwapper.h"
#include "app/meta/shared/TextButton.h"
#include "core/reactivex/MainThread.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"

namespace Application::Meta::Shared {
namespace {

using Morvane::Reactivex::Disposable;
using Morvane::Reactivex::MainThread;

// Gives the node its panel and engine button before the caller adds the component under test. The
// callers space y by 300 and the height is 136, so no button covers another and a tap reaches the
// one it names.
Engine::Node& AddButtonNode(Engine::Node& root, const std::string& name, float y) {
  Engine::Node& node = root.AddChild(name);
  node.SetRect({240, y, 600, 136});
  node.AddComponent<Engine::Panel>(Engine::Theme::Tide);
  node.AddComponent<Engine::Button>();
  return node;
}

// A settings-like scene: a switch with a track colour and an icon, an action button, a plain
// button and a text button.
class ButtonComponents : public testing::Test {
 protected:
  void SetUp() override {
    MainThread::Reset();
    // The builder captures the fixture and fills its pointers as it runs, so they are null until
    // LoadScene below.
    Engine::SceneRegistry::Register("ButtonsScene", [this](Engine::Node& root) {
      Engine::Node& switchNode = AddButtonNode(root, "soundToggle", 200);
      toggle = &switchNode.AddComponent<SimpleToggle>();
      auto& track = switchNode.AddComponent<ColorSwapper>();
      Engine::Node& iconNode = switchNode.AddChild("icon");
      iconNode.AddComponent<Engine::Image>("pictures/sound_on.svg");
      auto& icon = iconNode.AddComponent<SpriteSwapper>();
      icon.enabledSprite = "pictures/sound_on.svg";
      icon.disabledSprite = "pictures/sound_off.svg";
      // The toggle drives both swappers, so one change of state recolours the track and exchanges
      // the icon.
      toggle->swappers = {&track, &icon};

      action = &AddButtonNode(root, "actionButton", 500).AddComponent<ActionButton>();
      simple = &AddButtonNode(root, "simpleButton", 800).AddComponent<SimpleButton>();
      Engine::Node& textNode = AddButtonNode(root, "textButton", 1100);
      text = &textNode.AddComponent<TextButton>();
      text->title = &textNode.AddChild("title").AddComponent<Engine::Label>("Old");
      text->icon = &textNode.AddChild("icon").AddComponent<Engine::Image>("pictures/arrow.svg");
    });
    engine.LoadScene("ButtonsScene");
  }
  void TearDown() override {
    // The listeners hold references to locals of the test body, which are gone by now, so they are
    // cut off before the reset.
    for (auto& s : subscriptions) s.Dispose();
    MainThread::Reset();
  }

  Engine::Color TrackColor() {
    return engine.Get("soundToggle").GetComponent<Engine::Panel>()->Fill();
  }
  std::string IconSource() {
    return engine.Get("soundToggle/icon").GetComponent<Engine::Image>()->Source();
  }

  Engine::HeadlessEngine engine;
  SimpleToggle* toggle = nullptr;
  ActionButton* action = nullptr;
  SimpleButton* simple = nullptr;
  TextButton* text = nullptr;
  std::vector<Disposable> subscriptions;
};

// Two listeners are attached because a toggle that flipped once per subscriber would end where it
// began. From on, the first tap reports false and the second true, and both listeners must see
// just that sequence.
TEST_F(ButtonComponents, EachClickFlipsTheToggleOnceAndReportsTheNewState) {
  std::vector<bool> first, second;
  subscriptions.push_back(toggle->OnChanged().Subscribe([&](bool v) { first.push_back(v); }));
  subscriptions.push_back(toggle->OnChanged().Subscribe([&](bool v) { second.push_back(v); }));
  EXPECT_TRUE(toggle->IsEnabled());
  EXPECT_EQ(IconSource(), "pictures/sound_on.svg");
  engine.Tap("soundToggle");
  EXPECT_FALSE(toggle->IsEnabled()) << "two listeners must not flip it twice";
  EXPECT_EQ(IconSource(), "pictures/sound_off.svg");
  // Only the red channel is compared, enough to see the track take the theme's border colour when
  // off.
  EXPECT_EQ(TrackColor().r, Engine::Theme::Border.r);
  engine.Tap("soundToggle");
  EXPECT_EQ(first, (std::vector<bool>{false, true}));
  EXPECT_EQ(second, first);
  EXPECT_EQ(IconSource(), "pictures/sound_on.svg");
}

TEST_F(ButtonComponents, SetEnabledShowsAStoredStateWithoutReportingIt) {
  int reports = 0;
  subscriptions.push_back(toggle->OnChanged().Subscribe([&](bool) { ++reports; }));
  // From the initial on state this covers setting the same value (true), a change (false), a
  // repeat (false) and the way back (true). None of the four may reach the listener.
  for (bool value : {true, false, false, true}) {
    toggle->SetEnabled(value);
    EXPECT_EQ(toggle->IsEnabled(), value);
    EXPECT_EQ(IconSource(), value ? "pictures/sound_on.svg" : "pictures/sound_off.svg");
  }
  EXPECT_EQ(reports, 0);
}

TEST_F(ButtonComponents, AnActionButtonRunsTheActionItWasLastShownWith) {
  std::vector<std::string> runs;
  engine.Tap("actionButton");  // the starting action does nothing
  action->Show([&] { runs.push_back("first"); });
  engine.Tap("actionButton");
  // Show replaces the earlier action and does not add to it: the next tap adds "second" alone.
  action->Show([&] { runs.push_back("second"); });
  engine.Tap("actionButton");
  EXPECT_EQ(runs, (std::vector<std::string>{"first", "second"}));
  action->Hide();
  // Find does not return the hidden node, yet the node still exists, so its scale is read through
  // the component pointer. Hiding sets the scale to 0 and the next Show brings it back to 1.
  EXPECT_EQ(engine.Find("actionButton"), nullptr);
  EXPECT_EQ(action->GetNode().Scale(), (Engine::Vec2{0, 0}));
  action->Show([&] { runs.push_back("third"); });
  EXPECT_EQ(action->GetNode().Scale(), (Engine::Vec2{1, 1}));
  engine.Tap("actionButton");
  EXPECT_EQ(runs.back(), "third");
}

TEST_F(ButtonComponents, SimpleAndTextButtonsPassClicksAndChangeTheirLook) {
  int clicks = 0;
  subscriptions.push_back(simple->OnClick().Subscribe([&] { ++clicks; }));
  subscriptions.push_back(text->OnClick().Subscribe([&] { ++clicks; }));
  engine.Tap("simpleButton");
  engine.Tap("textButton");
  EXPECT_EQ(clicks, 2);

  text->SetText("New");
  text->HideIcon();
  EXPECT_EQ(engine.TextOf("textButton/title"), "New");
  // The icon is hidden, not destroyed; Find gives null for it as it does for the deactivated
  // button below.
  EXPECT_EQ(engine.Find("textButton/icon"), nullptr);

  simple->SetActive(false);
  EXPECT_EQ(engine.Find("simpleButton"), nullptr);
  simple->SetActive(true);
  simple->Grow();
  // Grow drops the scale to 0 at once, before any frame has run; 0.6 seconds of stepping is enough
  // to bring it to full size.
  EXPECT_FLOAT_EQ(simple->GetNode().Scale().x, 0);
  engine.Step(0.6);
  EXPECT_FLOAT_EQ(simple->GetNode().Scale().x, 1);
}

}  // namespace
}  // namespace Application::Meta::Shared
