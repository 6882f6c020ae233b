#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "libs/storage/StorageService.h"
#include "platform/preferences/SqlitePreferencesStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

extern char** environ;

// Every screen that writes the person's data, run through the real app with the process killed
// at chosen writes and syncs of the store (tests/faults/KillSwitch.cpp, preloaded). After each
// kill the data folder is opened the way the next start opens it: the database passes its
// integrity check, nothing was set aside as unreadable, everything the screen had shown as done
// before the kill is stored, every other value is either as it was or as the screen meant to
// leave it, and the app starts again.
//
// The kill points come from one traced run of each screen: by default a handful around the
// screen's own write (the last write before it, its first, middle and last writes, its first and
// last syncs and the sync after); with TIDEWELL_FAULTS_EXHAUSTIVE=1 (or the CMake option
// TIDEWELL_EXHAUSTIVE_FAULTS) every write and every sync of the whole run, start-up included.
namespace {

namespace fs = std::filesystem;
using Morvane::Storage::StorageService;
using Platform::SqlitePreferencesStore;

using Stored = std::function<std::optional<std::string>(const std::string& key)>;

// Something a screen stores: the keys it lives under, the line of output that shows it was
// acknowledged on screen (the script dumps the node that tells the person), and whether the
// stored keys hold it.
struct Value {
  std::vector<std::string> keys;
  std::string acknowledgement;
  std::function<bool(const Stored&)> holdsNew;
};

struct Scenario {
  const char* name = "";
  // Stored before anything runs.
  std::vector<std::pair<std::string, std::string>> seed = {};
  // A script run once through the app on the seeded folder to prepare it (for example to make
  // the backup a restore then brings back), and values stored after it.
  const char* prepare = nullptr;
  std::vector<std::pair<std::string, std::string>> reseed = {};
  // The scene to start on; the normal start (splash, then home) when empty.
  const char* scene = "";
  const char* script = "";
  // The line printed just before the screen's write begins; the run's first line when empty.
  const char* acting = "";
  std::vector<Value> values = {};
};

// Names the case in test output, instead of its bytes.
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

// Builds the arguments and runs the app once; answers how it ended and what it printed.
struct AppRun {
  int status = 0;
  std::string out;
  std::string err;
  bool Killed() const { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
  bool Succeeded() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

AppRun RunApp(const fs::path& data, const fs::path& work, const char* scene,
              const std::string& script, const std::vector<std::string>& extraEnvironment) {
  const fs::path scriptFile = work / "run.script";
  std::ofstream(scriptFile) << script;
  const fs::path out = work / "stdout";
  const fs::path err = work / "stderr";
  std::vector<std::string> arguments = {
      TIDEWELL_APP, "--headless",    "--data-dir", data.string(), "--now",    "2026-03-15T10:30:00",
      "--tz",       "Europe/Madrid", "--seed",     "7",           "--script", scriptFile.string()};
  if (*scene) {
    arguments.push_back("--scene");
    arguments.push_back(scene);
  }
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable = *entry;
    // The texts the scripts look for are the English ones.
    if (variable.rfind("LANG=", 0) == 0 || variable.rfind("LC_", 0) == 0 ||
        variable.rfind("LANGUAGE=", 0) == 0 || variable.rfind("TIDEWELL_KILL", 0) == 0 ||
        variable.rfind("ASAN_OPTIONS=", 0) == 0)
      continue;
    environment.push_back(variable);
  }
  environment.push_back("LANG=en_GB.UTF-8");
  // A sanitized app would refuse a preloaded library ahead of its runtime.
  const char* asan = std::getenv("ASAN_OPTIONS");
  environment.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") +
                        "verify_asan_link_order=0");
  environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());

  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  AppRun run;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    run.status = -1;
    run.err = "cannot start " + arguments[0];
    return run;
  }
  // A run takes a second or two; one that hangs is ended rather than left to the test's timeout.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (waitpid(pid, &run.status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &run.status, 0);
      run.err = "the app did not end within two minutes\n";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  run.out = ReadAll(out);
  run.err += ReadAll(err);
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Whether a line (a dump's first line is the node's name, then its text) is the marker.
bool IsMarker(const std::string& line, const std::string& marker) {
  const std::size_t start = line.find_first_not_of(' ');
  return start != std::string::npos && line.compare(start, marker.size(), marker) == 0;
}

