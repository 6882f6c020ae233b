#pragma once

#include <memory>
#include <vector>

#include "platform/phone/PhoneLink.h"

namespace Platform {

// Hands a checked "tel:" or "sms:" link to the system's dialler or messages app. Open reports
// whether some program took the link; when none did the caller shows the number so it can be
// dialled from another phone.
//
// Until a window backend installs the system's opener, links go to the current UrlOpener (which
// only logs them in headless runs and tests) and count as taken.
class PhoneOpener {
 public:
  virtual ~PhoneOpener() = default;
  virtual bool Open(const PhoneUri& link) = 0;

  static PhoneOpener& Current();
  // Installs `opener` (null puts the default back) and returns the previous one.
  static std::shared_ptr<PhoneOpener> Use(std::shared_ptr<PhoneOpener> opener);
};

// Passes links to UrlOpener::Current().
class UrlPhoneOpener : public PhoneOpener {
 public:
  bool Open(const PhoneUri& link) override;
};

// The desktop: GIO's handler for the link's scheme, started directly (no shell). False when no
// program is registered for "tel:" or "sms:", which is the usual case on a desktop.
class GioPhoneOpener : public PhoneOpener {
 public:
  bool Open(const PhoneUri& link) override;
};

// Keeps every link in order and answers with `handled`, for tests.
class RecordingPhoneOpener : public PhoneOpener {
 public:
  explicit RecordingPhoneOpener(bool handled = true) : handled(handled) {}
  bool Open(const PhoneUri& link) override {
    opened.push_back(link.Text());
    return handled;
  }
  bool handled;
  std::vector<std::string> opened;
};

}  // namespace Platform
