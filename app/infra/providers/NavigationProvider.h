#pragma once

#include <any>
#include <string>
#include <string_view>

#include "app/infra/screens/ScreenTable.h"
#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "libs/navigation/NavigationInfo.h"
#include "libs/navigation/NavigationType.h"

namespace Application::Core::Infra::Providers {

// The table of the app's screens: one operation per screen, fixing its id, its scene and how it
// changes the history. Screens open each other only through these operations.
//
// On first use it starts reacting to every navigation for the life of the process (the screen
// view for analytics, the advertising banner and full-screen advertisements) and to every exit
// request (the exit prompt).
class NavigationProvider {
 public:
  // Root screens: each one discards the history.
  static void Splash();
  static void Welcome();
  static void Home();
  static void Journal();
  static void Settings();
  static void Activities();
  static void Statistics();

  // Screens pushed above the current one.
  static void Card();
  static void Call();
  // The crisis lines: "help" in "HelpScene".
  static void Help();
  static void Contacts();
  static void Tags();
  static void Backup();
  static void Pledge();
  static void Counter();
  static void Languages();
  static void Learnings();
  static void LearningsAll();
  static void JournalShare();
  static void PasscodeSettings();
  // The last question before everything is deleted.
  static void DeleteData();
  // The person's own safety plan and hope box.
  static void SafetyPlan();
  static void HopeBox();
  // The check-in screen, editing `track` (a DailyTrack; the screen reads it back as the scene
  // object).
  static void Track(std::any track);
  // The reading screen of a learning: "QuoteScene", "StoryScene" or "GameScene" after the name of
  // the learning's type. The learning is the scene object.
  static void Learning(std::string_view learningTypeName, std::any learning);

  // Screens that going back passes over.
  static void Share();
  static void News();
  static void Passcode();
  static void PasscodeOffer();
  // An activity by its id ("Breath"): screen "activity_Breath", scene "BreathScene".
  static void Activity(std::string_view activityId);

  static void Back();
  // Fades the splash logo out; reports once the fade is over.
  static Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> SplashHide();

  // For tests only: forgets the reactions, so the next use subscribes again (after
  // NavigationService::Reset dropped the streams they listened to).
  static void Reset();

 private:
  static void Open(const ScreenTable::Screen& screen, std::any object = {});
  static void EnsureReactions();
};

}  // namespace Application::Core::Infra::Providers
