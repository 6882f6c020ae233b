/*
 * Holds the one process-wide link opener, a logging one at first, and swaps it on request.
 */
#include "platform/urls/UrlOpener.h"

#include "core/log/Log.h"

namespace Platform {
namespace {

std::shared_ptr<UrlOpener>& Installed() {
  // Never freed, so links can still be opened while static objects are being destroyed.
  static auto* opener = new std::shared_ptr<UrlOpener>(std::make_shared<LoggingUrlOpener>());
  return *opener;
}

}  // namespace

UrlOpener& UrlOpener::Current() { return *Installed(); }

std::shared_ptr<UrlOpener> UrlOpener::Use(std::shared_ptr<UrlOpener> opener) {
  // Current() dereferences the pointer without a check.
  if (!opener) opener = std::make_shared<LoggingUrlOpener>();
  std::shared_ptr<UrlOpener> previous = std::move(Installed());
  Installed() = std::move(opener);
  return previous;
}

void LoggingUrlOpener::Open(const std::string& url) {
  Log::Info("open link (not opened here): " + url);
}

}  // namespace Platform
