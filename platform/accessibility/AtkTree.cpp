/*
 * Keeps an ATK object for each screen item across readings and announces what differs. Show
 * matches items to earlier objects by key and stores the new data, then signals in a fixed order:
 * children, dropped objects, names and states, title, focus. The map objects_ holds the tree's
 * reference to each item object, while the children lists hold bare pointers.
 */
#include "platform/accessibility/AtkTree.h"

#include <algorithm>

#include "platform/accessibility/AtkObjects.h"

namespace Platform::Accessibility {

namespace {

AtkTree* current = nullptr;

AtkRole AtkRoleOf(Role role) {
  switch (role) {
    case Role::PushButton: return ATK_ROLE_PUSH_BUTTON;
    case Role::CheckBox: return ATK_ROLE_CHECK_BOX;
    case Role::Slider: return ATK_ROLE_SLIDER;
    case Role::Entry: return ATK_ROLE_ENTRY;
    case Role::Image: return ATK_ROLE_IMAGE;
    case Role::Label: return ATK_ROLE_LABEL;
    case Role::Heading: return ATK_ROLE_HEADING;
  }
  return ATK_ROLE_UNKNOWN;
}

void SetName(AtkObject* object, const std::string& name) {
  const char* now = atk_object_get_name(object);
  if (!now || name != now) atk_object_set_name(object, name.c_str());
}

// What changed on an object that stays, announced once the children are in place.
struct Change {
  // Borrowed: it stays in the tree, so the clean-up in Show does not release it.
  AtkObject* object = nullptr;
  std::string name;
  std::vector<std::pair<AtkStateType, bool>> states;
};

// Lost states come before gained ones. A button that becomes disabled gives ENABLED and SENSITIVE,
// both false.
std::vector<std::pair<AtkStateType, bool>> StateChanges(const ObjectData& before,
                                                        const ObjectData& after) {
  const std::vector<AtkStateType> was = StatesOf(before);
  const std::vector<AtkStateType> is = StatesOf(after);
  std::vector<std::pair<AtkStateType, bool>> changes;
  // The focus is announced apart, last, so the control losing it is told first.
  for (AtkStateType state : was) {
    if (state != ATK_STATE_FOCUSED && std::find(is.begin(), is.end(), state) == is.end())
      changes.emplace_back(state, false);
  }
  for (AtkStateType state : is) {
    if (state != ATK_STATE_FOCUSED && std::find(was.begin(), was.end(), state) == was.end())
      changes.emplace_back(state, true);
  }
  return changes;
}

}  // namespace

AtkTree* AtkTree::Current() { return current; }

void AtkTree::AnnounceWindow() { g_signal_emit_by_name(frame_, "activate"); }

bool AtkTree::Press(const void* key) const { return presser_ && presser_(key); }

AtkTree::AtkTree(const std::string& applicationName) {
  application_ = NewAccessible(ObjectKind::Application, Extra::None, *this);
  atk_object_set_role(application_, ATK_ROLE_APPLICATION);
  atk_object_set_name(application_, applicationName.c_str());
  frame_ = NewAccessible(ObjectKind::Frame, Extra::None, *this);
  atk_object_set_role(frame_, ATK_ROLE_FRAME);
  atk_object_set_name(frame_, applicationName.c_str());
  atk_object_set_parent(frame_, application_);
  DataOf(application_).children = {frame_};
  current = this;
  // Comes last, so the tree is whole before ATK can hand it out.
  UseAsAtkRoot(application_);
}

AtkTree::~AtkTree() {
  // A later tree may have become the root, and is then left in place.
  if (current == this) {
    current = nullptr;
    UseAsAtkRoot(nullptr);
  }
  // The bridge may keep the frame a little longer; it must not list children that are gone.
  DataOf(frame_).children.clear();
  for (auto& [key, object] : objects_) g_object_unref(object);
  DataOf(application_).children.clear();
  g_object_unref(frame_);
  g_object_unref(application_);
}

AtkObject* AtkTree::ObjectFor(const AccessibleItem& item) {
  auto it = objects_.find(item.key);
  // An object's class is fixed when it is made. A label turned heading keeps its object, as both
  // offer text; a label turned button needs a new one.
  if (it != objects_.end() && ExtraOf(it->second) == ExtraOf(item.role)) return it->second;
  AtkObject* object = NewAccessible(ObjectKind::Item, ExtraOf(item.role), *this);
  DataOf(object).item = item;
  atk_object_set_role(object, AtkRoleOf(item.role));
  atk_object_set_name(object, item.name.c_str());
  atk_object_set_parent(object, frame_);
  return object;
}

void AtkTree::Show(const AccessibleScreen& screen) {
  DataOf(frame_).item.extents = screen.window;
  std::vector<AtkObject*> next;
  std::map<const void*, AtkObject*> kept;
  std::vector<Change> changes;
  AtkObject* focused = nullptr;
  for (const AccessibleItem& item : screen.items) {
    // Two items of one node (it cannot happen today) would share an object; the first wins.
    if (kept.count(item.key)) continue;
    AtkObject* object = ObjectFor(item);
    ObjectData& data = DataOf(object);
    // Holds for a reused object; a new one already carries the item and has no change to announce.
    if (objects_.count(item.key) && objects_[item.key] == object) {
      ObjectData updated = data;
      updated.item = item;
      // Has to come before the old item is overwritten, or no difference would be found.
      Change change{object, item.name, StateChanges(data, updated)};
      data.item = item;
      atk_object_set_role(object, AtkRoleOf(item.role));
      changes.push_back(std::move(change));
    }
    kept[item.key] = object;
    next.push_back(object);
    if (item.focused) focused = object;
  }

  std::vector<AtkObject*>& children = DataOf(frame_).children;
  // The same objects in the same order emit nothing. Otherwise the list is emptied from the back
  // and refilled, so each index fits the list at that moment: going from A, B to A, C signals
  // remove 1, remove 0, add 0, add 1.
  if (children != next) {
    while (!children.empty()) {
      AtkObject* child = children.back();
      children.pop_back();
      g_signal_emit_by_name(frame_, "children-changed::remove", static_cast<guint>(children.size()),
                            child);
    }
    for (AtkObject* child : next) {
      children.push_back(child);
      g_signal_emit_by_name(frame_, "children-changed::add",
                            static_cast<guint>(children.size() - 1), child);
    }
  }
  // Follows the children signals, which still name the objects released here. The second test
  // catches a node whose object was replaced for its new role.
  for (auto& [key, object] : objects_) {
    auto stays = kept.find(key);
    if (stays == kept.end() || stays->second != object) {
      // Without this the focus step below would use a released object.
      if (object == focused_) focused_ = nullptr;
      atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
      g_object_unref(object);
    }
  }
  // The references move with the map: kept objects hold theirs, and new ones bring the one they
  // were made with.
  objects_ = std::move(kept);

  for (const Change& change : changes) {
    SetName(change.object, change.name);
    for (const auto& [state, on] : change.states)
      atk_object_notify_state_change(change.object, state, on);
  }
  if (screen.title != atk_object_get_name(frame_)) {
    SetName(frame_, screen.title);
    AnnounceWindow();
  }
  // When focus goes from A to B, A is told first. If A was dropped above, focused_ is already null
  // and just B's gain is told.
  if (focused != focused_) {
    if (focused_) atk_object_notify_state_change(focused_, ATK_STATE_FOCUSED, FALSE);
    focused_ = focused;
    if (focused_) atk_object_notify_state_change(focused_, ATK_STATE_FOCUSED, TRUE);
  }
}

}  // namespace Platform::Accessibility
