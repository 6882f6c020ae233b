/*
 * Runs the pairs game as a chain of taps and timers. Listen merges the presses of all cards into
 * OnCard, which remembers a first card and compares the second with it; a mismatch or a win stops
 * the listening and leaves it to a timer to start it again. Tap subscriptions live in disposables_
 * and delays in timers_, so StopListening can cut off taps without cancelling the timer that will
 * bring them back. OnHide ends both groups.
 */
#include "app/screens/activities/memory/MemoryView.h"

#include <algorithm>
#include <stdexcept>

#include "app/screens/activities/common/ActivitySound.h"
#include "core/reactivex/Observables.h"
#include "libs/utils/RandomUtils.h"
#include "libs/utils/ui/AnimationExtensions.h"
#include "libs/vibrations/VibrationService.h"

namespace Application::Core::View::Screens::Activities::Memory {

using Morvane::Reactivex::Observable;
using Morvane::Reactivex::Observables::Timer;
using Morvane::Utils::UI::AnimationExtensions;
using Morvane::Vibrations::VibrationService;
using Morvane::Vibrations::VibrationType;

namespace {

void Restart(Morvane::Reactivex::Disposables& group) {
  group.Dispose();
  group.Clear();
}

}  // namespace

void MemoryView::OnShow() {
  if (cards.empty() || !greatFeedback || !awesomeFeedback)
    throw std::logic_error("MemoryView is missing a layout field");
  greatFeedback->SetAlpha(0);
  awesomeFeedback->SetAlpha(0);
  Shuffle();
  for (MemoryCardView* card : cards) card->Cover();
  // A card left half-way through a pair on the last visit must not be matched against the first
  // tap of this one.
  firstCard_ = nullptr;
  timers_.Add(Timer(kListenDelay).Subscribe([this](int64_t) { Listen(); }));
}

void MemoryView::OnHide() {
  StopListening();
  Restart(timers_);
}

void MemoryView::Shuffle() {
  // Each card in turn moves to a random place among its siblings: random, though not uniform.
  int count = static_cast<int>(cards.front()->GetNode().Parent()->Children().size());
  // Only the order of the nodes under their parent changes; the cards vector keeps its build
  // order. With twelve siblings the index drawn is 0 to 11.
  for (MemoryCardView* card : cards) {
    card->GetNode().SetSiblingIndex(
        static_cast<size_t>(Morvane::Utils::RandomUtils::RandomInt(0, count - 1)));
  }
}

void MemoryView::Listen() {
  // Ends the previous merged subscription, so one press never reaches OnCard twice.
  StopListening();
  std::vector<Observable<MemoryCardView*>> presses;
  for (MemoryCardView* card : cards) presses.push_back(card->OnClick());
  listening_ = true;
  disposables_.Add(Morvane::Reactivex::Observables::Merge(presses).Subscribe(
      [this](MemoryCardView* card) { OnCard(card); }));
}

void MemoryView::StopListening() {
  listening_ = false;
  Restart(disposables_);
}

void MemoryView::OnCard(MemoryCardView* card) {
  // Several taps can arrive in one frame; only those that find listening on count.
  if (!listening_ || card->IsDiscover()) return;
  card->Discover();
  if (!firstCard_) {
    firstCard_ = card;
    return;
  }
  MemoryCardView* first = firstCard_;
  // Two cards are a pair when their images are equal; their names and positions play no part.
  if (first->GetImage() == card->GetImage()) {
    firstCard_ = nullptr;
    bool all =
        std::all_of(cards.begin(), cards.end(), [](MemoryCardView* c) { return c->IsDiscover(); });
    if (all) {
      Won();
    } else {
      VibrationService::Vibrate(VibrationType::VIBRATION_SELECTION);
      ShowFeedback(*greatFeedback, matchClip);
    }
    return;
  }
  // Taps stay off until the second timer: both cards are covered after 0.5 s and listening resumes
  // after 1 s. Clearing firstCard_ in the first timer makes the next tap open a new pair.
  StopListening();
  timers_.Add(Timer(kMismatchSeconds).Subscribe([this, first, card](int64_t) {
    first->Cover();
    card->Cover();
    firstCard_ = nullptr;
  }));
  timers_.Add(Timer(2 * kMismatchSeconds).Subscribe([this](int64_t) { Listen(); }));
}

void MemoryView::Won() {
  StopListening();
  VibrationService::Vibrate(VibrationType::VIBRATION_SUCCESS);
  ShowFeedback(*awesomeFeedback, winClip);
  // Cards are covered at 1 s and moved at 2 s, so the new deal is made with the pictures already
  // turned down.
  timers_.Add(Timer(kWinSeconds).Subscribe([this](int64_t) {
    for (MemoryCardView* card : cards) card->Cover();
  }));
  timers_.Add(Timer(2 * kWinSeconds).Subscribe([this](int64_t) {
    Shuffle();
    Listen();
  }));
}

void MemoryView::ShowFeedback(Engine::Node& feedback, const Engine::ClipPtr& clip) {
  // Back to the anchor line first, since the last fade-up may have left the node elsewhere.
  feedback.SetPosition({feedback.Position().x, 0});
  Own(AnimationExtensions::FadeUp(feedback));
  ActivitySound::Play(speaker, clip, 1.0f);
}

}  // namespace Application::Core::View::Screens::Activities::Memory
