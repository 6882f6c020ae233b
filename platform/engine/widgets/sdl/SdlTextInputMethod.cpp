/*
 * Tells SDL where the focused field lies and turns text input on, and turns it off only on systems
 * with an on-screen keyboard.
 */
#include "platform/engine/widgets/sdl/SdlTextInputMethod.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Stage.h"

namespace Engine {

SdlTextInputMethod::SdlTextInputMethod(SDL_Window* window) : window_(window) {
  if (SDL_HasScreenKeyboardSupport()) SDL_StopTextInput();
}

void SdlTextInputMethod::Show(Rect canvasRect) {
  Stage* stage = Stage::Current();
  if (stage && window_) {
    // Canvas to drawable pixels, then to the window's points (they differ on HiDPI screens).
    PixelRect pixels = stage->View().CanvasToPixels(canvasRect);
    int windowWidth = 1, drawableWidth = 1, height = 0;
    SDL_GetWindowSize(window_, &windowWidth, &height);
    SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &drawableWidth, &height);
    // A window 1000 points wide with 2000 drawable pixels gives 0.5, so pixel 300 becomes point
    // 150. The width's ratio serves both axes.
    double points = static_cast<double>(windowWidth) / std::max(1, drawableWidth);
    SDL_Rect area{static_cast<int>(std::lround(pixels.x * points)),
                  static_cast<int>(std::lround(pixels.y * points)),
                  static_cast<int>(std::lround(pixels.width * points)),
                  static_cast<int>(std::lround(pixels.height * points))};
    SDL_SetTextInputRect(&area);
  }
  // Runs even without a stage or window, so typing starts although no area could be set.
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void SdlTextInputMethod::Hide() {
  if (SDL_HasScreenKeyboardSupport()) SDL_StopTextInput();
}

}  // namespace Engine
