#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {

class Node;

// Scenes by name. A scene is a layout function that builds its nodes under the root it is given
// (a node named after the scene that fills the canvas). Registration is process-wide and usually
// happens once at start-up; registering a name again replaces the layout.
class SceneRegistry {
 public:
  using Layout = std::function<void(Node& root)>;

  static void Register(const std::string& name, Layout layout);
  static bool Has(const std::string& name);
  static const Layout* Find(const std::string& name);
  static std::vector<std::string> Names();

 private:
  static std::map<std::string, Layout>& Table();
};

}  // namespace Engine
