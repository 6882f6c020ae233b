/*
 * Builds and runs one row of the backup list. Build makes the card and fills in the label and
 * button fields, Show puts a backup's details on it and keeps the id, and OnShow connects the
 * buttons. The owner of the row sets the restore and remove callbacks, which receive the id of the
 * backup shown last.
 */
#include "app/screens/backup/BackupInfoView.h"

#include <cstdio>

#include "app/screens/track/TrackingLayout.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Backup {
namespace {

namespace Theme = Engine::Theme;

constexpr float kRowHeight = 352;
constexpr float kButtonWidth = 360;
constexpr float kButtonHeight = 120;

// Adds a one-line text across the card, `top` below its upper edge. The node is exactly one line
// high, so wrapping is off and a long text ends in an ellipsis.
Engine::Label& AddText(Engine::Node& card, const char* name, Theme::TextStyle style,
                       Engine::Color color, float top) {
  Engine::Node& node = card.AddChild(name);
  node.SetAnchors({0, 0}, {1, 0});
  node.SetPivot({0.5f, 0});
  node.SetPosition({0, top});
  node.SetSize({-2 * Theme::Space::CardPadding, style.size * style.lineHeight});
  auto& label = node.AddComponent<Engine::Label>("", style, color);
  label.SetWrap(false);
  label.SetEllipsis(true);
  return label;
}

}  // namespace

BackupInfoView& BackupInfoView::Build(Engine::Node& container, const std::string& name) {
  Engine::Node& card = container.AddChild(name);
  card.SetSize({0, kRowHeight});
  card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card)
      .SetShadow(Theme::CardShadow);
  auto& row = card.AddComponent<BackupInfoView>();
  row.dateText = &AddText(card, "dateText", Theme::Heading, Theme::Ink, Theme::Space::XL);
  // Placed right under the date: the same top padding, plus one Heading line, plus a small gap.
  row.nameText = &AddText(
      card, "nameText", Theme::Caption, Theme::InkSoft,
      Theme::Space::XL + Theme::Heading.size * Theme::Heading.lineHeight + Theme::Space::XS);
  Engine::Node& buttons = card.AddChild("buttons");
  buttons.SetAnchors({0, 1}, {1, 1});
  buttons.SetPivot({0.5f, 1});
  buttons.SetPosition({0, -Theme::Space::XL});
  buttons.SetSize({-2 * Theme::Space::CardPadding, kButtonHeight});
  row.restoreButton =
      &Track::TrackingLayout::Button(buttons, "restoreButton", "restore_backup", false);
  row.deleteButton =
      &Track::TrackingLayout::Button(buttons, "deleteButton", "delete_backup", false);
  for (Engine::Button* button : {row.restoreButton, row.deleteButton}) {
    Engine::Node& node = button->GetNode();
    // Restore sits at the left edge and delete at the right. Anchor and pivot share the same x, so
    // each button lies flush with its side; the row must be at least 2 * 360 = 720 wide to keep
    // them apart.
    const bool left = button == row.restoreButton;
    node.SetAnchor({left ? 0.0f : 1.0f, 0.5f});
    node.SetPivot({left ? 0.0f : 1.0f, 0.5f});
    node.SetSize({kButtonWidth, kButtonHeight});
  }
  return row;
}

void BackupInfoView::Show(const Morvane::Cloud::CloudBackupInfo& info) {
  id_ = info.GetId();
  SetDate(info.GetDate());
  if (nameText) nameText->SetText(info.GetDevice());
}

void BackupInfoView::SetDate(const Morvane::Utils::DateTime& date) {
  char text[32];
  // Padded with zeros, so day 5 of month 3 begins "05/03/". The usual result is 19 characters;
  // snprintf cuts anything too long for the buffer.
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", date.Day(), date.Month(),
                date.Year(), date.Hour(), date.Minute(), date.Second());
  if (dateText) dateText->SetText(text);
}

void BackupInfoView::OnShow() {
  if (restoreButton)
    OwnWhileShown(restoreButton->OnClick().Subscribe([this] {
      // Callback and id are both read at the click, so either may be set after the row is shown.
      // An unset callback makes the press do nothing.
      if (restore) restore(id_);
    }));
  if (deleteButton)
    OwnWhileShown(deleteButton->OnClick().Subscribe([this] {
      if (remove) remove(id_);
    }));
}

}  // namespace Application::Core::View::Screens::Backup
