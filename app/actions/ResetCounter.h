#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/domain/tracks/DailyTracksRepository.h"
#include "core/reactivex/Observable.h"

namespace Application::Core::Actions {

// After the person confirms, records a harm now: today's track gets "harm_no" and the current
// moment as its date, so the counter starts again from zero.
class ResetCounter {
 public:
  // Shows a two-button question and reports the pressed button's label.
  using Ask = std::function<Morvane::Reactivex::Observable<std::string>(
      std::string title, std::string message, std::string positive, std::string negative)>;

  // Asks through the app's dialogs unless told otherwise.
  explicit ResetCounter(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository,
                        Ask ask = {});

  // Nothing happens until subscribed. Then asks, emits true once the reset is written or false
  // when the person declined (or the store refused the reset, which a dialog then says), and
  // completes. Only the localised "yes" label confirms.
  Morvane::Reactivex::Observable<bool> Execute() const;

 private:
  std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository_;
  Ask ask_;
};

}  // namespace Application::Core::Actions
