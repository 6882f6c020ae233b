#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/desktopbus/DesktopNotifier.h"

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GMainContext GMainContext;
typedef struct _GVariant GVariant;

namespace Platform {

// Notifications through org.freedesktop.Notifications on the session bus (GIO's D-Bus). Each
// carries the desktop entry's id, so the desktop shows the app's name and icon, and a default
// action, so a click reaches us as ActionInvoked. Calls wait at most a few seconds; without a
// session bus or a notification service nothing is shown and Show answers false.
class GioDesktopNotifier : public DesktopNotifier {
 public:
  GioDesktopNotifier(std::string appName, std::string desktopId);
  ~GioDesktopNotifier() override;
  GioDesktopNotifier(const GioDesktopNotifier&) = delete;
  GioDesktopNotifier& operator=(const GioDesktopNotifier&) = delete;

  bool IsAvailable() override;
  bool Show(const std::string& title, const std::string& body, const std::string& data) override;
  void OnActivated(Activated handler) override { activated_ = std::move(handler); }
  void Poll() override;
  int OpenCount() const override { return static_cast<int>(open_.size()); }

 private:
  static void OnSignal(GDBusConnection* connection, const char* sender, const char* path,
                       const char* interface, const char* signal, GVariant* parameters, void* self);

  std::string appName_;
  std::string desktopId_;
  GMainContext* context_ = nullptr;
  GDBusConnection* connection_ = nullptr;
  unsigned actionSubscription_ = 0;
  unsigned closedSubscription_ = 0;
  std::map<std::uint32_t, std::string> open_;
  Activated activated_;
};

}  // namespace Platform
