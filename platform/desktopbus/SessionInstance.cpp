/*
 * Lets one process own the desktop id on the session bus and lets later starts talk to it. Claim
 * exports the object, then requests the bus name, and returns an instance only if it became the
 * primary owner. From then on Poll must be called regularly: it iterates the private context in
 * which OnCall turns incoming methods into handler calls. ActivateRunning and
 * OpenReminderInRunning are the calling side; both block in Call until the owner has polled and
 * replied, or the timeout passes.
 */
#include "platform/desktopbus/SessionInstance.h"

#include <gio/gio.h>

#include "core/log/Log.h"

namespace Platform {
namespace {

constexpr int kCallTimeoutMs = 3000;
// With this RequestName flag the bus refuses a taken name at once instead of queueing this process
// to inherit it later.
constexpr guint32 kDoNotQueue = 4;
constexpr guint32 kPrimaryOwner = 1;

// GDBus checks incoming calls against this description, so OnCall can unpack the parameters
// without testing their signature.
constexpr const char* kIntrospection =
    "<node><interface name='org.freedesktop.Application'>"
    "<method name='Activate'><arg type='a{sv}' name='platform_data' direction='in'/></method>"
    "<method name='Open'><arg type='as' name='uris' direction='in'/>"
    "<arg type='a{sv}' name='platform_data' direction='in'/></method>"
    "<method name='ActivateAction'><arg type='s' name='action_name' direction='in'/>"
    "<arg type='av' name='parameter' direction='in'/>"
    "<arg type='a{sv}' name='platform_data' direction='in'/></method>"
    "</interface></node>";

// The caller owns the returned reference and must release it; null means there is no session bus.
GDBusConnection* SessionBus() {
  GError* error = nullptr;
  GDBusConnection* connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  g_clear_error(&error);
  return connection;
}

bool Call(const std::string& desktopId, const char* method, GVariant* parameters) {
  GDBusConnection* connection = SessionBus();
  if (!connection) {
    // A floating variant that is never sent has no owner, so it is sunk and released here; on the
    // other path the D-Bus call consumes it.
    g_variant_unref(g_variant_ref_sink(parameters));
    return false;
  }
  GError* error = nullptr;
  // NO_AUTO_START keeps the bus from launching the app when nobody owns the name; the call then
  // fails and the answer is false.
  GVariant* reply = g_dbus_connection_call_sync(
      connection, desktopId.c_str(), SessionInstance::ObjectPath(desktopId).c_str(),
      "org.freedesktop.Application", method, parameters, nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START,
      kCallTimeoutMs, nullptr, &error);
  g_object_unref(connection);
  if (!reply) {
    g_clear_error(&error);
    return false;
  }
  g_variant_unref(reply);
  return true;
}

}  // namespace

std::string SessionInstance::ObjectPath(const std::string& desktopId) {
  std::string path = "/" + desktopId;
  for (char& c : path)
    if (c == '.') c = '/';
  // Object paths allow no dashes, so "org.my-app.Main" ends up as "/org/my_app/Main".
  for (char& c : path)
    if (c == '-') c = '_';
  return path;
}

std::unique_ptr<SessionInstance> SessionInstance::Claim(const std::string& desktopId,
                                                        Handlers handlers) {
  GDBusConnection* connection = SessionBus();
  if (!connection) return nullptr;
  // The constructor is private, which rules out make_unique. From here on an early return runs the
  // destructor, which releases whatever has been set up so far.
  std::unique_ptr<SessionInstance> instance(new SessionInstance());
  instance->connection_ = connection;
  instance->desktopId_ = desktopId;
  instance->handlers_ = std::move(handlers);
  instance->context_ = g_main_context_new();

  GError* error = nullptr;
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kIntrospection, &error);
  if (!node) {
    g_clear_error(&error);
    return nullptr;
  }
  // The two null entries are the property getter and setter; the interface declares no properties.
  static const GDBusInterfaceVTable vtable{
      reinterpret_cast<GDBusInterfaceMethodCallFunc>(&SessionInstance::OnCall),
      nullptr,
      nullptr,
      {}};
  // Method calls are dispatched in the context that is thread-default at registration, so the push
  // must enclose it for Poll to receive them. The raw pointer handed over stays valid when the
  // unique_ptr is returned, since the object itself does not move.
  g_main_context_push_thread_default(instance->context_);
  instance->registration_ = g_dbus_connection_register_object(
      connection, ObjectPath(desktopId).c_str(), node->interfaces[0], &vtable, instance.get(),
      nullptr, &error);
  g_main_context_pop_thread_default(instance->context_);
  g_dbus_node_info_unref(node);
  if (instance->registration_ == 0) {
    g_clear_error(&error);
    return nullptr;
  }
  // The name comes after the object, so a caller that finds the name owned also finds the object,
  // and its request waits for the first Poll.
  GVariant* reply = g_dbus_connection_call_sync(
      connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
      "RequestName", g_variant_new("(su)", desktopId.c_str(), kDoNotQueue), G_VARIANT_TYPE("(u)"),
      G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &error);
  if (!reply) {
    g_clear_error(&error);
    return nullptr;
  }
  guint32 result = 0;
  g_variant_get(reply, "(u)", &result);
  g_variant_unref(reply);
  if (result != kPrimaryOwner) return nullptr;
  return instance;
}

