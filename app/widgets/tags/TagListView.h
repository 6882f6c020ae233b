#pragma once

#include <functional>
#include <vector>

#include "app/domain/tags/Tag.h"
#include "app/domain/tags/TagList.h"
#include "app/widgets/tags/TagView.h"
#include "core/reactivex/Disposables.h"
#include "platform/engine/Component.h"

namespace Engine {
class LayoutGroup;
class Node;
}  // namespace Engine

namespace Application::Core::View::Widgets::Tags {

// A group of tag chips over a selection: a tap selects a chip's tag (within the group's limit)
// or unselects it. The chips flow left to right and wrap inside `tagsContainer` through the
// container's layout group (a FlowLayoutGroup that fits its height, added when the layout did
// not give one), so whatever stands below can follow it.
class TagListView : public Engine::Component {
 public:
  using ChipTemplate = std::function<TagView&(Engine::Node& container)>;

  // Template fields.
  Engine::Node* tagsContainer = nullptr;
  ChipTemplate tagViewTemplate = &TagView::Create;
  // The gap between chips and between rows when the view makes the flow itself.
  float spacing = 24;

  // Replaces the chips with one per tag, in order, all shown unselected. The selection is kept
  // (it starts empty with the view).
  void Initialize(const std::vector<Domain::Tags::TagPtr>& tags, int limit);
  // Shows every chip as selected or not from the selection.
  void Refresh();
  const std::vector<Domain::Tags::TagPtr>& GetTags() const { return tagList_.GetTags(); }
  const std::vector<TagView*>& GetTagViews() const { return tagViews_; }

 protected:
  void OnDestroy() override;

 private:
  void OnChipClicked(const Domain::Tags::TagPtr& tag, const TagView& chip);
  Engine::LayoutGroup& Flow();

  Domain::Tags::TagList tagList_;
  std::vector<TagView*> tagViews_;
  int limit_ = 1;
  Morvane::Reactivex::Disposables chipClicks_;
};

}  // namespace Application::Core::View::Widgets::Tags
