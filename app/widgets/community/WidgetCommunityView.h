#pragma once

#include <memory>
#include <string>

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "platform/engine/Component.h"

namespace Engine {
class Button;
}
namespace Morvane::Analytics {
class AnalyticsService;
}

namespace Application::Core::View::Widgets::Community {

// The link to our community account on Instagram: in the app when it is installed, otherwise
// the account's web page in the browser. Each use is counted ("join_community", with
// "has_instagram").
class WidgetCommunityView : public Engine::Component {
 public:
  // Layout-set fields.
  Engine::Button* button = nullptr;
  std::shared_ptr<Morvane::Analytics::AnalyticsService> analyticsService;

  void GoToInstagram();
  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> OnClick() const;

  // The app's profile link for an account name, the name percent-encoded so that no character
  // of a setting can change the link's shape.
  static std::string AppLink(const std::string& account);

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Widgets::Community
