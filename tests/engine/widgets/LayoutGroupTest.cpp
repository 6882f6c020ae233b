/*
 * Checks the rectangles that the vertical, horizontal, flow and grid groups give their children.
 * Each test sizes the root, adds a group and boxes, runs a frame and reads the results through
 * RectOf. Layout happens inside that frame, so sizes and positions read earlier would be stale.
 * The root often starts only 10 high, which makes a group that fits its height visibly grow it.
 */
#include <gtest/gtest.h>

#include "platform/engine/Label.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/FlowLayoutGroup.h"
#include "platform/engine/widgets/GridLayoutGroup.h"
#include "platform/engine/widgets/LayoutElement.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"

namespace Engine {
namespace {

class LayoutGroups : public testing::Test {
 protected:
  Node& Box(Node& parent, const std::string& name, Vec2 size) {
    Node& node = parent.AddChild(name);
    node.SetSize(size);
    return node;
  }
  // The child's rectangle in its parent's top-left-based space.
  static Rect RectOf(const Node& node) {
    // Subtracting two canvas rectangles gives a result that does not depend on pivots, anchors or
    // where the parent sits. The node must have a parent.
    Rect canvas = node.CanvasBounds();
    Rect parent = node.Parent()->CanvasBounds();
    return {canvas.x - parent.x, canvas.y - parent.y, canvas.width, canvas.height};
  }
  void Frame() { stage.RunFrame(1.0 / 30); }

