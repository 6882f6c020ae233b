#pragma once

#include <string>

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"

namespace Morvane::Dialogs {

// Alerts with one or two buttons, drawn as a modal overlay above the scene.
//
// Each subscription shows its own alert at once; there is no queue, and unsubscribing does not
// close an alert that is already up (pressing its button then simply reports to nobody). The
// answer arrives at the start of the frame after the press, so the caller's reaction runs in the
// frame loop rather than inside the input handling of the dialog.
//
//   DialogService::ShowDialog(title, message, yes, no).Subscribe([yes](const std::string& pressed)
//   {
//     if (pressed == yes) ...
//   });
//
// Without a running engine stage there is nowhere to draw, and the stream fails with that reason.
class DialogService {
 public:
  // Reports once, when the button was pressed, and completes.
  static Reactivex::Observable<Reactivex::Unit> ShowDialog(std::string title, std::string message,
                                                           std::string button);
  // Reports the pressed button's text and completes. Callers compare it with their own label, so
  // two buttons with the same text cannot be told apart.
  static Reactivex::Observable<std::string> ShowDialog(std::string title, std::string message,
                                                       std::string positiveButton,
                                                       std::string negativeButton);
};

}  // namespace Morvane::Dialogs
