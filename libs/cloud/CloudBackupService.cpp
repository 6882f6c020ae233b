/*
 * Creates, lists, restores and deletes backups of StorageService values, using one State shared by
 * the whole process. Create and Delete each read the whole list, change it and save it whole, so
 * both go through Queued, where RunNext starts one piece of work and Finished makes way for the
 * next. GetAll and Restore do not wait in that queue. Documents are read through ReadDocument,
 * which refuses oversized ones, and work looks up the current storage when it starts, not when its
 * stream is built.
 */
#include "libs/cloud/CloudBackupService.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <deque>
#include <stdexcept>

#include "core/log/Log.h"
#include "core/reactivex/Error.h"
#include "core/reactivex/Observables.h"
#include "core/time/DateTime.h"
#include "libs/storage/StorageService.h"
#include "platform/random/SecureRandom.h"

namespace Morvane::Cloud {
namespace {

using Reactivex::Error;
using Reactivex::Observable;
using Reactivex::Observer;
using Reactivex::Unit;
using Storage::StorageService;
namespace Observables = Reactivex::Observables;

struct State {
  std::shared_ptr<CloudStorageService> storage;
  // May be empty; Create then falls back to HostName.
  std::function<std::string()> deviceName;
  // Creations and deletions wait here for the one before them.
  std::deque<std::function<void()>> queue;
  // True from the moment RunNext takes an item until that item's stream completes or fails.
  bool busy = false;
};

State& Current() {
  static State state;
  // Checked on each call, so the local variant also comes back after Reset, or after Use was given
  // a null storage.
  if (!state.storage) {
    state.storage = std::make_shared<CloudStorageService>(std::make_shared<LocalCloudStringStore>(),
                                                          std::make_shared<LocalCloudSignIn>());
  }
  return state;
}

// The machine's name, as the person set it up; a desktop has no other name for itself.
std::string HostName() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return "";
  return name;
}

void RunNext() {
  State& state = Current();
  if (state.busy || state.queue.empty()) return;
  // Set before start(), because the work may end inside that call. Set afterwards, it would
  // overwrite the false from Finished and block the queue for good.
  state.busy = true;
  // The item leaves the queue before it runs, since a synchronous end calls RunNext again and must
  // find the next item at the front.
  auto start = std::move(state.queue.front());
  state.queue.pop_front();
  start();
}

void Finished() {
  Current().busy = false;
  RunNext();
}

// Runs `work` once every earlier queued creation or deletion has ended.
Observable<Unit> Queued(std::function<Observable<Unit>()> work) {
  return Observables::Create<Unit>([work](const Observer<Unit>& observer) {
    // Queueing happens on subscription, so the order of subscribing decides the order of work, and
    // subscribing twice queues the work twice.
    Current().queue.push_back([work, observer] {
      work().Subscribe([observer](Unit) { observer.OnNext(Unit{}); },
                       [observer](const Error& error) {
                         // The queue is released before the observer hears of the end, on failure
                         // as on success, so one failed item does not hold up those behind it.
                         // Work that was waiting may therefore start before this observer is told.
                         Finished();
                         observer.OnError(error);
                       },
                       [observer] {
                         Finished();
                         observer.OnCompleted();
                       });
    });
    RunNext();
  });
}

Observable<std::string> ReadDocument(const std::string& key) {
  return Current().storage->GetString(key).SelectMany(
      [key](const std::string& text) -> Observable<std::string> {
        // The limit itself still passes: 33,554,432 bytes are accepted, one more is refused.
        if (text.size() > CloudBackupService::kMaxDocumentBytes) {
          return Observables::Throw<std::string>("the cloud document \"" + key +
                                                 "\" is too large to read");
        }
        return Observables::Return(text);
      });
}

std::vector<CloudBackupInfo> ReadListOrEmpty(const std::string& text) {
  try {
    return CloudBackupInfo::ReadList(text);
  } catch (const std::exception& error) {
    Platform::Log::Warning(std::string("the backup list is read as empty: ") + error.what());
    return {};
  }
}

Observable<std::vector<CloudBackupInfo>> ReadList() {
  return ReadDocument(CloudBackupService::kListKey)
      .Catch([](const Error& error) -> Observable<std::string> {
        // The match is on the wording of the error thrown in ReadDocument, so the two texts must
        // change together. Other errors, such as a refused sign-in, are passed on; read as empty,
        // they would let Create or Delete save a list that had lost its entries.
        if (error.message.find("too large") == std::string::npos)
          return Observables::Throw<std::string>(error);
        Platform::Log::Warning("the backup list is read as empty: " + error.message);
        return Observables::Return(std::string());
      })
      .Map([](const std::string& text) { return ReadListOrEmpty(text); });
}

// The fallbacks "" and 0 are recorded like real values, so a later restore writes them back
// instead of skipping the key.
CloudBackupData ReadValue(const std::string& key, CloudStorageType type) {
  switch (type) {
    case CloudStorageType::String: return CloudBackupData(key, StorageService::GetString(key, ""));
    case CloudStorageType::Float: return CloudBackupData(key, StorageService::GetFloat(key, 0));
    case CloudStorageType::Int: return CloudBackupData(key, StorageService::GetInt(key, 0));
  }
  // Reached only when the type holds none of the three values above; Create turns the exception
  // into a failed stream.
  throw std::invalid_argument("unknown cloud storage type");
}

// False means a refused save or an unknown type, and either one ends Restore before its commit.
bool RestoreKey(const CloudBackupData& data) {
  switch (data.GetValueType()) {
    case CloudStorageType::String:
      return StorageService::SaveString(data.GetKey(), data.GetValueString());
    case CloudStorageType::Float:
      return StorageService::SaveFloat(data.GetKey(), data.GetValueFloat());
    case CloudStorageType::Int: return StorageService::SaveInt(data.GetKey(), data.GetValueInt());
  }
  return false;
}

}  // namespace

