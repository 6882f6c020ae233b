/*
 * Answers ATK's questions about the app from the ObjectData that each GObject instance carries.
 * One base class handles children, index, states and extents; subclasses add one interface each
 * for text, press, value or window. NewAccessible picks the class and sets its kind and tree,
 * AtkTree then stores the item and children, and the callbacks read what was stored last. Screen
 * extents and presses go back to the tree, for the window's origin and for the presser.
 */
#include "platform/accessibility/AtkObjects.h"

#include <algorithm>
#include <string>

#include "platform/accessibility/AtkTree.h"

namespace Platform::Accessibility {

namespace {

// The AtkObject has to stay the first member, since pointers to it are cast to Accessible and
// back. The data belongs to the instance: AccessibleInit makes it and Finalize deletes it.
struct Accessible {
  AtkObject parent;
  ObjectData* data;
};

gpointer accessibleParentClass = nullptr;

Accessible* Cast(gpointer object) { return reinterpret_cast<Accessible*>(object); }

// --- AtkObject

gint NChildren(AtkObject* object) { return static_cast<gint>(DataOf(object).children.size()); }

// The caller gets a reference of its own to release; the children list holds none. An index
// outside the list gives null.
AtkObject* RefChild(AtkObject* object, gint index) {
  const auto& children = DataOf(object).children;
  if (index < 0 || static_cast<size_t>(index) >= children.size()) return nullptr;
  return ATK_OBJECT(g_object_ref(children[static_cast<size_t>(index)]));
}

// Searches the parent's current list, so the answer follows a reordering; -1 means no parent or
// not listed. DataOf works just on objects of these classes, so the application answers before its
// parent is looked at.
gint IndexInParent(AtkObject* object) {
  AtkObject* parent = object->accessible_parent;
  if (!parent || DataOf(object).kind == ObjectKind::Application) return -1;
  const auto& siblings = DataOf(parent).children;
  auto at = std::find(siblings.begin(), siblings.end(), object);
  return at == siblings.end() ? -1 : static_cast<gint>(at - siblings.begin());
}

AtkStateSet* RefStateSet(AtkObject* object) {
  AtkStateSet* set = atk_state_set_new();
  for (AtkStateType state : StatesOf(DataOf(object))) atk_state_set_add_state(set, state);
  return set;
}

// Chaining up comes last and must not be left out, or what ATK and GObject keep in the instance
// would not be released.
void Finalize(GObject* object) {
  delete Cast(object)->data;
  Cast(object)->data = nullptr;
  G_OBJECT_CLASS(accessibleParentClass)->finalize(object);
}

// Runs for the base class alone; subclasses inherit these slots because GObject copies the
// parent's class struct. Run for a subclass, it would set accessibleParentClass to the base class
// itself, and Finalize would call itself.
void AccessibleClassInit(gpointer klass, gpointer) {
  accessibleParentClass = g_type_class_peek_parent(klass);
  G_OBJECT_CLASS(klass)->finalize = &Finalize;
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  atk->get_n_children = &NChildren;
  atk->ref_child = &RefChild;
  atk->get_index_in_parent = &IndexInParent;
  atk->ref_state_set = &RefStateSet;
}

void AccessibleInit(GTypeInstance* instance, gpointer) { Cast(instance)->data = new ObjectData(); }

// --- AtkComponent

void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                AtkCoordType coordinates) {
  const ObjectData& data = DataOf(ATK_OBJECT(component));
  // A copy, so adding the origin leaves the stored window pixels alone. With x at 40 and the
  // window at 100, a screen query gives 140 and a window query 40.
  PixelExtents extents = data.item.extents;
  if (coordinates == ATK_XY_SCREEN && data.tree) {
    const PixelExtents origin = data.tree->WindowOrigin();
    extents.x += origin.x;
    extents.y += origin.y;
  }
  if (x) *x = extents.x;
  if (y) *y = extents.y;
  if (width) *width = extents.width;
  if (height) *height = extents.height;
}

AtkLayer GetLayer(AtkComponent* component) {
  return DataOf(ATK_OBJECT(component)).kind == ObjectKind::Item ? ATK_LAYER_WIDGET
                                                                : ATK_LAYER_WINDOW;
}

void ComponentInit(gpointer iface, gpointer) {
  auto* component = static_cast<AtkComponentIface*>(iface);
  component->get_extents = &GetExtents;
  component->get_layer = &GetLayer;
}

// --- AtkText: the shown text, counted in characters as ATK counts.

const std::string& TextOf(AtkText* text) { return DataOf(ATK_OBJECT(text)).item.text; }

// Counts code points, not bytes: "é" can take two bytes and still count as one, so ATK's offsets
// must not index the string directly.
gint CharacterCount(AtkText* text) {
  const std::string& shown = TextOf(text);
  return static_cast<gint>(g_utf8_strlen(shown.c_str(), static_cast<gssize>(shown.size())));
}

// A negative or too large end becomes the text's end, and only then is start pulled into 0 to end.
// With five characters, 2 and -1 give the last three; 4 and 3 give an empty string. The caller
// frees the result.
gchar* GetText(AtkText* text, gint start, gint end) {
  const gint count = CharacterCount(text);
  if (end < 0 || end > count) end = count;
  start = std::clamp(start, 0, end);
  return g_utf8_substring(TextOf(text).c_str(), start, end);
}

// The range check keeps the walk over the UTF-8 text from running past its end.
gunichar CharacterAt(AtkText* text, gint offset) {
  if (offset < 0 || offset >= CharacterCount(text)) return 0;
  return g_utf8_get_char(g_utf8_offset_to_pointer(TextOf(text).c_str(), offset));
}

gint CaretOffset(AtkText*) { return -1; }

// A screen reader reading by line or sentence gets the whole text: labels are short and wrap
// by the window's width, which it does not see.
gchar* StringAt(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start,
                gint* end) {
  const gint count = CharacterCount(text);
  if (granularity == ATK_TEXT_GRANULARITY_CHAR && offset >= 0 && offset < count) {
    *start = offset;
    *end = offset + 1;
  } else {
    *start = 0;
    *end = count;
  }
  return GetText(text, *start, *end);
}

void TextInit(gpointer iface, gpointer) {
  auto* text = static_cast<AtkTextIface*>(iface);
  text->get_text = &GetText;
  text->get_character_count = &CharacterCount;
  text->get_character_at_offset = &CharacterAt;
  text->get_caret_offset = &CaretOffset;
  text->get_string_at_offset = &StringAt;
}

// Nothing to fill in: the frame takes the interface for its signals, such as the "activate" that
// AtkTree emits.
void WindowInit(gpointer, gpointer) {}

// --- AtkAction: one action, the press a tap or Enter gives.

constexpr const char* kPress = "click";

gint NActions(AtkAction*) { return 1; }

// TRUE means the presser took the press, not that the control has acted yet. A disabled item
// refuses before the tree is asked.
gboolean DoAction(AtkAction* action, gint index) {
  const ObjectData& data = DataOf(ATK_OBJECT(action));
  if (index != 0 || !data.tree || !data.item.enabled) return FALSE;
  return data.tree->Press(data.item.key);
}

const gchar* ActionName(AtkAction*, gint index) { return index == 0 ? kPress : nullptr; }

void ActionInit(gpointer iface, gpointer) {
  auto* action = static_cast<AtkActionIface*>(iface);
  action->do_action = &DoAction;
  action->get_n_actions = &NActions;
  action->get_name = &ActionName;
}

// --- AtkValue: a slider's value and range, read only.

const AccessibleItem& ItemOf(AtkValue* value) { return DataOf(ATK_OBJECT(value)).item; }

// The GValue has to come in without a type, since g_value_init refuses one that already has a
// type.
void SetDouble(GValue* out, double number) {
  g_value_init(out, G_TYPE_DOUBLE);
  g_value_set_double(out, number);
}

void CurrentValue(AtkValue* value, GValue* out) { SetDouble(out, ItemOf(value).value); }
void MinimumValue(AtkValue* value, GValue* out) { SetDouble(out, ItemOf(value).minimum); }
void MaximumValue(AtkValue* value, GValue* out) { SetDouble(out, ItemOf(value).maximum); }

void ValueAndText(AtkValue* value, gdouble* number, gchar** text) {
  if (number) *number = ItemOf(value).value;
  if (text) *text = nullptr;
}

AtkRange* Range(AtkValue* value) {
  return atk_range_new(ItemOf(value).minimum, ItemOf(value).maximum, nullptr);
}

void ValueInit(gpointer iface, gpointer) {
  auto* value = static_cast<AtkValueIface*>(iface);
  value->get_current_value = &CurrentValue;
  value->get_minimum_value = &MinimumValue;
  value->get_maximum_value = &MaximumValue;
  value->get_value_and_text = &ValueAndText;
  value->get_range = &Range;
}

// Subclasses keep the base's struct sizes and pass no init functions. GObject runs the base's
// instance init for them too, so passing it again would make a second ObjectData and lose the
// first.
GType Register(GType parent, const char* name, bool base) {
  GTypeInfo info{};
  info.class_size = sizeof(AtkObjectClass);
  info.instance_size = sizeof(Accessible);
  if (base) {
    info.class_init = &AccessibleClassInit;
    info.instance_init = &AccessibleInit;
  }
  return g_type_register_static(parent, name, &info, GTypeFlags(0));
}

// The local static registers the name once, on first use, as GObject rejects a second type of the
// same name. The interface is added before the type is returned, so no instance is made without
// it.
GType AccessibleType() {
  static const GType type = [] {
    GType registered = Register(ATK_TYPE_OBJECT, "TidewellAccessible", true);
    static const GInterfaceInfo component{&ComponentInit, nullptr, nullptr};
    g_type_add_interface_static(registered, ATK_TYPE_COMPONENT, &component);
    return registered;
  }();
  return type;
}

GType TextType() {
  static const GType type = [] {
    GType registered = Register(AccessibleType(), "TidewellTextAccessible", false);
    static const GInterfaceInfo text{&TextInit, nullptr, nullptr};
    g_type_add_interface_static(registered, ATK_TYPE_TEXT, &text);
    return registered;
  }();
  return type;
}

GType PressType() {
  static const GType type = [] {
    GType registered = Register(AccessibleType(), "TidewellPressAccessible", false);
    static const GInterfaceInfo action{&ActionInit, nullptr, nullptr};
    g_type_add_interface_static(registered, ATK_TYPE_ACTION, &action);
    return registered;
  }();
  return type;
}

GType ValueType() {
  static const GType type = [] {
    GType registered = Register(AccessibleType(), "TidewellValueAccessible", false);
    static const GInterfaceInfo value{&ValueInit, nullptr, nullptr};
    g_type_add_interface_static(registered, ATK_TYPE_VALUE, &value);
    return registered;
  }();
  return type;
}

GType FrameType() {
  static const GType type = [] {
    GType registered = Register(AccessibleType(), "TidewellFrameAccessible", false);
    static const GInterfaceInfo window{&WindowInit, nullptr, nullptr};
    g_type_add_interface_static(registered, ATK_TYPE_WINDOW, &window);
    return registered;
  }();
  return type;
}

}  // namespace

