#pragma once

#include <any>
#include <string>

#include "libs/navigation/NavigationType.h"

namespace Morvane::Navigation {

// One screen to open: the id that analytics and advertising decisions use, the scene to load, an
// optional object handed to the opened screen (the daily track to edit, the learning to read) and
// how the history changes. Immutable.
class SceneNavigation {
 public:
  SceneNavigation(std::string id, std::string scene, NavigationType type, std::any sceneObject = {})
      : id_(std::move(id)),
        scene_(std::move(scene)),
        sceneObject_(std::move(sceneObject)),
        type_(type) {}

  // What is reported as the origin of the first navigation of a run.
  static SceneNavigation None() { return SceneNavigation("none", "none", NavigationType::Set); }

  const std::string& GetId() const { return id_; }
  const std::string& GetScene() const { return scene_; }
  // Empty when the navigation carries no object.
  const std::any& GetSceneObject() const { return sceneObject_; }
  NavigationType GetType() const { return type_; }
  bool Is(NavigationType type) const { return type_ == type; }

 private:
  std::string id_;
  std::string scene_;
  std::any sceneObject_;
  NavigationType type_;
};

}  // namespace Morvane::Navigation
