#include "libs/storage/json/JsonDocument.h"

#include <string>

#include "libs/storage/json/JsonParseError.h"

namespace Morvane::Storage::Json {

JsonDocument JsonDocument::Parse(std::string_view text) {
  auto parser = std::make_unique<simdjson::dom::parser>();
  simdjson::dom::element root;
  // simdjson reads past the end of its input; the parser copies the text into a padded buffer.
  const simdjson::error_code error = parser->parse(text.data(), text.size()).get(root);
  if (error != simdjson::SUCCESS) {
    throw JsonParseError(std::string("not valid JSON: ") + simdjson::error_message(error));
  }
  return JsonDocument(std::move(parser), root);
}

}  // namespace Morvane::Storage::Json
