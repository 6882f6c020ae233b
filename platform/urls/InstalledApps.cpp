/*
 * Keeps the one process-wide source of answers about installed apps and lets it be swapped.
 */
#include "platform/urls/InstalledApps.h"

namespace Platform {
namespace {

std::shared_ptr<const InstalledApps>& Installed() {
  static auto* apps = new std::shared_ptr<const InstalledApps>(std::make_shared<NoInstalledApps>());
  return *apps;
}

}  // namespace

const InstalledApps& InstalledApps::Current() { return *Installed(); }

std::shared_ptr<const InstalledApps> InstalledApps::Use(std::shared_ptr<const InstalledApps> apps) {
  // Current() dereferences the pointer unchecked, so null is never stored.
  if (!apps) apps = std::make_shared<NoInstalledApps>();
  std::shared_ptr<const InstalledApps> previous = std::move(Installed());
  Installed() = std::move(apps);
  // Handed back so the caller can reinstall it.
  return previous;
}

}  // namespace Platform
