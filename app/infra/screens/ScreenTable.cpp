/*
 * Builds the screen records, each an id, a scene name and a navigation type, from one literal
 * table and two naming rules. Get searches only the literal table, while Learning and Activity
 * compose a record from the text they are given, without checking that the type or activity is
 * known. All joins the three sources into one list by value.
 */
#include "app/infra/screens/ScreenTable.h"

#include <stdexcept>

#include "app/domain/activities/Activity.h"

namespace Application::Core::Infra {

using Morvane::Navigation::NavigationType;

// The reference stays valid for the whole process, so callers may keep it or a reference to an
// element. The table is built on the first call.
const std::vector<ScreenTable::Screen>& ScreenTable::Fixed() {
  // Allocated with new and never deleted, so no destructor runs at exit and other static objects
  // can still read the table while they are being torn down.
  static const auto* screens = new std::vector<Screen>{
      {"splash", "SplashScene", NavigationType::Set},
      {"welcome", "WelcomeScene", NavigationType::Set},
      {"home", "HomeScene", NavigationType::Set},
      {"journal", "JournalScene", NavigationType::Set},
      {"settings", "SettingsScene", NavigationType::Set},
      {"activities", "ActivitiesScene", NavigationType::Set},
      {"statistics", "StatisticsScene", NavigationType::Set},
      {"card", "CardScene", NavigationType::Add},
      {"call", "CallScene", NavigationType::Add},
      {"help", "HelpScene", NavigationType::Add},
      {"contacts", "ContactsScene", NavigationType::Add},
      {"tags", "TagsScene", NavigationType::Add},
      {"backup", "BackupScene", NavigationType::Add},
      {"pledge", "PledgeScene", NavigationType::Add},
      {"counter", "CounterScene", NavigationType::Add},
      {"languages", "LanguagesScene", NavigationType::Add},
      {"learnings", "LearningsScene", NavigationType::Add},
      {"learnings_all", "LearningsAllScene", NavigationType::Add},
      {"quotes", "QuotesScene", NavigationType::Add},
      {"forum", "ForumScene", NavigationType::Add},
      {"journal_share", "JournalShareScene", NavigationType::Add},
      {"passcode_settings", "PasscodeSettingsScene", NavigationType::Add},
      {"delete_data", "DeleteDataScene", NavigationType::Add},
      {"track", "TrackScene", NavigationType::Add},
      {"safety_plan", "SafetyPlanScene", NavigationType::Add},
      {"hope_box", "HopeBoxScene", NavigationType::Add},
      {"share", "ShareScene", NavigationType::Skip},
      {"news", "NewsScene", NavigationType::Skip},
      {"passcode", "PasscodeScene", NavigationType::Skip},
      {"passcode_offer", "PasscodeOfferScene", NavigationType::Skip},
  };
  return *screens;
}

// Scans from the top and returns the first match, so ids in the fixed table need to be unique.
// Composed ids such as "learning" or "activity_Breath" are not in that table and end in the
// exception.
const ScreenTable::Screen& ScreenTable::Get(std::string_view id) {
  for (const Screen& screen : Fixed()) {
    if (screen.id == id) return screen;
  }
  throw std::out_of_range("no screen \"" + std::string(id) + "\" in the screen table");
}

const std::vector<std::string>& ScreenTable::LearningTypes() {
  static const auto* types = new std::vector<std::string>{"Quote", "Story", "Game"};
  return *types;
}

// The id is the same for every type and only the scene differs: "Story" gives {"learning",
// "StoryScene"} and "Game" gives {"learning", "GameScene"}. An id alone therefore doesn't identify
// a learning screen.
ScreenTable::Screen ScreenTable::Learning(std::string_view learningType) {
  return {"learning", std::string(learningType) + "Scene", NavigationType::Add};
}

ScreenTable::Screen ScreenTable::Activity(std::string_view activityId) {
  return {"activity_" + std::string(activityId), std::string(activityId) + "Scene",
          NavigationType::Skip};
}

std::vector<ScreenTable::Screen> ScreenTable::All() {
  // Works on a copy, so the appended records never reach the shared table. With 30 fixed screens
  // and 3 learning types, indexes 0 to 29 are fixed, 30 to 32 are learnings and activities start
  // at 33.
  std::vector<Screen> screens = Fixed();
  for (const std::string& type : LearningTypes()) screens.push_back(Learning(type));
  for (const std::string& id : Domain::Activities::Activity::Ids()) screens.push_back(Activity(id));
  return screens;
}

}  // namespace Application::Core::Infra
