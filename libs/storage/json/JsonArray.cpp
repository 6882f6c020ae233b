/*
 * Copies an array's items into owned strings, so the list can outlive the document.
 */
#include "libs/storage/json/JsonArray.h"

namespace Morvane::Storage::Json {

std::vector<std::string> JsonArray::Strings() const {
  std::vector<std::string> strings;
  strings.reserve(Size());
  for (JsonValue item : *this) strings.push_back(item.AsString());
  return strings;
}

}  // namespace Morvane::Storage::Json
