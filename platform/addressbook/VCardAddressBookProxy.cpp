/*
 * Loads contacts from vCard files without blocking the caller. Load lists the files on the calling
 * thread, a detached worker reads and parses them through ReadAll, and a function posted to the
 * main thread stores the result and announces each contact by its index. GetContact then answers
 * those indexes from contacts_. The worker touches no member of the object; the members change
 * only in Load and in the posted function.
 */
#include "platform/addressbook/VCardAddressBookProxy.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/log/Log.h"
#include "core/reactivex/MainThread.h"
#include "platform/addressbook/AddressBookService.h"
#include "platform/addressbook/VCardReader.h"

namespace AddressBook::Proxy {
namespace {

bool IsVcf(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return extension == ".vcf" || extension == ".vcard";
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  // The size is checked before anything is read, so an oversized file costs no memory. A file of
  // exactly kMaxFileBytes still passes.
  if (size > VCardAddressBookProxy::kMaxFileBytes) {
    Platform::Log::Warning("address book: " + path.filename().string() +
                           " is too large to be a contacts export");
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

VCardAddressBookProxy::VCardAddressBookProxy(std::filesystem::path folder,
                                             std::vector<std::filesystem::path> files)
    : folder_(std::move(folder)), files_(std::move(files)) {}

std::vector<std::filesystem::path> VCardAddressBookProxy::Files() const {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // A missing or unreadable folder sets error and ends the loop, leaving just the files in files_.
  for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->is_regular_file(error) && IsVcf(entry->path())) files.push_back(entry->path());
  }
  // Sorting comes before files_ is added, so those keep the order they were given in. They are not
  // tested for their extension.
  std::sort(files.begin(), files.end());
  files.insert(files.end(), files_.begin(), files_.end());
  return files;
}

VCardAddressBookProxy::Loaded VCardAddressBookProxy::ReadAll(
    const std::vector<std::filesystem::path>& files) {
  Loaded loaded;
  for (size_t i = 0; i < files.size(); ++i) {
    const std::optional<std::string> text = ReadFile(files[i]);
    if (!text) {
      Platform::Log::Warning("address book: " + files[i].filename().string() +
                             " could not be read and is skipped");
      // A whole unreadable file counts as one, however many cards it holds.
      ++loaded.skipped;
      continue;
    }
    // The file's position prefixes its contact ids, keeping them distinct across files: with no
    // broken cards, the second card of the third file gets "2:1".
    VCardReader::Result result = VCardReader::Read(*text, std::to_string(i) + ":");
    if (result.skipped > 0) {
      Platform::Log::Warning("address book: " + std::to_string(result.skipped) + " cards in " +
                             files[i].filename().string() + " could not be read and are skipped");
    }
    loaded.skipped += result.skipped;
    for (auto& contact : result.contacts) loaded.contacts.push_back(std::move(contact));
  }
  return loaded;
}

void VCardAddressBookProxy::Load() {
  if (loading_) return;
  loading_ = true;
  // alive is a shared copy, so the posted function can still read the flag after this object is
  // gone. It must test the flag before touching any member through this.
  std::thread([this, alive = alive_, files = Files()] {
    auto loaded = std::make_shared<Loaded>(ReadAll(files));
    Morvane::Reactivex::MainThread::Post([this, alive, loaded] {
      if (!*alive) return;
      loading_ = false;
      // contacts_ has to be filled before the AddContact calls, because the indexes they pass
      // refer to it.
      contacts_ = std::move(loaded->contacts);
      skipped_ = loaded->skipped;
      for (size_t i = 0; i < contacts_.size(); ++i)
        AddressBookService::AddContact(static_cast<int>(i));
      AddressBookService::OnInitializeDone();
    });
  }).detach();
}

std::optional<Domain::AddressBookContact> VCardAddressBookProxy::GetContact(int index) {
  if (index < 0 || index >= static_cast<int>(contacts_.size())) return std::nullopt;
  return contacts_[static_cast<size_t>(index)];
}

}  // namespace AddressBook::Proxy