bool Printed(const std::string& out, const std::string& marker) {
  const std::vector<std::string> lines = Lines(out);
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return IsMarker(line, marker); });
}

// The counted writes and syncs of a traced run, and where in them the screen's work lies.
struct Trace {
  long writes = 0, syncs = 0;
  long writesBeforeActing = 0, syncsBeforeActing = 0;
  long writesBeforeAcknowledged = 0, syncsBeforeAcknowledged = 0;
};

Trace ReadTrace(const std::string& out, const Scenario& scenario) {
  Trace trace;
  bool acting = *scenario.acting == '\0';
  std::set<std::string> acknowledged;
  for (const std::string& line : Lines(out)) {
    long number = 0;
    if (std::sscanf(line.c_str(), "~ write %ld", &number) == 1) trace.writes = number;
    if (std::sscanf(line.c_str(), "~ sync %ld", &number) == 1) trace.syncs = number;
    if (!acting && IsMarker(line, scenario.acting)) {
      acting = true;
      trace.writesBeforeActing = trace.writes;
      trace.syncsBeforeActing = trace.syncs;
    }
    for (const Value& value : scenario.values) {
      if (acting && IsMarker(line, value.acknowledgement) &&
          acknowledged.insert(value.acknowledgement).second) {
        trace.writesBeforeAcknowledged = trace.writes;
        trace.syncsBeforeAcknowledged = trace.syncs;
      }
    }
  }
  return trace;
}

struct KillPoint {
  const char* variable;  // TIDEWELL_KILL_AT_WRITE or TIDEWELL_KILL_AFTER_SYNC
  long number;
  bool operator<(const KillPoint& other) const {
    return std::tie(variable, number) < std::tie(other.variable, other.number);
  }
};

bool Exhaustive() {
#ifdef TIDEWELL_EXHAUSTIVE_FAULTS
  return true;
#else
  const char* value = std::getenv("TIDEWELL_FAULTS_EXHAUSTIVE");
  return value && *value && std::string(value) != "0";
#endif
}

std::vector<KillPoint> KillPoints(const Trace& trace) {
  static const char* const kWrite = "TIDEWELL_KILL_AT_WRITE";
  static const char* const kSync = "TIDEWELL_KILL_AFTER_SYNC";
  std::set<KillPoint> points;
  if (Exhaustive()) {
    for (long n = 1; n <= trace.writes; ++n) points.insert({kWrite, n});
    for (long n = 1; n <= trace.syncs; ++n) points.insert({kSync, n});
  } else {
    const long a = trace.writesBeforeActing, k = trace.writesBeforeAcknowledged;
    for (long n : {a, a + 1, (a + 1 + k) / 2, k}) points.insert({kWrite, n});
    const long s = trace.syncsBeforeActing, t = trace.syncsBeforeAcknowledged;
    for (long n : {s + 1, t, t + 1}) points.insert({kSync, n});
  }
  std::vector<KillPoint> inRange;
  for (const KillPoint& point : points) {
    const long last = point.variable == kWrite ? trace.writes : trace.syncs;
    if (point.number >= 1 && point.number <= last) inRange.push_back(point);
  }
  return inRange;
}

