#include "platform/engine/Stage.h"

#include <algorithm>

#include "core/log/Log.h"
#include "platform/engine/FramePhases.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Redraw.h"
#include "platform/engine/SceneRegistry.h"

namespace Engine {

namespace {

Stage* current = nullptr;

std::unique_ptr<Node> MakeRoot(const char* name) {
  auto root = std::make_unique<Node>(name);
  root->SetRect({0, 0, Viewport::kCanvasWidth, Viewport::kCanvasHeight});
  return root;
}

}  // namespace

Stage::Stage()
    : sceneRoot_(MakeRoot("scene")),
      overlayRoot_(MakeRoot("overlay")),
      input_(*overlayRoot_, *sceneRoot_) {
  sceneRoot_->isStageRoot_ = true;
  overlayRoot_->isStageRoot_ = true;
  previous_ = current;
  current = this;
  Redraw::Request();
}

Stage::~Stage() {
  // Overlay first: dialogs may refer to the scene beneath them, never the other way round.
  Lifecycle::Destroy(*overlayRoot_);
  Lifecycle::Destroy(*sceneRoot_);
  input_.Reset();
  current = previous_;
}

Stage* Stage::Current() { return current; }

void Stage::SetPixelSize(PixelSize pixels) {
  if (pixels == viewport_.pixels || pixels.width <= 0 || pixels.height <= 0) return;
  viewport_.pixels = pixels;
  Redraw::Request();
}

void Stage::RunFrame(double deltaTime) {
  inFrame_ = true;
  FramePhases::Begin(deltaTime);
  input_.Dispatch();
  Lifecycle::Start(*sceneRoot_);
  Lifecycle::Start(*overlayRoot_);
  UpdateComponents(*sceneRoot_, static_cast<float>(deltaTime));
  UpdateComponents(*overlayRoot_, static_cast<float>(deltaTime));
  FramePhases::Update();
  FramePhases::Timers();
  FramePhases::EndOfFrame();
  inFrame_ = false;
  FinishFrame();
}

void Stage::UpdateComponents(Node& root, float deltaTime) {
  // A snapshot: components added during Update wait for the next frame, and destruction is
  // deferred while the frame runs, so every pointer stays valid. The snapshot is kept while no
  // component was added, shown or hidden and no node was added, moved or (de)activated.
  UpdateList& list = updateLists_[&root == sceneRoot_.get() ? 0 : 1];
  if (list.root != &root || list.at != Lifecycle::Changes()) {
    list.root = &root;
    list.at = Lifecycle::Changes();
    list.components.clear();
    // Below an active node a child is active when it is active itself, so no ancestor is asked
    // twice.
    auto collect = [&list](auto& self, Node& node) -> void {
      if (!node.ActiveSelf() || node.IsDestroyed()) return;
      for (const auto& component : node.Components()) {
        if (component->IsShown()) list.components.push_back(component.get());
      }
      for (const auto& child : node.Children()) self(self, *child);
    };
    if (root.ActiveInHierarchy()) collect(collect, root);
  }
  for (Component* component : list.components) Lifecycle::Update(*component, deltaTime);
}

void Stage::FinishFrame() {
  DestroyQueued();
  if (pendingScene_) {
    std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    LoadSceneNow(name);
  }
  Lifecycle::Start(*sceneRoot_);
  Lifecycle::Start(*overlayRoot_);
}

void Stage::DestroyQueued() {
  while (!toDestroy_.empty()) {
    auto batch = std::move(toDestroy_);
    toDestroy_.clear();
    // A node may be queued together with one of its ancestors; destroying the ancestor first
    // deletes it, so only queued nodes with no queued ancestor are destroyed directly.
    for (Node* node : batch) {
      bool ancestorQueued = std::any_of(batch.begin(), batch.end(), [node](Node* other) {
        return other != node && node->IsDescendantOf(*other);
      });
      if (ancestorQueued) continue;
      node->destroyPending_ = false;
      node->Destroy();
    }
  }
}

bool Stage::LoadScene(const std::string& name) {
  if (!SceneRegistry::Has(name)) {
    Platform::Log::Error("engine: no scene named \"" + name + "\"");
    return false;
  }
  // A component that opens another scene from OnCreate while a scene loads (the app's root
  // opening the splash) waits for that load to finish, so the tree is not torn down under it.
  if (inFrame_ || loading_) {
    pendingScene_ = name;
    return true;
  }
  return LoadSceneNow(name);
}

bool Stage::LoadSceneNow(const std::string& name) {
  const SceneRegistry::Layout* layout = SceneRegistry::Find(name);
  if (!layout) return false;
  // Survivors anywhere in the old scene move up to the scene layer before the rest goes.
  if (sceneNode_) {
    std::vector<Node*> survivors;
    auto collect = [&survivors](auto& self, Node& node) -> void {
      for (const auto& child : node.Children()) {
        if (child->SurvivesSceneChange())
          survivors.push_back(child.get());
        else
          self(self, *child);
      }
    };
    collect(collect, *sceneNode_);
    for (Node* survivor : survivors) survivor->SetParent(*sceneRoot_);
  }
  for (size_t i = sceneRoot_->Children().size(); i-- > 0;) {
    Node& child = *sceneRoot_->Children()[i];
    if (!child.SurvivesSceneChange()) child.Destroy();
  }
  // Input into the old scene was forgotten node by node as it went; focus and presses in the
  // overlay stay.
  currentScene_ = name;
  sceneNode_ = &sceneRoot_->AddChild(name);
  sceneNode_->Stretch();
  loading_ = true;
  (*layout)(*sceneNode_);
  Lifecycle::Start(*sceneRoot_);
  loading_ = false;
  Redraw::Request();
  // A node destroyed from OnCreate or OnShow went only when the whole tree had started.
  if (!inFrame_) DestroyQueued();
  if (pendingScene_ && !inFrame_) {
    std::string next = std::move(*pendingScene_);
    pendingScene_.reset();
    return LoadSceneNow(next);
  }
  return true;
}

Node* Stage::Find(std::string_view path) const {
  if (Node* found = sceneRoot_->Find(path, true)) return found;
  return overlayRoot_->Find(path, true);
}

void Stage::DestroyAtEndOfFrame(Node& node) { toDestroy_.push_back(&node); }

}  // namespace Engine
