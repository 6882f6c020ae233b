// Automation scripts: any text must end in a result or a failure naming the line, never a crash.
// The scene is small and fixed; `shot` lines are dropped (they only write files) and numbers
// of seconds are cut to one digit, because a `wait 86400` is a day of frames and tells the
// parser nothing new.
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/automation/ScriptRunner.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::string Tame(std::string_view text) {
  std::string out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    const std::size_t first = line.find_first_not_of(" \t");
    const bool shot = first != std::string_view::npos && line.substr(first).starts_with("shot");
    if (!shot) {
      int digits = 0;
      for (char c : line) {
        digits = std::isdigit(static_cast<unsigned char>(c)) ? digits + 1 : 0;
        if (digits <= 1) out.push_back(c);
      }
      out.push_back('\n');
    }
    start = end + 1;
  }
  return out;
}

Engine::HeadlessEngine& SharedEngine() {
  static Engine::HeadlessEngine* engine = [] {
    Engine::SceneRegistry::Register("FuzzScene", [](Engine::Node& root) {
      Engine::Node& title = root.AddChild("title");
      title.SetRect({0, 0, 1080, 100});
      title.AddComponent<Engine::Label>("Title");
      Engine::Node& button = root.AddChild("panel").AddChild("button");
      button.SetRect({100, 400, 400, 200});
      button.AddComponent<Engine::Panel>();
      button.AddComponent<Engine::Button>();
      root.AddChild("gone").SetActive(false);
    });
    auto* created = new Engine::HeadlessEngine();
    return created;
  }();
  return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Quiet();
  if (size > 4096) return -1;
  Engine::HeadlessEngine& engine = SharedEngine();
  engine.LoadScene("FuzzScene");
  Engine::ScriptRunner runner(engine.Automation(), std::filesystem::temp_directory_path());
  std::ostringstream out;
  runner.SetOutput(out);
  (void)runner.Run(Tame(Fuzz::Text(data, size)), "fuzz.script");
  return 0;
}
