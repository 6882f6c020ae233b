/*
 * Keeps one stored string per experiment, with reading, checking and saving all using the same key
 * function.
 */
#include "libs/experiments/SegmentRepository.h"

#include "libs/storage/StorageService.h"

namespace Morvane::Experiments {
namespace {
// Changing this prefix would hide the segments already stored, and devices would be drawn again.
std::string Key(const std::string& experiment) { return "experiment_" + experiment; }
}  // namespace

std::optional<std::string> SegmentRepository::Get(const std::string& experiment) {
  // Keeps "nothing stored" distinct from a stored empty string.
  if (!Has(experiment)) return std::nullopt;
  return Storage::StorageService::GetString(Key(experiment));
}

bool SegmentRepository::Has(const std::string& experiment) {
  return Storage::StorageService::Has(Key(experiment));
}

void SegmentRepository::Save(const std::string& experiment, const std::string& segment) {
  Storage::StorageService::SaveString(Key(experiment), segment);
}

}  // namespace Morvane::Experiments
