#pragma once

#include <string>
#include <vector>

#include "app/domain/tags/Tag.h"
#include "app/domain/tracks/DailyTrack.h"
#include "app/meta/shared/SimpleToggle.h"
#include "core/time/DateTime.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"

namespace Application::Core::View::Screens::Journal {

// The journal share screen: the last 30 days' check-ins written out as plain text, with five
// switches for what goes in (harm answer, difficulty, concerns, feelings, notes), and a share
// button that hands the text shown to the share sheet. Days with nothing written are left out.
// The text is built anew on every switch change.
class JournalShareView : public Engine::Component {
 public:
  static constexpr int kDays = 30;

  // Template fields.
  Engine::Button* shareButton = nullptr;
  Engine::Button* backButton = nullptr;
  Engine::Label* journalText = nullptr;
  Meta::Shared::SimpleToggle* harmToggle = nullptr;
  Meta::Shared::SimpleToggle* difficultyToggle = nullptr;
  Meta::Shared::SimpleToggle* concernsToggle = nullptr;
  Meta::Shared::SimpleToggle* feelingsToggle = nullptr;
  Meta::Shared::SimpleToggle* notesToggle = nullptr;

  void ShowJournal();
  // The text of these tracks under the switches as they are now.
  std::string WriteJournal(const std::vector<Domain::Tracks::DailyTrack>& tracks) const;
  // "Sunday, 15 March" in the current language.
  static std::string GetDateLocalized(const Morvane::Utils::DateTime& date);
  // The tags' texts joined by "," with no space.
  static std::string ToString(const std::vector<Domain::Tags::TagPtr>& tags);
  void Share() const;
  void Back() const;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  std::vector<Meta::Shared::SimpleToggle*> Toggles() const;
};

}  // namespace Application::Core::View::Screens::Journal
