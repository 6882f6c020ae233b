#include "app/infra/providers/ActionProvider.h"

#include "app/infra/providers/Lazy.h"

namespace Application::Core::Infra::Providers {

std::shared_ptr<Actions::ExitApp> ActionProvider::ExitApp() { return Lazy<Actions::ExitApp>(); }

}  // namespace Application::Core::Infra::Providers
