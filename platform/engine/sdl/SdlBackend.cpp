#include "platform/engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "Version.h"
#include "core/reactivex/MainThread.h"
#include "platform/engine/AppLifecycle.h"
#include "platform/engine/DesktopTextScale.h"
#include "platform/engine/Redraw.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Stage.h"
#include "platform/engine/WindowControl.h"
#include "platform/engine/sdl/XResources.h"
#include "platform/engine/widgets/sdl/SdlClipboard.h"
#include "platform/engine/widgets/sdl/SdlTextInputMethod.h"
#include "platform/resources/Resources.h"

namespace Engine {

namespace {

// Work posted from another thread (the sound card opened, a download done) wakes a loop that
// sleeps through an idle stretch. SDL_PushEvent may be called from any thread.
void WakeTheEventWait() {
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  SDL_PushEvent(&event);
}

constexpr float kWheelStep = 96;

// Shift with an arrow, Home or End selects; the platform's shortcut modifier (Ctrl, or Cmd on
// macOS) with A, C, X or V is select-all, copy, cut or paste.
std::optional<Key> EditingKeyOf(SDL_Keycode code, Uint16 mod) {
  bool shortcut = (mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  if (shortcut && code == SDLK_a) return Key::SelectAll;
  if (shortcut && code == SDLK_c) return Key::Copy;
  if (shortcut && code == SDLK_x) return Key::Cut;
  if (shortcut && code == SDLK_v) return Key::Paste;
  if (!(mod & KMOD_SHIFT)) return std::nullopt;
  switch (code) {
    case SDLK_LEFT: return Key::SelectLeft;
    case SDLK_RIGHT: return Key::SelectRight;
    case SDLK_UP: return Key::SelectUp;
    case SDLK_DOWN: return Key::SelectDown;
    case SDLK_HOME: return Key::SelectHome;
    case SDLK_END: return Key::SelectEnd;
    case SDLK_TAB: return Key::BackTab;
    default: return std::nullopt;
  }
}

std::optional<Key> KeyOf(SDL_Keycode code, Uint16 mod) {
  if (auto editing = EditingKeyOf(code, mod)) return editing;
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return std::nullopt;
  }
}

// Whether a graphics device that can run a GPU renderer is present. On Linux that is a DRM render
// node; without one, SDL's GL renderer would run on Mesa's software rasteriser.
bool HasGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

// GL drivers that rasterise on the CPU; with one of these the window surface is the cheaper path.
bool IsSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
  if ((info.flags & SDL_RENDERER_ACCELERATED) == 0) return true;
  std::string name = info.name ? info.name : "";
  if (name.rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
  std::string gl = text ? reinterpret_cast<const char*>(text) : "";
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "swrast"}) {
    if (gl.find(soft) != std::string::npos) return true;
  }
  return gl.empty();
}

}  // namespace

namespace {

// The app icon on the window (the task bar, the window switcher), drawn from the same SVG the
// desktop entry uses. Without the picture the window keeps the system's default icon.
void SetWindowIcon(SDL_Window* window) {
  const std::optional<std::filesystem::path> path =
      Platform::Resources::PathOf("pictures/app_icon.svg");
  if (!path) return;
  GError* error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_file(path->c_str(), &error);
  if (!svg) {
    g_clear_error(&error);
    return;
  }
  constexpr int kSize = 128;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, kSize, kSize};
  rsvg_handle_render_document(svg, cr, &viewport, nullptr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(surface), kSize, kSize, 32,
      cairo_image_surface_get_stride(surface), SDL_PIXELFORMAT_ARGB8888);
  if (icon) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
  cairo_surface_destroy(surface);
  g_object_unref(svg);
}

