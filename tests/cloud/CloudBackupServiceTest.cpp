/*
 * Tests cloud backups from creation to listing, restoring and deletion. The fixture installs a
 * service whose cloud store and sign-in are local, on top of in-memory storage; tests save texts
 * under plain keys, run an operation through Outcome, then look at List or at the raw stored
 * entries. A backup consists of an entry in the shared list and a document of its own, and both
 * have to stay in step. Some tests call Use again to put in a held or refused sign-in, or a store
 * that writes files to a folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/reactivex/MainThread.h"
#include "core/reactivex/Observables.h"
#include "libs/cloud/CloudBackupService.h"
#include "libs/storage/StorageService.h"
#include "platform/base64/Base64.h"
#include "tests/support/ScopedMemoryStorage.h"
#include "tests/support/TemporaryFolder.h"

namespace Morvane::Cloud {
namespace {

using Reactivex::MainThread;
using Reactivex::Unit;
using Storage::StorageService;

// These are the keys a new backup reads, with their types. kAllowed below has the same names but
// serves the other direction: it limits which keys a restore may write.
const CloudBackupService::Keys kKeys = {{"daily_tracks", CloudStorageType::String},
                                        {"own_learnings", CloudStorageType::String},
                                        {"passcode_email", CloudStorageType::String}};
const std::set<std::string> kAllowed = {"daily_tracks", "own_learnings", "passcode_email"};

// Whether the stream completed; its error text otherwise.
std::optional<std::string> Outcome(const Reactivex::Observable<Unit>& stream) {
  // Starting with an error means that a stream which neither fails nor completes is reported as a
  // failure. The callbacks refer to this local variable, so the stream has to end before Subscribe
  // returns.
  std::optional<std::string> error = "did not end";
  stream.Subscribe(
      nullptr, [&](const Reactivex::Error& e) { error = e.message; }, [&] { error.reset(); });
  return error;
}

// Returns an empty list when GetAll emits nothing, so callers that expect backups check the size
// before indexing.
std::vector<CloudBackupInfo> List() {
  std::vector<CloudBackupInfo> list;
  CloudBackupService::GetAll().Subscribe([&](const std::vector<CloudBackupInfo>& l) { list = l; });
  return list;
}

// Reads what the local cloud store wrote without going through the service. The prefix and the key
// each bring an underscore, so Cloud("_backups") reads "cloud_storage_local__backups", the list,
// and "_backups_" plus an id is the document of one backup.
std::string Cloud(const std::string& key) {
  return StorageService::GetString("cloud_storage_local_" + key, "");
}

class CloudBackupServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    MainThread::Reset();
    CloudBackupService::Reset();
    CloudBackupService::Use(
        std::make_shared<CloudStorageService>(std::make_shared<LocalCloudStringStore>(),
                                              std::make_shared<LocalCloudSignIn>()),
        [] { return "Desktop"; });
  }
  void TearDown() override { CloudBackupService::Reset(); }

  // As a member it is built before SetUp and destroyed after TearDown, so the service is set up
  // and reset while this storage is still in place.
  TestSupport::ScopedMemoryStorage storage;
};

TEST_F(CloudBackupServiceTest, ABackupRoundTripsTheThreeTextsEvenEmptyOrNonAscii) {
  StorageService::SaveString("own_learnings", "[\"Respirar despacio ayuda — ñandú 🌊\"]");
  StorageService::SaveString("passcode_email", "ana@example.org");
  ASSERT_EQ(Outcome(CloudBackupService::Create(kKeys)), std::nullopt);
  const std::vector<CloudBackupInfo> list = List();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].GetId().size(), 32u);
  EXPECT_EQ(list[0].GetDevice(), "Desktop");
  const std::string data = Cloud("_backups_" + list[0].GetId());
  // daily_tracks was never saved, yet the backup must carry it as an empty text. The match is on
  // the exact JSON, including field order and the 0.0, so a change in how entries are written
  // shows up here.
  EXPECT_NE(
      data.find(
          R"({"_key":"daily_tracks","_value_int":0,"_value_float":0.0,"_value_string":"","_value_type":2})"),
      std::string::npos)
      << data;

  // All three values are changed after the backup, so the checks below can only pass if the
  // restore writes each of them back.
  StorageService::SaveString("own_learnings", "[]");
  StorageService::SaveString("passcode_email", "other@example.org");
  StorageService::SaveString("daily_tracks", "[{\"x\":1}]");
  ASSERT_EQ(Outcome(CloudBackupService::Restore(list[0].GetId(), kAllowed)), std::nullopt);
  EXPECT_EQ(StorageService::GetString("own_learnings", ""),
            "[\"Respirar despacio ayuda — ñandú 🌊\"]");
  EXPECT_EQ(StorageService::GetString("passcode_email", ""), "ana@example.org");
  EXPECT_TRUE(StorageService::Has("daily_tracks"));
  // The default "x" tells a stored empty text from a missing key: only a stored one reads as "".
  EXPECT_EQ(StorageService::GetString("daily_tracks", "x"), "");
}

TEST_F(CloudBackupServiceTest, TheListIsNewestFirstWhateverItsStoredOrderAndDeleteTakesOnlyOne) {
  // In UTC, b is 09:00, c is 08:30 and a is 09:30, so newest first is a, b, c. Sorting by the text
  // or by the local hour would put c first, since its 10:30 looks the latest.
  StorageService::SaveString(
      "cloud_storage_local__backups",
      R"([{"_id":"b","_device":"d","_date":"2026-03-15T10:00:00+01:00"},)"
      R"({"_id":"c","_device":"d","_date":"2026-03-15T10:30:00.1234567+02:00"},)"
      R"({"_id":"a","_device":"d","_date":"2026-03-15T09:30:00+00:00"}])");
  for (const char* id : {"a", "b", "c"})
    StorageService::SaveString(std::string("cloud_storage_local__backups_") + id, "[]");
  std::vector<std::string> ids;
  for (const CloudBackupInfo& info : List()) ids.push_back(info.GetId());
  EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "c"}));
  // The date text keeps its own offset and all seven fraction digits; conversion to a common time
  // is for ordering only.
  EXPECT_EQ(List()[2].DateText(), "2026-03-15T10:30:00.1234567+02:00");
  EXPECT_EQ(List()[1].DateText(), "2026-03-15T10:00:00+01:00");

  ASSERT_EQ(Outcome(CloudBackupService::Delete("b")), std::nullopt);
  ids.clear();
  for (const CloudBackupInfo& info : List()) ids.push_back(info.GetId());
  EXPECT_EQ(ids, (std::vector<std::string>{"a", "c"}));
  // Deleting removes the backup's document together with its list entry, and leaves the documents
  // of the others.
  EXPECT_FALSE(StorageService::Has("cloud_storage_local__backups_b"));
  EXPECT_TRUE(StorageService::Has("cloud_storage_local__backups_a"));
}

TEST_F(CloudBackupServiceTest, ARestoreSkipsKeysThatBackupsDoNotCarrySoTheLockStaysAsItWas) {
  StorageService::SaveBool("passcode_enabled", true);
  StorageService::SaveString("passcode_original", "$argon2id$kept");
  // The document tries to overwrite two keys that kAllowed lacks and one that it has. The restore
  // must skip the first two and still complete, rather than fail as a whole, so only the email
  // changes.
  const std::string crafted =
      "[" + CloudBackupData("passcode_enabled", std::int32_t{0}).ToJson().dump() + "," +
      CloudBackupData("passcode_original", std::string("")).ToJson().dump() + "," +
      CloudBackupData("passcode_email", std::string("eve@example.org")).ToJson().dump() + "]";
  StorageService::SaveString("cloud_storage_local__backups_x", crafted);
  ASSERT_EQ(Outcome(CloudBackupService::Restore("x", kAllowed)), std::nullopt);
  EXPECT_TRUE(StorageService::GetBool("passcode_enabled", false));
  EXPECT_EQ(StorageService::GetString("passcode_original", ""), "$argon2id$kept");
  EXPECT_EQ(StorageService::GetString("passcode_email", ""), "eve@example.org");
}

TEST_F(CloudBackupServiceTest, DamagedDocumentsNeverCostStoredData) {
  StorageService::SaveString("daily_tracks", "[{\"kept\":true}]");
  const std::string good = CloudBackupData("daily_tracks", std::string("[]")).ToJson().dump();
  // The cases go from text that is not JSON, through wrong shapes, to an entry without its fields,
  // a value that cannot be decoded, an unknown type and a document one byte over the size limit.
  // Where a valid daily_tracks entry comes first, a restore that wrote entries as it read them
  // would already have replaced the stored text with "[]" before reaching the bad one. Hence
  // everything has to be checked before anything is written.
  const std::string documents[] = {
      "garbage",
      "{}",
      "[1,2]",
      "[" + good + ",{\"_key\":\"own_learnings\"}]",
      "[" + good +
          R"(,{"_key":"own_learnings","_value_int":0,"_value_float":0.0,"_value_string":"!!","_value_type":2}])",
      "[" + good +
          R"(,{"_key":"own_learnings","_value_int":0,"_value_float":0.0,"_value_string":null,"_value_type":9}])",
      std::string(CloudBackupService::kMaxDocumentBytes + 1, '['),
  };
  for (const std::string& document : documents) {
    // Cut to 60 characters because the last document is longer than the size limit.
    SCOPED_TRACE(document.substr(0, 60));
    StorageService::SaveString("cloud_storage_local__backups_x", document);
    EXPECT_NE(Outcome(CloudBackupService::Restore("x", kAllowed)), std::nullopt);
    EXPECT_EQ(StorageService::GetString("daily_tracks", ""), "[{\"kept\":true}]");
    // The same garbage as the list reads as empty, and a creation then lists only itself.
    StorageService::SaveString("cloud_storage_local__backups", document);
    EXPECT_TRUE(List().empty());
  }
  ASSERT_EQ(Outcome(CloudBackupService::Create(kKeys)), std::nullopt);
  EXPECT_EQ(List().size(), 1u);
  // A backup whose data is missing restores nothing and succeeds.
  EXPECT_EQ(Outcome(CloudBackupService::Restore("missing", kAllowed)), std::nullopt);
  EXPECT_EQ(StorageService::GetString("daily_tracks", ""), "[{\"kept\":true}]");
}

// A sign-in that answers only when told, so creations overlap as with a real account.
class HeldSignIn final : public CloudSignIn {
 public:
  // Each subscription only stores its observer, so the operation behind it stays pending until
  // ReleaseAll answers.
  Reactivex::Observable<Unit> Execute() override {
    return Reactivex::Observables::Create<Unit>(
        [this](const Reactivex::Observer<Unit>& observer) { waiting.push_back(observer); });
  }
  void ReleaseAll() {
    while (!waiting.empty()) {
      // The observer is copied and removed before it is called, because its answer may start the
      // next queued operation, which can add to waiting and move the elements. The loop tests the
      // vector afresh, so observers added this way are answered too.
      auto observer = waiting.front();
      waiting.erase(waiting.begin());
      observer.OnNext(Unit{});
      observer.OnCompleted();
    }
  }
  std::vector<Reactivex::Observer<Unit>> waiting;
};

TEST_F(CloudBackupServiceTest, TwoQuickCreationsAndADeletionAreQueuedSoNoListChangeIsLost) {
  auto signIn = std::make_shared<HeldSignIn>();
  // Replaces the fixture's service. The test keeps its own pointer to the sign-in so that it can
  // release it later.
  CloudBackupService::Use(
      std::make_shared<CloudStorageService>(std::make_shared<LocalCloudStringStore>(), signIn),
      [] { return "Desktop"; });
  int done = 0;
  for (int i = 0; i < 2; ++i) CloudBackupService::Create(kKeys).Subscribe(nullptr, [&] { ++done; });
  CloudBackupService::Delete("nothing").Subscribe(nullptr, [&] { ++done; });
  // A queued operation may ask for its sign-in only after the one before it has finished, so
  // releasing is repeated. The limit of 20 rounds turns a stuck queue into a failed count below.
  for (int round = 0; round < 20 && done < 3; ++round) signIn->ReleaseAll();
  EXPECT_EQ(done, 3);
  // Both creations must be in the list. Had they overlapped, each could have read the empty list
  // and written back one entry, and the later write would have left 1 instead of 2. The deletion
  // of an unknown id completes without removing either.
  EXPECT_EQ(CloudBackupInfo::ReadList(Cloud("_backups")).size(), 2u);
}

TEST_F(CloudBackupServiceTest, ARefusedSignInFailsWithTheDesignedText) {
  class Refused final : public CloudSignIn {
   public:
    Reactivex::Observable<Unit> Execute() override {
      // Fails at subscription without a value, and the message must reach the caller unchanged
      // through the backup service.
      return Reactivex::Observables::Throw<Unit>(kFailure);
    }
  };
  CloudBackupService::Use(
      std::make_shared<CloudStorageService>(std::make_shared<LocalCloudStringStore>(),
                                            std::make_shared<Refused>()),
      nullptr);
  EXPECT_EQ(Outcome(CloudBackupService::Create(kKeys)), "Could not authenticate");
  EXPECT_EQ(Outcome(CloudBackupService::Delete("x")), "Could not authenticate");
  EXPECT_EQ(Outcome(CloudBackupService::Create(kKeys)), "Could not authenticate")
      << "the queue moved on";
}

TEST_F(CloudBackupServiceTest, ABackupFolderKeepsEachCloudKeyAsAFileInsideIt) {
  TestSupport::TemporaryFolder folder;
  auto files =
      std::make_shared<FolderCloudStringStore>((folder.Path() / "Sync" / "Tidewell").string());
  // The store is asked before it has written anything: a missing key reads as an empty text.
  EXPECT_EQ(files->Get("_backups"), "");
  EXPECT_TRUE(files->Delete("_backups")) << "deleting what is not there is no failure";
  // Joined to the folder as they stand, these keys would go astray: "../escape" climbs out, an
  // absolute path replaces the folder altogether, and "a/b" needs a subfolder. Checking the parent
  // path shows that each one becomes a single file name directly inside the folder.
  for (const char* key : {"../escape", "/etc/passwd", "a/b", "ÑÑ"}) {
    const std::filesystem::path path = files->PathOf(key);
    EXPECT_EQ(path.parent_path(), folder.Path() / "Sync" / "Tidewell") << key;
  }
  // The service gets the same store object that was just tested, so its backups land in the
  // temporary folder.
  CloudBackupService::Use(
      std::make_shared<CloudStorageService>(files, std::make_shared<LocalCloudSignIn>()),
      [] { return "Desktop"; });
  StorageService::SaveString("daily_tracks", "[\"synced\"]");
  ASSERT_EQ(Outcome(CloudBackupService::Create(kKeys)), std::nullopt);
  const std::vector<CloudBackupInfo> list = List();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Sync" / "Tidewell" / "_backups.json"));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Sync" / "Tidewell" /
                                      ("_backups_" + list[0].GetId() + ".json")));
  EXPECT_FALSE(StorageService::Has("cloud_storage_local__backups"))
      << "nothing of it in the device's store";
  // Overwrites the text on the device, so that "[\"synced\"]" can only come back from the files.
  StorageService::SaveString("daily_tracks", "[]");
  ASSERT_EQ(Outcome(CloudBackupService::Restore(list[0].GetId(), kAllowed)), std::nullopt);
  EXPECT_EQ(StorageService::GetString("daily_tracks", ""), "[\"synced\"]");
  for (const auto& entry :
       std::filesystem::directory_iterator(folder.Path() / "Sync" / "Tidewell")) {
    EXPECT_NE(entry.path().extension(), ".part") << "no temporary file is left";
  }
}

}  // namespace
}  // namespace Morvane::Cloud
