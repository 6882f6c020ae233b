#include "libs/cloud/CloudStorage.h"

#include "libs/reactivex/Observables.h"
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
  return !StorageService::Has(stored) || StorageService::Delete(stored);
}

Observable<Unit> LocalCloudSignIn::Execute() { return Reactivex::Observables::ReturnUnit(); }

CloudStorageService::CloudStorageService(std::shared_ptr<CloudStringStore> store, std::shared_ptr<CloudSignIn> signIn)
    : store_(std::move(store)), signIn_(std::move(signIn)) {}

Observable<std::string> CloudStorageService::GetString(const std::string& key) const {
  auto store = store_;
  return signIn_->Execute().SelectMany([store, key](Unit) { return Reactivex::Observables::Return(store->Get(key)); });
}

Observable<Unit> CloudStorageService::SaveString(const std::string& key, const std::string& data) const {
  auto store = store_;
  return signIn_->Execute().SelectMany([store, key, data](Unit) -> Observable<Unit> {
    if (!store->Save(key, data)) return Reactivex::Observables::Throw<Unit>("the backup could not be written");
    return Reactivex::Observables::ReturnUnit();
  });
}

Observable<Unit> CloudStorageService::DeleteString(const std::string& key) const {
  auto store = store_;
  return signIn_->Execute().SelectMany([store, key](Unit) -> Observable<Unit> {
    if (!store->Delete(key)) return Reactivex::Observables::Throw<Unit>("the backup could not be deleted");
    return Reactivex::Observables::ReturnUnit();
  });
}

}  // namespace Morvane::Cloud
