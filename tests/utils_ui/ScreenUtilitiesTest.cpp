/*
 * Checks small components that scale, hide, empty, animate or recolour nodes, using a headless
 * engine. Most cases add a component, set its public fields and then step one frame, because the
 * component comes to life in that frame and reads its settings there. Further steps check timing,
 * and hiding or destroying nodes checks that repeating work stops or copes with the loss.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reactivex/MainThread.h"
#include "libs/utils/ui/Blink.h"
#include "libs/utils/ui/DestroyChild.h"
#include "libs/utils/ui/Grayscale.h"
#include "libs/utils/ui/PhoneTabletScale.h"
#include "libs/utils/ui/SpriteAnimator.h"
#include "libs/utils/ui/VFXScript.h"
#include "libs/utils/ui/VisibilityComponents.h"
#include "platform/engine/Image.h"
#include "platform/engine/headless/HeadlessEngine.h"

namespace Morvane::Utils::UI {
namespace {

class ScreenUtilities : public testing::Test {
 protected:
  void SetUp() override { Reactivex::MainThread::Reset(); }
  void TearDown() override { Reactivex::MainThread::Reset(); }
  Engine::Node& Root() { return engine.GetStage().SceneRoot(); }

  Engine::HeadlessEngine engine;
};

TEST(AspectRatio, PhonesTakeTheMobileScaleAndTabletsTheTabletScale) {
  struct Case {
    Engine::PixelSize screen;
    Orientation orientation;
    bool tablet;
  } cases[] = {
      {{1080, 1920}, Orientation::Portrait, false},
      {{1536, 2048}, Orientation::Portrait, true},
      {{1920, 1080}, Orientation::Landscape, false},
      {{2048, 1536}, Orientation::Landscape, true},
  };
  // The long side over the short side is about 1.78 on the phone screens and 1.33 on the tablet
  // ones. The landscape rows swap the sides, so the component needs the matching orientation to
  // compare them the right way round.
  for (const Case& c : cases) {
    // The screen size is given when an engine is built, so each case makes its own instead of
    // using the fixture.
    Engine::HeadlessEngine engine(c.screen);
    Engine::Node& node = engine.GetStage().SceneRoot().AddChild("scaled");
    auto& scale = node.AddComponent<AspectRatioScale>();
    scale.orientation = c.orientation;
    scale.mobileScale = {0.9f, 0.9f, 1};
    scale.tabletScale = {0.7f, 0.7f, 1};
    engine.Frame();
    EXPECT_EQ(scale.IsTablet(), c.tablet) << c.screen.width << "x" << c.screen.height;
    EXPECT_FLOAT_EQ(node.Scale().x, c.tablet ? 0.7f : 0.9f);
  }
}

TEST_F(ScreenUtilities, VisibilityComponentsDecideOnceWhenCreated) {
  // The explicit reference return type matters: plain deduction would drop the reference and try
  // to return the node by value. The placeholder child gives AwakeEmpty something to remove.
  auto add = [this](const char* name) -> Engine::Node& {
    Engine::Node& node = Root().AddChild(name);
    node.AddChild("placeholder");
    return node;
  };
  add("android").AddComponent<OnlyAndroid>();
  add("ios").AddComponent<OnlyIos>();
  add("debug").AddComponent<OnlyDebug>();
  add("later").AddComponent<StartDeactivate>();
  Engine::Node& empty = add("empty");
  empty.AddComponent<AwakeEmpty>();
  engine.Frame();
  EXPECT_FALSE(Root().Find("android")->ActiveSelf()) << "the desktop is not Android";
  EXPECT_FALSE(Root().Find("ios")->ActiveSelf());
  EXPECT_EQ(Root().Find("debug")->ActiveSelf(), PlatformUtils::IsDevelopmentBuild());
  EXPECT_FALSE(Root().Find("later")->ActiveSelf());
  // A further frame lets the removal of the children complete before they are counted; the emptied
  // node itself stays active.
  engine.Frame();
  EXPECT_TRUE(empty.Children().empty());
  EXPECT_TRUE(empty.ActiveSelf());
}

TEST_F(ScreenUtilities, DestroyChildEmptiesTheNodeButKeepsIt) {
  Engine::Node& list = Root().AddChild("list");
  // Each row has a child of its own, so whole subtrees have to go, not just leaf nodes.
  for (int i = 0; i < 3; ++i) list.AddChild("row" + std::to_string(i)).AddChild("cell");
  DestroyChild(list);
  engine.Frame();
  EXPECT_TRUE(list.Children().empty());
  EXPECT_NE(Root().Find("list"), nullptr);
}

TEST_F(ScreenUtilities, VFXScriptMakesItsEffectOnceAndRestartsItOnShow) {
  // Counts calls to the effect builder. It has to stay at 1 through Show and through hiding and
  // showing the holder, as the instance is kept and reused.
  int builds = 0;
  Engine::Node& holder = Root().AddChild("holder");
  auto& vfx = holder.AddComponent<VFXScript>();
  vfx.effect = [&builds](Engine::Node& node) {
    ++builds;
    node.AddChild("sparkles");
  };
  engine.Frame();
  ASSERT_TRUE(vfx.HasInstance());
  EXPECT_FALSE(vfx.Instance()->ActiveSelf()) << "without autoplay it starts hidden";
  vfx.Show();
  EXPECT_TRUE(vfx.Instance()->ActiveSelf());
  holder.SetActive(false);
  EXPECT_FALSE(vfx.Instance()->ActiveSelf()) << "hiding the holder hides the effect";
  // Set before the holder is shown again, since that is the moment at which autoplay brings the
  // effect back.
  vfx.autoplay = true;
  holder.SetActive(true);
  EXPECT_TRUE(vfx.Instance()->ActiveSelf());
  EXPECT_EQ(builds, 1);
}

TEST_F(ScreenUtilities, BlinkTogglesItsElementEveryIntervalAndSurvivesItsGoing) {
  // The cursor is a sibling of the holder, not its child, so destroying it leaves the Blink alive
  // with its element gone.
  Engine::Node& cursor = Root().AddChild("cursor");
  Engine::Node& holder = Root().AddChild("holder");
  auto& blink = holder.AddComponent<Blink>();
  blink.element = &cursor;
  blink.interval = 0.5f;
  engine.Frame();
  std::vector<bool> states;
  for (int i = 0; i < 4; ++i) {
    // Each step lasts one interval, so it contains one toggle. The cursor starts active, which
    // makes the first toggle hide it.
    engine.Step(0.5);
    states.push_back(cursor.ActiveSelf());
  }
  EXPECT_EQ(states, (std::vector<bool>{false, true, false, true}));
  cursor.Destroy();
  engine.Step(1.5);  // the blink must not touch the destroyed element
  EXPECT_EQ(Root().Find("cursor"), nullptr);
}

TEST_F(ScreenUtilities, SpriteAnimatorCyclesWhileShownAndStartsAfreshEachShowing) {
  Engine::Node& node = Root().AddChild("flame");
  auto& image = node.AddComponent<Engine::Image>("pictures/a.svg");
  auto& animator = node.AddComponent<SpriteAnimator>();
  animator.image = &image;
  // The delay is in milliseconds: 100 matches the 0.1-second steps below, so each step advances
  // one picture.
  animator.delay = 100;
  animator.sprites = {"a", "b", "c"};
  engine.Frame();
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    engine.Step(0.1);
    shown.push_back(image.Source());
  }
  // The first tick shows the second picture, not the first, and the cycle wraps after "c".
  EXPECT_EQ(shown, (std::vector<std::string>{"b", "c", "a", "b"}));
  node.SetActive(false);
  // Half a second would be five ticks, taking "b" on to "a", so an animator still running while
  // hidden would be caught.
  engine.Step(0.5);
  EXPECT_EQ(image.Source(), "b") << "hidden, it stands still";
  node.SetActive(true);
  // One tick after showing again gives "b". Resuming from the old place would have given "c".
  engine.Step(0.1);
  EXPECT_EQ(image.Source(), "b") << "a new cycle begins again from the second picture";
}

TEST_F(ScreenUtilities, GrayscaleGreysEveryTintedPictureBelowTheNode) {
  Engine::Node& card = Root().AddChild("card");
  auto& icon = card.AddChild("icon").AddComponent<Engine::Image>(
      "pictures/a.svg", Engine::Color{0.9f, 0.3f, 0.0f, 0.5f});
  // This image sits two levels below the card, so the greying has to go past direct children.
  auto& deep = card.AddChild("row").AddChild("badge").AddComponent<Engine::Image>(
      "pictures/b.svg", Engine::Color{0, 0, 0.6f, 1});
  // No tint is given here, so there is no colour to average; the picture is switched to grey
  // drawing instead.
  auto& photo = card.AddChild("photo").AddComponent<Engine::Image>("pictures/c.svg");
  card.AddComponent<Grayscale>().SetActive();
  EXPECT_TRUE(photo.Grayscale()) << "a picture in its own colours is drawn in greys";
  EXPECT_FALSE(photo.Tint());
  // Grey is the plain mean of the channels: (0.9 + 0.3 + 0) / 3 = 0.4. The alpha of 0.5 isn't kept
  // but becomes 1. For the deeper image, 0.6 / 3 = 0.2.
  EXPECT_FLOAT_EQ(icon.Tint()->r, 0.4f);
  EXPECT_FLOAT_EQ(icon.Tint()->b, 0.4f);
  EXPECT_FLOAT_EQ(icon.Tint()->a, 1);
  EXPECT_FLOAT_EQ(deep.Tint()->g, 0.2f);
}

}  // namespace
}  // namespace Morvane::Utils::UI
