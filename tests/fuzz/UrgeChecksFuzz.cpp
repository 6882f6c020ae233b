// "urge_checks", the answers to "Has the urge passed?"; then one more answer added.
#include "app/domain/activities/UrgeChecksRepository.h"
#include "tests/fuzz/StoredInput.h"

namespace Activities = Application::Core::Domain::Activities;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::StoredInput input(Activities::UrgeChecksRepository::kKey, Fuzz::Text(data, size));
  Activities::UrgeChecksRepository repository;
  const auto entries = repository.GetAll();
  if (entries.size() < 50) repository.Add({1766580000, "yes", "breathing"});
  (void)repository.GetAll();
  return 0;
}
