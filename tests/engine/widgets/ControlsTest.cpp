/*
 * Drives a toggle and a slider with simulated taps and drags, and also sets them from code, to
 * check their values and which changes are reported. The fixture's scene puts the slider inside a
 * scrolling page, so sideways and vertical drags compete for the same press. Subscribers append
 * each reported value to a vector, which lets the tests tell a silent change from an announced
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"
#include "platform/engine/widgets/ScrollView.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/Toggle.h"

namespace Engine {
namespace {

class Controls : public testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Register("ControlsScene", [this](Node& root) {
      Node& toggleNode = root.AddChild("musicToggle");
      toggleNode.SetRect({48, 100, 160, 120});
      toggle = &toggleNode.AddComponent<Toggle>();
      toggle->OnValueChanged().Subscribe([this](bool on) { states.push_back(on); });
      // A page that scrolls, holding the volume slider from 0 to 10.
      Node& page = root.AddChild("page");
      page.SetRect({0, 300, 1080, 1000});
      page.AddComponent<Panel>(Theme::Background);
      page.AddComponent<ScrollView>();
      Node& content = page.AddChild("content");
      content.SetAnchors({0, 0}, {1, 0});
      content.SetSize({0, 0});
      // The content grows to its children, 400 + 120 + 2000 = 2520 units, which is taller than the
      // 1000-unit page and so leaves room to scroll.
      content.AddComponent<VerticalLayoutGroup>().SetFitHeight(true);
      content.AddChild("top").SetSize({0, 400});
      Node& sliderNode = content.AddChild("soundSlider");
      sliderNode.SetSize({0, 120});
      slider = &sliderNode.AddComponent<Slider>(0.0f, 10.0f, 4.0f);
      slider->SetWholeNumbers(true);
      slider->OnValueChanged().Subscribe([this](float v) { values.push_back(v); });
      content.AddChild("bottom").SetSize({0, 2000});
    });
    engine.LoadScene("ControlsScene");
  }

  // Both vectors are declared before the engine, so they outlive it and the widgets whose
  // subscribers write to them.
  std::vector<bool> states;
  std::vector<float> values;
  HeadlessEngine engine;
  Toggle* toggle = nullptr;
  Slider* slider = nullptr;
};

TEST_F(Controls, ATapFlipsTheToggleAndCodeCanSetItSilently) {
  engine.Tap("musicToggle");
  engine.Tap("musicToggle");
  engine.Tap("musicToggle");
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
  // The silent call already turns it off, so SetIsOn(false) changes nothing and must not report
  // either; the count stays at 3.
  toggle->SetIsOnWithoutNotify(false);
  toggle->SetIsOn(false);
  EXPECT_EQ(states.size(), 3u);
  toggle->SetInteractable(false);
  EXPECT_THROW(engine.Tap("musicToggle"), std::runtime_error);
  EXPECT_FALSE(toggle->IsOn());
}

TEST_F(Controls, DraggingTheKnobMovesTheSliderInWholeNumbers) {
  Rect track = engine.Get("soundSlider").CanvasBounds();
  // The drag starts at the slider's middle, where 5 sits, so reaching 7 takes 0.7 - 0.5 = 0.2 of
  // the usable width.
  float usable = track.width - 60;  // the knob's radius keeps the ends reachable
  // From the knob at 4 to where 7 sits.
  engine.Drag("soundSlider", usable * (0.7f - 0.5f), 0, 0.3);
  EXPECT_EQ(slider->Value(), 7);
  EXPECT_EQ(values.back(), 7);
  // Values reported on the way must be whole too, not just the final one.
  for (float v : values) EXPECT_EQ(v, std::round(v));
  EXPECT_FLOAT_EQ(engine.Get("page").GetComponent<ScrollView>()->ContentAnchoredPosition().y, 0);
}

TEST_F(Controls, AnUpAndDownDragThatStartsOnTheSliderScrollsThePage) {
  slider->SetValueWithoutNotify(4);
  engine.Drag("soundSlider", 10, -300, 0.3);
  EXPECT_GT(engine.Get("page").GetComponent<ScrollView>()->ContentAnchoredPosition().y, 250);
  // Only the press itself may have moved the knob (to the middle, 5); the drag did not.
  EXPECT_LE(values.size(), 1u);
}

struct SliderCase {
  float minimum, maximum;
  bool whole;
  float set, expected;
};

TEST_F(Controls, TheSliderKeepsItsValueInRange) {
  // With whole numbers in 1.5 to 4.5, 4.6 would round to 5, which is out of range, so 4 is
  // expected. NaN falls back to the minimum, and bounds given high first still accept 5.
  const SliderCase cases[] = {
      {0, 10, true, 7.4f, 7},
      {0, 10, true, -3, 0},
      {0, 10, false, 12, 10},
      {1.5f, 4.5f, true, 4.6f, 4},
      {0, 10, false, std::numeric_limits<float>::quiet_NaN(), 0},
      {10, 0, false, 5, 5},
  };
  for (const auto& c : cases) {
    Slider s(c.minimum, c.maximum);
    s.SetWholeNumbers(c.whole);
    s.SetValue(c.set);
    EXPECT_EQ(s.Value(), c.expected) << c.minimum << ".." << c.maximum << " set " << c.set;
  }
  values.clear();
  // Only the first call reports: the second repeats the value and the third is silent, though it
  // still moves the slider to 2 of 10, or 0.2.
  slider->SetValue(6);
  slider->SetValue(6);
  slider->SetValueWithoutNotify(2);
  EXPECT_EQ(values, (std::vector<float>{6}));
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.2f);
}

}  // namespace
}  // namespace Engine
