#pragma once

#include <functional>
#include <string>

namespace Platform {

// The process-wide entry of referral and campaign links on the desktop: `tidewell --open-link
// URL` pushes the URL here before the app starts. Links wait until a listener is set, which
// then receives them in order, and every later one as it is pushed. Push and SetListener are
// safe from any thread; the listener runs on the thread that pushes (or sets it, for links
// that waited), so a listener that touches app state posts to the main thread itself.
class LinkQueue {
 public:
  using Listener = std::function<void(const std::string& link)>;

  static void Push(const std::string& link);
  static void SetListener(Listener listener);
  // For tests: no listener, nothing waiting.
  static void Reset();
};

}  // namespace Platform
