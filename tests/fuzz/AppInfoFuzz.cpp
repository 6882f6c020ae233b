// "app_info", what the app knows of its own installation (also read from the older "user").
#include "libs/app/AppInfoRepository.h"
#include "tests/fuzz/StoredInput.h"

using Morvane::App::Data::AppInfoRepository;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const bool old = size > 0 && data[0] == 'u';
  Fuzz::StoredInput input(old ? "user" : "app_info", Fuzz::Text(data, size));
  AppInfoRepository::ResetMigration();
  const auto info = AppInfoRepository::Get();
  AppInfoRepository::Save(info);
  (void)AppInfoRepository::Get();
  return 0;
}
