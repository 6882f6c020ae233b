/*
 * Shares text and pictures through a recording sheet and checks what request it receives and when.
 * Sharing returns a cold stream: subscribing starts it, and the request reaches the sheet at the
 * end of the next frame, so each test subscribes before it runs that frame. Pictures are written
 * to a file in a temporary cache and read back to check their size and colours.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/reactivex/MainThread.h"
#include "libs/share/ShareService.h"
#include "platform/engine/Capture.h"
#include "platform/engine/Panel.h"
#include "platform/engine/PngFile.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/share/testing/RecordingShareSheet.h"
#include "tests/support/TemporaryFolder.h"

namespace Morvane::Share {
namespace {

using Reactivex::MainThread;

// A screen in the app's background colour with one Sea-coloured card on it.
class ShareServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    MainThread::Reset();
    Engine::SceneRegistry::Register("ShareTestScene", [](Engine::Node& root) {
      root.AddComponent<Engine::Panel>(Engine::Theme::Background);
      Engine::Node& card = root.AddChild("card");
      // The card leaves background on every side, so a capture cut too wide would pick up a second
      // colour.
      card.SetRect({140, 400, 800, 600});
      card.AddComponent<Engine::Panel>(Engine::Theme::Sea);
    });
    engine.LoadScene("ShareTestScene");
  }
  void TearDown() override { MainThread::Reset(); }

  Engine::HeadlessEngine engine;
  TestSupport::TemporaryFolder cache;
  std::shared_ptr<Platform::Testing::RecordingShareSheet> sheet =
      std::make_shared<Platform::Testing::RecordingShareSheet>();
  // The service is built from sheet and cache, so both have to be declared above it.
  ShareService service{sheet, cache.Path() / "share"};
};

TEST_F(ShareServiceTest, TheSheetOpensAtTheEndOfTheNextFrameWithTheTextSubjectAndScreen) {
  const auto stream = service.Share("a text", true);
  engine.Frame();
  EXPECT_TRUE(sheet->requests.empty()) << "nothing happens before subscribing";

  int values = 0;
  bool completed = false;
  stream.Subscribe([&values] { ++values; }, [&completed] { completed = true; });
  EXPECT_TRUE(sheet->requests.empty()) << "the capture waits for the frame to be complete";
  engine.Frame();

  ASSERT_EQ(sheet->requests.size(), 1u);
  const Platform::ShareRequest& request = sheet->requests[0];
  EXPECT_EQ(request.text, std::optional<std::string>("a text"));
  EXPECT_EQ(request.subject, "Tidewell");
  ASSERT_TRUE(request.image);
  EXPECT_EQ(*request.image, cache.Path() / "share" / "Tidewell.png");
  const auto png = Engine::PngFile::Read(*request.image);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 540);
  EXPECT_EQ(png->height, 960);
  EXPECT_FALSE(png->hasAlpha);
  EXPECT_EQ(values, 1);
  EXPECT_TRUE(completed);

  // A further frame shows that the subscription does not stay attached to later frames.
  engine.Frame();
  EXPECT_EQ(sheet->requests.size(), 1u) << "one subscription, one share";
}

TEST_F(ShareServiceTest, AnElementCaptureHoldsExactlyThatElement) {
  const Engine::Node& card = engine.Get("card");
  // Subscribing without handlers is enough to start the share.
  service.Share(std::nullopt, true, &card).Subscribe();
  engine.Frame();

  ASSERT_EQ(sheet->requests.size(), 1u);
  EXPECT_FALSE(sheet->requests[0].text);
  const auto png = Engine::PngFile::Read(*sheet->requests[0].image);
  ASSERT_TRUE(png);
  // The expected size comes from the engine's own conversion to pixels, so the test does not
  // repeat its rounding.
  const Engine::PixelRect pixels = Engine::Capture::PixelsOf(engine.GetStage(), card);
  EXPECT_EQ(png->width, pixels.width);
  EXPECT_EQ(png->height, pixels.height);
  const uint32_t sea = 0x1FA89A;
  // Two opposite corners in the card's colour and a single colour overall prove the cut: one extra
  // row or column of background would add a second colour.
  EXPECT_EQ(png->Rgb(0, 0), sea);
  EXPECT_EQ(png->Rgb(png->width - 1, png->height - 1), sea);
  EXPECT_EQ(png->DistinctColors(), 1u);
}

TEST_F(ShareServiceTest, ATextOnlyShareTakesNoPictureAndAnEndedSubscriptionSharesNothing) {
  service.Share("only words", false).Subscribe();
  // This subscription ends before the frame does, so its capture is never taken. The one request
  // below must therefore be the text share.
  service.Share("never", true).Subscribe().Dispose();
  engine.Frame();
  ASSERT_EQ(sheet->requests.size(), 1u);
  EXPECT_EQ(sheet->requests[0].text, std::optional<std::string>("only words"));
  EXPECT_FALSE(sheet->requests[0].image);
  // Neither share may leave a picture behind, so the capture file must not exist.
  EXPECT_FALSE(std::filesystem::exists(service.CaptureFile()));
}

}  // namespace
}  // namespace Morvane::Share
