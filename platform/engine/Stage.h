#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/InputRouter.h"
#include "platform/engine/Node.h"
#include "platform/engine/Viewport.h"

namespace Engine {

// The live world of one engine: the scene layer, the overlay layer above it (dialogs, the loading
// indicator), input routing, the viewport and one frame's work. It draws nothing and knows no
// backend; the frame loop (or the headless engine) calls RunFrame() and then the renderer.
//
// One stage exists at a time; Current() is the one alive (null in plain unit tests of nodes).
class Stage {
 public:
  Stage();
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  static Stage* Current();

  Node& SceneRoot() { return *sceneRoot_; }
  Node& OverlayRoot() { return *overlayRoot_; }
  InputRouter& Input() { return input_; }
  const Viewport& View() const { return viewport_; }
  void SetPixelSize(PixelSize pixels);

  // One frame: input, component Update, per-frame and timer callbacks, end-of-frame callbacks,
  // then the destructions and scene load that were asked for during the frame.
  void RunFrame(double deltaTime);
  // True while a frame runs or a scene is being built: destruction and scene loads wait.
  bool InFrame() const { return inFrame_ || loading_; }

  bool LoadScene(const std::string& name);
  const std::string& CurrentScene() const { return currentScene_; }
  // The scene's own root node (named after the scene), null before the first load.
  Node* SceneNode() const { return sceneNode_; }

  // The first active node, depth first over the scene and then the overlay, whose path ends with
  // `path`. Null when none.
  Node* Find(std::string_view path) const;

  void DestroyAtEndOfFrame(Node& node);
  // Called as a node goes away, so input no longer points into it.
  void Forget(const Node& node) { input_.Forget(node); }

 private:
  void UpdateComponents(Node& root, float deltaTime);
  void FinishFrame();
  void DestroyQueued();
  bool LoadSceneNow(const std::string& name);

  // The shown components of each root in tree order, kept until Lifecycle::Changes() moves.
  struct UpdateList {
    const Node* root = nullptr;
    unsigned long at = 0;
    std::vector<Component*> components;
  };
  UpdateList updateLists_[2];
  std::unique_ptr<Node> sceneRoot_;
  std::unique_ptr<Node> overlayRoot_;
  InputRouter input_;
  Viewport viewport_;
  bool inFrame_ = false;
  bool loading_ = false;
  std::vector<Node*> toDestroy_;
  std::optional<std::string> pendingScene_;
  std::string currentScene_;
  Node* sceneNode_ = nullptr;
  Stage* previous_ = nullptr;
};

}  // namespace Engine
