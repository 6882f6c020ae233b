#include "app/widgets/tags/TagListView.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Node.h"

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
  LayoutChips();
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

float TagListView::LayoutChips() {
  if (!tagsContainer) return 0;
  const float width = tagsContainer->RectSize().x;
  float x = 0;
  float y = 0;
  float rowHeight = 0;
  for (TagView* chip : tagViews_) {
    Engine::Node& node = chip->GetNode();
    const Engine::Vec2 size = node.RectSize();
    if (x > 0 && x + size.x > width) {
      x = 0;
      y += rowHeight + spacing;
      rowHeight = 0;
    }
    node.SetRect({x, y, size.x, size.y});
    x += size.x + spacing;
    rowHeight = std::max(rowHeight, size.y);
  }
  const float height = tagViews_.empty() ? 0 : y + rowHeight;
  tagsContainer->SetSize({tagsContainer->SizeDelta().x, height});
  return height;
}

void TagListView::OnDestroy() { chipClicks_.Dispose(); }

}  // namespace Application::Core::View::Widgets::Tags
