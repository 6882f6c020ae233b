/*
 * Passes profile reads and saves to the repository and reports saved values to analytics.
 */
#include "app/domain/user/UserService.h"

#include <stdexcept>
#include <utility>

namespace Application::Core::Domain::User {

UserService::UserService(std::shared_ptr<UserRepository> repository,
                         SetUserProperty setUserProperty)
    : repository_(std::move(repository)), setUserProperty_(std::move(setUserProperty)) {
  // Refused here so that GetUser and SaveUser can use the pointer without checking it.
  if (!repository_) throw std::invalid_argument("UserService needs a UserRepository");
}

User UserService::GetUser() const { return repository_->Get(); }

void UserService::SaveUser(const User& user) {
  repository_->Save(user);
  // An empty function means no analytics; calling it would throw std::bad_function_call. The
  // profile is already saved by then.
  if (!setUserProperty_) return;
  setUserProperty_("user_age", user.GetAge());
  setUserProperty_("user_role", user.GetRole());
  setUserProperty_("user_gender", user.GetGender());
}

}  // namespace Application::Core::Domain::User
