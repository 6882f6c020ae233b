/*
 * Shows the stored contacts as call slots and handles their taps. On every show BuildSlots makes
 * the slot nodes, lets a template fill each one, then fetches the component the template added and
 * subscribes to its buttons. Deleting asks first, and on success the view does not edit its slots
 * but goes through NavigationProvider::Call.
 */
#include "app/screens/call/CallView.h"

#include <stdexcept>

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/call/SlotViews.h"
#include "libs/dialogs/DialogService.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/utils/StringEx.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Call {
namespace {

using Infra::Providers::ActionProvider;
using Infra::Providers::NavigationProvider;
using Morvane::Localizations::LocalizationService;
using Morvane::Utils::StringEx;

std::string Localized(const char* key) {
  return StringEx::ToTitleCase(LocalizationService::GetText(key));
}

}  // namespace

void CallView::OnCreate() {
  if (!slots || !backButton || !helpButton || !fillTemplate || !emptyTemplate) {
    throw std::logic_error("CallView is missing a layout field");
  }
}

void CallView::OnShow() {
  OwnWhileShown(backButton->OnClick().Subscribe([] { NavigationProvider::Back(); }));
  OwnWhileShown(helpButton->OnClick().Subscribe([] { NavigationProvider::Help(); }));
  BuildSlots();
}

void CallView::BuildSlots() {
  // Slots from an earlier show go first, or the new ones would be added after them.
  for (const auto& child : slots->Children()) child->Destroy();
  const std::vector<Domain::Contacts::Contact> contacts = ActionProvider::GetContacts()->Execute();
  // With one stored contact, slot 0 is filled and slots 1 and 2 are empty. Contacts beyond kSlots
  // are not shown.
  for (int position = 0; position < kSlots; ++position) {
    Engine::Node& slot = slots->AddChild("slot_" + std::to_string(position));
    if (position >= static_cast<int>(contacts.size())) {
      emptyTemplate(slot);
      auto* empty = slot.GetComponent<SlotEmptyView>();
      OwnWhileShown(empty->OnAdd().Subscribe([] { NavigationProvider::Contacts(); }));
      continue;
    }
    fillTemplate(slot);
    // The handlers below capture this copy by value, since the contacts vector is gone by the time
    // a button is pressed.
    const Domain::Contacts::Contact contact = contacts[static_cast<size_t>(position)];
    auto* fill = slot.GetComponent<SlotFillView>();
    fill->SetName(contact.GetName());
    fill->SetPhone(contact.GetPhone());
    OwnWhileShown(
        fill->OnCall().Subscribe([contact] { ActionProvider::MakeCall()->Execute(contact); }));
    OwnWhileShown(fill->OnDelete().Subscribe([this, contact] { AskToDelete(contact); }));
  }
}

void CallView::AskToDelete(const Domain::Contacts::Contact& contact) {
  // The dialog answers with a string that is compared with this one, so the text used as the
  // button's label is kept for the handler. An answer that differs from it leaves the contact
  // alone.
  const std::string yes = Localized("yes");
  Morvane::Dialogs::DialogService::ShowDialog(
      Localized("delete"), LocalizationService::GetText("delete_contact_confirmation"), yes,
      Localized("no"))
      .Subscribe([yes, contact](const std::string& pressed) {
        if (pressed != yes) return;
        if (!ActionProvider::DeleteContact()->Execute(contact)) {
          // The person stays in the list, which is what the store still holds.
          Morvane::Dialogs::DialogService::ShowDialog(
              Localized("not_saved_title"), LocalizationService::GetText("contacts_not_removed"),
              Localized("accept"))
              .Subscribe();
          return;
        }
        NavigationProvider::Call();
      });
}

}  // namespace Application::Core::View::Screens::Call
