/*
 * Builds the node tree of the lock screen and wires its view to the rest of the app. Build creates
 * the view first, then the helpers add the bullets and keys below it and push plain pointers to
 * them into the view, which checks them when it shows. Positions are worked out from the constants
 * below, measured from the top centre of the screen. The view gets its outside work as callbacks,
 * so it knows nothing of the providers used here.
 */
#include "app/screens/passcode/PasscodeScene.h"

#include <string>

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/infra/providers/RepositoryProvider.h"
#include "app/screens/passcode/PasscodeView.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Passcode {
namespace {

namespace Theme = Engine::Theme;
using Infra::Providers::ActionProvider;
using Morvane::Localizations::Localizable;

constexpr float kMarkTop = 200;
constexpr float kMarkSize = 144;
constexpr float kTitleTop = 392;
constexpr float kTitleHeight = 160;
constexpr float kBulletsTop = 600;
constexpr float kBulletSize = 56;
constexpr float kBulletGap = 56;
constexpr float kKeypadTop = 760;
constexpr float kKeySize = 208;
constexpr float kKeyGapX = 88;
constexpr float kKeyGapY = 40;
constexpr float kKeyText = 72;
constexpr float kRecoveryHeight = 136;
constexpr float kRecoveryWidth = 900;

// Anchor and pivot both sit at the middle of the top edge, so x is the distance from the parent's
// centre line to the node's own centre, and y runs down from the parent's top to the node's top.
// With x at 0 a node of any width is centred.
Engine::Node& Place(Engine::Node& parent, const std::string& name, Engine::Vec2 position,
                    Engine::Vec2 size) {
  Engine::Node& node = parent.AddChild(name);
  node.SetAnchor({0.5f, 0});
  node.SetPivot({0.5f, 0});
  node.SetPosition(position);
  node.SetSize(size);
  return node;
}

// The label starts empty. The digit keys set their text straight away, while the title and the
// recovery button get a Localizable with a text key on the same node.
Engine::Label& CentredText(Engine::Node& node, Theme::TextStyle style, Engine::Color color) {
  auto& label = node.AddComponent<Engine::Label>("", style, color);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  return label;
}

void AddBullets(Engine::Node& screen, PasscodeView& view) {
  // Four bullets and the three gaps between them: 4 * 56 + 3 * 56 = 392.
  const float width =
      PasscodeView::kLength * kBulletSize + (PasscodeView::kLength - 1) * kBulletGap;
  for (std::size_t i = 0; i < PasscodeView::kLength; ++i) {
    // Centre of bullet i, with the row centred on the screen: the first is at -196 + 28 = -168 and
    // the step is 112, which gives -168, -56, 56 and 168.
    const float x =
        -width / 2 + kBulletSize / 2 + static_cast<float>(i) * (kBulletSize + kBulletGap);
    Engine::Node& bullet =
        Place(screen, "bullet_" + std::to_string(i), {x, kBulletsTop}, {kBulletSize, kBulletSize});
    // The ring keeps an empty (white) bullet visible on the light background.
    bullet.AddComponent<Engine::Panel>(Theme::Border, Theme::Radius::Pill);
    Engine::Node& fill = bullet.AddChild("fill");
    fill.Stretch(2 * Theme::BorderWidth);
    auto& component = bullet.AddComponent<PasscodeBullet>();
    component.fill = &fill.AddComponent<Engine::Image>("pictures/dot.svg", PasscodeBullet::kEmpty);
    // Order matters: DrawBullets fills by index, so the leftmost bullet has to go in first. The
    // count matters too, since OnShow throws unless there are exactly kLength of them.
    view.bullets.push_back(&component);
  }
}

Engine::Node& AddKey(Engine::Node& screen, const std::string& name, int column, int row) {
  // Columns run from 0 to 2 around the centre line, 296 apart: -296, 0 and 296. Rows start at 760
  // and are 248 apart, so row 3 begins at 1504.
  const float x = static_cast<float>(column - 1) * (kKeySize + kKeyGapX);
  const float y = kKeypadTop + static_cast<float>(row) * (kKeySize + kKeyGapY);
  Engine::Node& key = Place(screen, name, {x, y}, {kKeySize, kKeySize});
  auto& panel = key.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Pill);
  panel.SetShadow(Theme::CardShadow);
  key.AddComponent<Engine::Button>();
  return key;
}

