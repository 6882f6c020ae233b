#include "platform/engine/FrameLoop.h"

#include "platform/engine/AppLifecycle.h"
#include "platform/engine/Backend.h"
#include "platform/engine/Capture.h"

namespace Engine {

FrameLoop::FrameLoop(Backend& backend, Stage& stage) : backend_(backend), stage_(stage) {
  lastFrame_ = backend_.NowSeconds();
  stage_.SetPixelSize(backend_.FramePixels());
  Capture::SetCurrentRenderer(&renderer_);
}

FrameLoop::~FrameLoop() {
  if (Capture::CurrentRenderer() == &renderer_) Capture::SetCurrentRenderer(nullptr);
}

bool FrameLoop::RunFrame() {
  if (!backend_.Poll(stage_) || AppLifecycle::TerminationRequested()) {
    // Whatever ends the app, what is on screen is stored before the shutdown begins.
    if (!quit_) AppLifecycle::Pause();
    quit_ = true;
  }
  stage_.SetPixelSize(backend_.FramePixels());
  double now = backend_.NowSeconds();
  double delta = now - lastFrame_;
  lastFrame_ = now;
  stage_.RunFrame(delta);
  if (renderer_.Render(stage_)) {
    backend_.Present(renderer_);
    if (onPresented_) onPresented_();
  }
  backend_.WaitUntil(now + kFrameSeconds);
  return !quit_;
}

void FrameLoop::Run() {
  while (RunFrame()) {
  }
}

void FrameLoop::RunFor(double seconds) {
  double end = backend_.NowSeconds() + seconds - 1e-9;
  do {
    if (!RunFrame()) return;
  } while (backend_.NowSeconds() < end);
}

}  // namespace Engine
