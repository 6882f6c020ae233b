#include <atk/atk.h>

#include <map>
#include <string>
#include <utility>

#include "Version.h"
#include "platform/accessibility/AtkObjects.h"

// ATK leaves three things to the toolkit: which object is the application, what the toolkit is
// called, and how the bridge hears the signals of every object ("global event listeners"). A
// listener names a signal as "Toolkit:Type:signal" or "window:signal"; GObject emission hooks
// deliver every emission of that signal, whichever object emits it.

namespace Platform::Accessibility {

namespace {

AtkObject* root = nullptr;

struct Hook {
  guint signal = 0;
  gulong id = 0;
};

std::map<guint, Hook>& Hooks() {
  static auto* hooks = new std::map<guint, Hook>();
  return *hooks;
}

AtkObject* GetRoot() { return root; }
const gchar* ToolkitName() { return "Tidewell"; }
const gchar* ToolkitVersion() { return Tidewell::kVersion; }

// The types whose signals a listener may name; interface signals exist once the interface's
// default table does.
void MakeSignalsKnown() {
  g_type_class_unref(g_type_class_ref(ATK_TYPE_OBJECT));
  for (GType iface : {ATK_TYPE_COMPONENT, ATK_TYPE_TEXT, ATK_TYPE_WINDOW})
    g_type_default_interface_unref(g_type_default_interface_ref(iface));
}

guint AddListener(GSignalEmissionHook listener, const gchar* eventType) {
  if (!listener || !eventType) return 0;
  gchar** parts = g_strsplit(eventType, ":", 3);
  const guint count = g_strv_length(parts);
  std::string type;
  std::string signal;
  if (count == 3) {
    type = parts[1];
    signal = parts[2];
  } else if (count == 2 && std::string(parts[0]) == "window") {
    type = "AtkWindow";
    signal = parts[1];
  }
  g_strfreev(parts);
  const GType owner = type.empty() ? G_TYPE_INVALID : g_type_from_name(type.c_str());
  if (owner == G_TYPE_INVALID) return 0;
  const guint signalId = g_signal_lookup(signal.c_str(), owner);
  if (signalId == 0) return 0;
  const gulong hookId = g_signal_add_emission_hook(signalId, 0, listener, nullptr, nullptr);
  static guint next = 0;
  Hooks()[++next] = {signalId, hookId};
  return next;
}

void RemoveListener(guint id) {
  auto it = Hooks().find(id);
  if (it == Hooks().end()) return;
  g_signal_remove_emission_hook(it->second.signal, it->second.id);
  Hooks().erase(it);
}

void InstallUtil() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  MakeSignalsKnown();
  // The class stays referenced for the life of the process, as ATK's own util class does.
  auto* util = ATK_UTIL_CLASS(g_type_class_ref(ATK_TYPE_UTIL));
  util->get_root = &GetRoot;
  util->get_toolkit_name = &ToolkitName;
  util->get_toolkit_version = &ToolkitVersion;
  util->add_global_event_listener = &AddListener;
  util->remove_global_event_listener = &RemoveListener;
}

}  // namespace

void UseAsAtkRoot(AtkObject* object) {
  InstallUtil();
  root = object;
}

}  // namespace Platform::Accessibility
