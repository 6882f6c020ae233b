#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clock/VirtualClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Stage.h"
#include "platform/engine/automation/Automation.h"
#include "platform/engine/headless/HeadlessBackend.h"

namespace Engine {

// The real engine without a window, for screen tests and scripted runs: load a scene, tap and
// drag nodes by name, type, press keys, step virtual time, capture the screen.
//
//   Engine::HeadlessEngine engine;
//   engine.LoadScene("Gallery");
//   engine.Tap("primaryButton");          // throws with the reason when the tap is impossible
//   engine.Step(2.0);                     // two seconds of frames at 30 fps
//   EXPECT_EQ(engine.TextOf("status"), "Clicked");
//
// Interaction helpers throw std::runtime_error with the same one-line reason a script reports;
// the Automation() object returns the reason instead. When given a virtual wall clock the engine
// moves it with frame time; install that clock yourself (Platform::ScopedClock) to make dates
// follow.
class HeadlessEngine {
 public:
  static constexpr PixelSize kDefaultPixels{540, 960};

  explicit HeadlessEngine(PixelSize pixels = kDefaultPixels,
                          std::shared_ptr<Platform::VirtualClock> wallClock = nullptr);
  ~HeadlessEngine();

  Stage& GetStage() { return stage_; }
  Renderer& GetRenderer() { return loop_.GetRenderer(); }
  FrameLoop& Loop() { return loop_; }
  Engine::Automation& Automation() { return automation_; }

  // Loads the scene and runs one frame; throws when no scene has that name.
  void LoadScene(const std::string& name);
  // One frame of 1/30 s.
  void Frame();
  // Frames of 1/30 s until `seconds` passed (at least one).
  void Step(double seconds);

  Node* Find(std::string_view path) { return stage_.Find(path); }
  // The active node at `path`; throws when there is none.
  Node& Get(std::string_view path);
  // The text shown by the node (or the first label under it); throws when it shows none.
  std::string TextOf(std::string_view path);

  void Tap(std::string_view path);
  void Drag(std::string_view path, float dx, float dy, double seconds = 0.3);
  void Type(std::string_view text);
  void Press(Key key);

  bool CaptureScreen(const std::filesystem::path& path);
  bool CaptureElement(std::string_view path, const std::filesystem::path& file);

 private:
  static void Check(const Engine::Automation::Failure& failure);

  Stage stage_;
  HeadlessBackend backend_;
  FrameLoop loop_;
  Engine::Automation automation_;
};

}  // namespace Engine
