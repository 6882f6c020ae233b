#include "tests/screens/support/ScreenTest.h"

#include "app/infra/providers/DependencyProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "libs/localizations/Language.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/navigation/NavigationService.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"

namespace TestSupport {

using Application::Core::Infra::Providers::DependencyProvider;
using Application::Core::Infra::Providers::NavigationProvider;
using Morvane::Localizations::LocalizationService;

void ScreenTest::SetUp() {
  DependencyProvider::Clear();
  Morvane::Navigation::NavigationService::Reset();
  NavigationProvider::Reset();
  LocalizationService::Load();
  LocalizationService::SetApplicationLanguage(Morvane::Localizations::Language::English);
}

// No service a test registered outlives it.
void ScreenTest::TearDown() { DependencyProvider::Clear(); }

void ScreenTest::RegisterStandInHome() {
  Engine::SceneRegistry::Register("HomeScene", [](Engine::Node& root) { root.AddChild("home"); });
}

}  // namespace TestSupport