// What the window's display says about the desktop's text size, for the first text size of a
// person who has not chosen one.
void NoteDesktopTextScale(SDL_Window* window) {
  int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
  SDL_GetWindowSize(window, &width, &height);
#if SDL_VERSION_ATLEAST(2, 26, 0)
  SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
#else
  pixelWidth = width;
#endif
  const float ratio = width > 0 && pixelWidth > 0 ? static_cast<float>(pixelWidth) / width : 1;
  DesktopTextScale::SetWindowSources(XResourcesOf(window), ratio);
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open(PixelSize windowSize, const std::string& title,
                                             std::string& error) {
  // Touch arrives as finger events only; synthetic mouse events would double every tap.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
#if defined(__linux__) && !defined(__ANDROID__)
  // Asking SDL without any display makes its Wayland probe print noise before it fails.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    error = "no display found: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
#endif
  // The window's class (X11) and app id (Wayland) name the desktop entry, so the desktop shows
  // the entry's name and icon for it and groups it with the launcher.
  setenv("SDL_VIDEO_X11_WMCLASS", Tidewell::kDesktopId, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", Tidewell::kDesktopId, 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to its invisible offscreen driver, which would leave the app
  // running with no window to see; only take that when it was asked for.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    error = "no display found";
    return nullptr;
  }
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  Morvane::Reactivex::MainThread::SetWakeUp(&WakeTheEventWait);
  backend->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      windowSize.width, windowSize.height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!backend->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(backend->window_, 180, 320);
  NoteDesktopTextScale(backend->window_);
  SetWindowIcon(backend->window_);
  SDL_Window* raised = backend->window_;
  WindowControl::SetRaiser([raised] {
    SDL_RestoreWindow(raised);
    SDL_RaiseWindow(raised);
  });
  WindowControl::SetOriginReader([raised] {
    std::pair<int, int> origin{0, 0};
    SDL_GetWindowPosition(raised, &origin.first, &origin.second);
    return origin;
  });
  if (HasGraphicsDevice()) {
    backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_ACCELERATED);
    if (backend->renderer_ && IsSoftwareGl(backend->renderer_)) {
      SDL_DestroyRenderer(backend->renderer_);
      backend->renderer_ = nullptr;
    }
  }
  if (!backend->renderer_) {
    // On X11 the window's own framebuffer is shared memory; without this SDL may put a hidden GL
    // renderer behind the surface. Other drivers choose their own way to back it.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(backend->window_)) {
      error = SDL_GetError();
      return nullptr;
    }
  }
  SDL_StartTextInput();
  Clipboard::Install(std::make_shared<SdlClipboard>());
  TextInputMethod::Install(std::make_shared<SdlTextInputMethod>(backend->window_));
  return backend;
}

SdlBackend::~SdlBackend() {
  Morvane::Reactivex::MainThread::SetWakeUp(nullptr);
  WindowControl::SetRaiser({});
  WindowControl::SetOriginReader({});
  Clipboard::Install(nullptr);
  TextInputMethod::Install(nullptr);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

PixelSize SdlBackend::FramePixels() const {
  int width = 0, height = 0;
  if (renderer_) {
    SDL_GetRendererOutputSize(renderer_, &width, &height);
  } else if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
    width = surface->w;
    height = surface->h;
  }
  return {width, height};
}

Vec2 SdlBackend::WindowPointToCanvas(const Stage& stage, float x, float y) const {
  int windowWidth = 1, windowHeight = 1;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  PixelSize pixels = FramePixels();
  double px = x * pixels.width / double(std::max(1, windowWidth));
  double py = y * pixels.height / double(std::max(1, windowHeight));
  return stage.View().PixelToCanvas(px, py);
}

bool SdlBackend::Poll(Stage& stage) {
  bool quit = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event, stage, quit);
  if (hidden_ && !quit) WaitWhileHidden(quit);
  return !quit;
}

void SdlBackend::WaitWhileHidden(bool& quit) {
  SDL_Event event;
  while (hidden_ && !quit && SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT) quit = true;
    if (event.type == SDL_WINDOWEVENT) HandleWindow(event, quit);
  }
}

bool SdlBackend::HandleWindow(const SDL_Event& event, bool& quit) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      hidden_ = true;
      AppLifecycle::Pause();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST: AppLifecycle::Pause(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      hidden_ = false;
      Redraw::Request();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: Redraw::Request(); break;
    case SDL_WINDOWEVENT_CLOSE: quit = true; break;
    default: return false;
  }
  return true;
}

