/*
 * Answers what a check-in holds and how its day reads, from the tag ids and the date. Tag
 * questions go through GetTags, which matches an id prefix, or HasTag, which needs the whole id.
 * Questions about the day compare its CalendarDay number with the current one, so their answers
 * can change at midnight without any edit.
 */
#include "app/domain/tracks/DailyTrack.h"

#include <algorithm>
#include <array>

#include "app/domain/tracks/CalendarDay.h"

namespace Application::Core::Domain::Tracks {

using Morvane::Utils::DateTime;

namespace {

// The position here is the number GetDifficulty returns, so the order matters: "difficulty_hard"
// gives 3.
constexpr std::array<std::string_view, 5> kDifficulties = {"difficulty_easy", "difficulty_not_bad",
                                                           "difficulty_medium", "difficulty_hard",
                                                           "difficulty_impossible"};

int64_t Today() { return CalendarDay::Of(DateTime::Now()); }

}  // namespace

DailyTrack::DailyTrack(DateTime date, std::vector<TagPtr> tags, std::string notes, bool pledged)
    : tags_(std::move(tags)), date_(date), notes_(std::move(notes)), pledged_(pledged) {}

std::vector<DailyTrack::TagPtr> DailyTrack::GetTags(std::string_view type) const {
  std::vector<TagPtr> selected;
  for (const TagPtr& tag : tags_) {
    if (tag->IsCategory(type)) selected.push_back(tag);
  }
  return selected;
}

bool DailyTrack::HasTag(std::string_view id) const {
  return std::any_of(tags_.begin(), tags_.end(),
                     [id](const TagPtr& tag) { return tag->GetId() == id; });
}

// Counting goes by the id's prefix and clearing by the exact category, as the tag model defines
// both; for the categories a track holds the two agree.
void DailyTrack::SelectTag(const TagPtr& tag, int limit) {
  const std::string category = tag->GetCategory();
  if (static_cast<int>(GetTags(category).size()) >= limit) {
    std::erase_if(tags_,
                  [&category](const TagPtr& held) { return held->GetCategory() == category; });
  }
  tags_.push_back(tag);
}

void DailyTrack::UnSelectTag(const TagPtr& tag) {
  std::erase_if(tags_, [&tag](const TagPtr& held) { return held->GetId() == tag->GetId(); });
}

int DailyTrack::GetDifficulty() const {
  const std::vector<TagPtr> difficulties = GetTags("difficulty");
  if (difficulties.empty()) return 0;
  const auto found =
      std::find(kDifficulties.begin(), kDifficulties.end(), difficulties.front()->GetId());
  // An id that is not in the list counts as 0, the same as "difficulty_easy".
  return found == kDifficulties.end() ? 0 : static_cast<int>(found - kDifficulties.begin());
}

bool DailyTrack::IsToday() const { return CalendarDay::Of(date_) == Today(); }

bool DailyTrack::HasPassed() const { return CalendarDay::Of(date_) <= Today(); }

DailyTrackStatus DailyTrack::GetStatus() const {
  // An answer outranks the date, so a future day with "harm_no" reads as Harmed; "harm_yes" wins
  // when both are held.
  if (HasTag("harm_yes")) return DailyTrackStatus::NoHarmed;
  if (HasTag("harm_no")) return DailyTrackStatus::Harmed;
  const int64_t day = CalendarDay::Of(date_);
  // Read once, so that both comparisons below use the same day even if midnight passes between
  // them.
  const int64_t today = Today();
  if (day == today) return DailyTrackStatus::Today;
  return day < today ? DailyTrackStatus::NoHarmed : DailyTrackStatus::Future;
}

bool DailyTrack::HasSameContent(const DailyTrack& other) const {
  if (date_ != other.date_ || notes_ != other.notes_ || pledged_ != other.pledged_) return false;
  // Given both ends, std::equal also fails on lists of different length. Ids are compared because
  // custom tags are new objects after each read.
  return std::equal(tags_.begin(), tags_.end(), other.tags_.begin(), other.tags_.end(),
                    [](const TagPtr& a, const TagPtr& b) { return a->GetId() == b->GetId(); });
}

}  // namespace Application::Core::Domain::Tracks
