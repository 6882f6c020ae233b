/*
 * Exercises the selection rules of TagList without storage or screen. The limit is passed with
 * each SelectTag call and counts per category, so the tests mix categories to show that the others
 * keep their tags and their order.
 */
#include <gtest/gtest.h>

#include "app/domain/tags/TagList.h"
#include "app/domain/tags/Tags.h"

namespace Application::Core::Domain::Tags {
namespace {

TEST(TagList, WithLimitOneASecondPickReplacesTheFirstOfItsCategoryOnly) {
  const Tags& tags = Tags::Get();
  TagList list;
  list.SelectTag(tags.Female, 1);
  list.SelectTag(tags.Age_25_34, 1);
  list.SelectTag(tags.Male, 1);
  EXPECT_EQ(list.GetTags(), (std::vector<TagPtr>{tags.Age_25_34, tags.Male}));
  EXPECT_TRUE(list.IsSelected(tags.Male));
  EXPECT_FALSE(list.IsSelected(tags.Female));
  EXPECT_EQ(list.GetTags("gender"), std::vector<TagPtr>{tags.Male});
}

// Sad, Tired and Calm fill the limit of 3, while Work belongs to another category. Happy therefore
// removes all three feelings and not just the oldest, leaving Work and then Happy.
TEST(TagList, AtTheLimitTheWholeCategoryIsClearedBeforeTheNewTag) {
  const Tags& tags = Tags::Get();
  TagList list;
  list.SelectTag(tags.Sad, 3);
  list.SelectTag(tags.Tired, 3);
  list.SelectTag(tags.Work, 3);
  list.SelectTag(tags.Calm, 3);
  EXPECT_EQ(list.GetTags("feeling").size(), 3u);
  list.SelectTag(tags.Happy, 3);
  EXPECT_EQ(list.GetTags(), (std::vector<TagPtr>{tags.Work, tags.Happy}));
}

// Two Tag objects with one id are different selections to IsSelected, yet either of them can be
// used to unselect.
TEST(TagList, SelectionIsByObjectAndUnselectingIsById) {
  TagList list;
  const TagPtr first = std::make_shared<const Tag>("feeling_custom_homesick");
  const TagPtr sameId = std::make_shared<const Tag>("feeling_custom_homesick");
  list.SelectTag(first, 5);
  EXPECT_TRUE(list.IsSelected(first));
  EXPECT_FALSE(list.IsSelected(sameId));
  list.UnSelectTag(sameId);
  EXPECT_TRUE(list.GetTags().empty());
}

}  // namespace
}  // namespace Application::Core::Domain::Tags
