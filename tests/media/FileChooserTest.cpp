/*
 * Tests the file chooser against a dead bus address, and then against a private session bus
 * carrying a fake portal. FakePortal starts dbus-daemon, reads its address and serves OpenFile on
 * its own thread, so the blocking Ask on the test thread can be answered. The test points
 * DBUS_SESSION_BUS_ADDRESS at that bus before asking. What the portal was asked comes back through
 * its title and filters fields, which are filled before the reply is sent.
 */
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "platform/media/FileChooser.h"

namespace Platform {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  // The name is kept as a bare pointer, so it must outlive the object; the callers pass literals.
  // The old value is copied before setenv, which may invalidate the pointer getenv returned.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  // Empty when the variable was unset, which differs from being set to an empty string: the
  // destructor then removes the variable instead of restoring it.
  std::optional<std::string> old_;
};

TEST(FileChooser, WithoutABusOrAPortalItIsNotAvailableSoAPathIsTyped) {
  // No daemon listens on this socket path, so the connection fails whatever session bus the
  // machine running the test has.
  ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tidewell-bus");
  const FileChooser::Result result = PortalFileChooser::Ask(FileChooser::Kind::Picture, "Add");
  EXPECT_FALSE(result.available);
  EXPECT_FALSE(result.file.has_value());

  bool told = false;
  // The callback captures a local by reference, and told is checked straight after the call, so
  // Choose has to answer before it returns.
  NoFileChooser().Choose(FileChooser::Kind::Sound, "Add", [&](const FileChooser::Result& r) {
    told = true;
    EXPECT_FALSE(r.available);
  });
  EXPECT_TRUE(told);
}

// A session bus of the test's own with a stand-in portal on it that answers every OpenFile with
// one chosen file, as the desktop's portal does after the person picked it.
class FakePortal {
 public:
  explicit FakePortal(std::string answer) : answer_(std::move(answer)) {
    // With exec the shell becomes the daemon, and --nofork keeps it as the child that pclose later
    // waits for. The two print options write the address and then the pid, one per line, read
    // below in that order.
    daemon_ = popen("exec dbus-daemon --session --nofork --print-address=1 --print-pid=1", "r");
    char line[512] = {};
    // On failure the address stays empty and no loop or thread exists; the test sees the empty
    // address, and the destructor skips what was never made.
    if (!daemon_ || !std::fgets(line, sizeof line, daemon_)) return;
    address_ = line;
    while (!address_.empty() && address_.back() == '\n') address_.pop_back();
    if (std::fgets(line, sizeof line, daemon_)) pid_ = std::atoi(line);
    context_ = g_main_context_new();
    loop_ = g_main_loop_new(context_, FALSE);
    // Started in the constructor body, when the members are already initialised. The spin on
    // ready_ then holds the constructor until Serve has asked for the portal name, so the test
    // cannot call too early.
    thread_ = std::thread([this] { Serve(); });
    while (!ready_) std::this_thread::yield();
  }
  ~FakePortal() {
    if (loop_) {
      // The loop belongs to the other thread, so the quit is queued on its context and runs from
      // inside the loop. Even if Serve has set ready_ but not yet entered the loop, the request
      // waits there and is not lost.
      g_main_context_invoke(
          context_,
          [](gpointer loop) {
            g_main_loop_quit(static_cast<GMainLoop*>(loop));
            return G_SOURCE_REMOVE;
          },
          loop_);
      // Serve still uses the loop and context until it returns, so both are released only after
      // the join.
      thread_.join();
      g_main_loop_unref(loop_);
      g_main_context_unref(context_);
    }
    if (daemon_) {
      // The bus this test started, by its own id.
      if (pid_ > 0) kill(pid_, SIGTERM);
      // Waits for the daemon to exit, which is why the signal comes first: a running bus would
      // block here.
      pclose(daemon_);
    }
  }
  const std::string& Address() const { return address_; }
  std::string title, filters;

