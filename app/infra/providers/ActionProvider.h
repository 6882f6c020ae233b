#pragma once

#include <memory>

#include "app/actions/ExitApp.h"

namespace Application::Core::Infra::Providers {

// The app's actions, one class per user-level operation, each a process-wide singleton built on
// first request. Screens reach every operation on the app's data through here.
class ActionProvider {
 public:
  static std::shared_ptr<Actions::ExitApp> ExitApp();
};

}  // namespace Application::Core::Infra::Providers
