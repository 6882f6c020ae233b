#pragma once

#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/screens/support/ScreenTest.h"
#include "tests/screens/support/ScreenTestClock.h"

namespace TestSupport {

// A screen test on a phone-sized headless engine that moves a virtual wall clock, so dates and
// counters follow the frames a test steps.
class ClockedScreenTest : public ScreenTest {
 protected:
  ScreenTestClock clock_;
  Engine::HeadlessEngine engine_{{450, 800}, clock_.Get()};
};

}  // namespace TestSupport
