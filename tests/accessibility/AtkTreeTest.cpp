/*
 * Checks how AtkTree presents a screen to assistive technology. Each test passes Show() a title,
 * extents and a list of items, then reads the resulting objects back through ATK's own functions.
 * The fixture also installs global listeners that turn each signal into a line of one shared list;
 * the announcement tests note the list's length, call Show() again and compare only the lines
 * added since. An item's key is its identity from one Show() to the next, so the order and number
 * of the lines depend on reusing the same keys.
 */
#include <atk/atk.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/accessibility/AtkTree.h"

namespace Platform::Accessibility {
namespace {

// Every announcement the bridge would hear, as "signal detail name" lines, through the same
// global listeners the bridge installs.
std::vector<std::string>& Heard() {
  // Static because ATK's listeners get no user data through which a fixture could be reached.
  static std::vector<std::string> heard;
  return heard;
}

// values[0] is the object that sent the signal. values[2] depends on the signal: a child pointer
// for a change of children, a boolean for a change of state, which gives lines such as
// "state-change focused off Urge".
gboolean Hear(GSignalInvocationHint* hint, guint count, const GValue* values, gpointer) {
  auto* object = ATK_OBJECT(g_value_get_object(&values[0]));
  // A change of children names the child.
  if (count > 2 && G_VALUE_HOLDS_POINTER(&values[2]))
    object = ATK_OBJECT(g_value_get_pointer(&values[2]));
  std::string line = g_signal_name(hint->signal_id);
  // Without a detail the word is left out, as in "activate Settings".
  if (hint->detail) line += std::string(" ") + g_quark_to_string(hint->detail);
  if (count > 2 && G_VALUE_HOLDS_BOOLEAN(&values[2]))
    line += g_value_get_boolean(&values[2]) ? " on" : " off";
  const char* name = atk_object_get_name(object);
  line += std::string(" ") + (name ? name : "");
  Heard().push_back(line);
  // An emission hook that returns FALSE is removed, and later signals would go unheard.
  return TRUE;
}

AccessibleItem Button(int key, const std::string& name, bool focused = false) {
  AccessibleItem item;
  // The number is only an identity cast to a pointer and is never dereferenced here.
  item.key = reinterpret_cast<const void*>(static_cast<intptr_t>(key));
  item.role = Role::PushButton;
  item.name = name;
  item.focusable = true;
  item.focused = focused;
  // The key also sets the row: key 1 lies at y = 20, key 2 at y = 40.
  item.extents = {10, 20 * key, 100, 20};
  return item;
}

// Name and text start out equal; a test that needs them to differ changes the name afterwards.
AccessibleItem Text(int key, Role role, const std::string& text) {
  AccessibleItem item;
  item.key = reinterpret_cast<const void*>(static_cast<intptr_t>(key));
  item.role = role;
  item.name = text;
  item.text = text;
  return item;
}

bool Has(AtkObject* object, AtkStateType state) {
  // The state set comes with a reference of its own, so it is released once the answer is read.
  AtkStateSet* states = atk_object_ref_state_set(object);
  const bool has = atk_state_set_contains_state(states, state);
  g_object_unref(states);
  return has;
}

// Returns a borrowed pointer, good while the tree holds the child. To use it after a Show() that
// drops the child, take a reference first.
AtkObject* Child(AtkObject* parent, int index) {
  AtkObject* child = atk_object_ref_accessible_child(parent, index);
  g_object_unref(child);  // the tree keeps its own reference
  return child;
}

class AtkTreeTest : public testing::Test {
 protected:
  void SetUp() override {
    // The list outlives each test, so lines from the one before must go.
    Heard().clear();
    tree = std::make_unique<AtkTree>("Tidewell");
    // Installed after the tree is built, so nothing its constructor may announce is recorded.
    for (const char* event : {"Gtk:AtkObject:state-change", "Gtk:AtkObject:children-changed",
                              "Gtk:AtkObject:property-change", "window:activate"}) {
      guint id = atk_add_global_event_listener(&Hear, event);
      ASSERT_NE(id, 0u) << event;
      listeners.push_back(id);
    }
  }
  void TearDown() override {
    // Removed before the tree, so its destruction adds no lines.
    for (guint id : listeners) atk_remove_global_event_listener(id);
    tree.reset();
  }
  std::vector<std::string> Since(size_t from) const {
    return {Heard().begin() + static_cast<std::ptrdiff_t>(from), Heard().end()};
  }

