/*
 * Builds the settings screen as a column of titled cards whose rows are placed by arithmetic from
 * a running row index. Build makes one Group per card, then calls Button, Value or Toggle for each
 * row in the order it should appear. Those three share AddRow, which leaves the new row's label
 * and icon in members for the caller to pick up. Sizes are worked out once from the text scale at
 * build time, so a new scale takes effect only when the scene is built again.
 */
#include "app/screens/settings/SettingsScene.h"

#include <algorithm>
#include <string>

#include "app/meta/shared/TextButton.h"
#include "app/screens/settings/SettingsAccessibility.h"
#include "app/screens/settings/SettingsButtons.h"
#include "app/screens/settings/SettingsToggles.h"
#include "app/screens/settings/SettingsView.h"
#include "app/screens/settings/VersionView.h"
#include "app/widgets/dock/WidgetDockLayout.h"
#include "app/widgets/journal/PanelCard.h"
#include "app/widgets/journal/ScreenPage.h"
#include "app/widgets/journal/SwitchKnob.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/TextSystem.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Settings {
namespace {

namespace Theme = Engine::Theme;
using Morvane::Localizations::Localizable;
using Morvane::Localizations::TextFormat;
using Widgets::Journal::PanelCard;
using Widgets::Journal::ScreenPage;

// Rows grow with the text size, so a label can take two lines instead of being cut.
float RowHeight() {
  if (Engine::TextSystem::Scale() <= 1) return SettingsScene::kRowHeight;
  // The larger of two heights wins: the normal height grown with the text, or two body lines with
  // padding above and below. If these came to 120 and 136, the row would be 136 high.
  return std::max(Engine::TextSystem::Grown(SettingsScene::kRowHeight),
                  Engine::TextSystem::LinesHeight(Theme::Body, 2) + 2 * Theme::Space::S);
}
constexpr float kIconSize = 64;
constexpr float kChevronSize = 40;
constexpr float kCardTop = Theme::Space::L;
constexpr float kGroupTitleHeight = 40;
constexpr float kCardBottom = Theme::Space::S;
// What a row keeps free at its right for the switch (touch target included) or the chevron.
constexpr float kSwitchRoom = Theme::MinTouchTarget + Theme::Space::L + Theme::Space::S;
// The rooms leave out the card's padding at the right edge; AddRow adds it.
constexpr float kChevronRoom = kChevronSize + Theme::Space::M;
constexpr float kValueRoom = 220;

// What AddRow needs to make one row. The strings are held as plain pointers, so they must outlive
// the call; Build passes literals.
struct Row {
  const char* name;
  const char* icon;
  const char* key;
  TextFormat format;
};

// Builder for one card. It keeps only a reference to the card's node, so the nodes and components
// it made stay in place when the Group goes out of scope.
class Group {
 public:
  // The row count must equal the number of rows added afterwards, since the card's height is fixed
  // here and nothing compares it with rows_. With 4 rows, the last one starts three row heights
  // below the first and ends kCardBottom above the card's edge. A count too low lets rows run past
  // the card; one too high leaves a gap.
  Group(Engine::Node& column, const char* name, const char* titleKey, int rows)
      : card_(PanelCard::Build(column, name,
                               kCardTop + kGroupTitleHeight + Theme::Space::XS +
                                   static_cast<float>(rows) * RowHeight() + kCardBottom)) {
    Engine::Node& title = card_.AddChild("groupTitle");
    title.SetAnchors({0, 0}, {1, 0});
    title.SetPivot({0, 0});
    title.SetPosition({Theme::Space::CardPadding, kCardTop});
    // The anchors span the card, so the width is an amount added to the card's own. With a padding
    // of 32, a card 1000 wide gets a title 936 wide, from 32 to 968.
    title.SetSize({-2 * Theme::Space::CardPadding, kGroupTitleHeight});
    auto& label = title.AddComponent<Engine::Label>("", Theme::Caption, Theme::InkSoft);
    label.SetWrap(false);
    label.SetEllipsis(true);
    label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
    title.AddComponent<Localizable>(titleKey, TextFormat::Title);
  }

  // A row that opens something: the whole row is the button, a chevron at its right end.
  template <typename Component>
  Engine::Node& Button(const Row& row) {
    // AddRow comes first because it points label_ and icon_ at this row; the lines below hand them
    // to the TextButton before another row replaces them.
    Engine::Node& node = AddRow(row, kChevronRoom);
    node.AddComponent<Engine::Button>();
    auto& text = node.AddComponent<Meta::Shared::TextButton>();
    text.title = label_;
    text.icon = icon_;
    Engine::Node& chevron = node.AddChild("chevron");
    chevron.SetAnchor({1, 0.5f});
    chevron.SetPivot({1, 0.5f});
    chevron.SetPosition({-Theme::Space::CardPadding, 0});
    chevron.SetSize({kChevronSize, kChevronSize});
    chevron.AddComponent<Engine::Image>("pictures/chevron_right.svg", Theme::InkSoft);
    // Component must have a button member that takes a TextButton, as the types derived from
    // SettingsButton do.
    node.AddComponent<Component>().button = &text;
    return node;
  }

