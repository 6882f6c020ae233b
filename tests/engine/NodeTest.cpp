/*
 * Checks node geometry, lookup by path, inherited alpha and changes to the tree, all on bare nodes
 * without a stage. Layout runs as a table of cases against one parent size, and the other tests
 * build small trees by hand. Coordinates have y pointing down, and a child's rectangle follows
 * from its anchors, pivot, position and size.
 */
#include <gtest/gtest.h>

#include "platform/engine/Node.h"

namespace Engine {
namespace {

struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, position, size;
  Rect expected;  // bounds inside a 1000 x 2000 parent at the origin
};

class NodeLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(NodeLayout, PlacesTheRectangleAgainstItsParent) {
  const LayoutCase& c = GetParam();
  Node parent("parent");
  // With a fixed parent the anchors turn into plain numbers: 0.5 means x = 500 and y = 1000. A
  // centred 100 x 50 child therefore starts at 500 - 50 = 450 and 1000 - 25 = 975.
  parent.SetRect({0, 0, 1000, 2000});
  Node& child = parent.AddChild("child");
  child.SetAnchors(c.anchorMin, c.anchorMax);
  child.SetPivot(c.pivot);
  child.SetPosition(c.position);
  child.SetSize(c.size);
  EXPECT_EQ(child.CanvasBounds(), c.expected);
}

// Size is added to the distance between the anchors, so it can be negative: 1000 - 96 = 904 wide,
// and centring leaves 48 on each side. In BottomRight the pivot is the child's far corner, so x is
// 1000 - 10 - 100 = 890.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeLayout,
    testing::Values(
        LayoutCase{"TopLeft", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        LayoutCase{"CentredPivot",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {100, 50},
                   {450, 975, 100, 50}},
        LayoutCase{
            "BottomRight", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {890, 1940, 100, 50}},
        LayoutCase{"StretchWithInset",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {0, 0},
                   {-96, -96},
                   {48, 48, 904, 1904}},
        LayoutCase{
            "StretchWidthOnly", {0, 0}, {1, 0}, {0, 0}, {0, 100}, {0, 200}, {0, 100, 1000, 200}}),
    [](const auto& info) { return info.param.name; });

TEST(Node, ScaleAndRotationTurnAboutThePivot) {
  Node root("root");
  root.SetRect({0, 0, 1000, 1000});
  Node& box = root.AddChild("box");
  box.SetAnchor({0.5f, 0.5f});
  box.SetPivot({0.5f, 0.5f});
  box.SetSize({200, 100});
  box.SetScale(2);
  // Doubled to 400 x 200 around the pivot at (500, 500), the box starts at (300, 400).
  EXPECT_EQ(box.CanvasBounds(), (Rect{300, 400, 400, 200}));
  box.SetScale(1);
  // A quarter turn swaps the sides to 100 x 200, still centred on (500, 500).
  box.SetRotation(90);
  Rect turned = box.CanvasBounds();
  EXPECT_NEAR(turned.x, 450, 1e-3);
  EXPECT_NEAR(turned.y, 400, 1e-3);
  EXPECT_NEAR(turned.width, 100, 1e-3);
  EXPECT_NEAR(turned.height, 200, 1e-3);
  // Local coordinates are measured from the pivot, so the left edge of the 200 wide box is at
  // -100.
  Vec2 local = box.CanvasToLocal({500, 400});  // top of the turned box: its local left edge
  EXPECT_NEAR(local.x, -100, 1e-3);
  EXPECT_NEAR(local.y, 0, 1e-3);
}

TEST(Node, FindMatchesAPathSuffixDepthFirstAndCanSkipInactiveBranches) {
  Node root("root");
  Node& first = root.AddChild("first");
  Node& firstButton = first.AddChild("card").AddChild("button");
  Node& second = root.AddChild("second");
  Node& secondButton = second.AddChild("card").AddChild("button");
  second.AddChild("other").AddChild("button");

  EXPECT_EQ(root.Find("button"), &firstButton);
  EXPECT_EQ(root.Find("second/card/button"), &secondButton);
  // Slashes at either end are ignored, so a leading one does not tie the path to the root.
  EXPECT_EQ(root.Find("/card/button/"), &firstButton);
  // Both names exist, but "other" holds only a button: the parts must be direct parent and child.
  EXPECT_EQ(root.Find("other/card"), nullptr);
  EXPECT_EQ(root.Find("rd/button"), nullptr) << "parts match whole names only";
  EXPECT_EQ(root.Find(""), nullptr);
  first.SetActive(false);
  EXPECT_EQ(root.Find("button"), &firstButton);
  // The second argument skips inactive branches, so the search passes over the hidden first card.
  EXPECT_EQ(root.Find("button", true), &secondButton);
}

TEST(Node, GroupAlphaMultipliesDownTheTree) {
  Node root("root");
  Node& child = root.AddChild("child");
  Node& grandchild = child.AddChild("grandchild");
  root.SetAlpha(0.5f);
  child.SetAlpha(0.5f);
  // Clamped to 1, giving 0.5 * 0.5 * 1 = 0.25; unclamped it would be 0.5.
  grandchild.SetAlpha(2);  // clamped
  EXPECT_FLOAT_EQ(grandchild.HierarchyAlpha(), 0.25f);
}

TEST(Node, SiblingOrderAndReparentingKeepTheNode) {
  Node root("root");
  Node& a = root.AddChild("a");
  Node& b = root.AddChild("b");
  Node& c = root.AddChild("c");
  // The order becomes c, a, b, which moves a from index 0 to 1.
  c.SetSiblingIndex(0);
  EXPECT_EQ(root.Children()[0].get(), &c);
  EXPECT_EQ(a.SiblingIndex(), 1u);
  // The references stay valid because the tree holds nodes by pointer and a move does not copy
  // them. The root keeps c and b.
  a.SetParent(b);
  EXPECT_EQ(a.Parent(), &b);
  EXPECT_EQ(root.Children().size(), 2u);
  b.SetParent(a);  // would make a cycle: ignored
  EXPECT_EQ(b.Parent(), &root);
  EXPECT_EQ(a.Path(), "root/b/a");
}

}  // namespace
}  // namespace Engine
