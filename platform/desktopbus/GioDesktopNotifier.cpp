/*
 * Shows notifications through blocking D-Bus calls and learns of clicks and closings from two
 * signals subscribed on a private main context. Show stores the caller's data in open_ under the
 * id the service returns; OnSignal looks that id up, drops the entry and passes the data to the
 * activation handler. Clicks arrive only through Poll, so an owner that stops polling gets none
 * and open_ keeps its entries. Without a session bus, connection_ and context_ stay null, and
 * IsAvailable, Show and Poll return early.
 */
#include "platform/desktopbus/GioDesktopNotifier.h"

#include <gio/gio.h>

#include "core/log/Log.h"

namespace Platform {
namespace {

// Serves as bus name, interface name and signal sender alike.
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr int kCallTimeoutMs = 3000;

}  // namespace

// The signals are delivered in our own main context, which Poll() runs, so they reach the app
// on its own thread and only when it asks.
GioDesktopNotifier::GioDesktopNotifier(std::string appName, std::string desktopId)
    : appName_(std::move(appName)), desktopId_(std::move(desktopId)) {
  GError* error = nullptr;
  connection_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!connection_) {
    Log::Warning(std::string("desktop notifications: no session bus: ") +
                 (error ? error->message : "unknown"));
    g_clear_error(&error);
    return;
  }
  context_ = g_main_context_new();
  // GDBus delivers signals to the context that is thread-default at the moment of subscribing, so
  // both subscriptions must sit between this push and the pop.
  g_main_context_push_thread_default(context_);
  actionSubscription_ = g_dbus_connection_signal_subscribe(
      connection_, kService, kService, "ActionInvoked", kPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
      reinterpret_cast<GDBusSignalCallback>(&GioDesktopNotifier::OnSignal), this, nullptr);
  closedSubscription_ = g_dbus_connection_signal_subscribe(
      connection_, kService, kService, "NotificationClosed", kPath, nullptr,
      G_DBUS_SIGNAL_FLAGS_NONE,
      reinterpret_cast<GDBusSignalCallback>(&GioDesktopNotifier::OnSignal), this, nullptr);
  g_main_context_pop_thread_default(context_);
}

GioDesktopNotifier::~GioDesktopNotifier() {
  if (connection_) {
    g_dbus_connection_signal_unsubscribe(connection_, actionSubscription_);
    g_dbus_connection_signal_unsubscribe(connection_, closedSubscription_);
    g_object_unref(connection_);
  }
  if (context_) {
    while (g_main_context_iteration(context_, FALSE)) {
    }
    g_main_context_unref(context_);
  }
}

bool GioDesktopNotifier::IsAvailable() {
  if (!connection_) return false;
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(
      connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
      "NameHasOwner", g_variant_new("(s)", kService), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE,
      kCallTimeoutMs, nullptr, &error);
  if (!reply) {
    g_clear_error(&error);
    return false;
  }
  // g_variant_get writes a gboolean, which is wider than a C++ bool, so the variable must keep
  // this type.
  gboolean owned = FALSE;
  g_variant_get(reply, "(b)", &owned);
  g_variant_unref(reply);
  // A service the bus can start on demand counts too.
  if (owned) return true;
  reply = g_dbus_connection_call_sync(connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                      "org.freedesktop.DBus", "ListActivatableNames", nullptr,
                                      G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NONE,
                                      kCallTimeoutMs, nullptr, &error);
  if (!reply) {
    g_clear_error(&error);
    return false;
  }
  GVariantIter* names = nullptr;
  const char* name = nullptr;
  bool activatable = false;
  g_variant_get(reply, "(as)", &names);
  while (g_variant_iter_next(names, "&s", &name))
    if (std::string(name) == kService) activatable = true;
  g_variant_iter_free(names);
  g_variant_unref(reply);
  return activatable;
}

bool GioDesktopNotifier::Show(const std::string& title, const std::string& body,
                              const std::string& data) {
  if (!connection_) return false;
  GVariantBuilder actions;
  g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
  // Actions travel as a flat list of key and label pairs; "default" is the key invoked by a click
  // on the notification itself.
  g_variant_builder_add(&actions, "s", "default");
  g_variant_builder_add(&actions, "s", appName_.c_str());
  GVariantBuilder hints;
  g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&hints, "{sv}", "desktop-entry", g_variant_new_string(desktopId_.c_str()));
  g_variant_builder_add(&hints, "{sv}", "urgency", g_variant_new_byte(1));
  GError* error = nullptr;
  // The 0 asks for a new notification instead of replacing one, and -1 leaves the expiry to the
  // service. Building the parameters uses up both builders and the call consumes the result, so a
  // failure leaves only the error to free.
  GVariant* reply = g_dbus_connection_call_sync(
      connection_, kService, kPath, kService, "Notify",
      g_variant_new("(susssasa{sv}i)", appName_.c_str(), 0u, desktopId_.c_str(), title.c_str(),
                    body.c_str(), &actions, &hints, -1),
      G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &error);
  if (!reply) {
    Log::Warning(std::string("desktop notifications: not shown: ") +
                 (error ? error->message : "unknown"));
    g_clear_error(&error);
    return false;
  }
  guint32 id = 0;
  g_variant_get(reply, "(u)", &id);
  g_variant_unref(reply);
  // Even a click that arrives before this line finds its entry, because the signal waits in the
  // private context until Poll.
  open_[id] = data;
  return true;
}

void GioDesktopNotifier::Poll() {
  // GLib takes a null context to mean the process's default one, so without this check Poll would
  // run unrelated work.
  if (!context_) return;
  while (g_main_context_iteration(context_, FALSE)) {
  }
}

void GioDesktopNotifier::OnSignal(GDBusConnection*, const char*, const char*, const char*,
                                  const char* signal, GVariant* parameters, void* self) {
  auto& notifier = *static_cast<GioDesktopNotifier*>(self);
  guint32 id = 0;
  if (std::string(signal) == "ActionInvoked" &&
      g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) {
    const char* action = nullptr;
    g_variant_get(parameters, "(u&s)", &id, &action);
    auto at = notifier.open_.find(id);
    if (at == notifier.open_.end()) return;  // another app's, or one we never showed
    // The data is copied and the entry erased before the handler runs, so a handler that calls
    // Show or OpenCount sees the updated map.
    const std::string data = at->second;
    notifier.open_.erase(at);
    if (notifier.activated_) notifier.activated_(data);
  } else if (std::string(signal) == "NotificationClosed" &&
             g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)"))) {
    guint32 reason = 0;
    g_variant_get(parameters, "(uu)", &id, &reason);
    // Erasing an unknown id does nothing, which covers other apps' notifications and those already
    // removed by a click.
    notifier.open_.erase(id);
  }
}

}  // namespace Platform
