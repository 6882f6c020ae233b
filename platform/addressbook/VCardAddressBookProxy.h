#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/addressbook/IAddressBookProxy.h"

namespace AddressBook::Proxy {

// The desktop's address book: every ".vcf" file in a folder (the data folder's "contacts/"),
// in name order, then the files named on the command line. Files are read and parsed on a worker
// thread, so a large export never stalls the frame loop; the contacts reach AddressBookService on
// the main thread when all are read. A file that cannot be read, or is larger than kMaxFileBytes,
// is skipped with a log line; the others load.
class VCardAddressBookProxy : public IAddressBookProxy {
 public:
  static constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

  VCardAddressBookProxy(std::filesystem::path folder, std::vector<std::filesystem::path> files);
  // A load still running is forgotten: its contacts reach no one.
  ~VCardAddressBookProxy() override { *alive_ = false; }

  void Load() override;
  std::optional<Domain::AddressBookContact> GetContact(int index) override;

  const std::filesystem::path& Folder() const { return folder_; }
  // The files that would be read now.
  std::vector<std::filesystem::path> Files() const;
  // Cards left out in the last load (broken, or files that could not be read).
  int Skipped() const override { return skipped_; }

 private:
  struct Loaded {
    std::vector<Domain::AddressBookContact> contacts;
    int skipped = 0;
  };
  static Loaded ReadAll(const std::vector<std::filesystem::path>& files);

  std::filesystem::path folder_;
  std::vector<std::filesystem::path> files_;
  std::vector<Domain::AddressBookContact> contacts_;
  int skipped_ = 0;
  // A load asked for while one runs is answered by the running one.
  bool loading_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace AddressBook::Proxy
