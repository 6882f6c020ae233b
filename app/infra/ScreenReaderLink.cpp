/*
 * Starts the accessibility bridge late and supplies the window's title to it. Install adds Follow
 * to the shared bus poll; Follow waits for a scene other than the splash, decides once whether the
 * bridge is wanted, and from then on refreshes it at each poll. The bridge calls back into
 * TitleOf, which looks up the phrase for the key from TitleKeyOf.
 */
#include "app/infra/ScreenReaderLink.h"

#include "Version.h"
#include "app/domain/activities/Activity.h"
#include "app/infra/ReminderWatch.h"
#include "app/infra/screens/ScreenTable.h"
#include "app/widgets/readaloud/AccessibleName.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/accessibility/AtSpiBridge.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Stage.h"

namespace Application::Core::Infra {

namespace {

using Morvane::Localizations::LocalizationService;
using Platform::Accessibility::AtSpiBridge;

constexpr const char* kSplash = "SplashScene";

// The screen's own phrase for its title, when the table has one.
std::string TitlePhrase(const std::string& key) {
  if (key.empty()) return {};
  std::string text = LocalizationService::GetText(key);
  // GetText giving back the key itself is taken to mean that there is no phrase, so a raw key is
  // not read out as a title.
  return text == key ? std::string() : text;
}

void Follow() {
  static bool decided = false;
  if (decided) {
    AtSpiBridge::Refresh();
    return;
  }
  Engine::Stage* stage = Engine::Stage::Current();
  // Returns with `decided` still false, so the next poll tries again.
  if (!stage || stage->CurrentScene().empty() || stage->CurrentScene() == kSplash) return;
  // Set before the question, so Wanted is asked once even when the answer is no. Later polls call
  // Refresh in that case too, so it has to cope with a bridge that was not started.
  decided = true;
  if (!AtSpiBridge::Wanted()) return;
  AtSpiBridge::Start(
      *stage,
      {[](const Engine::Node& node) { return View::Widgets::ReadAloud::AccessibleName::Of(node); },
       &ScreenReaderLink::TitleOf},
      Tidewell::kProductName);
}

}  // namespace

void ScreenReaderLink::Install() { ReminderWatch::PollBusWith(&Follow); }

std::string ScreenReaderLink::TitleKeyOf(const std::string& scene) {
  for (const ScreenTable::Screen& screen : ScreenTable::All()) {
    if (screen.scene != scene) continue;
    if (screen.id == "home") return "dock_home";
    const std::string activity = "activity_";
    // rfind from position 0 tests for a prefix; what follows the nine characters of "activity_" is
    // the activity's own id.
    if (screen.id.rfind(activity, 0) == 0)
      return Domain::Activities::Activity::TitleKey(screen.id.substr(activity.size()));
    // The empty key sends TitleOf on to the text of the "title" label.
    if (screen.id == "learning") return {};
    return screen.id + "_title";
  }
  return {};
}

std::string ScreenReaderLink::TitleOf(Engine::Stage& stage) {
  if (std::string phrase = TitlePhrase(TitleKeyOf(stage.CurrentScene())); !phrase.empty())
    return phrase;
  if (Engine::Node* title = stage.Find("title")) {
    if (const auto* label = title->GetComponent<Engine::Label>(); label && !label->Text().empty())
      return label->Text();
  }
  return Tidewell::kProductName;
}

}  // namespace Application::Core::Infra
