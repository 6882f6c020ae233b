/*
 * Builds the node tree of the check-in screen and connects it to the app. Build adds the sections
 * to one scrolling column in call order and stores pointers to the pieces in TrackView's fields.
 * It then sets the three callbacks through which TrackView reads a day, stores it and opens the
 * tag screen, so the view does not call the providers itself. Register makes Build known to the
 * scene registry under kName.
 */
#include "app/screens/track/TrackScene.h"

#include "app/infra/buttons/BackButton.h"
#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/track/TrackView.h"
#include "app/screens/track/TrackingLayout.h"
#include "app/widgets/readaloud/ReadAloudButton.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"

namespace Application::Core::View::Screens::Track {
namespace {

namespace Theme = Engine::Theme;

constexpr float kNotesHeight = 420;

// The heading string is both the node's name and its phrase key. The returned node is the still
// empty chip container, which TrackView fills when shown.
Engine::Node& AddSection(Engine::Node& column, const char* heading, const char* chips) {
  TrackingLayout::Space(column, Theme::Space::M);
  TrackingLayout::Text(column, heading, Theme::Heading, Theme::Ink, heading);
  return TrackingLayout::Chips(column, chips);
}

Engine::TextInput& AddNotes(Engine::Node& column) {
  TrackingLayout::Space(column, Theme::Space::M);
  TrackingLayout::Text(column, "track_notes_title", Theme::Heading, Theme::Ink,
                       "track_notes_title");
  Engine::Node& notes = column.AddChild("notesInput");
  notes.SetSize({0, kNotesHeight});
  return notes.AddComponent<Engine::TextInput>(
      Morvane::Localizations::LocalizationService::GetText("track_notes_placeholder"), true);
}

// A card fixed under the back arrow, over the page, so the message is seen wherever the page is
// scrolled and never covers the notes being written.
Engine::Label& AddSaveError(Engine::Node& view) {
  Engine::Node& card = view.AddChild("saveError");
  card.SetAnchors({0, 0}, {1, 0});
  card.SetPivot({0.5f, 0});
  card.SetPosition({0, TrackingLayout::kColumnTop});
  // With anchors spanning the full width, the x size is added to the parent's: a margin of 20 in a
  // 400 wide view would give a 360 wide card. The height starts at zero and comes from the text
  // through SetFitHeight.
  card.SetSize({-2 * Theme::Space::ScreenMargin, 0});
  card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card)
      .SetShadow(Theme::CardShadow);
  auto& layout = card.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetPadding({Theme::Space::CardPadding, Theme::Space::CardPadding,
                     Theme::Space::CardPadding, Theme::Space::CardPadding});
  layout.SetFitHeight(true);
  Engine::Label& text = TrackingLayout::Text(card, "saveErrorText", Theme::Body, Theme::Ink);
  card.SetActive(false);
  return text;
}

}  // namespace

void TrackScene::Build(Engine::Node& root) {
  Engine::Node& view = TrackingLayout::Screen(root, "TrackView");
  Engine::Node& column = TrackingLayout::Page(view);
  TrackingLayout::BackButton(view).GetNode().AddComponent<Infra::BackButton>();
  auto& track = view.AddComponent<TrackView>();
  track.dateText = &TrackingLayout::Text(column, "dateText", Theme::Title, Theme::Ink);
  track.harmTagsContainer = &AddSection(column, "track_harm_question", "harmTagsContainer");
  track.difficultyTagsContainer =
      &AddSection(column, "track_difficulty_question", "difficultyTagsContainer");
  track.feelingsTagsContainer =
      &AddSection(column, "track_feelings_question", "feelingsTagsContainer");
  track.addCustomFeelingButton =
      &TrackingLayout::TextButton(column, "addCustomFeelingButton", "tags_add_feeling");
  track.concernsTagsContainer =
      &AddSection(column, "track_concerns_question", "concernsTagsContainer");
  track.addCustomConcernButton =
      &TrackingLayout::TextButton(column, "addCustomConcernButton", "tags_add_concern");
  track.notesInput = &AddNotes(column);
  // The lambda copies the pointer and reads the text when called, so it returns the notes as they
  // stand at that moment.
  Widgets::ReadAloud::ReadAloudButton::Add(view,
                                           [notes = track.notesInput] { return notes->Text(); });
  track.saveErrorText = &AddSaveError(view);
  // Find has to follow AddSaveError, which creates the card but returns the label inside it.
  track.saveError = view.Find("saveError");

  track.getDailyTrack = [](const Morvane::Utils::DateTime& date) {
    return Infra::Providers::ActionProvider::GetDailyTrack()->Execute(date);
  };
  track.saveDailyTrack = [](const Domain::Tracks::DailyTrack& dailyTrack) {
    if (Infra::Providers::ActionProvider::SaveDailyTrack()->Execute(dailyTrack))
      return Platform::WriteFailure::None;
    // TrackView takes None to mean stored, so a refused save must not report it: when Execute
    // fails but LastWriteFailure answers None, the result is Other, and SaveNow still treats the
    // edits as unsaved.
    const Platform::WriteFailure failure = Morvane::Storage::StorageService::LastWriteFailure();
    return failure == Platform::WriteFailure::None ? Platform::WriteFailure::Other : failure;
  };
  track.openTags = [] { Infra::Providers::NavigationProvider::Tags(); };
}

void TrackScene::Register() { Engine::SceneRegistry::Register(kName, &TrackScene::Build); }

}  // namespace Application::Core::View::Screens::Track
