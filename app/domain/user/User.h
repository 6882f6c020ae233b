#pragma once

#include <optional>
#include <string>

namespace Application::Core::Domain::User {

// The profile given on the welcome screen. Every field is absent until it is given; the values
// are the value parts of the onboarding tags ("female", "25-34", "patient").
class User {
 public:
  // Copies, so that reading a field of a profile fresh from the repository
  // (repository.Get().GetAge()) never holds on to a destroyed object.
  std::optional<std::string> GetAge() const { return age_; }
  std::optional<std::string> GetRole() const { return role_; }
  std::optional<std::string> GetGender() const { return gender_; }
  void SetAge(std::optional<std::string> age) { age_ = std::move(age); }
  void SetRole(std::optional<std::string> role) { role_ = std::move(role); }
  void SetGender(std::optional<std::string> gender) { gender_ = std::move(gender); }

  bool operator==(const User&) const = default;

 private:
  std::optional<std::string> age_;
  std::optional<std::string> role_;
  std::optional<std::string> gender_;
};

}  // namespace Application::Core::Domain::User