void CloudBackupService::Use(std::shared_ptr<CloudStorageService> storage,
                             std::function<std::string()> deviceName) {
  // Queued work that has not started yet will use the new storage.
  Current().storage = std::move(storage);
  Current().deviceName = std::move(deviceName);
}

void CloudBackupService::Reset() {
  State& state = Current();
  state.storage.reset();
  state.deviceName = nullptr;
  state.queue.clear();
  state.busy = false;
}

std::string CloudBackupService::NewId() {
  std::array<std::uint8_t, 16> bytes{};
  Platform::SecureRandom::Fill(bytes);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  // Two digits for each byte, high half first: 0x3F adds "3f".
  for (std::uint8_t byte : bytes) {
    id += kHex[byte >> 4];
    id += kHex[byte & 0xF];
  }
  return id;
}

Observable<Unit> CloudBackupService::Create(const Keys& keys) {
  return Queued([keys]() -> Observable<Unit> {
    // The id, time, device and values are all taken when the backup's turn comes, so one that
    // waited in the queue describes the data at its start, not at the tap.
    const std::string id = NewId();
    const std::string device = Current().deviceName ? Current().deviceName() : HostName();
    CloudBackupInfo info(id, Utils::DateTime::Now(), device);
    std::vector<CloudBackupData> records;
    try {
      for (const auto& [key, type] : keys) records.push_back(ReadValue(key, type));
    } catch (const std::exception& error) {
      return Observables::Throw<Unit>(error.what());
    }
    auto storage = Current().storage;
    // Each step runs only if the one before it succeeded. The list is read after the values are
    // saved and within this item's turn, so it already holds what earlier queued work added.
    return storage->SaveString(kDataPrefix + id, CloudBackupData::WriteList(records))
        .SelectMany([](Unit) { return ReadList(); })
        .SelectMany([storage, info](std::vector<CloudBackupInfo> list) {
          list.push_back(info);
          return storage->SaveString(kListKey, CloudBackupInfo::WriteList(list));
        });
  });
}

Observable<std::vector<CloudBackupInfo>> CloudBackupService::GetAll() {
  return Observables::Defer([] {
    return ReadList().Map([](std::vector<CloudBackupInfo> list) {
      // Compares moments, not clock times: 10:00+00:00 comes before 10:30+01:00, which is 09:30 in
      // UTC. Backups of the same moment keep their stored order.
      std::stable_sort(list.begin(), list.end(),
                       [](const CloudBackupInfo& a, const CloudBackupInfo& b) {
                         return a.UtcTicks() > b.UtcTicks();
                       });
      return list;
    });
  });
}

Observable<Unit> CloudBackupService::Restore(const std::string& id,
                                             const std::set<std::string>& allowedKeys) {
  return Observables::Defer([id, allowedKeys] {
    return ReadDocument(kDataPrefix + id)
        .SelectMany([id, allowedKeys](const std::string& text) -> Observable<Unit> {
          std::vector<CloudBackupData> records;
          try {
            // The whole text is parsed into records first, so a damaged backup fails before the
            // batch exists.
            records = CloudBackupData::ReadList(text);
          } catch (const std::exception& error) {
            return Observables::Throw<Unit>(error.what());
          }
          // One commit for every restored value: a restore that fails half-way must leave the
          // data as it was, not part the backup's and part today's.
          StorageService::Batch batch;
          for (const CloudBackupData& record : records) {
            if (!allowedKeys.count(record.GetKey())) {
              Platform::Log::Warning(
                  "a backup record under a key that backups do not carry was skipped");
              // A key that is not allowed does not fail the restore; the remaining records are
              // still written.
              continue;
            }
            if (!RestoreKey(record))
              return Observables::Throw<Unit>("the restored value did not reach the disk");
          }
          if (!batch.Commit())
            return Observables::Throw<Unit>("the restored values did not reach the disk");
          return Observables::ReturnUnit();
        });
  });
}

Observable<Unit> CloudBackupService::Delete(const std::string& id) {
  return Queued([id]() -> Observable<Unit> {
    auto storage = Current().storage;
    return storage->DeleteString(kDataPrefix + id)
        .SelectMany([](Unit) { return ReadList(); })
        .SelectMany([storage, id](std::vector<CloudBackupInfo> list) {
          // An id that is not listed removes nothing, and the list is saved with the same entries.
          // Deleting again after a failure between the two steps therefore finishes the job.
          std::erase_if(list, [&id](const CloudBackupInfo& info) { return info.GetId() == id; });
          return storage->SaveString(kListKey, CloudBackupInfo::WriteList(list));
        });
  });
}

}  // namespace Morvane::Cloud
