/*
 * Lays out the screen of custom tags as two sections of the same form, feelings and concerns, on a
 * page with a back button and a title. AddSection() builds each one and returns the parts that
 * matter later, and Build() passes these to TagsView, which is handed both sections at once.
 */
#include "app/screens/tags/TagsScene.h"

#include "app/infra/buttons/BackButton.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/tags/TagsView.h"
#include "app/screens/track/TrackingLayout.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"

namespace Application::Core::View::Screens::Tags {
namespace {

namespace Theme = Engine::Theme;
using Morvane::Localizations::TextFormat;
using Track::TrackingLayout;

// What Build() needs from a finished section. The pointers refer to parts of the node tree, so
// they are valid only as long as those nodes are.
struct Section {
  Engine::Node* message = nullptr;
  Engine::Node* chips = nullptr;
  Engine::Button* add = nullptr;
};

// The heading and the empty message use one string both as node name and as text key, so renaming
// such a node would also change its text. The button has a separate name and key.
Section AddSection(Engine::Node& column, const char* heading, const char* empty, const char* chips,
                   const char* add, const char* addKey) {
  Section section;
  TrackingLayout::Text(column, heading, Theme::Heading, Theme::Ink, heading);
  section.message =
      &TrackingLayout::Text(column, empty, Theme::Body, Theme::InkSoft, empty).GetNode();
  section.chips = &TrackingLayout::Chips(column, chips);
  section.add = &TrackingLayout::TextButton(column, add, addKey);
  return section;
}

}  // namespace

void TagsScene::Build(Engine::Node& root) {
  Engine::Node& view = TrackingLayout::Screen(root, "TagsView");
  Engine::Node& column = TrackingLayout::Page(view);
  // The back behaviour is a component on the button's own node, so TagsView has no part in it.
  TrackingLayout::BackButton(view).GetNode().AddComponent<Infra::BackButton>();
  TrackingLayout::Text(column, "title", Theme::Title, Theme::Ink, "tags_title", TextFormat::None);
  TrackingLayout::Space(column, Theme::Space::S);
  const Section feelings =
      AddSection(column, "tags_feelings", "tags_no_custom_feelings", "feelingsTagsContainer",
                 "addFeelingButton", "tags_add_feeling");
  TrackingLayout::Space(column, Theme::Space::L);
  const Section concerns =
      AddSection(column, "tags_concerns", "tags_no_custom_concerns", "concernsTagsContainer",
                 "addConcernButton", "tags_add_concern");

  auto& tags = view.AddComponent<TagsView>();
  tags.feelingsTagsContainer = feelings.chips;
  tags.concernsTagsContainer = concerns.chips;
  tags.addFeelingButton = feelings.add;
  tags.addConcernButton = concerns.add;
  tags.noCustomFeelingsMessage = feelings.message;
  tags.noCustomConcernsMessage = concerns.message;
  // The route is passed in as a function, which leaves the choice of where it leads to this
  // layout.
  tags.openTags = [] { Infra::Providers::NavigationProvider::Tags(); };
}

void TagsScene::Register() { Engine::SceneRegistry::Register(kName, &TagsScene::Build); }

}  // namespace Application::Core::View::Screens::Tags
