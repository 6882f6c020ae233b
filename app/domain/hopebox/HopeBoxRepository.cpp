/*
 * Turns the stored JSON array into items and back, keeping their order. A single faulty element
 * makes the whole document unreadable, since ReadItems throws instead of skipping it. TryGetAll
 * keeps an unreadable list apart from an empty one, while GetAll gives an empty list for both.
 */
#include "app/domain/hopebox/HopeBoxRepository.h"

#include "libs/storage/StorageService.h"
#include "libs/storage/StoredDocument.h"
#include "libs/storage/json/JsonParseError.h"
#include "libs/storage/json/JsonWriter.h"

namespace Application::Core::Domain::HopeBox {
namespace {

namespace Json = Morvane::Storage::Json;

std::vector<HopeItem> ReadItems(const Json::JsonDocument& document) {
  std::vector<HopeItem> items;
  for (Json::JsonValue value : document.Root().AsArray()) {
    const Json::JsonObject object = value.AsObject();
    HopeItem item;
    item.kind = object.GetStringOr("kind", "");
    // An absent name reads as empty, which is how a written message says it has no file; an absent
    // kind is refused below.
    item.file = object.GetStringOr("file", "");
    item.caption = object.GetStringOr("caption", "");
    item.date = object.GetInt64("date");
    if (item.kind.empty()) throw Json::JsonParseError("a hope box item needs a kind");
    // A name that could reach outside hope/ was not written by this app.
    if (item.file.find('/') != std::string::npos || item.file == "." || item.file == "..")
      throw Json::JsonParseError("a hope box file name must stay inside hope/");
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

std::optional<std::vector<HopeItem>> HopeBoxRepository::TryGetAll() const {
  return Morvane::Storage::StoredDocument::TryRead<std::vector<HopeItem>>(StorageKey, "[]",
                                                                          ReadItems);
}

std::vector<HopeItem> HopeBoxRepository::GetAll() const {
  return TryGetAll().value_or(std::vector<HopeItem>{});
}

// Writes the whole list each time, so callers pass every item that is to stay. The ordered JSON
// type keeps the members in the order they are set here.
bool HopeBoxRepository::SaveAll(const std::vector<HopeItem>& items) const {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const HopeItem& item : items) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["kind"] = item.kind;
    json["file"] = item.file;
    json["caption"] = item.caption;
    json["date"] = item.date;
    array.push_back(std::move(json));
  }
  return Morvane::Storage::StorageService::SaveString(StorageKey, Json::JsonWriter::Write(array));
}

}  // namespace Application::Core::Domain::HopeBox
