/*
 * Reads and writes the rating state through StorageService, with a missing key read as zero.
 */
#include "libs/feedback/AppRaterRepository.h"

#include "libs/storage/StorageService.h"

namespace Morvane::Feedback {

using Storage::StorageService;

int AppRaterRepository::GetScore() { return StorageService::GetInt(kScoreKey, 0); }

void AppRaterRepository::SetScore(int score) { StorageService::SaveInt(kScoreKey, score); }

// Exactly 1 means rated; a missing key or another number does not.
bool AppRaterRepository::HasRated() { return StorageService::GetInt(kRatedKey, 0) == 1; }

}  // namespace Morvane::Feedback