// The caller owns the reference returned. An extra overrides the frame's class, so a frame needs
// Extra::None to get the window interface.
AtkObject* NewAccessible(ObjectKind kind, Extra extra, AtkTree& tree) {
  GType type = AccessibleType();
  if (kind == ObjectKind::Frame) type = FrameType();
  if (extra == Extra::Text) type = TextType();
  if (extra == Extra::Press) type = PressType();
  if (extra == Extra::Value) type = ValueType();
  auto* object = ATK_OBJECT(g_object_new(type, nullptr));
  DataOf(object).kind = kind;
  DataOf(object).tree = &tree;
  return object;
}

// Casts without a check: the object must come from NewAccessible and not be finalized yet.
ObjectData& DataOf(AtkObject* object) { return *Cast(object)->data; }

// AtkTree compares this with the overload below to decide whether an object can be kept, so a
// role's answer must match the interface that its class adds.
Extra ExtraOf(Role role) {
  switch (role) {
    case Role::Label:
    case Role::Heading:
    case Role::Entry: return Extra::Text;
    case Role::PushButton:
    case Role::CheckBox: return Extra::Press;
    case Role::Slider: return Extra::Value;
    case Role::Image: return Extra::None;
  }
  return Extra::None;
}

Extra ExtraOf(AtkObject* object) {
  if (ATK_IS_TEXT(object)) return Extra::Text;
  if (ATK_IS_ACTION(object)) return Extra::Press;
  if (ATK_IS_VALUE(object)) return Extra::Value;
  return Extra::None;
}

