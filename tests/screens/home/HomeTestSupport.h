#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/infra/providers/DependencyProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/home/HomeScene.h"
#include "app/screens/home/HomeView2.h"
#include "app/screens/placeholders/PlaceholderScene.h"
#include "app/widgets/dock/WidgetDockLayout.h"
#include "core/time/DateTime.h"
#include "libs/analytics/AnalyticsService.h"
#include "libs/analytics/EventLogger.h"
#include "libs/analytics/testing/RecordingEventLogger.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/navigation/NavigationService.h"
#include "libs/sounds/SoundClips.h"
#include "libs/sounds/SoundService.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/audio/SilentAudioDevice.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::View::Screens::Home {

using Morvane::Analytics::Testing::RecordingEventLogger;

// The real home scene, the stand-ins of the other screens with the dock on the main ones, an
// empty store, the shipped English texts, a silent audio device, recorded analytics and a
// virtual clock in Madrid.
class HomeSceneFixture {
 public:
  HomeSceneFixture() : clock_(0, "Europe/Madrid") {
    // The sound players are forgotten after the device changes, so they play on the silent one.
    previousDevice_ = Engine::AudioDevice::Use(device_);
    TestSupport::ResetProcess();
    Infra::Providers::DependencyProvider::Set(
        std::make_shared<Morvane::Analytics::AnalyticsService>(
            std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>>{logger_}, false));
    HomeScene::Register();
    Placeholders::PlaceholderScene::SetDecoration(
        &Widgets::Dock::WidgetDockLayout::AddToPlaceholder);
    Placeholders::PlaceholderScene::RegisterMissing();
    SetLocalNow(2026, 3, 15, 10, 30);
  }
  ~HomeSceneFixture() {
    TestSupport::ResetProcess();
    Engine::AudioDevice::Use(previousDevice_);
  }

  void SetLocalNow(int year, int month, int day, int hour, int minute) {
    clock_->SetNow(Morvane::Utils::ToUnixTicks(Morvane::Utils::DateTime(
        year, month, day, hour, minute, 0, 0, Morvane::Utils::DateTimeKind::Local)));
  }
  void OpenHome() {
    Infra::Providers::NavigationProvider::Home();
    engine_.Step(0.1);
  }
  HomeView2& View() { return *engine_.Get("HomeView2").GetComponent<HomeView2>(); }

  Platform::ScopedClock<Platform::VirtualClock> clock_;
  TestSupport::ScopedMemoryStorage storage_;
  std::shared_ptr<Engine::SilentAudioDevice> device_ =
      std::make_shared<Engine::SilentAudioDevice>();
  std::shared_ptr<Engine::AudioDevice> previousDevice_;
  std::shared_ptr<RecordingEventLogger> logger_ = std::make_shared<RecordingEventLogger>();
  Engine::HeadlessEngine engine_;
};

}  // namespace Application::Core::View::Screens::Home
