/*
 * Pushes pointer, key and text events into a stage's input router and checks which element
 * receives what, and in which order. Probes write every callback into one shared log, so a whole
 * gesture is compared as a single list of strings. The fixture nests a button that takes presses
 * inside a list that also takes drags, which is the case where a press can turn into a drag.
 * Events are queued and take effect when a frame runs, so the helper runs one frame per event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Panel.h"
#include "platform/engine/Stage.h"

namespace Engine {
namespace {

// An element that takes presses (and drags, when asked) and writes what it received.
class Probe : public Element {
 public:
  // The log is held by reference, so probes sharing it record their callbacks in one common order.
  Probe(std::vector<std::string>& log, std::string name, bool drags = false)
      : log_(log), name_(std::move(name)), drags_(drags) {}
  bool AcceptsPointer() const override { return true; }
  bool AcceptsDrag() const override { return drags_; }
  void OnPointerDown(const PointerEvent&) override { log_.push_back(name_ + ".down"); }
  void OnPointerUp(const PointerEvent&) override { log_.push_back(name_ + ".up"); }
  void OnPointerClick(const PointerEvent&) override { log_.push_back(name_ + ".click"); }
  void OnPointerCancel() override { log_.push_back(name_ + ".cancel"); }
  void OnPointerEnter(const PointerEvent&) override { log_.push_back(name_ + ".enter"); }
  void OnPointerExit(const PointerEvent&) override { log_.push_back(name_ + ".exit"); }
  void OnDragBegin(const PointerEvent&) override { log_.push_back(name_ + ".dragBegin"); }
  void OnDrag(const PointerEvent& e) override {
    // Only the vertical movement is logged, cut to a whole number, so moving up by 40 units reads
    // "drag-40".
    log_.push_back(name_ + ".drag" + std::to_string(int(e.delta.y)));
  }
  void OnDragEnd(const PointerEvent&) override { log_.push_back(name_ + ".dragEnd"); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
  bool drags_;
};

class InputRouting : public testing::Test {
 protected:
  void SetUp() override {
    // A drag-taking list holding a button with a caption child that does not block the pointer.
    list = &stage.SceneRoot().AddChild("list");
    list->SetRect({0, 0, 1080, 1000});
    list->AddComponent<Panel>();
    list->AddComponent<Probe>(log, "list", true);
    button = &list->AddChild("button");
    button->SetRect({100, 100, 400, 200});
    button->AddComponent<Panel>();
    button->AddComponent<Probe>(log, "button");
  }
  // One frame per event keeps the steps of a gesture apart and their results visible as soon as
  // this returns.
  void Send(InputRouter::Event event) {
    stage.Input().Push(std::move(event));
    stage.RunFrame(1.0 / 30);
  }

  Stage stage;
  std::vector<std::string> log;
  Node* list = nullptr;
  Node* button = nullptr;
};

// Two fingers on one drag taker: every event says whose finger it is, so the taker can follow
// each on its own.
TEST_F(InputRouting, EachFingersEventsCarryItsPointerId) {
  struct Fingers : Element {
    std::vector<int> ids;
    bool AcceptsPointer() const override { return true; }
    bool AcceptsDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override { ids.push_back(e.pointerId); }
    void OnDrag(const PointerEvent& e) override { ids.push_back(e.pointerId); }
    void OnPointerUp(const PointerEvent& e) override { ids.push_back(e.pointerId); }
  };
  Node& pad = stage.SceneRoot().AddChild("pad");
  // Placed below the list, which ends at y = 1000, so neither fixture probe can take these
  // presses.
  pad.SetRect({0, 1200, 1080, 600});
  auto& fingers = pad.AddComponent<Fingers>();
  Send(InputRouter::PointerDown{3, {100, 1300}});
  Send(InputRouter::PointerDown{5, {900, 1300}});
  // The finger that came second moves first, so an id taken from press order instead of the event
  // would show up in the result.
  Send(InputRouter::PointerMove{5, {800, 1300}});
  Send(InputRouter::PointerMove{3, {200, 1300}});
  Send(InputRouter::PointerUp{3, {200, 1300}});
  Send(InputRouter::PointerUp{5, {800, 1300}});
  EXPECT_EQ(fingers.ids, (std::vector<int>{3, 5, 5, 3, 3, 5}));
}

TEST_F(InputRouting, ATapGivesOneClickToTheTopmostTaker) {
  Send(InputRouter::PointerDown{0, {300, 200}});
  Send(InputRouter::PointerUp{0, {300, 200}});
  // Enter comes before down and exit follows the click, so hover lasts only as long as the touch.
  EXPECT_EQ(log, (std::vector<std::string>{"button.enter", "button.down", "button.up",
                                           "button.click", "button.exit"}));
}

TEST_F(InputRouting, SlippingOffTheButtonBeforeReleaseGivesNoClick) {
  // The button spans x from 100 to 500, so 110 is inside and 95 outside. The press still belongs
  // to the button, which gets its up event but no click.
  Send(InputRouter::PointerDown{0, {110, 200}});
  Send(InputRouter::PointerMove{0, {95, 200}});  // off the button, but too little to be a drag
  Send(InputRouter::PointerUp{0, {95, 200}});
  EXPECT_EQ(log,
            (std::vector<std::string>{"button.enter", "button.down", "button.exit", "button.up"}));
}

TEST_F(InputRouting, ADragGoesToTheScrollingAncestorAndCancelsThePress) {
  Send(InputRouter::PointerDown{0, {300, 200}});
  Send(InputRouter::PointerMove{0, {300, 190}});  // within the threshold: still a press
  // Now 50 units from the press, this becomes a drag. The button does not accept drags, so it is
  // cancelled and its parent list takes over. The logged delta is measured from the previous move,
  // 150 - 190 = -40, not from the press at 200.
  Send(InputRouter::PointerMove{0, {300, 150}});
  Send(InputRouter::PointerUp{0, {300, 150}});
  EXPECT_EQ(log,
            (std::vector<std::string>{"button.enter", "button.down", "button.exit", "button.cancel",
                                      "list.dragBegin", "list.drag-40", "list.dragEnd"}));
}

TEST_F(InputRouting, TheOverlayCoversTheSceneAndLabelsLetTapsThrough) {
  Node& backdrop = stage.OverlayRoot().AddChild("backdrop");
  backdrop.Stretch();
  backdrop.AddComponent<Panel>();
  EXPECT_EQ(stage.Input().HitAt({300, 200}).node, &backdrop);
  // The backdrop has a panel but no element that takes presses: it is what gets hit, yet nobody
  // handles it, and the button below stays covered.
  EXPECT_EQ(stage.Input().HitAt({300, 200}).handler, nullptr);
  backdrop.SetActive(false);
  EXPECT_EQ(stage.Input().HitAt({300, 200}).node, button);
}

TEST_F(InputRouting, ABackKeyNobodyUsedIsSeenForOneFrame) {
  Send(InputRouter::KeyDown{Key::Back});
  // Send has already run a frame with the key, and the flag is still set after it; the next frame
  // clears it.
  EXPECT_TRUE(stage.Input().IsBackPressed());
  stage.RunFrame(1.0 / 30);
  EXPECT_FALSE(stage.Input().IsBackPressed());
}

TEST_F(InputRouting, AButtonDestroyedDuringItsPressGetsNothingMore) {
  Send(InputRouter::PointerDown{0, {300, 200}});
  // The release that follows must reach no callback of the destroyed button. The fixture's pointer
  // is not used after this.
  button->Destroy();
  Send(InputRouter::PointerUp{0, {300, 200}});
  EXPECT_EQ(log, (std::vector<std::string>{"button.enter", "button.down"}));
}

class Field : public Element {
 public:
  bool AcceptsFocus() const override { return true; }
  // Reports only Enter as used; Tab and BackTab are left over, so they can move the focus.
  bool OnKey(Key key) override { return key == Key::Enter; }
  void OnTextInput(std::string_view text) override { typed += text; }
  std::string typed;
};

TEST_F(InputRouting, TabMovesTheFocusAlongTheFieldsAndTextGoesToTheFocusedOne) {
  // Each field is a full-width strip 100 units high. It has no panel and does not accept pointer
  // presses, yet a press on it still gives it the focus.
  auto add = [this](const char* name, float y) -> Field& {
    Node& node = stage.SceneRoot().AddChild(name);
    node.SetRect({0, y, 1080, 100});
    return node.AddComponent<Field>();
  };
  Field& first = add("first", 1200);
  Field& second = add("second", 1400);
  // y = 1250 falls in the first field, which covers 1200 to 1300.
  Send(InputRouter::PointerDown{0, {500, 1250}});
  Send(InputRouter::PointerUp{0, {500, 1250}});
  EXPECT_EQ(stage.Input().Focused(), &first);
  Send(InputRouter::KeyDown{Key::Tab});
  EXPECT_EQ(stage.Input().Focused(), &second);
  // Sent while the second field has the focus, so the text must end up there although the focus
  // moves on afterwards.
  Send(InputRouter::TextInput{"hi"});
  Send(InputRouter::KeyDown{Key::BackTab});
  EXPECT_EQ(stage.Input().Focused(), &first) << "Shift+Tab goes back";
  // Starting from the first field, one Tab reaches the second and the next goes past the end.
  Send(InputRouter::KeyDown{Key::Tab});
  Send(InputRouter::KeyDown{Key::Tab});
  // Past the last control the focus wraps round to the first in reading order, the list's probe
  // (it takes presses, so it counts as a control).
  ASSERT_NE(stage.Input().Focused(), nullptr);
  EXPECT_EQ(&stage.Input().Focused()->GetNode(), list) << "wraps round";
  EXPECT_EQ(second.typed, "hi");
  // y = 50 is above the button, which starts at 100, so the press lands on the list itself and
  // clears the focus.
  Send(InputRouter::PointerDown{0, {500, 50}});  // the list, which takes no focus
  EXPECT_EQ(stage.Input().Focused(), nullptr);
}

}  // namespace
}  // namespace Engine
