#include "platform/engine/WindowControl.h"

namespace Engine {
namespace {

std::function<void()>& Raiser() {
  static std::function<void()> raiser;
  return raiser;
}

}  // namespace

void WindowControl::Raise() {
  if (Raiser()) Raiser()();
}

void WindowControl::SetRaiser(std::function<void()> raiser) { Raiser() = std::move(raiser); }

}  // namespace Engine
