#include "tests/screens/support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "libs/localizations/LanguageNames.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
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

// How much of one line's height the letters may reach out of their label's box.
constexpr float kLineLeeway = 0.25f;

// The rectangle `local` (in the node's own units) on the canvas.
Engine::Rect ToCanvas(const Engine::Node& node, Engine::Rect local) {
  const Engine::Rect own = node.LocalRect();
  const Engine::Rect canvas = node.CanvasBounds();
  const float sx = own.width > 0 ? canvas.width / own.width : 1;
  const float sy = own.height > 0 ? canvas.height / own.height : 1;
  return {canvas.x + (local.x - own.x) * sx, canvas.y + (local.y - own.y) * sy, local.width * sx,
          local.height * sy};
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  return std::min(a.Right(), b.Right()) - std::max(a.x, b.x) > 2 * kSlack &&
         std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y) > 2 * kSlack;
}

bool Covers(const Engine::Rect& outer, const Engine::Rect& inner) {
  return outer.x <= inner.x + kSlack && outer.y <= inner.y + kSlack &&
         outer.Right() >= inner.Right() - kSlack && outer.Bottom() >= inner.Bottom() - kSlack;
}

Engine::Label* TextOf(const Engine::Node& node) {
  auto* label = node.GetComponent<Engine::Label>();
  return label && !label->Text().empty() ? label : nullptr;
}

// What a sibling shows on the canvas that text must keep clear of: its text, or the box of its
// picture or control. Nothing for a sibling that only groups or lays out others.
std::optional<Engine::Rect> ShownArea(Engine::Node& node) {
  if (!node.ActiveInHierarchy() || node.IsDestroyed()) return std::nullopt;
  if (Engine::Label* label = TextOf(node)) return ToCanvas(node, label->TextRect(true));
  if (node.GetComponent<Engine::Button>() || node.GetComponent<Engine::Image>())
    return node.CanvasBounds();
  return std::nullopt;
}

std::string Units(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

void CheckOverflow(Engine::Node& node, std::vector<std::string>& found) {
  if (!node.ActiveInHierarchy() || node.IsDestroyed()) return;
  if (Engine::Label* label = TextOf(node); label && !label->IsEllipsized()) {
    // Up and down, what the letters cover: pango's spacing around the lines may stand out of a
    // box made for the design's line height, and so may an accent or a descender by a little,
    // but a line that wrapped past the box reaches out by most of a line. Sideways the lines
    // as laid out, which wrapping keeps inside unless a word cannot be broken.
    const Engine::Rect box = node.LocalRect();
    const Engine::Rect ink = label->TextRect(true);
    const Engine::Rect laidOut = label->TextRect();
    const float leeway = kLineLeeway * laidOut.height / static_cast<float>(label->LineCount());
    const float past = std::max(ink.Bottom() - box.Bottom(), box.y - ink.y);
    if (past > leeway) {
      found.push_back(node.Path() + ": its " + std::to_string(label->LineCount()) +
                      " lines reach " + Units(past) + " past its box of " + Units(box.height));
    } else if (laidOut.x < box.x - kSlack || laidOut.Right() > box.Right() + kSlack) {
      found.push_back(node.Path() + ": its text is " + Units(laidOut.width) + " wide in a box of " +
                      Units(box.width));
    }
    const Engine::Rect drawn = ToCanvas(node, ink);
    const Engine::Rect own = node.CanvasBounds();
    if (Engine::Node* parent = node.Parent()) {
      for (const auto& sibling : parent->Children()) {
        if (sibling.get() == &node) continue;
        const std::optional<Engine::Rect> area = ShownArea(*sibling);
        // A sibling under the whole label is its background, not a neighbour.
        if (!area || Covers(sibling->CanvasBounds(), own)) continue;
        if (Overlap(drawn, *area))
          found.push_back(node.Path() + ": its text runs into " + sibling->Name());
      }
    }
  }
  for (const auto& child : node.Children()) CheckOverflow(*child, found);
}

}  // namespace

std::vector<std::string> OverflowingLabels(Engine::Node& node) {
  std::vector<std::string> found;
  CheckOverflow(node, found);
  return found;
}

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
