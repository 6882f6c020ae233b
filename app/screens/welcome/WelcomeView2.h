#pragma once

#include <functional>
#include <memory>

#include "app/domain/user/UserService.h"
#include "app/widgets/tags/TagListView.h"
#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"

namespace Application::Core::View::Screens::Welcome {

// The welcome screen: the user picks a gender and an age group and goes on. A complete choice is
// stored as the profile (role "patient"), the remote configuration is fetched again for at most
// five seconds, and then home opens. An incomplete one explains what is missing and stays.
class WelcomeView2 : public Engine::Component {
 public:
  using Fetch = std::function<Morvane::Reactivex::Observable<Morvane::Reactivex::Unit>()>;

  static constexpr double kFetchTimeoutSeconds = 5;

  // Layout-set fields.
  Engine::Button* startButton = nullptr;
  Widgets::Tags::TagListView* genderTags = nullptr;
  Widgets::Tags::TagListView* ageTagsTags = nullptr;

  // Collaborators, set by the scene from the app's providers (tests set stand-ins).
  std::shared_ptr<Domain::User::UserService> userService;
  // Fetches the remote configuration; reports when done. An empty function counts as done.
  Fetch fetchConfiguration;
  std::function<void()> openHome;

 protected:
  void OnShow() override;

 private:
  void Continue();
  void FetchThenOpenHome();
};

}  // namespace Application::Core::View::Screens::Welcome
