/*
 * Runs a story's pages, their narration and the fades between them. ShowPage changes the text and,
 * while autoPlay is set, calls StartPlayback, which loads the clip and passes it to Play; a timer
 * as long as the clip then moves to the next page and calls ShowPage again. Playback work is held
 * in disposables and the fades in fades_, so pausing stops the voice without breaking off a text
 * change.
 */
#include "app/screens/learnings/StoryView.h"

#include <stdexcept>
#include <tuple>

#include "core/reactivex/Observables.h"
#include "libs/utils/ui/AnimationExtensions.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Learnings {

using Morvane::Reactivex::Observables::Timer;
using Morvane::Utils::UI::AnimationExtensions;

namespace {
constexpr const char* kLoading = "Loading";
constexpr const char* kFail = "Fail";
}  // namespace

void StoryView::OnShow() {
  if (!playButton || !pauseButton || !previousButton || !nextButton || !closeButton ||
      !shareButton || !speechAudioSource || !title || !message || !loadStatusText || !story ||
      !loadAudio) {
    throw std::logic_error("StoryView is missing a layout field");
  }
  page = 1;
  OwnWhileShown(closeButton->OnClick().Subscribe([this] {
    if (back) back();
  }));
  OwnWhileShown(shareButton->OnClick().Subscribe([this] {
    if (share) share(story->GetAllStory());
  }));
  OwnWhileShown(playButton->OnClick().Subscribe([this] { StartPlayback(); }));
  OwnWhileShown(pauseButton->OnClick().Subscribe([this] { StopPlayback(); }));
  OwnWhileShown(
      nextButton->OnClick().ThrottleFirst(kPageThrottle).Subscribe([this] { MovePage(1); }));
  OwnWhileShown(
      previousButton->OnClick().ThrottleFirst(kPageThrottle).Subscribe([this] { MovePage(-1); }));
  // Starting playback stops the reading aloud, and starting the reading stops playback, so the two
  // voices do not overlap.
  if (readAloud) readAloud->onStart = [this] { StopPlayback(); };
  // Emptied first, so the opening fade-out has no old text to show.
  message->SetText("");
  ShowPage();
}

void StoryView::OnDestroy() {
  disposables.Dispose();
  fades_.Dispose();
}

void StoryView::MovePage(int delta) {
  const int target = page + delta;
  // A step past either end is ignored and leaves playback as it is.
  if (target < 1 || target > story->GetPages()) return;
  // What is being read belongs to the page being left.
  if (readAloud) readAloud->Stop();
  page = target;
  ShowPage();
}

void StoryView::ShowPage() {
  speechAudioSource->Stop();
  title->SetText(story->GetTitle());
  // Drops the timer of an unfinished page change. Otherwise, going from page 2 to 3 and back
  // within a second could still put page 3's text on the screen.
  fades_.Dispose();
  fades_.Clear();
  Engine::Node& text = message->GetNode();
  fades_.Add(AnimationExtensions::FadeOut(text, kFadeSeconds));
  // The text is swapped only once the fade-out is over. The page number is captured, since page
  // may have moved on by then.
  fades_.Add(Timer(kFadeSeconds).Subscribe([this, shown = page](int64_t) {
    message->SetText(story->GetPage(shown));
    fades_.Add(AnimationExtensions::FadeIn(message->GetNode(), kFadeSeconds));
  }));
  nextButton->GetNode().SetActive(page < story->GetPages());
  previousButton->GetNode().SetActive(page > 1);
  if (autoPlay) StartPlayback();
}

void StoryView::StartPlayback() {
  if (readAloud) readAloud->Stop();
  // Clears any earlier load or page timer, so only one runs at a time. It also sets autoPlay to
  // false, so the flag must be set after this call.
  StopPlayback();
  autoPlay = true;
  playButton->GetNode().SetActive(false);
  pauseButton->GetNode().SetActive(true);
  loadStatusText->SetText(kLoading);
  const int playing = page;
  // Zip waits for both the timer and the clip: a download of half a second still starts at 2
  // seconds, one of 5 seconds starts at 5.
  disposables.Add(Timer(kMinimumWait)
                      .Zip(loadAudio(story->GetAudioUrl(playing)))
                      .Subscribe(
                          [this](const std::tuple<int64_t, Engine::ClipPtr>& ready) {
                            Play(std::get<1>(ready));
                          },
                          [this, playing](const Morvane::Reactivex::Error&) {
                            loadStatusText->SetText(failText ? failText(*story, playing) : kFail);
                          }));
  // Fetched now so that it is cached when the page turns; nobody waits for it.
  if (playing < story->GetPages()) (void)loadAudio(story->GetAudioUrl(playing + 1));
}

void StoryView::Play(const Engine::ClipPtr& clip) {
  loadStatusText->SetText("");
  speechAudioSource->Player()->SetLoop(false);
  speechAudioSource->Player()->SetClip(clip);
  speechAudioSource->Play();
  // The page turns by the clip's length, not by a signal from the player. On the last page the
  // timer changes nothing. Pausing disposes of it, so a paused story does not move on.
  disposables.Add(Timer(clip->Length()).Subscribe([this](int64_t) {
    if (page < story->GetPages()) {
      ++page;
      ShowPage();
    }
  }));
}

// Clearing autoPlay keeps the story silent when the person turns pages after a pause, until play
// is pressed.
void StoryView::StopPlayback() {
  autoPlay = false;
  disposables.Dispose();
  disposables.Clear();
  speechAudioSource->Stop();
  playButton->GetNode().SetActive(true);
  pauseButton->GetNode().SetActive(false);
}

}  // namespace Application::Core::View::Screens::Learnings
