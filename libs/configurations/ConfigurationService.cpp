/*
 * Fetches remote settings and answers typed lookups from the last successful fetch. Load fills the
 * map that GetBool and GetString read; before a first success they return the caller's default. A
 * failed fetch leaves the earlier values in use.
 */
#include "libs/configurations/ConfigurationService.h"

#include <algorithm>

#include "core/reactivex/Observables.h"

namespace Morvane::Configurations {

ConfigurationService::ConfigurationService(std::shared_ptr<Platform::RemoteConfigSource> source)
    : source_(std::move(source)) {}

Reactivex::Observable<ConfigOrigin> ConfigurationService::Load(const std::string& environmentId,
                                                               const std::string& userAttributes) {
  return Reactivex::Observables::FromCallback<ConfigOrigin>(
      [this, environmentId, userAttributes](std::function<void(const ConfigOrigin&)> done) {
        // An empty id keeps the previous one, while the attributes are replaced even by an empty
        // text.
        if (!environmentId.empty()) environmentId_ = environmentId;
        userAttributes_ = UserAttributes{userAttributes};
        source_->Fetch([this, done](const Platform::RemoteConfigResult& result) {
          if (result.ok) {
            // The whole map is replaced, so a key absent from the new result falls back to its
            // default again.
            values_ = result.values;
            loaded_ = true;
          }
          done(result.ok ? ConfigOrigin::Remote
               : loaded_ ? ConfigOrigin::Cached
                         : ConfigOrigin::Defaults);
        });
      });
}

bool ConfigurationService::GetBool(const std::string& key, bool defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  std::string text = found->second;
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  // The text was lower-cased above, so "TRUE" counts as true, while "yes" gives the default.
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return defaultValue;
}

std::string ConfigurationService::GetString(const std::string& key,
                                            const std::string& defaultValue) const {
  auto found = values_.find(key);
  // A value stored as an empty string is returned as it is, not replaced by the default.
  return found != values_.end() ? found->second : defaultValue;
}

}  // namespace Morvane::Configurations
