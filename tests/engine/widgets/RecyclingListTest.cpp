/*
 * Checks that a list of 1000 items keeps just a small set of row nodes and refills them as it
 * scrolls or reloads. The fixture supplies the item count, a row factory and a function that fills
 * a row for an index, all working on the same names vector. Rows take the name of the item they
 * show, so looking a name up in the engine tells whether that item is on screen. Changes to names
 * count once Reload and a frame have run.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/engine/widgets/RecyclingList.h"

namespace Engine {
namespace {

class RecyclingLists : public testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 1000; ++i) names.push_back("contact" + std::to_string(i));
    SceneRegistry::Register("ListScene", [this](Node& root) {
      Node& node = root.AddChild("contactsList");
      node.SetRect({0, 200, 1080, 1000});
      node.AddComponent<Panel>(Theme::Background);
      list = &node.AddComponent<RecyclingList>();
      list->SetRowHeight(100);
      list->SetSource([this] { return static_cast<int>(names.size()); },
                      [this](Node& content) -> Node& {
                        ++made;
                        Node& row = content.AddChild("row");
                        row.AddComponent<Panel>(Theme::Surface);
                        row.AddChild("name").AddComponent<Label>();
                        return row;
                      },
                      [this](Node& row, int index) {
                        // Renaming a reused row also removes the old item's name from the scene,
                        // which the null checks in the tests depend on.
                        row.SetName(names[index]);
                        row.Find("name")->GetComponent<Label>()->SetText(names[index]);
                      });
    });
    engine.LoadScene("ListScene");
  }

  // Declared before the engine and so destroyed after it, because the list's callbacks refer to
  // these members.
  std::vector<std::string> names;
  int made = 0;
  HeadlessEngine engine;
  RecyclingList* list = nullptr;
};

TEST_F(RecyclingLists, OnlyTheRowsInViewExistAndScrollingRefillsThem) {
  // A view of 1000 shows 10 rows of 100, or parts of 11 between row edges; the bound leaves room
  // for a few spares.
  EXPECT_LE(made, 13);
  EXPECT_EQ(engine.TextOf("contact0"), "contact0");
  EXPECT_EQ(engine.Find("contact500"), nullptr);
  engine.Drag("contactsList", 0, -700, 0.3);
  engine.Step(3);
  EXPECT_EQ(engine.Find("contact0"), nullptr);
  // Five rows cannot fill the view, so the scroll stops at the end of the list, with the last
  // row's bottom at 200 + 1000.
  list->ScrollToIndex(995);
  engine.Frame();
  EXPECT_EQ(engine.TextOf("contact999"), "contact999");
  Rect last = engine.Get("contact999").CanvasBounds();
  EXPECT_NEAR(last.Bottom(), 1200, 0.5f);  // the end of the list meets the end of the view
  EXPECT_LE(made, 14);
  EXPECT_EQ(list->RowsMade(), static_cast<size_t>(made));
}

TEST_F(RecyclingLists, AReloadAfterTheItemsChangedRefillsTheShownRows) {
  names.resize(3);
  names[1] = "renamed";
  list->Reload();
  engine.Frame();
  EXPECT_EQ(engine.TextOf("renamed"), "renamed");
  EXPECT_EQ(engine.Find("contact5"), nullptr);
  // Three items of 100 each.
  EXPECT_FLOAT_EQ(engine.Get("contactsList/content").RectSize().y, 300);
  names.clear();
  list->Reload();
  engine.Frame();
  EXPECT_EQ(engine.Find("contact0"), nullptr);
}

}  // namespace
}  // namespace Engine
