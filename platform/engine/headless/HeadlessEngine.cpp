/*
 * Wires a stage, a headless backend, a frame loop and an Automation into one object. Automation
 * waits by running the loop, so its time passes as frames; the interaction helpers forward to it
 * and turn its returned reasons into exceptions.
 */
#include "platform/engine/headless/HeadlessEngine.h"

#include <stdexcept>

#include "platform/engine/Capture.h"

namespace Engine {

// Members are built in their declared order, stage and backend before the loop that is given both.
// The lambdas hold `this`, so the engine must stay at one address.
HeadlessEngine::HeadlessEngine(PixelSize pixels, std::shared_ptr<Platform::VirtualClock> wallClock)
    : backend_(pixels, std::move(wallClock)),
      loop_(backend_, stage_),
      automation_(
          stage_, [this](double seconds) { loop_.RunFor(seconds); },
          [this](const std::filesystem::path& path) {
            return Capture::Screen(stage_, loop_.GetRenderer(), path);
          }) {}

HeadlessEngine::~HeadlessEngine() = default;

void HeadlessEngine::LoadScene(const std::string& name) {
  if (!stage_.LoadScene(name)) throw std::runtime_error("no scene named \"" + name + "\"");
  Frame();
}

void HeadlessEngine::Frame() { loop_.RunFrame(); }

void HeadlessEngine::Step(double seconds) { loop_.RunFor(seconds); }

Node& HeadlessEngine::Get(std::string_view path) {
  std::string why;
  Node* node = automation_.Resolve(path, &why);
  if (!node) throw std::runtime_error(why);
  return *node;
}

std::string HeadlessEngine::TextOf(std::string_view path) {
  // Qualified because plain `Automation` inside this class names the accessor method. The result
  // is a pointer, null when there is no text to show.
  const std::string* text = Engine::Automation::TextOf(Get(path));
  if (!text) throw std::runtime_error("\"" + std::string(path) + "\" shows no text");
  return *text;
}

void HeadlessEngine::Check(const Engine::Automation::Failure& failure) {
  if (failure) throw std::runtime_error(*failure);
}

void HeadlessEngine::Tap(std::string_view path) { Check(automation_.Tap(path)); }

void HeadlessEngine::Drag(std::string_view path, float dx, float dy, double seconds) {
  Check(automation_.Drag(path, dx, dy, seconds));
}

void HeadlessEngine::Type(std::string_view text) { Check(automation_.Type(text)); }

void HeadlessEngine::Press(Key key) { Check(automation_.Press(key)); }

bool HeadlessEngine::CaptureScreen(const std::filesystem::path& path) {
  return Capture::Screen(stage_, loop_.GetRenderer(), path);
}

bool HeadlessEngine::CaptureElement(std::string_view path, const std::filesystem::path& file) {
  return Capture::Element(stage_, loop_.GetRenderer(), Get(path), file);
}

}  // namespace Engine
