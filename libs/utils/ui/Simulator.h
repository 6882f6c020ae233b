#pragma once

namespace Morvane::Utils::UI {

// Phones whose cut-outs a development build can pretend to have (Tab cycles through them).
enum class Simulator { None = 0, iPhoneX = 1, iPhoneXsMax = 2 };

}  // namespace Morvane::Utils::UI
