#pragma once

#include "platform/engine/widgets/TextInputMethod.h"

struct SDL_Window;

namespace Engine {

// SDL's text input for a window. On systems with an on-screen keyboard it is started when a
// field takes the focus and stopped when it lets go, so the keyboard covers the screen only
// while someone types; on a desktop text input stays on (other elements take typing too) and
// only the input method's candidate area follows the field.
class SdlTextInputMethod : public TextInputMethod {
 public:
  // Stops text input at once where it would keep an on-screen keyboard up with no field focused.
  explicit SdlTextInputMethod(SDL_Window* window);
  void Show(Rect canvasRect) override;
  void Hide() override;

 private:
  SDL_Window* window_;
};

}  // namespace Engine
