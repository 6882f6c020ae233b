#pragma once

#include "core/time/DateTime.h"

namespace Morvane::Analytics {

// The date of the first start on this device, under "first_open_app_time".
class FirstOpenAppTimeRepository {
 public:
  static bool IsFirstOpenApp();
  // Stores now (local) and returns it.
  static Utils::DateTime SaveFirsOpenAppTime();
};

}  // namespace Morvane::Analytics
