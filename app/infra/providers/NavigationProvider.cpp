#include "app/infra/providers/NavigationProvider.h"

#include <utility>

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationReactions.h"
#include "app/screens/splash/SplashView.h"
#include "libs/navigation/NavigationService.h"

namespace Application::Core::Infra::Providers {

using Morvane::Navigation::NavigationService;
using Morvane::Navigation::NavigationType;
using Morvane::Navigation::SceneNavigation;

void NavigationProvider::Splash() { NavSet("splash", "SplashScene"); }
void NavigationProvider::Welcome() { NavSet("welcome", "WelcomeScene"); }
void NavigationProvider::Home() { NavSet("home", "HomeScene"); }
void NavigationProvider::Journal() { NavSet("journal", "JournalScene"); }
void NavigationProvider::Settings() { NavSet("settings", "SettingsScene"); }
void NavigationProvider::Activities() { NavSet("activities", "ActivitiesScene"); }
void NavigationProvider::Statistics() { NavSet("statistics", "StatisticsScene"); }

void NavigationProvider::Card() { NavAdd("card", "CardScene"); }
void NavigationProvider::Call() { NavAdd("call", "CallScene"); }
void NavigationProvider::Help() { NavAdd("help", "HelpScene"); }
void NavigationProvider::Contacts() { NavAdd("contacts", "ContactsScene"); }
void NavigationProvider::Tags() { NavAdd("tags", "TagsScene"); }
void NavigationProvider::Backup() { NavAdd("backup", "BackupScene"); }
void NavigationProvider::Pledge() { NavAdd("pledge", "PledgeScene"); }
void NavigationProvider::Counter() { NavAdd("counter", "CounterScene"); }
void NavigationProvider::Languages() { NavAdd("languages", "LanguagesScene"); }
void NavigationProvider::Learnings() { NavAdd("learnings", "LearningsScene"); }
void NavigationProvider::LearningsAll() { NavAdd("learnings_all", "LearningsAllScene"); }
void NavigationProvider::JournalShare() { NavAdd("journal_share", "JournalShareScene"); }
void NavigationProvider::PasscodeSettings() {
  NavAdd("passcode_settings", "PasscodeSettingsScene");
}
void NavigationProvider::Track(std::any track) { NavAdd("track", "TrackScene", std::move(track)); }

void NavigationProvider::Learning(std::string_view learningTypeName, std::any learning) {
  NavAdd("learning", std::string(learningTypeName) + "Scene", std::move(learning));
}

void NavigationProvider::Share() { NavSkip("share", "ShareScene"); }
void NavigationProvider::News() { NavSkip("news", "NewsScene"); }
void NavigationProvider::Passcode() { NavSkip("passcode", "PasscodeScene"); }
void NavigationProvider::PasscodeOffer() { NavSkip("passcode_offer", "PasscodeOfferScene"); }

void NavigationProvider::Activity(std::string_view activityId) {
  NavSkip("activity_" + std::string(activityId), std::string(activityId) + "Scene");
}

void NavigationProvider::Back() {
  EnsureReactions();
  NavigationService::GoBack();
}

Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> NavigationProvider::SplashHide() {
  return View::Screens::Splash::SplashView::Hide();
}

void NavigationProvider::Nav(std::string id, std::string scene, NavigationType type,
                             std::any object) {
  EnsureReactions();
  NavigationService::GoTo(
      SceneNavigation(std::move(id), std::move(scene), type, std::move(object)));
}

void NavigationProvider::NavSet(std::string id, std::string scene) {
  Nav(std::move(id), std::move(scene), NavigationType::Set);
}

void NavigationProvider::NavAdd(std::string id, std::string scene, std::any object) {
  Nav(std::move(id), std::move(scene), NavigationType::Add, std::move(object));
}

void NavigationProvider::NavSkip(std::string id, std::string scene) {
  Nav(std::move(id), std::move(scene), NavigationType::Skip);
}

namespace {
bool reactionsSubscribed = false;
}  // namespace

void NavigationProvider::Reset() { reactionsSubscribed = false; }

// The subscriptions last for the process: they are never disposed.
void NavigationProvider::EnsureReactions() {
  if (reactionsSubscribed) return;
  reactionsSubscribed = true;
  NavigationService::OnNavigate().Subscribe(&NavigationReactions::OnNavigate);
  NavigationService::OnExit().Subscribe([] { ActionProvider::ExitApp()->Execute(); });
}

}  // namespace Application::Core::Infra::Providers
