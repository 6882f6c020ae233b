/*
 * Tries the overflowing-label check on a hand-made scene with one label that fits and three that
 * do not, laid over a full-size background picture. The scene is registered under its own name,
 * loaded into a headless engine and run for one frame before the check looks at it. The faults
 * that come back are cut down to node paths and compared as a list, so their order counts too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/screens/support/LayoutCheck.h"
#include "tests/screens/support/ScreenTest.h"

namespace {

namespace Theme = Engine::Theme;

constexpr const char* kLong =
    "A sentence long enough to need several lines in a narrow box at any text size.";

// Anchor and pivot at {0, 0} make `rect` read as the top-left corner and size within the parent,
// so boxes can be compared by plain sums. The node is returned so that a caller can still change
// its label.
Engine::Node& Text(Engine::Node& parent, const char* name, Engine::Rect rect, const char* text) {
  Engine::Node& node = parent.AddChild(name);
  node.SetAnchor({0, 0});
  node.SetPivot({0, 0});
  node.SetPosition({rect.x, rect.y});
  node.SetSize({rect.width, rect.height});
  node.AddComponent<Engine::Label>(text, Theme::Body, Theme::Ink);
  return node;
}

class LayoutCheck : public TestSupport::ScreenTest {};

// The check itself, on a hand-made screen: each fault is named by its node, and text that fits
// beside its neighbours, or sits on a background, is left alone.
TEST_F(LayoutCheck, NamesTextTallerOrWiderThanItsBoxAndTextRunningIntoASibling) {
  Engine::SceneRegistry::Register("LayoutCheckScene", [](Engine::Node& root) {
    Engine::Node& view = root.AddChild("view");
    view.Stretch();
    Engine::Node& back = view.AddChild("background");
    back.Stretch();
    back.AddComponent<Engine::Image>("pictures/wave.svg", Theme::Sea);
    Text(view, "fits", {48, 48, 900, 200}, "Short");
    Text(view, "tooTall", {48, 300, 400, 60}, kLong);
    Text(view, "tooWide", {600, 300, 100, 60}, "Unbroken")
        .GetComponent<Engine::Label>()
        ->SetWrap(false);
    // Its box is tall enough for its lines, but the lines reach the picture under them.
    Text(view, "intoPicture", {48, 700, 400, 500}, kLong)
        .GetComponent<Engine::Label>()
        ->SetVerticalAlignment(Engine::VerticalAlign::Middle);
    // Covers y from 1050 to 1250, while the text box above runs from 700 to 1200. The lines are
    // centred on 950, so they reach the picture once they are more than 200 high together.
    Engine::Node& picture = view.AddChild("picture");
    picture.SetAnchor({0, 0});
    picture.SetPivot({0, 0});
    picture.SetPosition({48, 1050});
    picture.SetSize({200, 200});
    picture.AddComponent<Engine::Image>("pictures/wave.svg", Theme::Sea);
  });
  Engine::HeadlessEngine engine(TestSupport::Layout::kSmallWindow);
  engine.LoadScene("LayoutCheckScene");
  engine.Frame();
  std::vector<std::string> found = TestSupport::Layout::OverflowingLabels(engine.Get("view"));
  std::vector<std::string> named;
  // A fault starts with the node's path and a colon; the rest is left out of the comparison and
  // shown only when it fails.
  for (const std::string& fault : found) named.push_back(fault.substr(0, fault.find(':')));
  const std::string root = engine.Get("view").Path();
  EXPECT_EQ(named,
            (std::vector<std::string>{root + "/tooTall", root + "/tooWide", root + "/intoPicture"}))
      << ::testing::PrintToString(found);
}

}  // namespace
