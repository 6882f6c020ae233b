/*
 * Builds the node tree of the memory board and hands it to MemoryView through public pointer
 * fields, so the view never looks nodes up by name. Build stacks hint, feedback line and board
 * from the top down, each top edge computed from the one above it. Then it fills the grid with
 * cards and shares one speaker and one tap clip among them. What happens in the game is left to
 * MemoryView, which deals the cards when it is shown.
 */
#include "app/screens/activities/memory/MemoryScene.h"

#include <algorithm>
#include <string>

#include "app/screens/activities/common/ActivityLayout.h"
#include "app/screens/activities/memory/MemoryView.h"
#include "libs/localizations/ui/Localizable.h"
#include "libs/sounds/SoundClips.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/TextSystem.h"
#include "platform/engine/Theme.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/widgets/GridLayoutGroup.h"

namespace Application::Core::View::Screens::Activities::Memory {
namespace {

namespace Theme = Engine::Theme;

constexpr int kColumns = 3;
constexpr int kRows = 4;
constexpr float kCard = 272;
constexpr float kGap = Theme::Space::S;
constexpr float kPadding = Theme::Space::XL;
constexpr float kHintTop = ActivityLayout::kContentTop;
// A function rather than a constant, so that Growth is asked again on each build. At no growth the
// feedback line starts 2 * 40 * 1.4 = 112 units plus one small gap below the hint's top.
float FeedbackTop() {
  return kHintTop + 2 * 40 * 1.4f + Theme::Space::S + ActivityLayout::Growth(Theme::Body, 2);
}
float BoardTop() {
  return FeedbackTop() + 60 * 1.2f + Theme::Space::L + ActivityLayout::Growth(Theme::Title);
}
constexpr const char* kPictures[MemoryScene::kPairs] = {"shell", "leaf", "moon",
                                                        "cloud", "star", "drop"};

// Both feedback words are built by this call at the same place; they start transparent and
// MemoryView fades up the one it needs.
Engine::Node& AddFeedback(Engine::Node& view, const char* name, const char* key) {
  Engine::Node& node = view.AddChild(name);
  // Rests at position y = 0 on its anchor line, where the fade-up starts rising from.
  node.SetAnchors({0, FeedbackTop() / 1920}, {1, FeedbackTop() / 1920});
  node.SetPivot({0.5f, 0});
  // The anchors span the full width, so the negative width is an inset of one margin on each side.
  // The height is 72, and only a text scale above 1 may raise it to a full title line.
  node.SetSize({-2 * Theme::Space::ScreenMargin,
                Engine::TextSystem::Scale() > 1
                    ? std::max(60 * 1.2f, Engine::TextSystem::LinesHeight(Theme::Title, 1))
                    : 60 * 1.2f});
  auto& label = node.AddComponent<Engine::Label>("", Theme::Title, Theme::SeaDeep);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetWrap(false);
  node.AddComponent<Morvane::Localizations::Localizable>(key);
  node.SetAlpha(0);
  return node;
}

MemoryCardView& AddCard(Engine::Node& board, int index, const std::string& picture,
                        const Engine::ClipPtr& tap) {
  Engine::Node& node = board.AddChild("card_" + std::to_string(index));
  node.SetSize({kCard, kCard});
  node.AddComponent<Engine::Panel>(Theme::TideLight, Theme::Radius::Card);
  auto& card = node.AddComponent<MemoryCardView>();
  card.button = &node.AddComponent<Engine::Button>();
  Engine::Node& icon = node.AddChild("iconImage");
  icon.Stretch(Theme::Space::XL);
  card.iconImage = &icon.AddComponent<Engine::Image>("pictures/memory_" + picture + ".svg");
  Engine::Node& cover = node.AddChild("cover");
  cover.Stretch();
  cover.AddComponent<Engine::Panel>(Theme::Tide, Theme::Radius::Card);
  Engine::Node& wave = cover.AddChild("wave");
  wave.Stretch(Theme::Space::XXL);
  wave.AddComponent<Engine::Image>("pictures/wave.svg", Theme::TideLight);
  card.cover = &cover;
  card.tapSound = tap;
  return card;
}

}  // namespace

void MemoryScene::Build(Engine::Node& root) {
  Engine::Node& view = ActivityLayout::Screen(root, "MemoryView", "Memory");
  auto& memory = view.AddComponent<MemoryView>();
  Engine::Node& hint = ActivityLayout::Text(view, "hint", kHintTop, Theme::Body, Theme::InkSoft, 2);
  hint.AddComponent<Morvane::Localizations::Localizable>("memory_hint");

  // Three cards and two gaps, plus the padding on both sides; the board is then inset by that
  // padding, which leaves exactly the room the grid needs. The cards alone take 3 * 272 = 816
  // across and 4 * 272 = 1088 down.
  float width = kColumns * kCard + (kColumns - 1) * kGap + 2 * kPadding;
  float height = kRows * kCard + (kRows - 1) * kGap + 2 * kPadding;
  Engine::Node& card = ActivityLayout::Card(view, "boardCard", BoardTop(), {width, height});
  Engine::Node& board = card.AddChild("board");
  board.Stretch(kPadding);
  auto& grid = board.AddComponent<Engine::GridLayoutGroup>();
  grid.SetColumns(kColumns);
  grid.SetSpacing(kGap);
  grid.SetLineSpacing(kGap);

  // Clips are decoded here, once, so the first tap sounds at once.
  Engine::ClipPtr tap = Morvane::Sounds::SoundClips::Get("card_tap");
  // Set before the loop, because each card copies this pointer.
  memory.speaker = &view.AddComponent<Engine::AudioSource>();
  for (int i = 0; i < 2 * kPairs; ++i) {
    // Integer division gives neighbours the same picture: cards 0 and 1 get "shell", 10 and 11 get
    // "drop". MemoryView::Shuffle separates them later.
    MemoryCardView& added = AddCard(board, i, kPictures[i / 2], tap);
    added.speaker = memory.speaker;
    memory.cards.push_back(&added);
  }
  memory.greatFeedback = &AddFeedback(view, "greatFeedback", "game_great");
  memory.awesomeFeedback = &AddFeedback(view, "awesomeFeedback", "game_awesome");
  memory.matchClip = Morvane::Sounds::SoundClips::Get("pair_found");
  memory.winClip = Morvane::Sounds::SoundClips::Get("board_won");
}

void MemoryScene::Register() { Engine::SceneRegistry::Register(kName, &MemoryScene::Build); }

}  // namespace Application::Core::View::Screens::Activities::Memory
