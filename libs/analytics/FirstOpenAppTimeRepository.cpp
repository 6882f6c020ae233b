/*
 * Tells a first start from later ones by whether a date is stored under one key; asking writes
 * nothing, so ask before saving.
 */
#include "libs/analytics/FirstOpenAppTimeRepository.h"

#include "libs/storage/StorageService.h"

namespace Morvane::Analytics {
namespace {
constexpr const char* kKey = "first_open_app_time";
}

bool FirstOpenAppTimeRepository::IsFirstOpenApp() { return !Storage::StorageService::Has(kKey); }

Utils::DateTime FirstOpenAppTimeRepository::SaveFirsOpenAppTime() {
  const Utils::DateTime now = Utils::DateTime::Now();
  Storage::StorageService::SaveDate(kKey, now);
  return now;
}

}  // namespace Morvane::Analytics
