/*
 * Pins down how JSON text becomes typed values through JsonDocument and its object and array
 * views. Parse rejects malformed text at once, while a wrong shape or member type is noticed only
 * when a view is asked for it, and both end in JsonParseError. Absent and null members are no
 * error and give zero values. The last tests cover lifetime: a view must go on reading its own
 * document's values after a move and beside other documents.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "libs/storage/json/JsonArray.h"
#include "libs/storage/json/JsonDocument.h"
#include "libs/storage/json/JsonObject.h"
#include "libs/storage/json/JsonParseError.h"

namespace {

using namespace Morvane::Storage::Json;

// Besides plain garbage, this covers a trailing comma, a surplus closing brace after a complete
// object, and a string holding the byte 0xFF, which is never valid in UTF-8.
TEST(JsonReader, TextThatIsNotJsonIsAParseError) {
  for (const char* text : {"", "nope", "{", "[1,]", "{\"a\":1}}", "\"\xff\""}) {
    EXPECT_THROW(JsonDocument::Parse(text), JsonParseError) << text;
  }
}

// Both dates lie outside the signed 32-bit range, so a reader that narrowed them on the way would
// fail here.
TEST(JsonReader, ARecordReadsItsMembersInAnyOrderAndIgnoresOthers) {
  const JsonDocument document = JsonDocument::Parse(
      R"([{"pledged":true,"unknown":{"x":[1]},"notes":"line\nnext \"quoted\"","tags":["harm_yes","feeling_calm"],"date":-62135596800},
          {"date":4102444800}])");
  const JsonArray records = document.Root().AsArray();
  ASSERT_EQ(records.Size(), 2u);

  const JsonObject first = (*records.begin()).AsObject();
  EXPECT_EQ(first.GetInt64("date"), -62135596800);
  EXPECT_EQ(first.GetStrings("tags"), (std::vector<std::string>{"harm_yes", "feeling_calm"}));
  EXPECT_EQ(first.GetString("notes"), "line\nnext \"quoted\"");
  EXPECT_TRUE(first.GetBool("pledged"));
  EXPECT_TRUE(first.Has("unknown"));

  const JsonObject second = (*++records.begin()).AsObject();
  EXPECT_EQ(second.GetInt64("date"), 4102444800);
}

TEST(JsonReader, MissingAndNullMembersTakeTheirZeroValues) {
  const JsonDocument document = JsonDocument::Parse(R"({"notes":null,"age":null})");
  const JsonObject record = document.Root().AsObject();
  EXPECT_EQ(record.GetInt64("date"), 0);
  EXPECT_EQ(record.GetInt32("age"), 0);
  EXPECT_EQ(record.GetDouble("volume"), 0.0);
  EXPECT_FALSE(record.GetBool("pledged"));
  EXPECT_EQ(record.GetString("notes"), std::nullopt);
  EXPECT_EQ(record.GetStringOr("notes", "fallback"), "fallback");
  EXPECT_TRUE(record.GetStrings("tags").empty());
  EXPECT_EQ(record.GetObject("user"), std::nullopt);
  EXPECT_FALSE(record.GetArray("items").has_value());
  EXPECT_TRUE(record.Has("notes")) << "null is present, just empty";
  EXPECT_FALSE(record.Has("date"));
}

// Nothing is converted: 1.5 is not truncated to an integer, true is not a number, and 3000000000
// is refused by GetInt32 because it exceeds 2147483647. In ["a",2] the bad value is an element,
// yet the error still has to name the member that holds the list.
TEST(JsonReader, AMemberOfAnotherTypeIsAParseErrorNamingTheMember) {
  struct Case {
    const char* json;
    std::function<void(const JsonObject&)> read;
  };
  const Case cases[] = {
      {R"({"date":"1700000000"})", [](const JsonObject& o) { o.GetInt64("date"); }},
      {R"({"date":1.5})", [](const JsonObject& o) { o.GetInt64("date"); }},
      {R"({"date":3000000000})", [](const JsonObject& o) { o.GetInt32("date"); }},
      {R"({"date":true})", [](const JsonObject& o) { o.GetDouble("date"); }},
      {R"({"date":"a"})", [](const JsonObject& o) { o.GetStrings("date"); }},
      {R"({"date":["a",2]})", [](const JsonObject& o) { o.GetStrings("date"); }},
      {R"({"date":1})", [](const JsonObject& o) { o.GetBool("date"); }},
      {R"({"date":5})", [](const JsonObject& o) { o.GetString("date"); }},
      {R"({"date":[]})", [](const JsonObject& o) { o.GetObject("date"); }},
      {R"({"date":{}})", [](const JsonObject& o) { o.GetArray("date"); }},
  };
  for (const Case& example : cases) {
    const JsonDocument document = JsonDocument::Parse(example.json);
    try {
      example.read(document.Root().AsObject());
      // Reached only if the read did not throw. ADD_FAILURE is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "no error for " << example.json;
    } catch (const JsonParseError& error) {
      EXPECT_NE(std::string(error.what()).find("\"date\""), std::string::npos) << error.what();
    }
  }
}

// These texts all parse; the error comes from AsArray or AsObject. Each temporary document lives
// until the end of its full expression, which keeps the chained views usable.
TEST(JsonReader, ARootOfTheWrongShapeIsAParseError) {
  EXPECT_THROW(JsonDocument::Parse("{}").Root().AsArray(), JsonParseError);
  EXPECT_THROW(JsonDocument::Parse("[]").Root().AsObject(), JsonParseError);
  EXPECT_THROW((*JsonDocument::Parse("[3]").Root().AsArray().begin()).AsObject(), JsonParseError);
}

// The view is taken before the move and read after it, so moving a document must not relocate or
// release the values its views refer to.
TEST(JsonReader, ViewsStayValidWhenTheDocumentIsMoved) {
  JsonDocument original = JsonDocument::Parse(R"({"card":"call Sam"})");
  const JsonObject record = original.Root().AsObject();
  const JsonDocument moved = std::move(original);
  EXPECT_EQ(record.GetString("card"), "call Sam");

  JsonDocument assigned = JsonDocument::Parse(R"({"card":"replaced"})");
  // Move assignment has to drop the old content and take over the new, without touching the values
  // that the earlier view still reads.
  assigned = JsonDocument::Parse(R"({"card":"call Ana"})");
  EXPECT_EQ(assigned.Root().AsObject().GetString("card"), "call Ana");
  EXPECT_EQ(record.GetString("card"), "call Sam");
}

// One document is destroyed before the next two are parsed, so memory that was wrongly shared or
// reused between documents would show up as a changed "first".
TEST(JsonReader, DocumentsAliveAtTheSameTimeDoNotShareTheirValues) {
  const JsonDocument kept = JsonDocument::Parse(R"({"card":"first"})");
  const JsonObject first = kept.Root().AsObject();
  { const JsonDocument finished = JsonDocument::Parse(R"({"card":"finished"})"); }
  const JsonDocument second = JsonDocument::Parse(R"({"card":"second"})");
  const JsonDocument third = JsonDocument::Parse(R"({"card":"third"})");
  EXPECT_EQ(first.GetString("card"), "first");
  EXPECT_EQ(second.Root().AsObject().GetString("card"), "second");
  EXPECT_EQ(third.Root().AsObject().GetString("card"), "third");
}

}  // namespace
