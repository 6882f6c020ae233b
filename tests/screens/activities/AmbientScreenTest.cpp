/*
 * Carries out the set-up, navigation and finger input that the tests of the toy and ambient
 * activities share. Set-up puts recording devices behind the sound and vibration services before
 * it registers the scenes, and tear-down takes them out again. A test opens an activity from home,
 * queues pointer events, steps the engine to deliver them and then looks at the scene or at the
 * sounds recorded since a point it noted.
 */
#include "tests/screens/activities/AmbientScreenTest.h"

#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/activities/bubbles/BubblesScene.h"
#include "app/screens/activities/fidget/FidgetScene.h"
#include "app/screens/activities/focus/FocusScene.h"
#include "app/screens/activities/kalimba/KalimbaScene.h"
#include "app/screens/activities/padme/PadmeScene.h"
#include "app/screens/activities/rain/RainScene.h"
#include "app/screens/activities/tibetan/TibetanScene.h"
#include "app/screens/activities/write/WriteScene.h"
#include "libs/sounds/SoundClips.h"
#include "libs/sounds/SoundService.h"
#include "libs/utils/RandomUtils.h"
#include "libs/vibrations/VibrationService.h"
#include "libs/vibrations/VibratorFactory.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"

namespace Application::Core::View::Screens::Activities {

using Infra::Providers::NavigationProvider;

void AmbientScreenTest::SetUp() {
  ClockedScreenTest::SetUp();
  previousDevice_ = Engine::AudioDevice::Use(device_);
  Morvane::Sounds::SoundClips::Clear();
  Morvane::Sounds::SoundService::Reset();
  Morvane::Vibrations::VibratorFactory::Use(vibrator_);
  Morvane::Vibrations::VibrationService::Reset();
  // Seeded so that whatever draws on these random helpers repeats from run to run.
  Morvane::Utils::RandomUtils::Seed(7);
  clock_.SetNow(TestSupport::ScreenTestClock::Local(2026, 3, 15, 10, 30));
  RegisterStandInHome();
  Fidget::FidgetScene::Register();
  Bubbles::BubblesScene::Register();
  Rain::RainScene::Register();
  Kalimba::KalimbaScene::Register();
  Tibetan::TibetanScene::Register();
  Padme::PadmeScene::Register();
  Write::WriteScene::Register();
  Focus::FocusScene::Register();
}

// Runs backwards through the devices: the services are reset before the earlier audio device
// returns, so nothing they still play reaches it.
void AmbientScreenTest::TearDown() {
  Morvane::Vibrations::VibratorFactory::Use(nullptr);
  Morvane::Vibrations::VibrationService::Reset();
  Morvane::Sounds::SoundService::Reset();
  Morvane::Sounds::SoundClips::Clear();
  Engine::AudioDevice::Use(previousDevice_);
  ClockedScreenTest::TearDown();
}

// Home comes first so that each opening starts from the same place, whatever was on screen. Its
// frame completes that change before the activity is asked for.
void AmbientScreenTest::Open(const std::string& activityId, double seconds) {
  NavigationProvider::Home();
  engine_.Frame();
  NavigationProvider::Activity(activityId);
  engine_.Step(seconds);
}

void AmbientScreenTest::Leave() {
  NavigationProvider::Home();
  engine_.Step(0.1);
}

std::string AmbientScreenTest::Scene() const { return Engine::SceneLoader::CurrentScene(); }

// Only queues the event, so a frame must run before its effect can be checked. `finger` ties a
// down, its moves and its up together; different numbers let two touches overlap.
void AmbientScreenTest::Down(Engine::Vec2 at, int finger) {
  engine_.GetStage().Input().Push(Engine::InputRouter::PointerDown{finger, at});
}
void AmbientScreenTest::Move(Engine::Vec2 at, int finger) {
  engine_.GetStage().Input().Push(Engine::InputRouter::PointerMove{finger, at});
}
void AmbientScreenTest::Up(Engine::Vec2 at, int finger) {
  engine_.GetStage().Input().Push(Engine::InputRouter::PointerUp{finger, at});
}

// Gives the point in canvas units, the ones Down, Move and Up take. Bounds at {100, 200} with a
// size of 50 by 80 give {125, 240}.
Engine::Vec2 AmbientScreenTest::CentreOf(const std::string& path) {
  const Engine::Rect bounds = engine_.Get(path).CanvasBounds();
  return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

// Note Played() before an action and pass it here to get just the sounds that followed. An index
// at or past the end gives an empty list.
std::vector<std::string> AmbientScreenTest::PlayedSince(size_t since) const {
  std::vector<std::string> names;
  const auto& history = device_->History();
  for (size_t i = since; i < history.size(); ++i) {
    // Recorded by file name; the tests speak of sounds by name.
    const std::string& file = history[i].clip;
    // Cuts at the last dot, so "a.b.wav" becomes "a.b"; a name without a dot stays whole.
    names.push_back(file.substr(0, file.rfind('.')));
  }
  return names;
}

}  // namespace Application::Core::View::Screens::Activities
