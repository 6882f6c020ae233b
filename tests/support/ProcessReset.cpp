/*
 * Runs one sequence of static calls, each putting back a subsystem whose state outlives a single
 * test in the same process. Nothing is returned or remembered here, so new process-wide state
 * stays dirty between tests until it gets its own call in the sequence. The texts and the language
 * come last.
 */
#include "tests/support/ProcessReset.h"

#include "app/infra/providers/DependencyProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/home/HomeView2.h"
#include "app/screens/placeholders/PlaceholderScene.h"
#include "core/reactivex/MainThread.h"
#include "libs/analytics/FirebaseEventLogger.h"
#include "libs/app/AppInfoRepository.h"
#include "libs/app/AppService.h"
#include "libs/firebase/FirebaseDynamicLinkService.h"
#include "libs/localizations/Language.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/navigation/NavigationService.h"
#include "libs/notifications/NotificationService.h"
#include "libs/sounds/SoundClips.h"
#include "libs/sounds/SoundService.h"
#include "libs/utils/ui/Loader.h"
#include "libs/vibrations/VibrationService.h"
#include "platform/engine/ImageCache.h"
#include "platform/engine/Redraw.h"
#include "platform/engine/TextSystem.h"
#include "platform/links/LinkQueue.h"
#include "platform/speech/SpeechService.h"

namespace TestSupport {

void ResetProcess() {
  // Work queued by the test before is dropped first, so none of it runs against the fresh state.
  Morvane::Reactivex::MainThread::Reset();
  Application::Core::Infra::Providers::DependencyProvider::Clear();
  Morvane::Navigation::NavigationService::Reset();
  Application::Core::Infra::Providers::NavigationProvider::Reset();
  Morvane::Analytics::FirebaseEventLogger::Reset();
  Morvane::FirebaseW::FirebaseDynamicLinkService::Reset();
  Morvane::App::AppService::Reset();
  Morvane::App::Data::AppInfoRepository::ResetMigration();
  Platform::LinkQueue::Reset();
  Morvane::Sounds::SoundService::Reset();
  Morvane::Sounds::SoundClips::Clear();
  Morvane::Vibrations::VibrationService::Reset();
  Morvane::Notifications::NotificationService::Use(nullptr);
  Morvane::Utils::UI::Loader::Reset();
  Application::Core::View::Screens::Home::HomeView2::ResetPlaying();
  Application::Core::View::Screens::Placeholders::PlaceholderScene::SetDecoration(nullptr);
  Engine::ImageCache::Shared().Reset();
  // The scale belongs to the text system and not to a scene, so a value set by one test would
  // still change the text sizes measured in the next.
  Engine::TextSystem::SetScale(1.0f);
  Platform::SpeechService::Reset();
  Engine::Redraw::Request();
  // Tests replace the texts with small tables, such as one holding just gender and age labels.
  // Loading without arguments brings the shipped texts back, and the language is then chosen on
  // top of them.
  Morvane::Localizations::LocalizationService::Load();
  Morvane::Localizations::LocalizationService::SetApplicationLanguage(
      Morvane::Localizations::Language::English);
}

}  // namespace TestSupport
