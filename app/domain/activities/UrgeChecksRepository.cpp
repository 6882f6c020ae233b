/*
 * Keeps a capped list of answers as one JSON document in the shared store. Nothing is held in
 * memory: Add reads the list through GetAll, appends, trims and saves the whole of it, so two
 * overlapping Add calls could lose an entry.
 */
#include "app/domain/activities/UrgeChecksRepository.h"

#include "libs/storage/StorageService.h"
#include "libs/storage/StoredDocument.h"
#include "libs/storage/json/JsonArray.h"
#include "libs/storage/json/JsonDocument.h"
#include "libs/storage/json/JsonObject.h"
#include "libs/storage/json/JsonWriter.h"

namespace Application::Core::Domain::Activities {

namespace Json = Morvane::Storage::Json;
using Morvane::Storage::StorageService;
using Morvane::Storage::StoredDocument;

std::vector<UrgeCheckEntry> UrgeChecksRepository::GetAll() const {
  return StoredDocument::Read(
      kKey, "[]",
      [](const Json::JsonDocument& document) {
        std::vector<UrgeCheckEntry> entries;
        for (Json::JsonValue item : document.Root().AsArray()) {
          Json::JsonObject object = item.AsObject();
          // The answer and the activity fall back to empty text; the date is read without a
          // fallback.
          entries.push_back({object.GetInt64("date"), object.GetStringOr("answer", ""),
                             object.GetStringOr("activity", "")});
        }
        return entries;
      },
      std::vector<UrgeCheckEntry>{});
}

void UrgeChecksRepository::Add(const UrgeCheckEntry& entry) {
  std::vector<UrgeCheckEntry> entries = GetAll();
  entries.push_back(entry);
  // The size is compared before subtracting, because the unsigned difference would wrap for a
  // shorter list. With 1001 entries, first is 1 and the oldest is left out.
  size_t first = entries.size() > kMaxEntries ? entries.size() - kMaxEntries : 0;
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (size_t i = first; i < entries.size(); ++i) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["date"] = entries[i].date;
    json["answer"] = entries[i].answer;
    json["activity"] = entries[i].activity;
    array.push_back(std::move(json));
  }
  StorageService::SaveString(kKey, Json::JsonWriter::Write(array));
}

}  // namespace Application::Core::Domain::Activities
