/*
 * Turns an operation on a screen into a request to NavigationService. Open takes the screen's id,
 * scene and type from ScreenTable, wraps them with an optional object in a SceneNavigation and
 * passes that to GoTo. Open and Back both call EnsureReactions first, so the listeners are in
 * place before the first request goes out. The one piece of state here is a plain flag without a
 * lock, so calls belong on a single thread.
 */
#include "app/infra/providers/NavigationProvider.h"

#include <utility>

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationReactions.h"
#include "app/infra/screens/ScreenTable.h"
#include "app/screens/splash/SplashView.h"
#include "libs/navigation/NavigationService.h"

namespace Application::Core::Infra::Providers {

using Morvane::Navigation::NavigationService;
using Morvane::Navigation::NavigationType;
using Morvane::Navigation::SceneNavigation;

void NavigationProvider::Splash() { Open(ScreenTable::Get("splash")); }
void NavigationProvider::Welcome() { Open(ScreenTable::Get("welcome")); }
void NavigationProvider::Home() { Open(ScreenTable::Get("home")); }
void NavigationProvider::Journal() { Open(ScreenTable::Get("journal")); }
void NavigationProvider::Settings() { Open(ScreenTable::Get("settings")); }
void NavigationProvider::Activities() { Open(ScreenTable::Get("activities")); }
void NavigationProvider::Statistics() { Open(ScreenTable::Get("statistics")); }

void NavigationProvider::Card() { Open(ScreenTable::Get("card")); }
void NavigationProvider::Call() { Open(ScreenTable::Get("call")); }
void NavigationProvider::Help() { Open(ScreenTable::Get("help")); }
void NavigationProvider::Contacts() { Open(ScreenTable::Get("contacts")); }
void NavigationProvider::Tags() { Open(ScreenTable::Get("tags")); }
void NavigationProvider::Backup() { Open(ScreenTable::Get("backup")); }
void NavigationProvider::Pledge() { Open(ScreenTable::Get("pledge")); }
void NavigationProvider::Counter() { Open(ScreenTable::Get("counter")); }
void NavigationProvider::Languages() { Open(ScreenTable::Get("languages")); }
void NavigationProvider::Learnings() { Open(ScreenTable::Get("learnings")); }
void NavigationProvider::LearningsAll() { Open(ScreenTable::Get("learnings_all")); }
void NavigationProvider::JournalShare() { Open(ScreenTable::Get("journal_share")); }
void NavigationProvider::PasscodeSettings() { Open(ScreenTable::Get("passcode_settings")); }
void NavigationProvider::DeleteData() { Open(ScreenTable::Get("delete_data")); }
void NavigationProvider::SafetyPlan() { Open(ScreenTable::Get("safety_plan")); }
void NavigationProvider::HopeBox() { Open(ScreenTable::Get("hope_box")); }
// The track travels inside std::any, which gives its value back only to a cast naming the exact
// type stored, so caller and screen must agree on that type.
void NavigationProvider::Track(std::any track) {
  Open(ScreenTable::Get("track"), std::move(track));
}

// The type name alone selects the screen. The learning is passed on without being looked at, so
// the caller must keep the two matching.
void NavigationProvider::Learning(std::string_view learningTypeName, std::any learning) {
  Open(ScreenTable::Learning(learningTypeName), std::move(learning));
}

void NavigationProvider::Share() { Open(ScreenTable::Get("share")); }
void NavigationProvider::News() { Open(ScreenTable::Get("news")); }
void NavigationProvider::Passcode() { Open(ScreenTable::Get("passcode")); }
void NavigationProvider::PasscodeOffer() { Open(ScreenTable::Get("passcode_offer")); }

void NavigationProvider::Activity(std::string_view activityId) {
  Open(ScreenTable::Activity(activityId));
}

// Going back may be the first use of this class, and an exit request it led to would find no
// listener without the subscriptions.
void NavigationProvider::Back() {
  EnsureReactions();
  NavigationService::GoBack();
}

Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> NavigationProvider::SplashHide() {
  return View::Screens::Splash::SplashView::Hide();
}

void NavigationProvider::Open(const ScreenTable::Screen& screen, std::any object) {
  EnsureReactions();
  NavigationService::GoTo(SceneNavigation(screen.id, screen.scene, screen.type, std::move(object)));
}

namespace {
bool reactionsSubscribed = false;
}  // namespace

// Clears the flag but disposes of nothing. While the old streams still live, the next use would
// add second subscriptions and handle a navigation twice.
void NavigationProvider::Reset() { reactionsSubscribed = false; }

// The subscriptions last for the process: they are never disposed.
void NavigationProvider::EnsureReactions() {
  if (reactionsSubscribed) return;
  // Set before subscribing, so a call that comes back here during Subscribe returns at once
  // instead of subscribing again.
  reactionsSubscribed = true;
  NavigationService::OnNavigate().Subscribe(&NavigationReactions::OnNavigate);
  // The action is looked up inside the lambda, so it is built at the first exit request, not at
  // the first navigation.
  NavigationService::OnExit().Subscribe([] { ActionProvider::ExitApp()->Execute(); });
}

}  // namespace Application::Core::Infra::Providers
