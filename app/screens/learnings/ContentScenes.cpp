/*
 * Builds the quote, game, story, news, quotes and forum scenes and registers them by name. Each
 * builder makes a screen, adds a view component where the scene has behaviour, and fills that
 * component's fields with the buttons and labels it creates. The quote, game and story builders
 * also look up the item that navigation carries. Views get navigation, sharing and loading as
 * functions, so the links to the providers are made here. Vertical positions are sums of shared
 * constants and the title height, so changing one of them moves everything that is stacked on it.
 */
#include "app/screens/learnings/ContentScenes.h"

#include <algorithm>
#include <any>
#include <memory>

#include "app/domain/content/GamesRepository.h"
#include "app/domain/content/LinksRepository.h"
#include "app/domain/content/QuotesRepository.h"
#include "app/domain/content/StoriesRepository.h"
#include "app/domain/content/StoryNarration.h"
#include "app/infra/buttons/BackButton.h"
#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/learnings/ContentLayout.h"
#include "app/screens/learnings/ItemViews.h"
#include "app/screens/learnings/LearningsAllScene.h"
#include "app/screens/learnings/LearningsScene.h"
#include "app/screens/learnings/StoryView.h"
#include "app/widgets/readaloud/ReadAloudButton.h"
#include "core/log/Log.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/localizations/ui/Localizable.h"
#include "libs/navigation/NavigationService.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/TextSystem.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"

