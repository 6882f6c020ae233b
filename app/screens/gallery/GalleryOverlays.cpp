/*
 * Adds three small buttons to the gallery and opens an overlay for each. Build creates the
 * component and its buttons, and OnShow subscribes to those that are set. The dialog's answer and
 * the loader's timer are held with Own instead of OwnWhileShown, so they are not bound to a single
 * showing of the gallery.
 */
#include "app/screens/gallery/GalleryOverlays.h"

#include <string>

#include "core/reactivex/MainThread.h"
#include "libs/dialogs/DialogService.h"
#include "libs/utils/ui/Loader.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Gallery {

namespace Theme = Engine::Theme;
using Engine::Node;

namespace {

// The fields point at string literals, which live as long as the program, so nothing here has to
// be freed. The constants below fill them by position, so the order of the fields matters.
struct DialogTexts {
  const char* title;
  const char* message;
  const char* positive;
  const char* negative;
};

constexpr DialogTexts kEnglish{"Reset the counter?",
                               "Your harm-free time will start again from now.", "Reset", "Cancel"};
constexpr DialogTexts kSpanish{
    "¿Quieres reiniciar el contador?",
    "El tiempo sin autolesiones volverá a empezar desde este mismo momento. "
    "Tu diario y tus notas se quedan como están.",
    "Reiniciar", "Cancelar"};

Engine::Button& AddSmallButton(Node& view, const std::string& name, float x,
                               const std::string& text) {
  Node& node = view.AddChild(name);
  // The button ends at 124, just above the type card, which starts at 136.
  node.SetRect({x, 28, 196, 96});
  node.AddComponent<Engine::Panel>(Theme::TideLight, Theme::Radius::Pill);
  auto& button = node.AddComponent<Engine::Button>();
  Node& caption = node.AddChild("text");
  // The caption fills the whole button and is centred in it, so texts of different lengths need no
  // position of their own. Without wrapping they stay on one line.
  caption.Stretch();
  auto& label = caption.AddComponent<Engine::Label>(text, Theme::Label, Theme::Tide);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  label.SetWrap(false);
  return button;
}

}  // namespace

void GalleryOverlays::Build(Node& view, Engine::Label* status) {
  auto& overlays = view.AddComponent<GalleryOverlays>();
  overlays.status = status;
  // The x values leave a gap of 12 between buttons 196 wide: 420 to 616, 628 to 824, and 836 to
  // 1032.
  overlays.dialogButton = &AddSmallButton(view, "dialogButton", 420, "Dialog");
  overlays.dialogEsButton = &AddSmallButton(view, "dialogEsButton", 628, "Diálogo");
  overlays.loaderButton = &AddSmallButton(view, "loaderButton", 836, "Loader");
}

void GalleryOverlays::OnShow() {
  if (dialogButton) OwnWhileShown(dialogButton->OnClick().Subscribe([this] { AskDialog(false); }));
  if (dialogEsButton)
    OwnWhileShown(dialogEsButton->OnClick().Subscribe([this] { AskDialog(true); }));
  if (loaderButton) OwnWhileShown(loaderButton->OnClick().Subscribe([this] { ShowLoader(); }));
}

void GalleryOverlays::AskDialog(bool spanish) {
  const DialogTexts& texts = spanish ? kSpanish : kEnglish;
  Own(Morvane::Dialogs::DialogService::ShowDialog(texts.title, texts.message, texts.positive,
                                                  texts.negative)
          .Subscribe([this](const std::string& pressed) {
            // The status label is optional; without it the answer is dropped.
            if (status) status->SetText("Dialog answered " + pressed);
          }));
}

void GalleryOverlays::ShowLoader() {
  Morvane::Utils::UI::Loader::Show();
  // The callback captures nothing, so hiding the loader does not depend on any state of this
  // component.
  Own(Morvane::Reactivex::MainThread::Schedule(kLoaderSeconds,
                                               [] { Morvane::Utils::UI::Loader::Hide(); }));
}

}  // namespace Application::Core::View::Screens::Gallery
