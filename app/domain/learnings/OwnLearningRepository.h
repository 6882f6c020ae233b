#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/domain/learnings/OwnLearning.h"

namespace Application::Core::Domain::Learnings {

// The items the person has received, one JSON array under "own_learnings" of
// {"id","date","type"} records in the order they were received.
//
// A stored record that no longer names a catalogue item (a type other than 0, 1 or 2, an id the
// catalogue lacks, a record of another shape or a date outside the calendar) is skipped on
// reading and kept in the store: Add appends to the stored text instead of rewriting it from
// what could be read, so a record written by a later version, or restored from a backup, is
// never lost. A document that is not an array at all is kept aside (StoredDocument) and reads
// as no learnings.
//
// Main thread only, like the store beneath it. Writes answer whether the store kept them.
class OwnLearningRepository {
 public:
  static constexpr const char* StorageKey = "own_learnings";

  // Newest first, compared in whole seconds; equal dates keep their stored order.
  std::vector<OwnLearning> GetAll() const;
  std::vector<OwnLearning> GetAll(LearningType type) const;
  std::vector<std::string> GetAllIds(LearningType type) const;

  // Appends the entry after every stored record.
  bool Add(const OwnLearning& ownLearning) const;
  // Replaces the whole stored list with these entries, in this order.
  bool SaveAll(const std::vector<OwnLearning>& list) const;

  // Whether any entry falls on today's local calendar date.
  bool HasLearningToday() const;

  // One readable entry: the item and the stored seconds.
  struct Entry {
    LearningPtr learning;
    int64_t seconds = 0;
  };
  // The readable entries, newest first, without turning their dates into date-times. One
  // reading serves until the document is written again, by anyone, through the store. Hold the
  // pointer while using them: a reading that is not kept lives only as long as it.
  std::shared_ptr<const std::vector<Entry>> ReadEntries() const;
};

}  // namespace Application::Core::Domain::Learnings
