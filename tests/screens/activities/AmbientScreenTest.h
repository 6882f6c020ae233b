#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/vibrations/DesktopVibrator.h"
#include "platform/engine/InputRouter.h"
#include "platform/engine/Node.h"
#include "platform/engine/audio/SilentAudioDevice.h"
#include "tests/screens/support/ClockedScreenTest.h"

namespace Application::Core::View::Screens::Activities {

// An activity screen opened from a stand-in home screen, with every toy and ambient activity
// registered, a silent audio device that records what would be heard, a recording vibrator and
// a virtual clock.
class AmbientScreenTest : public TestSupport::ClockedScreenTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens "activity_<id>" from home and lets `seconds` pass.
  void Open(const std::string& activityId, double seconds = 1.0);
  // Back to home, with frames for the scene change to finish.
  void Leave();
  std::string Scene() const;

  // Finger input at canvas points, delivered at the next frame.
  void Down(Engine::Vec2 at, int finger = 0);
  void Move(Engine::Vec2 at, int finger = 0);
  void Up(Engine::Vec2 at, int finger = 0);
  Engine::Vec2 CentreOf(const std::string& path);
  // Whether the node at `path` is there and shown (hidden nodes are not found).
  bool Shown(const std::string& path) {
    Engine::Node* node = engine_.Find(path);
    return node && node->ActiveInHierarchy();
  }

  // Clips started since `since` (an index into the history), by name.
  std::vector<std::string> PlayedSince(size_t since) const;
  size_t Played() const { return device_->History().size(); }
  std::vector<Engine::SilentAudioDevice::Voice> Sounding() const { return device_->Sounding(); }

  std::shared_ptr<Engine::SilentAudioDevice> device_ =
      std::make_shared<Engine::SilentAudioDevice>();
  std::shared_ptr<Morvane::Vibrations::DesktopVibrator> vibrator_ =
      std::make_shared<Morvane::Vibrations::DesktopVibrator>();

 private:
  std::shared_ptr<Engine::AudioDevice> previousDevice_;
};

}  // namespace Application::Core::View::Screens::Activities
