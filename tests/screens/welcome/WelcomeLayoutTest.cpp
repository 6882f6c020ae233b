/*
 * Loads the welcome scene once for each pairing of two languages with two window sizes and checks
 * its geometry. The fixture resets the process, sets the language and registers the scene, and the
 * test body then loads it, picks a gender and an age and steps the engine. Labels are gathered by
 * walking the node tree and measured against their own nodes. After that the parts are compared
 * with the canvas and with one another, the chips with their group, and a picture is saved last.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/infra/providers/DependencyProvider.h"
#include "app/screens/welcome/WelcomeScene.h"
#include "libs/localizations/LanguageNames.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/screens/support/LayoutCheck.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::View::Screens::Welcome {
namespace {

using Morvane::Localizations::Language;
using Morvane::Localizations::LocalizationService;

struct Setup {
  Language language;
  Engine::PixelSize pixels;
};

// Walks the tree depth first and adds a node's own label before those of its children, so labels
// come out in tree order. Nodes without a label add nothing but are still searched below.
void CollectLabels(const Engine::Node& node, std::vector<Engine::Label*>& labels) {
  if (auto* label = node.GetComponent<Engine::Label>()) labels.push_back(label);
  for (const auto& child : node.Children()) CollectLabels(*child, labels);
}

// The comparisons are strict, so parts that only share an edge do not overlap: with a.Right() at
// 100 and b.x at 100, b.x < a.Right() is false.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// Every text of the screen fits where it is shown, in each language and window size, and the
// screen's parts do not run into each other or off the canvas. A screenshot of each case is
// left in the build folder for a person to look at.
class WelcomeLayoutTest : public ::testing::TestWithParam<Setup> {
 protected:
  void SetUp() override {
    TestSupport::ResetProcess();
    LocalizationService::SetApplicationLanguage(GetParam().language);
    WelcomeScene::Register();
  }
  void TearDown() override { TestSupport::ResetProcess(); }

  TestSupport::ScopedMemoryStorage storage_;
};

TEST_P(WelcomeLayoutTest, TextsFitAndPartsStayApart) {
  Engine::HeadlessEngine engine(GetParam().pixels);
  engine.LoadScene(WelcomeScene::kName);
  // One chip is picked in each group, so the checks see the screen with a choice made.
  engine.Tap("gender_female");
  engine.Tap("age_25-34");
  engine.Step(0.1);

  std::vector<Engine::Label*> labels;
  CollectLabels(engine.Get("WelcomeView2"), labels);
  // The count is asserted first because a search that found no labels would let the loop below
  // pass without checking anything.
  ASSERT_EQ(labels.size(), 14u);  // four texts, nine chips, the button
  for (Engine::Label* label : labels) {
    const Engine::Node& node = label->GetNode();
    SCOPED_TRACE(node.Path() + ": " + label->Text());
    EXPECT_FALSE(label->Text().empty());
    EXPECT_FALSE(TestSupport::Layout::IsCut(node));
    // The text is measured for the width of its node, and the height it then needs must fit too.
    // Half a unit is allowed for rounding.
    const Engine::Vec2 text = label->Measure(node.RectSize().x);
    EXPECT_LE(text.x, node.RectSize().x + 0.5f);
    EXPECT_LE(text.y, node.RectSize().y + 0.5f);
  }

  // Bounds are compared in canvas units, so the small window is held to the same 1080 by 1920 area
  // as the large one.
  const Engine::Rect canvas{0, 0, 1080, 1920};
  std::vector<const Engine::Node*> parts;
  for (const auto& child : engine.Get("WelcomeView2/content").Children())
    parts.push_back(child.get());
  parts.push_back(&engine.Get("startButton"));
  for (size_t i = 0; i < parts.size(); ++i) {
    const Engine::Rect a = parts[i]->CanvasBounds();
    EXPECT_GE(a.x, canvas.x);
    EXPECT_LE(a.Right(), canvas.Right());
    EXPECT_LE(a.Bottom(), canvas.Bottom());
    // Comparing only with earlier parts tests each pair once and never a part with itself.
    for (size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(Overlap(a, parts[j]->CanvasBounds()))
          << parts[i]->Name() << " runs into " << parts[j]->Name();
    }
  }
  for (const char* group : {"genderTags", "ageTagsTags"}) {
    const Engine::Rect area = engine.Get(group).CanvasBounds();
    for (const auto& chip : engine.Get(group).Children()) {
      const Engine::Rect bounds = chip->CanvasBounds();
      EXPECT_GE(bounds.x, area.x - 0.5f) << chip->Name();
      EXPECT_LE(bounds.Right(), area.Right() + 0.5f) << chip->Name();
      EXPECT_LE(bounds.Bottom(), area.Bottom() + 0.5f) << chip->Name();
    }
  }

  TestSupport::Layout::SaveShot(
      engine, "welcome", TestSupport::Layout::ShotName(GetParam().language, GetParam().pixels));
}

INSTANTIATE_TEST_SUITE_P(
    LanguagesAndSizes, WelcomeLayoutTest,
    ::testing::Values(Setup{Language::English, TestSupport::Layout::kSmallWindow},
                      Setup{Language::Spanish, TestSupport::Layout::kSmallWindow},
                      Setup{Language::English, {1080, 1920}},
                      Setup{Language::Spanish, {1080, 1920}}),
    [](const auto& info) {
      // Test names must differ within a suite; the language and the width together tell the four
      // cases apart, and the full-size ones end in _1080.
      return TestSupport::Layout::NameOf(info.param.language) + "_" +
             std::to_string(info.param.pixels.width);
    });

}  // namespace
}  // namespace Application::Core::View::Screens::Welcome
