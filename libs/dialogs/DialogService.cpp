/*
 * Turns a dialog's button press into a one-shot stream. Both public overloads go through the local
 * Show, which draws the alert on subscription and carries the press from the overlay's callback
 * through MainThread::Post to the observer. The one-button form then replaces the text with a
 * Unit.
 */
#include "libs/dialogs/DialogService.h"

#include <utility>

#include "core/reactivex/MainThread.h"
#include "libs/dialogs/DialogContent.h"
#include "libs/dialogs/DialogOverlay.h"

namespace Morvane::Dialogs {

using Reactivex::Disposable;
using Reactivex::Error;
using Reactivex::MainThread;
using Reactivex::Observable;
using Reactivex::Observer;
using Reactivex::Unit;

namespace {

Observable<std::string> Show(DialogContent content) {
  return Observable<std::string>(
      [content = std::move(content)](const Observer<std::string>& observer) {
        // The observer is captured by value in both lambdas because the press comes after this
        // function has returned.
        bool shown = DialogOverlay::Show(content, [observer](const std::string& pressed) {
          // The press is handled inside input delivery; the caller hears of it one frame later.
          MainThread::Post([observer, pressed] {
            observer.OnNext(pressed);
            observer.OnCompleted();
          });
        });
        // This error reaches the caller while it is still subscribing, unlike an answer, which is
        // posted.
        if (!shown)
          observer.OnError(Error::Failure("no engine stage is running to show the dialog on"));
        return Disposable();
      });
}

}  // namespace

Observable<Unit> DialogService::ShowDialog(std::string title, std::string message,
                                           std::string button) {
  return Show({std::move(title), std::move(message), {std::move(button)}})
      .Map([](const std::string&) { return Unit{}; });
}

Observable<std::string> DialogService::ShowDialog(std::string title, std::string message,
                                                  std::string positiveButton,
                                                  std::string negativeButton) {
  // The list takes the negative caption first, the reverse of the parameter order.
  return Show({std::move(title),
               std::move(message),
               {std::move(negativeButton), std::move(positiveButton)}});
}

}  // namespace Morvane::Dialogs
