#pragma once

#include <functional>
#include <string>

namespace Platform {

// The desktop's notification centre. A notification carries data of the app's own (a reminder
// carries its body); a click on it hands that data back through the activation handler. Work
// that the desktop sends back is delivered on the calling thread by Poll().
class DesktopNotifier {
 public:
  using Activated = std::function<void(const std::string& data)>;

  virtual ~DesktopNotifier() = default;

  // Whether a notification service answers at all.
  virtual bool IsAvailable() = 0;
  // False when it could not be shown (no service, or it refused).
  virtual bool Show(const std::string& title, const std::string& body, const std::string& data) = 0;
  virtual void OnActivated(Activated handler) = 0;
  // Delivers clicks and closings that have arrived; never blocks.
  virtual void Poll() = 0;
  // How many notifications shown through this one are still open.
  virtual int OpenCount() const = 0;
};

// Shows nothing: for headless runs and tests that must not reach the desktop.
class SilentDesktopNotifier : public DesktopNotifier {
 public:
  bool IsAvailable() override { return false; }
  bool Show(const std::string&, const std::string&, const std::string&) override { return false; }
  void OnActivated(Activated) override {}
  void Poll() override {}
  int OpenCount() const override { return 0; }
};

}  // namespace Platform
