/*
 * Asks the platform whether a package is installed; the form without arguments is the general
 * lookup with the fixed package name.
 */
#include "app/actions/IsInstagramInstalled.h"

#include "platform/urls/InstalledApps.h"

namespace Application::Core::Actions {

bool IsInstagramInstalled::Execute() const { return IsAppInstalled(kPackageName); }

bool IsInstagramInstalled::IsAppInstalled(const std::string& packageName) const {
  return Platform::InstalledApps::Current().IsInstalled(packageName);
}

}  // namespace Application::Core::Actions
