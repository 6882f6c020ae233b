/*
 * Checks how a text size is chosen from a stored value and a desktop scale, and how the settings
 * row changes it. The first test calls the size functions directly with pairs of inputs. The
 * second presses the row in a running scene and reads the outcome from the row's label, the
 * storage, the text system and the layout.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/domain/accessibility/TextSize.h"
#include "app/infra/Boot.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/TextSystem.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/screens/support/LayoutCheck.h"
#include "tests/screens/support/ScreenTest.h"

namespace {

using Application::Core::Domain::Accessibility::TextSize;
using Morvane::Storage::StorageService;

class TextSizeSetting : public TestSupport::ScreenTest {};

TEST_F(TextSizeSetting, TheStoredChoiceWinsOverTheDesktopAndOddValuesReadAsTheNearestStep) {
  struct Case {
    std::optional<float> stored;
    std::optional<float> desktop;
    float expected;
  };
  // With nothing stored the desktop scale counts, and 1.25 becomes 1.3 because that is nearer than
  // 1.15. Values outside the range end at its edge: 3.0 gives 1.5 and 0.1 gives 0.85.
  const Case cases[] = {
      {std::nullopt, std::nullopt, 1.0f}, {std::nullopt, 1.25f, 1.3f},
      {std::nullopt, 3.0f, 1.5f},         {1.15f, 1.5f, 1.15f},
      {1.2f, std::nullopt, 1.15f},        {0.1f, std::nullopt, 0.85f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // An empty choice has to remove the key, as a value left in storage would win over the desktop
    // scale.
    if (c.stored)
      StorageService::SaveFloat(TextSize::kKey, *c.stored);
    else
      StorageService::Delete(TextSize::kKey);
    EXPECT_EQ(TextSize::Current(c.desktop), c.expected);
  }
  EXPECT_EQ(TextSize::Next(1.5f), 0.85f) << "the largest wraps to the smallest";
  EXPECT_EQ(TextSize::Percent(1.15f), "115 %");
}

// Each press of the row takes the next size, stores it and rebuilds the screen at that size;
// every label follows at once.
TEST_F(TextSizeSetting, PressingTheRowStepsTheSizeStoresItAndTheScreenFollows) {
  Application::Core::Infra::Boot::RegisterScenes();
  Application::Core::Infra::Boot::ApplyTextSize(std::nullopt);
  Engine::HeadlessEngine engine(TestSupport::Layout::kSmallWindow);
  engine.LoadScene("SettingsScene");
  engine.Step(0.5);
  EXPECT_EQ(engine.TextOf("SettingsTextSizeView/value"), "100 %");
  // Measured at 100 %, before the first press, as the base for the growth check below.
  const float before = engine.Get("musicRow").CanvasBounds().height;

  for (const char* expected : {"115 %", "130 %", "150 %"}) {
    engine.Tap("SettingsTextSizeView");
    engine.Step(0.2);
    EXPECT_EQ(engine.TextOf("SettingsTextSizeView/value"), expected);
  }
  EXPECT_EQ(StorageService::GetFloat(TextSize::kKey, 0), 1.5f);
  EXPECT_EQ(Engine::TextSystem::Scale(), 1.5f);
  EXPECT_GT(engine.Get("musicRow").CanvasBounds().height, before) << "rows grow with the text";
  EXPECT_TRUE(TestSupport::Layout::CutLabels(engine.GetStage().SceneRoot()).empty());

  // The fourth press goes past 150 % and wraps to the smallest step.
  engine.Tap("SettingsTextSizeView");
  engine.Step(0.2);
  EXPECT_EQ(engine.TextOf("SettingsTextSizeView/value"), "85 %");
}

}  // namespace
