#pragma once

#include <filesystem>

#include "platform/engine/Geometry.h"

namespace Engine {

class Node;
class Renderer;
class Stage;

// Screen captures as PNG files of 8-bit RGB without alpha. The frame is brought up to date first
// (drawn if anything changed), so a capture always shows the current state of the screen.
// Each call replaces the file at `path`. False, with a log line, when the file cannot be written.
class Capture {
 public:
  // The whole frame, at the window's pixel size.
  static bool Screen(Stage& stage, Renderer& renderer, const std::filesystem::path& path);
  // Exactly the pixels of the node's rectangle (its axis-aligned bounds on the frame).
  static bool Element(Stage& stage, Renderer& renderer, const Node& node,
                      const std::filesystem::path& path);
  // The pixel rectangle Element() would write.
  static PixelRect PixelsOf(const Stage& stage, const Node& node);

  // The same against the running engine's stage and renderer.
  static bool Screen(const std::filesystem::path& path);
  static bool Element(const Node& node, const std::filesystem::path& path);

  // The renderer of the running engine, set by whoever owns it (the frame loop, the headless
  // engine); null when none runs.
  static void SetCurrentRenderer(Renderer* renderer);
  static Renderer* CurrentRenderer();

 private:
  static bool Write(Stage& stage, Renderer& renderer, PixelRect rect,
                    const std::filesystem::path& path);
};

}  // namespace Engine
