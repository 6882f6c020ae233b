#pragma once

#include <functional>

#include "core/reactivex/Observable.h"
#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioClip.h"

namespace Engine {
class ScrollView;
class Slider;
}  // namespace Engine

namespace Application::Core::View::Screens::Home {

// The home screen: a scrolling page of panels under the greeting and the urge button, with a
// volume slider for the home music.
//
// While shown it keeps the music volume and the stored "theme_volume" in step with the slider
// (0 to 10 on the slider, 0 to 1 stored), and fades `canvasGroup` as the page scrolls up. The
// home music starts at most once per run, from the first showing whose layout asks for it.
class HomeView2 : public Engine::Component {
 public:
  static constexpr const char* kVolumeKey = "theme_volume";
  static constexpr float kDefaultVolume = 0.4f;
  static constexpr float kMusicVolume = 0.4f;
  static constexpr float kSliderScale = 10;
  // How much transparency each scrolled unit adds: gone after about 455 units.
  static constexpr float kFadePerUnit = 0.0022f;

  // Layout-set fields.
  Engine::ClipPtr audioClip;
  Engine::Node* canvasGroup = nullptr;
  Engine::ScrollView* scroll = nullptr;
  Engine::Slider* soundSlider = nullptr;
  // Whether showing the screen starts the home music (the layout's trigger for PlayMusic).
  bool playMusicOnShow = false;
  // The occasional prompts; the ShowPeriodic action unless a test sets another.
  std::function<bool()> showPeriodic;
  // The note about check-ins that could not be read.
  std::function<bool()> showTracksNotice;

  bool ShowPeriodic();
  void SetVolume();
  static float GetVolume();
  static void SaveVolume(float value);
  static void ChangeVolume(float value);
  // The slider's value as a volume (0 to 1), read every frame and emitted when it changes; the
  // first reading is emitted too.
  Morvane::Reactivex::Observable<float> OnVolumeChanged() const;
  // The page's scrolled distance (units, up from rest), read every frame, emitted on change.
  Morvane::Reactivex::Observable<float> OnPositionChanged() const;
  void SetAlpha(float position);
  void PlayMusic();

  // Whether the home music was started in this run; tests forget it to simulate a new run.
  static bool IsPlaying();
  static void ResetPlaying();

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Screens::Home
