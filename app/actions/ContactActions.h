#pragma once

#include <memory>
#include <vector>

#include "app/actions/CallNumber.h"
#include "app/domain/contacts/Contact.h"
#include "app/domain/contacts/ContactsRepository.h"

namespace Application::Core::Actions {

// The stored trusted contacts, in slot order.
class GetContacts {
 public:
  explicit GetContacts(std::shared_ptr<Domain::Contacts::ContactsRepository> repository)
      : repository_(std::move(repository)) {}
  std::vector<Domain::Contacts::Contact> Execute() const { return repository_->GetAll(); }

 private:
  std::shared_ptr<Domain::Contacts::ContactsRepository> repository_;
};

// Stores one more trusted contact. Nothing is stored when the three slots are full, when the
// number is one a phone could not dial (letters, control characters, nothing but signs) or when
// the name is empty; the result says which, so the screen can say it plainly.
class AddContact {
 public:
  enum class Result { Added, Full, NotANumber, NoName, NotStored };

  explicit AddContact(std::shared_ptr<Domain::Contacts::ContactsRepository> repository)
      : repository_(std::move(repository)) {}
  Result Execute(const Domain::Contacts::Contact& contact) const;

 private:
  std::shared_ptr<Domain::Contacts::ContactsRepository> repository_;
};

// Removes every stored contact with the same name and number.
class DeleteContact {
 public:
  explicit DeleteContact(std::shared_ptr<Domain::Contacts::ContactsRepository> repository)
      : repository_(std::move(repository)) {}
  bool Execute(const Domain::Contacts::Contact& contact) const {
    return repository_->Delete(contact);
  }

 private:
  std::shared_ptr<Domain::Contacts::ContactsRepository> repository_;
};

// Calls a trusted contact: the number without spaces and hyphens, as a "tel:" link, through
// CallNumber's checked path.
class MakeCall {
 public:
  CallNumber::Result Execute(const Domain::Contacts::Contact& contact) const {
    return CallNumber().Execute(contact.GetName(), contact.GetPhone());
  }
};

}  // namespace Application::Core::Actions
