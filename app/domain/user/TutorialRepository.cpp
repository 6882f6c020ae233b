/*
 * Stores one flag per tutorial step; reading and marking both build the key with KeyOf, so they
 * meet on the same value.
 */
#include "app/domain/user/TutorialRepository.h"

#include "libs/storage/StorageService.h"

namespace Application::Core::Domain::User {

using Morvane::Storage::StorageService;

bool TutorialRepository::IsDone(std::string_view step) const {
  return StorageService::GetBool(KeyOf(step), false);
}

void TutorialRepository::MarkDone(std::string_view step) {
  StorageService::SaveBool(KeyOf(step), true);
}

}  // namespace Application::Core::Domain::User
