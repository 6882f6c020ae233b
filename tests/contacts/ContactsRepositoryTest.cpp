/*
 * Covers how contacts are stored, limited to three, deleted and refused. The tests write through
 * the repository or the AddContact action and then look at the stored text under "contacts" as
 * well as the list read back, since both go through the same in-memory storage.
 */
#include <gtest/gtest.h>

#include "app/actions/ContactActions.h"
#include "app/domain/contacts/ContactsRepository.h"
#include "libs/storage/StorageService.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::Domain::Contacts {
namespace {

using Morvane::Storage::StorageService;

class ContactsRepositoryTest : public ::testing::Test {
 protected:
  // Declared before the repository, so the memory storage is in place first and is removed last.
  TestSupport::ScopedMemoryStorage storage_;
  ContactsRepository repository_;
};

TEST_F(ContactsRepositoryTest, StoresNameAndPhoneInThatOrderAndNeverMoreThanThree) {
  repository_.SaveAll({{"Ana", "+34 600"}, {"Bo", "1"}, {"Cy", "2"}, {"Di", "3"}});
  // Comparing the whole text fixes the key order as well as the limit: "Di" is the fourth contact
  // and is dropped.
  EXPECT_EQ(
      StorageService::GetString("contacts", ""),
      R"([{"name":"Ana","phone":"+34 600"},{"name":"Bo","phone":"1"},{"name":"Cy","phone":"2"}])");
  repository_.Add({"Ed", "4"});
  EXPECT_EQ(repository_.GetAll().size(), 3u);
  EXPECT_EQ(repository_.GetAll()[2].GetName(), "Cy");
}

TEST_F(ContactsRepositoryTest, DeletingRemovesEveryContactWithTheSameNameFollowedByPhone) {
  // Matching uses name and phone joined together: "Ana" + "12" and "Ana1" + "2" both give "Ana12",
  // so one Delete removes both, while "Bo1" stays.
  repository_.SaveAll({{"Ana", "12"}, {"Bo", "1"}, {"Ana1", "2"}});
  repository_.Delete({"Ana", "12"});
  const auto left = repository_.GetAll();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].GetName(), "Bo");
}

TEST_F(ContactsRepositoryTest, AnUnreadableDocumentIsKeptAsideAndReadsAsNoContacts) {
  // The entry has no phone, which makes the whole document unreadable. Its text is preserved
  // unchanged under a second key.
  StorageService::SaveString("contacts", R"([{"name":"Ana"}])");
  EXPECT_TRUE(repository_.GetAll().empty());
  EXPECT_EQ(StorageService::GetString("contacts.unreadable", ""), R"([{"name":"Ana"}])");
}

TEST_F(ContactsRepositoryTest, AddingRefusesNumbersNoPhoneCouldDialAFourthContactAndAnEmptyName) {
  // The action gets its own repository object, yet repository_ sees its contacts because the state
  // lives in the storage.
  const Actions::AddContact add(std::make_shared<ContactsRepository>());
  using Result = Actions::AddContact::Result;
  EXPECT_EQ(add.Execute({"Ana", "0800 FLOWERS"}), Result::NotANumber);
  // The literal is split because a hex escape takes every hex digit that follows, so "\x073" would
  // be read as one escape.
  EXPECT_EQ(add.Execute({"Ana",
                         "12\x07"
                         "3"}),
            Result::NotANumber);
  EXPECT_EQ(add.Execute({"  ", "123"}), Result::NoName);
  EXPECT_TRUE(repository_.GetAll().empty());
  const std::string longName(10000, 'x');
  EXPECT_EQ(add.Execute({longName, "+44 (0)20 7946-0000"}), Result::Added);
  EXPECT_EQ(add.Execute({"\xd7\xa0\xd7\x95\xd7\xa2\xd7\x94", "2"}), Result::Added);
  EXPECT_EQ(add.Execute({"C", "3"}), Result::Added);
  // Comparing the text before and after shows that a refused fourth contact leaves the stored
  // document as it was.
  const std::string before = StorageService::GetString("contacts", "");
  EXPECT_EQ(add.Execute({"D", "4"}), Result::Full);
  EXPECT_EQ(StorageService::GetString("contacts", ""), before);
  EXPECT_EQ(repository_.GetAll()[0].GetName(), longName);
}

}  // namespace
}  // namespace Application::Core::Domain::Contacts
