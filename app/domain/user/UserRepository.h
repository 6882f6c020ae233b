#pragma once

#include <string_view>

#include "app/domain/user/User.h"

namespace Application::Core::Domain::User {

// The profile under "user", one JSON object. A missing key reads as a profile with nothing
// given. A stored text that cannot be read is kept under "user.unreadable" and read as an empty
// profile too, which sends the user through the welcome screen again rather than failing.
class UserRepository {
 public:
  static constexpr std::string_view kKey = "user";

  virtual ~UserRepository() = default;
  virtual User Get() const;
  // Written and flushed at once.
  virtual void Save(const User& user);
};

}  // namespace Application::Core::Domain::User
