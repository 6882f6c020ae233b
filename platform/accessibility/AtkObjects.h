#pragma once

#include <atk/atk.h>

#include <vector>

#include "platform/accessibility/AccessibleItem.h"

namespace Platform::Accessibility {

class AtkTree;

// The GObject types behind AtkTree: one for every object (application, frame, item) with the
// component interface, and one each adding what an item offers beyond it: its text (labels,
// text fields), a press (buttons, switches), a value (sliders), or the window interface (the
// frame). Each instance carries an ObjectData.
enum class ObjectKind { Application, Frame, Item };
enum class Extra { None, Text, Press, Value };

struct ObjectData {
  ObjectKind kind = ObjectKind::Item;
  AccessibleItem item;
  AtkTree* tree = nullptr;
  // Not owned: the tree holds the references.
  std::vector<AtkObject*> children;
};

AtkObject* NewAccessible(ObjectKind kind, Extra extra, AtkTree& tree);
ObjectData& DataOf(AtkObject* object);
// What an item of `role` offers beyond the component interface.
Extra ExtraOf(Role role);
Extra ExtraOf(AtkObject* object);
// The states an item is announced with, in one order.
std::vector<AtkStateType> StatesOf(const ObjectData& data);

// Makes ATK hand out `root` as the application and hears the bridge's listeners through
// GObject emission hooks, as a toolkit does. Null leaves no root.
void UseAsAtkRoot(AtkObject* root);

}  // namespace Platform::Accessibility