void SdlBackend::Handle(const SDL_Event& event, Stage& stage, bool& quit) {
  InputRouter& input = stage.Input();
  switch (event.type) {
    case SDL_QUIT: quit = true; break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_TERMINATING: AppLifecycle::Pause(); break;
    case SDL_WINDOWEVENT: HandleWindow(event, quit); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      input.Push(
          InputRouter::PointerDown{0, WindowPointToCanvas(stage, event.button.x, event.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      input.Push(
          InputRouter::PointerMove{0, WindowPointToCanvas(stage, event.motion.x, event.motion.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = false;
      input.Push(
          InputRouter::PointerUp{0, WindowPointToCanvas(stage, event.button.x, event.button.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      PixelSize pixels = FramePixels();
      Vec2 at = stage.View().PixelToCanvas(event.tfinger.x * pixels.width,
                                           event.tfinger.y * pixels.height);
      int id = static_cast<int>(event.tfinger.fingerId % 1000) + 1;
      if (event.type == SDL_FINGERDOWN) input.Push(InputRouter::PointerDown{id, at});
      if (event.type == SDL_FINGERMOTION) input.Push(InputRouter::PointerMove{id, at});
      if (event.type == SDL_FINGERUP) input.Push(InputRouter::PointerUp{id, at});
      break;
    }
    case SDL_KEYDOWN:
      if (auto key = KeyOf(event.key.keysym.sym, event.key.keysym.mod))
        input.Push(InputRouter::KeyDown{*key});
      break;
    case SDL_TEXTINPUT: input.Push(InputRouter::TextInput{event.text.text}); break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      // One notch moves about a line of body text and a half.
      Vec2 delta{event.wheel.preciseX * flip * kWheelStep,
                 -event.wheel.preciseY * flip * kWheelStep};
      input.Push(InputRouter::Wheel{WindowPointToCanvas(stage, x, y), delta});
      break;
    }
    case SDL_TEXTEDITING:
      input.Push(InputRouter::TextEditing{event.edit.text, event.edit.start});
      break;
    default: break;
  }
}

void SdlBackend::Present(const Renderer& renderer) {
  if (renderer_) {
    PresentToTexture(renderer);
  } else {
    PresentToSurface(renderer);
  }
}

void SdlBackend::PresentToSurface(const Renderer& renderer) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  const uint8_t* pixels = renderer.Pixels();
  if (!surface || !pixels) return;
  PixelSize size = renderer.Size();
  // A frame drawn for a size the window has just left is shown as far as it fits; the next
  // frame is drawn for the new size.
  int right = std::min(size.width, surface->w), bottom = std::min(size.height, surface->h);
  rects_.clear();
  for (const PixelRect& area : renderer.Damage()) {
    int x = std::max(0, area.x), y = std::max(0, area.y);
    int width = std::min(area.x + area.width, right) - x,
        height = std::min(area.y + area.height, bottom) - y;
    if (width > 0 && height > 0) rects_.push_back(SDL_Rect{x, y, width, height});
  }
  if (rects_.empty()) return;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  auto* target = static_cast<uint8_t*>(surface->pixels);
  for (const SDL_Rect& r : rects_) {
    // cairo's RGB24 is 32-bit xRGB in native order, which is SDL's RGB888.
    const uint8_t* from = pixels + r.y * renderer.Stride() + r.x * 4;
    uint8_t* to = target + r.y * surface->pitch + r.x * surface->format->BytesPerPixel;
    SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_RGB888, from, renderer.Stride(),
                      surface->format->format, to, surface->pitch);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
}

void SdlBackend::PresentToTexture(const Renderer& renderer) {
  PixelSize size = renderer.Size();
  if (!texture_ || size != textureSize_) {
    if (texture_) SDL_DestroyTexture(texture_);
    // cairo's RGB24 is 32-bit xRGB in native order, which is SDL's RGB888.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 size.width, size.height);
    textureSize_ = size;
  }
  if (!texture_ || !renderer.Pixels()) return;
  SDL_UpdateTexture(texture_, nullptr, renderer.Pixels(), renderer.Stride());
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

double SdlBackend::NowSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

namespace {

bool Queued(SDL_EventType type) {
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, type, type) > 0;
}

bool PressQueued() {
  return Queued(SDL_MOUSEBUTTONDOWN) || Queued(SDL_FINGERDOWN) || Queued(SDL_KEYDOWN);
}

}  // namespace

// A press ends the wait at once, so a finger on a kalimba key is heard within the audio buffer
// instead of after the rest of the frame; anything else waits for the frame as before. With
// nothing queued the wait blocks in the system, so an idle window costs nothing.
void SdlBackend::WaitUntil(double seconds) {
  constexpr Uint32 kPollMilliseconds = 4;
  for (;;) {
    const double remaining = seconds - NowSeconds();
    if (remaining <= 0.001) return;
    SDL_PumpEvents();
    if (PressQueued()) return;
    const auto milliseconds = static_cast<Uint32>(remaining * 1000);
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
      // Motion or the like is waiting for the next frame: look for a press now and then.
      SDL_Delay(std::min(milliseconds, kPollMilliseconds));
    } else {
      SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
    }
  }
}

void SdlBackend::WaitForEvent(double seconds) {
  for (;;) {
    const double remaining = seconds - NowSeconds();
    if (remaining <= 0.001) return;
    SDL_PumpEvents();
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
    if (Morvane::Reactivex::MainThread::HasPostedWork()) return;
    if (SDL_WaitEventTimeout(nullptr, static_cast<int>(remaining * 1000) + 1) == 1) return;
  }
}

}  // namespace Engine
