/*
 * Hands out the repositories through the argument-free Lazy, which default-constructs one on its
 * first request and returns the same object afterwards, so all callers share one instance. A
 * repository whose constructor gains a parameter needs the other Lazy, with an instantiator that
 * supplies it.
 */
#include "app/infra/providers/RepositoryProvider.h"

#include "app/infra/providers/Lazy.h"

namespace Application::Core::Infra::Providers {

std::shared_ptr<Domain::User::UserRepository> RepositoryProvider::UserRepository() {
  return Lazy<Domain::User::UserRepository>();
}

std::shared_ptr<Domain::User::TutorialRepository> RepositoryProvider::TutorialRepository() {
  return Lazy<Domain::User::TutorialRepository>();
}

std::shared_ptr<Domain::Tracks::DailyTracksRepository> RepositoryProvider::DailyTracksRepository() {
  return Lazy<Domain::Tracks::DailyTracksRepository>();
}

std::shared_ptr<Domain::Contacts::ContactsRepository> RepositoryProvider::ContactsRepository() {
  return Lazy<Domain::Contacts::ContactsRepository>();
}

std::shared_ptr<Domain::Passcode::PasscodeRepository> RepositoryProvider::PasscodeRepository() {
  return Lazy<Domain::Passcode::PasscodeRepository>();
}

std::shared_ptr<Domain::Learnings::OwnLearningRepository>
RepositoryProvider::OwnLearningRepository() {
  return Lazy<Domain::Learnings::OwnLearningRepository>();
}

}  // namespace Application::Core::Infra::Providers
