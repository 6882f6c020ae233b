/*
 * Flattens a received item into its id, date and type number, and carries that record to and from
 * JSON. The title and tags are not stored, so a reader has to find the item again by type and id.
 */
#include "app/domain/learnings/OwnLearningDto.h"

#include "libs/storage/json/JsonParseError.h"

namespace Application::Core::Domain::Learnings {

OwnLearningDto OwnLearningDto::From(const OwnLearning& learning) {
  return {learning.GetLearning()->GetId(), Morvane::Utils::ToUnixSeconds(learning.GetDate()),
          static_cast<int64_t>(learning.GetLearning()->GetType())};
}

std::optional<OwnLearningDto> OwnLearningDto::Read(Morvane::Storage::Json::JsonObject object) {
  try {
    std::optional<std::string> id = object.GetString("id");
    if (!id || !object.Has("date") || !object.Has("type")) return std::nullopt;
    return OwnLearningDto{std::move(*id), object.GetInt64("date"), object.GetInt64("type")};
  } catch (const Morvane::Storage::Json::JsonParseError&) {
    // Costs only this record: an exception let through would end the reading of the whole array.
    return std::nullopt;
  }
}

nlohmann::ordered_json OwnLearningDto::Write() const {
  nlohmann::ordered_json record = nlohmann::ordered_json::object();
  record["id"] = id;
  record["date"] = date;
  record["type"] = type;
  return record;
}

}  // namespace Application::Core::Domain::Learnings
