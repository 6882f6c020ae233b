#include "platform/engine/sdl/SdlMessageBox.h"

#include <SDL.h>
#include <langinfo.h>

#include <clocale>
#include <cstring>

namespace Engine {
namespace {

constexpr size_t kLineLength = 64;

size_t CodePoints(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text) count += (c & 0xc0) != 0x80 ? 1 : 0;
  return count;
}

// SDL's own X11 box (used where no desktop dialog tool is installed) neither wraps lines nor
// draws accents unless the C library's character set is UTF-8, which a program that never
// called setlocale does not have. So the text is wrapped at spaces and the call runs with a
// UTF-8 character set; the previous one is put back afterwards.
std::string Wrap(const std::string& text) {
  std::string wrapped, line, word;
  auto endWord = [&] {
    if (!line.empty() && CodePoints(line) + 1 + CodePoints(word) > kLineLength) {
      wrapped += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    word.clear();
  };
  for (char c : text + "\n") {
    if (c == ' ') {
      endWord();
    } else if (c == '\n') {
      if (!word.empty()) endWord();
      wrapped += line + "\n";
      line.clear();
    } else {
      word += c;
    }
  }
  wrapped.pop_back();
  return wrapped;
}

class Utf8CharacterSet {
 public:
  Utf8CharacterSet() {
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    saved_ = current != nullptr ? current : "C";
    if (std::setlocale(LC_CTYPE, "") == nullptr ||
        std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
      std::setlocale(LC_CTYPE, "C.UTF-8");
    }
  }
  ~Utf8CharacterSet() { std::setlocale(LC_CTYPE, saved_.c_str()); }
  Utf8CharacterSet(const Utf8CharacterSet&) = delete;
  Utf8CharacterSet& operator=(const Utf8CharacterSet&) = delete;

 private:
  std::string saved_;
};

}  // namespace

bool SdlMessageBox::ShowError(const std::string& title, const std::string& message) {
  const Utf8CharacterSet characterSet;
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrap(message).c_str(),
                                  nullptr) == 0;
}

}  // namespace Engine
