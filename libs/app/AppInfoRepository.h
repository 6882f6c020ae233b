#pragma once

#include <optional>

#include "libs/app/AppInfo.h"

namespace Morvane::App::Data {

// The only way to the stored usage record ("app_info"). Before its first use in a process it
// copies an old record kept under "user" into "app_info" when only the former exists; "user"
// itself is never touched, as it is also the user profile's key.
class AppInfoRepository {
 public:
  // The repaired record; a record of "{}" when the key is absent or its text is unreadable
  // (the text is kept aside first).
  static Domain::AppInfo Get();
  // The repaired record, or nullopt when the key is absent or its text is unreadable.
  static std::optional<Domain::AppInfo> Find();
  static void Save(const Domain::AppInfo& info);
  static bool Exists();

  // For tests that install a new store: runs the migration again on the next use.
  static void ResetMigration();

 private:
  static void Migrate();
};

}  // namespace Morvane::App::Data
