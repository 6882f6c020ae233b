#pragma once

#include "platform/engine/widgets/Clipboard.h"

namespace Engine {

// The desktop (and phone) clipboard through SDL. Needs SDL's video subsystem, so the window
// backend installs it once its window is open.
class SdlClipboard : public Clipboard {
 public:
  std::string GetText() override;
  void SetText(std::string_view text) override;
};

}  // namespace Engine
