#pragma once

#include <string>

namespace Application::Core::Domain::Contacts {

// A trusted person: the name and the number exactly as chosen (not cleaned).
class Contact {
 public:
  Contact(std::string name, std::string phone) : name_(std::move(name)), phone_(std::move(phone)) {}
  const std::string& GetName() const { return name_; }
  const std::string& GetPhone() const { return phone_; }
  // The identity deletion goes by: the name immediately followed by the phone.
  std::string GeId() const { return name_ + phone_; }

 private:
  std::string name_;
  std::string phone_;
};

}  // namespace Application::Core::Domain::Contacts
