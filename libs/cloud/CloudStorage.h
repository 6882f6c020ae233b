#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"

namespace Morvane::Cloud {

// Where backups are kept: strings under cloud keys. Save replaces, Get answers the empty string
// for a key never saved, Delete removes; each says whether it worked.
class CloudStringStore {
 public:
  virtual ~CloudStringStore() = default;
  virtual std::string Get(std::string_view key) = 0;
  virtual bool Save(std::string_view key, std::string_view data) = 0;
  virtual bool Delete(std::string_view key) = 0;
};

// The local variant: each cloud key lives in the device's own store under kPrefix.
class LocalCloudStringStore final : public CloudStringStore {
 public:
  static constexpr const char* kPrefix = "cloud_storage_local_";

  std::string Get(std::string_view key) override;
  bool Save(std::string_view key, std::string_view data) override;
  bool Delete(std::string_view key) override;
};

// Each cloud key as a file in a folder of the person's choice (one that a sync program carries to
// the cloud, say), so backups leave the device without any account of ours. A file is written in
// full to a temporary name, synced and then renamed over the old one, so a crash leaves either
// the old or the new document, never half of one. Keys become file names through a hexadecimal
// form, so no key can reach outside the folder.
class FolderCloudStringStore final : public CloudStringStore {
 public:
  explicit FolderCloudStringStore(std::string folder) : folder_(std::move(folder)) {}

  std::string Get(std::string_view key) override;
  bool Save(std::string_view key, std::string_view data) override;
  bool Delete(std::string_view key) override;

  std::string PathOf(std::string_view key) const;

 private:
  std::string folder_;
};

// The account step before every cloud call. The local variant is signed in from the start.
class CloudSignIn {
 public:
  static constexpr const char* kFailure = "Could not authenticate";

  virtual ~CloudSignIn() = default;
  virtual Reactivex::Observable<Reactivex::Unit> Execute() = 0;
};

class LocalCloudSignIn final : public CloudSignIn {
 public:
  Reactivex::Observable<Reactivex::Unit> Execute() override;
};

// Every read, write and delete signs in first; a refused sign-in or a store that did not take
// the write fails the stream.
class CloudStorageService {
 public:
  CloudStorageService(std::shared_ptr<CloudStringStore> store, std::shared_ptr<CloudSignIn> signIn);

  Reactivex::Observable<std::string> GetString(const std::string& key) const;
  Reactivex::Observable<Reactivex::Unit> SaveString(const std::string& key,
                                                    const std::string& data) const;
  Reactivex::Observable<Reactivex::Unit> DeleteString(const std::string& key) const;

 private:
  std::shared_ptr<CloudStringStore> store_;
  std::shared_ptr<CloudSignIn> signIn_;
};

}  // namespace Morvane::Cloud
