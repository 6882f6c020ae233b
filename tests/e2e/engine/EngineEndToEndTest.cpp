/*
 * Runs the built application as a separate process and judges it by its exit code, its printed
 * output and the files it leaves behind. Shell starts each command line and collects the output;
 * Tidewell adds a data folder inside the test's temporary folder, and TidewellWithout leaves that
 * option out. In these tests a finished script exits with 0, a failed script command with 1 and a
 * start that is refused with 2.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/engine/PngFile.h"
#include "tests/support/TemporaryFolder.h"

namespace {

struct Outcome {
  // Stays -1 when the command could not be started or did not exit normally, a value that no real
  // exit status can have.
  int exitCode;
  std::string output;  // stdout and stderr together
};

std::string FromEnvironment(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as unset, so the path built at compile time is used.
  return value && *value ? value : fallback;
}
std::string Binary() {
  return FromEnvironment("TIDEWELL_BUILD_DIR", ENGINE_E2E_BUILD_DIR) + "/app/tidewell";
}
std::string Source(const std::string& relative) {
  return FromEnvironment("TIDEWELL_SOURCE_DIR", ENGINE_E2E_SOURCE_DIR) + "/" + relative;
}

// Runs a shell command line and keeps what it printed.
Outcome Shell(const std::string& line) {
  // The redirection applies to the last command of the line only, so a sequence of commands needs
  // its own redirections inside.
  std::string command = line + " 2>&1";
  Outcome run{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  int status = pclose(pipe);
  // pclose returns a wait status, not the exit code, so the code has to be extracted from it.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// `arguments` go to the binary as they stand, after `environment` (a command prefix like env).
Outcome TidewellWithout(const std::string& arguments, const std::string& environment = "") {
  // Single quotes let the path contain spaces, but a single quote within the path would end the
  // quoting early.
  return Shell(environment + " '" + Binary() + "' " + arguments);
}

// Every run keeps its data in `dataDir`, never in the user's own data folder.
Outcome Tidewell(const std::filesystem::path& dataDir, const std::string& arguments,
                 const std::string& environment = "") {
  return TidewellWithout("--data-dir '" + dataDir.string() + "' " + arguments, environment);
}

class EndToEnd : public testing::Test {
 protected:
  // Must stay above data, whose initializer uses it. Nothing here creates the data folder itself.
  TestSupport::TemporaryFolder folder;
  std::filesystem::path data = folder.Path() / "data";
};

TEST_F(EndToEnd, TheGalleryScriptTapsTypesDragsAndTakesAShot) {
  Outcome run = Tidewell(data, "--headless --scene Gallery --size 450x800 --script '" +
                                   Source("tests/e2e/engine/gallery.script") + "' --shots '" +
                                   folder.Path().string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto png = Engine::PngFile::Read(folder.Path() / "gallery.png");
  ASSERT_TRUE(png) << "the shot decodes";
  EXPECT_EQ(png->width, 450);
  EXPECT_EQ(png->height, 800);
  EXPECT_FALSE(png->hasAlpha);
  // An evenly filled picture would have the right size too, so the number of colours shows that
  // something was drawn.
  EXPECT_GT(png->DistinctColors(), 50u) << "not blank";
}

TEST_F(EndToEnd, AFailingCommandExitsWithOneAndNamesTheLine) {
  auto script = folder.Path() / "fail.script";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the application reads it.
  std::ofstream(script)
      << "expect-scene Gallery\n# a comment\ntap disabledButton\ntap primaryButton\n";
  Outcome run = Tidewell(data, "--headless --scene Gallery --script '" + script.string() + "'");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, "tidewell: " + script.string() +
                            ":3: tap disabledButton: \"disabledButton\" is not interactable\n");
}

TEST_F(EndToEnd, WithoutADisplayTheWindowedRunSaysWhatToDo) {
  Outcome run = Tidewell(data, "", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("xvfb-run"), std::string::npos) << run.output;
}

// The same input path with a real SDL window, on a virtual display; real time, so a few seconds.
TEST_F(EndToEnd, TheWindowRunsTheScriptUnderAVirtualDisplay) {
  // The shell's "command -v" returns nonzero when the tool is not installed, and the test is then
  // skipped instead of failing.
  if (std::system("command -v xvfb-run > /dev/null") != 0)
    GTEST_SKIP() << "xvfb-run is not installed";
  auto script = folder.Path() / "window.script";
  std::ofstream(script)
      << "tap primaryButton\nexpect-contains status Primary tapped\nshot window\n";
  // Option -a lets xvfb-run pick a free display number, so parallel runs do not collide. The dummy
  // driver removes the need for a sound device.
  Outcome run = Tidewell(data,
                         "--scene Gallery --size 360x640 --script '" + script.string() +
                             "' --shots '" + folder.Path().string() + "'",
                         "xvfb-run -a -s '-screen 0 800x800x24' env SDL_AUDIODRIVER=dummy");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto png = Engine::PngFile::Read(folder.Path() / "window.png");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 360);
  EXPECT_EQ(png->height, 640);
}

// A desktop that draws its text at 144 dpi starts a person who has not chosen a size at 150 %.
TEST_F(EndToEnd, TheWindowStartsAtTheDesktopsXftDpiWhenNoSizeWasChosen) {
  if (std::system("command -v xvfb-run > /dev/null && command -v xrdb > /dev/null") != 0)
    GTEST_SKIP() << "xvfb-run or xrdb is not installed";
  auto resources = folder.Path() / "Xresources";
  // 96 dpi is the usual 100 %, so 144 / 96 = 1.5 gives the expected 150 %.
  std::ofstream(resources) << "Xft.dpi: 144\n";
  auto script = folder.Path() / "dpi.script";
  // -noreset: otherwise the server starts afresh when xrdb, its only client, leaves, and forgets
  // the resources.
  std::ofstream(script) << "expect-text SettingsTextSizeView/value 150 %\n";
  const std::string run = "'" + Binary() + "' --data-dir '" + data.string() +
                          "' --scene SettingsScene --script '" + script.string() + "'";
  // xrdb and the application have to share one virtual display, with the resource merged first, so
  // both run in a single sh -c joined by &&.
  Outcome outcome = Shell(
      "xvfb-run -a -s '-screen 0 800x900x24 -noreset' env SDL_AUDIODRIVER=dummy sh -c \"xrdb "
      "-merge '" +
      resources.string() + "' && " + run + " 2>&1\"");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

TEST_F(EndToEnd, AnUnknownSceneOrOptionStopsTheStart) {
  EXPECT_EQ(Tidewell(data, "--headless --scene NoSuchScene").exitCode, 2);
  EXPECT_EQ(Tidewell(data, "--bogus").exitCode, 2);
  Outcome version = Tidewell(data, "--version");
  EXPECT_EQ(version.exitCode, 0);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(version.output.rfind("Tidewell ", 0), 0u);
}

// Before the virtual clock existed, such a date ended the process with an uncaught exception.
TEST_F(EndToEnd, ImpossibleOrExtremeDatesGiveTheUsageError) {
  // The first two dates do not exist in the calendar. The last two do, but lie at the extremes of
  // four-digit years, and they get the same usage error.
  for (const char* now : {"2026-02-30T10:00:00", "2026-04-31T10:00:00", "0001-01-01T00:00:00",
                          "9999-12-31T23:59:59"}) {
    Outcome run = Tidewell(data, std::string("--headless --scene Gallery --now ") + now);
    EXPECT_EQ(run.exitCode, 2) << now << ": " << run.output;
    EXPECT_NE(run.output.find("--now expects a real date-time"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Usage: tidewell"), std::string::npos) << run.output;
  }
}

TEST_F(EndToEnd, AHeadlessRunWithoutADataFolderRefusesAndLeavesTheHomeFolderAlone) {
  auto script = folder.Path() / "gallery.script";
  std::ofstream(script) << "expect-scene Gallery\n";
  const auto home = folder.Path() / "home";
  // Both variables are removed so that a setting on the developer's machine cannot supply a data
  // folder.
  const std::string environment =
      "env -u TIDEWELL_DATA_DIR -u XDG_DATA_HOME HOME='" + home.string() + "'";
  // Covers the option left out, given an empty separate value and given an empty value after the
  // equals sign. All three count as no folder.
  for (const char* dataDir : {"", "--data-dir '' ", "--data-dir= "}) {
    Outcome run = TidewellWithout(
        std::string(dataDir) + "--headless --scene Gallery --script '" + script.string() + "'",
        environment);
    EXPECT_EQ(run.exitCode, 2) << dataDir << ": " << run.output;
    EXPECT_NE(run.output.find("--data-dir"), std::string::npos) << run.output;
  }
  // The test never creates this folder, so its mere existence would show that the application
  // wrote there.
  EXPECT_FALSE(std::filesystem::exists(home)) << "nothing was written under the home folder";
}

}  // namespace
