#include "libs/navigation/NavigationService.h"

#include <cstdint>
#include <memory>

#include "core/reactivex/MainThread.h"
#include "core/reactivex/Subject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Stage.h"

namespace Morvane::Navigation {

namespace {

using Reactivex::Disposable;
using Reactivex::MainThread;

struct State {
  std::vector<SceneNavigation> stack;
  SceneNavigation lastNavigation = SceneNavigation::None();
  std::any sceneObject;
  bool backEnable = false;
  bool backPaused = false;
  // The frame of the latest step back: a second request in the same frame is dropped. Kept as a
  // frame number rather than a flag cleared by the per-frame poll, so the order in which a click
  // and the poll run inside one frame does not matter.
  std::int64_t backFrame = -1;
  Disposable pauseTimer;
  Disposable backPoll;
  Reactivex::Subject<NavigationInfo> onNavigate;
  Reactivex::Subject<Reactivex::Unit> onExit;
  std::function<bool()> leaveGuard;
  int leaveGuardNumber = 0;
};

State& GetState() {
  static auto* state = new State();
  return *state;
}

void PollBackKey() {
  State& state = GetState();
  if (NavigationService::IsBackPressed() && state.backEnable && !state.backPaused) {
    NavigationService::GoBack();
  }
}

// The poll starts with the first navigation, which is when there is a screen to go back from.
void EnsureBackPoll() {
  State& state = GetState();
  if (state.backPoll.IsEmpty()) state.backPoll = MainThread::AddInputPoll(PollBackKey);
}

void PushHistory(const SceneNavigation& navigation) {
  auto& stack = GetState().stack;
  if (navigation.Is(NavigationType::Set)) stack.clear();
  // Reopening the screen on top (a quote opened from a quote) reloads it without a second entry;
  // the entry keeps the object it was first opened with.
  if (!stack.empty() && stack.back().GetScene() == navigation.GetScene()) return;
  stack.push_back(navigation);
}

void PauseBack() {
  State& state = GetState();
  state.backPaused = true;
  // A newer navigation restarts the pause rather than letting an older timer end it early.
  state.pauseTimer.Dispose();
  state.pauseTimer = MainThread::Schedule(NavigationService::kBackPauseSeconds,
                                          [] { GetState().backPaused = false; });
}

// Asks the current screen whether it may be left; a guard that lets it go is used up.
bool MayLeave() {
  State& state = GetState();
  if (!state.leaveGuard) return true;
  // A copy: the guard may set or clear the guard itself.
  const std::function<bool()> guard = state.leaveGuard;
  if (!guard()) return false;
  state.leaveGuard = nullptr;
  return true;
}

}  // namespace

int NavigationService::SetLeaveGuard(std::function<bool()> guard) {
  State& state = GetState();
  state.leaveGuard = std::move(guard);
  return ++state.leaveGuardNumber;
}

void NavigationService::ClearLeaveGuard(int number) {
  State& state = GetState();
  if (state.leaveGuardNumber == number) state.leaveGuard = nullptr;
}

void NavigationService::GoTo(const SceneNavigation& navigation) {
  State& state = GetState();
  if (!MayLeave()) return;
  EnsureBackPoll();
  state.backEnable = true;
  state.sceneObject = navigation.GetSceneObject();
  PushHistory(navigation);
  Engine::SceneLoader::LoadScene(navigation.GetScene());
  PauseBack();
  NavigationInfo info(state.lastNavigation, navigation);
  state.lastNavigation = navigation;
  state.onNavigate.OnNext(info);
}

void NavigationService::GoBack() {
  State& state = GetState();
  std::int64_t frame = MainThread::FrameCount();
  if (state.backFrame == frame) return;
  state.backFrame = frame;
  if (!MayLeave()) return;
  auto& stack = state.stack;
  while (true) {
    if (stack.size() <= 1) {
      state.onExit.OnNext(Reactivex::Unit{});
      return;
    }
    stack.pop_back();
    if (!stack.back().Is(NavigationType::Skip)) break;
  }
  // A copy: GoTo may clear the stack (a Set entry) before it reads the navigation.
  SceneNavigation target = stack.back();
  GoTo(target);
}

void NavigationService::DisableBack() { GetState().backEnable = false; }

bool NavigationService::IsBackPressed() {
  Engine::Stage* stage = Engine::Stage::Current();
  return stage && stage->Input().IsBackPressed();
}

const std::any& NavigationService::GetSceneObject() { return GetState().sceneObject; }

Reactivex::Observable<NavigationInfo> NavigationService::OnNavigate() {
  return GetState().onNavigate.AsObservable();
}

Reactivex::Observable<Reactivex::Unit> NavigationService::OnExit() {
  return GetState().onExit.AsObservable();
}

std::vector<SceneNavigation> NavigationService::History() { return GetState().stack; }

void NavigationService::Reset() {
  State& state = GetState();
  state.pauseTimer.Dispose();
  state.backPoll.Dispose();
  state = State();
}

}  // namespace Morvane::Navigation
