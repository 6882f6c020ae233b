/*
 * Forwards scene requests to the current stage, if there is one, and keeps no state itself.
 */
#include "platform/engine/SceneLoader.h"

#include "core/log/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Stage.h"

namespace Engine {

bool SceneLoader::LoadScene(const std::string& name) {
  Stage* stage = Stage::Current();
  if (!stage) {
    Platform::Log::Error("engine: cannot load scene \"" + name + "\" before the engine starts");
    return false;
  }
  // True may mean only queued: during a frame or another load the stage keeps just the last name
  // requested.
  return stage->LoadScene(name);
}

std::string SceneLoader::CurrentScene() {
  Stage* stage = Stage::Current();
  return stage ? stage->CurrentScene() : std::string();
}

void SceneLoader::DontDestroyOnLoad(Node& node) { node.SetSurvivesSceneChange(true); }

}  // namespace Engine