namespace Application::Core::View::Screens::Learnings {
namespace {

namespace Theme = Engine::Theme;
using Domain::Learnings::LearningPtr;
using Infra::Providers::ActionProvider;
using Infra::Providers::NavigationProvider;

constexpr float kControlsBottom = 96;
constexpr float kControlsGap = 64;
constexpr float kStatusHeight = 56;
constexpr float kDesignedTitleHeight = 160;
constexpr float kMarkHeight = 96;

// Two lines of Title under the top bar; larger text takes more room, and the card moves down.
float TitleHeight() {
  // Two measured lines of 150 units still give 160, while two lines of 190 give 190.
  return Engine::TextSystem::Scale() > 1
             ? std::max(kDesignedTitleHeight, Engine::TextSystem::LinesHeight(Theme::Title, 2))
             : kDesignedTitleHeight;
}

// The item the navigation carries; a screen opened without one (a screenshot walk that loads
// the scene by name) shows the first item of its catalogue instead of failing.
template <typename Item>
std::shared_ptr<const Item> ItemFromNavigation(
    std::optional<std::shared_ptr<const Item>> (*find)(std::string_view),
    const std::vector<std::shared_ptr<const Item>>& all) {
  const std::any& object = Morvane::Navigation::NavigationService::GetSceneObject();
  // The pointer form of any_cast gives null for an empty object or another type instead of
  // throwing, and the second test covers a stored pointer that is itself null.
  if (const auto* learning = std::any_cast<LearningPtr>(&object); learning && *learning) {
    // The carried item is only used for its id. An id that this catalogue does not know falls
    // through to the first item.
    if (auto item = find((*learning)->GetId())) return *item;
  }
  // The catalogue must hold at least one item, because front() on an empty vector is undefined.
  return all.front();
}

void Share(std::optional<std::string> text, const std::string& type) {
  // Subscribes without a handler, so nothing on the screen reacts to how the share ends.
  ActionProvider::ShareContent()->Execute(std::move(text), type).Subscribe();
}

// The card sits at the top of a scrolling column, not in the middle of the view, so text longer
// than the space between top and bottom can be scrolled.
Engine::Node& CentredCard(Engine::Node& view, float top, float bottom) {
  Engine::Node& column = ContentLayout::Page(view, top, bottom);
  return ContentLayout::Card(column, "card");
}

// A card that fits its text and stays centred a little above the middle of the screen, with
// the wave mark at its top: the quote and the game stand alone on their screens.
Engine::Node& FloatingCard(Engine::Node& view) {
  Engine::Node& card = view.AddChild("card");
  // Both vertical anchors are 0.45 and the pivot is the card's centre, so the card grows equally
  // up and down. In a view 2000 units high its centre stays at 900.
  card.SetAnchors({0, 0.45f}, {1, 0.45f});
  card.SetPivot({0.5f, 0.5f});
  card.SetSize({-2 * Theme::Space::ScreenMargin, 0});
  card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card)
      .SetShadow(Theme::CardShadow);
  auto& layout = card.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetPadding(Engine::Insets::All(Theme::Space::CardPadding));
  layout.SetSpacing(Theme::Space::L);
  layout.SetFitHeight(true);
  // The mark is the first child, so the vertical layout puts it above whatever the caller adds to
  // the returned card.
  Engine::Node& mark = card.AddChild("mark");
  mark.SetSize({0, kMarkHeight});
  mark.AddComponent<Engine::Image>("pictures/wave.svg", Theme::Sea).SetPreserveAspect(true);
  return card;
}

Engine::Label& CentredText(Engine::Node& card, const char* name, Theme::TextStyle style,
                           const char* key = nullptr) {
  Engine::Label& label = ContentLayout::Text(card, name, style, Theme::Ink, key);
  label.SetAlignment(Engine::TextAlign::Center);
  return label;
}

Engine::Node& ScreenTitle(Engine::Node& view, const char* key) {
  Engine::Node& title = view.AddChild("title");
  title.SetAnchors({0, 0}, {1, 0});
  title.SetPivot({0.5f, 0});
  title.SetPosition({0, ContentLayout::kBelowTopBar});
  // Callers add the same TitleHeight() to kBelowTopBar to place their card, so the title and the
  // card stay clear of each other at larger text sizes.
  title.SetSize({-2 * Theme::Space::ScreenMargin, TitleHeight()});
  auto& label = title.AddComponent<Engine::Label>("", Theme::Title, Theme::Ink);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  // With a null key the label stays empty and its text is left to the view, as on the story
  // screen.
  if (key) title.AddComponent<Morvane::Localizations::Localizable>(key);
  return title;
}

// Previous, play and pause (one place), next: a row of round buttons at the bottom.
void AddControls(Engine::Node& view, StoryView& story) {
  Engine::Node& row = view.AddChild("controls");
  row.SetAnchors({0, 1}, {1, 1});
  row.SetPivot({0.5f, 1});
  // Offsets grow downwards, so a negative one lifts the row off the bottom edge.
  row.SetPosition({0, -kControlsBottom});
  row.SetSize({0, ContentLayout::kRoundButton});
  // The distance between button centres is 168 + 64 = 232. Each button reaches 84 to either side,
  // which leaves the gap of 64 between neighbours.
  const float step = ContentLayout::kRoundButton + kControlsGap;
  struct Place {
    const char* name;
    const char* icon;
    float x;
    bool primary;
    // Address of the StoryView field that receives the button, so one loop can both build and wire
    // all the controls.
    Engine::Button** field;
  };
  const Place places[] = {
      {"previousButton", "pictures/previous.svg", -step, false, &story.previousButton},
      {"playButton", "pictures/play.svg", 0, true, &story.playButton},
      {"pauseButton", "pictures/pause.svg", 0, true, &story.pauseButton},
      {"nextButton", "pictures/next.svg", step, false, &story.nextButton},
  };
  for (const Place& place : places) {
    Engine::Button& button = ContentLayout::RoundButton(row, place.name, place.icon, place.primary);
    // RoundButton leaves the placing to its caller. Anchor and pivot are both the centre, so x
    // counts from the middle of the row.
    button.GetNode().SetAnchor({0.5f, 0.5f});
    button.GetNode().SetPivot({0.5f, 0.5f});
    button.GetNode().SetPosition({place.x, 0});
    *place.field = &button;
  }
}

Engine::Label& AddStatus(Engine::Node& view) {
  Engine::Node& status = view.AddChild("loadStatusText");
  status.SetAnchors({0, 1}, {1, 1});
  status.SetPivot({0.5f, 1});
  // The controls take up 96 + 168 = 264 units from the bottom, and the status line ends M above
  // them. BuildStory reserves the same space, so the two sums have to change together.
  status.SetPosition({0, -(kControlsBottom + ContentLayout::kRoundButton + Theme::Space::M)});
  status.SetSize({-2 * Theme::Space::ScreenMargin, kStatusHeight});
  auto& label = status.AddComponent<Engine::Label>("", Theme::Caption, Theme::InkSoft);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  return label;
}

// Read aloud sits beside share in the top bar.
Widgets::ReadAloud::ReadAloudButton& AddReadAloud(Engine::Node& view,
                                                  std::function<std::string()> text) {
  auto& button = Widgets::ReadAloud::ReadAloudButton::Add(view, std::move(text));
  // Replaces the position the button was added with. Share covers the strip from L to L plus one
  // touch target at the right edge, so this button is moved past it by a further S.
  button.GetNode().SetPosition(
      {-(Theme::Space::L + Theme::MinTouchTarget + Theme::Space::S), ContentLayout::kTopBar});
  return button;
}

// These screens have no view component of their own: the text comes from localisation keys, and
// the back button works through a component on its own node.
void AddInfoScreen(Engine::Node& root, const char* name, const char* titleKey,
                   const char* messageKey) {
  Engine::Node& view = ContentLayout::Screen(root, name);
  Engine::Button& back = ContentLayout::TopButton(view, "backButton", "pictures/back.svg", false);
  back.GetNode().AddComponent<Infra::BackButton>().button = &back;
  ScreenTitle(view, titleKey);
  // Nothing stands at the bottom of this screen, so the page runs down to the edge.
  Engine::Node& card =
      CentredCard(view, ContentLayout::kBelowTopBar + TitleHeight() + Theme::Space::M, 0);
  ContentLayout::Text(card, "message", Theme::Body, Theme::Ink, messageKey);
}

}  // namespace

