/*
 * Checks how a user's own tags are stored, listed, deleted and merged with the built-in ones. The
 * tests call the static CustomTagsRepository and then look at both its answers and the raw text
 * under the key custom_tags, since that text is what a later run of the app reads. The memory
 * store also lets them count flushes and make writes fail.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/domain/tags/CustomTagsRepository.h"
#include "app/domain/tags/Tags.h"
#include "libs/storage/StorageService.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::Domain::Tags {
namespace {

using Morvane::Storage::StorageService;

std::vector<std::string> Ids(const std::vector<TagPtr>& tags) {
  std::vector<std::string> ids;
  for (const TagPtr& tag : tags) ids.push_back(tag->GetId());
  return ids;
}

// GoogleTest builds a new fixture object for each test, so each one starts with an empty store and
// no custom tags.
class CustomTagsRepositoryTest : public ::testing::Test {
 protected:
  TestSupport::ScopedMemoryStorage storage_;
};

// Spells out three slices of the order: 6 feelings from index 0, 12 concerns from 23 to 34, and
// the last 13 from 40 to 52, which together with the total pins the length at 53. Indexes 6 to 22
// and 35 to 39 are not spelled out.
TEST_F(CustomTagsRepositoryTest, WithoutStoredTagsAllIsTheBuiltInTableInDefaultOrder) {
  const std::vector<std::string> ids = Ids(CustomTagsRepository::GetAll());
  ASSERT_EQ(ids.size(), 53u);
  EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 6),
            (std::vector<std::string>{"feeling_happy", "feeling_euphoric", "feeling_excited",
                                      "feeling_energetic", "feeling_calm", "feeling_anxiety"}));
  EXPECT_EQ(std::vector<std::string>(ids.begin() + 23, ids.begin() + 35),
            (std::vector<std::string>{"concern_work", "concern_love", "concern_study",
                                      "concern_friends", "concern_past", "concern_financial",
                                      "concern_future", "concern_health", "concern_food",
                                      "concern_body", "concern_family", "concern_time"}));
  EXPECT_EQ(
      std::vector<std::string>(ids.begin() + 40, ids.end()),
      (std::vector<std::string>{"harm_no", "harm_yes", "gender_male", "gender_female",
                                "gender_other", "age_00-12", "age_13-17", "age_18-24", "age_25-34",
                                "age_35-44", "age_45-99", "role_patient", "role_therapist"}));
  // The default order holds every built-in tag exactly once, the same objects as the table.
  const std::vector<TagPtr> defaults = CustomTagsRepository::GetDefaultTags();
  // The begin and end iterators come from two separate calls, so All() has to return the same
  // container both times. The set compares pointers and not ids, so an equal copy of a tag would
  // make the comparison below fail.
  const std::set<TagPtr> fromTable(Tags::Get().All().begin(), Tags::Get().All().end());
  EXPECT_EQ(std::set<TagPtr>(defaults.begin(), defaults.end()), fromTable);
  EXPECT_EQ(fromTable.size(), 53u);
  EXPECT_EQ(Tags::Get().Exited->GetId(), "feeling_excited");
}

// "Homesick" is stored as feeling_custom_homesick and "My Job" goes in front of it. "HOMESICK"
// lower-cases to an id already in the list, so that entry moves to the front and the list stays at
// two.
TEST_F(CustomTagsRepositoryTest, SavingPutsTheLowerCasedNameFirstWithoutDuplicates) {
  EXPECT_TRUE(CustomTagsRepository::SaveCustomTag("feeling", "Homesick"));
  EXPECT_TRUE(CustomTagsRepository::SaveCustomTag("concern", "My Job"));
  EXPECT_EQ(StorageService::GetString("custom_tags"),
            R"(["concern_custom_my job","feeling_custom_homesick"])");
  EXPECT_TRUE(CustomTagsRepository::SaveCustomTag("feeling", "HOMESICK"));
  EXPECT_EQ(Ids(CustomTagsRepository::GetCustomTags()),
            (std::vector<std::string>{"feeling_custom_homesick", "concern_custom_my job"}));
  // Each of the three saves flushes once, including the one that merely moved an entry.
  EXPECT_EQ(storage_->FlushCount(), 3);
}

// A refused name must not even create the key. Spaces count against a name only when there is
// nothing else in it: " late " is stored with both of its spaces, untrimmed.
TEST_F(CustomTagsRepositoryTest, ANameThatIsEmptyOrOnlySpacesIsNotSaved) {
  for (const char* name : {"", " ", "   "}) {
    EXPECT_FALSE(CustomTagsRepository::SaveCustomTag("feeling", name));
  }
  EXPECT_FALSE(storage_->Has("custom_tags"));
  EXPECT_TRUE(CustomTagsRepository::SaveCustomTag("feeling", " late "));
  EXPECT_EQ(Ids(CustomTagsRepository::GetCustomTags()),
            std::vector<std::string>{"feeling_custom_ late "});
}

// A refused write used to be answered with true, and the tags screen closed its dialog on a
// name that was never stored.
TEST_F(CustomTagsRepositoryTest, ATagTheStoreRefusesIsReportedAsNotSaved) {
  ASSERT_TRUE(CustomTagsRepository::SaveCustomTag("feeling", "Homesick"));
  storage_->FailWrites(Platform::WriteFailure::NoSpace);
  EXPECT_FALSE(CustomTagsRepository::SaveCustomTag("feeling", "Calmer"));
  storage_->FailWrites(Platform::WriteFailure::None);
  // The list is read after writes work again, so it shows that the refused tag was not left behind
  // in memory to surface later.
  EXPECT_EQ(Ids(CustomTagsRepository::GetCustomTags()),
            std::vector<std::string>{"feeling_custom_homesick"});
}

// The 25 feelings are the 2 custom ones plus 23 built-in ones. The custom concern "rent" was saved
// between them and must be filtered out by category.
TEST_F(CustomTagsRepositoryTest, GetAllOfACategoryListsCustomTagsNewestFirstBeforeBuiltIns) {
  CustomTagsRepository::SaveCustomTag("feeling", "homesick");
  CustomTagsRepository::SaveCustomTag("concern", "rent");
  CustomTagsRepository::SaveCustomTag("feeling", "restless");
  const std::vector<TagPtr> feelings = Tag::GetAll("feeling");
  ASSERT_EQ(feelings.size(), 25u);
  EXPECT_EQ(feelings[0]->GetId(), "feeling_custom_restless");
  EXPECT_EQ(feelings[1]->GetId(), "feeling_custom_homesick");
  EXPECT_EQ(feelings[2], Tags::Get().Happy);
  // Custom tags are new objects on every read; built-in ones are always the same.
  EXPECT_NE(Tag::GetAll("feeling")[0], feelings[0]);
  EXPECT_EQ(Tag::GetAll("feeling")[2], feelings[2]);
}

TEST_F(CustomTagsRepositoryTest, DeletingRemovesEveryEntryThatLowerCasedEqualsTheId) {
  // Writing the strings directly bypasses the lower-casing in SaveCustomTag, which is how an entry
  // with a capital H gets into the list. Deleting the lower-case id must then take out both
  // spellings.
  StorageService::SaveStrings(
      "custom_tags", {"feeling_custom_Homesick", "concern_custom_rent", "feeling_custom_homesick"});
  CustomTagsRepository::DeleteCustomTag("feeling_custom_homesick");
  EXPECT_EQ(Ids(CustomTagsRepository::GetCustomTags()),
            std::vector<std::string>{"concern_custom_rent"});
  CustomTagsRepository::DeleteCustomTag("not_stored");
  EXPECT_EQ(Ids(CustomTagsRepository::GetCustomTags()),
            std::vector<std::string>{"concern_custom_rent"});
}

// The text lacks its closing bracket. Reading then yields no custom tags while the 53 built-in
// ones remain, and the next save starts a list of one, with the damaged text preserved under
// custom_tags.unreadable.
TEST_F(CustomTagsRepositoryTest, AnUnreadableListIsKeptAsideBeforeItIsReplaced) {
  TestSupport::LogCapture log;
  storage_->SetString("custom_tags", R"(["feeling_custom_homesick", 7)");
  EXPECT_TRUE(CustomTagsRepository::GetCustomTags().empty());
  EXPECT_EQ(Ids(CustomTagsRepository::GetAll()).size(), 53u);
  CustomTagsRepository::SaveCustomTag("feeling", "calm again");
  EXPECT_EQ(storage_->GetString("custom_tags.unreadable", ""), R"(["feeling_custom_homesick", 7)");
  EXPECT_EQ(StorageService::GetString("custom_tags"), R"(["feeling_custom_calm again"])");
}

}  // namespace
}  // namespace Application::Core::Domain::Tags