void CopyFolder(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

// Opens the folder's store as the next start would, for reading values and checks; the lock is
// let go when it is dropped.
class OpenStore {
 public:
  explicit OpenStore(const fs::path& data) {
    auto store = SqlitePreferencesStore::Open(data);
    store_ = store.get();
    StorageService::Use(std::shared_ptr<Platform::PreferencesStore>(std::move(store)));
  }
  ~OpenStore() { StorageService::Use(nullptr); }
  OpenStore(const OpenStore&) = delete;
  OpenStore& operator=(const OpenStore&) = delete;

  std::string Integrity() const { return store_->CheckIntegrity(); }
  static std::optional<std::string> Get(const std::string& key) {
    if (!StorageService::Has(key)) return std::nullopt;
    return StorageService::GetAnyAsText(key);
  }

 private:
  SqlitePreferencesStore* store_ = nullptr;
};

void Seed(const fs::path& data, const std::vector<std::pair<std::string, std::string>>& values) {
  OpenStore store(data);
  for (const auto& [key, value] : values) ASSERT_TRUE(StorageService::SaveString(key, value));
}

bool Contains(const std::optional<std::string>& text, const std::string& part) {
  return text && text->find(part) != std::string::npos;
}

std::size_t Count(const std::optional<std::string>& text, const std::string& part) {
  std::size_t count = 0;
  if (!text) return 0;
  for (std::size_t at = text->find(part); at != std::string::npos; at = text->find(part, at + 1))
    ++count;
  return count;
}

const char* const kUser = R"({"gender":"female","age":"25-34","role":"patient"})";
// Sunday 15 March 2026 at 09:00 in Madrid, a moment of the day the runs take place on.
const char* const kTodayTrack =
    R"([{"date":1773561600,"tags":["feeling_sad"],"notes":"Morning words.","pledged":false}])";
const char* const kOldLearnings = R"([{"id":"1","date":1772352000,"type":0}])";

std::vector<Scenario> Scenarios() {
  return {
      {.name = "TheCheckIn",
       .seed = {{"user", kUser}},
       .script = R"(wait 2.5
expect-scene HomeScene
tap WidgetPanelDailyViewTrack/button
wait 0.5
expect-scene TrackScene
tap feeling_calm
tap notesInput
type "Kept through a kill."
dump dateText
tap backButton
wait 1
expect-scene HomeScene
expect-visible WidgetPanelDailyViewTrack/button/tick
dump WidgetPanelDailyViewTrack/button/tick
)",
       .acting = "dateText",
       .values = {{{"daily_tracks"},
                   "tick",
                   [](const Stored& stored) {
                     return Contains(stored("daily_tracks"),
                                     R"("tags":["feeling_calm"],"notes":"Kept through a kill.")");
                   }}}},
      {.name = "ACustomTag",
       .seed = {{"user", kUser}, {"custom_tags", R"(["feeling_custom_hopeful"])"}},
       .scene = "TagsScene",
       .script = R"(wait 0.5
dump addFeelingButton
tap addFeelingButton
type "Calmer"
tap InputDialogView/card/buttons/positiveButton
wait 0.3
dump feeling_custom_calmer
)",
       .acting = "addFeelingButton",
       .values = {{{"custom_tags"},
                   "feeling_custom_calmer",
                   [](const Stored& stored) {
                     return stored("custom_tags") ==
                            R"(["feeling_custom_calmer","feeling_custom_hopeful"])";
                   }}}},
      {.name = "ThePledge",
       .seed = {{"user", kUser}, {"pledge_reason", "For my sister."}},
       .script = R"(wait 2.5
expect-scene HomeScene
tap WidgetPanelDailyViewPledge/button
wait 1.2
expect-scene PledgeScene
tap textInput
type " And for me."
dump pledgeButton
tap pledgeButton
wait 0.2
expect-visible congrats
dump congrats
wait 3.5
expect-scene HomeScene
expect-visible WidgetPanelDailyViewPledge/button/tick
dump WidgetPanelDailyViewPledge/button/tick
)",
       .acting = "pledgeButton",
       .values = {{{"daily_tracks"},
                   "congrats",
                   [](const Stored& stored) {
                     return Contains(stored("daily_tracks"), R"("pledged":true)");
                   }},
                  {{"pledge_reason"},
                   "tick",
                   [](const Stored& stored) {
                     return stored("pledge_reason") == "For my sister. And for me.";
                   }}}},
      {.name = "ATrustedContact",
       .seed = {{"user", kUser}},
       .script = R"(wait 2.5
expect-scene HomeScene
tap WidgetDockView/activitiesButton
wait 2.5
expect-scene ActivitiesScene
tap callButton
wait 1.2
expect-scene CallScene
tap slots/slot_0
wait 1.5
expect-scene ContactsScene
tap addByHandButton
wait 0.1
tap nameInput
type "Rosa"
tap numberInput
type "+34 612 345 678"
dump saveButton
tap saveButton
wait 1
expect-scene CallScene
dump slots/slot_0
)",
       .acting = "saveButton",
       .values = {{{"contacts"},
                   "slot_0",
                   [](const Stored& stored) {
                     return Contains(stored("contacts"), "Rosa") &&
                            Contains(stored("contacts"), "+34 612 345 678");
                   }}}},
      {.name = "TheCommunicationCard",
       .seed = {{"user", kUser}, {"card", "Please sit with me."}},
       .script = R"(wait 2.5
expect-scene HomeScene
tap WidgetDockView/activitiesButton
wait 2.5
expect-scene ActivitiesScene
tap cardButton
wait 1.2
expect-scene CardScene
tap textInput
type " I am safe."
dump backButton
tap backButton
wait 1
expect-scene ActivitiesScene
dump cardButton
)",
       .acting = "backButton",
       .values = {{{"card"},
                   "cardButton",
                   [](const Stored& stored) {
                     return stored("card") == "Please sit with me. I am safe.";
                   }}}},
      {.name = "TheDailyLearning",
       .seed = {{"user", kUser}, {"own_learnings", kOldLearnings}},
       .scene = "LearningsScene",
       .script = R"(expect-visible today
dump today
)",
       .acting = "",
       .values = {{{"own_learnings"},
                   "today",
                   [](const Stored& stored) {
                     const std::string old = kOldLearnings;
                     return Contains(stored("own_learnings"),
                                     old.substr(0, old.size() - 1) + ",") &&
                            Count(stored("own_learnings"), "\"id\"") == 2;
                   }}}},
      {.name = "MakingABackup",
       .seed = {{"user", kUser}, {"daily_tracks", kTodayTrack}},
       .scene = "BackupScene",
       .script = R"(wait 0.5
dump createBackupButton
tap createBackupButton
wait 0.5
expect-text Dialog/message Your backup is saved.
dump Dialog/message
)",
       .acting = "createBackupButton",
       .values = {{{"cloud_storage_local__backups"},
                   "message",
                   [](const Stored& stored) {
                     return Count(stored("cloud_storage_local__backups"), "\"_id\"") == 1;
                   }}}},
      {.name = "RestoringABackup",
       .seed = {{"user", kUser}, {"daily_tracks", kTodayTrack}, {"own_learnings", kOldLearnings}},
       .prepare = R"(wait 0.5
tap createBackupButton
wait 0.5
expect-text Dialog/message Your backup is saved.
)",
       .reseed =
           {{"daily_tracks",
             R"([{"date":1773561600,"tags":[],"notes":"Written after the backup.","pledged":false}])"},
            {"own_learnings", "[]"}},
       .scene = "BackupScene",
       .script = R"(wait 0.5
