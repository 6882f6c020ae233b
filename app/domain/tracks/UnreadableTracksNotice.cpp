/*
 * Keeps a single JSON notice under its own key: Raise writes it and Take reads and removes it.
 */
#include "app/domain/tracks/UnreadableTracksNotice.h"

#include <nlohmann/json.hpp>

#include "libs/storage/StorageService.h"
#include "libs/storage/StoredDocument.h"
#include "libs/storage/json/JsonWriter.h"

namespace Application::Core::Domain::Tracks {

using Morvane::Storage::StorageService;
using Morvane::Storage::StoredDocument;
namespace Json = Morvane::Storage::Json;

// There is one key, so a later notice replaces one not yet taken.
void UnreadableTracksNotice::Raise(const std::string& keptAs, int64_t skipped) {
  nlohmann::ordered_json notice = nlohmann::ordered_json::object();
  notice["kept"] = keptAs;
  notice["skipped"] = skipped;
  StorageService::SaveString(kKey, Json::JsonWriter::Write(notice));
}

std::optional<UnreadableTracksNotice::Notice> UnreadableTracksNotice::Take() {
  if (!StorageService::Has(kKey)) return std::nullopt;
  std::optional<Notice> notice =
      StoredDocument::TryRead<Notice>(kKey, "{}", [](const Json::JsonDocument& document) {
        const Json::JsonObject object = document.Root().AsObject();
        return Notice{object.GetStringOr("kept", ""), object.GetInt64("skipped")};
      });
  // Runs whatever TryRead answered, so a notice that cannot be read is removed too instead of
  // being met again on the next call.
  StorageService::Delete(kKey);
  return notice;
}

}  // namespace Application::Core::Domain::Tracks
