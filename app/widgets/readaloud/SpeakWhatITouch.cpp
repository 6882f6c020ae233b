/*
 * Registers one listener on the current stage's input that speaks the name of the element
 * receiving attention. The name comes from AccessibleName and the voice from ReadAloudButton, so
 * both features sound alike.
 */
#include "app/widgets/readaloud/SpeakWhatITouch.h"

#include <string>

#include "app/domain/accessibility/SpeakTouch.h"
#include "app/widgets/readaloud/AccessibleName.h"
#include "app/widgets/readaloud/ReadAloudButton.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Element.h"
#include "platform/engine/Node.h"
#include "platform/engine/Stage.h"
#include "platform/speech/SpeechService.h"

namespace Application::Core::View::Widgets::ReadAloud {

void SpeakWhatITouch::Install() {
  Engine::Stage* stage = Engine::Stage::Current();
  // Without a current stage nothing is installed and no later attempt is made, so call this once
  // the stage exists.
  if (!stage) return;
  stage->Input().SetAttentionListener([](Engine::Element& element) {
    if (!Domain::Accessibility::SpeakTouch::IsEnabled()) return;
    // The read-aloud button speaks for itself; naming it would cut off what it reads.
    if (element.GetNode().Name() == ReadAloudButton::kName) return;
    const std::string name = AccessibleName::Of(element.GetNode());
    // A control without a name returns before Speak is reached.
    if (name.empty()) return;
    Platform::SpeechService::Speak(
        name, ReadAloudButton::VoiceFor(
                  Morvane::Localizations::LocalizationService::GetCurrentLanguage()));
  });
}

}  // namespace Application::Core::View::Widgets::ReadAloud
