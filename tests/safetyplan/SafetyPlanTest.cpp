/*
 * Checks the limits and editing rules of a safety plan and the way the repository stores one. A
 * plan has steps numbered from 1 to 7, each with its own list of entries, and texts are cleaned on
 * their way in. The repository writes the plan as one JSON text under the key safety_plan and
 * applies the same limits when reading it back. Text it cannot read gives an empty plan but stays
 * in storage.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/domain/safetyplan/SafetyPlan.h"
#include "app/domain/safetyplan/SafetyPlanRepository.h"
#include "libs/storage/StorageService.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::Domain::SafetyPlan {
namespace {

using Morvane::Storage::StorageService;

TEST(SafetyPlan, KeepsEachStepWithinTwentyEntriesOfThreeHundredCharacters) {
  SafetyPlan plan;
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(plan.Add(3, {"walk " + std::to_string(i), {}}));
  EXPECT_FALSE(plan.Add(3, {"one more", {}}));
  EXPECT_EQ(plan.Entries(3).size(), 20u);
  EXPECT_TRUE(plan.Add(4, {"another step is not full", {}}));

  // Characters, not bytes: 301 "ñ" (two bytes each) keep 300 whole characters.
  std::string spanish;
  for (int i = 0; i < 301; ++i) spanish += "ñ";
  EXPECT_TRUE(plan.Add(7, {spanish, {}}));
  // 300 characters of two bytes each make 600 bytes. A cut by bytes would have kept only 150 of
  // them.
  EXPECT_EQ(plan.Entries(7)[0].text.size(), 600u);
  // Nothing is left after trimming, so the entry is refused and the next one gets index 1.
  EXPECT_FALSE(plan.Add(7, {"   \n ", {}}));
  EXPECT_TRUE(plan.Add(7, {"  my dog  ", {}}));
  EXPECT_EQ(plan.Entries(7)[1].text, "my dog");

  // A cut that falls just after a space leaves no space at the end, so a second cleaning (the
  // next reading of what was stored) changes nothing.
  const std::string cutAtSpace = std::string(299, 'x') + " and more";
  EXPECT_EQ(SafetyPlan::Clean(cutAtSpace), std::string(299, 'x'));
  EXPECT_EQ(SafetyPlan::Clean(SafetyPlan::Clean(cutAtSpace)), SafetyPlan::Clean(cutAtSpace));
}

TEST(SafetyPlan, EditsMovesAndRemovesWithinAStep) {
  SafetyPlan plan;
  for (const char* text : {"a", "b", "c"}) plan.Add(1, {text, {}});
  // The entry is taken out and put in at the target index, so a, b, c becomes b, c, a rather than
  // a swap to c, b, a.
  plan.Move(1, 0, 2);
  EXPECT_EQ(plan.Entries(1)[0].text, "b");
  EXPECT_EQ(plan.Entries(1)[2].text, "a");
  plan.Move(1, 2, 7);  // out of range: nothing moves
  EXPECT_EQ(plan.Entries(1)[2].text, "a");
  plan.Edit(1, 1, " see ");
  EXPECT_EQ(plan.Entries(1)[1].text, "see");
  plan.Edit(1, 1, "");  // an emptied entry goes
  ASSERT_EQ(plan.Entries(1).size(), 2u);
  plan.Remove(1, 0);
  EXPECT_EQ(plan.Entries(1)[0].text, "a");
  // Steps count from 1, and 8 is the first number past the last step.
  EXPECT_THROW(plan.Entries(8), std::out_of_range);
}

TEST(SafetyPlanRepository, StoresCompactJsonInStepOrderAndReadsItBack) {
  TestSupport::ScopedMemoryStorage storage;
  SafetyPlan plan;
  plan.Add(2, {"Slow breathing", std::string("Breath")});
  plan.Add(2, {"A warm shower", {}});
  plan.Add(5, {"My doctor", std::string("020 7946 0000")});
  ASSERT_TRUE(SafetyPlanRepository().Save(plan));
  // The exact text is compared because it is the stored format: all seven steps are written, empty
  // ones as [], and an entry without a link has no "link" member at all.
  EXPECT_EQ(StorageService::GetString("safety_plan", ""),
            R"({"step_1":[],"step_2":[{"text":"Slow breathing","link":"Breath"},)"
            R"({"text":"A warm shower"}],"step_3":[],"step_4":[],)"
            R"("step_5":[{"text":"My doctor","link":"020 7946 0000"}],"step_6":[],"step_7":[]})");
  EXPECT_EQ(SafetyPlanRepository().Get(), plan);
}

TEST(SafetyPlanRepository, KeepsAnUnreadablePlanAsideAndStartsEmpty) {
  TestSupport::ScopedMemoryStorage storage;
  const struct {
    const char* text;
  } damaged[] = {{R"({"step_1":[{"text":)"}, {R"({"step_1":[{"link":"Breath"}]})"}, {"[]"}};
  for (const auto& entry : damaged) {
    StorageService::SaveString("safety_plan", entry.text);
    EXPECT_FALSE(SafetyPlanRepository().TryGet().has_value()) << entry.text;
    EXPECT_TRUE(SafetyPlanRepository().Get().IsEmpty()) << entry.text;
    // Reading must not replace the stored text, or the user's plan would be lost.
    EXPECT_EQ(StorageService::GetString("safety_plan", ""), entry.text);
  }
  EXPECT_TRUE(StorageService::Has("safety_plan.unreadable"));
}

TEST(SafetyPlanRepository, DropsEntriesBeyondTheLimitsWhenReading) {
  TestSupport::ScopedMemoryStorage storage;
  std::string entries;
  // The comma goes before every entry but the first, which keeps the list valid JSON. 25 entries
  // are five more than a step accepts.
  for (int i = 0; i < 25; ++i) entries += std::string(i ? "," : "") + R"({"text":"x"})";
  StorageService::SaveString("safety_plan", R"({"step_6":[)" + entries + "]}");
  EXPECT_EQ(SafetyPlanRepository().Get().Entries(6).size(), SafetyPlan::kMaxEntries);
}

}  // namespace
}  // namespace Application::Core::Domain::SafetyPlan
