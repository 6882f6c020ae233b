#include "app/widgets/tags/TagListView.h"

#include <stdexcept>

#include "platform/engine/Node.h"
#include "platform/engine/widgets/FlowLayoutGroup.h"

namespace Application::Core::View::Widgets::Tags {

void TagListView::Initialize(const std::vector<Domain::Tags::TagPtr>& tags, int limit) {
  if (!tagsContainer) throw std::logic_error("TagListView has no tagsContainer");
  limit_ = limit;
  // The old chips' taps end now. Their nodes go at once outside a frame and at its end inside
  // one, so the children are listed first.
  chipClicks_.Dispose();
  chipClicks_.Clear();
  std::vector<Engine::Node*> old;
  for (const auto& child : tagsContainer->Children()) old.push_back(child.get());
  for (Engine::Node* child : old) child->Destroy();
  tagViews_.clear();
  // A container that is not laid out yet has no width to hold the chips to.
  const float width = tagsContainer->RectSize().x > 0 ? tagsContainer->RectSize().x : 1e9f;
  for (const Domain::Tags::TagPtr& tag : tags) {
    TagView& chip = tagViewTemplate(*tagsContainer);
    chip.SetTag(tag, width);
    chipClicks_.Add(chip.OnClick().Subscribe([this, tag, &chip] { OnChipClicked(tag, chip); }));
    tagViews_.push_back(&chip);
  }
  // Placed now rather than at the next frame, so the page is never drawn with chips piled up.
  Flow().Arrange();
}

void TagListView::OnChipClicked(const Domain::Tags::TagPtr& tag, const TagView& chip) {
  if (chip.IsSelected()) {
    tagList_.UnSelectTag(tag);
  } else {
    tagList_.SelectTag(tag, limit_);
  }
  Refresh();
}

void TagListView::Refresh() {
  for (TagView* chip : tagViews_) chip->SetSelected(tagList_.IsSelected(chip->GetTag()));
}

Engine::LayoutGroup& TagListView::Flow() {
  if (auto* group = tagsContainer->GetComponent<Engine::LayoutGroup>()) return *group;
  auto& flow = tagsContainer->AddComponent<Engine::FlowLayoutGroup>();
  flow.SetSpacing(spacing);
  flow.SetLineSpacing(spacing);
  flow.SetFitHeight(true);
  return flow;
}

void TagListView::OnDestroy() { chipClicks_.Dispose(); }

}  // namespace Application::Core::View::Widgets::Tags
