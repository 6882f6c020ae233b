/*
 * Asks the desktop portal over D-Bus for one file and carries the answer back to the main thread.
 * Choose starts a thread, Ask opens a private bus connection under a fresh GLib context, and AskOn
 * sends the request and runs a main loop until OnResponse has filled the Wait they share. The
 * order counts: the context is made the thread's default before anything subscribes, and the
 * subscription is made before the request goes out. A separate process-wide slot holds the chooser
 * that Current returns and Use replaces.
 */
#include "platform/media/FileChooser.h"

#include <gio/gio.h>

#include <atomic>
#include <thread>

#include "core/log/Log.h"
#include "core/reactivex/MainThread.h"

namespace Platform {
namespace {

constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";

std::shared_ptr<FileChooser>& Installed() {
  static std::shared_ptr<FileChooser> chooser = std::make_shared<NoFileChooser>();
  return chooser;
}

// Lives on the stack of AskOn while OnResponse writes to it through a raw pointer, so the
// subscription must end before AskOn returns.
struct Wait {
  GMainLoop* loop = nullptr;
  bool answered = false;
  std::optional<std::filesystem::path> file;
};

void OnResponse(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                GVariant* parameters, gpointer data) {
  auto* wait = static_cast<Wait*>(data);
  guint32 response = 2;
  GVariant* results = nullptr;
  g_variant_get(parameters, "(u@a{sv})", &response, &results);
  const gchar** uris = nullptr;
  // Only response 0 carries a choice; any other code leaves file empty, which the caller sees as
  // closed without choosing. The lookup allocates the array but borrows its strings from results,
  // so the array alone is freed, and results is released last.
  if (response == 0 && results && g_variant_lookup(results, "uris", "^a&s", &uris) && uris &&
      uris[0]) {
    if (gchar* path = g_filename_from_uri(uris[0], nullptr, nullptr)) {
      wait->file = std::filesystem::path(path);
      g_free(path);
    }
  }
  g_free(uris);
  if (results) g_variant_unref(results);
  wait->answered = true;
  g_main_loop_quit(wait->loop);
}

// Builds a list with one named filter, in the shape the portal expects; the 1 in each pair marks
// its string as a MIME type rather than a glob pattern. The returned variant is floating, and
// adding it to the options in AskOn takes it over.
GVariant* Filters(FileChooser::Kind kind) {
  GVariantBuilder patterns;
  g_variant_builder_init(&patterns, G_VARIANT_TYPE("a(us)"));
  const char* name = nullptr;
  if (kind == FileChooser::Kind::Picture) {
    name = "Pictures";
    for (const char* type : {"image/png", "image/jpeg", "image/svg+xml"})
      g_variant_builder_add(&patterns, "(us)", 1u, type);
  } else {
    name = "Sounds";
    for (const char* type : {"audio/ogg", "audio/x-vorbis+ogg", "audio/wav", "audio/x-wav",
                             "audio/mpeg", "audio/flac", "audio/x-flac"})
      g_variant_builder_add(&patterns, "(us)", 1u, type);
  }
  GVariantBuilder filters;
  g_variant_builder_init(&filters, G_VARIANT_TYPE("a(sa(us))"));
  g_variant_builder_add(&filters, "(s@a(us))", name, g_variant_builder_end(&patterns));
  return g_variant_builder_end(&filters);
}

// The path the portal gives the request of `token`, so the answer can be listened for before
// the request is even sent (it may come at once).
std::string RequestPath(GDBusConnection* bus, const std::string& token) {
  // For the unique name ":1.42" and token "tidewell3" the path ends in "/request/1_42/tidewell3",
  // because object paths allow neither colon nor dot.
  std::string sender = g_dbus_connection_get_unique_name(bus);
  if (!sender.empty() && sender.front() == ':') sender.erase(0, 1);
  for (char& c : sender) {
    if (c == '.') c = '_';
  }
  return std::string(kPortalPath) + "/request/" + sender + "/" + token;
}

FileChooser::Result AskOn(GDBusConnection* bus, GMainContext* context, FileChooser::Kind kind,
                          const std::string& title) {
  // Atomic because each Choose runs on its own thread, and two requests must not share a token.
  static std::atomic<int> counter{0};
  const std::string token = "tidewell" + std::to_string(++counter);
  Wait wait;
  wait.loop = g_main_loop_new(context, FALSE);
  std::string path = RequestPath(bus, token);
  guint subscription = g_dbus_connection_signal_subscribe(
      bus, kPortal, "org.freedesktop.portal.Request", "Response", path.c_str(), nullptr,
      G_DBUS_SIGNAL_FLAGS_NONE, OnResponse, &wait, nullptr);
  GVariantBuilder options;
  g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
  g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
  g_variant_builder_add(&options, "{sv}", "modal", g_variant_new_boolean(TRUE));
  g_variant_builder_add(&options, "{sv}", "filters", Filters(kind));
  GError* error = nullptr;
  // The ten-second limit covers only the portal's reply with the request handle. The person's
  // answer comes later as a signal, and the loop below waits for it without a limit.
  GVariant* reply = g_dbus_connection_call_sync(
      bus, kPortal, kPortalPath, "org.freedesktop.portal.FileChooser", "OpenFile",
      g_variant_new("(ss@a{sv})", "", title.c_str(), g_variant_builder_end(&options)),
      G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, &error);
  FileChooser::Result result;
  if (!reply) {
    Log::Info(std::string("file chooser: no desktop portal (") +
              (error ? error->message : "no answer") + "); asking for a typed path");
    if (error) g_error_free(error);
  } else {
    const gchar* handle = nullptr;
    g_variant_get(reply, "(&o)", &handle);
    // Portals older than version 0.9 choose their own request path.
    if (handle && path != handle) {
      g_dbus_connection_signal_unsubscribe(bus, subscription);
      path = handle;
      subscription = g_dbus_connection_signal_subscribe(
          bus, kPortal, "org.freedesktop.portal.Request", "Response", path.c_str(), nullptr,
          G_DBUS_SIGNAL_FLAGS_NONE, OnResponse, &wait, nullptr);
    }
    g_variant_unref(reply);
    // Quitting a loop that is not running yet has no lasting effect, so an answer handled earlier
    // must skip the run or it would wait forever.
    if (!wait.answered) g_main_loop_run(wait.loop);
    result.available = true;
    result.file = wait.file;
  }
  g_dbus_connection_signal_unsubscribe(bus, subscription);
  g_main_loop_unref(wait.loop);
  return result;
}

}  // namespace

FileChooser& FileChooser::Current() { return *Installed(); }

std::shared_ptr<FileChooser> FileChooser::Use(std::shared_ptr<FileChooser> chooser) {
  std::shared_ptr<FileChooser> previous = Installed();
  // Null puts NoFileChooser back, so Current always has an object to dereference. The previous
  // chooser is returned so that a caller can restore it.
  Installed() = chooser ? std::move(chooser) : std::make_shared<NoFileChooser>();
  return previous;
}

void NoFileChooser::Choose(Kind, const std::string&, Done done) {
  // Runs done on the calling thread, before Choose returns.
  if (done) done(Result{});
}

FileChooser::Result PortalFileChooser::Ask(Kind kind, const std::string& title) {
  GMainContext* context = g_main_context_new();
  // GDBus delivers a signal to the context that was the thread's default when it was subscribed
  // to. The loop in AskOn runs this same context, so without the push OnResponse would not be
  // reached.
  g_main_context_push_thread_default(context);
  FileChooser::Result result;
  GError* error = nullptr;
  // A connection of its own, so its signals are dispatched in this thread's context.
  gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  // Tried only when the address was found, so error is still null here, as GLib requires, and one
  // report below serves both failures.
  GDBusConnection* bus =
      address
          ? g_dbus_connection_new_for_address_sync(
                address,
                static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                  G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                nullptr, nullptr, &error)
          : nullptr;
  g_free(address);
  if (bus) {
    result = AskOn(bus, context, kind, title);
    g_dbus_connection_close_sync(bus, nullptr, nullptr);
    g_object_unref(bus);
  } else {
    Log::Info(std::string("file chooser: no session bus (") + (error ? error->message : "unknown") +
              "); asking for a typed path");
  }
  if (error) g_error_free(error);
  g_main_context_pop_thread_default(context);
  g_main_context_unref(context);
  return result;
}

void PortalFileChooser::Choose(Kind kind, const std::string& title, Done done) {
  // The detached thread holds copies and uses no member, so the chooser may be destroyed while the
  // dialog is still open.
  std::thread([kind, title, done = std::move(done)] {
    const Result result = Ask(kind, title);
    Morvane::Reactivex::MainThread::Post([done, result] {
      if (done) done(result);
    });
  }).detach();
}

}  // namespace Platform
