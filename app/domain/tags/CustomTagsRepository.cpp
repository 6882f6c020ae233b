/*
 * Keeps the person's own tags as a list of ids and builds Tag objects from them on request, to be
 * shown ahead of the built-in ones. Saving and deleting both read the whole list through
 * StoredIds, change it in memory and write all of it back, so the stored order is the display
 * order.
 */
#include "app/domain/tags/CustomTagsRepository.h"

#include <algorithm>
#include <set>

#include "app/domain/tags/Tags.h"
#include "libs/localizations/TextCase.h"
#include "libs/storage/StorageService.h"
#include "libs/storage/StoredDocument.h"

namespace Application::Core::Domain::Tags {

using Morvane::Localizations::TextCase;
using Morvane::Storage::StorageService;
using Morvane::Storage::StoredDocument;
namespace Json = Morvane::Storage::Json;

std::optional<std::vector<std::string>> CustomTagsRepository::StoredIds() {
  return StoredDocument::TryRead<std::vector<std::string>>(
      kKey, "[]",
      [](const Json::JsonDocument& document) { return document.Root().AsArray().Strings(); });
}

// Makes new Tag objects on each call, so the same custom tag has a different pointer every time;
// compare ids, not pointers.
std::optional<std::vector<TagPtr>> CustomTagsRepository::TryGetCustomTags() {
  std::optional<std::vector<std::string>> ids = StoredIds();
  if (!ids) return std::nullopt;
  std::vector<TagPtr> tags;
  for (std::string& id : *ids) tags.push_back(std::make_shared<const Tag>(std::move(id)));
  return tags;
}

std::vector<TagPtr> CustomTagsRepository::GetCustomTags() {
  return TryGetCustomTags().value_or(std::vector<TagPtr>{});
}

// The list is written out by hand: a tag added to Tags appears in GetAll only once it is named
// here too.
std::vector<TagPtr> CustomTagsRepository::GetDefaultTags() {
  const Tags& t = Tags::Get();
  return {
      t.Happy,     t.Euphoric,  t.Exited,   t.Energetic, t.Calm,       t.Anxiety,    t.Depressed,
      t.Sad,       t.Tired,     t.Stressed, t.Angry,     t.Scared,     t.Frustrated, t.Guilty,
      t.Upset,     t.Bored,     t.Confused, t.Insecure,  t.Alone,      t.Concern,    t.Disappointed,
      t.Empty,     t.Devalued,  t.Work,     t.Love,      t.Study,      t.Friends,    t.Past,
      t.Financial, t.Future,    t.Health,   t.Food,      t.Body,       t.Family,     t.Time,
      t.Easy,      t.NotBad,    t.Medium,   t.Hard,      t.Impossible, t.No,         t.Yes,
      t.Male,      t.Female,    t.Other,    t.Age_00_12, t.Age_13_17,  t.Age_18_24,  t.Age_25_34,
      t.Age_35_44, t.Age_45_99, t.Patient,  t.Therapist,
  };
}

std::vector<TagPtr> CustomTagsRepository::GetAll() {
  std::vector<TagPtr> tags = GetCustomTags();
  std::vector<TagPtr> defaults = GetDefaultTags();
  tags.insert(tags.end(), defaults.begin(), defaults.end());
  return tags;
}

// The new id goes in front before duplicates are dropped, and the first copy wins, so saving a
// known name moves it to the front. With type "x" and stored x_custom_a, x_custom_b, saving "B"
// leaves x_custom_b, x_custom_a. Only the name is lowered, not the type.
bool CustomTagsRepository::SaveCustomTag(std::string_view tagType, std::string_view name) {
  if (name.find_first_not_of(' ') == std::string_view::npos) return false;
  std::vector<std::string> stored = StoredIds().value_or(std::vector<std::string>{});
  stored.insert(stored.begin(), std::string(tagType) + "_custom_" + TextCase::Lower(name));
  std::vector<std::string> unique;
  std::set<std::string, std::less<>> seen;
  for (std::string& id : stored) {
    // The set takes its own copy of the id, so moving the string out afterwards does not disturb
    // later comparisons.
    if (seen.insert(id).second) unique.push_back(std::move(id));
  }
  return StorageService::SaveStrings(kKey, unique);
}

void CustomTagsRepository::DeleteCustomTag(std::string_view id) {
  std::vector<std::string> stored = StoredIds().value_or(std::vector<std::string>{});
  // Only the stored side is lowered, so `id` must already be in lower case to match.
  std::erase_if(stored, [id](const std::string& entry) { return TextCase::Lower(entry) == id; });
  StorageService::SaveStrings(kKey, stored);
}

}  // namespace Application::Core::Domain::Tags
