#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "libs/localizations/Language.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Node.h"
#include "platform/engine/Theme.h"
#include "platform/engine/Viewport.h"
#include "platform/engine/headless/HeadlessEngine.h"

// What the "it fits in both languages" screen tests share: the languages and window they check,
// the edges a screen may reach, the cut-text check and the screenshots left for a person to look
// at. The tests keep their own expectations; these only remove the copies.
namespace TestSupport::Layout {

using Morvane::Localizations::Language;

// The smallest window the app is laid out for.
inline constexpr Engine::PixelSize kSmallWindow{450, 800};
// Layout rounds to fractions of a canvas unit; edges are compared with this much slack.
inline constexpr float kSlack = 0.5f;
// The furthest right a screen's content may reach: the canvas less the screen margin.
inline constexpr float kContentRight =
    Engine::Viewport::kCanvasWidth - Engine::Theme::Space::ScreenMargin + kSlack;
inline constexpr float kCanvasBottom = Engine::Viewport::kCanvasHeight;

// The languages the app ships, each of which every screen must fit.
inline constexpr Language kLanguages[] = {Language::English, Language::Spanish};

// The text sizes every screen must fit: the default and the largest a person can choose.
inline constexpr float kTextScales[] = {1.0f, 1.5f};

// Runs `body` once per language the app ships and text size, with that language and size
// selected and both in the trace of any failure. The text size goes back to 1 afterwards.
void ForEachLanguage(const std::function<void(Language)>& body);

// The language's name as the screenshots use it ("English").
std::string NameOf(Language language);
// "English_450x800", with "_text1.5" added when the text size is not the default.
std::string ShotName(Language language, Engine::PixelSize window = kSmallWindow);

// Whether the label on the node shortened its text with "…" instead of showing all of it.
bool IsCut(const Engine::Node& node);
// Expects the label at each path to show all of its text.
void ExpectNotCut(Engine::HeadlessEngine& engine, std::initializer_list<const char*> paths);
// The path of every active label under `node` that shortened its text.
std::vector<std::string> CutLabels(Engine::Node& node);

// Every active label under `node` whose text runs past the rectangle it is given (the letters
// of all its lines, laid out at the current text size, reach out of the box) or into a
// sibling's text, picture or control, each as "path: what is wrong". Labels that shorten their
// text with "…" stay within their box; CutLabels() finds those.
std::vector<std::string> OverflowingLabels(Engine::Node& node);

// Saves a screenshot as $TIDEWELL_BUILD_DIR/shots/<folder>/<name>.png. Without the variable
// (a test run by hand) it saves nothing and returns false, so a test can skip extra steps that
// only serve the screenshots.
bool SaveShot(Engine::HeadlessEngine& engine, const std::string& folder, const std::string& name);

}  // namespace TestSupport::Layout
