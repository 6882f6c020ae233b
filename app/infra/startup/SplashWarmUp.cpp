/*
 * Collects the preparation work as a list of small closures and spreads them over time on the main
 * thread. The list is complete before anything is scheduled, and its order decides which piece
 * runs first. One handle covers all the pending pieces.
 */
#include "app/infra/startup/SplashWarmUp.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/domain/learnings/OwnLearningRepository.h"
#include "app/domain/tracks/StoredTracks.h"
#include "app/widgets/dock/WidgetDockLayout.h"
#include "core/reactivex/Disposables.h"
#include "core/reactivex/MainThread.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/ImageCache.h"
#include "platform/engine/TextSystem.h"
#include "platform/engine/Theme.h"

namespace Application::Core::Infra {

using Morvane::Reactivex::Disposable;
using Morvane::Reactivex::MainThread;
namespace Theme = Engine::Theme;

Disposable SplashWarmUp::Start() {
  std::vector<std::function<void()>> steps{
      [] { Domain::Tracks::StoredTracks::Read(); },
      // Home shows the day's learning, picked against every one received before.
      [] { Domain::Learnings::OwnLearningRepository().ReadEntries(); },
      // Every screen after the splash shows phrases.
      [] { Morvane::Localizations::LocalizationService::EnsureLoaded(); },
  };
  // Every main screen shows the dock.
  for (const std::string& picture : View::Widgets::Dock::WidgetDockLayout::Pictures()) {
    // The name is captured by value because the closure runs long after this loop and its variable
    // are gone.
    steps.push_back([picture] { Engine::ImageCache::Shared().NaturalSize(picture); });
  }
  // The splash itself already drew in Display.
  for (const Theme::TextStyle& style :
       {Theme::Title, Theme::Heading, Theme::Body, Theme::Label, Theme::Caption, Theme::Quote}) {
    steps.push_back([style] { Engine::TextSystem::Warm(style); });
  }
  auto scheduled = std::make_shared<Morvane::Reactivex::Disposables>();
  // With a first step at 0.1 s and 0.05 s between steps, the three fixed steps are due at 0.1,
  // 0.15 and 0.2 s and the first dock picture at 0.25 s.
  double at = kFirstStepSeconds;
  for (auto& step : steps) {
    scheduled->Add(MainThread::Schedule(at, std::move(step)));
    at += kStepSeconds;
  }
  // The closure shares ownership of the collection, which keeps the scheduled entries together
  // after this function returns.
  return Disposable::Create([scheduled] { scheduled->Dispose(); });
}

}  // namespace Application::Core::Infra
