/*
 * Loads the address book, lists its numbers as pressable cells and passes a chosen or typed number
 * to the AddContact action. Loaded contacts are copied into contacts_, the filter turns them into
 * shown_, which holds indexes into contacts_, and the list takes its length and its cells from
 * shown_. Those two must therefore change together. OnCreate wires the list once, while OnShow
 * renews the button subscriptions and starts a new load. Cells and the hand-entry card both end in
 * Store, which leaves the screen only when the contact was added.
 */
#include "app/screens/contacts/ContactsView.h"

#include <stdexcept>

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "libs/dialogs/DialogService.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/utils/StringEx.h"
#include "platform/addressbook/AddressBookService.h"
#include "platform/addressbook/ProxyFactory.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Contacts {
namespace {

using Infra::Providers::ActionProvider;
using Infra::Providers::NavigationProvider;
using Morvane::Localizations::LocalizationService;
using Morvane::Utils::StringEx;

// Used for the dialog's title and button; the message is passed on in the casing of its localized
// text.
std::string Localized(const char* key) {
  return StringEx::ToTitleCase(LocalizationService::GetText(key));
}

// Results without a case of their own share the general "contacts_not_stored" text. Store has
// already dealt with Added before it calls this, since Added would fall into the default too.
const char* RefusalKey(Actions::AddContact::Result result) {
  switch (result) {
    case Actions::AddContact::Result::Full: return "contacts_full";
    case Actions::AddContact::Result::NotANumber: return "call_number_invalid";
    case Actions::AddContact::Result::NoName: return "contacts_no_name";
    default: return "contacts_not_stored";
  }
}

}  // namespace

void ContactView::SetData(const AddressBook::Domain::AddressBookContact& contact,
                          const AddressBook::Domain::AddressBookPhone& phone) {
  // The cell keeps its own copies, so a press reads what the cell shows even if contacts_ has been
  // replaced since.
  contact_ = contact;
  phone_ = phone;
  nameText->SetText(contact.GetName());
  // A phone without a type shows the bare number; type "mobile" and number "555" give "mobile:
  // 555".
  phoneText->SetText(phone.GetType().empty() ? phone.GetNumber()
                                             : phone.GetType() + ": " + phone.GetNumber());
}

void ContactsView::OnCreate() {
  // The methods below use these pointers without testing them, so a gap in the layout has to stop
  // the screen here.
  if (!descriptionText || !searchInput || !list || !backButton || !addByHandButton || !manualCard ||
      !nameInput || !numberInput || !saveButton || !makeCell) {
    throw std::logic_error("ContactsView is missing a layout field");
  }
  // Rows are reused for other items: each gets one subscription for the screen's life, which
  // stores whatever the row shows when it is pressed.
  list->SetSource([this] { return static_cast<int>(shown_.size()); },
                  [this](Engine::Node& content) -> Engine::Node& {
                    Engine::Node& cell = makeCell(content);
                    auto* view = cell.GetComponent<ContactView>();
                    Own(view->selectButton->OnClick().Subscribe([this, view] {
                      Store(view->Contact().GetName(), view->Phone().GetNumber());
                    }));
                    return cell;
                  },
                  [this](Engine::Node& cell, int index) { FillCell(cell, index); });
}

void ContactsView::OnShow() {
  descriptionText->SetText(LocalizationService::GetText("loading_contacts"));
  // Makes the next Update filter again, even when the search text is the same as at the last
  // showing.
  searched_ = false;
  ShowManual(false);
  OwnWhileShown(backButton->OnClick().Subscribe([] { NavigationProvider::Back(); }));
  OwnWhileShown(
      addByHandButton->OnClick().Subscribe([this] { ShowManual(!manualCard->ActiveSelf()); }));
  OwnWhileShown(
      saveButton->OnClick().Subscribe([this] { Store(nameInput->Text(), numberInput->Text()); }));
  // A failed load changes only the description; contacts_ and shown_ keep what an earlier showing
  // loaded.
  OwnWhileShown(AddressBook::AddressBookService::Load().Subscribe(
      [this](const AddressBook::AddressBookService::ContactList& contacts) { OnLoaded(contacts); },
      [this](const Morvane::Reactivex::Error&) {
        descriptionText->SetText(LocalizationService::GetText("contacts_not_loaded"));
      }));
}

void ContactsView::Update(float) {
  // The field is polled each frame and compared with the text last filtered by. The flag is needed
  // for the first pass: an empty field equals the initial empty search_, so the comparison alone
  // would skip it.
  if (searched_ && searchInput->Text() == search_) return;
  searched_ = true;
  search_ = searchInput->Text();
  Filter();
}

void ContactsView::OnLoaded(const std::vector<AddressBook::Domain::AddressBookContact>& contacts) {
  // From here until Filter() at the end, shown_ still holds indexes made for the previous
  // contacts, so the list must not be reloaded in between.
  contacts_ = contacts;
  filter_.SetContacts(contacts_);
  if (filter_.Size() == 0) {
    const std::string where = AddressBook::Proxy::ProxyFactory::SourceHint();
    descriptionText->SetText(where.empty()
                                 ? LocalizationService::GetText("contacts_empty")
                                 : LocalizationService::GetText("contacts_empty_x", where));
  } else if (AddressBook::AddressBookService::Skipped() > 0) {
    descriptionText->SetText(LocalizationService::GetText("select_contact") + "\n" +
                             LocalizationService::GetText("contacts_some_skipped"));
  } else {
    descriptionText->SetText(LocalizationService::GetText("select_contact"));
  }
  Filter();
}

void ContactsView::Filter() {
  shown_ = filter_.Filter(searchInput->Text());
  list->Reload();
}

void ContactsView::FillCell(Engine::Node& cell, int index) {
  // An index outside shown_ leaves the cell as it was instead of reading past the end.
  if (index < 0 || index >= static_cast<int>(shown_.size())) return;
  // An entry is a pair of indexes: contact 2 with phone 1 means the second number of the third
  // contact.
  const Entry entry = shown_[static_cast<size_t>(index)];
  cell.SetName("contact_" + std::to_string(index));
  auto* view = cell.GetComponent<ContactView>();
  const auto& contact = contacts_[entry.contact];
  view->SetData(contact, contact.GetPhones()[entry.phone]);
}

void ContactsView::Store(const std::string& name, const std::string& number) {
  const auto result =
      ActionProvider::AddContact()->Execute(Domain::Contacts::Contact(name, number));
  // After a refusal the screen stays open with the typed texts untouched, so the person can
  // correct them and save again.
  if (result == Actions::AddContact::Result::Added) {
    NavigationProvider::Back();
    return;
  }
  Morvane::Dialogs::DialogService::ShowDialog(Localized("contacts_not_added"),
                                              LocalizationService::GetText(RefusalKey(result)),
                                              Localized("accept"))
      .Subscribe();
}

void ContactsView::ShowManual(bool shown) {
  // The card and the list are switched together so that exactly one is active. The card's own
  // active flag is the only record of the mode, and the "by hand" button toggles by reading it.
  manualCard->SetActive(shown);
  list->GetNode().SetActive(!shown);
}

}  // namespace Application::Core::View::Screens::Contacts
