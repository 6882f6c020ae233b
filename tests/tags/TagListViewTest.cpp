/*
 * Drives the chip list through a headless engine: a scene is loaded, tags are shown, chips are
 * tapped by node name, and the result is read from the list and from the nodes' colours and
 * bounds. Each chip's node is named after its tag id, which is how Tap and Chip find it. A scene
 * must be loaded before Show, because the scene builder is what sets list_.
 */
#include <gtest/gtest.h>

#include "app/domain/tags/CustomTagsRepository.h"
#include "app/domain/tags/Tags.h"
#include "app/widgets/tags/TagListView.h"
#include "libs/localizations/LoadTsv.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::View::Widgets::Tags {
namespace {

using Domain::Tags::TagPtr;
namespace Theme = Engine::Theme;

// Compares the four channels exactly, with no tolerance, so an expected colour has to be the very
// theme value.
bool Same(Engine::Color a, Engine::Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A scene with one chip group in a container of a chosen width.
class TagListViewTest : public ::testing::Test {
 protected:
  // Loads labels for just the two categories whose built-in chips are shown, which keeps text
  // widths independent of the shipped wording. The scene builder runs on each LoadScene and reads
  // containerWidth_ at that moment, so a test that changes the width has to load the scene again.
  void SetUp() override {
    Morvane::Localizations::LocalizationService::Load(
        Morvane::Localizations::LoadTsv::Parse(
            "ID\tEnglish\n"
            "gender_male\tmale\ngender_female\tfemale\ngender_other\tother\n"
            "age_00-12\t12 or younger\nage_13-17\t13 to 17\nage_18-24\t18 to 24\n"
            "age_25-34\t25 to 34\nage_35-44\t35 to 44\nage_45-99\t45 or older\n"),
        {Morvane::Localizations::Language::English});
    Engine::SceneRegistry::Register("TagListViewTestScene", [this](Engine::Node& root) {
      Engine::Node& container = root.AddChild("tags");
      container.SetRect({48, 200, containerWidth_, 0});
      // Points into the scene that is being built, so each load replaces the pointer.
      list_ = &root.AddComponent<TagListView>();
      list_->tagsContainer = &container;
    });
    engine_.LoadScene("TagListViewTestScene");
  }

  // Runs a frame after filling the list, so that the sizes and positions read by the tests come
  // from a finished layout.
  void Show(const std::vector<TagPtr>& tags, int limit) {
    list_->Initialize(tags, limit);
    engine_.Frame();
  }

  // The pointer is dereferenced unchecked, so the id must name a node that has a TagView.
  TagView& Chip(const char* id) { return *engine_.Get(id).GetComponent<TagView>(); }

  TestSupport::ScopedMemoryStorage storage_;
  Engine::HeadlessEngine engine_;
  float containerWidth_ = 984;
  TagListView* list_ = nullptr;
};

// The list starts with nothing selected. With a limit of one, Female gives way to Male in both the
// returned tags and the chip's own state, and a second tap on Male leaves the list empty again.
TEST_F(TagListViewTest, WithLimitOneTappingAnotherChipMovesTheSelectionAndTappingItAgainClearsIt) {
  const Domain::Tags::Tags& tags = Domain::Tags::Tags::Get();
  Show(Domain::Tags::Tag::GetAll("gender"), 1);
  EXPECT_TRUE(list_->GetTags().empty());

  engine_.Tap("gender_female");
  EXPECT_EQ(list_->GetTags(), std::vector<TagPtr>{tags.Female});
  engine_.Tap("gender_male");
  EXPECT_EQ(list_->GetTags(), std::vector<TagPtr>{tags.Male});
  EXPECT_FALSE(Chip("gender_female").IsSelected());
  EXPECT_TRUE(Chip("gender_male").IsSelected());
  engine_.Tap("gender_male");
  EXPECT_TRUE(list_->GetTags().empty());
  EXPECT_FALSE(Chip("gender_male").IsSelected());
}

TEST_F(TagListViewTest, ASelectedChipIsDarkWithWhiteTextAndAnUnselectedOneLight) {
  Show(Domain::Tags::Tag::GetAll("gender"), 1);
  engine_.Tap("gender_other");
  const TagView& on = Chip("gender_other");
  const TagView& off = Chip("gender_male");
  EXPECT_TRUE(Same(on.selectedImage->Fill(), Theme::ChipOn));
  EXPECT_TRUE(Same(on.text->GetColor(), Theme::ChipOnText));
  EXPECT_TRUE(Same(off.selectedImage->Fill(), Theme::ChipOff));
  EXPECT_TRUE(Same(off.text->GetColor(), Theme::ChipOffText));
  // The loaded label is "other", so the chip raises its first letter.
  EXPECT_EQ(on.text->Text(), "Other");
  EXPECT_EQ(on.GetNode().RectSize().y, Theme::ChipHeight);
}

TEST_F(TagListViewTest, ChipsWrapInsideTheContainerWithoutOverlapping) {
  containerWidth_ = 600;
  // SetUp has already built the scene at width 984; this second load rebuilds it at 600 and renews
  // list_.
  engine_.LoadScene("TagListViewTestScene");
  Show(Domain::Tags::Tag::GetAll("age"), 1);
  const auto& chips = list_->GetTagViews();
  ASSERT_EQ(chips.size(), 6u);
  float bottom = 0;
  for (size_t i = 0; i < chips.size(); ++i) {
    // The container spans x from 48 to 648 on the canvas, and half a unit is allowed for rounding.
    const Engine::Rect a = chips[i]->GetNode().CanvasBounds();
    EXPECT_GE(a.x, 48 - 0.5f);
    EXPECT_LE(a.Right(), 48 + 600 + 0.5f) << chips[i]->GetNode().Name();
    // The text fits the chip: nothing is cut off with an ellipsis.
    EXPECT_FALSE(chips[i]->text->IsEllipsized()) << chips[i]->GetNode().Name();
    for (size_t j = 0; j < i; ++j) {
      const Engine::Rect b = chips[j]->GetNode().CanvasBounds();
      // Two chips are apart if one lies wholly beside, above or below the other. Touching edges
      // count as apart.
      const bool apart =
          a.x >= b.Right() || b.x >= a.Right() || a.y >= b.Bottom() || b.y >= a.Bottom();
      EXPECT_TRUE(apart) << chips[i]->GetNode().Name() << " overlaps "
                         << chips[j]->GetNode().Name();
    }
    // Remembers the lowest chip edge. The container's top is at 200 and its height was set to 0,
    // so a height equal to bottom - 200 shows that the list resized it to fit its rows.
    bottom = std::max(bottom, a.Bottom());
  }
  EXPECT_GT(bottom - 200, Theme::ChipHeight);  // more than one row
  EXPECT_NEAR(engine_.Get("tags").RectSize().y, bottom - 200, 0.5f);
}

TEST_F(TagListViewTest, OnlyACustomTagShowsTheDotBeforeItsName) {
  Domain::Tags::CustomTagsRepository::SaveCustomTag("feeling", "Homesick");
  // Custom tags come before built-in ones, so element 0 is the tag just saved.
  Show({Domain::Tags::Tag::GetAll("feeling")[0], Domain::Tags::Tags::Get().Male}, 3);
  const TagView& custom = Chip("feeling_custom_homesick");
  EXPECT_EQ(custom.text->Text(), "Homesick");
  EXPECT_TRUE(custom.customIndicator->ActiveSelf());
  EXPECT_LT(custom.customIndicator->CanvasBounds().Right(),
            custom.text->GetNode().CanvasBounds().x);
  EXPECT_FALSE(Chip("gender_male").customIndicator->ActiveSelf());
}

// Find returns null for the old gender chip, and the child count of 6 shows that the three gender
// chips left the container instead of staying in front of the age chips.
TEST_F(TagListViewTest, InitializingAgainReplacesTheChips) {
  Show(Domain::Tags::Tag::GetAll("gender"), 1);
  Show(Domain::Tags::Tag::GetAll("age"), 1);
  EXPECT_EQ(engine_.Find("gender_male"), nullptr);
  EXPECT_EQ(engine_.Get("tags").Children().size(), 6u);
  engine_.Tap("age_18-24");
  EXPECT_EQ(list_->GetTags(), std::vector<TagPtr>{Domain::Tags::Tags::Get().Age_18_24});
}

}  // namespace
}  // namespace Application::Core::View::Widgets::Tags
