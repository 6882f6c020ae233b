#pragma once

#include <functional>
#include <string>

#include "platform/settings/Settings.h"

namespace Application::Core::Infra::Initializers {

// Hands the support address and the app id to the feedback service.
class InitializeFeedback {
 public:
  using Initialize = std::function<void(const std::string& supportEmail, const std::string& appId)>;

  InitializeFeedback(const Platform::Settings& settings, Initialize initialize);

  void Execute();

  // The store app id everywhere but on Android, where the package identifier names the app; on
  // the desktop without one, the AppStream id.
  static std::string AppId(const Platform::Settings& settings);

 private:
  std::string supportEmail_;
  std::string appId_;
  Initialize initialize_;
};

}  // namespace Application::Core::Infra::Initializers
