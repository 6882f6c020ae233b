#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/domain/tags/Tag.h"
#include "app/screens/tags/InputDialogView.h"
#include "app/widgets/tags/TagView.h"
#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Tags {

// The user's own feelings and concerns. Each is a chip; tapping one asks whether to delete it.
// The two add buttons ask for a name in a small dialog. After any change the screen opens itself
// again, which rebuilds both lists from the store without a new history entry.
class TagsView : public Engine::Component {
 public:
  using DialogTemplate = std::function<InputDialogView&(Engine::Node& parent)>;
  using ChipTemplate = std::function<Widgets::Tags::TagView&(Engine::Node& container)>;

  // Template fields.
  Engine::Node* feelingsTagsContainer = nullptr;
  Engine::Node* concernsTagsContainer = nullptr;
  DialogTemplate inputDialogTemplate = &InputDialogView::Create;
  ChipTemplate tagViewTemplate = &Widgets::Tags::TagView::Create;
  Engine::Button* addFeelingButton = nullptr;
  Engine::Button* addConcernButton = nullptr;
  Engine::Node* noCustomFeelingsMessage = nullptr;
  Engine::Node* noCustomConcernsMessage = nullptr;

  // Opens this screen again (NavigationProvider::Tags in the app).
  std::function<void()> openTags;

  // Replaces the container's chips with one per tag; a tap on a chip asks to delete its tag.
  void CreateTags(const std::vector<Domain::Tags::TagPtr>& tags, Engine::Node& container);
  void AddFeeling();
  void AddConcern();
  // Asks whether to delete the tag; reports once the question is answered, either way.
  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> DeleteTag(const std::string& tagId);

 protected:
  void OnShow() override;

 private:
  void AddTag(const std::string& tagType);
  void AwaitName(InputDialogView& dialog, const std::string& tagType);
  void Reload();
};

}  // namespace Application::Core::View::Screens::Tags
