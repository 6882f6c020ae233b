#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/domain/content/Story.h"
#include "app/widgets/readaloud/ReadAloudButton.h"
#include "core/reactivex/Disposables.h"
#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"

namespace Application::Core::View::Screens::Learnings {

// A story read aloud page by page. The visit starts at page 1 and plays by itself: each page's
// narration starts 2 seconds after the page is shown at the earliest (later while its download
// runs, with "Loading" showing), and when it ends the next page is shown and played, up to the
// last page. Pausing stops that; play starts the page again. A failed download shows "Fail";
// the text stays readable, and pause then play, or another page, tries again.
//
// Next and previous pass at most once per 2 seconds each, so a hurried double tap moves one
// page. While a page plays, the next page's narration is already fetched.
//
// Only one voice speaks at a time. Reading the page aloud pauses the narration, which stays
// paused when the reading ends, so the person chooses when to hear it again; play, or turning
// the page, ends the reading instead.
class StoryView : public Engine::Component {
 public:
  static constexpr double kMinimumWait = 2.0;
  static constexpr double kPageThrottle = 2.0;
  static constexpr float kFadeSeconds = 1.0f;

  // Template fields.
  Engine::Button* playButton = nullptr;
  Engine::Button* pauseButton = nullptr;
  Engine::Button* previousButton = nullptr;
  Engine::Button* nextButton = nullptr;
  Engine::Button* closeButton = nullptr;
  Engine::Button* shareButton = nullptr;
  Engine::AudioSource* speechAudioSource = nullptr;
  Engine::Label* title = nullptr;
  Engine::Label* message = nullptr;
  Engine::Label* loadStatusText = nullptr;
  // Optional: the screen's read-aloud button.
  Widgets::ReadAloud::ReadAloudButton* readAloud = nullptr;

  // Collaborators, set by the scene (tests set stand-ins).
  std::function<Morvane::Reactivex::Observable<Engine::ClipPtr>(const std::string&)> loadAudio;
  std::function<void(const std::string&)> share;
  std::function<void()> back;
  // The text shown when a page's narration cannot be loaded; "Fail" without it.
  std::function<std::string(const Domain::Content::Story&, int page)> failText;

  std::shared_ptr<const Domain::Content::Story> story;
  int page = 1;
  bool autoPlay = true;

  void ShowPage();
  void StartPlayback();
  void StopPlayback();

 protected:
  void OnShow() override;
  void OnDestroy() override;

 private:
  void Play(const Engine::ClipPtr& clip);
  void MovePage(int delta);

  Morvane::Reactivex::Disposables disposables;
  Morvane::Reactivex::Disposables fades_;
};

}  // namespace Application::Core::View::Screens::Learnings
