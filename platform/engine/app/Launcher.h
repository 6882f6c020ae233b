#pragma once

#include <functional>
#include <string>

#include "platform/engine/app/CommandLine.h"

namespace Engine {

// Starts the engine the options ask for: the clock (virtual in headless runs, from --now and
// --tz), the backend (a window, or none), the first scene, then either the script or the frame
// loop until the window closes. Returns the process exit code: 0, 1 when a script command
// failed, 2 when the engine could not start (no display, unknown scene).
class Launcher {
 public:
  // `beforeFirstScene` runs once the backend is open and before the first scene is built: what
  // only an open window can tell (the desktop's text size) is known there.
  static int Run(const LaunchOptions& options, const std::string& startScene,
                 const std::function<void()>& beforeFirstScene = {});
};

}  // namespace Engine
