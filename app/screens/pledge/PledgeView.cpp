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
  using Morvane::Storage::StorageService;
  const std::string reason = StorageService::GetString(kReasonKey, "");
  // Only a reason that is there counts as stored: leaving stores the field even when empty.
  storedReason_.reset();
  if (StorageService::Has(kReasonKey)) storedReason_ = reason;
  textInput->SetTextWithoutNotify(reason);
  congrats->SetActive(false);
  leaveGuard_ = NavigationService::SetLeaveGuard([this] { return SaveReason(); });
}

void PledgeView::Update(float) {
  if (!isPledging_ && NavigationService::IsBackPressed()) Back();
}

void PledgeView::Pledge() {
  // A second press during the thanks changes nothing: today is already pledged.
  if (isPledging_) return;
  isPledging_ = true;
  if (pledge && !pledge()) {
    isPledging_ = false;
    if (tellNotSaved) tellNotSaved("pledge_save_failed");
    return;
  }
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
  Own(Timer(kLeaveAfterSeconds).Subscribe([this](int64_t) {
    if (SaveReason()) {
      Back();
      return;
    }
    // The reason could not be stored and the person was told. The pledge is taken, so the
    // screen is simply back to editing, with the way out open again.
    isPledging_ = false;
    congrats->SetActive(false);
    disposables_.Add(backButton->OnClick().Subscribe([this] { Back(); }));
  }));
}

bool PledgeView::SaveReason() {
  const std::string reason = textInput->Text();
  if (storedReason_ == reason) return true;
  if (!Morvane::Storage::StorageService::SaveString(kReasonKey, reason)) {
    if (tellNotSaved) tellNotSaved("pledge_reason_save_failed");
    return false;
  }
  storedReason_ = reason;
  return true;
}

void PledgeView::OnHide() {
  NavigationService::ClearLeaveGuard(leaveGuard_);
  // Leaving without a navigation (the app shutting down) still stores the words.
  SaveReason();
}

void PledgeView::OnDestroy() { disposables_.Dispose(); }

void PledgeView::Back() {
  if (back) back();
}

}  // namespace Application::Core::View::Screens::Pledge
