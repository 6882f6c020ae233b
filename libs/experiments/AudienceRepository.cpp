/*
 * Tells the first call from later ones by whether a stored flag exists.
 */
#include "libs/experiments/AudienceRepository.h"

#include "libs/storage/StorageService.h"

namespace Morvane::Experiments {

bool AudienceRepository::IsNew() {
  constexpr const char* kKey = "experiment_audience";
  // Must be read before the save, which creates the key.
  const bool isNew = !Storage::StorageService::Has(kKey);
  Storage::StorageService::SaveBool(kKey, true);
  return isNew;
}

}  // namespace Morvane::Experiments
