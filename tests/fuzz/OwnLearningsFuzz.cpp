// "own_learnings", the quotes, stories and games received, read the way home, the learnings
// screen and the daily hand-out read it; then one more item received, which must keep every
// record that was stored before it.
#include <cstdlib>
#include <optional>
#include <string>

#include "app/domain/content/QuotesRepository.h"
#include "app/domain/learnings/OwnLearningRepository.h"
#include "libs/storage/StorageService.h"
#include "libs/storage/json/JsonDocument.h"
#include "libs/storage/json/JsonParseError.h"
#include "tests/fuzz/StoredInput.h"

namespace Learnings = Application::Core::Domain::Learnings;
namespace Json = Morvane::Storage::Json;

namespace {

// The number of records in the stored array, readable or not; nothing when it is not one.
std::optional<std::size_t> StoredRecords() {
  const std::string text =
      Morvane::Storage::StorageService::GetString(Learnings::OwnLearningRepository::StorageKey, "");
  try {
    const Json::JsonDocument document = Json::JsonDocument::Parse(text);
    if (!document.Root().IsArray()) return std::nullopt;
    return document.Root().AsArray().Size();
  } catch (const Json::JsonParseError&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::StoredInput input(Learnings::OwnLearningRepository::StorageKey, Fuzz::Text(data, size));
  const Learnings::OwnLearningRepository repository;
  const std::optional<std::size_t> before = StoredRecords();
  const auto entries = repository.ReadEntries();
  for (std::size_t i = 1; i < entries->size(); ++i) {
    if ((*entries)[i - 1].seconds < (*entries)[i].seconds) std::abort();
  }
  (void)repository.GetAll();
  (void)repository.GetAll(Learnings::LearningType::Story);
  (void)repository.GetAllIds(Learnings::LearningType::Quote);
  (void)repository.HasLearningToday();

  const auto quote = Application::Core::Domain::Content::QuotesRepository::GetQuote("1");
  if (!quote) std::abort();
  if (!repository.Add(Learnings::OwnLearning(*quote, Morvane::Utils::DateTime::Now()))) return 0;
  // Receiving one more item adds one record and one readable entry, and drops nothing.
  const std::optional<std::size_t> after = StoredRecords();
  if (!after || (before && *after != *before + 1)) std::abort();
  if (before && repository.ReadEntries()->size() != entries->size() + 1) std::abort();
  return 0;
}
