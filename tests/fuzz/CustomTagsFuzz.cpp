// "custom_tags", the user's own tag names; then one more tag saved over what was read.
#include "app/domain/tags/CustomTagsRepository.h"
#include "tests/fuzz/StoredInput.h"

namespace Tags = Application::Core::Domain::Tags;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::StoredInput input(Tags::CustomTagsRepository::kKey, Fuzz::Text(data, size));
  const auto tags = Tags::CustomTagsRepository::GetAll();
  volatile std::size_t total = tags.size();
  (void)total;
  Tags::CustomTagsRepository::SaveCustomTag("feeling", "Fuzzed");
  (void)Tags::CustomTagsRepository::GetCustomTags();
  return 0;
}
