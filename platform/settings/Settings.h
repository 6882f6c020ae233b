#pragma once

#include <string>

namespace Platform {

// Every value of the app that no rule fixes: service keys, addresses, store ids, links. The
// fields hold what SettingsLoader found after layering the built-in defaults, settings.toml and
// the environment; SettingsTable says where each one comes from and which are secrets.
//
// Secrets (API keys, the API secret, the mail password) have no built-in value and are never
// logged, shown or sent; Describe() prints "(set)" for them.
struct Settings {
  // Event analytics (HTTP V2 batch API). No key, no request.
  std::string analyticsApiKey;
  std::string analyticsEndpoint;
  // App analytics over the Measurement Protocol; both needed, or the module is not available.
  std::string measurementId;
  std::string measurementApiSecret;
  std::string measurementEndpoint;
  // An HTTPS address answering a JSON object of keys to strings; empty means none.
  std::string remoteConfigUrl;

  std::string supportEmail;
  std::string mailHost;
  int mailPort = 587;
  std::string mailUser;
  std::string mailPassword;
  std::string mailFrom;

  std::string storeAppId;
  // The store's details page of the app, with "{0}" where the app id goes.
  std::string storePage;
  // The maker's web site without a trailing slash; the privacy policy and the terms of service
  // are pages under it. Empty: the app's own copies of both pages open instead.
  std::string webSite;
  std::string shareLink;
  std::string communityAccount;
  // The community account's profile page on the web, for devices without the app.
  std::string communityUrl;
  // The story narration addresses (http or https, one per page, separated by spaces or commas);
  // empty keeps the built-in narration files.
  std::string storyAudioBaseUrl;
  // A folder that keeps backups as files (one a cloud key), for example one a sync program
  // carries to the cloud; empty keeps them in the device's own store.
  std::string backupFolder;

  // One "key = value" line per setting, secrets shown only as "(set)" or "(not set)".
  std::string Describe() const;

  // The settings the process runs with: built-in defaults until Use() installs loaded ones.
  static const Settings& Current();
  static void Use(Settings settings);
};

}  // namespace Platform
