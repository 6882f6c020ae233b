/*
 * Builds the parts activity screens are made of. Screen creates the root with its background,
 * presence and top-bar buttons; the other builders add one element to a given node at a given top
 * and return it, so the caller can fill or keep it. Text and Praise size themselves to the text
 * scale at the moment of the call, and Growth tells callers the extra height Text adds, so that
 * they can shift what comes below.
 */
#include "app/screens/activities/common/ActivityLayout.h"

#include <algorithm>

#include "app/screens/activities/common/ActivityPresence.h"
#include "app/screens/activities/common/BackButton.h"
#include "app/screens/activities/common/RandomActivityButton.h"
#include "app/widgets/backbutton/BackButtonLayout.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/TextSystem.h"

namespace Application::Core::View::Screens::Activities {

namespace Theme = Engine::Theme;

namespace {

constexpr float kRandomWidth = 400;

void AddRandomButton(Engine::Node& view) {
  Engine::Node& random = view.AddChild("randomButton");
  random.SetAnchor({1, 0});
  random.SetPivot({1, 0});
  random.SetPosition({-Theme::Space::L, ActivityLayout::kTopBar});
  random.SetSize({kRandomWidth, Theme::MinTouchTarget});
  random.AddComponent<Engine::Button>();
  random.AddComponent<RandomActivityButton>();
  Engine::Node& icon = random.AddChild("icon");
  icon.SetAnchor({1, 0.5f});
  icon.SetPivot({1, 0.5f});
  icon.SetPosition({-Theme::Space::M, 0});
  icon.SetSize({64, 64});
  icon.AddComponent<Engine::Image>("pictures/shuffle.svg", Theme::Tide);
  Engine::Node& text = random.AddChild("label");
  // Ends one Space::M short of the icon: 400 less the icon's 64, the margin M to its right and the
  // gap M to its left.
  text.SetRect({0, 0, kRandomWidth - 64 - 2 * Theme::Space::M, Theme::MinTouchTarget});
  auto& label = text.AddComponent<Engine::Label>("", Theme::Label, Theme::TideText);
  label.SetAlignment(Engine::TextAlign::End);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  // It shares the top bar with the back arrow, so it grows only a little with the text size.
  label.SetScaleLimit(1.15f);
  // A translation too long for this width is cut with an ellipsis instead of wrapping out of the
  // button.
  label.SetWrap(false);
  label.SetEllipsis(true);
  text.AddComponent<Morvane::Localizations::Localizable>("activity_try_another");
}

}  // namespace

Engine::Node& ActivityLayout::Screen(Engine::Node& root, const std::string& viewName,
                                     const std::string& activityId) {
  Engine::Node& view = root.AddChild(viewName);
  view.Stretch();
  view.AddComponent<Engine::Panel>(Theme::Background);
  view.AddComponent<ActivityPresence>(activityId);
  Engine::Button& back = Widgets::BackButton::BackButtonLayout::Build(view, kTopBar);
  back.GetNode().AddComponent<BackButton>().button = &back;
  AddRandomButton(view);
  return view;
}

// Only what exceeds the XS of slack in the designed height counts: a line designed as 72 + XS that
// now needs 90 grows by 18 - XS, and max turns a negative difference into 0.
float ActivityLayout::Growth(Theme::TextStyle style, int lines) {
  if (Engine::TextSystem::Scale() <= 1) return 0;
  const float designed = float(lines) * style.size * style.lineHeight + Theme::Space::XS;
  return std::max(0.0f, Engine::TextSystem::LinesHeight(style, lines) - designed);
}

Engine::Node& ActivityLayout::Text(Engine::Node& view, const std::string& name, float top,
                                   Theme::TextStyle style, Engine::Color color, int lines) {
  Engine::Node& node = view.AddChild(name);
  node.SetAnchors({0, 0}, {1, 0});
  node.SetPivot({0.5f, 0});
  node.SetPosition({0, top});
  // Above scale 1 this comes to the larger of the designed height and LinesHeight. The first terms
  // must match `designed` in Growth, or callers would shift by a wrong amount.
  const float height =
      float(lines) * style.size * style.lineHeight + Theme::Space::XS + Growth(style, lines);
  // The anchors span the parent's width, so the width here is a difference: the parent's width
  // less one ScreenMargin on either side.
  node.SetSize({-2 * Theme::Space::ScreenMargin, height});
  auto& label = node.AddComponent<Engine::Label>("", style, color);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  return node;
}

Engine::Button& ActivityLayout::PrimaryButton(Engine::Node& view, const std::string& name,
                                              float top, const std::string& key, float width) {
  Engine::Node& node = view.AddChild(name);
  node.SetAnchor({0.5f, 0});
  node.SetPivot({0.5f, 0});
  node.SetPosition({0, top});
  node.SetSize({width, Theme::PrimaryButtonHeight});
  node.AddComponent<Engine::Panel>(Theme::Tide, Theme::Radius::Pill);
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Node& text = node.AddChild("label");
  text.Stretch();
  auto& label = text.AddComponent<Engine::Label>("", Theme::Label, Theme::White);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  label.SetWrap(false);
  // With an empty key the caption stays blank until the caller sets it on the "label" child.
  if (!key.empty()) text.AddComponent<Morvane::Localizations::Localizable>(key);
  return button;
}

Engine::Node& ActivityLayout::Card(Engine::Node& view, const std::string& name, float top,
                                   Engine::Vec2 size) {
  Engine::Node& card = view.AddChild(name);
  card.SetAnchor({0.5f, 0});
  card.SetPivot({0.5f, 0});
  card.SetPosition({0, top});
  card.SetSize(size);
  auto& panel = card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card);
  panel.SetShadow(Theme::CardShadow);
  return card;
}

Engine::Node& ActivityLayout::Praise(Engine::Node& view, float top, const std::string& key) {
  Engine::Node& node = view.AddChild("greatText");
  // Here `top` becomes a fraction of the parent's height, 960 giving 0.5, so the praise keeps its
  // relative place on a taller parent, while Text keeps a fixed distance from the top.
  node.SetAnchors({0, top / 1920}, {1, top / 1920});
  node.SetPivot({0.5f, 0});
  // Unlike Text, no XS is added: the height is one designed line, or LinesHeight when enlarged
  // text needs more.
  node.SetSize({-2 * Engine::Theme::Space::ScreenMargin,
                std::max(Engine::Theme::Title.size * Engine::Theme::Title.lineHeight,
                         Engine::TextSystem::Scale() > 1
                             ? Engine::TextSystem::LinesHeight(Engine::Theme::Title, 1)
                             : 0.0f)});
  auto& label = node.AddComponent<Engine::Label>("", Engine::Theme::Title, Engine::Theme::SeaDeep);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetWrap(false);
  node.AddComponent<Morvane::Localizations::Localizable>(key);
  return node;
}

}  // namespace Application::Core::View::Screens::Activities
