#include "tests/screens/support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "libs/localizations/LanguageNames.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Label.h"
#include "platform/engine/TextSystem.h"

namespace TestSupport::Layout {

namespace {

// "1.5", "0.85": the scale as a person reads it.
std::string ScaleName(float scale) {
  char text[16];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(scale));
  return text;
}

}  // namespace

void ForEachLanguage(const std::function<void(Language)>& body) {
  for (float scale : kTextScales) {
    Engine::TextSystem::SetScale(scale);
    for (Language language : kLanguages) {
      SCOPED_TRACE(NameOf(language) + " at text size " + ScaleName(scale));
      Morvane::Localizations::LocalizationService::SetApplicationLanguage(language);
      body(language);
    }
  }
  Engine::TextSystem::SetScale(1.0f);
}

std::string NameOf(Language language) {
  return std::string(Morvane::Localizations::ToName(language));
}

std::string ShotName(Language language, Engine::PixelSize window) {
  std::string name =
      NameOf(language) + "_" + std::to_string(window.width) + "x" + std::to_string(window.height);
  const float scale = Engine::TextSystem::Scale();
  if (scale != 1.0f) name += "_text" + ScaleName(scale);
  return name;
}

bool IsCut(const Engine::Node& node) {
  auto* label = node.GetComponent<Engine::Label>();
  return label != nullptr && label->IsEllipsized();
}

void ExpectNotCut(Engine::HeadlessEngine& engine, std::initializer_list<const char*> paths) {
  for (const char* path : paths) {
    EXPECT_FALSE(engine.Get(path).GetComponent<Engine::Label>()->IsEllipsized()) << path;
  }
}

std::vector<std::string> CutLabels(Engine::Node& node) {
  std::vector<std::string> cut;
  if (!node.ActiveInHierarchy()) return cut;
  if (IsCut(node)) cut.push_back(node.Path());
  for (const auto& child : node.Children()) {
    for (std::string& path : CutLabels(*child)) cut.push_back(std::move(path));
  }
  return cut;
}

bool SaveShot(Engine::HeadlessEngine& engine, const std::string& folder, const std::string& name) {
  const char* build = std::getenv("TIDEWELL_BUILD_DIR");
  if (build == nullptr) return false;
  const std::filesystem::path path = std::filesystem::path(build) / "shots" / folder;
  std::filesystem::create_directories(path);
  engine.CaptureScreen(path / (name + ".png"));
  return true;
}

}  // namespace TestSupport::Layout