dump backup_0
tap backup_0/buttons/restoreButton
wait 0.5
expect-text Dialog/message Your journal and learnings are back from the backup.
dump Dialog/message
)",
       .acting = "backup_0",
       // Both documents come back together or neither does.
       .values = {{{"daily_tracks", "own_learnings"},
                   "message",
                   [](const Stored& stored) {
                     return stored("daily_tracks") == kTodayTrack &&
                            stored("own_learnings") == kOldLearnings;
                   }}}},
      {.name = "TheReminderSchedule",
       .seed =
           {{"user", kUser},
            {"desktop_reminders",
             R"([{"id":"9","channel":"poke","title":"Old","text":"Old","fire_at":1773900000}])"},
            {"notifications", R"([{"id":"9","channel":"poke"}])"}},
       .script = R"(wait 2.5
expect-scene HomeScene
dump WidgetDockView
)",
       .acting = "",
       // The schedule and the list of what was scheduled are rewritten together.
       .values = {{{"desktop_reminders", "notifications"},
                   "WidgetDockView",
                   [](const Stored& stored) {
                     return !Contains(stored("desktop_reminders"), R"("title":"Old")") &&
                            Count(stored("desktop_reminders"), "\"id\"") >= 30 &&
                            Count(stored("notifications"), "\"id\"") ==
                                Count(stored("desktop_reminders"), "\"id\"");
                   }}}},
      {.name = "TheSafetyPlan",
       .seed = {{"user", kUser}},
       .scene = "SafetyPlanScene",
       .script = R"(wait 1.2
tap step_2/entryInput
type "A warm shower"
dump step_2/addButton
tap step_2/addButton
wait 2.5
expect-hidden saveError
dump step_2/entry_0
)",
       .acting = "addButton",
       // Stored two seconds after the change, with nothing said unless that failed.
       .values = {{{"safety_plan"},
                   "entry_0",
                   [](const Stored& stored) {
                     return Contains(stored("safety_plan"), "A warm shower");
                   }}}},
      {.name = "TheWritingActivity",
       .seed = {{"user", kUser}, {"daily_tracks", kTodayTrack}},
       .script = R"(wait 2.5
expect-scene HomeScene
tap WidgetDockView/activitiesButton
wait 2.5
expect-scene ActivitiesScene
tap Write
wait 0.5
expect-scene WriteScene
tap notesInput
type "Evening words."
dump saveButton
tap saveButton
wait 0.3
expect-text Dialog/title Saved
dump Dialog/title
)",
       .acting = "saveButton",
       .values = {{{"daily_tracks"},
                   "title",
                   [](const Stored& stored) {
                     return Contains(stored("daily_tracks"), "Morning words.") &&
                            Contains(stored("daily_tracks"), "Evening words.");
                   }}}},
  };
}

