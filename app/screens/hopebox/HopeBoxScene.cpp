/*
 * Builds the node tree of the hope box screen and wires it to a HopeBoxView. Build fills a column
 * with texts, shortcuts, a notice and the item grid, and stores pointers to the parts the view
 * drives in its public fields. It then hands the view its collaborators: the box and its folder, a
 * clock, a random picker and the way back. The view reads these fields when it is shown, so they
 * must be filled in by then. Register ties Build to the scene name.
 */
#include "app/screens/hopebox/HopeBoxScene.h"

#include <random>

#include "app/infra/buttons/BackButton.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/infra/providers/ServiceProvider.h"
#include "app/screens/hopebox/HopeBoxView.h"
#include "app/screens/tags/InputDialogView.h"
#include "app/screens/track/TrackingLayout.h"
#include "core/time/Clock.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/widgets/GridLayoutGroup.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"

namespace Application::Core::View::Screens::HopeBox {
namespace {

namespace Theme = Engine::Theme;
using Track::TrackingLayout;

constexpr float kWidth = 1080 - 2 * Theme::Space::ScreenMargin;
constexpr float kDisc = 144;
// Works out to 81, the height kept for a shortcut's caption, so a whole shortcut is kDisc +
// Space::S + 81 tall.
constexpr float kCaption = 2 * 30 * 1.35f;
constexpr float kGap = Theme::Space::L;
// The width left for one column once the gaps between columns are taken out; with three columns,
// say, two gaps would go and the rest be split in three. The grid uses it as cell height too, so
// the tiles come out square.
constexpr float kTile = (kWidth - (HopeBoxLayout::kColumns - 1) * kGap) / HopeBoxLayout::kColumns;

// A round Surface shortcut with its icon and a caption under it.
Engine::Button& AddShortcut(Engine::Node& row, const char* name, const char* icon, const char* key,
                            float centre, Engine::Label** captionOut) {
  Engine::Node& node = row.AddChild(name);
  // centre is a fraction of the row's width, and the 0.5 pivot puts the node's middle on it. A
  // shortcut is a quarter of the row wide, so centres of 0.125, 0.375, 0.625 and 0.875 set the
  // four side by side with no overlap.
  node.SetAnchor({centre, 0});
  node.SetPivot({0.5f, 0});
  node.SetSize({kWidth / 4, kDisc + Theme::Space::S + kCaption});
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Node& disc = node.AddChild("disc");
  disc.SetAnchor({0.5f, 0});
  disc.SetPivot({0.5f, 0});
  disc.SetSize({kDisc, kDisc});
  disc.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Pill)
      .SetShadow(Theme::CardShadow);
  Engine::Node& image = disc.AddChild("icon");
  image.SetAnchor({0.5f, 0.5f});
  image.SetPivot({0.5f, 0.5f});
  image.SetSize({72, 72});
  image.AddComponent<Engine::Image>(icon, Theme::Tide);
  Engine::Node& caption = node.AddChild("caption");
  caption.SetRect({0, kDisc + Theme::Space::S, kWidth / 4, kCaption});
  auto& label = caption.AddComponent<Engine::Label>("", Theme::Caption, Theme::Ink);
  label.SetAlignment(Engine::TextAlign::Center);
  caption.AddComponent<Morvane::Localizations::Localizable>(key);
  if (captionOut) *captionOut = &label;
  return button;
}

Engine::Node& AddNotice(Engine::Node& column, Engine::Label** textOut) {
  Engine::Node& card = column.AddChild("notice");
  // The height starts at zero and is taken from the text by SetFitHeight, so a longer notice makes
  // a taller card.
  card.SetSize({kWidth, 0});
  card.AddComponent<Engine::Panel>(Theme::TideLight, Theme::Radius::Card);
  auto& layout = card.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetPadding(Engine::Insets::All(Theme::Space::XL));
  layout.SetFitHeight(true);
  *textOut = &TrackingLayout::Text(card, "noticeText", Theme::Body, Theme::Ink);
  // Hidden until HopeBoxView::ShowNotice has words to put in it.
  card.SetActive(false);
  return card;
}

}  // namespace

