#pragma once

#include <memory>

#include "app/domain/contacts/ContactsRepository.h"
#include "app/domain/learnings/OwnLearningRepository.h"
#include "app/domain/passcode/PasscodeRepository.h"
#include "app/domain/tracks/DailyTracksRepository.h"
#include "app/domain/user/TutorialRepository.h"
#include "app/domain/user/UserRepository.h"

namespace Application::Core::Infra::Providers {

// The app's repositories, the only way to its stored data, each a process-wide singleton built
// on first request with no arguments. Each owns its storage keys and rewrites its whole document
// on every change.
class RepositoryProvider {
 public:
  static std::shared_ptr<Domain::User::UserRepository> UserRepository();
  static std::shared_ptr<Domain::User::TutorialRepository> TutorialRepository();
  static std::shared_ptr<Domain::Tracks::DailyTracksRepository> DailyTracksRepository();
  static std::shared_ptr<Domain::Contacts::ContactsRepository> ContactsRepository();
  static std::shared_ptr<Domain::Passcode::PasscodeRepository> PasscodeRepository();
  static std::shared_ptr<Domain::Learnings::OwnLearningRepository> OwnLearningRepository();
};

}  // namespace Application::Core::Infra::Providers
