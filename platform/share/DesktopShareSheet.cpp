/*
 * Shows a bottom sheet that offers to copy the text, save the picture or send an email. Open finds
 * the running stage and asks for the captions, then Build creates the node tree under the overlay
 * root. The nodes only lay things out; the ShareSheetView component on the root receives the
 * request, and the buttons are bound to its member functions.
 */
#include "platform/share/DesktopShareSheet.h"

#include "core/log/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Theme.h"
#include "platform/share/ShareFolders.h"
#include "platform/share/ShareSheetView.h"

namespace Platform {

namespace Theme = Engine::Theme;
using Engine::Node;

namespace {

constexpr float kRowHeight = Theme::PrimaryButtonHeight;
constexpr float kRowGap = Theme::Space::S;
// Sizes the sheet, the row array and the loop in Build together.
constexpr int kRows = 3;
constexpr float kSheetHeight =
    2 * Theme::Space::CardPadding + kRows * kRowHeight + (kRows - 1) * kRowGap;

// The caption is a reference, so a plan must not outlive the texts it was made from; Build uses
// its plans up before returning.
struct RowPlan {
  const char* name;
  const std::string& caption;
  bool enabled;
  void (ShareSheetView::*action)();
};

// Rows are children of the root, in sheet space measured from the canvas's bottom edge.
void AddRow(Node& root, ShareSheetView& view, const RowPlan& plan, int index) {
  Node& row = root.AddChild(plan.name);
  row.SetAnchors({0, 1}, {1, 1});
  row.SetPivot({0.5f, 0});
  // Distance of the row's top from the canvas's bottom edge. Row 0 starts one padding below the
  // sheet's top; for row 2 the terms cancel to padding plus one row height, so exactly one padding
  // remains beneath it.
  const float top =
      kSheetHeight - Theme::Space::CardPadding - float(index) * (kRowHeight + kRowGap);
  row.SetPosition({0, -top});
  // The anchors already span the parent's width, so the negative width is an inset of one margin
  // on each side.
  row.SetSize({-2 * Theme::Space::ScreenMargin, kRowHeight});
  row.AddComponent<Engine::Panel>(Theme::Background, Theme::Radius::Button);
  Node& caption = row.AddChild("label");
  caption.Stretch(Theme::Space::L);
  Engine::Label& label = caption.AddComponent<Engine::Label>(
      plan.caption, Theme::Label, plan.enabled ? Theme::Ink : Theme::InkFaint);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  // A disabled row gets no button at all, so nothing on it can trigger an action the request has
  // no content for.
  if (plan.enabled) view.Bind(row.AddComponent<Engine::Button>(), plan.action);
}

Node& AddSheet(Node& root) {
  Node& sheet = root.AddChild("sheet");
  sheet.SetAnchors({0, 1}, {1, 1});
  sheet.SetPivot({0.5f, 1});
  // Reaches below the bottom edge so only the top corners show rounded.
  sheet.SetPosition({0, Theme::Radius::Dialog});
  // The extra height equals the downward shift, so the visible part is still kSheetHeight, which
  // the rows are measured from.
  sheet.SetSize({0, kSheetHeight + Theme::Radius::Dialog});
  sheet.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Dialog)
      .SetShadow(Theme::CardShadow);
  return sheet;
}

}  // namespace

DesktopShareSheet::DesktopShareSheet(Captions captions)
    : DesktopShareSheet(std::move(captions), ShareFolders::Pictures()) {}

DesktopShareSheet::DesktopShareSheet(Captions captions, std::filesystem::path picturesFolder)
    : captions_(std::move(captions)), picturesFolder_(std::move(picturesFolder)) {}

void DesktopShareSheet::Open(const ShareRequest& request) {
  Engine::Stage* stage = Engine::Stage::Current();
  if (!stage) {
    Log::Warning("No engine stage is running to show the share sheet on; the share is dropped");
    return;
  }
  // The captions are asked for at each opening, so they are not frozen when the sheet object is
  // built.
  Build(stage->OverlayRoot(), request, captions_(), picturesFolder_);
}

Node& DesktopShareSheet::Build(Node& parent, const ShareRequest& request,
                               const ShareSheetTexts& texts,
                               const std::filesystem::path& picturesFolder) {
  Node& root = parent.AddChild("ShareSheet");
  root.Stretch();
  ShareSheetView& view = root.AddComponent<ShareSheetView>(request, picturesFolder);

  Node& backdrop = root.AddChild("backdrop");
  backdrop.Stretch();
  backdrop.AddComponent<Engine::Panel>(Theme::Backdrop);
  // The backdrop fills the root, so pressing it closes the sheet.
  view.Bind(backdrop.AddComponent<Engine::Button>(), &ShareSheetView::Close);
  AddSheet(root);

  // Missing and empty text both disable copying; the email row is enabled in either case.
  const bool hasText = request.text && !request.text->empty();
  const RowPlan rows[kRows] = {
      {"copyTextRow", texts.copyText, hasText, &ShareSheetView::CopyText},
      {"savePictureRow", texts.savePicture, request.image.has_value(),
       &ShareSheetView::SavePicture},
      {"sendEmailRow", texts.sendEmail, true, &ShareSheetView::SendEmail},
  };
  for (int i = 0; i < kRows; ++i) AddRow(root, view, rows[i], i);
  view.TakeFocus();
  return root;
}

}  // namespace Platform
