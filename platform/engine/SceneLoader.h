#pragma once

#include <string>

namespace Engine {

class Node;

// The one way screens change: replace the current scene by the registered scene of that name.
// Every node of the old scene is destroyed except those marked to survive scene changes, which
// move to the top of the scene layer. Called during a frame (a click handler, a timer) the load
// happens at the end of that frame, after the current callbacks finished.
class SceneLoader {
 public:
  // False (and a log line) when no scene of that name is registered or no stage exists.
  static bool LoadScene(const std::string& name);
  // The name of the scene shown now; empty before the first load.
  static std::string CurrentScene();
  // Keeps `node` (and its subtree) across scene loads.
  static void DontDestroyOnLoad(Node& node);
};

}  // namespace Engine