// Chooses the message for a story page whose narration could not be played.
std::string ContentScenes::FailText(const std::string& storyId, int page) {
  const auto language = Morvane::Localizations::LocalizationService::GetCurrentLanguage();
  const std::string link = Domain::Content::LinksRepository::GetLink(
      Domain::Content::StoryNarration::PageName(storyId, page));
  // Both conditions are needed for the missing-narration text: the link points to a local file,
  // and no narration exists for this page in the current language.
  if (link.starts_with("file://") &&
      !Domain::Content::StoryNarration::Exists(storyId, page, language)) {
    return Morvane::Localizations::LocalizationService::GetText(
        Domain::Content::StoryNarration::kMissingKey);
  }
  // Reached for a link that is not a local file, and for a local narration that does exist.
  return "Fail";
}

void ContentScenes::SendFeedback() { Infra::Providers::ActionProvider::SendEmail()->Execute(); }

void ContentScenes::BuildQuote(Engine::Node& root) {
  Engine::Node& view = ContentLayout::Screen(root, "QuoteView");
  auto& quote = view.AddComponent<QuoteView>();
  quote.closeButton = &ContentLayout::TopButton(view, "closeButton", "pictures/close.svg", false);
  quote.shareButton = &ContentLayout::TopButton(view, "shareButton", "pictures/share.svg", true);
  Engine::Node& card = FloatingCard(view);
  quote.message = &CentredText(card, "message", Theme::Quote);
  // Read aloud sits beside share.
  Engine::Label* message = quote.message;
  // The label is read when the text is asked for, not now, because it is still empty while the
  // scene is being built.
  AddReadAloud(view, [message] { return message->Text(); });
  // A quote's words are kept as the title of its item.
  quote.text =
      ItemFromNavigation<Domain::Content::Quote>(&Domain::Content::QuotesRepository::GetQuote,
                                                 Domain::Content::QuotesRepository::GetAll())
          ->GetTitle();
  quote.back = [] { NavigationProvider::Back(); };
  // The view passes both the text and the content type to this function; the story screen below
  // fixes the type itself.
  quote.share = &Share;
}

void ContentScenes::BuildGame(Engine::Node& root) {
  Engine::Node& view = ContentLayout::Screen(root, "GameView");
  auto& game = view.AddComponent<GameView>();
  game.closeButton = &ContentLayout::TopButton(view, "closeButton", "pictures/close.svg", false);
  game.shareButton = &ContentLayout::TopButton(view, "shareButton", "pictures/share.svg", true);
  Engine::Node& card = FloatingCard(view);
  game.title = &CentredText(card, "title", Theme::Title);
  ContentLayout::Text(card, "message", Theme::Body, Theme::InkSoft, "game_screen_message")
      .SetAlignment(Engine::TextAlign::Center);
  game.playButton = &ContentLayout::PillButton(card, "playButton", "game_play", true);
  // Only the title is copied from the item, so the view does not hold on to the game.
  game.gameTitle =
      ItemFromNavigation<Domain::Content::Game>(&Domain::Content::GamesRepository::Get,
                                                Domain::Content::GamesRepository::GetAll())
          ->GetTitle();
  game.back = [] { NavigationProvider::Back(); };
  game.share = &Share;
}

