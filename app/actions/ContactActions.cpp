/*
 * Checks name, number and free space in that order and writes only when all three pass, so the
 * first failure decides the result.
 */
#include "app/actions/ContactActions.h"

#include "platform/phone/PhoneLink.h"

namespace Application::Core::Actions {

AddContact::Result AddContact::Execute(const Domain::Contacts::Contact& contact) const {
  if (contact.GetName().find_first_not_of(" \t") == std::string::npos) return Result::NoName;
  // Only this check uses the cleaned number; the contact is handed on as entered.
  if (!Platform::PhoneLink::IsPlausible(Platform::PhoneLink::Clean(contact.GetPhone())))
    return Result::NotANumber;
  std::vector<Domain::Contacts::Contact> contacts = repository_->GetAll();
  if (contacts.size() >= Domain::Contacts::ContactsRepository::kMaxContacts) return Result::Full;
  return repository_->Add(contact) ? Result::Added : Result::NotStored;
}

}  // namespace Application::Core::Actions
