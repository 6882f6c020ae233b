/*
 * Builds the JSON text of a run of daily tracks from a seeded random engine. Generate walks back
 * from the newest day and fills one record per day, with Tags and Note supplying the varied parts.
 * One engine is passed by reference through all helpers, so the order of the draws is part of the
 * result: adding, removing or moving a draw changes everything generated after it. The finished
 * array goes through JsonWriter, the same writer the storage tests check.
 */
#include "tests/support/DailyTracksFixture.h"

#include <algorithm>
#include <array>
#include <random>
#include <string_view>
#include <vector>

#include "libs/storage/json/JsonWriter.h"

namespace TestSupport {
namespace {

constexpr std::array<std::string_view, 23> kFeelings = {
    "feeling_anxiety",  "feeling_depressed", "feeling_frustrated", "feeling_disappointed",
    "feeling_angry",    "feeling_scared",    "feeling_upset",      "feeling_sad",
    "feeling_guilty",   "feeling_tired",     "feeling_bored",      "feeling_confused",
    "feeling_insecure", "feeling_alone",     "feeling_concern",    "feeling_stressed",
    "feeling_empty",    "feeling_devalued",  "feeling_happy",      "feeling_euphoric",
    "feeling_excited",  "feeling_calm",      "feeling_energetic"};
constexpr std::array<std::string_view, 12> kConcerns = {
    "concern_work", "concern_love",   "concern_study",     "concern_friends",
    "concern_past", "concern_food",   "concern_financial", "concern_health",
    "concern_time", "concern_family", "concern_future",    "concern_body"};
constexpr std::array<std::string_view, 5> kDifficulties = {"difficulty_easy", "difficulty_not_bad",
                                                           "difficulty_medium", "difficulty_hard",
                                                           "difficulty_impossible"};
// The quoted word and the one ending in a newline are there to make the writer escape characters.
constexpr std::array<std::string_view, 12> kWords = {"calm",     "walked", "slept", "tea",
                                                     "\"okay\"", "friend", "rain",  "music",
                                                     "tired",    "better", "today", "breathing\n"};

// `count` different ids from `pool`, in a random order.
template <std::size_t N>
nlohmann::ordered_json PickDistinct(const std::array<std::string_view, N>& pool, int count,
                                    std::mt19937& random) {
  std::vector<std::string_view> ids(pool.begin(), pool.end());
  // The whole pool is shuffled whatever the count, so the draws used here do not depend on how
  // many ids are wanted. The order std::shuffle yields for a given seed may differ between
  // standard libraries.
  std::shuffle(ids.begin(), ids.end(), random);
  nlohmann::ordered_json picked = nlohmann::ordered_json::array();
  // Stops at the pool's size: asking for 30 feelings gives 23, and zero or less gives an empty
  // array.
  for (int i = 0; i < count && i < static_cast<int>(N); ++i) picked.push_back(ids[i]);
  return picked;
}

// Adds words until the note is long enough, then cuts it to size. For length 8, "walked" and "tea"
// make "walked tea", which becomes "walked t". All words are ASCII, so the cut cannot split a
// character.
std::string Note(int length, std::mt19937& random) {
  std::string note;
  while (static_cast<int>(note.size()) < length) {
    if (!note.empty()) note += ' ';
    note += kWords[random() % kWords.size()];
  }
  // A negative length skips the loop and is raised to 0 here; cast directly, it would become a
  // huge size.
  note.resize(static_cast<std::size_t>(std::max(length, 0)));
  return note;
}

// The harm answer follows the day number and uses no draw: days 4, 13, 22 and so on get "harm_no".
// The other tags come from the engine.
nlohmann::ordered_json Tags(int day, const DailyTracksFixture::Options& options,
                            std::mt19937& random) {
  nlohmann::ordered_json tags = nlohmann::ordered_json::array();
  // Mostly harm-free days, with a day of harm now and then.
  tags.push_back(day % 9 == 4 ? "harm_no" : "harm_yes");
  tags.push_back(kDifficulties[random() % kDifficulties.size()]);
  for (auto& id : PickDistinct(kFeelings, options.feelingsPerTrack, random)) tags.push_back(id);
  for (auto& id : PickDistinct(kConcerns, options.concernsPerTrack, random)) tags.push_back(id);
  return tags;
}

}  // namespace

std::string DailyTracksFixture::Generate(const Options& options) {
  std::mt19937 random(options.seed);
  nlohmann::ordered_json tracks = nlohmann::ordered_json::array();
  for (int day = 0; day < options.days; ++day) {
    nlohmann::ordered_json track = nlohmann::ordered_json::object();
    // AddDays keeps the wall-clock time across clock changes. For a local `newest`, the resulting
    // seconds depend on the time zone in force during the call.
    track["date"] = Morvane::Utils::ToUnixSeconds(options.newest.AddDays(-day));
    track["tags"] = Tags(day, options, random);
    track["notes"] = Note(options.noteLength, random);
    track["pledged"] = day % 3 == 0;
    tracks.push_back(std::move(track));
  }
  return Morvane::Storage::Json::JsonWriter::Write(tracks);
}

// 3,650 is ten times 365, without leap days. The 5 tags are the two fixed ones, two feelings and
// one concern; seed and newest date keep their defaults, so the text does not depend on today's
// date.
std::string DailyTracksFixture::TenYears() {
  Options options;
  options.days = 3650;
  options.noteLength = 100;
  options.feelingsPerTrack = 2;
  options.concernsPerTrack = 1;
  return Generate(options);
}

}  // namespace TestSupport
