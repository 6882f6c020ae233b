/*
 * Gives each activity id whose scene name, the id plus "Scene", is still free a builder for a
 * screen with just the activity's title in it, and passes over names already taken.
 */
#include "app/screens/activities/common/ActivityPlaceholders.h"

#include "app/domain/activities/Activity.h"
#include "app/screens/activities/common/ActivityLayout.h"
#include "platform/engine/Label.h"
#include "platform/engine/SceneRegistry.h"

namespace Application::Core::View::Screens::Activities {

using Domain::Activities::Activity;

void ActivityPlaceholders::RegisterMissing() {
  for (const std::string& id : Activity::Ids()) {
    std::string scene = id + "Scene";
    if (Engine::SceneRegistry::Has(scene)) continue;
    // The builder runs later than this loop, so it keeps its own copy of the id. The title is
    // likewise looked up when the scene is built.
    Engine::SceneRegistry::Register(scene, [id](Engine::Node& root) {
      Engine::Node& view = ActivityLayout::Screen(root, id + "View", id);
      Engine::Node& title = ActivityLayout::Text(
          view, "title", ActivityLayout::kContentTop + Engine::Theme::Space::XXXL,
          Engine::Theme::Title, Engine::Theme::Ink, 2);
      title.GetComponent<Engine::Label>()->SetText(Activity::Get(id).GetTitle());
    });
  }
}

}  // namespace Application::Core::View::Screens::Activities
