#include "app/screens/pledge/PledgeView.h"

#include <stdexcept>

#include "core/reactivex/Observables.h"
#include "libs/navigation/NavigationService.h"
#include "libs/storage/StorageService.h"
#include "libs/utils/ui/AnimationExtensions.h"

namespace Application::Core::View::Screens::Pledge {

using Morvane::Navigation::NavigationService;
using Morvane::Reactivex::Observables::Timer;
using Morvane::Utils::UI::AnimationExtensions;

void PledgeView::OnShow() {
  if (!backButton || !pledgeButton || !congrats || !textInput) {
    throw std::logic_error("PledgeView is missing a layout field");
  }
  // The back key is polled in Update, so that it can be ignored while the pledge is taken.
  NavigationService::DisableBack();
  OwnWhileShown(pledgeButton->OnClick().Subscribe([this] { Pledge(); }));
  disposables_.Add(backButton->OnClick().Subscribe([this] { Back(); }));
  textInput->SetTextWithoutNotify(Morvane::Storage::StorageService::GetString(kReasonKey, ""));
  congrats->SetActive(false);
}

void PledgeView::Update(float) {
  if (!isPledging_ && NavigationService::IsBackPressed()) Back();
}

void PledgeView::Pledge() {
  // A second press during the thanks changes nothing: today is already pledged.
  if (isPledging_) return;
  isPledging_ = true;
  if (pledge) pledge();
  ShowCongrats();
}

void PledgeView::ShowCongrats() {
  disposables_.Dispose();
  congrats->SetActive(true);
  Own(AnimationExtensions::FadeIn(*congrats, kFadeSeconds));
  // Started when due: a fade out sets its starting alpha at once, which would cut the fade in.
  Own(Timer(kFadeOutAfterSeconds).Subscribe([this](int64_t) {
    Own(AnimationExtensions::FadeOut(*congrats, kFadeSeconds));
  }));
  Own(Timer(kLeaveAfterSeconds).Subscribe([this](int64_t) { Back(); }));
}

void PledgeView::OnHide() {
  Morvane::Storage::StorageService::SaveString(kReasonKey, textInput->Text());
}

void PledgeView::OnDestroy() { disposables_.Dispose(); }

void PledgeView::Back() {
  if (back) back();
}

}  // namespace Application::Core::View::Screens::Pledge
