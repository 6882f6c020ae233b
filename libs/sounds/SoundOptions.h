#pragma once

namespace Morvane::Sounds {

// Which sound a button makes when clicked: none, the shared default click, or its own clip.
enum class SoundOptions { None = 0, Default = 1, Custom = 2 };

}  // namespace Morvane::Sounds
