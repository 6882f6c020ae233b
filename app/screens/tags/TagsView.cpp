/*
 * Shows the user's own tags of two types as chips and lets them add or delete one. OnShow reads
 * the tags, keeps the custom ones and fills both containers through CreateTags. The add buttons
 * lead through AddTag to AwaitName, which saves the typed name, and a tap on a chip leads to
 * DeleteTag. Neither path edits the chips in place: both write to the repository and then call
 * Reload, so openTags has to be set for a change to appear.
 */
#include "app/screens/tags/TagsView.h"

#include <stdexcept>

#include "app/domain/tags/CustomTagsRepository.h"
#include "libs/dialogs/DialogService.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Node.h"
#include "platform/engine/widgets/LayoutGroup.h"

namespace Application::Core::View::Screens::Tags {
namespace {

using Domain::Tags::CustomTagsRepository;
using Domain::Tags::Tag;
using Domain::Tags::TagPtr;
using Morvane::Localizations::LocalizationService;
using Morvane::Reactivex::Observable;
using Morvane::Reactivex::Unit;

std::vector<TagPtr> CustomOnly(const std::vector<TagPtr>& tags) {
  std::vector<TagPtr> custom;
  for (const TagPtr& tag : tags) {
    if (tag->IsCustom()) custom.push_back(tag);
  }
  return custom;
}

void DestroyChildren(Engine::Node& container) {
  // The pointers are collected first so that no Destroy runs while Children() is still being
  // walked.
  std::vector<Engine::Node*> old;
  for (const auto& child : container.Children()) old.push_back(child.get());
  for (Engine::Node* child : old) child->Destroy();
}

}  // namespace

void TagsView::OnShow() {
  if (!feelingsTagsContainer || !concernsTagsContainer || !addFeelingButton || !addConcernButton) {
    throw std::logic_error("TagsView is missing a layout field");
  }
  const std::vector<TagPtr> feelings = CustomOnly(Tag::GetAll("feeling"));
  const std::vector<TagPtr> concerns = CustomOnly(Tag::GetAll("concern"));
  if (noCustomFeelingsMessage) noCustomFeelingsMessage->SetActive(feelings.empty());
  if (noCustomConcernsMessage) noCustomConcernsMessage->SetActive(concerns.empty());
  CreateTags(feelings, *feelingsTagsContainer);
  CreateTags(concerns, *concernsTagsContainer);
  OwnWhileShown(addFeelingButton->OnClick().Subscribe([this] { AddFeeling(); }));
  OwnWhileShown(addConcernButton->OnClick().Subscribe([this] { AddConcern(); }));
}

void TagsView::CreateTags(const std::vector<TagPtr>& tags, Engine::Node& container) {
  DestroyChildren(container);
  // A container without a width yet passes a practically unlimited 1e9, so that no chip is
  // measured against zero.
  const float width = container.RectSize().x > 0 ? container.RectSize().x : 1e9f;
  for (const TagPtr& tag : tags) {
    Widgets::Tags::TagView& chip = tagViewTemplate(container);
    chip.SetTag(tag, width);
    const std::string id = tag->GetId();
    // Every tap asks on its own; the answer's stream ends with the screen.
    Own(chip.OnClick().Subscribe([this, id] { Own(DeleteTag(id).Subscribe()); }));
  }
  if (auto* group = container.GetComponent<Engine::LayoutGroup>()) group->Arrange();
}

void TagsView::AddFeeling() { AddTag("feeling"); }

void TagsView::AddConcern() { AddTag("concern"); }

// tagType serves twice: as the phrase key for the dialog's text, and as the type the name is saved
// under.
void TagsView::AddTag(const std::string& tagType) {
  InputDialogView& dialog = inputDialogTemplate(GetNode());
  dialog.Show(LocalizationService::GetText(tagType), LocalizationService::GetText("add"),
              LocalizationService::GetText("cancel"));
  AwaitName(dialog, tagType);
  Own(dialog.OnNegative().Subscribe([&dialog](const Unit&) { dialog.Hide(); }));
}

void TagsView::AwaitName(InputDialogView& dialog, const std::string& tagType) {
  Own(dialog.OnPositive().Subscribe([this, &dialog, tagType](const std::string& name) {
    // A blank name would be a chip with nothing on it, and a name the store refused would be
    // gone with the dialog: either way the dialog stays, with the name, and says why.
    const bool blank = name.find_first_not_of(' ') == std::string::npos;
    // The blank test short-circuits, so an empty name or "   " never reaches the store, while " a"
    // is passed on with its space. When blank is false inside this branch, the save itself failed.
    if (blank || !CustomTagsRepository::SaveCustomTag(tagType, name)) {
      dialog.SetHint(LocalizationService::GetText(blank ? "tags_empty_name" : "tags_save_failed"));
      AwaitName(dialog, tagType);
      return;
    }
    dialog.Hide();
    Reload();
  }));
}

Observable<Unit> TagsView::DeleteTag(const std::string& tagId) {
  // The phrase is fetched once and captured, because the answer arrives as text and is compared
  // with the very string the dialog was given. Any other answer leaves the tag and the screen as
  // they are.
  const std::string yes = LocalizationService::GetText("yes");
  return Morvane::Dialogs::DialogService::ShowDialog(
             LocalizationService::GetText("delete_tag"),
             LocalizationService::GetText("delete_tag_message"), yes,
             LocalizationService::GetText("cancel"))
      .Map([this, tagId, yes](const std::string& pressed) {
        if (pressed == yes) {
          CustomTagsRepository::DeleteCustomTag(tagId);
          Reload();
        }
        return Unit{};
      });
}

void TagsView::Reload() {
  if (openTags) openTags();
}

}  // namespace Application::Core::View::Screens::Tags