class KillTest : public testing::TestWithParam<Scenario> {
 protected:
  // The seeded (and prepared) folder every run starts from, and what it stores under each key a
  // value lives under.
  void Prepare(const Scenario& scenario) {
    Seed(template_, scenario.seed);
    if (scenario.prepare) {
      const AppRun run = RunApp(template_, work_.Path(), scenario.scene, scenario.prepare, {});
      ASSERT_TRUE(run.Succeeded()) << run.out << run.err;
    }
    Seed(template_, scenario.reseed);
    Remember(scenario, template_);
  }

  // Takes the values in `data` as ones a kill before the screen's write may leave: those the
  // run starts from, and those it has come to when the screen begins (start-up and opening the
  // screen store things of their own, such as an empty check-in for the day).
  void Remember(const Scenario& scenario, const fs::path& data) {
    OpenStore store(data);
    std::map<std::string, std::optional<std::string>> values;
    for (const Value& value : scenario.values)
      for (const std::string& key : value.keys) values[key] = OpenStore::Get(key);
    before_.push_back(std::move(values));
  }

  bool HoldsOld(const Value& value, const Stored& stored) const {
    return std::any_of(before_.begin(), before_.end(), [&](const auto& values) {
      return std::all_of(value.keys.begin(), value.keys.end(),
                         [&](const std::string& key) { return stored(key) == values.at(key); });
    });
  }

