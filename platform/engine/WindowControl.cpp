/*
 * Forwards window requests to two replaceable callbacks, each kept in a function-local static so
 * that it exists before its first use.
 */
#include "platform/engine/WindowControl.h"

namespace Engine {
namespace {

std::function<void()>& Raiser() {
  static std::function<void()> raiser;
  return raiser;
}

std::function<std::pair<int, int>()>& OriginReader() {
  static std::function<std::pair<int, int>()> reader;
  return reader;
}

}  // namespace

void WindowControl::Raise() {
  // Calling an empty std::function throws, hence the test first.
  if (Raiser()) Raiser()();
}

void WindowControl::SetRaiser(std::function<void()> raiser) { Raiser() = std::move(raiser); }

std::pair<int, int> WindowControl::Origin() {
  return OriginReader() ? OriginReader()() : std::pair<int, int>{0, 0};
}

void WindowControl::SetOriginReader(std::function<std::pair<int, int>()> reader) {
  OriginReader() = std::move(reader);
}

}  // namespace Engine