  Stage stage;
  Node& root = stage.SceneRoot().AddChild("root");
};

TEST_F(LayoutGroups, AVerticalGroupStacksStretchesAndFitsItsHeight) {
  root.SetRect({0, 0, 600, 10});
  auto& group = root.AddComponent<VerticalLayoutGroup>();
  // The insets are left, top, right, bottom: children start at x 10 and y 20, and their width
  // stretches to 600 - 10 - 30 = 560.
  group.SetPadding({10, 20, 30, 40});
  group.SetSpacing(8);
  group.SetFitHeight(true);
  Box(root, "a", {50, 100});
  // An inactive child takes neither height nor spacing, so "b" starts at 20 + 100 + 8 = 128.
  Box(root, "hidden", {50, 500}).SetActive(false);
  Box(root, "b", {50, 60});
  Frame();
  EXPECT_EQ(RectOf(*root.Find("a")), (Rect{10, 20, 560, 100}));
  EXPECT_EQ(RectOf(*root.Find("b")), (Rect{10, 128, 560, 60}));
  EXPECT_FLOAT_EQ(root.RectSize().y, 20 + 100 + 8 + 60 + 40);
}

// Groups arrange once per frame only while something visible or the tree changes; an idle screen
// keeps its layout without placing every child again.
TEST_F(LayoutGroups, AnIdleGroupKeepsItsLayoutAndAVisibleChangeReflowsIt) {
  root.SetRect({0, 0, 600, 10});
  auto& group = root.AddComponent<VerticalLayoutGroup>();
  group.SetFitHeight(true);
  Node& a = Box(root, "a", {50, 100});
  auto& element = a.AddComponent<LayoutElement>();
  Node& caption = Box(root, "caption", {600, 10});
  caption.AddComponent<Label>("One line", Theme::Body, Theme::Ink);
  caption.AddComponent<LayoutElement>().fitText = true;
  Frame();
  Frame();
  // Read after two frames, so the baseline is the layout at rest and not a first pass.
  const float settled = root.RectSize().y;

  element.preferredHeight = 300;  // a field write, which nothing visible announces
  Frame();
  EXPECT_FLOAT_EQ(root.RectSize().y, settled) << "nothing visible changed, so no new layout";

  caption.GetComponent<Label>()->SetText(
      "A caption long enough to wrap onto a second line and a "
      "third one at this width, surely, once it is set");
  Frame();
  Frame();
  // The first child growing from 100 to 300 accounts for 200; the wrapped caption has to supply
  // the rest. With no spacing, the caption then starts at y 300.
  EXPECT_GT(root.RectSize().y, settled + 200) << "the new text and the new height both count";
  EXPECT_FLOAT_EQ(RectOf(caption).y, 300);
}

TEST_F(LayoutGroups, AHorizontalGroupCentresAcrossAndKeepsAChildsPivot) {
  root.SetRect({0, 0, 500, 100});
  auto& group = root.AddComponent<HorizontalLayoutGroup>();
  // The row needs 100 + 10 + 200 = 310 of 500, so half of the remaining 190 puts "a" at x 95 and
  // "b" at 95 + 100 + 10 = 205. Across the row, "a" gets (100 - 40) / 2 = 30 above it.
  group.SetSpacing(10);
  group.SetJustify(LayoutAlign::Center);
  Box(root, "a", {100, 40});
  Node& b = Box(root, "b", {200, 100});
  b.SetPivot({0.5f, 0.5f});  // grows from its centre when tapped
  Frame();
  EXPECT_EQ(RectOf(*root.Find("a")), (Rect{95, 30, 100, 40}));
  EXPECT_EQ(RectOf(b), (Rect{205, 0, 200, 100}));
  EXPECT_EQ(b.Pivot(), (Vec2{0.5f, 0.5f}));
}

TEST_F(LayoutGroups, AFlowWrapsChipsOntoNewLinesAndGivesAnOversizedChipItsOwnLine) {
  root.SetRect({0, 0, 500, 10});
  auto& flow = root.AddComponent<FlowLayoutGroup>();
  flow.SetSpacing(10);
  flow.SetLineSpacing(20);
  flow.SetFitHeight(true);
  // Two chips use 410 of 500 and a third would need 620, so it wraps to y 96 + 20 = 116. The 700
  // wide chip keeps its width on a line of its own at 232, and the last line at 348 ends at 444.
  const float widths[] = {200, 200, 200, 700, 100};
  for (int i = 0; i < 5; ++i) Box(root, "chip" + std::to_string(i), {widths[i], 96});
  Frame();
  const Rect expected[] = {
      {0, 0, 200, 96}, {210, 0, 200, 96}, {0, 116, 200, 96}, {0, 232, 700, 96}, {0, 348, 100, 96}};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(RectOf(*root.Find("chip" + std::to_string(i))), expected[i]) << i;
  EXPECT_FLOAT_EQ(root.RectSize().y, 444);
}

TEST_F(LayoutGroups, AChipFitsItsCaptionAndAPageMakesRoomForWrappedChips) {
  // page (vertical) > chips (flow, fits height) > chip (horizontal, fits width) > caption
  root.SetRect({0, 0, 700, 10});
  auto& page = root.AddComponent<VerticalLayoutGroup>();
  page.SetFitHeight(true);
  Node& chips = root.AddChild("chips");
  chips.AddComponent<FlowLayoutGroup>().SetFitHeight(true);
  float captionWidth = 0;
  for (int i = 0; i < 6; ++i) {
    Node& chip = Box(chips, "chip" + std::to_string(i), {10, 96});
    auto& fit = chip.AddComponent<HorizontalLayoutGroup>();
    // Adds 40 on the left and right, which is the 80 added to the caption width below.
    fit.SetPadding(Insets::Symmetric(40, 0));
    fit.SetFitWidth(true);
    Node& caption = chip.AddChild("caption");
    caption.AddComponent<Label>("Anxiety");
    caption.AddComponent<LayoutElement>().fitText = true;
    // The captions share one text, so the last measurement holds for each chip.
    captionWidth = caption.GetComponent<Label>()->Measure(0).x;
  }
  Node& below = Box(root, "below", {10, 50});
  // One frame has to settle three nested levels: caption widths set the chip widths, those decide
  // where the flow wraps, and the flow's height decides where "below" goes.
  Frame();
  ASSERT_GT(captionWidth, 0);
  EXPECT_FLOAT_EQ(chips.Find("chip0")->RectSize().x, captionWidth + 80);
  // Whole chips per line, then the line count rounded up. A caption 150 wide would make chips of
  // 230, so 3 per line and 2 lines for 6 chips.
  int perLine = static_cast<int>((700 + 0.0f) / (captionWidth + 80));
  int lines = (6 + perLine - 1) / perLine;
  EXPECT_GT(lines, 1);
  EXPECT_FLOAT_EQ(chips.RectSize().y, 96.0f * lines);
  EXPECT_FLOAT_EQ(RectOf(below).y, 96.0f * lines);
}

TEST_F(LayoutGroups, AGridWithFixedColumnsSharesTheWidth) {
  root.SetRect({0, 0, 730, 10});
  auto& grid = root.AddComponent<GridLayoutGroup>();
  grid.SetColumns(7);
  grid.SetSpacing(10);
  grid.SetLineSpacing(5);
  grid.SetFitHeight(true);
  // The 1 x 1 boxes are resized to square cells of (730 - 6 * 10) / 7 = 95.714. Nine children fill
  // two rows; "day8" is the second cell of the second row, at x 95.714 + 10 and y 95.714 + 5.
  for (int i = 0; i < 9; ++i) Box(root, "day" + std::to_string(i), {1, 1});
  Frame();
  EXPECT_EQ(RectOf(*root.Find("day0")), (Rect{0, 0, 95.71429f, 95.71429f}));
  EXPECT_NEAR(RectOf(*root.Find("day8")).x, 105.71429f, 1e-3);
  EXPECT_NEAR(RectOf(*root.Find("day8")).y, 100.71429f, 1e-3);
  EXPECT_NEAR(root.RectSize().y, 2 * 95.71429f + 5, 1e-3);
}

}  // namespace
}  // namespace Engine
