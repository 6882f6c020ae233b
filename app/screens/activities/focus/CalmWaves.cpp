#include "app/screens/activities/focus/CalmWaves.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/engine/Node.h"
#include "platform/engine/Painter.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Activities::Focus {
namespace {

namespace Theme = Engine::Theme;

struct WaveLayer {
  float level;   // the wave's rest height, a share of the node's height from the top
  float height;  // its swell, in canvas units
  float length;  // its wave length, in canvas units
  float period;  // seconds for one wave length to pass
  Engine::Color color;
};

constexpr std::array<WaveLayer, 3> kLayers{{
    {0.62f, 36, 1400, 26, Engine::WithAlpha(Theme::Tide, 0.12f)},
    {0.70f, 30, 1100, 21, Engine::WithAlpha(Theme::Sea, 0.22f)},
    {0.79f, 26, 900, 17, Engine::WithAlpha(Theme::Sea, 0.45f)},
}};
constexpr float kPointStep = 36;
constexpr double kTwoPi = 2 * std::numbers::pi;

}  // namespace

void CalmWaves::Update(float deltaTime) {
  time_ += deltaTime;
  sinceRedraw_ += deltaTime;
  if (sinceRedraw_ < 1.0 / kRedrawsPerSecond) return;
  sinceRedraw_ = 0;
  Invalidate();
}

void CalmWaves::DrawWave(Engine::Painter& painter, size_t layer) const {
  const WaveLayer& wave = kLayers[layer];
  const Engine::Rect rect = GetNode().LocalRect();
  const float rest = rect.y + rect.height * wave.level;
  const double phase = kTwoPi * time_ / wave.period;
  points_.clear();
  for (float x = 0; x <= rect.width + kPointStep; x += kPointStep) {
    const double u = kTwoPi * x / wave.length;
    // Two swells of different lengths, so the sea never repeats exactly.
    const double y =
        std::sin(u - phase) + 0.4 * std::sin(1.7 * u + 0.6 * phase + static_cast<double>(layer));
    points_.push_back({rect.x + x, rest + static_cast<float>(y * wave.height)});
  }
  points_.push_back({rect.x + rect.width + kPointStep, rect.Bottom()});
  points_.push_back({rect.x, rect.Bottom()});
  painter.FillPolygon(points_, wave.color);
}

void CalmWaves::Draw(Engine::Painter& painter) {
  const Engine::Rect rect = GetNode().LocalRect();
  // The light: a slow breath in and out, ten seconds a round.
  const double breath = 0.5 - 0.5 * std::cos(kTwoPi * time_ / kBreathSeconds);
  const Engine::Vec2 centre{rect.x + rect.width / 2, rect.y + rect.height * 0.39f};
  const float radius = rect.width * (0.2f + 0.03f * static_cast<float>(breath));
  painter.FillCircle(centre, radius * 1.35f,
                     Engine::WithAlpha(Theme::TideLight, 0.6f + 0.4f * static_cast<float>(breath)));
  painter.FillCircle(centre, radius,
                     Engine::WithAlpha(Theme::Sea, 0.18f + 0.12f * static_cast<float>(breath)));
  for (size_t layer = 0; layer < kLayers.size(); ++layer) DrawWave(painter, layer);
}

}  // namespace Application::Core::View::Screens::Activities::Focus
