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
#include "libs/analytics/AnalyticsService.h"
#include "libs/analytics/EventLogger.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/navigation/NavigationService.h"
#include "libs/sounds/SoundClips.h"
#include "libs/sounds/SoundService.h"
#include "core/time/DateTime.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/audio/SilentAudioDevice.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::View::Screens::Home {

// Keeps the analytics events a screen logs.
class RecordingEventLogger : public Morvane::Analytics::EventLogger {
 public:
  struct Event {
    std::string name;
    std::optional<Morvane::Utils::Properties> properties;
  };
  std::vector<Event> events;

  bool IsSampled() const override { return true; }
  void SetScreen(const std::string&) override {}
  void SampleEvent(const std::string&, const std::optional<Morvane::Utils::Properties>&) override {}
  void LogEvent(const std::string& name, const std::optional<Morvane::Utils::Properties>& properties) override {
    events.push_back({name, properties});
  }
  void SetProperties(const Morvane::Utils::Properties&) override {}
  void SetProperty(const std::string&, bool) override {}
  void SetProperty(const std::string&, const std::string&) override {}
  void SetProperty(const std::string&, const Morvane::Utils::DateTime&) override {}
  void SetProperty(const std::string&, const std::vector<std::string>&) override {}
};

// The real home scene, the stand-ins of the other screens with the dock on the main ones, an
// empty store, the shipped English texts, a silent audio device, recorded analytics and a
// virtual clock in Madrid.
class HomeSceneFixture {
 public:
  HomeSceneFixture() : clock_(0, "Europe/Madrid") {
    Infra::Providers::DependencyProvider::Clear();
    Morvane::Navigation::NavigationService::Reset();
    Infra::Providers::NavigationProvider::Reset();
    previousDevice_ = Engine::AudioDevice::Use(device_);
    Morvane::Sounds::SoundClips::Clear();
    Morvane::Sounds::SoundService::Reset();
    HomeView2::ResetPlaying();
    Morvane::Localizations::LocalizationService::Load();
    Morvane::Localizations::LocalizationService::SetApplicationLanguage(Morvane::Localizations::Language::English);
    Infra::Providers::DependencyProvider::Set(
        std::make_shared<Morvane::Analytics::AnalyticsService>(
            std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>>{logger_}, false));
    HomeScene::Register();
    Placeholders::PlaceholderScene::SetDecoration(&Widgets::Dock::WidgetDockLayout::AddToPlaceholder);
    Placeholders::PlaceholderScene::RegisterMissing();
    SetLocalNow(2026, 3, 15, 10, 30);
  }
  ~HomeSceneFixture() {
    Morvane::Sounds::SoundService::Reset();
    Morvane::Sounds::SoundClips::Clear();
    Engine::AudioDevice::Use(previousDevice_);
    Placeholders::PlaceholderScene::SetDecoration(nullptr);
    Infra::Providers::DependencyProvider::Clear();
  }

  void SetLocalNow(int year, int month, int day, int hour, int minute) {
    clock_->SetNow(Morvane::Utils::ToUnixTicks(
        Morvane::Utils::DateTime(year, month, day, hour, minute, 0, 0, Morvane::Utils::DateTimeKind::Local)));
  }
  void OpenHome() { Infra::Providers::NavigationProvider::Home(); engine_.Step(0.1); }
  HomeView2& View() { return *engine_.Get("HomeView2").GetComponent<HomeView2>(); }

  Platform::ScopedClock<Platform::VirtualClock> clock_;
  TestSupport::ScopedMemoryStorage storage_;
  std::shared_ptr<Engine::SilentAudioDevice> device_ = std::make_shared<Engine::SilentAudioDevice>();
  std::shared_ptr<Engine::AudioDevice> previousDevice_;
  std::shared_ptr<RecordingEventLogger> logger_ = std::make_shared<RecordingEventLogger>();
  Engine::HeadlessEngine engine_;
};

}  // namespace Application::Core::View::Screens::Home
