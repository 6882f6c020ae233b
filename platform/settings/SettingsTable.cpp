/*
 * Lists the settings in one constant table that ties a file key, an environment variable, a
 * secrecy mark and a built-in text to a member pointer into Settings. Loading, the unknown-key
 * check and Describe all loop over it, so a new setting needs a field in Settings and a row here,
 * and no code of its own in those loops. The type of the member pointer decides whether a value is
 * handled as text or as a number.
 */
#include "platform/settings/SettingsTable.h"

#include <array>
#include <charconv>

namespace Platform {
namespace {

using S = Settings;

// Secrets carry no built-in value: a key must come from the user's file or environment.
constexpr std::array kEntries{
    SettingEntry{"analytics.api_key", "TIDEWELL_ANALYTICS_API_KEY", true, "", &S::analyticsApiKey},
    SettingEntry{"analytics.endpoint", "TIDEWELL_ANALYTICS_ENDPOINT", false,
                 "https://api2.amplitude.com/2/httpapi", &S::analyticsEndpoint},
    SettingEntry{"analytics.measurement_id", "TIDEWELL_MEASUREMENT_ID", false, "",
                 &S::measurementId},
    SettingEntry{"analytics.measurement_api_secret", "TIDEWELL_MEASUREMENT_API_SECRET", true, "",
                 &S::measurementApiSecret},
    SettingEntry{"analytics.measurement_endpoint", "TIDEWELL_MEASUREMENT_ENDPOINT", false,
                 "https://www.google-analytics.com/mp/collect", &S::measurementEndpoint},
    SettingEntry{"remote_config.url", "TIDEWELL_REMOTE_CONFIG_URL", false, "", &S::remoteConfigUrl},
    SettingEntry{"support.email", "TIDEWELL_SUPPORT_EMAIL", false, "support@tidewell.app",
                 &S::supportEmail},
    SettingEntry{"mail.host", "TIDEWELL_MAIL_HOST", false, "", &S::mailHost},
    SettingEntry{"mail.port", "TIDEWELL_MAIL_PORT", false, "587", &S::mailPort},
    SettingEntry{"mail.user", "TIDEWELL_MAIL_USER", false, "", &S::mailUser},
    SettingEntry{"mail.password", "TIDEWELL_MAIL_PASSWORD", true, "", &S::mailPassword},
    SettingEntry{"mail.from", "TIDEWELL_MAIL_FROM", false, "", &S::mailFrom},
    SettingEntry{"store.app_id", "TIDEWELL_STORE_APP_ID", false, "", &S::storeAppId},
    SettingEntry{"store.page", "TIDEWELL_STORE_PAGE", false, "appstream://{0}", &S::storePage},
    SettingEntry{"web.site", "TIDEWELL_WEB_SITE", false, "", &S::webSite},
    SettingEntry{"share.link", "TIDEWELL_SHARE_LINK", false, "https://tidewell.app", &S::shareLink},
    SettingEntry{"community.account", "TIDEWELL_COMMUNITY_ACCOUNT", false, "tidewell.app",
                 &S::communityAccount},
    SettingEntry{"community.url", "TIDEWELL_COMMUNITY_URL", false,
                 "https://www.instagram.com/tidewell.app/", &S::communityUrl},
    SettingEntry{"stories.audio_base_url", "TIDEWELL_STORY_AUDIO_URL", false, "",
                 &S::storyAudioBaseUrl},
    SettingEntry{"backup.folder", "TIDEWELL_BACKUP_FOLDER", false, "", &S::backupFolder},
};

}  // namespace

// The span views a constant array with static storage, so callers may keep it for the whole run.
std::span<const SettingEntry> SettingsTable::Entries() { return kEntries; }

// Overwrites the listed fields, including the initial value that Settings gives mailPort, so a
// default changed only in the struct has no effect here.
Settings SettingsTable::Defaults() {
  Settings settings;
  for (const SettingEntry& entry : kEntries) {
    if (auto text = std::get_if<std::string Settings::*>(&entry.field)) {
      settings.*(*text) = std::string(entry.builtIn);
    } else {
      int value = 0;
      // Works on the view's bounds without needing a terminator. Text that does not start with a
      // number would leave 0, so an int row must carry plain digits, as "587" does.
      std::from_chars(entry.builtIn.data(), entry.builtIn.data() + entry.builtIn.size(), value);
      settings.*std::get<int Settings::*>(entry.field) = value;
    }
  }
  return settings;
}

}  // namespace Platform
