#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/domain/user/User.h"
#include "app/domain/user/UserRepository.h"

namespace Application::Core::Domain::User {

// Reads and saves the profile and tells analytics about it. Analytics is reached through one
// function that sets a user property (an absent value clears it), so the profile code does not
// depend on which analytics services are switched on.
class UserService {
 public:
  using SetUserProperty =
      std::function<void(std::string_view name, const std::optional<std::string>& value)>;

  UserService(std::shared_ptr<UserRepository> repository, SetUserProperty setUserProperty);

  User GetUser() const;
  // Stores the profile, then sets "user_age", "user_role" and "user_gender", in that order.
  void SaveUser(const User& user);

 private:
  std::shared_ptr<UserRepository> repository_;
  SetUserProperty setUserProperty_;
};

}  // namespace Application::Core::Domain::User
