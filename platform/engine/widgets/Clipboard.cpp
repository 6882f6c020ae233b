/*
 * Keeps one clipboard for the whole process: Install replaces the shared pointer that Current
 * reads on every call, with a static in-memory clipboard as the fallback.
 */
#include "platform/engine/widgets/Clipboard.h"

namespace Engine {

namespace {

std::shared_ptr<Clipboard>& Installed() {
  static std::shared_ptr<Clipboard> installed;
  return installed;
}

}  // namespace

Clipboard& Clipboard::Current() {
  static MemoryClipboard memory;
  if (Installed()) return *Installed();
  return memory;
}

void Clipboard::Install(std::shared_ptr<Clipboard> clipboard) {
  Installed() = std::move(clipboard);
}

}  // namespace Engine
