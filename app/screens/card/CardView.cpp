/*
 * Runs the card screen, which copies the typed text onto the note and stores it on leaving, and
 * the share invitation. Update polls the field and ShowCard touches the label only when the text
 * differs from shown_. Save compares the field with stored_ to skip needless writes. It is called
 * by the leave guard and again from OnHide, where it finds nothing to write if the guard has
 * already stored the same text.
 */
#include "app/screens/card/CardView.h"

#include <stdexcept>

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "libs/dialogs/DialogService.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/navigation/NavigationService.h"
#include "libs/storage/StorageService.h"

namespace Application::Core::View::Screens::Card {

using Infra::Providers::ActionProvider;
using Infra::Providers::NavigationProvider;
using Morvane::Storage::StorageService;

void CardView::OnCreate() {
  if (!sendButton || !backButton || !textInput || !cardText || !cardTransform) {
    throw std::logic_error("CardView is missing a layout field");
  }
}

void CardView::OnShow() {
  OwnWhileShown(sendButton->OnClick().Subscribe(
      [this] { ActionProvider::ShareCard()->Execute(*cardTransform); }));
  OwnWhileShown(backButton->OnClick().Subscribe([] { NavigationProvider::Back(); }));
  const std::string text = StorageService::GetString(kStorageKey, "");
  // Only a text that is there counts as stored: leaving stores the field even when empty.
  stored_.reset();
  if (StorageService::Has(kStorageKey)) stored_ = text;
  textInput->SetText(text);
  // Makes the next ShowCard set the label even if the text equals shown_. On a first show with
  // nothing stored both are empty, and without this the default message would not appear.
  started_ = false;
  ShowCard();
  leaveGuard_ = Morvane::Navigation::NavigationService::SetLeaveGuard([this] { return Save(); });
}

void CardView::Update(float) { ShowCard(); }

void CardView::ShowCard() {
  if (started_ && textInput->Text() == shown_) return;
  started_ = true;
  shown_ = textInput->Text();
  cardText->SetText(shown_.empty() ? Morvane::Localizations::LocalizationService::GetText(
                                         "communication_card_message")
                                   : shown_);
}

bool CardView::Save() {
  const std::string text = textInput->Text();
  // An optional without a value equals no string, so when nothing has been stored even an empty
  // field is written. With "abc" stored and unchanged, this returns without a write.
  if (stored_ == text) return true;
  if (!StorageService::SaveString(kStorageKey, text)) {
    using Morvane::Localizations::LocalizationService;
    Morvane::Dialogs::DialogService::ShowDialog(LocalizationService::GetText("not_saved_title"),
                                                LocalizationService::GetText("card_save_failed"),
                                                LocalizationService::GetText("close"))
        .Subscribe();
    return false;
  }
  // Set after the write has succeeded, so a refused text still differs from stored_ and the next
  // call tries again.
  stored_ = text;
  return true;
}

void CardView::OnHide() {
  // The guard's lambda captures this, so it is taken out when the view is hidden.
  Morvane::Navigation::NavigationService::ClearLeaveGuard(leaveGuard_);
  // Leaving without a navigation (the app shutting down) still stores the words.
  Save();
}

void ShareView::OnCreate() {
  if (!closeButton || !shareButton) throw std::logic_error("ShareView is missing a layout field");
}

void ShareView::OnShow() {
  OwnWhileShown(closeButton->OnClick().Subscribe([] { NavigationProvider::Back(); }));
  OwnWhileShown(shareButton->OnClick().Subscribe([] { ActionProvider::ShareApp()->Execute(); }));
}

}  // namespace Application::Core::View::Screens::Card
