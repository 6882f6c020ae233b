/*
 * Checks what a caller gets when a stored JSON document is fine, absent or damaged. Reads go
 * through ReadContacts, which hands StoredDocument a key, the text to assume when the key is
 * absent, a parsing function and a default for damage. When parsing throws, the damaged value is
 * copied under a key ending in ".unreadable", a warning is logged and the default is returned. The
 * original value stays where it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/storage/StorageService.h"
#include "libs/storage/StoredDocument.h"
#include "libs/storage/json/JsonArray.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace {

using Morvane::Storage::StorageService;
using Morvane::Storage::StoredDocument;
using Morvane::Storage::Json::JsonDocument;

// A reader the way a repository writes one: an array of {"name": ...} records.
std::vector<std::string> ReadNames(const JsonDocument& document) {
  std::vector<std::string> names;
  for (auto item : document.Root().AsArray()) {
    // The fallback serves a missing or null name only; a name of another type throws, which marks
    // the whole document as unreadable.
    names.push_back(item.AsObject().GetStringOr("name", ""));
  }
  return names;
}

// The two fallbacks differ on purpose: an absent key gives an empty list, a damaged document gives
// {"default"}, so a test can tell which path was taken.
std::vector<std::string> ReadContacts() {
  return StoredDocument::Read("contacts", "[]", ReadNames, std::vector<std::string>{"default"});
}

class StoredDocumentTest : public testing::Test {
 protected:
  TestSupport::ScopedMemoryStorage store;
  TestSupport::LogCapture log;
};

TEST_F(StoredDocumentTest, AReadableDocumentIsReadAndNothingIsKept) {
  StorageService::SaveString("contacts", R"([{"name":"Sam"},{"name":"Ana"}])");
  EXPECT_EQ(ReadContacts(), (std::vector<std::string>{"Sam", "Ana"}));
  EXPECT_FALSE(StorageService::Has("contacts.unreadable"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StoredDocumentTest, AnAbsentKeyReadsTheAbsentTextAndStaysAbsent) {
  EXPECT_TRUE(ReadContacts().empty());
  EXPECT_FALSE(StorageService::Has("contacts"));
  EXPECT_FALSE(StorageService::Has("contacts.unreadable"));
}

// The three texts fail at different stages: cut-off JSON in the parser, an object where an array
// is expected at the root, and a number where the name should be text.
TEST_F(StoredDocumentTest, AnUnreadableDocumentIsKeptAsideAndLoggedBeforeTheDefault) {
  for (const char* damaged : {R"([{"name":"Sam"},{"na)", R"({"name":"Sam"})", R"([{"name":7}])"}) {
    // Frees the first copy's key for this round; otherwise the next damage would be kept under
    // "contacts.unreadable.2".
    StorageService::Delete("contacts.unreadable");
    StorageService::SaveString("contacts", damaged);
    EXPECT_EQ(ReadContacts(), std::vector<std::string>{"default"}) << damaged;
    EXPECT_EQ(StorageService::GetString("contacts.unreadable"), damaged);
    EXPECT_EQ(StorageService::GetString("contacts"), damaged) << "the original stays in place";
  }
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_EQ(log.Lines()[0].level, Platform::LogLevel::Warning);
  EXPECT_TRUE(log.Contains("contacts.unreadable"));
}

// A repeated read finds its text already kept and adds neither a copy nor a log line. Different
// damage goes to a numbered key, so the first copy is never overwritten.
TEST_F(StoredDocumentTest, ReadingTheSameDamageAgainKeepsOneCopyButNewDamageGetsItsOwn) {
  StorageService::SaveString("contacts", "first damage");
  ReadContacts();
  ReadContacts();
  EXPECT_EQ(log.Lines().size(), 1u);

  StorageService::SaveString("contacts", "second damage");
  ReadContacts();
  EXPECT_EQ(StorageService::GetString("contacts.unreadable"), "first damage");
  EXPECT_EQ(StorageService::GetString("contacts.unreadable.2"), "second damage");
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(StoredDocumentTest, AValueOfAnotherKindIsKeptAsideAsTextBeforeTheDefault) {
  store->SetInt("contacts", 17);
  EXPECT_EQ(ReadContacts(), std::vector<std::string>{"default"});
  EXPECT_EQ(StorageService::GetString("contacts.unreadable", ""), "17");
  EXPECT_TRUE(log.Contains("stored as an integer"));
}

TEST_F(StoredDocumentTest, ACopyThatCannotBeWrittenIsReportedAsNotKept) {
  StorageService::SaveString("contacts", "[{");
  // Writes start to fail only after the damaged text is stored, so that the copy alone is
  // affected.
  store->FailWrites(Platform::WriteFailure::NoSpace);
  const StoredDocument::KeptAside aside =
      StoredDocument::KeepUnreadable("contacts", "[{", "cut off");
  EXPECT_FALSE(aside.kept);
  EXPECT_EQ(ReadContacts(), std::vector<std::string>{"default"}) << "reading still goes on";
  EXPECT_EQ(StorageService::GetString("contacts", ""), "[{") << "the original stays in place";
  EXPECT_TRUE(log.Contains("no copy could be kept"));
  EXPECT_FALSE(log.Contains("it was kept as"));
}

}  // namespace
