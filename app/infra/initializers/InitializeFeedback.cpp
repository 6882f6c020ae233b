/*
 * Picks the support address and the app id out of the settings at construction and passes them to
 * a callback on Execute. Both are kept as copies, so the settings object may go away in between.
 */
#include "app/infra/initializers/InitializeFeedback.h"

#include "Version.h"
#include "libs/utils/PlatformUtils.h"

namespace Application::Core::Infra::Initializers {

InitializeFeedback::InitializeFeedback(const Platform::Settings& settings, Initialize initialize)
    : supportEmail_(settings.supportEmail),
      appId_(AppId(settings)),
      initialize_(std::move(initialize)) {}

void InitializeFeedback::Execute() {
  // An empty std::function throws when called, so without a callback Execute does nothing.
  if (initialize_) initialize_(supportEmail_, appId_);
}

std::string InitializeFeedback::AppId(const Platform::Settings& settings) {
  // The platform check comes first, so on Android a configured store id is ignored.
  if (Morvane::Utils::PlatformUtils::IsAndroid()) return Tidewell::kPackageIdentifier;
  // The desktop's software centres know the app by its AppStream id.
  return settings.storeAppId.empty() ? Tidewell::kDesktopId : settings.storeAppId;
}

}  // namespace Application::Core::Infra::Initializers