 private:
  void Serve() {
    // GDBus delivers calls on the context that is thread-default when the object is registered.
    // Without this push, OnCall would be dispatched on the global default context and not by
    // loop_.
    g_main_context_push_thread_default(context_);
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        address_.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    static const char* kXml =
        "<node><interface name='org.freedesktop.portal.FileChooser'>"
        "<method name='OpenFile'><arg type='s' direction='in'/><arg type='s' direction='in'/>"
        "<arg type='a{sv}' direction='in'/><arg type='o' direction='out'/></method>"
        "</interface></node>";
    GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kXml, nullptr);
    static const GDBusInterfaceVTable vtable = {&FakePortal::OnCall, nullptr, nullptr, {}};
    g_dbus_connection_register_object(bus, "/org/freedesktop/portal/desktop", info->interfaces[0],
                                      &vtable, this, nullptr, nullptr);
    // The object is registered before the name is requested, so a client that finds the name also
    // finds OpenFile behind it.
    GVariant* owned = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", "org.freedesktop.portal.Desktop", 4u), nullptr,
        G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    if (owned) g_variant_unref(owned);
    ready_ = true;
    g_main_loop_run(loop_);
    g_dbus_node_info_unref(info);
    g_object_unref(bus);
    g_main_context_pop_thread_default(context_);
  }

  static void OnCall(GDBusConnection* bus, const gchar* sender, const gchar*, const gchar*,
                     const gchar*, GVariant* parameters, GDBusMethodInvocation* invocation,
                     gpointer self) {
    auto* portal = static_cast<FakePortal*>(self);
    const gchar* parent = nullptr;
    const gchar* title = nullptr;
    GVariant* options = nullptr;
    // The two strings are borrowed from parameters, while the options come with a reference of
    // their own, dropped at the end. The token read below points into options, so that release has
    // to come after the path is built.
    g_variant_get(parameters, "(&s&s@a{sv})", &parent, &title, &options);
    portal->title = title;
    // Stays "none" when the caller sends no handle_token.
    const gchar* token = "none";
    g_variant_lookup(options, "handle_token", "&s", &token);
    if (GVariant* filters = g_variant_lookup_value(options, "filters", nullptr)) {
      gchar* text = g_variant_print(filters, FALSE);
      portal->filters = text;
      g_free(text);
      g_variant_unref(filters);
    }
    // The request path is made from the caller's unique bus name without its leading colon and
    // with dots as underscores: ":1.7" with token "abc" ends in "request/1_7/abc". The signal must
    // go out on the path the caller listens to.
    std::string name = sender + 1;
    for (char& c : name) {
      if (c == '.') c = '_';
    }
    const std::string path = "/org/freedesktop/portal/desktop/request/" + name + "/" + token;
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", path.c_str()));
    const gchar* uris[] = {portal->answer_.c_str(), nullptr};
    GVariantBuilder results;
    g_variant_builder_init(&results, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&results, "{sv}", "uris", g_variant_new_strv(uris, -1));
    // Sent to the caller alone, after the reply that carries the request path. The builder's
    // result is a floating value that the outer g_variant_new takes over, so it needs no unref.
    g_dbus_connection_emit_signal(
        bus, sender, path.c_str(), "org.freedesktop.portal.Request", "Response",
        g_variant_new("(u@a{sv})", 0u, g_variant_builder_end(&results)), nullptr);
    g_variant_unref(options);
  }

  std::string answer_;
  FILE* daemon_ = nullptr;
  pid_t pid_ = 0;
  std::string address_;
  GMainContext* context_ = nullptr;
  GMainLoop* loop_ = nullptr;
  std::thread thread_;
  std::atomic<bool> ready_{false};
};

TEST(FileChooser, AsksTheDesktopPortalAndTakesThePathOfTheChosenFile) {
  FakePortal portal("file:///home/ana/Pictures/beach%20day.jpg");
  ASSERT_FALSE(portal.Address().empty()) << "no dbus-daemon";
  // Declared after the portal, so it is destroyed first and the old address is back before the
  // private bus stops.
  ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", portal.Address().c_str());
  const FileChooser::Result result = PortalFileChooser::Ask(FileChooser::Kind::Picture, "Add");
  EXPECT_TRUE(result.available);
  ASSERT_TRUE(result.file.has_value());
  EXPECT_EQ(*result.file, "/home/ana/Pictures/beach day.jpg");
  EXPECT_EQ(portal.title, "Add");
  EXPECT_NE(portal.filters.find("image/jpeg"), std::string::npos) << portal.filters;
}

}  // namespace
}  // namespace Platform
