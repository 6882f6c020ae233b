/*
 * Checks the exact text JsonWriter produces, that JsonDocument can read it back, and what becomes
 * of bytes that are not valid UTF-8.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "libs/storage/json/JsonDocument.h"
#include "libs/storage/json/JsonObject.h"
#include "libs/storage/json/JsonWriter.h"

namespace {

using Morvane::Storage::Json::JsonDocument;
using Morvane::Storage::Json::JsonWriter;

TEST(JsonWriter, WritesCompactlyWithMembersInTheOrderTheyWereAdded) {
  nlohmann::ordered_json record;
  record["name"] = "Sam";
  record["phone"] = JsonWriter::StringOrNull(std::nullopt);
  record["date"] = std::int64_t{-62135596800};
  // nlohmann turns a braced list into an object only when every element is itself a pair starting
  // with a string; two plain strings therefore become an array.
  record["tags"] = {"harm_yes", "difficulty_easy"};
  record["volume"] = 0.5;
  record["pledged"] = true;
  EXPECT_EQ(
      JsonWriter::Write(nlohmann::ordered_json::array({record, nlohmann::ordered_json::object()})),
      R"([{"name":"Sam","phone":null,"date":-62135596800,"tags":["harm_yes","difficulty_easy"],"volume":0.5,"pledged":true},{}])");
}

TEST(JsonWriter, AWrittenDocumentReadsBack) {
  nlohmann::ordered_json record;
  record["notes"] = "a \"quote\", a\ttab, a\nline and caf\xc3\xa9";
  record["date"] = std::int64_t{4102444800};
  const JsonDocument document = JsonDocument::Parse(JsonWriter::Write(record));
  EXPECT_EQ(document.Root().AsObject().GetString("notes"), record["notes"].get<std::string>());
  EXPECT_EQ(document.Root().AsObject().GetInt64("date"), 4102444800);
}

// E2 82 are the first two bytes of a three-byte character. Together they become one U+FFFD,
// written as EF BF BD; nlohmann's default dump would throw on them instead.
TEST(JsonWriter, InvalidUtf8IsReplacedRatherThanLosingTheWholeDocument) {
  nlohmann::ordered_json record;
  record["notes"] = std::string("cut off \xe2\x82");
  const std::string text = JsonWriter::Write(record);
  EXPECT_EQ(text, "{\"notes\":\"cut off \xef\xbf\xbd\"}");
  EXPECT_NO_THROW(JsonDocument::Parse(text));
}

}  // namespace
