#pragma once

#include <string>
#include <vector>

namespace AddressBook::Domain {

// One number of an address-book entry, as the address book holds it, with its label ("Home").
class AddressBookPhone {
 public:
  AddressBookPhone(std::string number, std::string type)
      : number_(std::move(number)), type_(std::move(type)) {}
  const std::string& GetNumber() const { return number_; }
  const std::string& GetType() const { return type_; }

 private:
  std::string number_;
  std::string type_;
};

// One entry of the device's address book: its own id, the name and every number, in order.
class AddressBookContact {
 public:
  AddressBookContact() = default;
  AddressBookContact(std::string id, std::string name, std::vector<AddressBookPhone> phones)
      : id_(std::move(id)), name_(std::move(name)), phones_(std::move(phones)) {}
  const std::string& GetId() const { return id_; }
  const std::string& GetName() const { return name_; }
  const std::vector<AddressBookPhone>& GetPhones() const { return phones_; }

 private:
  std::string id_;
  std::string name_;
  std::vector<AddressBookPhone> phones_;
};

}  // namespace AddressBook::Domain
