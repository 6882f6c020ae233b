/*
 * Keeps one process-wide input method: Install replaces it, and Current returns it or a do-nothing
 * object while none is set, so callers need no null check.
 */
#include "platform/engine/widgets/TextInputMethod.h"

namespace Engine {

namespace {

class NoInputMethod : public TextInputMethod {
 public:
  void Show(Rect) override {}
  void Hide() override {}
};

std::shared_ptr<TextInputMethod>& Installed() {
  static std::shared_ptr<TextInputMethod> installed;
  return installed;
}

}  // namespace

TextInputMethod& TextInputMethod::Current() {
  static NoInputMethod none;
  if (Installed()) return *Installed();
  return none;
}

void TextInputMethod::Install(std::shared_ptr<TextInputMethod> method) {
  Installed() = std::move(method);
}

}  // namespace Engine
