#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/domain/tags/Tag.h"
#include "app/domain/tracks/DailyTrackStatus.h"
#include "core/time/DateTime.h"

namespace Application::Core::Domain::Tracks {

// The check-in of one calendar day: the tags picked (harm answer, difficulty, feelings,
// concerns) in the order they were picked, free notes and whether the pledge was taken.
//
// A plain value: whoever fetched it owns it, edits it and saves it through the repository; a
// later read gives a new object with the stored state. Of storage it knows only the moment of
// the record it was read from, so that a save replaces that record and never another one.
class DailyTrack {
 public:
  using TagPtr = Tags::TagPtr;

  explicit DailyTrack(Morvane::Utils::DateTime date, std::vector<TagPtr> tags = {},
                      std::string notes = "", bool pledged = false);

  const Morvane::Utils::DateTime& GetDate() const { return date_; }
  void SetDate(Morvane::Utils::DateTime date) { date_ = date; }
  const std::string& GetNotes() const { return notes_; }
  void SetNotes(std::string notes) { notes_ = std::move(notes); }
  bool HasPledged() const { return pledged_; }
  void SetPledged(bool value) { pledged_ = value; }
  // The Unix seconds of the stored record this track was read from; nothing for a track that
  // was never stored.
  const std::optional<int64_t>& GetStoredSeconds() const { return storedSeconds_; }
  void SetStoredSeconds(std::optional<int64_t> seconds) { storedSeconds_ = seconds; }

  const std::vector<TagPtr>& GetTags() const { return tags_; }
  // The tags whose id starts with `type` ("feeling"), in track order.
  std::vector<TagPtr> GetTags(std::string_view type) const;
  bool HasTag(std::string_view id) const;
  bool HasTags() const { return !tags_.empty(); }
  bool HasNotes() const { return !notes_.empty(); }
  // Something was written down: a tag or a note. The pledge alone does not count.
  bool IsCompleted() const { return HasNotes() || HasTags(); }

  // Adds the tag; when the track already holds `limit` or more tags of its category, that whole
  // category is cleared first. With limit 1 this replaces the category's tag. It does not check
  // for the same tag twice: callers unselect a selected tag instead.
  void SelectTag(const TagPtr& tag, int limit);
  // Removes every tag with this tag's id.
  void UnSelectTag(const TagPtr& tag);

  // Same date, tags (by id, in order), notes and pledge: saving one over the other changes nothing.
  bool HasSameContent(const DailyTrack& other) const;

  // 0 (easy) to 4 (impossible) from the first difficulty tag; 0 when there is none.
  int GetDifficulty() const;
  bool IsToday() const;
  // The track's day is today or earlier.
  bool HasPassed() const;
  DailyTrackStatus GetStatus() const;

 private:
  std::vector<TagPtr> tags_;
  Morvane::Utils::DateTime date_;
  std::string notes_;
  bool pledged_;
  std::optional<int64_t> storedSeconds_;
};

}  // namespace Application::Core::Domain::Tracks