void ContentScenes::BuildStory(Engine::Node& root) {
  Engine::Node& view = ContentLayout::Screen(root, "StoryView");
  auto& story = view.AddComponent<StoryView>();
  story.closeButton = &ContentLayout::TopButton(view, "closeButton", "pictures/close.svg", false);
  story.shareButton = &ContentLayout::TopButton(view, "shareButton", "pictures/share.svg", true);
  // The title belongs to the story and not to the localised texts, so no key is given.
  Engine::Node& title = ScreenTitle(view, nullptr);
  story.title = title.GetComponent<Engine::Label>();
  // Space kept free under the card: 96 + 168 + M + 56, or 320 plus M. That is exactly the top of
  // the status line, so scrolled text is clipped before it reaches the status or the controls.
  const float bottom =
      kControlsBottom + ContentLayout::kRoundButton + Theme::Space::M + kStatusHeight;
  Engine::Node& card =
      CentredCard(view, ContentLayout::kBelowTopBar + TitleHeight() + Theme::Space::S, bottom);
  story.message = &CentredText(card, "message", Theme::Quote);
  story.loadStatusText = &AddStatus(view);
  AddControls(view, story);
  // The page's own words, not the label, which is empty while a page fades in.
  StoryView* storyView = &story;
  story.readAloud = &AddReadAloud(view, [storyView] {
    // Story and page are looked up at each request, so the words follow the page turns. Until a
    // story is set the text is empty.
    return storyView->story ? storyView->story->GetPage(storyView->page) : std::string();
  });
  // The audio source gets a node of its own, and the view reaches it through this field.
  story.speechAudioSource = &view.AddChild("speechAudioSource").AddComponent<Engine::AudioSource>();

  // The view keeps the whole item, unlike the quote and game views, because it needs the text of
  // each page and the id.
  story.story = ItemFromNavigation<Domain::Content::Story>(
      &Domain::Content::StoriesRepository::GetStory, Domain::Content::StoriesRepository::GetAll());
  // The loader's result is returned to the view, which handles both success and failure.
  story.loadAudio = [](const std::string& url) {
    return ActionProvider::LoadAudio()->Execute(url);
  };
  story.share = [](const std::string& text) { Share(text, "story"); };
  story.back = [] { NavigationProvider::Back(); };
  // Adapts the view's call, which has the story itself, to FailText, which needs only the id.
  story.failText = [](const Domain::Content::Story& item, int page) {
    return FailText(item.GetId(), page);
  };
}

// The news text is fixed and localised, so no item is taken from navigation.
void ContentScenes::BuildNews(Engine::Node& root) {
  Engine::Node& view = ContentLayout::Screen(root, "NewsView");
  auto& news = view.AddComponent<NewsView>();
  news.closeButton = &ContentLayout::TopButton(view, "closeButton", "pictures/close.svg", false);
  ScreenTitle(view, "news_title");
  Engine::Node& card =
      CentredCard(view, ContentLayout::kBelowTopBar + TitleHeight() + Theme::Space::M, 0);
  ContentLayout::Text(card, "message", Theme::Body, Theme::Ink, "news_message");
  news.feedbackButton = &ContentLayout::PillButton(card, "feedbackButton", "news_feedback", true);
  news.back = [] { NavigationProvider::Back(); };
  // SendFeedback is a static function of the class, so the view needs no captured state to call
  // it.
  news.feedback = &ContentScenes::SendFeedback;
}

void ContentScenes::BuildQuotes(Engine::Node& root) {
  AddInfoScreen(root, "QuotesView", "quotes_title", "quotes_message");
}

void ContentScenes::BuildForum(Engine::Node& root) {
  AddInfoScreen(root, "ForumView", "forum_title", "forum_message");
}

// Has to run before any of these scenes is loaded by name. The strings are the lookup names, so
// renaming one means changing it wherever that scene is opened.
void ContentScenes::Register() {
  LearningsScene::Register();
  LearningsAllScene::Register();
  Engine::SceneRegistry::Register("QuoteScene", &ContentScenes::BuildQuote);
  Engine::SceneRegistry::Register("StoryScene", &ContentScenes::BuildStory);
  Engine::SceneRegistry::Register("GameScene", &ContentScenes::BuildGame);
  Engine::SceneRegistry::Register("NewsScene", &ContentScenes::BuildNews);
  Engine::SceneRegistry::Register("QuotesScene", &ContentScenes::BuildQuotes);
  Engine::SceneRegistry::Register("ForumScene", &ContentScenes::BuildForum);
}

}  // namespace Application::Core::View::Screens::Learnings
