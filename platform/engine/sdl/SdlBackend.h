#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
union SDL_Event;

namespace Engine {

// The desktop window: a resizable, HiDPI-aware SDL window that shows the renderer's frame. cairo
// draws in software, so the frame is copied straight into the window's own surface and only the
// rectangles that changed are sent to the screen; a GPU renderer (one streaming texture) is used
// only where a real graphics device exists, since a software GL stack would cost far more memory,
// threads and start-up time than the copy it replaces. The mouse acts as a finger (pointer 0),
// touch fingers are pointers 1 and up, Escape and the Android back key are the back key. While the
// window is minimised or hidden the loop waits for it to come back, so the next frame is one long
// frame.
class SdlBackend : public Backend {
 public:
  static constexpr PixelSize kDefaultWindow{450, 800};

  // Null, with the reason in `error`, when no display can be opened.
  static std::unique_ptr<SdlBackend> Open(PixelSize windowSize, const std::string& title,
                                          std::string& error);
  ~SdlBackend() override;

  PixelSize FramePixels() const override;
  bool Poll(Stage& stage) override;
  void Present(const Renderer& renderer) override;
  double NowSeconds() override;
  void WaitUntil(double seconds) override;
  bool SleepsWhenIdle() const override { return true; }
  void WaitForEvent(double seconds) override;

 private:
  SdlBackend() = default;
  void Handle(const SDL_Event& event, Stage& stage, bool& quit);
  bool HandleWindow(const SDL_Event& event, bool& quit);
  Vec2 WindowPointToCanvas(const Stage& stage, float x, float y) const;
  void WaitWhileHidden(bool& quit);
  void PresentToTexture(const Renderer& renderer);
  void PresentToSurface(const Renderer& renderer);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  PixelSize textureSize_;
  std::vector<SDL_Rect> rects_;
  bool hidden_ = false;
  bool mouseDown_ = false;
};

}  // namespace Engine
