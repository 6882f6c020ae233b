#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/domain/tags/Tag.h"
#include "app/domain/tracks/DailyTrack.h"
#include "app/widgets/tags/TagView.h"
#include "core/reactivex/Disposable.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"
#include "platform/engine/widgets/TextInput.h"
#include "platform/preferences/PreferencesStore.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Track {

// The daily check-in: the harm answer, the difficulty, feelings, concerns and notes of one day.
// It edits the track handed over with the navigation and stores it whenever the screen is left,
// whatever is chosen; there is nothing to confirm. Because the system may end the app at any
// moment, it also stores the track two seconds after the last edit (one durable write, not one
// per key) and whenever the app is paused. A save the store refuses keeps the words on screen,
// says why, and holds the screen until a later save (the next edit, or leaving again) succeeds.
//
// The navigation object is a std::shared_ptr<DailyTrack>, so that coming back from the
// custom-tag screen shows the very track being edited. A DailyTrack passed by value is a copy
// taken before any edit, so the screen reads that day again from the store instead, where its
// last leaving put the edits.
class TrackView : public Engine::Component {
 public:
  using ChipTemplate = std::function<Widgets::Tags::TagView&(Engine::Node& container)>;
  using DailyTrack = Domain::Tracks::DailyTrack;

  static constexpr int kSingleChoice = 1;
  static constexpr int kManyChoices = 20;
  static constexpr double kAutosaveSeconds = 2.0;

  // Template fields.
  Engine::Label* dateText = nullptr;
  Engine::TextInput* notesInput = nullptr;
  Engine::Node* harmTagsContainer = nullptr;
  Engine::Node* difficultyTagsContainer = nullptr;
  Engine::Node* feelingsTagsContainer = nullptr;
  Engine::Node* concernsTagsContainer = nullptr;
  ChipTemplate tagViewTemplate = &Widgets::Tags::TagView::Create;
  Engine::Button* addCustomFeelingButton = nullptr;
  Engine::Button* addCustomConcernButton = nullptr;
  // Says why the check-in could not be stored; hidden while everything is saved. `saveError` is
  // the card around it, shown and hidden with it (the label itself when there is none).
  Engine::Label* saveErrorText = nullptr;
  Engine::Node* saveError = nullptr;

  // Collaborators, set by the scene from the app's actions (tests set stand-ins).
  std::function<DailyTrack(const Morvane::Utils::DateTime&)> getDailyTrack;
  // Stores the track; answers WriteFailure::None when the store kept it, else why it did not.
  std::function<Platform::WriteFailure(const DailyTrack&)> saveDailyTrack;
  std::function<void()> openTags;

  std::vector<Widgets::Tags::TagView*> CreateTags(const std::vector<Domain::Tags::TagPtr>& tags,
                                                  Engine::Node& container, int limit);
  // Shows every chip as selected exactly when the track holds a tag with its id.
  void Refresh();
  // "Thursday, 05 March": weekday, the day's own key ("05"), month.
  std::string GetDateLocalized() const;
  const std::shared_ptr<DailyTrack>& GetDailyTrack() const { return dailyTrack_; }
  // Stores the edits now unless the store already holds them; false when the store refused.
  bool SaveNow();

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  std::shared_ptr<DailyTrack> TrackToEdit() const;
  void OnChipClicked(const Domain::Tags::TagPtr& tag, const Widgets::Tags::TagView& chip,
                     int limit);
  void ScheduleAutosave();
  void ShowSaveFailure(Platform::WriteFailure failure);
  void SetSaveErrorShown(bool shown);

  std::shared_ptr<DailyTrack> dailyTrack_;
  // The track as the store last took it (or as it was read), to skip writes that change nothing.
  std::optional<DailyTrack> saved_;
  Morvane::Reactivex::Disposable autosave_;
  int leaveGuard_ = 0;
  std::vector<Widgets::Tags::TagView*> tagViews_;
};

}  // namespace Application::Core::View::Screens::Track
