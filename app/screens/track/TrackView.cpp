/*
 * Lets the user edit one day's track and keeps the store in step with it. OnShow picks the track,
 * builds the chips, fills in the notes and then starts listening for typing. A tap changes
 * dailyTrack_ at once, whereas notes stay in the text field until SaveNow copies them over. The
 * autosave timer, the pause event, the leave guard and OnHide all end in SaveNow, which compares
 * dailyTrack_ with the saved_ copy and writes when they differ.
 */
#include "app/screens/track/TrackView.h"

#include <stdexcept>

#include "app/screens/track/DateWords.h"
#include "core/reactivex/MainThread.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/navigation/NavigationService.h"
#include "platform/engine/AppLifecycle.h"
#include "platform/engine/Node.h"
#include "platform/engine/widgets/LayoutGroup.h"

namespace Application::Core::View::Screens::Track {
namespace {

using Domain::Tags::Tag;
using Domain::Tags::TagPtr;
using Widgets::Tags::TagView;

void DestroyChildren(Engine::Node& container) {
  std::vector<Engine::Node*> old;
  for (const auto& child : container.Children()) old.push_back(child.get());
  for (Engine::Node* child : old) child->Destroy();
}

}  // namespace

void TrackView::OnShow() {
  if (!dateText || !notesInput || !harmTagsContainer || !difficultyTagsContainer ||
      !feelingsTagsContainer || !concernsTagsContainer || !addCustomFeelingButton ||
      !addCustomConcernButton) {
    throw std::logic_error("TrackView is missing a layout field");
  }
  dailyTrack_ = TrackToEdit();
  OwnWhileShown(addCustomFeelingButton->OnClick().Subscribe([this] {
    if (openTags) openTags();
  }));
  OwnWhileShown(addCustomConcernButton->OnClick().Subscribe([this] {
    if (openTags) openTags();
  }));
  // CreateTags destroys the chips these pointers refer to, so they are dropped first; Refresh must
  // not meet an old one.
  tagViews_.clear();
  const struct {
    const char* type;
    Engine::Node* container;
    int limit;
  } groups[] = {{"harm", harmTagsContainer, kSingleChoice},
                {"difficulty", difficultyTagsContainer, kSingleChoice},
                {"feeling", feelingsTagsContainer, kManyChoices},
                {"concern", concernsTagsContainer, kManyChoices}};
  for (const auto& group : groups) {
    for (TagView* chip : CreateTags(Tag::GetAll(group.type), *group.container, group.limit))
      tagViews_.push_back(chip);
  }
  dateText->SetText(GetDateLocalized());
  // Filled silently and before the subscription below, so loading the notes does not count as an
  // edit and start the timer.
  notesInput->SetTextWithoutNotify(dailyTrack_->GetNotes());
  if (saveErrorText) SetSaveErrorShown(false);
  // A track read from the store is stored as it is; a new one is stored at the first save.
  saved_.reset();
  if (dailyTrack_->GetStoredSeconds()) saved_ = *dailyTrack_;
  OwnWhileShown(
      notesInput->OnValueChanged().Subscribe([this](const std::string&) { ScheduleAutosave(); }));
  OwnWhileShown(Engine::AppLifecycle::OnPause().Subscribe([this] { SaveNow(); }));
  leaveGuard_ = Morvane::Navigation::NavigationService::SetLeaveGuard([this] { return SaveNow(); });
  Refresh();
}

std::shared_ptr<TrackView::DailyTrack> TrackView::TrackToEdit() const {
  const std::any& object = Morvane::Navigation::NavigationService::GetSceneObject();
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the cases
  // fall through in order: a shared track is edited itself, a plain value supplies its date, and
  // anything else, an empty shared_ptr included, means today.
  if (const auto* shared = std::any_cast<std::shared_ptr<DailyTrack>>(&object); shared && *shared)
    return *shared;
  Morvane::Utils::DateTime day = Morvane::Utils::DateTime::Now();
  if (const auto* value = std::any_cast<DailyTrack>(&object)) {
    if (!getDailyTrack) return std::make_shared<DailyTrack>(*value);
    day = value->GetDate();
  }
  return std::make_shared<DailyTrack>(getDailyTrack ? getDailyTrack(day) : DailyTrack(day));
}

std::vector<TagView*> TrackView::CreateTags(const std::vector<TagPtr>& tags,
                                            Engine::Node& container, int limit) {
  DestroyChildren(container);
  std::vector<TagView*> chips;
  const float width = container.RectSize().x > 0 ? container.RectSize().x : 1e9f;
  for (const TagPtr& tag : tags) {
    TagView& chip = tagViewTemplate(container);
    chip.SetTag(tag, width);
    OwnWhileShown(
        chip.OnClick().Subscribe([this, tag, &chip, limit] { OnChipClicked(tag, chip, limit); }));
    chips.push_back(&chip);
  }
  if (auto* group = container.GetComponent<Engine::LayoutGroup>()) group->Arrange();
  return chips;
}

void TrackView::OnChipClicked(const TagPtr& tag, const TagView& chip, int limit) {
  if (chip.IsSelected()) {
    dailyTrack_->UnSelectTag(tag);
  } else {
    dailyTrack_->SelectTag(tag, limit);
  }
  // SelectTag is given the limit along with the tag, so every chip is redrawn from what the track
  // now holds instead of just the tapped one.
  Refresh();
  ScheduleAutosave();
}

void TrackView::ScheduleAutosave() {
  // Dropping the pending timer makes the delay run from the latest edit: edits at 0 and 1.5
  // seconds lead to one save at 3.5.
  autosave_.Dispose();
  autosave_ = Morvane::Reactivex::MainThread::Schedule(kAutosaveSeconds, [this] { SaveNow(); });
}

bool TrackView::SaveNow() {
  autosave_.Dispose();
  if (!dailyTrack_ || !saveDailyTrack) return true;
  // The notes must be copied in before the comparison, or typed text would look unchanged and be
  // skipped. While saved_ is empty there is nothing to compare with, so a new track is written
  // even if nothing was edited.
  dailyTrack_->SetNotes(notesInput->Text());
  if (saved_ && saved_->HasSameContent(*dailyTrack_)) return true;
  const Platform::WriteFailure failure = saveDailyTrack(*dailyTrack_);
  if (failure != Platform::WriteFailure::None) {
    ShowSaveFailure(failure);
    return false;
  }
  // A copy by value, not the shared pointer, so that later edits to dailyTrack_ show up as a
  // difference. A failed save leaves saved_ alone, and the next call tries again.
  saved_ = *dailyTrack_;
  if (saveErrorText) SetSaveErrorShown(false);
  return true;
}

void TrackView::SetSaveErrorShown(bool shown) {
  (saveError ? *saveError : saveErrorText->GetNode()).SetActive(shown);
}

void TrackView::ShowSaveFailure(Platform::WriteFailure failure) {
  if (!saveErrorText) return;
  const char* key = failure == Platform::WriteFailure::NoSpace    ? "track_save_failed_no_space"
                    : failure == Platform::WriteFailure::ReadOnly ? "track_save_failed_read_only"
                                                                  : "track_save_failed";
  saveErrorText->SetText(Morvane::Localizations::LocalizationService::GetText(key));
  SetSaveErrorShown(true);
}

void TrackView::Refresh() {
  for (TagView* chip : tagViews_) chip->SetSelected(dailyTrack_->HasTag(chip->GetTag()->GetId()));
}

std::string TrackView::GetDateLocalized() const {
  const Morvane::Utils::DateTime& date = dailyTrack_->GetDate();
  return DateWords::Weekday(date) + ", " +
         Morvane::Localizations::LocalizationService::GetText(DateWords::TwoDigitDay(date)) + " " +
         DateWords::Month(date);
}

void TrackView::OnHide() {
  // After a leave that passed the guard, the content already equals saved_ and the save below
  // writes nothing. Its result is not used, so a failure here no longer holds the screen.
  Morvane::Navigation::NavigationService::ClearLeaveGuard(leaveGuard_);
  // Leaving without a navigation (the app shutting down) still stores the words.
  SaveNow();
}

}  // namespace Application::Core::View::Screens::Track
