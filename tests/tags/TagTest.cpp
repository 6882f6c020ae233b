/*
 * Covers a single Tag: how its id is taken apart, how its label is found, and how ids lead back to
 * tags. Splitting needs no other state, while labels depend on the loaded texts and the current
 * language, and lookups also read the stored custom tags. Those tests therefore install a memory
 * store first.
 */
#include <gtest/gtest.h>

#include "app/domain/tags/CustomTagsRepository.h"
#include "app/domain/tags/Tag.h"
#include "app/domain/tags/Tags.h"
#include "libs/localizations/LoadTsv.h"
#include "libs/localizations/LocalizationService.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::Domain::Tags {
namespace {

using Morvane::Localizations::Language;
using Morvane::Localizations::LoadTsv;
using Morvane::Localizations::LocalizationService;

TEST(Tag, SplitsItsIdIntoCategoryValueAndCustomName) {
  struct Case {
    const char* id;
    const char* category;
    const char* value;
    const char* custom;
    bool isCustom;
  };
  // The id is cut at underscores and the first three pieces are used, so feeling_custom_a_b yields
  // the name "a". A third piece alone does not make a tag custom: difficulty_not_bad has "bad"
  // there, but its second piece is "not". CONCERN_CUSTOM_X shows that the word custom is matched
  // in either case while the pieces keep their capitals.
  const Case cases[] = {
      {"feeling_anxiety", "feeling", "anxiety", "", false},
      {"age_13-17", "age", "13-17", "", false},
      {"difficulty_not_bad", "difficulty", "not", "bad", false},
      {"feeling_custom_homesick", "feeling", "custom", "homesick", true},
      {"concern_custom_my job", "concern", "custom", "my job", true},
      {"feeling_custom_a_b", "feeling", "custom", "a", true},  // shows up to the first "_"
      {"feeling_custom_", "feeling", "custom", "", true},
      {"CONCERN_CUSTOM_X", "CONCERN", "CUSTOM", "X", true},
      {"plain", "plain", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const Tag tag(c.id);
    EXPECT_EQ(tag.GetCategory(), c.category);
    EXPECT_EQ(tag.GetValue(), c.value);
    EXPECT_EQ(tag.GetCustom(), c.custom);
    EXPECT_EQ(tag.IsCustom(), c.isCustom);
  }
}

// "feel" matches a feeling tag, so a category whose name begins another category's name would
// match both.
TEST(Tag, IsCategoryIsAPrefixTest) {
  const Tag tag("feeling_anxiety");
  EXPECT_TRUE(tag.IsCategory("feeling"));
  EXPECT_TRUE(tag.IsCategory("feel"));
  EXPECT_FALSE(tag.IsCategory("concern"));
}

// A built-in label is looked up by the whole id; a custom one is the name from the id. Just the
// first letter is raised, so "my job" becomes "My job".
TEST(Tag, LocalizesBuiltInLabelsByIdAndCustomTagsByName) {
  TestSupport::ScopedMemoryStorage storage;
  LocalizationService::Load(
      LoadTsv::Parse("ID\tEnglish\tSpanish\nfeeling_anxiety\tanxiety\tansiedad\n"),
      {Language::English, Language::Spanish});
  EXPECT_EQ(Tag("feeling_anxiety").Localize(), "Anxiety");
  EXPECT_EQ(Tag("feeling_custom_homesick").Localize(), "Homesick");
  EXPECT_EQ(Tag("concern_custom_my job").Localize(), "My job");
  LocalizationService::SetApplicationLanguage(Language::Spanish);
  EXPECT_EQ(Tag("feeling_anxiety").Localize(), "Ansiedad");
}

// Looking up an id that is unknown, or that differs only in case such as HARM_NO, gives an empty
// optional and not a null tag.
TEST(Tag, GetByIdFindsBuiltInAndCustomTagsByExactId) {
  TestSupport::ScopedMemoryStorage storage;
  CustomTagsRepository::SaveCustomTag("feeling", "Homesick");
  EXPECT_EQ(Tag::GetById("harm_no"), Tags::Get().No);
  ASSERT_TRUE(Tag::GetById("feeling_custom_homesick").has_value());
  EXPECT_EQ((*Tag::GetById("feeling_custom_homesick"))->GetId(), "feeling_custom_homesick");
  EXPECT_EQ(Tag::GetById("HARM_NO"), std::nullopt);
  EXPECT_EQ(Tag::GetById("feeling_gone"), std::nullopt);
}

}  // namespace
}  // namespace Application::Core::Domain::Tags
