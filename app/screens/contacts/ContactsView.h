#pragma once

#include <string>
#include <vector>

#include "app/screens/contacts/ContactFilter.h"
#include "platform/addressbook/AddressBookContact.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"
#include "platform/engine/widgets/RecyclingList.h"
#include "platform/engine/widgets/TextInput.h"

namespace Application::Core::View::Screens::Contacts {

// One cell of the picker: a name and "type: number", the whole cell a button.
class ContactView : public Engine::Component {
 public:
  Engine::Button* selectButton = nullptr;
  Engine::Label* nameText = nullptr;
  Engine::Label* phoneText = nullptr;

  void SetData(const AddressBook::Domain::AddressBookContact& contact,
               const AddressBook::Domain::AddressBookPhone& phone);
  const AddressBook::Domain::AddressBookContact& Contact() const { return contact_; }
  const AddressBook::Domain::AddressBookPhone& Phone() const { return phone_; }

 private:
  AddressBook::Domain::AddressBookContact contact_;
  AddressBook::Domain::AddressBookPhone phone_{"", ""};
};

// The contact picker: every number of every address-book entry, one cell each, filtered by name
// as the person types; choosing one stores it as a trusted contact and goes back. "Add someone by
// hand" opens a name and a number field instead, for people who are in no file.
//
// The address book is read off the frame loop; "loading_contacts" shows meanwhile. An empty
// address book says where a ".vcf" file goes.
class ContactsView : public Engine::Component {
 public:
  using Entry = ContactFilter::Entry;

  // Template fields.
  Engine::Label* descriptionText = nullptr;
  Engine::TextInput* searchInput = nullptr;
  Engine::RecyclingList* list = nullptr;
  Engine::Button* backButton = nullptr;
  Engine::Button* addByHandButton = nullptr;
  Engine::Node* manualCard = nullptr;
  Engine::TextInput* nameInput = nullptr;
  Engine::TextInput* numberInput = nullptr;
  Engine::Button* saveButton = nullptr;
  Engine::Node& (*makeCell)(Engine::Node& content) = nullptr;

  void Filter();
  const std::vector<Entry>& Shown() const { return shown_; }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void Update(float deltaTime) override;

 private:
  void OnLoaded(const std::vector<AddressBook::Domain::AddressBookContact>& contacts);
  void FillCell(Engine::Node& cell, int index);
  void Store(const std::string& name, const std::string& number);
  void ShowManual(bool shown);

  std::vector<AddressBook::Domain::AddressBookContact> contacts_;
  ContactFilter filter_;
  std::vector<Entry> shown_;
  std::string search_;
  bool searched_ = false;
};

}  // namespace Application::Core::View::Screens::Contacts
