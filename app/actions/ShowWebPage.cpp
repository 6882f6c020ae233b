/*
 * Settles one address when the object is built and hands it to the system's opener on each
 * Execute. A configured site wins over the bundled page. An empty address means neither was found,
 * and Execute then just logs a warning.
 */
#include "app/actions/ShowWebPage.h"

#include <cctype>
#include <optional>
#include <utility>

#include "core/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/urls/UrlOpener.h"

namespace Application::Core::Actions {
namespace {

// "file://" and the path, every byte but letters, digits and "/-._~" as %XX.
std::string FileAddress(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string address = "file://";
  // Unsigned, since std::isalnum and the shift below need non-negative values. A space, 0x20,
  // becomes %20.
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      address += static_cast<char>(c);
    } else {
      address += '%';
      address += kHex[c >> 4];
      address += kHex[c & 0xF];
    }
  }
  return address;
}

}  // namespace

ShowWebPage::ShowWebPage(std::string site, std::string path, std::string ownPage) {
  while (!site.empty() && site.back() == '/') site.pop_back();
  // Trailing slashes are gone by now, so a site made up only of slashes counts as unset.
  if (!site.empty()) {
    address_ = std::move(site) + path;
  } else if (const std::optional<std::filesystem::path> file =
                 Platform::Resources::PathOf(ownPage)) {
    address_ = FileAddress(std::filesystem::absolute(*file).string());
  }
}

void ShowWebPage::Execute() const {
  if (address_.empty()) {
    Platform::Log::Warning(
        "No page to open: no web site is set and the app's own page is missing.");
    return;
  }
  Platform::UrlOpener::Current().Open(address_);
}

}  // namespace Application::Core::Actions
