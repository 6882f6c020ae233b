/*
 * Steps a headless engine through the splash screen's logo animation and reads the logo's opacity.
 * The logo fades in over one second after loading; Hide fades it out over another second and
 * reports when that is done.
 */
#include <gtest/gtest.h>

#include "app/screens/splash/SplashScene.h"
#include "app/screens/splash/SplashView.h"
#include "core/reactivex/MainThread.h"
#include "platform/engine/headless/HeadlessEngine.h"

namespace Application::Core::View::Screens::Splash {
namespace {

class SplashViewTest : public testing::Test {
 protected:
  void SetUp() override {
    Morvane::Reactivex::MainThread::Reset();
    SplashScene::Register();
  }

  float LogoAlpha() { return engine.Get("SplashView/logo").Alpha(); }

  Engine::HeadlessEngine engine;
};

TEST_F(SplashViewTest, TheLogoFadesInOverASecondAndOutWhenHidden) {
  engine.LoadScene(SplashScene::kName);
  EXPECT_LT(LogoAlpha(), 0.1f);
  engine.Step(1.0);
  EXPECT_FLOAT_EQ(LogoAlpha(), 1.0f);

  bool reported = false;
  // At 0.5 seconds the logo is about half visible and nothing is reported; the next step brings
  // the total to 1.05, just past the end.
  auto hidden = SplashView::Hide().Subscribe([&] { reported = true; });
  engine.Step(0.5);
  EXPECT_NEAR(LogoAlpha(), 0.5f, 0.05f);
  EXPECT_FALSE(reported);
  engine.Step(0.55);
  EXPECT_FLOAT_EQ(LogoAlpha(), 0.0f);
  EXPECT_TRUE(reported);
}

TEST_F(SplashViewTest, ASplashShownAfterTheHideSignalKeepsItsLogo) {
  // Hide is signalled with no splash on stage. One loaded later must not act on that old signal,
  // even after three seconds.
  SplashView::Hide().Subscribe();
  engine.LoadScene(SplashScene::kName);
  engine.Step(3);
  EXPECT_FLOAT_EQ(LogoAlpha(), 1.0f);
}

}  // namespace
}  // namespace Application::Core::View::Screens::Splash
