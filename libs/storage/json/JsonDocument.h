#pragma once

#include <memory>
#include <string_view>

// Included here so that one include gives a reader everything it walks a document with.
#include "libs/storage/json/JsonArray.h"
#include "libs/storage/json/JsonObject.h"
#include "libs/storage/json/JsonValue.h"

namespace Morvane::Storage::Json {

// A stored JSON text, parsed once with simdjson. Values, objects and arrays taken from it are
// views into the document and must not outlive it.
//
//   JsonDocument document = JsonDocument::Parse(StorageService::GetString("contacts", "[]"));
//   for (JsonValue item : document.Root().AsArray()) ...
class JsonDocument {
 public:
  // Throws JsonParseError when the text is not valid JSON (invalid UTF-8 included).
  static JsonDocument Parse(std::string_view text);

  JsonDocument(JsonDocument&& other) noexcept = default;
  JsonDocument& operator=(JsonDocument&& other) noexcept;
  ~JsonDocument();

  JsonValue Root() const { return JsonValue(root_); }

 private:
  JsonDocument(std::unique_ptr<simdjson::dom::parser> parser, simdjson::dom::element root)
      : parser_(std::move(parser)), root_(root) {}

  // The parser owns the parsed tape; it sits behind a pointer so views stay valid when the
  // document is moved.
  std::unique_ptr<simdjson::dom::parser> parser_;
  simdjson::dom::element root_;
};

}  // namespace Morvane::Storage::Json