  // Opens the folder left by a killed run and checks it as the next start would find it.
  void CheckAfterKill(const Scenario& scenario, const AppRun& run) {
    for (const auto& entry : fs::directory_iterator(data_)) {
      EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos)
          << "the store was set aside: " << entry.path();
    }
    {
      OpenStore store(data_);
      ASSERT_EQ(store.Integrity(), "ok");
      const Stored stored = [](const std::string& key) { return OpenStore::Get(key); };
      for (const Value& value : scenario.values) {
        SCOPED_TRACE(value.keys.front());
        for (const std::string& key : value.keys)
          EXPECT_FALSE(StorageService::Has(key + ".unreadable")) << "a document was set aside";
        if (Printed(run.out, value.acknowledgement)) {
          EXPECT_TRUE(value.holdsNew(stored)) << "acknowledged on screen but not stored: "
                                              << stored(value.keys.front()).value_or("");
        } else {
          EXPECT_TRUE(HoldsOld(value, stored) || value.holdsNew(stored))
              << "neither as it was nor as the screen meant to leave it: "
              << stored(value.keys.front()).value_or("(absent)");
        }
      }
    }
    const AppRun restart =
        RunApp(data_, work_.Path(), "", "wait 2.5\nexpect-scene HomeScene\n", {});
    EXPECT_TRUE(restart.Succeeded())
        << "the app did not start again: " << restart.out << restart.err;
  }

  TestSupport::TemporaryFolder work_;
  TestSupport::LogCapture log_;
  fs::path template_ = work_.Path() / "template";
  fs::path data_ = work_.Path() / "data";
  std::vector<std::map<std::string, std::optional<std::string>>> before_;
};

TEST_P(KillTest, WhatTheScreenAcknowledgedSurvivesAKillAtEachWriteAndSync) {
  const Scenario& scenario = GetParam();
  ASSERT_NO_FATAL_FAILURE(Prepare(scenario));

  // A traced run without a kill: the screen works, and its writes are counted.
  CopyFolder(template_, data_);
  const AppRun traced = RunApp(data_, work_.Path(), scenario.scene, scenario.script,
                               {"LD_PRELOAD=" KILL_SWITCH, "TIDEWELL_KILL_TRACE=1"});
  ASSERT_TRUE(traced.Succeeded()) << traced.out << traced.err;
  const Trace trace = ReadTrace(traced.out, scenario);
  // An app whose own symbols come first (a sanitizer runtime linked in statically) never calls
  // the preloaded library; then there is nothing to kill at.
  if (trace.writes == 0) GTEST_SKIP() << "the preloaded library saw no write of the store";
  ASSERT_GT(trace.writesBeforeAcknowledged, trace.writesBeforeActing)
      << "the screen wrote nothing between its markers:\n"
      << traced.out;

  // The values as they stood when the screen began its write, which is what a kill before it
  // ends must leave: a run stopped at the last sync before that point holds them.
  if (trace.syncsBeforeActing > 0) {
    CopyFolder(template_, data_);
    const AppRun stopped =
        RunApp(data_, work_.Path(), scenario.scene, scenario.script,
               {"LD_PRELOAD=" KILL_SWITCH,
                "TIDEWELL_KILL_AFTER_SYNC=" + std::to_string(trace.syncsBeforeActing)});
    ASSERT_TRUE(stopped.Killed()) << stopped.out << stopped.err;
    Remember(scenario, data_);
  }

  const std::vector<KillPoint> points = KillPoints(trace);
  for (const KillPoint& point : points) {
    const std::string setting = std::string(point.variable) + "=" + std::to_string(point.number);
    SCOPED_TRACE(setting);
    CopyFolder(template_, data_);
    const AppRun run = RunApp(data_, work_.Path(), scenario.scene, scenario.script,
                              {"LD_PRELOAD=" KILL_SWITCH, setting});
    ASSERT_TRUE(run.Killed()) << "the run was not killed there: " << run.out << run.err;
    ASSERT_NO_FATAL_FAILURE(CheckAfterKill(scenario, run));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWritingScreen, KillTest, testing::ValuesIn(Scenarios()),
                         [](const testing::TestParamInfo<Scenario>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
