/*
 * Exercises scrolling by drag, wheel, tap and direct positioning, for a single list and for a list
 * nested in a horizontal pager. Both scenes build their list with BuildList, whose clickable rows
 * add to one shared counter, so a drag wrongly taken for a click shows up. Input is either
 * simulated by engine helpers or pushed as raw pointer and wheel events, which need a frame to
 * take effect. Anchored y grows as the content moves up, from 0 to 3000, while the normalised
 * position falls from 1 at the top to 0 at the bottom.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"
#include "platform/engine/widgets/ScrollRectAdvanced.h"

namespace Engine {
namespace {

constexpr float kRow = 200;
constexpr int kRows = 20;
constexpr float kView = 1000;

// A list of 20 rows of 200 in a view 1000 high: 3000 units of travel.
Node& BuildList(Node& parent, const std::string& name, Rect rect, int& clicks) {
  // Adds a scroll view with one content node of stacked rows and returns the view. The click
  // handlers keep a reference to clicks, so the counter must outlive the nodes.
  Node& view = parent.AddChild(name);
  view.SetRect(rect);
  view.AddComponent<Panel>(Theme::Background);
  view.AddComponent<ScrollRectAdvanced>();
  Node& rows = view.AddChild(name + "Rows");
  // Anchored across the full width with a zero size delta, the content is as wide as the view; the
  // layout group supplies its height, 20 * 200 = 4000.
  rows.SetAnchors({0, 0}, {1, 0});
  rows.SetSize({0, 0});
  rows.AddComponent<VerticalLayoutGroup>().SetFitHeight(true);
  for (int i = 0; i < kRows; ++i) {
    Node& row = rows.AddChild(name + "Row" + std::to_string(i));
    row.SetSize({0, kRow});
    row.AddComponent<Panel>(Theme::Surface);
    auto& button = row.AddComponent<Button>();
    button.OnClick().Subscribe([&clicks](auto) { ++clicks; });
  }
  return view;
}

class ScrollViews : public testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Register("ScrollScene", [this](Node& root) {
      BuildList(root, "list", {0, 200, 1080, kView}, clicks);
    });
    // A horizontal pager of three pages; the first page holds a vertical list.
    SceneRegistry::Register("PagerScene", [this](Node& root) {
      Node& pager = root.AddChild("pager");
      pager.SetRect({0, 0, 1080, 1600});
      auto& view = pager.AddComponent<ScrollView>();
      view.SetHorizontal(true);
      view.SetVertical(false);
      Node& pages = pager.AddChild("pages");
      // The mirror of the list's content: stretched over the pager's height, with its width fitted
      // to three pages, 3 * 1080 = 3240.
      pages.SetAnchors({0, 0}, {0, 1});
      pages.SetSize({0, 0});
      pages.AddComponent<HorizontalLayoutGroup>().SetFitWidth(true);
      for (int i = 0; i < 3; ++i) pages.AddChild("page" + std::to_string(i)).SetSize({1080, 1600});
      BuildList(*pages.Find("page0"), "list", {0, 200, 1080, kView}, clicks);
    });
  }
  // Also finds a ScrollRectAdvanced, which derives from ScrollView. The node must carry such a
  // component, since the result is dereferenced unchecked.
  ScrollView& View(const char* name) { return *engine.Get(name).GetComponent<ScrollView>(); }

  // Before the engine, so it is still alive while the engine takes down the buttons that refer to
  // it.
  int clicks = 0;
  HeadlessEngine engine;
};

TEST_F(ScrollViews, ADragMovesTheContentAndItGlidesOnAfterTheRelease) {
  engine.LoadScene("ScrollScene");
  ScrollView& list = View("list");
  engine.Drag("list", 0, -600, 0.3);
  float atRelease = list.ContentAnchoredPosition().y;
  // The finger's 600, plus the first frame of glide after the release.
  EXPECT_GE(atRelease, 600);
  EXPECT_LT(atRelease, 700);
  EXPECT_LT(list.Velocity().y, 0);  // canvas units, y down: the content moves up
  engine.Step(4);
  EXPECT_GT(list.ContentAnchoredPosition().y, atRelease + 100);
  // However long the glide, it must come to rest within the travel of 4000 - 1000 = 3000.
  EXPECT_LE(list.ContentAnchoredPosition().y, kRows * kRow - kView);
  EXPECT_EQ(list.Velocity(), (Vec2{0, 0}));
  EXPECT_EQ(clicks, 0);  // the drag began on a row; the row got no click
}

TEST_F(ScrollViews, PullingPastTheTopStretchesLessThanTheFingerAndSpringsBack) {
  engine.LoadScene("ScrollScene");
  ScrollView& list = View("list");
  std::vector<float> seen;
  list.OnValueChanged().Subscribe([&seen](Vec2 p) { seen.push_back(p.y); });
  engine.GetStage().Input().Push(InputRouter::PointerDown{0, {540, 700}});
  engine.Frame();
  // Ten moves of 50 take the finger 500 down, one frame each. The content has to follow by more
  // than 100 but less than 450, which shows the resistance past the edge.
  for (int i = 1; i <= 10; ++i) {
    engine.GetStage().Input().Push(InputRouter::PointerMove{0, {540, 700.0f + 50 * i}});
    engine.Frame();
  }
  // Pulled below its top, the content has a negative anchored y, hence the sign change.
  float pulled = -list.ContentAnchoredPosition().y;
  EXPECT_GT(pulled, 100);
  EXPECT_LT(pulled, 450);
  EXPECT_GT(list.VerticalNormalizedPosition(), 1);  // beyond the top while overscrolled
  engine.GetStage().Input().Push(InputRouter::PointerUp{0, {540, 1200}});
  engine.Step(1);
  EXPECT_EQ(list.ContentAnchoredPosition().y, 0);
  EXPECT_FLOAT_EQ(list.VerticalNormalizedPosition(), 1);
  // Fatal on purpose, since back() on an empty vector is undefined.
  ASSERT_FALSE(seen.empty());
  EXPECT_FLOAT_EQ(seen.back(), 1);
}

TEST_F(ScrollViews, NormalisedAndAnchoredPositionsAgreeAndATouchStopsTheGlide) {
  engine.LoadScene("ScrollScene");
  ScrollView& list = View("list");
  EXPECT_FLOAT_EQ(list.VerticalNormalizedPosition(), 1);
  list.SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(list.ContentAnchoredPosition().y, kRows * kRow - kView);
  list.SetContentAnchoredPosition({0, 750});
  // 750 of 3000 is a quarter of the way down, and 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(list.VerticalNormalizedPosition(), 0.75f);

  // Starting from 750 leaves room to drag 300 back towards the top, so the glide is not cut short
  // by the edge.
  engine.Drag("list", 0, 300, 0.2);
  ASSERT_NE(list.Velocity().y, 0);
  // No PointerUp follows: the finger stays down, and the content must hold still under it for the
  // half second stepped.
  engine.GetStage().Input().Push(InputRouter::PointerDown{0, {540, 700}});
  engine.Frame();
  float held = list.ContentAnchoredPosition().y;
  engine.Step(0.5);
  EXPECT_EQ(list.Velocity(), (Vec2{0, 0}));
  EXPECT_FLOAT_EQ(list.ContentAnchoredPosition().y, held);
}

TEST_F(ScrollViews, ContentReplacedByTheScreenIsScrolledInsteadOfTheOldOne) {
  engine.LoadScene("ScrollScene");
  ScrollView& list = View("list");
  Node& old = engine.Get("listRows");
  // The old content is set explicitly, then destroyed. The view has to let go of it and adopt the
  // new child without another SetContent call.
  list.SetContent(&old);
  old.Destroy();
  engine.Frame();
  Node& fresh = engine.Get("list").AddChild("fresh");
  // 3000 high in a view of 1000 leaves 2000 of travel, ample for the 400 dragged.
  fresh.SetRect({0, 0, 1080, 3000});
  engine.Drag("list", 0, -400, 0.3);
  EXPECT_LT(fresh.Position().y, -300);
}

TEST_F(ScrollViews, TappingARowBelowTheFoldScrollsItIntoViewFirst) {
  engine.LoadScene("ScrollScene");
  // Row 15 starts 3000 below the content's top, at canvas y 3200, while the view ends at 1200. The
  // tap has to scroll before it can hit the row.
  engine.Tap("listRow15");
  EXPECT_EQ(clicks, 1);
  Rect row = engine.Get("listRow15").CanvasBounds();
  EXPECT_GE(row.y, 200);
  EXPECT_LE(row.Bottom(), 200 + kView + 0.01f);
}

TEST_F(ScrollViews, ASidewaysSwipeOnAnInnerListMovesThePagerAndAnUpDownSwipeScrollsTheList) {
  engine.LoadScene("PagerScene");
  ScrollView& pager = View("pager");
  // The downcast is valid because BuildList adds a ScrollRectAdvanced; IsRouting is read through
  // it.
  auto& list = static_cast<ScrollRectAdvanced&>(View("list"));

  // The larger axis decides who gets the drag. The 30 units of vertical drift must not reach the
  // list, whose position stays exactly 0.
  engine.Drag("list", -400, 30, 0.3);
  EXPECT_LT(pager.ContentAnchoredPosition().x, -300);
  EXPECT_EQ(list.ContentAnchoredPosition().y, 0);
  EXPECT_FALSE(list.IsRouting());

  // Brings the first page back into view, so the second drag starts on the list again.
  pager.SetContentAnchoredPosition({0, 0});
  engine.Drag("list", 30, -400, 0.3);
  EXPECT_GT(list.ContentAnchoredPosition().y, 300);
  EXPECT_EQ(pager.ContentAnchoredPosition().x, 0);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViews, TheWheelScrollsTheListUpToItsEndAndThenThePageAroundIt) {
  engine.LoadScene("PagerScene");
  ScrollView& pager = View("pager");
  ScrollView& list = View("list");
  // Lies inside both the list, y 200 to 1200, and the pager, y 0 to 1600.
  Vec2 over{540, 700};
  engine.GetStage().Input().Push(InputRouter::Wheel{over, {0, 250}});
  engine.Frame();
  EXPECT_FLOAT_EQ(list.ContentAnchoredPosition().y, 250);
  engine.GetStage().Input().Push(InputRouter::Wheel{over, {0, 5000}});
  engine.Frame();
  // 250 + 5000 would pass the end, so the wheel stops at 3000 where a drag could stretch beyond
  // it.
  EXPECT_FLOAT_EQ(list.ContentAnchoredPosition().y, kRows * kRow - kView);  // no overscroll
  // Sideways the list does not scroll, so the pager takes the wheel.
  engine.GetStage().Input().Push(InputRouter::Wheel{over, {300, 0}});
  engine.Frame();
  // Moving the content left makes anchored x negative, whereas moving it up makes anchored y
  // positive.
  EXPECT_FLOAT_EQ(pager.ContentAnchoredPosition().x, -300);
}

}  // namespace
}  // namespace Engine
