#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Geometry.h"

// The design system in code: every colour, type style, spacing step, radius and shadow a screen
// uses comes from here, so the app keeps one calm look. Sizes are canvas units.
namespace Engine::Theme {

// --- Colours
inline constexpr Color Background = Hex(0xF4F7FB);
inline constexpr Color Surface = Hex(0xFFFFFF);
inline constexpr Color Ink = Hex(0x1B1F3B);
inline constexpr Color InkSoft = Hex(0x5B6178);
inline constexpr Color InkFaint = Hex(0xA0A4B8);
inline constexpr Color Tide = Hex(0x4561FF);
inline constexpr Color TideLight = Hex(0xE6EBFF);
// Tide for text on the Background or on Tide light, where the designed Tide gives only 4.4:1 and
// 4.0:1; this deeper Tide keeps 5.2:1 and 4.7:1 and looks the same.
inline constexpr Color TideText = Hex(0x3B57EE);
inline constexpr Color Sea = Hex(0x1FA89A);
inline constexpr Color SeaDeep = Hex(0x147A70);  // Sea surfaces that carry white text
inline constexpr Color Done = Hex(0x2E9900);
inline constexpr Color ToDo = Hex(0xFF6666);
inline constexpr Color HarmedDay = Hex(0xFF5E5E);
inline constexpr Color ChipOn = Hex(0x424242);
inline constexpr Color ChipOnText = Hex(0xFFFFFF);
inline constexpr Color ChipOff = Hex(0xF0F0F0);
inline constexpr Color ChipOffText = Hex(0x7A7A7A);
inline constexpr Color Border = Hex(0xD9DEEA);
inline constexpr Color White = Hex(0xFFFFFF);
inline constexpr Color Backdrop = Hex(0x1B1F3B, 0.4f);  // behind dialogs

// --- Type (Noto Sans)
enum class FontWeight { Regular = 400, Medium = 500, SemiBold = 600, Bold = 700 };

struct TextStyle {
  float size;
  FontWeight weight;
  float lineHeight;  // a multiple of the size
};

inline constexpr TextStyle Display{88, FontWeight::Bold, 1.15f};
inline constexpr TextStyle Title{60, FontWeight::SemiBold, 1.2f};
inline constexpr TextStyle Heading{46, FontWeight::SemiBold, 1.25f};
inline constexpr TextStyle Body{40, FontWeight::Regular, 1.4f};
inline constexpr TextStyle Label{36, FontWeight::Medium, 1.3f};
inline constexpr TextStyle Caption{30, FontWeight::Regular, 1.35f};
inline constexpr TextStyle Quote{44, FontWeight::Regular, 1.5f};

inline constexpr const char* kFontFamily = "Noto Sans";

// --- Space
namespace Space {
inline constexpr float XS = 8, S = 16, M = 24, L = 32, XL = 48, XXL = 64, XXXL = 96;
inline constexpr float ScreenMargin = 48;
inline constexpr float BetweenCards = 32;
inline constexpr float CardPadding = 48;
}  // namespace Space

// --- Shape
namespace Radius {
inline constexpr float Card = 40, Button = 36, Dialog = 48, Input = 32;
// Pills and chips: half their height; Panel treats any radius above half the height this way.
inline constexpr float Pill = 10000;
}  // namespace Radius

struct Shadow {
  Vec2 offset;
  float blur;
  Color color;
};
inline constexpr Shadow CardShadow{{0, 8}, 32, Hex(0x1B1F3B, 0.08f)};

// --- Components
inline constexpr float PrimaryButtonHeight = 136;
inline constexpr float UrgeButtonHeight = 200;
inline constexpr float DockHeight = 200;
inline constexpr float DockIconSize = 72;
inline constexpr float ChipHeight = 96;
inline constexpr float ChipPadding = 40;
inline constexpr float MinTouchTarget = 120;
inline constexpr float DialogWidth = 900;
inline constexpr float BorderWidth = 2;
inline constexpr Vec2 ToggleSize{120, 72};
inline constexpr float InactiveDockAlpha = 0.3f;

}  // namespace Engine::Theme
