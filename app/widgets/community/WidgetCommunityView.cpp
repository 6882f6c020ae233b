/*
 * Opens the community account after a tap and logs the tap. OnShow subscribes to OnClick, and
 * GoToInstagram checks for the app once, using that one answer for both the logged property and
 * the choice between app link and web address.
 */
#include "app/widgets/community/WidgetCommunityView.h"

#include <cstdio>

#include "app/actions/IsInstagramInstalled.h"
#include "core/reactivex/Observables.h"
#include "libs/analytics/AnalyticsService.h"
#include "libs/utils/Properties.h"
#include "platform/engine/Button.h"
#include "platform/settings/Settings.h"
#include "platform/urls/UrlOpener.h"

namespace Application::Core::View::Widgets::Community {

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

std::string PercentEncode(const std::string& text) {
  std::string encoded;
  // Unsigned, so a byte above 127 prints as two hex digits and not as a sign-extended value. A
  // space becomes %20, and a UTF-8 "é" becomes %C3%A9.
  for (unsigned char c : text) {
    if (IsUnreserved(c)) {
      encoded.push_back(static_cast<char>(c));
    } else {
      // Room for the percent sign, two hex digits and the terminating zero.
      char escape[4];
      std::snprintf(escape, sizeof(escape), "%%%02X", c);
      encoded.append(escape);
    }
  }
  return encoded;
}

}  // namespace

void WidgetCommunityView::OnShow() {
  OwnWhileShown(OnClick().Subscribe([this](Morvane::Reactivex::Unit) { GoToInstagram(); }));
}

Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> WidgetCommunityView::OnClick() const {
  // With no button the stream never emits, so OnShow can subscribe without a check of its own.
  if (button == nullptr) return Morvane::Reactivex::Observables::Never<Morvane::Reactivex::Unit>();
  return button->OnClick();
}

void WidgetCommunityView::GoToInstagram() {
  const bool installed = Actions::IsInstagramInstalled().Execute();
  // Logging is optional: the link is opened without a service too.
  if (analyticsService) {
    analyticsService->LogEvent("join_community",
                               Morvane::Utils::Properties().Set("has_instagram", installed));
  }
  const Platform::Settings& settings = Platform::Settings::Current();
  Platform::UrlOpener::Current().Open(installed ? AppLink(settings.communityAccount)
                                                : settings.communityUrl);
}

std::string WidgetCommunityView::AppLink(const std::string& account) {
  return "instagram://user?username=" + PercentEncode(account);
}

}  // namespace Application::Core::View::Widgets::Community
