#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GMainContext GMainContext;
typedef struct _GVariant GVariant;
typedef struct _GDBusMethodInvocation GDBusMethodInvocation;

namespace Platform {

// The running app's presence on the session bus, so that a second start (from the menu, or a
// click on a reminder shown while the app was closed) reaches the one already open instead of
// failing. It owns the bus name of the desktop id and serves org.freedesktop.Application on
// the matching object path: Activate brings the window forward, ActivateAction("reminder",
// [data]) passes on a reminder's click.
class SessionInstance {
 public:
  struct Handlers {
    std::function<void()> activate;
    std::function<void(const std::string& data)> reminder;
  };

  // Null when there is no session bus or another process owns the name.
  static std::unique_ptr<SessionInstance> Claim(const std::string& desktopId, Handlers handlers);
  ~SessionInstance();
  SessionInstance(const SessionInstance&) = delete;
  SessionInstance& operator=(const SessionInstance&) = delete;

  // Delivers requests that have arrived; never blocks.
  void Poll();

  // Asks the instance that owns the name to come forward; false when none answers.
  static bool ActivateRunning(const std::string& desktopId);
  // Hands a reminder's click to the running instance; false when none answers.
  static bool OpenReminderInRunning(const std::string& desktopId, const std::string& data);

  // Starts this program again, detached, with `arguments`; false when it could not be started.
  static bool StartApp(const std::vector<std::string>& arguments);

  // "/app/tidewell/Tidewell" for "app.tidewell.Tidewell".
  static std::string ObjectPath(const std::string& desktopId);

 private:
  SessionInstance() = default;
  static void OnCall(GDBusConnection* connection, const char* sender, const char* path,
                     const char* interface, const char* method, GVariant* parameters,
                     GDBusMethodInvocation* invocation, void* self);

  GMainContext* context_ = nullptr;
  GDBusConnection* connection_ = nullptr;
  unsigned registration_ = 0;
  std::string desktopId_;
  Handlers handlers_;
};

}  // namespace Platform
