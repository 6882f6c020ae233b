/*
 * Sends phone links through one process-wide opener, held in a shared pointer that Current reads
 * and Use swaps.
 */
#include "platform/phone/PhoneOpener.h"

#include <gio/gio.h>

#include "core/log/Log.h"
#include "platform/urls/UrlOpener.h"

namespace Platform {
namespace {

std::shared_ptr<PhoneOpener>& Installed() {
  // The pointer is allocated once and never freed, so it still exists for code that runs while
  // statics are destroyed at exit.
  static auto* opener = new std::shared_ptr<PhoneOpener>(std::make_shared<UrlPhoneOpener>());
  return *opener;
}

}  // namespace

PhoneOpener& PhoneOpener::Current() { return *Installed(); }

std::shared_ptr<PhoneOpener> PhoneOpener::Use(std::shared_ptr<PhoneOpener> opener) {
  if (!opener) opener = std::make_shared<UrlPhoneOpener>();
  // The caller receives the old opener's shared pointer; dropping it may destroy that opener, so a
  // reference from Current must not be kept across this call.
  std::shared_ptr<PhoneOpener> previous = std::move(Installed());
  Installed() = std::move(opener);
  return previous;
}

bool UrlPhoneOpener::Open(const PhoneUri& link) {
  UrlOpener::Current().Open(link.Text());
  return true;
}

bool GioPhoneOpener::Open(const PhoneUri& link) {
  GError* error = nullptr;
  const gboolean launched = g_app_info_launch_default_for_uri(link.Text().c_str(), nullptr, &error);
  if (!launched) {
    // The number itself stays out of the log: it says who the person calls.
    Log::Info("no program takes phone links here: " +
              std::string(error ? error->message : "unknown reason"));
    if (error) g_error_free(error);
    return false;
  }
  return true;
}

}  // namespace Platform
