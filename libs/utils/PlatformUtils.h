#pragma once

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Morvane::Utils {

// What the build runs on, fixed at compile time. The desktop build is neither Android nor iOS.
// IsEditor() stands for "a development build on the desktop": true in a desktop build without
// NDEBUG (Debug), false in every release build (Release, RelWithDebInfo) and on phones.
class PlatformUtils {
 public:
  static constexpr bool IsAndroid() {
#if defined(__ANDROID__)
    return true;
#else
    return false;
#endif
  }

  static constexpr bool IsiOS() {
#if defined(__APPLE__) && TARGET_OS_IOS
    return true;
#else
    return false;
#endif
  }

  static constexpr bool IsDevelopmentBuild() {
#if defined(NDEBUG)
    return false;
#else
    return true;
#endif
  }

  static constexpr bool IsEditor() { return !IsAndroid() && !IsiOS() && IsDevelopmentBuild(); }
};

}  // namespace Morvane::Utils
