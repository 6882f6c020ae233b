/*
 * Passes each phase straight on to the static MainThread scheduler and keeps no state of its own
 * between the calls.
 */
#include "platform/engine/FramePhases.h"

#include "core/reactivex/MainThread.h"

namespace Engine {

using Morvane::Reactivex::MainThread;

void FramePhases::Begin(double deltaTime) { MainThread::BeginFrame(deltaTime); }
void FramePhases::Update() { MainThread::RunUpdate(); }
void FramePhases::Timers() { MainThread::RunTimers(); }
void FramePhases::EndOfFrame() { MainThread::RunEndOfFrame(); }

}  // namespace Engine
