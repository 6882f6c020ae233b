/*
 * Gives activity tests a complete, repeatable app around one headless engine. Set-up swaps in the
 * recording devices, clears the shared services, fixes seed and clock and then registers the
 * scenes; tear-down undoes the shared parts, since they would outlive the test. Tests go in
 * through OpenActivities or OpenActivity, which follow the same navigation as the app, and then
 * read the scene, the history or the sounds played.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/domain/activities/UrgeCheck.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/activities/ActivitiesScene.h"
#include "app/screens/activities/breath/BreathScene.h"
#include "app/screens/activities/common/ActivityPlaceholders.h"
#include "app/screens/activities/draw/DrawScene.h"
#include "app/screens/activities/memory/MemoryScene.h"
#include "app/screens/activities/mimic/MimicScene.h"
#include "app/screens/activities/puzzle/PuzzleScene.h"
#include "app/screens/placeholders/PlaceholderScene.h"
#include "libs/navigation/NavigationService.h"
#include "libs/sounds/SoundClips.h"
#include "libs/sounds/SoundService.h"
#include "libs/utils/RandomGenerator.h"
#include "libs/vibrations/DesktopVibrator.h"
#include "libs/vibrations/VibrationService.h"
#include "libs/vibrations/VibratorFactory.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/audio/SilentAudioDevice.h"
#include "tests/screens/support/ClockedScreenTest.h"

namespace Application::Core::View::Screens::Activities {

// Every activity screen of the app registered over a silent, recording audio device and a
// recording vibrator, with the random generator seeded, the urge check forgotten and the clock
// at a fixed "now".
class ActivityScreenTest : public TestSupport::ClockedScreenTest {
 protected:
  void SetUp() override {
    ClockedScreenTest::SetUp();
    // Use returns the device it replaces, which is kept so that TearDown can put it back.
    previousDevice_ = Engine::AudioDevice::Use(device_);
    Morvane::Sounds::SoundClips::Clear();
    Morvane::Sounds::SoundService::Reset();
    Morvane::Vibrations::VibratorFactory::Use(vibrator_);
    Morvane::Vibrations::VibrationService::Reset();
    // A fixed seed makes random picks and deals the same in each run. Tests that expect variety,
    // such as several different drawing subjects, depend on this sequence.
    Morvane::Utils::RandomGenerator::Run().Seed(11);
    Domain::Activities::UrgeCheck::Reset();
    clock_.SetNow(TestSupport::ScreenTestClock::Local(2026, 3, 15, 10, 30));
    RegisterStandInHome();
    ActivitiesScene::Register();
    Breath::BreathScene::Register();
    Memory::MemoryScene::Register();
    Mimic::MimicScene::Register();
    Puzzle::PuzzleScene::Register();
    Draw::DrawScene::Register();
    // These two come after the real scenes, because what is missing depends on what has been
    // registered so far.
    ActivityPlaceholders::RegisterMissing();
    Placeholders::PlaceholderScene::RegisterMissing();
  }
  // Sounds are reset while the recording device is still in place, and only then does the earlier
  // device return. The base class goes last, as it was set up first.
  void TearDown() override {
    Morvane::Sounds::SoundService::Reset();
    Morvane::Sounds::SoundClips::Clear();
    Engine::AudioDevice::Use(previousDevice_);
    Morvane::Vibrations::VibratorFactory::Use(nullptr);
    Morvane::Vibrations::VibrationService::Reset();
    Domain::Activities::UrgeCheck::Reset();
    ClockedScreenTest::TearDown();
  }

  // Home, then the activities list, as the urge button opens it.
  void OpenActivities() {
    // Starting from home clears the history, so afterwards it holds just "activities". The frame
    // after each call lets one scene change finish before the next begins.
    Infra::Providers::NavigationProvider::Home();
    engine_.Frame();
    Infra::Providers::NavigationProvider::Activities();
    engine_.Frame();
  }
  // An activity straight from the list, its scene built and shown.
  void OpenActivity(const std::string& id) {
    // Goes through the list and not straight to the activity, so that Back has the list to return
    // to.
    OpenActivities();
    Infra::Providers::NavigationProvider::Activity(id);
    engine_.Frame();
  }
  static std::string Scene() { return Engine::SceneLoader::CurrentScene(); }
  static std::vector<std::string> HistoryIds() {
    std::vector<std::string> ids;
    for (const auto& entry : Morvane::Navigation::NavigationService::History())
      ids.push_back(entry.GetId());
    return ids;
  }
  // How often a sound was started since the test began.
  int Played(const std::string& clip) const {
    // Matches any part of the recorded file name, so the extension can be left out and an empty
    // string counts every sound. Each test has its own device, so the count starts at zero.
    int count = 0;
    for (const auto& played : device_->History())
      count += played.clip.find(clip) != std::string::npos ? 1 : 0;
    return count;
  }
  // The node must carry a T, since the pointer is dereferenced without a check. The reference
  // belongs to the scene on screen and should be fetched again after a scene change.
  template <typename T>
  T& View(std::string_view path) {
    return *engine_.Get(path).GetComponent<T>();
  }

  std::shared_ptr<Engine::SilentAudioDevice> device_ =
      std::make_shared<Engine::SilentAudioDevice>();
  std::shared_ptr<Engine::AudioDevice> previousDevice_;
  std::shared_ptr<Morvane::Vibrations::DesktopVibrator> vibrator_ =
      std::make_shared<Morvane::Vibrations::DesktopVibrator>();
};

}  // namespace Application::Core::View::Screens::Activities
