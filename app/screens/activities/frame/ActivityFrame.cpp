#include "app/screens/activities/frame/ActivityFrame.h"

#include "app/infra/buttons/BackButton.h"
#include "app/widgets/backbutton/BackButtonLayout.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Activities {

namespace Theme = Engine::Theme;

namespace {

Engine::Node& AddInstructions(Engine::Node& view, const std::string& key) {
  Engine::Node& text = view.AddChild("instructions");
  text.SetAnchors({0, 0}, {1, 0});
  text.SetPivot({0.5f, 0});
  text.SetPosition({0, ActivityFrame::kInstructionTop});
  text.SetSize({-2 * Theme::Space::ScreenMargin, ActivityFrame::kInstructionHeight});
  auto& label = text.AddComponent<Engine::Label>("", Theme::Body, Theme::InkSoft);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  if (!key.empty()) text.AddComponent<Morvane::Localizations::Localizable>(key);
  return text;
}

}  // namespace

ActivityFrame ActivityFrame::Build(Engine::Node& root, const std::string& viewName,
                                   Engine::Color background, bool withInstructions,
                                   const std::string& instructionKey) {
  Engine::Node& view = root.AddChild(viewName);
  view.Stretch();
  view.AddComponent<Engine::Panel>(background);

  // Drawn first, so the back arrow stays on top of whatever the activity places.
  Engine::Node& stage = view.AddChild("stage");
  stage.Stretch();

  Engine::Button& back = Widgets::BackButton::BackButtonLayout::Build(view, kTopBarTop);
  back.GetNode().AddComponent<Infra::BackButton>();

  ActivityFrame frame{view, stage};
  if (withInstructions) frame.instructions = &AddInstructions(view, instructionKey);
  return frame;
}

}  // namespace Application::Core::View::Screens::Activities