  // A row that opens or changes something and shows its current value at its right end.
  template <typename Component>
  Engine::Node& Value(const Row& row) {
    Engine::Node& node = AddRow(row, kValueRoom);
    node.AddComponent<Engine::Button>();
    auto& text = node.AddComponent<Meta::Shared::TextButton>();
    text.title = label_;
    text.icon = icon_;
    Engine::Node& value = node.AddChild("value");
    value.SetAnchors({1, 0}, {1, 1});
    value.SetPivot({1, 0.5f});
    value.SetPosition({-Theme::Space::CardPadding, 0});
    // Both horizontal anchors sit on the right edge, so the width is absolute and matches the room
    // AddRow kept free. The zero height means the full height of the row.
    value.SetSize({kValueRoom, 0});
    auto& valueText = value.AddComponent<Engine::Label>("", Theme::Body, Theme::Tide);
    valueText.SetAlignment(Engine::TextAlign::End);
    valueText.SetVerticalAlignment(Engine::VerticalAlign::Middle);
    valueText.SetWrap(false);
    auto& component = node.AddComponent<Component>();
    component.button = &text;
    // Component needs a valueText member besides button; it writes the value itself, so the label
    // starts empty.
    component.valueText = &valueText;
    return node;
  }

  // A row with a switch at its right end.
  template <typename Component>
  Engine::Node& Toggle(const Row& row) {
    Engine::Node& node = AddRow(row, kSwitchRoom);
    Engine::Node& end = node.AddChild("switch");
    end.SetAnchors({0, 0}, {1, 1});
    end.SetPivot({0, 0});
    end.SetSize({-Theme::Space::CardPadding, 0});
    Meta::Shared::SimpleToggle& toggle = Widgets::Journal::SwitchKnob::Build(end, "toggle");
    // The settings component goes on the toggle's own node, not on the row as in Button and Value,
    // so a lookup on the returned row node does not find it.
    toggle.GetNode().AddComponent<Component>().toggle = &toggle;
    return node;
  }

 private:
  Engine::Node& AddRow(const Row& row, float rightRoom) {
    Engine::Node& node = card_.AddChild(row.name);
    node.SetAnchors({0, 0}, {1, 0});
    node.SetPivot({0, 0});
    // rows_ is read before it is incremented, so it is the zero-based index of this row: the first
    // sits right under the title, the third two row heights lower.
    node.SetPosition({0, kCardTop + kGroupTitleHeight + Theme::Space::XS +
                             static_cast<float>(rows_) * RowHeight()});
    node.SetSize({0, RowHeight()});
    ++rows_;

    Engine::Node& icon = node.AddChild("icon");
    icon.SetAnchor({0, 0.5f});
    icon.SetPivot({0, 0.5f});
    icon.SetPosition({Theme::Space::CardPadding, 0});
    icon.SetSize({kIconSize, kIconSize});
    icon_ = &icon.AddComponent<Engine::Image>(row.icon, Theme::Ink);

    // The label takes what the icon and the right end leave over. With a padding of 32 and a
    // medium space of 24, left is 120 and a value row's right is 252, so in a row 1000 wide the
    // label is 628 wide, from 120 to 748.
    const float left = Theme::Space::CardPadding + kIconSize + Theme::Space::M;
    const float right = Theme::Space::CardPadding + rightRoom;
    Engine::Node& caption = node.AddChild("label");
    caption.SetAnchors({0, 0}, {1, 1});
    caption.SetPivot({0, 0});
    caption.SetPosition({left, 0});
    caption.SetSize({-(left + right), 0});
    label_ = &caption.AddComponent<Engine::Label>("", Theme::Body, Theme::Ink);
    // Wrapping follows the same condition as RowHeight: only above scale 1 is a row sure to have
    // room for two lines.
    label_->SetWrap(Engine::TextSystem::Scale() > 1);
    label_->SetEllipsis(true);
    label_->SetVerticalAlignment(Engine::VerticalAlign::Middle);
    caption.AddComponent<Localizable>(row.key, row.format);
    return node;
  }

  Engine::Node& card_;
  int rows_ = 0;
  // Label and icon of the row added last; null until the first AddRow.
  Engine::Label* label_ = nullptr;
  Engine::Image* icon_ = nullptr;
};

constexpr TextFormat kTitle = TextFormat::Title;
constexpr TextFormat kPlain = TextFormat::None;

}  // namespace

