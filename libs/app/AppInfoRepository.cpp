/*
 * Loads and saves the usage record as JSON text in the string store. Find(), Save() and Exists()
 * run the migration before they touch the key, and Get() does so through Find(), so callers need
 * no set-up call.
 */
#include "libs/app/AppInfoRepository.h"

#include "libs/app/AppInfoDto.h"
#include "libs/storage/StorageService.h"
#include "libs/storage/StoredDocument.h"

namespace Morvane::App::Data {
namespace {

constexpr const char* kKey = "app_info";
constexpr const char* kOldKey = "user";

bool& Migrated() {
  static bool migrated = false;
  return migrated;
}

}  // namespace

void AppInfoRepository::Migrate() {
  if (Migrated()) return;
  // Set before the copy, so a copy that throws is not tried again until ResetMigration().
  Migrated() = true;
  using Storage::StorageService;
  // A record already under the new key wins; older text does not overwrite it.
  if (StorageService::Has(kOldKey) && !StorageService::Has(kKey)) {
    StorageService::SaveString(kKey, StorageService::GetString(kOldKey));
  }
}

Domain::AppInfo AppInfoRepository::Get() {
  if (auto info = Find()) return *info;
  // The default fields give both dates as Unix second 0, both counters raised from 0 to 1, and no
  // id or version. Nothing is saved.
  return AppInfoDto().ToModel();
}

std::optional<Domain::AppInfo> AppInfoRepository::Find() {
  Migrate();
  if (!Storage::StorageService::Has(kKey)) return std::nullopt;
  return Storage::StoredDocument::Read(
      kKey, "{}",
      [](const Storage::Json::JsonDocument& document) -> std::optional<Domain::AppInfo> {
        return AppInfoDto::Read(document).ToModel();
      },
      std::optional<Domain::AppInfo>());
}

void AppInfoRepository::Save(const Domain::AppInfo& info) {
  Migrate();
  Storage::StorageService::SaveString(kKey, AppInfoDto::FromModel(info).ToJson());
}

bool AppInfoRepository::Exists() {
  Migrate();
  return Storage::StorageService::Has(kKey);
}

void AppInfoRepository::ResetMigration() { Migrated() = false; }

}  // namespace Morvane::App::Data
