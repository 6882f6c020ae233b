#pragma once

#include <string>

namespace Application::Core::Actions {

// Whether the Instagram app is on this device, so the community link can open the profile in
// the app rather than in the browser. Any failure to find out counts as "not installed".
class IsInstagramInstalled {
 public:
  static constexpr const char* kPackageName = "com.instagram.android";

  bool Execute() const;
  bool IsAppInstalled(const std::string& packageName) const;
};

}  // namespace Application::Core::Actions