void AddKeypad(Engine::Node& screen, PasscodeView& view) {
  for (int value = 0; value <= 9; ++value) {
    // Keys 1 to 9 fill three rows from the top left: 5 gives column 4 % 3 = 1 and row 4 / 3 = 1.
    // Zero would give a negative column by that formula, so it is put by hand in the middle of the
    // fourth row.
    const int column = value == 0 ? 1 : (value - 1) % 3;
    const int row = value == 0 ? 3 : (value - 1) / 3;
    Engine::Node& key = AddKey(screen, "digit_" + std::to_string(value), column, row);
    Engine::Node& text = key.AddChild("text");
    text.Stretch();
    CentredText(text, {kKeyText, Theme::FontWeight::Medium, 1.0f}, Theme::Ink)
        .SetText(std::to_string(value));
    auto& digit = key.AddComponent<PasscodeDigit>();
    // This is the button AddKey put on the same node; without it OnClicked throws when the view
    // shows.
    digit.button = key.GetComponent<Engine::Button>();
    digit.value = value;
    view.digits.push_back(&digit);
  }
  // Takes the free place to the right of 0. AddKey gives it the look of a digit, so the fill and
  // the shadow are then changed to let the icon stand on the plain background.
  Engine::Node& erase = AddKey(screen, "digit_delete", 2, 3);
  erase.GetComponent<Engine::Panel>()->SetFill(Theme::Background);
  erase.GetComponent<Engine::Panel>()->SetShadow(std::nullopt);
  Engine::Node& icon = erase.AddChild("icon");
  icon.SetAnchor({0.5f, 0.5f});
  icon.SetPivot({0.5f, 0.5f});
  icon.SetSize({kKeyText + Theme::Space::M, kKeyText + Theme::Space::M});
  icon.AddComponent<Engine::Image>("pictures/back.svg", Theme::InkSoft).SetPreserveAspect(true);
  auto& digit = erase.AddComponent<PasscodeDigit>();
  digit.button = erase.GetComponent<Engine::Button>();
  digit.value = PasscodeDigit::kDelete;
  // Delete goes into the same list as the digits, because the view merges the clicks of the whole
  // list and tells the keys apart by value, not by position.
  view.digits.push_back(&digit);
}

}  // namespace

void PasscodeScene::Build(Engine::Node& root) {
  Engine::Node& page = root.AddChild("PasscodeView");
  page.Stretch();
  page.AddComponent<Engine::Panel>(Theme::Background);
  auto& view = page.AddComponent<PasscodeView>();
  Engine::Node& screen = page.AddChild("screen");
  screen.Stretch();
  view.screen = &screen;

  Place(screen, "mark", {0, kMarkTop}, {kMarkSize, kMarkSize})
      .AddComponent<Engine::Image>("pictures/lock.svg", Theme::Tide)
      .SetPreserveAspect(true);
  Engine::Node& title =
      Place(screen, "title", {0, kTitleTop}, {1080 - 2 * Theme::Space::ScreenMargin, kTitleHeight});
  CentredText(title, Theme::Title, Theme::Ink);
  title.AddComponent<Localizable>("passcode_title");
  AddBullets(screen, view);
  AddKeypad(screen, view);

  // Below the fourth key row: 760 + 4 * 208 + 3 * 40 = 1712, plus the space L. A change in key
  // size or gap moves the button along.
  const float recoveryTop = kKeypadTop + 4 * kKeySize + 3 * kKeyGapY + Theme::Space::L;
  Engine::Node& recovery =
      Place(screen, "recoveryButton", {0, recoveryTop}, {kRecoveryWidth, kRecoveryHeight});
  view.recoveryButton = &recovery.AddComponent<Engine::Button>();
  Engine::Node& text = recovery.AddChild("text");
  text.Stretch();
  CentredText(text, Theme::Label, Theme::TideText).SetEllipsis(true);
  text.AddComponent<Localizable>("passcode_forgot");

  // The providers are asked inside the callbacks, when a check or a tap needs them, so building
  // the scene does not need the actions to exist yet.
  view.login = [](const std::string& passcode) {
    return ActionProvider::Login()->Execute(passcode);
  };
  view.isBiometricsEnabled = [] {
    return Infra::Providers::RepositoryProvider::PasscodeRepository()->IsBiometricsEnabled();
  };
  view.biometrics = [] { return ActionProvider::Biometrics()->Execute(); };
  view.recovery = [] { return ActionProvider::RecoveryPassword()->Execute(); };
  view.success = [] { Infra::Providers::NavigationProvider::Home(); };
}

void PasscodeScene::Register() { Engine::SceneRegistry::Register(kName, &PasscodeScene::Build); }

}  // namespace Application::Core::View::Screens::Passcode
