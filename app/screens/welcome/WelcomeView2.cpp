/*
 * Turns the two chip choices into a stored profile and leads on to home. OnShow subscribes the
 * start button and fills the chip groups; a tap runs Continue, which either shows a dialog and
 * returns or saves the user and hands over to FetchThenOpenHome. The save comes before the fetch,
 * so a failed fetch does not lose the choice.
 */
#include "app/screens/welcome/WelcomeView2.h"

#include <stdexcept>
#include <string>

#include "app/domain/tags/Tag.h"
#include "app/domain/tags/Tags.h"
#include "core/log/Log.h"
#include "core/reactivex/Observables.h"
#include "libs/dialogs/DialogService.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/utils/ui/ReactiveExtensions.h"

namespace Application::Core::View::Screens::Welcome {

using Domain::Tags::Tag;
using Domain::Tags::TagPtr;
using Morvane::Localizations::LocalizationService;
using Morvane::Reactivex::Observable;
using Morvane::Reactivex::Unit;

void WelcomeView2::OnShow() {
  // openHome and fetchConfiguration are not checked here: both may be empty, and the code that
  // uses them tests for that.
  if (!startButton || !genderTags || !ageTagsTags || !userService) {
    throw std::logic_error("WelcomeView2 is missing a layout field");
  }
  OwnWhileShown(startButton->OnClick().Subscribe([this] { Continue(); }));
  genderTags->Initialize(Tag::GetAll("gender"), 1);
  ageTagsTags->Initialize(Tag::GetAll("age"), 1);
}

void WelcomeView2::Continue() {
  const std::vector<TagPtr>& genders = genderTags->GetTags();
  const TagPtr& role = Domain::Tags::Tags::Get().Patient;
  const std::vector<TagPtr>& ages = ageTagsTags->GetTags();
  if (genders.empty() || ages.empty()) {
    Own(Morvane::Dialogs::DialogService::ShowDialog(
            LocalizationService::GetText("welcome_about_you"),
            LocalizationService::GetText("welcome_complete"),
            LocalizationService::GetText("accept"))
            .Subscribe());
    return;
  }
  // Changes a local copy of the current user, so nothing is stored until SaveUser.
  Domain::User::User user = userService->GetUser();
  user.SetRole(role->GetValue());
  user.SetGender(genders.front()->GetValue());
  user.SetAge(ages.front()->GetValue());
  userService->SaveUser(user);
  FetchThenOpenHome();
}

void WelcomeView2::FetchThenOpenHome() {
  // A slow or failed fetch must never keep the user here: whichever way it ends (even a fetch
  // that cannot start), home opens, and only once.
  Observable<Unit> fetch = Morvane::Reactivex::Observables::Empty<Unit>();
  // If the call throws, `fetch` stays the empty observable, which completes without a value and
  // opens home through the completion handler.
  try {
    if (fetchConfiguration) fetch = fetchConfiguration();
  } catch (const std::exception& error) {
    Platform::Log::Error(std::string("The remote configuration could not be fetched: ") +
                         error.what());
  }
  // The copies of openOnce share this flag. A fetch that reports a value calls it twice, for the
  // value and then for the completion that Take(1) sends; the second call finds true and returns.
  auto opened = std::make_shared<bool>(false);
  auto openOnce = [this, opened] {
    if (*opened) return;
    *opened = true;
    if (openHome) openHome();
  };
  Own(Morvane::Utils::UI::ReactiveExtensions::WithLoader(
          fetch.Take(1).Timeout(kFetchTimeoutSeconds))
          .Subscribe([openOnce](const Unit&) { openOnce(); },
                     [openOnce](const auto&) { openOnce(); }, [openOnce] { openOnce(); }));
}

}  // namespace Application::Core::View::Screens::Welcome
