#pragma once

#include <string>

namespace Engine {

// A plain system message box with one OK button, for what must reach a person even when the
// app cannot open its own window (a failed start launched from the desktop, with no terminal).
// It blocks until the person closes it. Usable before the engine starts.
class SdlMessageBox {
 public:
  // False when no box could be shown (no display, for example).
  static bool ShowError(const std::string& title, const std::string& message);
};

}  // namespace Engine