// AtkTree compares the lists from before and after an update to find the states to announce. A
// disabled image that cannot take focus gives VISIBLE and SHOWING on screen, and VISIBLE alone
// once scrolled away.
std::vector<AtkStateType> StatesOf(const ObjectData& data) {
  std::vector<AtkStateType> states;
  if (data.kind == ObjectKind::Application) return states;
  if (data.kind == ObjectKind::Frame) {
    return {ATK_STATE_ACTIVE,  ATK_STATE_ENABLED, ATK_STATE_SENSITIVE,
            ATK_STATE_SHOWING, ATK_STATE_VISIBLE, ATK_STATE_RESIZABLE};
  }
  const AccessibleItem& item = data.item;
  states.push_back(ATK_STATE_VISIBLE);
  if (item.showing) states.push_back(ATK_STATE_SHOWING);
  if (item.enabled) {
    states.push_back(ATK_STATE_ENABLED);
    states.push_back(ATK_STATE_SENSITIVE);
  }
  if (item.focusable) states.push_back(ATK_STATE_FOCUSABLE);
  if (item.focused) states.push_back(ATK_STATE_FOCUSED);
  if (item.role == Role::CheckBox) states.push_back(ATK_STATE_CHECKABLE);
  if (item.checked) states.push_back(ATK_STATE_CHECKED);
  if (item.role == Role::Entry) {
    states.push_back(ATK_STATE_EDITABLE);
    states.push_back(item.multiLine ? ATK_STATE_MULTI_LINE : ATK_STATE_SINGLE_LINE);
  }
  if (item.role == Role::Label || item.role == Role::Heading)
    states.push_back(ATK_STATE_MULTI_LINE);
  return states;
}

}  // namespace Platform::Accessibility
