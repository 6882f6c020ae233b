#include "app/infra/providers/ActionProvider.h"

#include "app/infra/providers/Lazy.h"
#include "libs/utils/PlatformUtils.h"

namespace Application::Core::Infra::Providers {

// FIXME: hand over the Android bridge's moveTaskToBack(true) once the app is built for Android;
// the desktop never asks, so nothing is moved here.
std::shared_ptr<Actions::ExitApp> ActionProvider::ExitApp() {
  return Lazy<Actions::ExitApp>([] {
    return std::make_shared<Actions::ExitApp>(Morvane::Utils::PlatformUtils::IsAndroid(),
                                              Actions::ExitApp::MoveToBackground());
  });
}

}  // namespace Application::Core::Infra::Providers
