/*
 * Wraps a confirmation question in a stream that changes today's track when the answer is yes.
 * Execute only builds the stream; subscribing asks the question, and the pressed label is then
 * mapped to the emitted bool. The write happens inside that mapping, before the subscriber hears
 * the result.
 */
#include "app/actions/ResetCounter.h"

#include "app/domain/tags/Tags.h"
#include "libs/dialogs/DialogService.h"
#include "libs/localizations/LocalizationService.h"

namespace Application::Core::Actions {

using Morvane::Localizations::LocalizationService;
using Morvane::Reactivex::Observable;
using Morvane::Reactivex::Observer;
using Morvane::Utils::DateTime;

namespace {

Observable<std::string> AskWithDialog(std::string title, std::string message, std::string positive,
                                      std::string negative) {
  return Morvane::Dialogs::DialogService::ShowDialog(std::move(title), std::move(message),
                                                     std::move(positive), std::move(negative));
}

}  // namespace

ResetCounter::ResetCounter(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository,
                           Ask ask)
    : repository_(std::move(repository)), ask_(ask ? std::move(ask) : Ask(&AskWithDialog)) {}

Observable<bool> ResetCounter::Execute() const {
  // The stream holds copies of the repository pointer and the question instead of `this`, so it
  // can outlive the action.
  return Observable<bool>([repository = repository_, ask = ask_](const Observer<bool>& observer) {
    // Fetched once, so the answer is compared with the very label that was shown, even if the
    // language changes meanwhile.
    const std::string yes = LocalizationService::GetText("yes");
    return ask(LocalizationService::GetText("reset_counter"),
               LocalizationService::GetText("reset_counter_message"), yes,
               LocalizationService::GetText("cancel"))
        .Map([repository, yes](const std::string& pressed) {
          const bool confirmed = pressed == yes;
          if (confirmed) {
            // The day is taken when the answer arrives: a question asked at 23:59 and confirmed at
            // 00:01 marks the new day.
            Domain::Tracks::DailyTrack track = repository->Get(DateTime::Now());
            track.SelectTag(Domain::Tags::Tags::Get().No, 1);
            // Read again: the answer may come long after the question was asked.
            track.SetDate(DateTime::Now());
            if (!repository->Save(track)) {
              // This dialog is not waited for; false is emitted while it may still be open.
              Morvane::Dialogs::DialogService::ShowDialog(
                  LocalizationService::GetText("not_saved_title"),
                  LocalizationService::GetText("counter_reset_failed"),
                  LocalizationService::GetText("close"))
                  .Subscribe();
              return false;
            }
          }
          return confirmed;
        })
        .Subscribe(observer);
  });
}

}  // namespace Application::Core::Actions