void HopeBoxScene::Build(Engine::Node& root) {
  Engine::Node& view = TrackingLayout::Screen(root, "HopeBoxView");
  Engine::Node& column = TrackingLayout::Page(view);
  TrackingLayout::BackButton(view).GetNode().AddComponent<Infra::BackButton>();
  auto& box = view.AddComponent<HopeBoxView>();
  TrackingLayout::Text(column, "title", Theme::Title, Theme::Ink, "hope_box_title");
  TrackingLayout::Text(column, "intro", Theme::Body, Theme::InkSoft, "hope_box_intro");

  TrackingLayout::Space(column, Theme::Space::S);
  Engine::Node& actions = column.AddChild("actions");
  actions.SetSize({kWidth, kDisc + Theme::Space::S + kCaption});
  box.addPictureButton = &AddShortcut(actions, "addPictureButton", "pictures/picture.svg",
                                      "hope_box_add_picture", 0.125f, nullptr);
  box.addSoundButton = &AddShortcut(actions, "addSoundButton", "pictures/music.svg",
                                    "hope_box_add_sound", 0.375f, nullptr);
  box.addMessageButton = &AddShortcut(actions, "addMessageButton", "pictures/message.svg",
                                      "hope_box_add_message", 0.625f, nullptr);
  // Only this caption's label is kept, since the view swaps its words while a recording runs.
  box.recordButton = &AddShortcut(actions, "recordButton", "pictures/microphone.svg",
                                  "hope_box_record", 0.875f, &box.recordText);

  Engine::Button& random = TrackingLayout::Button(column, "randomButton", "hope_box_random", true);
  random.GetNode().SetSize({kWidth, Theme::PrimaryButtonHeight});
  box.randomButton = &random;
  box.notice = &AddNotice(column, &box.noticeText);
  box.emptyText =
      &TrackingLayout::Text(column, "emptyText", Theme::Body, Theme::InkSoft, "hope_box_empty")
           .GetNode();

  TrackingLayout::Space(column, Theme::Space::XS);
  Engine::Node& items = column.AddChild("items");
  items.SetSize({kWidth, 0});
  auto& grid = items.AddComponent<Engine::GridLayoutGroup>();
  grid.SetColumns(HopeBoxLayout::kColumns);
  grid.SetCellHeight(kTile);
  grid.SetSpacing(kGap);
  grid.SetLineSpacing(kGap);
  grid.SetFitHeight(true);
  box.items = &items;
  // Hung from the view and not from the column, so the full-screen item takes no part in the
  // page's layout.
  box.itemView = HopeBoxLayout::BuildItemView(view);
  box.dialogTemplate = &Tags::InputDialogView::Create;

  // With no data folder the box uses one under the system's temporary directory, where items may
  // not last.
  const std::filesystem::path folder = Infra::Providers::ServiceProvider::GetDataFolder().value_or(
      std::filesystem::temp_directory_path() / "tidewell-memory");
  box.box = std::make_shared<Domain::HopeBox::HopeBox>(folder);
  box.now = [] {
    return Platform::Clock::Current().NowUnixTicks() / Platform::Clock::kTicksPerSecond;
  };
  box.pick = [](size_t count) {
    // One generator, seeded once, serves every call. count must be at least 1, as count - 1 would
    // wrap round for 0; the view returns early when it has no items.
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_int_distribution<size_t>(0, count - 1)(random);
  };
  box.back = [] { Infra::Providers::NavigationProvider::Back(); };
}

void HopeBoxScene::Register() { Engine::SceneRegistry::Register(kName, &HopeBoxScene::Build); }

}  // namespace Application::Core::View::Screens::HopeBox
