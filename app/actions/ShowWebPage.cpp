#include "app/actions/ShowWebPage.h"

#include <utility>

#include "platform/urls/UrlOpener.h"

namespace Application::Core::Actions {

ShowWebPage::ShowWebPage(std::string site, std::string path) {
  while (!site.empty() && site.back() == '/') site.pop_back();
  address_ = std::move(site) + path;
}

void ShowWebPage::Execute() const { Platform::UrlOpener::Current().Open(address_); }

}  // namespace Application::Core::Actions
