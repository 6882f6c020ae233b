/*
 * Builds the shell that activity screens share. The common layout makes the view first, then its
 * panel is recoloured, an empty stage is slipped in beneath the existing children, and an
 * instruction label is added on request. The result only refers to these nodes.
 */
#include "app/screens/activities/frame/ActivityFrame.h"

#include <algorithm>

#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/TextSystem.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Activities {

namespace Theme = Engine::Theme;

namespace {

Engine::Node& AddInstructions(Engine::Node& view, const std::string& key) {
  Engine::Node& text = view.AddChild("instructions");
  // Anchored across the full width, so the negative width set below is an inset: minus twice the
  // margin leaves one margin on each side.
  text.SetAnchors({0, 0}, {1, 0});
  text.SetPivot({0.5f, 0});
  text.SetPosition({0, ActivityFrame::kInstructionTop});
  // Two lines, as tall as two lines are at the current text size.
  text.SetSize({-2 * Theme::Space::ScreenMargin,
                Engine::TextSystem::Scale() > 1
                    ? std::max(ActivityFrame::kInstructionHeight,
                               Engine::TextSystem::LinesHeight(Theme::Body, 2))
                    : ActivityFrame::kInstructionHeight});
  auto& label = text.AddComponent<Engine::Label>("", Theme::Body, Theme::InkSoft);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  if (!key.empty()) text.AddComponent<Morvane::Localizations::Localizable>(key);
  return text;
}

}  // namespace

ActivityFrame ActivityFrame::Build(Engine::Node& root, const std::string& viewName,
                                   const std::string& activityId, Engine::Color background,
                                   bool withInstructions, const std::string& instructionKey) {
  Engine::Node& view = ActivityLayout::Screen(root, viewName, activityId);
  if (auto* panel = view.GetComponent<Engine::Panel>()) panel->SetFill(background);

  // Drawn first, so the two buttons stay on top of whatever the activity places.
  Engine::Node& stage = view.AddChild("stage");
  stage.Stretch();
  // Index 0 puts the stage before the children the layout has already made; instructions added
  // later are drawn above it too.
  stage.SetSiblingIndex(0);

  // The two node references must be bound here, while the instructions pointer stays null unless a
  // label is requested.
  ActivityFrame frame{view, stage};
  if (withInstructions) frame.instructions = &AddInstructions(view, instructionKey);
  return frame;
}

}  // namespace Application::Core::View::Screens::Activities
