#pragma once

#include <string>

namespace Application::Core::Actions {

// Opens a page of the maker's web site in the device's browser. The site is given without or
// with a trailing slash; the page path starts and ends with one. While no site is set, the
// app's own copy of the page (shipped under resources/legal/) opens instead, as a file address.
class ShowWebPage {
 public:
  ShowWebPage(std::string site, std::string path, std::string ownPage);

  // Empty when there is no site and the own page cannot be found.
  const std::string& Address() const { return address_; }
  void Execute() const;

 private:
  std::string address_;
};

// The privacy policy, "/privacy-policy/" under the web site.
class ShowPrivacy : public ShowWebPage {
 public:
  explicit ShowPrivacy(std::string site)
      : ShowWebPage(std::move(site), "/privacy-policy/", "legal/privacy-policy.html") {}
};

// The terms of service, "/terms-of-service/" under the web site.
class ShowTerms : public ShowWebPage {
 public:
  explicit ShowTerms(std::string site)
      : ShowWebPage(std::move(site), "/terms-of-service/", "legal/terms-of-service.html") {}
};

}  // namespace Application::Core::Actions