  std::unique_ptr<AtkTree> tree;
  std::vector<guint> listeners;
};

TEST_F(AtkTreeTest, TheApplicationIsTheRootAndHoldsOneFrameNamedAfterTheScreen) {
  EXPECT_EQ(atk_get_root(), tree->Application());
  EXPECT_STREQ(atk_get_toolkit_name(), "Tidewell");
  tree->Show({"Home", {0, 0, 450, 800}, {Button(1, "I need a calm moment")}});
  EXPECT_STREQ(atk_object_get_name(tree->Application()), "Tidewell");
  EXPECT_EQ(atk_object_get_role(tree->Application()), ATK_ROLE_APPLICATION);
  ASSERT_EQ(atk_object_get_n_accessible_children(tree->Application()), 1);
  AtkObject* frame = Child(tree->Application(), 0);
  EXPECT_EQ(frame, tree->Frame());
  EXPECT_EQ(atk_object_get_role(frame), ATK_ROLE_FRAME);
  EXPECT_STREQ(atk_object_get_name(frame), "Home");
  // "activate", which the listeners wait for, is a signal of the window interface.
  EXPECT_TRUE(ATK_IS_WINDOW(frame));
  EXPECT_EQ(atk_object_get_parent(frame), tree->Application());
}

TEST_F(AtkTreeTest, EachItemHasItsRoleNameStatesAndExtents) {
  AccessibleItem toggle = Button(2, "Music");
  toggle.role = Role::CheckBox;
  toggle.checked = true;
  AccessibleItem entry = Text(3, Role::Entry, "");
  // An entry's name says what the field is, while its text, here empty, is what it contains.
  entry.name = "Notes";
  AccessibleItem off = Button(4, "Save");
  off.enabled = false;
  // Off and not showing at once, to check below that neither takes away the visible state.
  off.showing = false;
  tree->Show({"Settings",
              {0, 0, 450, 800},
              {Button(1, "Back", true), toggle, entry, off, Text(5, Role::Heading, "Settings")}});
  AtkObject* frame = tree->Frame();
  ASSERT_EQ(atk_object_get_n_accessible_children(frame), 5);
  struct Expected {
    AtkRole role;
    const char* name;
  };
  // In the order given to Show(), which is also the order of the children and their indexes.
  const Expected expected[] = {{ATK_ROLE_PUSH_BUTTON, "Back"},
                               {ATK_ROLE_CHECK_BOX, "Music"},
                               {ATK_ROLE_ENTRY, "Notes"},
                               {ATK_ROLE_PUSH_BUTTON, "Save"},
                               {ATK_ROLE_HEADING, "Settings"}};
  for (int i = 0; i < 5; ++i) {
    AtkObject* child = Child(frame, i);
    EXPECT_EQ(atk_object_get_role(child), expected[i].role) << i;
    EXPECT_STREQ(atk_object_get_name(child), expected[i].name) << i;
    EXPECT_EQ(atk_object_get_index_in_parent(child), i);
    EXPECT_EQ(atk_object_get_parent(child), frame);
  }
  AtkObject* back = Child(frame, 0);
  EXPECT_TRUE(Has(back, ATK_STATE_FOCUSABLE));
  EXPECT_TRUE(Has(back, ATK_STATE_FOCUSED));
  EXPECT_TRUE(Has(back, ATK_STATE_SHOWING));
  EXPECT_TRUE(Has(back, ATK_STATE_ENABLED));
  EXPECT_TRUE(Has(Child(frame, 1), ATK_STATE_CHECKED));
  EXPECT_TRUE(Has(Child(frame, 2), ATK_STATE_EDITABLE));
  EXPECT_FALSE(Has(Child(frame, 3), ATK_STATE_ENABLED));
  EXPECT_FALSE(Has(Child(frame, 3), ATK_STATE_SHOWING));
  EXPECT_TRUE(Has(Child(frame, 3), ATK_STATE_VISIBLE));
  EXPECT_FALSE(Has(Child(frame, 4), ATK_STATE_FOCUSABLE));

  ASSERT_TRUE(ATK_IS_COMPONENT(back));
  gint x = 0, y = 0, width = 0, height = 0;
  atk_component_get_extents(ATK_COMPONENT(back), &x, &y, &width, &height, ATK_XY_WINDOW);
  EXPECT_EQ(std::vector<gint>({x, y, width, height}), std::vector<gint>({10, 20, 100, 20}));
  // Screen coordinates add the window's origin: 10 + 300 = 310 and 20 + 200 = 220. The origin is
  // set after Show(), so it has to be asked for when the extents are read.
  tree->SetWindowOrigin([] { return PixelExtents{300, 200, 0, 0}; });
  atk_component_get_extents(ATK_COMPONENT(back), &x, &y, &width, &height, ATK_XY_SCREEN);
  EXPECT_EQ(std::vector<gint>({x, y}), std::vector<gint>({310, 220}));
  EXPECT_FALSE(ATK_IS_TEXT(back));
}

TEST_F(AtkTreeTest, LabelsAndTextFieldsGiveTheirTextInCharacters) {
  tree->Show({"Atrás", {}, {Text(1, Role::Label, "Atrás y más"), Text(2, Role::Entry, "")}});
  AtkObject* label = Child(tree->Frame(), 0);
  ASSERT_TRUE(ATK_IS_TEXT(label));
  // Counts characters, not bytes: each "á" takes two bytes in UTF-8, so the 11 characters are 13
  // bytes.
  EXPECT_EQ(atk_text_get_character_count(ATK_TEXT(label)), 11);
  // The end offset is exclusive and also in characters; five bytes would stop at "Atrá". The
  // returned string belongs to the caller, hence g_free.
  gchar* part = atk_text_get_text(ATK_TEXT(label), 0, 5);
  EXPECT_STREQ(part, "Atrás");
  g_free(part);
  // An end of -1 means up to the end of the text.
  gchar* all = atk_text_get_text(ATK_TEXT(label), 0, -1);
  EXPECT_STREQ(all, "Atrás y más");
  g_free(all);
  // 0xE1 is the code point of "á", the fourth character, whole and not one of its two bytes.
  EXPECT_EQ(atk_text_get_character_at_offset(ATK_TEXT(label), 3), gunichar(0xE1));
  EXPECT_EQ(atk_text_get_character_count(ATK_TEXT(Child(tree->Frame(), 1))), 0);
}

TEST_F(AtkTreeTest, ButtonsAndSwitchesOfferAPressAndSlidersTheirValue) {
  std::vector<const void*> pressed;
  // Stands in for the app: it notes which key was pressed and reports success.
  tree->SetPresser([&pressed](const void* key) {
    pressed.push_back(key);
    return true;
  });
  AccessibleItem music = Button(2, "Music");
  music.role = Role::CheckBox;
  AccessibleItem off = Button(3, "Save");
  off.enabled = false;
  AccessibleItem volume = Button(4, "Volume");
  volume.role = Role::Slider;
  volume.value = 0.25;
  volume.maximum = 1;
  tree->Show({"Settings", {}, {Button(1, "Back"), music, off, volume}});
  AtkObject* back = Child(tree->Frame(), 0);
  ASSERT_TRUE(ATK_IS_ACTION(back));
  EXPECT_EQ(atk_action_get_n_actions(ATK_ACTION(back)), 1);
  EXPECT_STREQ(atk_action_get_name(ATK_ACTION(back), 0), "click");
  EXPECT_TRUE(atk_action_do_action(ATK_ACTION(back), 0));
  EXPECT_TRUE(atk_action_do_action(ATK_ACTION(Child(tree->Frame(), 1)), 0));
  EXPECT_FALSE(atk_action_do_action(ATK_ACTION(Child(tree->Frame(), 2)), 0)) << "switched off";
  // Keys come from the number alone, so Button(1, "") has the key of "Back". The disabled button
  // is missing from the list: its press was refused before reaching the presser.
  EXPECT_EQ(pressed, (std::vector<const void*>{Button(1, "").key, music.key}));
  AtkObject* slider = Child(tree->Frame(), 3);
  ASSERT_TRUE(ATK_IS_VALUE(slider));
  // A slider offers a value in place of a press, although it was made from a button here.
  EXPECT_FALSE(ATK_IS_ACTION(slider));
  gdouble value = 0;
  atk_value_get_value_and_text(ATK_VALUE(slider), &value, nullptr);
  EXPECT_EQ(value, 0.25);
  AtkRange* range = atk_value_get_range(ATK_VALUE(slider));
  EXPECT_EQ(atk_range_get_upper_limit(range), 1);
  // The range is a copy that the caller owns.
  atk_range_free(range);
}

TEST_F(AtkTreeTest, MovingTheFocusTellsTheOldControlFirstThenTheNewOne) {
  tree->Show({"Home", {}, {Button(1, "Urge", true), Button(2, "Counter")}});
  AtkObject* urge = Child(tree->Frame(), 0);
  // Taken after the first Show(), so the lines of the screen's first appearance stay out of the
  // comparison.
  const size_t from = Heard().size();
  tree->Show({"Home", {}, {Button(1, "Urge"), Button(2, "Counter", true)}});
  EXPECT_EQ(Child(tree->Frame(), 0), urge) << "an item keeps its object";
  // Losing the focus comes first, so a listener never hears of two focused controls at once.
  EXPECT_EQ(Since(from), (std::vector<std::string>{"state-change focused off Urge",
                                                   "state-change focused on Counter"}));
  EXPECT_FALSE(Has(urge, ATK_STATE_FOCUSED));
  // Reading the same screen again announces nothing.
  const size_t after = Heard().size();
  // Keys, names and states all match the previous call, so there is no difference to announce.
  tree->Show({"Home", {}, {Button(1, "Urge"), Button(2, "Counter", true)}});
  EXPECT_EQ(Heard().size(), after);
}

TEST_F(AtkTreeTest, ANewScreenReplacesTheChildrenAndAnnouncesItsTitle) {
  tree->Show({"Home", {}, {Button(1, "Urge")}});
  AtkObject* urge = Child(tree->Frame(), 0);
  // The next Show() drops this object from the tree; the extra reference keeps it alive for the
  // check at the end.
  g_object_ref(urge);
  const size_t from = Heard().size();
  tree->Show({"Settings", {}, {Button(7, "Back", true), Text(8, Role::Heading, "Settings")}});
  // The order matters: new items get their parent, the old child leaves before the new ones are
  // added, and the dropped object is marked defunct. Then the frame takes its new title and is
  // activated. Focus comes last, when the children and title it refers to are already in place.
  EXPECT_EQ(Since(from), (std::vector<std::string>{
                             "property-change accessible-parent Back",
                             "property-change accessible-parent Settings",
                             "children-changed remove Urge",
                             "children-changed add Back",
                             "children-changed add Settings",
                             "state-change defunct on Urge",
                             "property-change accessible-name Settings",
                             "activate Settings",
                             "state-change focused on Back",
                         }));
  EXPECT_EQ(atk_object_get_n_accessible_children(tree->Frame()), 2);
  EXPECT_TRUE(Has(urge, ATK_STATE_VISIBLE)) << "a dropped object still answers";
  g_object_unref(urge);
}

TEST_F(AtkTreeTest, ARenamedControlAnnouncesItsNewNameAndStates) {
  AccessibleItem music = Button(1, "Music");
  music.role = Role::CheckBox;
  tree->Show({"Settings", {}, {music}});
  const size_t from = Heard().size();
  music.checked = true;
  music.name = "Music on";
  tree->Show({"Settings", {}, {music}});
  // Both lines end in "Music on", so the new name is already in place when the first signal goes
  // out. The key is unchanged, so no children are removed or added.
  EXPECT_EQ(Since(from), (std::vector<std::string>{"property-change accessible-name Music on",
                                                   "state-change checked on Music on"}));
}

}  // namespace
}  // namespace Platform::Accessibility
