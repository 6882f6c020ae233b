// "user", the answers of the welcome questions; what reads must save and read again.
#include "app/domain/user/UserRepository.h"
#include "tests/fuzz/StoredInput.h"

using Application::Core::Domain::User::UserRepository;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::StoredInput input(UserRepository::kKey, Fuzz::Text(data, size));
  UserRepository repository;
  const auto user = repository.Get();
  repository.Save(user);
  (void)repository.Get();
  return 0;
}
