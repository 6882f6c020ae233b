/*
 * Keeps strings under cloud keys, either in the device's own store or as files in a folder.
 * CloudStorageService puts a sign-in before each store call and turns a store's false into a
 * failed stream, so callers can chain steps and stop at the first failure. The streams hold their
 * own shared pointer to the store and do not need the service object to stay alive.
 */
#include "libs/cloud/CloudStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/log/Log.h"
#include "core/reactivex/Observables.h"
#include "libs/storage/StorageService.h"

namespace Morvane::Cloud {

using Reactivex::Observable;
using Reactivex::Unit;
using Storage::StorageService;

std::string LocalCloudStringStore::Get(std::string_view key) {
  return StorageService::GetString(std::string(kPrefix) + std::string(key), "");
}

bool LocalCloudStringStore::Save(std::string_view key, std::string_view data) {
  return StorageService::SaveString(std::string(kPrefix) + std::string(key), data);
}

bool LocalCloudStringStore::Delete(std::string_view key) {
  const std::string stored = std::string(kPrefix) + std::string(key);
  // A key that is not stored counts as deleted, so repeating a deletion succeeds.
  return !StorageService::Has(stored) || StorageService::Delete(stored);
}

std::string FolderCloudStringStore::PathOf(std::string_view key) const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name;
  for (char c : key) {
    const auto byte = static_cast<unsigned char>(c);
    // Upper-case letters are escaped too, so keys that differ only in case stay apart on file
    // systems that ignore case. '%' is escaped as well, which keeps two keys from sharing a name.
    // "A/b" becomes "%41%2fb.json".
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '_';
    if (plain) {
      name += c;
    } else {
      name += '%';
      name += kHex[byte >> 4];
      name += kHex[byte & 0xF];
    }
  }
  return (std::filesystem::path(folder_) / (name + ".json")).string();
}

std::string FolderCloudStringStore::Get(std::string_view key) {
  std::ifstream in(PathOf(key), std::ios::binary);
  // A file that cannot be opened reads the same as a key never saved.
  if (!in) return "";
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool FolderCloudStringStore::Save(std::string_view key, std::string_view data) {
  std::error_code error;
  // The error is not checked here: if the folder is still missing, the open below fails and
  // reports it.
  std::filesystem::create_directories(folder_, error);
  const std::string path = PathOf(key);
  // Kept in the same folder, because a rename replaces a file in one step only within one file
  // system.
  const std::string temporary = path + ".part";
  // O_TRUNC clears what an interrupted save may have left, and 0600 lets only the owner read a
  // newly created file.
  const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) {
    Platform::Log::Warning("the backup folder cannot be written: " + folder_);
    return false;
  }
  std::size_t written = 0;
  while (written < data.size()) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped. An error
    // leaves written short of the size, which fails the check below.
    const ssize_t step = ::write(file, data.data() + written, data.size() - written);
    if (step <= 0) break;
    written += static_cast<std::size_t>(step);
  }
  const bool synced = written == data.size() && ::fsync(file) == 0;
  // Closed on its own line so that the descriptor is released even when the write or sync failed.
  const bool closed = ::close(file) == 0;
  // The rename comes last in the condition and runs only after a full write, sync and close;
  // otherwise the old document stays in place.
  if (!synced || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::filesystem::remove(temporary, error);
    Platform::Log::Warning("a backup file could not be written in " + folder_);
    return false;
  }
  // The rename itself reaches the disk with the folder.
  const int directory = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A failure here does not change the answer, since the new file already stands under its final
  // name.
  if (directory >= 0) {
    ::fsync(directory);
    ::close(directory);
  }
  return true;
}

bool FolderCloudStringStore::Delete(std::string_view key) {
  std::error_code error;
  // Removing a file that does not exist sets no error, so it counts as success, as in the local
  // store.
  std::filesystem::remove(PathOf(key), error);
  return !error;
}

Observable<Unit> LocalCloudSignIn::Execute() { return Reactivex::Observables::ReturnUnit(); }

CloudStorageService::CloudStorageService(std::shared_ptr<CloudStringStore> store,
                                         std::shared_ptr<CloudSignIn> signIn)
    : store_(std::move(store)), signIn_(std::move(signIn)) {}

Observable<std::string> CloudStorageService::GetString(const std::string& key) const {
  auto store = store_;
  return signIn_->Execute().SelectMany(
      [store, key](Unit) { return Reactivex::Observables::Return(store->Get(key)); });
}

Observable<Unit> CloudStorageService::SaveString(const std::string& key,
                                                 const std::string& data) const {
  auto store = store_;
  return signIn_->Execute().SelectMany([store, key, data](Unit) -> Observable<Unit> {
    if (!store->Save(key, data))
      return Reactivex::Observables::Throw<Unit>("the backup could not be written");
    return Reactivex::Observables::ReturnUnit();
  });
}

Observable<Unit> CloudStorageService::DeleteString(const std::string& key) const {
  auto store = store_;
  return signIn_->Execute().SelectMany([store, key](Unit) -> Observable<Unit> {
    if (!store->Delete(key))
      return Reactivex::Observables::Throw<Unit>("the backup could not be deleted");
    return Reactivex::Observables::ReturnUnit();
  });
}

}  // namespace Morvane::Cloud
