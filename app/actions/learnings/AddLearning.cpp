/*
 * Picks the next learning of a type by scoring its whole catalogue, then stores the choice.
 * Candidates supplies the items and RecurrentTag the tag to favour; Execute adds the ids already
 * received and keeps the best score. A refused write is logged, and the item is still returned.
 */
#include "app/actions/learnings/AddLearning.h"

#include <algorithm>
#include <unordered_set>

#include "app/domain/content/GamesRepository.h"
#include "app/domain/content/QuotesRepository.h"
#include "app/domain/content/StoriesRepository.h"
#include "core/log/Log.h"

namespace Application::Core::Actions {

using Domain::Learnings::LearningPtr;
using Domain::Learnings::LearningType;
using Domain::Learnings::OwnLearning;

namespace {

// Builds a LearningPtr list from a catalogue's own list, so that one scoring loop serves the three
// types.
template <typename List>
std::vector<LearningPtr> AsLearnings(const List& items) {
  return std::vector<LearningPtr>(items.begin(), items.end());
}

bool Carries(const LearningPtr& learning, const std::string& tagId) {
  const auto& tags = learning->GetTags();
  return std::any_of(tags.begin(), tags.end(),
                     [&tagId](const Domain::Tags::TagPtr& tag) { return tag->GetId() == tagId; });
}

}  // namespace

AddLearning::AddLearning(std::shared_ptr<Domain::Learnings::OwnLearningRepository> learnings,
                         std::shared_ptr<Domain::Tracks::DailyTracksRepository> tracks)
    : learnings_(std::move(learnings)), tracks_(std::move(tracks)) {}

std::vector<LearningPtr> AddLearning::Candidates(LearningType type) {
  switch (type) {
    case LearningType::Quote: return AsLearnings(Domain::Content::QuotesRepository::GetAll());
    case LearningType::Story: return AsLearnings(Domain::Content::StoriesRepository::GetAll());
    case LearningType::Game: return AsLearnings(Domain::Content::GamesRepository::GetAll());
  }
  // Reached only by a type that no case names; Execute treats it like an empty catalogue.
  return {};
}

std::optional<std::string> AddLearning::RecurrentTag(
    const std::vector<Domain::Tracks::DailyTrack>& newestFirst) {
  // Groups in the order their tag was first met, so the first of the largest wins a tie.
  std::vector<std::pair<std::string, int>> groups;
  for (const Domain::Tracks::DailyTrack& track : newestFirst) {
    for (const Domain::Tags::TagPtr& tag : track.GetTags()) {
      // A linear search over a vector keeps the first-met order, which a map sorted by id would
      // lose.
      auto group = std::find_if(groups.begin(), groups.end(),
                                [&tag](const auto& g) { return g.first == tag->GetId(); });
      if (group == groups.end()) {
        groups.emplace_back(tag->GetId(), 1);
      } else {
        ++group->second;
      }
    }
  }
  if (groups.empty()) return std::nullopt;
  // max_element returns the first of equal maxima. Tags met as a, b, b, a give counts of 2 and 2,
  // and a wins.
  const auto largest =
      std::max_element(groups.begin(), groups.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  return largest->first;
}

std::optional<AddLearning::Result> AddLearning::Execute(LearningType type) const {
  const std::vector<LearningPtr> candidates = Candidates(type);
  if (candidates.empty()) return std::nullopt;
  // Without any tags this is empty and no candidate gets the tag point.
  const std::optional<std::string> recurrent = RecurrentTag(tracks_->GetNewest(kRecentTracks));
  std::unordered_set<std::string> received;
  for (std::string& id : learnings_->GetAllIds(candidates.front()->GetType())) {
    received.insert(std::move(id));
  }
  // The first candidate of the highest score: a stable sort by score, then the first.
  const LearningPtr* chosen = nullptr;
  // Below the lowest score, so even a candidate with 0 is taken and `chosen` is set after the
  // loop.
  int best = -1;
  for (const LearningPtr& candidate : candidates) {
    // Scores run from 0 to 3: new with the tag 3, new without it 2, received with the tag 1,
    // received without it 0. Being new weighs 2, so the tag can't lift a received item above a new
    // one.
    const int score = (received.contains(candidate->GetId()) ? 0 : 2) +
                      (recurrent && Carries(candidate, *recurrent) ? 1 : 0);
    // Strictly greater, so a later candidate with an equal score doesn't replace an earlier one.
    if (score > best) {
      best = score;
      chosen = &candidate;
    }
  }
  OwnLearning learning(*chosen, Morvane::Utils::DateTime::Now());
  // Has to come before the return, which moves `learning` away.
  const bool saved = learnings_->Add(learning);
  if (!saved) Platform::Log::Warning("learnings: today's item could not be stored");
  return Result{std::move(learning), saved};
}

}  // namespace Application::Core::Actions
