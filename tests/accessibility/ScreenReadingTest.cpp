/*
 * Builds a small settings screen out of engine nodes, reads it with ScreenReading::Read and checks
 * the flat list of accessible items that comes back. The fixture sets up the same tree on a new
 * stage for every test; a test that needs something else, such as a dialog, a focus or a faded
 * picture, changes the tree before it reads. The describer passed to Read supplies node names and
 * the title. An item's key leads from the reading back to the live control.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/accessibility/ScreenReading.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Stage.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/TextInput.h"
#include "platform/engine/widgets/Toggle.h"

namespace Platform::Accessibility {
namespace {

// The rect is x, y, width and height within the parent, in layout units rather than window pixels.
// The new child is returned so that a component can be added in the same statement.
Engine::Node& Add(Engine::Node& parent, const std::string& name, Engine::Rect rect) {
  Engine::Node& node = parent.AddChild(name);
  node.SetRect(rect);
  return node;
}

// The app names things by their phrases; here a node is named "<its name> name", and pictures
// named "deco" have no name, as decoration has none.
ScreenReading::Describer NamesByNode() {
  return {[](const Engine::Node& node) {
            return node.Name() == "deco" ? std::string() : node.Name() + " name";
          },
          [](Engine::Stage& stage) { return "Title of " + stage.CurrentScene(); }};
}

class ReadingAScreen : public testing::Test {
 protected:
  void SetUp() override {
    stage.SetPixelSize({540, 960});
    Engine::Node& root = stage.SceneRoot();
    Add(root, "title", {0, 0, 1080, 100}).AddComponent<Engine::Label>("Settings");
    Engine::Node& start = Add(root, "start", {100, 200, 400, 200});
    start.AddComponent<Engine::Button>();
    // The caption and icon of a control are part of it, not items of their own.
    Add(start, "caption", {0, 0, 400, 200}).AddComponent<Engine::Label>("Start");
    Add(start, "icon", {0, 0, 50, 50}).AddComponent<Engine::Image>("pictures/back.svg");
    Add(root, "music", {0, 400, 200, 100}).AddComponent<Engine::Toggle>(true);
    Add(root, "volume", {0, 500, 800, 100}).AddComponent<Engine::Slider>(0.0f, 10.0f, 4.0f);
    Add(root, "notes", {0, 600, 800, 300}).AddComponent<Engine::TextInput>("Write here", true);
    Add(root, "wave", {0, 900, 100, 100}).AddComponent<Engine::Image>("pictures/wave.svg");
    Add(root, "deco", {0, 1000, 100, 100}).AddComponent<Engine::Image>("pictures/dots.svg");
    // An inactive control has to be missing from the list, unlike a clipped or faded item, which
    // stays in it as not showing.
    Engine::Node& gone = Add(root, "gone", {0, 1100, 100, 100});
    gone.AddComponent<Engine::Button>();
    gone.SetActive(false);
    // A list that clips what is scrolled out of it.
    Engine::Node& list = Add(root, "list", {0, 1200, 1080, 200});
    list.SetClipChildren(true);
    Add(list, "seen", {0, 0, 1080, 100}).AddComponent<Engine::Label>("Row one");
    // Starts at 400 in a list 200 high, so it lies wholly outside the clip.
    Add(list, "below", {0, 400, 1080, 100}).AddComponent<Engine::Label>("Row far below");
  }

  // Returns the first item with that name, so where a label and the slider it names share one, it
  // finds the label. A missing name fails the test without stopping it, and the static empty item
  // keeps the returned reference valid. Otherwise the reference points into `screen`, which must
  // outlive it.
  const AccessibleItem& Item(const AccessibleScreen& screen, const std::string& name) {
    for (const AccessibleItem& item : screen.items)
      if (item.name == name) return item;
    ADD_FAILURE() << "no item named " << name;
    static const AccessibleItem none;
    return none;
  }

  Engine::Stage stage;
};

TEST_F(ReadingAScreen, ListsControlsLabelsAndNamedPicturesInReadingOrderWithTheirRoles) {
  const AccessibleScreen screen = ScreenReading::Read(stage, NamesByNode());
  struct Expected {
    Role role;
    std::string name;
  };
  const std::vector<Expected> expected = {
      {Role::Heading, "Settings"},    {Role::PushButton, "start name"},
      {Role::CheckBox, "music name"}, {Role::Slider, "volume name"},
      {Role::Entry, "notes name"},    {Role::Image, "wave name"},
      {Role::Label, "Row one"},       {Role::Label, "Row far below"},
  };
  ASSERT_EQ(screen.items.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(screen.items[i].role, expected[i].role) << i;
    EXPECT_EQ(screen.items[i].name, expected[i].name) << i;
  }
  EXPECT_EQ(screen.title, "Title of ");
}

TEST_F(ReadingAScreen, CarriesWhatEachKindOfItemShows) {
  const AccessibleScreen screen = ScreenReading::Read(stage, NamesByNode());
  EXPECT_TRUE(Item(screen, "music name").checked);
  EXPECT_TRUE(Item(screen, "music name").focusable);
  const AccessibleItem& volume = Item(screen, "volume name");
  EXPECT_EQ(volume.value, 4);
  EXPECT_EQ(volume.maximum, 10);
  const AccessibleItem& notes = Item(screen, "notes name");
  EXPECT_TRUE(notes.multiLine);
  EXPECT_TRUE(notes.text.empty());
  EXPECT_EQ(Item(screen, "Settings").text, "Settings");
  EXPECT_FALSE(Item(screen, "Settings").focusable);
}

// Switches, sliders and text fields show no text: without a name of their own they are called
// by the label just before them, a text field else by its placeholder. A button is not, since
// the label before a button is rarely about it.
TEST_F(ReadingAScreen, AControlWithoutANameIsCalledByTheCaptionBeforeIt) {
  ScreenReading::Describer describer = NamesByNode();
  describer.nameOf = [](const Engine::Node&) { return std::string(); };
  Engine::Node& root = stage.SceneRoot();
  Add(root, "caption", {0, 1500, 500, 50}).AddComponent<Engine::Label>("Music volume");
  Add(root, "music", {0, 1550, 500, 50}).AddComponent<Engine::Slider>(0.0f, 1.0f);
  Add(root, "another", {0, 1600, 500, 50}).AddComponent<Engine::Label>("Notes");
  Add(root, "field", {0, 1650, 500, 50}).AddComponent<Engine::TextInput>("Type here");
  Add(root, "more", {0, 1700, 500, 50}).AddComponent<Engine::Button>();
  const AccessibleScreen screen = ScreenReading::Read(stage, describer);
  // The item before the notes field is the volume slider, not a label, so the field falls back to
  // its placeholder.
  EXPECT_EQ(Item(screen, "Write here").role, Role::Entry) << "no label before it";
  EXPECT_EQ(Item(screen, "Music volume").role, Role::Label);
  EXPECT_EQ(screen.items.back().role, Role::PushButton);
  EXPECT_EQ(screen.items.back().name, "");
  // Label and control now share a name and Item() would return the label, so position is used:
  // at[0] is the first caption, at[1] its slider, at[2] the second caption, at[3] its field and
  // at[4] the button.
  const auto at = screen.items.end() - 5;
  EXPECT_EQ(at[1].role, Role::Slider);
  EXPECT_EQ(at[1].name, "Music volume");
  EXPECT_EQ(at[3].role, Role::Entry);
  EXPECT_EQ(at[3].name, "Notes");
}

TEST_F(ReadingAScreen, WhatIsClippedOrFadedOutIsListedButNotShowing) {
  stage.Find("wave")->SetAlpha(0);
  const AccessibleScreen screen = ScreenReading::Read(stage, NamesByNode());
  // Item() fails the test for a name it can't find, so these checks also prove that the hidden
  // items are still listed.
  EXPECT_TRUE(Item(screen, "Row one").showing);
  EXPECT_FALSE(Item(screen, "Row far below").showing);
  EXPECT_FALSE(Item(screen, "wave name").showing);
  EXPECT_TRUE(Item(screen, "start name").showing);
}

TEST_F(ReadingAScreen, ExtentsAreInWindowPixels) {
  const AccessibleScreen screen = ScreenReading::Read(stage, NamesByNode());
  // The scale is 540 / 1080 = 0.5, which turns the button's {100, 200, 400, 200} into {50, 100,
  // 200, 100}.
  EXPECT_EQ(Item(screen, "start name").extents, (PixelExtents{50, 100, 200, 100}));
  EXPECT_EQ(screen.window, (PixelExtents{0, 0, 540, 960}));
}

TEST_F(ReadingAScreen, TheFocusFollowsTheKeyboard) {
  // Nothing has the focus yet, so the first Tab lands on the first focusable control; the title
  // label before it is skipped.
  const Engine::InputRouter::Event tab = Engine::InputRouter::KeyDown{Engine::Key::Tab};
  stage.Input().Deliver(tab);
  const AccessibleScreen screen = ScreenReading::Read(stage, NamesByNode());
  int focused = 0;
  for (const AccessibleItem& item : screen.items) focused += item.focused;
  EXPECT_EQ(focused, 1);
  EXPECT_TRUE(Item(screen, "start name").focused);
}

TEST_F(ReadingAScreen, AnItemsKeyLeadsBackToItsControlWhileItIsShown) {
  const AccessibleScreen screen = ScreenReading::Read(stage, NamesByNode());
  // The key is looked up in the stage as it is now, not as it was when read: the same key gives
  // the button while the node is active and null once it is not. A label has a key too, but no
  // control to lead to.
  Engine::Node* start = stage.Find("start");
  EXPECT_EQ(ScreenReading::ControlOf(stage, Item(screen, "start name").key),
            start->GetComponent<Engine::Button>());
  EXPECT_EQ(ScreenReading::ControlOf(stage, Item(screen, "Settings").key), nullptr);
  start->SetActive(false);
  EXPECT_EQ(ScreenReading::ControlOf(stage, Item(screen, "start name").key), nullptr);
}

TEST_F(ReadingAScreen, WhileADialogIsUpOnlyItsItemsAreRead) {
  // With a dialog under the overlay root, the eight items of the scene must drop out of the
  // reading, though their nodes are still active.
  Engine::Node& dialog = Add(stage.OverlayRoot(), "Dialog", {0, 0, 1080, 1920});
  Add(dialog, "message", {0, 0, 1080, 100}).AddComponent<Engine::Label>("Sure?");
  Add(dialog, "positiveButton", {0, 200, 400, 100}).AddComponent<Engine::Button>();
  const AccessibleScreen screen = ScreenReading::Read(stage, NamesByNode());
  ASSERT_EQ(screen.items.size(), 2u);
  EXPECT_EQ(screen.items[0].name, "Sure?");
  EXPECT_EQ(screen.items[1].name, "positiveButton name");
}

}  // namespace
}  // namespace Platform::Accessibility
