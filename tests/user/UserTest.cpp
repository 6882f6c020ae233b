/*
 * Checks how the user profile and the tutorial steps are kept in storage, and what saving a
 * profile reports. Each test puts a memory store in place first, then works through the
 * repositories or the service and looks at the stored text directly. Reading back through the
 * repository shows that the written form and the parsed form agree.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/domain/user/TutorialRepository.h"
#include "app/domain/user/User.h"
#include "app/domain/user/UserRepository.h"
#include "app/domain/user/UserService.h"
#include "libs/storage/StorageService.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::Domain::User {
namespace {

using Morvane::Storage::StorageService;

// An absent argument stays absent in the profile, which is not the same as an empty string.
User Profile(std::optional<std::string> gender, std::optional<std::string> age,
             std::optional<std::string> role) {
  User user;
  user.SetGender(std::move(gender));
  user.SetAge(std::move(age));
  user.SetRole(std::move(role));
  return user;
}

class UserRepositoryTest : public ::testing::Test {
 protected:
  // Declared before the repository, so it is in place when the repository is built and is
  // destroyed after it.
  TestSupport::ScopedMemoryStorage storage_;
  UserRepository repository_;
};

TEST_F(UserRepositoryTest, AMissingProfileHasNothingGiven) {
  EXPECT_EQ(repository_.Get(), User());
  // Reading must not write a default profile.
  EXPECT_FALSE(storage_->Has("user"));
}

TEST_F(UserRepositoryTest, WritesTheMembersInOrderWithNullForAbsentOnes) {
  repository_.Save(Profile("female", "25-34", "patient"));
  EXPECT_EQ(StorageService::GetString("user"),
            R"({"gender":"female","age":"25-34","role":"patient"})");
  // One save flushes exactly once.
  EXPECT_EQ(storage_->FlushCount(), 1);
  EXPECT_EQ(repository_.Get(), Profile("female", "25-34", "patient"));

  repository_.Save(Profile(std::nullopt, "18-24", std::nullopt));
  EXPECT_EQ(StorageService::GetString("user"), R"({"gender":null,"age":"18-24","role":null})");
  EXPECT_EQ(repository_.Get(), Profile(std::nullopt, "18-24", std::nullopt));
}

TEST_F(UserRepositoryTest, ReadsOlderOrPartialDocumentsMemberByMember) {
  // The unknown member is ignored, and the two missing ones read as absent, just as null does.
  storage_->SetString("user", R"({"age":"13-17","extra":1})");
  EXPECT_EQ(repository_.Get(), Profile(std::nullopt, "13-17", std::nullopt));
}

TEST_F(UserRepositoryTest, AnUnreadableProfileIsKeptAsideAndReadsAsEmpty) {
  TestSupport::LogCapture log;
  // Three ways to fail: text cut short, an array in place of an object, and a number where a
  // string is expected.
  for (const char* text : {R"({"age":)", R"(["female"])", R"({"age":25})"}) {
    SCOPED_TRACE(text);
    storage_->SetString("user", text);
    EXPECT_EQ(repository_.Get(), User());
    EXPECT_EQ(storage_->GetString("user.unreadable", ""), text);
    // Removed so that the next text has to produce its own copy.
    storage_->Delete("user.unreadable");
  }
}

TEST(UserService, SavesFirstThenSetsTheThreeUserPropertiesInOrder) {
  TestSupport::ScopedMemoryStorage storage;
  std::vector<std::pair<std::string, std::optional<std::string>>> properties;
  bool storedBeforeProperties = false;
  UserService service(std::make_shared<UserRepository>(),
                      [&](std::string_view name, const std::optional<std::string>& value) {
                        // Storage is looked at only on the first property, since a later look
                        // could not show that the save came before all of them.
                        if (properties.empty()) storedBeforeProperties = storage->Has("user");
                        properties.emplace_back(name, value);
                      });
  service.SaveUser(Profile("female", "25-34", "patient"));
  EXPECT_TRUE(storedBeforeProperties);
  // The reporting order is age, role, gender, unlike the gender, age, role order of the stored
  // document.
  EXPECT_EQ(properties,
            (std::vector<std::pair<std::string, std::optional<std::string>>>{
                {"user_age", "25-34"}, {"user_role", "patient"}, {"user_gender", "female"}}));
  EXPECT_EQ(service.GetUser(), Profile("female", "25-34", "patient"));
}

TEST(TutorialRepository, AStepIsNotDoneUntilMarked) {
  TestSupport::ScopedMemoryStorage storage;
  TutorialRepository tutorials;
  EXPECT_FALSE(tutorials.IsDone("welcome"));
  tutorials.MarkDone("welcome");
  EXPECT_TRUE(tutorials.IsDone("welcome"));
  // The step name is appended to a prefix to form the key, so each step has its own entry.
  EXPECT_EQ(storage->GetInt("tutorial_welcome", 0), 1);
  EXPECT_FALSE(tutorials.IsDone("other"));
}

}  // namespace
}  // namespace Application::Core::Domain::User
