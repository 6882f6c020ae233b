/*
 * Opens the share sheet over an empty scene and taps its rows, checking the clipboard, the saved
 * files, the opened address and the drawn picture. The fixture swaps in a recording opener, an
 * in-memory clipboard and a virtual clock, so nothing reaches the desktop and file names can be
 * foretold. Opening, tapping and closing are followed by a frame where the test needs the sheet's
 * new state. The shared opener and clipboard are put back or removed after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/reactivex/MainThread.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "platform/engine/Capture.h"
#include "platform/engine/PngFile.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/engine/widgets/Clipboard.h"
#include "platform/share/DesktopShareSheet.h"
#include "platform/urls/UrlOpener.h"
#include "platform/urls/testing/RecordingUrlOpener.h"
#include "tests/support/TemporaryFolder.h"

namespace Platform {
namespace {

class DesktopShareSheetTest : public testing::Test {
 protected:
  void SetUp() override {
    Morvane::Reactivex::MainThread::Reset();
    Engine::SceneRegistry::Register("ShareSheetTestScene", [](Engine::Node&) {});
    engine.LoadScene("ShareSheetTestScene");
    clock->SetTimeZone("Europe/Madrid");
    // The same moment is 09:30:15 in UTC, so a file name made without the time zone would show the
    // wrong hour.
    clock->SetNow(1'773'567'015LL * Clock::kTicksPerSecond);  // 2026-03-15 10:30:15 in Madrid
    // The earlier opener is kept so that TearDown can put it back for other tests.
    previousOpener = UrlOpener::Use(opener);
    Engine::Clipboard::Install(clipboard);
    // These tests only ask whether copies of the file exist, so it need not be a real picture.
    std::ofstream(picture) << "png bytes";
  }
  void TearDown() override {
    UrlOpener::Use(previousOpener);
    Engine::Clipboard::Install(nullptr);
    Morvane::Reactivex::MainThread::Reset();
  }

  // The sheet object is a temporary and is gone after this statement, so the sheet on screen has
  // to work without it. The frame then brings the opened sheet up to date before a test taps it.
  void Open(ShareRequest request) {
    DesktopShareSheet([] { return ShareSheetTexts{}; }, folder.Path() / "Pictures" / "Tidewell")
        .Open(request);
    engine.Frame();
  }

  ScopedClock<VirtualClock> clock;
  Engine::HeadlessEngine engine;
  TestSupport::TemporaryFolder folder;
  // Members are built in the order they are declared, so folder has to stay above picture.
  std::filesystem::path picture = folder.Path() / "Tidewell.png";
  std::shared_ptr<Testing::RecordingUrlOpener> opener =
      std::make_shared<Testing::RecordingUrlOpener>();
  std::shared_ptr<UrlOpener> previousOpener;
  std::shared_ptr<Engine::MemoryClipboard> clipboard = std::make_shared<Engine::MemoryClipboard>();
};

TEST_F(DesktopShareSheetTest, CopyTextPutsTheTextOnTheClipboardAndCloses) {
  Open({"Three weeks harm-free\n#Tidewell", "Tidewell", picture});
  EXPECT_EQ(engine.TextOf("ShareSheet/copyTextRow"), "Copy text");
  engine.Tap("ShareSheet/copyTextRow");
  engine.Frame();
  EXPECT_EQ(clipboard->GetText(), "Three weeks harm-free\n#Tidewell");
  EXPECT_EQ(engine.Find("ShareSheet"), nullptr);
}

TEST_F(DesktopShareSheetTest, SavePictureKeepsEachPictureUnderItsDateAndTime) {
  // Both rounds fall in the same second of the virtual clock, so they compete for one name. The
  // time is written with dots because Windows does not allow colons in file names.
  for (int i = 0; i < 2; ++i) {
    Open({std::nullopt, "Tidewell", picture});
    engine.Tap("ShareSheet/savePictureRow");
    engine.Frame();
  }
  const std::filesystem::path saved = folder.Path() / "Pictures" / "Tidewell";
  EXPECT_TRUE(std::filesystem::exists(saved / "Tidewell 2026-03-15 10.30.15.png"));
  EXPECT_TRUE(std::filesystem::exists(saved / "Tidewell 2026-03-15 10.30.15 (2).png"))
      << "a second picture in the same second keeps the first";
}

TEST_F(DesktopShareSheetTest, SendByEmailOpensAMessageWithTheSubjectAndText) {
  Open({"Day 3 & counting\n#Tidewell", "Tidewell", std::nullopt});
  engine.Tap("ShareSheet/sendEmailRow");
  // The body is percent-encoded: a bare & would start another field and a bare # would end the
  // query, so they become %26 and %23, and the line break becomes %0A.
  EXPECT_EQ(opener->opened,
            std::vector<std::string>{
                "mailto:?subject=Tidewell&body=Day%203%20%26%20counting%0A%23Tidewell"});
}

TEST_F(DesktopShareSheetTest, RowsWithNothingToActOnDoNothingAndBackCloses) {
  Open({std::nullopt, "Tidewell", std::nullopt});
  // Known text is put on the clipboard first, so that a row which wrote anything, even an empty
  // text, would be noticed.
  clipboard->SetText("kept");
  // Tapping a row that cannot be used throws in this engine, and the test relies on that to show
  // the row is disabled.
  EXPECT_THROW(engine.Tap("ShareSheet/copyTextRow"), std::runtime_error) << "no text to copy";
  EXPECT_THROW(engine.Tap("ShareSheet/savePictureRow"), std::runtime_error) << "no picture to save";
  engine.Frame();
  EXPECT_EQ(clipboard->GetText(), "kept");
  ASSERT_NE(engine.Find("ShareSheet"), nullptr) << "a dimmed row does not close the sheet";
  engine.Press(Engine::Key::Back);
  engine.Frame();
  EXPECT_EQ(engine.Find("ShareSheet"), nullptr);
}

// The sheet over a screen, kept for review in the build folder; its rows must sit in the bottom
// part of the screen and be drawn in the sheet's colours.
TEST_F(DesktopShareSheetTest, TheSheetRisesFromTheBottomEdge) {
  Open({"text", "Tidewell", picture});
  const char* build = std::getenv("TIDEWELL_BUILD_DIR");
  // Without the build folder's variable the picture goes to the temporary folder, so the test
  // still runs on its own.
  const std::filesystem::path shots =
      build != nullptr ? std::filesystem::path(build) / "shots" / "share" : folder.Path();
  std::filesystem::create_directories(shots);
  ASSERT_TRUE(engine.CaptureScreen(shots / "sheet.png"));
  const auto png = Engine::PngFile::Read(shots / "sheet.png");
  ASSERT_TRUE(png);
  // Two points of the middle column are compared, one 4 pixels above the bottom edge and one 8
  // pixels below the top.
  EXPECT_NE(png->Rgb(png->width / 2, png->height - 4), png->Rgb(png->width / 2, 8))
      << "the sheet's surface differs from the dimmed screen above it";
  for (const char* row :
       {"ShareSheet/copyTextRow", "ShareSheet/savePictureRow", "ShareSheet/sendEmailRow"}) {
    // The row's bounds are turned into picture pixels, so they can be compared with the size of
    // the captured file.
    const Engine::PixelRect pixels = Engine::Capture::PixelsOf(engine.GetStage(), engine.Get(row));
    EXPECT_GT(pixels.y, png->height / 2) << row;
    EXPECT_LE(pixels.y + pixels.height, png->height) << row;
  }
}

}  // namespace
}  // namespace Platform
