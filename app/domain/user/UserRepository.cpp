/*
 * Loads and saves the profile as one JSON text, leaving the field mapping to UserDto.
 */
#include "app/domain/user/UserRepository.h"

#include "app/domain/user/UserDto.h"
#include "libs/storage/StorageService.h"
#include "libs/storage/StoredDocument.h"
#include "libs/storage/json/JsonWriter.h"

namespace Application::Core::Domain::User {

using Morvane::Storage::StorageService;
using Morvane::Storage::StoredDocument;
namespace Json = Morvane::Storage::Json;

User UserRepository::Get() const {
  // The "{}" goes through UserDto::Read and gives three absent fields; User{} is the answer for
  // text that cannot be read.
  return StoredDocument::Read(
      kKey, "{}",
      [](const Json::JsonDocument& document) { return UserDto::Read(document.Root().AsObject()); },
      User{});
}

void UserRepository::Save(const User& user) {
  StorageService::SaveString(kKey, Json::JsonWriter::Write(UserDto::Write(user)));
}

}  // namespace Application::Core::Domain::User
