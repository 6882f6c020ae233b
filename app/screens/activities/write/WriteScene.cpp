/*
 * Builds the writing page and supplies WriteView with what it needs from outside. The save row
 * hangs from the bottom edge, and the text field takes the height left between it and the
 * instructions. Loading, saving and the two dialogs are passed in as functions, so WriteView
 * itself knows neither the providers nor the dialog service.
 */
#include "app/screens/activities/write/WriteScene.h"

#include "app/infra/providers/ActionProvider.h"
#include "app/screens/activities/frame/ActivityFrame.h"
#include "app/screens/activities/write/WriteView.h"
#include "app/screens/track/TrackingLayout.h"
#include "libs/dialogs/DialogService.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Activities::Write {
namespace {

namespace Theme = Engine::Theme;
using Morvane::Localizations::LocalizationService;

constexpr float kInputTop =
    Activities::ActivityFrame::kInstructionTop + Activities::ActivityFrame::kInstructionHeight + 32;
constexpr float kButtonBottom = 96;
constexpr float kInputGap = 64;

// Takes text keys and looks them up when the dialog opens. The subscription has no handler, since
// nothing depends on how the dialog is closed.
void ShowDialog(const char* title, const char* message) {
  Morvane::Dialogs::DialogService::ShowDialog(LocalizationService::GetText(title),
                                              LocalizationService::GetText(message),
                                              LocalizationService::GetText("close"))
      .Subscribe();
}

}  // namespace

void WriteScene::Build(Engine::Node& root) {
  auto frame = Activities::ActivityFrame::Build(root, "WriteView", "Write", Theme::Background, true,
                                                "write_instructions");
  auto& write = frame.view.AddComponent<WriteView>();

  Engine::Node& button = frame.view.AddChild("saveRow");
  button.SetAnchors({0, 1}, {1, 1});
  button.SetPivot({0.5f, 1});
  button.SetPosition({0, -kButtonBottom});
  button.SetSize({-2 * Theme::Space::ScreenMargin, Theme::PrimaryButtonHeight});
  write.saveButton = &Track::TrackingLayout::Button(button, "saveButton", "save", true);
  write.saveButton->GetNode().Stretch();

  Engine::Node& input = frame.view.AddChild("notesInput");
  input.SetAnchors({0, 0}, {1, 1});
  input.SetPivot({0.5f, 0});
  input.SetPosition({0, kInputTop});
  // The height is the view's own less all that lies above and below the field. With a view of
  // 2400, a kInputTop of 600 and a button of 140, it is 2400 - (600 + 96 + 140 + 64) = 1500: the
  // field ends at 2100, and the button starts 64 lower at 2164.
  input.SetSize({-2 * Theme::Space::ScreenMargin,
                 -(kInputTop + kButtonBottom + Theme::PrimaryButtonHeight + kInputGap)});
  write.notesInput = &input.AddComponent<Engine::TextInput>(
      LocalizationService::GetText("write_placeholder"), true);

  // The provider is asked on each call, not while the scene is built.
  write.getDailyTrack = [](const Morvane::Utils::DateTime& date) {
    return Infra::Providers::ActionProvider::GetDailyTrack()->Execute(date);
  };
  write.saveDailyTrack = [](const Domain::Tracks::DailyTrack& track) {
    return Infra::Providers::ActionProvider::SaveDailyTrack()->Execute(track);
  };
  write.showSavedDialog = [] { ShowDialog("notes_saved_title", "notes_saved_message"); };
  write.showNotSavedDialog = [] { ShowDialog("not_saved_title", "notes_save_failed"); };
}

void WriteScene::Register() { Engine::SceneRegistry::Register(kName, &WriteScene::Build); }

}  // namespace Application::Core::View::Screens::Activities::Write
