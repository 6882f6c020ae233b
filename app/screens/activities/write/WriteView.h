#pragma once

#include <functional>

#include "app/domain/tracks/DailyTrack.h"
#include "core/time/DateTime.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/widgets/TextInput.h"

namespace Application::Core::View::Screens::Activities::Write {

// Writing thoughts down: saving adds the text to today's check-in notes, after what is already
// there, then says so in a dialog. One save per visit, so a second press cannot add the same
// words twice. A save the store refused says so instead, and the words stay for another try.
class WriteView : public Engine::Component {
 public:
  Engine::Button* saveButton = nullptr;
  Engine::TextInput* notesInput = nullptr;

  // Collaborators, set by the scene (tests set stand-ins).
  std::function<Domain::Tracks::DailyTrack(const Morvane::Utils::DateTime&)> getDailyTrack;
  // False when the store could not keep the track.
  std::function<bool(const Domain::Tracks::DailyTrack&)> saveDailyTrack;
  std::function<void()> showSavedDialog;
  std::function<void()> showNotSavedDialog;

  void Save();

 protected:
  void OnShow() override;

 private:
  bool saved_ = false;
};

}  // namespace Application::Core::View::Screens::Activities::Write
