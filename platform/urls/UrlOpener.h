#pragma once

#include <memory>
#include <string>

namespace Platform {

// Hands a web address or an app link ("instagram://user?username=...") to the system, which
// opens the browser or the app. What happens next is the system's business: an address nothing
// handles has no further effect.
//
// Until a window backend installs the system's opener, links are only logged, so headless runs
// and tests never start a browser.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(const std::string& url) = 0;

  static UrlOpener& Current();
  // Installs `opener` (null puts the logging one back) and returns the previous one.
  static std::shared_ptr<UrlOpener> Use(std::shared_ptr<UrlOpener> opener);
};

// Logs each link instead of opening it.
class LoggingUrlOpener : public UrlOpener {
 public:
  void Open(const std::string& url) override;
};

}  // namespace Platform
