#include "libs/storage/json/JsonDocument.h"

#include <string>

#include "libs/storage/json/JsonParseError.h"

namespace Morvane::Storage::Json {
namespace {

// Setting up a parser for a large document costs about as much as parsing it, and the app reads
// its documents one at a time, so a finished document hands its parser on to the next one.
std::unique_ptr<simdjson::dom::parser>& SpareParser() {
  thread_local std::unique_ptr<simdjson::dom::parser> spare;
  return spare;
}

}  // namespace

JsonDocument& JsonDocument::operator=(JsonDocument&& other) noexcept {
  if (this != &other) {
    JsonDocument released(std::move(*this));
    parser_ = std::move(other.parser_);
    root_ = other.root_;
  }
  return *this;
}

JsonDocument::~JsonDocument() {
  if (parser_ && !SpareParser()) SpareParser() = std::move(parser_);
}

JsonDocument JsonDocument::Parse(std::string_view text) {
  std::unique_ptr<simdjson::dom::parser> parser = std::move(SpareParser());
  if (!parser) parser = std::make_unique<simdjson::dom::parser>();
  simdjson::dom::element root;
  // simdjson reads past the end of its input; the parser copies the text into a padded buffer.
  const simdjson::error_code error = parser->parse(text.data(), text.size()).get(root);
  if (error != simdjson::SUCCESS) {
    throw JsonParseError(std::string("not valid JSON: ") + simdjson::error_message(error));
  }
  return JsonDocument(std::move(parser), root);
}

}  // namespace Morvane::Storage::Json
