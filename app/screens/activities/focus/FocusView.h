#pragma once

#include "platform/engine/Component.h"

namespace Application::Core::View::Screens::Activities::Focus {

// A calm view to rest the eyes on. Everything it shows moves by itself; the screen has no
// behaviour of its own beyond the back arrow.
class FocusView : public Engine::Component {};

}  // namespace Application::Core::View::Screens::Activities::Focus