void SettingsScene::Build(Engine::Node& root) {
  Engine::Node& view = ScreenPage::Build(root, "SettingsView");
  ScreenPage::Title(view, "settings_title", true);
  Engine::Button& home = ScreenPage::IconButton(view, "homeButton", "pictures/home.svg", 0);
  Engine::Node& column = ScreenPage::Column(view, Theme::DockHeight);

  Group space(column, "spaceCard", "settings_group_space", 4);
  space.Button<SettingsLanguageButton>(
      {"languageRow", "pictures/language.svg", "settings_language", kTitle});
  space.Button<SettingsPasscodeButton>(
      {"passcodeRow", "pictures/lock.svg", "settings_passcode", kTitle});
  space.Button<SettingsBackupButton>(
      {"backupRow", "pictures/cloud.svg", "settings_backup", kTitle});
  space.Button<SettingsResetCounterButton>(
      {"resetCounterRow", "pictures/restart.svg", "settings_reset_counter", kTitle});

  Group sharing(column, "sharingCard", "settings_group_sharing", 2);
  sharing.Button<SettingsShareButton>({"shareRow", "pictures/share.svg", "settings_share", kTitle});
  sharing.Button<SettingsShareJournalButton>(
      {"shareJournalRow", "pictures/journal.svg", "settings_share_journal", kTitle});

  Group feel(column, "feelCard", "settings_group_feel", 3);
  feel.Toggle<SettingsMusicToggle>({"musicRow", "pictures/music.svg", "settings_music", kTitle});
  feel.Toggle<SettingsSoundToggle>({"soundRow", "pictures/sound.svg", "settings_sound", kTitle});
  feel.Toggle<SettingsVibrateToggle>(
      {"vibrationRow", "pictures/vibrate.svg", "settings_vibration", kTitle});

  Group reading(column, "readingCard", "settings_group_reading", 2);
  reading.Value<SettingsTextSizeView>(
      {"SettingsTextSizeView", "pictures/text_size.svg", "settings_text_size", kTitle});
  reading.Toggle<SettingsSpeakToggle>(
      {"SettingsSpeakToggle", "pictures/speak_touch.svg", "settings_speak_touch", kPlain});

  Group support(column, "supportCard", "settings_group_support", 4);
  support.Button<SettingsHelpButton>({"helpRow", "pictures/heart.svg", "help_title", kTitle});
  support.Button<SettingsSafetyPlanButton>(
      {"safetyPlanRow", "pictures/safety_plan.svg", "settings_safety_plan", kTitle});
  support.Button<SettingsHopeBoxButton>(
      {"hopeBoxRow", "pictures/hope_box.svg", "settings_hope_box", kTitle});
  // A switch row is as high as a button row, so it counts as one of the card's four.
  support.Toggle<SettingsUrgeCheckToggle>(
      {"urgeCheckRow", "pictures/wave.svg", "settings_urge_check", kTitle});

  Group data(column, "dataCard", "settings_group_data", 2);
  data.Button<SettingsExportDataButton>(
      {"exportDataRow", "pictures/export.svg", "export_data_title", kPlain});
  data.Button<SettingsDeleteDataButton>(
      {"deleteDataRow", "pictures/trash.svg", "delete_data_title", kPlain});

  Group about(column, "aboutCard", "settings_group_about", 4);
  about.Button<SettingsFeedbackButton>(
      {"feedbackRow", "pictures/mail.svg", "settings_feedback", kTitle});
  about.Button<SettingsReviewButton>({"reviewRow", "pictures/star.svg", "settings_review", kTitle});
  about.Button<SettingsPrivacyButton>(
      {"privacyRow", "pictures/document.svg", "settings_privacy", kTitle});
  about.Button<SettingsTermsButton>(
      {"termsRow", "pictures/document.svg", "settings_terms", kTitle});

  Engine::Node& version = column.AddChild("version");
  // This line of text stands directly in the column instead of in a card, and its width is read
  // from the column here.
  version.SetSize({column.RectSize().x, Theme::MinTouchTarget});
  auto& versionLabel = version.AddComponent<Engine::Label>("", Theme::Caption, Theme::InkSoft);
  versionLabel.SetAlignment(Engine::TextAlign::Center);
  versionLabel.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  versionLabel.SetWrap(false);
  version.AddComponent<VersionView>()._text = &versionLabel;

  Widgets::Dock::WidgetDockLayout::Build(view);
  // SettingsView receives the home button made at the start of Build, which attaches no click
  // handler to it.
  view.AddComponent<SettingsView>().homeButton = &home;
}

// Ties kName to Build, the name SettingsTextSizeView loads to get the screen built again at a new
// size.
void SettingsScene::Register() { Engine::SceneRegistry::Register(kName, &SettingsScene::Build); }

}  // namespace Application::Core::View::Screens::Settings