SessionInstance::~SessionInstance() {
  if (connection_) {
    // Unregistering precedes the drain below, so a call still queued in the context no longer
    // reaches OnCall.
    if (registration_ != 0) g_dbus_connection_unregister_object(connection_, registration_);
    g_object_unref(connection_);
  }
  if (context_) {
    while (g_main_context_iteration(context_, FALSE)) {
    }
    g_main_context_unref(context_);
  }
}

void SessionInstance::Poll() {
  while (g_main_context_iteration(context_, FALSE)) {
  }
}

void SessionInstance::OnCall(GDBusConnection*, const char*, const char*, const char*,
                             const char* method, GVariant* parameters,
                             GDBusMethodInvocation* invocation, void* self) {
  auto& instance = *static_cast<SessionInstance*>(self);
  const std::string name = method;
  if (name == "ActivateAction") {
    const char* action = nullptr;
    GVariantIter* values = nullptr;
    GVariant* platformData = nullptr;
    // The action string is borrowed from the parameters, while the iterator and the platform data
    // are owned here and released below.
    g_variant_get(parameters, "(&sav@a{sv})", &action, &values, &platformData);
    std::string data;
    GVariant* value = nullptr;
    // Only the first element counts, and only if it is a string; an empty list or another type
    // leaves data empty.
    if (g_variant_iter_next(values, "v", &value)) {
      if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING))
        data = g_variant_get_string(value, nullptr);
      g_variant_unref(value);
    }
    g_variant_iter_free(values);
    g_variant_unref(platformData);
    // Another action name, or a missing reminder handler, falls back to plain activation.
    if (std::string(action) == "reminder" && instance.handlers_.reminder) {
      instance.handlers_.reminder(data);
    } else if (instance.handlers_.activate) {
      instance.handlers_.activate();
    }
  } else if (instance.handlers_.activate) {
    instance.handlers_.activate();
  }
  // The reply goes out after the handler has returned, so a handler slower than kCallTimeoutMs
  // makes the caller report failure although its request was carried out.
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

bool SessionInstance::StartApp(const std::vector<std::string>& arguments) {
  // The link is followed in the child, which runs this program's image until the exec, so it leads
  // to our own executable wherever that is installed.
  std::vector<std::string> command{"/proc/self/exe"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into the strings of command, so command must be complete before this loop and must
  // outlive the spawn.
  for (std::string& argument : command) argv.push_back(argument.data());
  argv.push_back(nullptr);
  GError* error = nullptr;
  const bool started = g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_DEFAULT, nullptr,
                                     nullptr, nullptr, &error);
  if (!started) {
    Log::Warning(std::string("could not start Tidewell: ") + (error ? error->message : "unknown"));
    g_clear_error(&error);
  }
  return started;
}

bool SessionInstance::ActivateRunning(const std::string& desktopId) {
  GVariantBuilder platformData;
  g_variant_builder_init(&platformData, G_VARIANT_TYPE("a{sv}"));
  return Call(desktopId, "Activate", g_variant_new("(a{sv})", &platformData));
}

bool SessionInstance::OpenReminderInRunning(const std::string& desktopId, const std::string& data) {
  GVariantBuilder parameter;
  g_variant_builder_init(&parameter, G_VARIANT_TYPE("av"));
  g_variant_builder_add(&parameter, "v", g_variant_new_string(data.c_str()));
  GVariantBuilder platformData;
  g_variant_builder_init(&platformData, G_VARIANT_TYPE("a{sv}"));
  // The action name and the single string element match what OnCall looks for. The format `av`
  // takes a builder, whereas `@a{sv}` takes a finished variant, hence the explicit end.
  return Call(
      desktopId, "ActivateAction",
      g_variant_new("(sav@a{sv})", "reminder", &parameter, g_variant_builder_end(&platformData)));
}

}  // namespace Platform
