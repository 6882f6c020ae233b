/*
 * Creates the device id on first request, returns the stored one afterwards, and derives a number
 * from it by hashing.
 */
#include "libs/app/UniqueDeviceIdentifierUtils.h"

#include <limits>

#include "libs/app/IdGeneratorUtils.h"
#include "libs/storage/StorageService.h"

namespace Morvane::Utils {
namespace {
constexpr const char* kKey = "device_id";
}

std::string UniqueDeviceIdentifierUtils::GetAsString() {
  Platform::PreferencesStore& store = Storage::StorageService::Store();
  std::string id = store.GetString(kKey, "");
  if (!id.empty()) return id;
  id = IdGeneratorUtils::Generate();
  store.SetString(kKey, id);
  // Flushed before the id is handed out: if it were lost, the next launch would get another id and
  // another number.
  store.Flush();
  return id;
}

std::int32_t UniqueDeviceIdentifierUtils::GetAsInt() { return Hash(GetAsString()); }

std::int32_t UniqueDeviceIdentifierUtils::Hash(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  // Read as unsigned, since a negative char would sign-extend and flip the upper bits too.
  for (unsigned char byte : text) {
    hash ^= byte;
    hash *= 16777619u;
  }
  const auto value = static_cast<std::int32_t>(hash);
  // Negating this value would overflow, which is undefined. Empty text skips the loop and gives
  // 2128831035.
  if (value == std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::max();
  return value < 0 ? -value : value;
}

}  // namespace Morvane::Utils
