#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/domain/learnings/OwnLearning.h"
#include "libs/storage/json/JsonObject.h"

namespace Application::Core::Domain::Learnings {

// The stored form of one own learning: {"id":"12","date":1767225600,"type":0}, the date in whole
// Unix seconds.
struct OwnLearningDto {
  std::string id;
  int64_t date = 0;
  int64_t type = 0;

  static OwnLearningDto From(const OwnLearning& learning);
  // Nothing when a member is missing or of another type: such a record cannot be read, and is
  // left in the store as it is.
  static std::optional<OwnLearningDto> Read(Morvane::Storage::Json::JsonObject object);
  nlohmann::ordered_json Write() const;
};

}  // namespace Application::Core::Domain::Learnings
