#include "platform/accessibility/AtSpiBridge.h"

#include <atk-bridge.h>
#include <atk/atk.h>
#include <gio/gio.h>

#include <cstdlib>
#include <memory>

#include "core/log/Log.h"
#include "core/reactivex/MainThread.h"
#include "platform/accessibility/AtkTree.h"
#include "platform/accessibility/MainContextPump.h"
#include "platform/engine/Stage.h"
#include "platform/engine/WindowControl.h"

namespace Platform::Accessibility {

namespace {

constexpr int kStatusTimeoutMs = 1000;
constexpr int kRefreshesBeforeAnnouncing = 2;

struct Running {
  Engine::Stage* stage = nullptr;
  ScreenReading::Describer describer;
  std::unique_ptr<AtkTree> tree;
  std::unique_ptr<MainContextPump> pump;
  int refreshes = 0;
};

// For the life of the process once started: the bridge keeps the objects it handed out.
Running*& TheBridge() {
  static Running* running = nullptr;
  return running;
}

bool StatusSaysOn(GVariant* properties) {
  gboolean enabled = FALSE;
  gboolean screenReader = FALSE;
  g_variant_lookup(properties, "IsEnabled", "b", &enabled);
  g_variant_lookup(properties, "ScreenReaderEnabled", "b", &screenReader);
  return enabled || screenReader;
}

bool DesktopSaysOn() {
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) {
    g_clear_error(&error);
    return false;
  }
  // No auto-start: a desktop whose accessibility bus is not running has no screen reader on,
  // and starting one for every person would cost each start a process.
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "GetAll",
      g_variant_new("(s)", "org.a11y.Status"), G_VARIANT_TYPE("(a{sv})"),
      G_DBUS_CALL_FLAGS_NO_AUTO_START, kStatusTimeoutMs, nullptr, &error);
  g_object_unref(bus);
  if (!reply) {
    g_clear_error(&error);
    return false;
  }
  GVariant* properties = g_variant_get_child_value(reply, 0);
  const bool on = StatusSaysOn(properties);
  g_variant_unref(properties);
  g_variant_unref(reply);
  return on;
}

}  // namespace

bool AtSpiBridge::Wanted() {
  if (const char* forced = std::getenv(kForceVariable)) {
    const std::string value = forced;
    if (value == "on" || value == "1") return true;
    if (value == "off" || value == "0") return false;
  }
  return DesktopSaysOn();
}

bool AtSpiBridge::Start(Engine::Stage& stage, ScreenReading::Describer describer,
                        const std::string& applicationName) {
  if (TheBridge()) return true;
  auto running = std::make_unique<Running>();
  running->stage = &stage;
  running->describer = std::move(describer);
  running->tree = std::make_unique<AtkTree>(applicationName);
  // A press acts at the start of the next frame, as a tap does, so the request is answered
  // before the screen it may change.
  running->tree->SetPresser([](const void* key) {
    Morvane::Reactivex::MainThread::Post([key] {
      Running* bridge = TheBridge();
      if (!bridge || Engine::Stage::Current() != bridge->stage) return;
      if (Engine::Element* control = ScreenReading::ControlOf(*bridge->stage, key))
        control->OnKey(Engine::Key::Enter);
    });
    return true;
  });
  running->tree->SetWindowOrigin([] {
    const auto [x, y] = Engine::WindowControl::Origin();
    return PixelExtents{x, y, 0, 0};
  });
  running->tree->Show(ScreenReading::Read(stage, running->describer));
  // The bridge reads neither; it wants them only for a toolkit's own options.
  if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) {
    Platform::Log::Warning("the screen reader cannot reach this app: no accessibility bus");
    return false;
  }
  running->pump = std::make_unique<MainContextPump>();
  TheBridge() = running.release();
  // The watcher posts to the main thread; it stops before the main thread's queue goes away.
  std::atexit([] { TheBridge()->pump.reset(); });
  stage.Input().SetFocusListener([](Engine::Element*) { Refresh(); });
  return true;
}

bool AtSpiBridge::IsRunning() { return TheBridge() != nullptr; }

void AtSpiBridge::Refresh() {
  Running* running = TheBridge();
  if (!running || Engine::Stage::Current() != running->stage) return;
  running->tree->Show(ScreenReading::Read(*running->stage, running->describer));
  // The first screen was read before the bridge was up, and the bridge passes on only the
  // events the desktop asked it for, which it learns a moment after it registered the app; then
  // the window is announced as a new screen would be.
  if (++running->refreshes == kRefreshesBeforeAnnouncing) running->tree->AnnounceWindow();
}

}  // namespace Platform::Accessibility
