#include "app/screens/card/CardView.h"

#include <stdexcept>

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "libs/localizations/LocalizationService.h"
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
  textInput->SetText(StorageService::GetString(kStorageKey, ""));
  started_ = false;
  ShowCard();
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

void CardView::OnHide() { StorageService::SaveString(kStorageKey, textInput->Text()); }

void ShareView::OnCreate() {
  if (!closeButton || !shareButton) throw std::logic_error("ShareView is missing a layout field");
}

void ShareView::OnShow() {
  OwnWhileShown(closeButton->OnClick().Subscribe([] { NavigationProvider::Back(); }));
  OwnWhileShown(shareButton->OnClick().Subscribe([] { ActionProvider::ShareApp()->Execute(); }));
}

}  // namespace Application::Core::View::Screens::Card
