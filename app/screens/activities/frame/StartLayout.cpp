/*
 * Makes the parts of a touch-to-start picture: the picture, an invisible button that copies its
 * placement, and an endless fade. Finish placing the picture before asking for its hit area,
 * because the placement is copied once and not followed afterwards.
 */
#include "app/screens/activities/frame/StartLayout.h"

#include "libs/tweener/CanvasGroupTweener.h"
#include "platform/engine/Image.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Activities {

Engine::Node& StartLayout::Picture(Engine::Node& stage, const std::string& name,
                                   const char* picture, Engine::Vec2 size, float centreY) {
  Engine::Node& node = stage.AddChild(name);
  node.SetAnchor({0.5f, centreY});
  node.SetPivot({0.5f, 0.5f});
  node.SetSize(size);
  node.AddComponent<Engine::Image>(picture);
  return node;
}

Engine::Button& StartLayout::HitArea(Engine::Node& stage, const Engine::Node& picture) {
  Engine::Node& node = stage.AddChild("playButton");
  // Anchors are relative to the parent, so the two rectangles coincide only when the picture is
  // itself a child of this stage.
  node.SetAnchors(picture.AnchorMin(), picture.AnchorMax());
  node.SetPivot(picture.Pivot());
  node.SetPosition(picture.Position());
  node.SetSize(picture.SizeDelta());
  // Transparent; its rounding shapes the shade of a press so it does not show as a square.
  node.AddComponent<Engine::Panel>(Engine::WithAlpha(Engine::Theme::Surface, 0),
                                   Engine::Theme::Radius::Pill);
  return node.AddComponent<Engine::Button>();
}

void StartLayout::Breathe(Engine::Node& node, float seconds) {
  auto& tweener = node.AddComponent<Morvane::Reactivex::Tweener::CanvasGroupTweener>();
  // Opacity swings between 0.35 and 1, so the node never vanishes completely.
  tweener.from = 0.35f;
  tweener.to = 1.0f;
  tweener.duration = seconds;
  tweener.pingPong = true;
  tweener.loop = true;
}

}  // namespace Application::Core::View::Screens::Activities
