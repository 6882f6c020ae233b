/*
 * Lays out the settings of the lock and hands the view its controls, its repository and its way
 * back. Two switches sit in a card of their own; the address and passcode fields sit in a separate
 * body that the view can hide as one. Build has to fill every field the view checks in OnShow, or
 * showing the screen throws.
 */
#include "app/screens/passcode/PasscodeSettingsScene.h"

#include <string>

#include "app/infra/providers/NavigationProvider.h"
#include "app/infra/providers/RepositoryProvider.h"
#include "app/screens/passcode/PasscodeSettingsView.h"
#include "app/screens/track/TrackingLayout.h"
#include "app/widgets/journal/SwitchKnob.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"
#include "platform/engine/widgets/TextInput.h"
#include "platform/mail/MailAddress.h"

namespace Application::Core::View::Screens::Passcode {
namespace {

namespace Theme = Engine::Theme;
using Track::TrackingLayout;

constexpr float kRowHeight = Widgets::Journal::SwitchKnob::kRowHeight;
constexpr float kInputHeight = 128;

// Adds a caption and, under it, the input it belongs to. The limits set here are part of the
// checking: SaveAndLeave compares the passcode's length but not its characters, so the digits-only
// setting is what matches the code to the keypad of the lock screen.
Engine::TextInput& AddInput(Engine::Node& body, const char* name, const char* captionKey,
                            bool secret) {
  // For "passcodeInput" the caption node is "passcodeInputCaption". The joined string is a
  // temporary that lives until this call ends.
  TrackingLayout::Text(body, (std::string(name) + "Caption").c_str(), Theme::Label, Theme::InkSoft,
                       captionKey);
  Engine::Node& node = body.AddChild(name);
  node.SetSize({0, kInputHeight});
  auto& input = node.AddComponent<Engine::TextInput>("", false);
  if (secret) {
    input.SetMasked(true);
    input.SetDigitsOnly(true);
    input.SetCharacterLimit(PasscodeSettingsView::kLength);
  } else {
    input.SetCharacterLimit(Platform::MailAddress::kMaxLength);
  }
  return input;
}

}  // namespace

void PasscodeSettingsScene::Build(Engine::Node& root) {
  Engine::Node& view = TrackingLayout::Screen(root, "PasscodeSettingsView");
  Engine::Node& column = TrackingLayout::Page(view);
  auto& settings = view.AddComponent<PasscodeSettingsView>();
  settings.backButton = &TrackingLayout::BackButton(view);
  TrackingLayout::Text(column, "title", Theme::Title, Theme::Ink, "passcode_settings_title");
  TrackingLayout::Space(column, Theme::Space::S);

  Engine::Node& card = column.AddChild("switches");
  // Room for the two rows below, at index 0 and 1, plus twice the space M. A third row needs a
  // larger factor here.
  card.SetSize({0, 2 * kRowHeight + 2 * Theme::Space::M});
  card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card)
      .SetShadow(Theme::CardShadow);
  settings.passcodeToggle =
      &Widgets::Journal::SwitchKnob::Row(card, 0, "passcodeToggle", "passcode_settings_enable");
  settings.biometricsToggle = &Widgets::Journal::SwitchKnob::Row(card, 1, "biometricsToggle",
                                                                 "passcode_settings_biometrics");
  TrackingLayout::Space(column, Theme::Space::S);

  Engine::Node& body = column.AddChild("body");
  // The height starts at zero and is left to the layout group, which is told to fit it to the
  // fields.
  body.SetSize({0, 0});
  auto& layout = body.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetSpacing(Theme::Space::S);
  layout.SetFitHeight(true);
  // The switches stay outside this node, so the lock can be turned on again while the body is
  // hidden.
  settings.body = &body;
  settings.recoveryEmailInput =
      &AddInput(body, "recoveryEmailInput", "passcode_settings_email", false);
  TrackingLayout::Space(body, Theme::Space::S);
  settings.passcodeInput = &AddInput(body, "passcodeInput", "passcode_settings_new", true);
  TrackingLayout::Space(body, Theme::Space::S);
  settings.repeatPasscodeInput =
      &AddInput(body, "repeatPasscodeInput", "passcode_settings_repeat", true);

  // OnShow reads the switches and the address from this repository and throws when it is null.
  settings.repository = Infra::Providers::RepositoryProvider::PasscodeRepository();
  settings.back = [] { Infra::Providers::NavigationProvider::Back(); };
}

void PasscodeSettingsScene::Register() {
  Engine::SceneRegistry::Register(kName, &PasscodeSettingsScene::Build);
}

}  // namespace Application::Core::View::Screens::Passcode
