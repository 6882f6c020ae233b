/*
 * Copies text between SDL's clipboard and std::string.
 */
#include "platform/engine/widgets/sdl/SdlClipboard.h"

#include <SDL.h>

namespace Engine {

std::string SdlClipboard::GetText() {
  char* text = SDL_GetClipboardText();  // never null; empty on failure
  std::string result = text ? text : "";
  // SDL allocates the returned text, so it is freed once copied.
  SDL_free(text);
  return result;
}

void SdlClipboard::SetText(std::string_view text) {
  SDL_SetClipboardText(std::string(text).c_str());
}

}  // namespace Engine
