/*
 * Builds the pledge screen: a page with a title, a field for the reason and a button, and over it
 * a full-screen congratulation. Build hands the view pointers to those parts and three callbacks,
 * for making the pledge, going back and telling that something was not saved. The view itself thus
 * needs neither the providers nor the dialog service.
 */
#include "app/screens/pledge/PledgeScene.h"

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/pledge/PledgeView.h"
#include "app/screens/track/TrackingLayout.h"
#include "libs/dialogs/DialogService.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/widgets/TextInput.h"

namespace Application::Core::View::Screens::Pledge {
namespace {

namespace Theme = Engine::Theme;
using Track::TrackingLayout;

constexpr float kReasonHeight = 480;
constexpr float kMarkSize = 240;

Engine::Node& AddCongrats(Engine::Node& view) {
  Engine::Node& congrats = view.AddChild("congrats");
  congrats.Stretch();
  congrats.AddComponent<Engine::Panel>(Theme::Background);
  // Holds the taps for the moment it shows, so nothing under it is pressed by mistake.
  congrats.AddComponent<Engine::Button>();
  Engine::Node& mark = congrats.AddChild("mark");
  // The picture and the text share one line at 40 percent of the height. The picture's pivot is
  // its bottom edge, so it stands on the line; the text's pivot is its top edge, so it hangs XL
  // below it. Either can change size without running into the other.
  mark.SetAnchor({0.5f, 0.4f});
  mark.SetPivot({0.5f, 1});
  mark.SetSize({kMarkSize, kMarkSize});
  mark.AddComponent<Engine::Image>("pictures/wave.svg", Theme::Sea).SetPreserveAspect(true);
  Engine::Node& text = congrats.AddChild("text");
  text.SetAnchors({0, 0.4f}, {1, 0.4f});
  text.SetPivot({0.5f, 0});
  text.SetPosition({0, Theme::Space::XL});
  // The width is the parent's less a margin on both sides, and the height is room for three lines
  // of the title style.
  text.SetSize({-2 * Theme::Space::ScreenMargin, 3 * Theme::Title.size * Theme::Title.lineHeight});
  auto& label = text.AddComponent<Engine::Label>("", Theme::Title, Theme::Ink);
  label.SetAlignment(Engine::TextAlign::Center);
  text.AddComponent<Morvane::Localizations::Localizable>("pledge_congrats");
  return congrats;
}

}  // namespace

void PledgeScene::Build(Engine::Node& root) {
  Engine::Node& view = TrackingLayout::Screen(root, "PledgeView");
  Engine::Node& column = TrackingLayout::Page(view);
  auto& pledge = view.AddComponent<PledgeView>();
  pledge.backButton = &TrackingLayout::BackButton(view);
  TrackingLayout::Text(column, "title", Theme::Title, Theme::Ink, "pledge_title");
  TrackingLayout::Space(column, Theme::Space::S);
  Engine::Node& reason = column.AddChild("textInput");
  reason.SetSize({0, kReasonHeight});
  // The placeholder is looked up once, while the scene is built, unlike the congratulation text,
  // which carries its key in a Localizable.
  pledge.textInput = &reason.AddComponent<Engine::TextInput>(
      Morvane::Localizations::LocalizationService::GetText("pledge_reason_placeholder"), true);
  TrackingLayout::Space(column, Theme::Space::M);
  pledge.pledgeButton = &TrackingLayout::Button(column, "pledgeButton", "pledge_button", true);
  // Added after the page and the back button, because it has to lie over both.
  pledge.congrats = &AddCongrats(view);

  pledge.pledge = [] { return Infra::Providers::ActionProvider::Pledge()->Execute(); };
  pledge.back = [] { Infra::Providers::NavigationProvider::Back(); };
  // The caller picks the message by its key, while the title and the button text are the same for
  // every failure. Nothing waits for the dialog to close.
  pledge.tellNotSaved = [](const char* phraseKey) {
    using Morvane::Localizations::LocalizationService;
    Morvane::Dialogs::DialogService::ShowDialog(LocalizationService::GetText("not_saved_title"),
                                                LocalizationService::GetText(phraseKey),
                                                LocalizationService::GetText("close"))
        .Subscribe();
  };
}

// Has to come before PlaceholderScene::RegisterMissing, whose table also lists this scene.
void PledgeScene::Register() { Engine::SceneRegistry::Register(kName, &PledgeScene::Build); }

}  // namespace Application::Core::View::Screens::Pledge
