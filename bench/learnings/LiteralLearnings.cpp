/*
 * Reads, extends and rewrites the list of own learnings kept as JSON under "own_learnings",
 * holding nothing in memory between calls. GetAll turns the text into objects and the other
 * methods build on it. AddLearning scores the candidates and passes the winner to Add, so one
 * choice parses the stored list twice: once for the ids already chosen and once for the write.
 */
#include "bench/learnings/LiteralLearnings.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "app/actions/learnings/AddLearning.h"
#include "app/domain/content/GamesRepository.h"
#include "app/domain/content/QuotesRepository.h"
#include "app/domain/content/StoriesRepository.h"
#include "app/domain/tracks/DailyTracksRepository.h"
#include "libs/storage/StorageService.h"

namespace Bench {

using Application::Core::Domain::Learnings::LearningPtr;
using Application::Core::Domain::Learnings::LearningType;
using Application::Core::Domain::Learnings::OwnLearning;
namespace Content = Application::Core::Domain::Content;
using Morvane::Storage::StorageService;

namespace {

// Walks the list from the start and returns the first item with this id, so a lookup near the end
// of a catalogue, or one that fails, costs a full pass.
template <typename List>
std::optional<LearningPtr> Scan(const List& list, const std::string& id) {
  for (const auto& item : list) {
    if (item->GetId() == id) return item;
  }
  return std::nullopt;
}

// The numbers are those Add writes when it casts LearningType to int, so they must stay in step
// with the enum. Any other number gives nullopt.
std::optional<LearningPtr> Find(int64_t type, const std::string& id) {
  if (type == 0) return Scan(Content::QuotesRepository::GetAll(), id);
  if (type == 1) return Scan(Content::StoriesRepository::GetAll(), id);
  if (type == 2) return Scan(Content::GamesRepository::GetAll(), id);
  return std::nullopt;
}

}  // namespace

std::vector<OwnLearning> LiteralLearnings::GetAll() {
  const nlohmann::json list =
      nlohmann::json::parse(StorageService::GetString("own_learnings", "[]"));
  std::vector<OwnLearning> all;
  for (const auto& item : list) {
    // A record whose type or id matches nothing is left out of the result instead of ending the
    // read.
    if (auto learning = Find(item["type"].get<int64_t>(), item["id"].get<std::string>())) {
      all.emplace_back(*learning, Morvane::Utils::FromUnixSeconds(item["date"].get<int64_t>()));
    }
  }
  // Newest first. Add appends at the end, and this sort moves the new entry forward on the next
  // read; entries of the same second keep their stored order.
  std::stable_sort(all.begin(), all.end(), [](const OwnLearning& a, const OwnLearning& b) {
    return Morvane::Utils::ToUnixSeconds(a.GetDate()) > Morvane::Utils::ToUnixSeconds(b.GetDate());
  });
  return all;
}

std::vector<std::string> LiteralLearnings::GetAllIds(LearningType type) {
  std::vector<std::string> ids;
  for (const OwnLearning& learning : GetAll()) {
    if (learning.GetLearning()->GetType() == type) ids.push_back(learning.GetLearning()->GetId());
  }
  return ids;
}

void LiteralLearnings::Add(const OwnLearning& learning) {
  std::vector<OwnLearning> all = GetAll();
  all.push_back(learning);
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const OwnLearning& entry : all) {
    nlohmann::ordered_json record;
    record["id"] = entry.GetLearning()->GetId();
    record["date"] = Morvane::Utils::ToUnixSeconds(entry.GetDate());
    record["type"] = static_cast<int>(entry.GetLearning()->GetType());
    array.push_back(record);
  }
  StorageService::SaveString("own_learnings", array.dump());
}

void LiteralLearnings::AddLearning(LearningType type) {
  const std::vector<LearningPtr> candidates =
      Application::Core::Actions::AddLearning::Candidates(type);
  std::vector<Application::Core::Domain::Tracks::DailyTrack> tracks =
      Application::Core::Domain::Tracks::DailyTracksRepository().GetAll();
  // Only the first five tracks count towards the recurrent tag. The size check keeps begin() + 5
  // inside the vector.
  if (tracks.size() > 5) tracks.erase(tracks.begin() + 5, tracks.end());
  const auto recurrent = Application::Core::Actions::AddLearning::RecurrentTag(tracks);
  const std::vector<std::string> excluded = GetAllIds(candidates.front()->GetType());
  std::vector<std::pair<int, LearningPtr>> scored;
  for (const LearningPtr& candidate : candidates) {
    // Not chosen before gives 2 points and a tag equal to the recurrent one adds 1. A new
    // candidate with that tag scores 3, a new one without it 2, and an already chosen one with it
    // 1, so novelty outweighs a single tag match.
    int score =
        std::find(excluded.begin(), excluded.end(), candidate->GetId()) == excluded.end() ? 2 : 0;
    for (const auto& tag : candidate->GetTags()) {
      if (recurrent && tag->GetId() == *recurrent) score += 1;
    }
    scored.emplace_back(score, candidate);
  }
  // Stability settles ties by candidate order: scores of 2, 3 and 3 pick the second candidate.
  // Once all have been chosen before, the best of them is simply chosen again.
  std::stable_sort(scored.begin(), scored.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  Add(OwnLearning(scored.front().second, Morvane::Utils::DateTime::Now()));
}

}  // namespace Bench
