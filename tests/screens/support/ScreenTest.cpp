#include "tests/screens/support/ScreenTest.h"

#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "tests/support/ProcessReset.h"

namespace TestSupport {

void ScreenTest::SetUp() { ResetProcess(); }

// Nothing a test registered or left running outlives it.
void ScreenTest::TearDown() { ResetProcess(); }

void ScreenTest::RegisterStandInHome() {
  Engine::SceneRegistry::Register("HomeScene", [](Engine::Node& root) { root.AddChild("home"); });
}

}  // namespace TestSupport
