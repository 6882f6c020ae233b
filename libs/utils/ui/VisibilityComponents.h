#pragma once

#include "libs/utils/PlatformUtils.h"
#include "libs/utils/ui/DestroyChild.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

// Components that decide once, when their node is created, whether the node stays: they let a
// layout keep platform-only or debug-only pieces without code in the screen.
namespace Morvane::Utils::UI {

// Keeps its node only in the Android build.
class OnlyAndroid : public Engine::Component {
 protected:
  void OnCreate() override { GetNode().SetActive(PlatformUtils::IsAndroid()); }
};

// Keeps its node only in the iOS build.
class OnlyIos : public Engine::Component {
 protected:
  void OnCreate() override { GetNode().SetActive(PlatformUtils::IsiOS()); }
};

// Keeps its node only in development builds.
class OnlyDebug : public Engine::Component {
 protected:
  void OnCreate() override { GetNode().SetActive(PlatformUtils::IsDevelopmentBuild()); }
};

// Starts its node hidden; code shows it when it is wanted.
class StartDeactivate : public Engine::Component {
 protected:
  void OnCreate() override { GetNode().SetActive(false); }
};

// Empties its node: the children a layout drew as placeholders go, and code fills it.
class AwakeEmpty : public Engine::Component {
 protected:
  void OnCreate() override { DestroyChild(GetNode()); }
};

}  // namespace Morvane::Utils::UI
