/*
 * Checks the path from vCard text to the contacts the app sees. The first tests read sample files
 * or built strings straight through VCardReader and compare names, phones and skipped cards. The
 * last ones put a VCardAddressBookProxy behind AddressBookService and run engine frames until the
 * loaded list arrives. The service and the proxy factory are reached through static calls, so
 * those tests reset both when they end.
 */
#include <glib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/reactivex/MainThread.h"
#include "platform/addressbook/AddressBookService.h"
#include "platform/addressbook/ProxyFactory.h"
#include "platform/addressbook/VCardAddressBookProxy.h"
#include "platform/addressbook/VCardReader.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace AddressBook::Proxy {
namespace {

// Without the environment variable the path starts at the current folder, so the tests must then
// run from the top of the source tree.
std::filesystem::path Data(const std::string& name) {
  const char* source = std::getenv("TIDEWELL_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "tests/addressbook/data" / name;
}

std::string Load(const std::string& name) {
  // Binary mode keeps line endings and bytes as they are on disk. A file that can't be opened
  // gives an empty text, which shows up later as a wrong contact count.
  std::ifstream file(Data(name), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

struct Phone {
  std::string number;
  std::string type;
};
struct Expected {
  std::string name;
  std::vector<Phone> phones;
};

void ExpectContacts(const VCardReader::Result& result, const std::vector<Expected>& expected) {
  // The size checks use ASSERT because the loops index both lists. It leaves just this function,
  // so the calling test still runs its later checks.
  ASSERT_EQ(result.contacts.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto& contact = result.contacts[i];
    EXPECT_EQ(contact.GetName(), expected[i].name);
    ASSERT_EQ(contact.GetPhones().size(), expected[i].phones.size()) << expected[i].name;
    for (size_t p = 0; p < expected[i].phones.size(); ++p) {
      EXPECT_EQ(contact.GetPhones()[p].GetNumber(), expected[i].phones[p].number);
      EXPECT_EQ(contact.GetPhones()[p].GetType(), expected[i].phones[p].type);
    }
  }
}

TEST(VCardReader, ReadsAPhoneExportOfVersion2WithQuotedPrintableNamesAndBareTypes) {
  const auto result = VCardReader::Read(Load("android-2.1.vcf"));
  ExpectContacts(result, {{"María Pérez", {{"+34 600-11-22-33", "Cell"}, {"91 555 12 34", "Home"}}},
                          {"Mum", {{"07700 900123", "Cell"}}}});
  EXPECT_EQ(result.skipped, 1);  // the card with neither name nor number
}

TEST(VCardReader, ReadsAVersion3ExportWithGroupsFoldedLinesAndRepeatedTypes) {
  const auto result = VCardReader::Read(Load("apple-3.0.vcf"));
  ExpectContacts(result,
                 {{"Chidi Okafor", {{"+44 7700 900456", "Cell"}, {"020 7946 0018", "Work"}}},
                  {"Sam Lindqvist", {{"(555) 010-9999", "Home"}}}});
}

TEST(VCardReader, ReadsVersion4UriNumbersAndRightToLeftNamesAndSkipsACardCutShort) {
  const auto result = VCardReader::Read(Load("rfc-4.0-cut.vcf"));
  ExpectContacts(
      result,
      {{"Aisha Rahman", {{"+44-7700-900123", "Cell"}, {"+44-20-7946-0000", "Work"}}},
       {"\xd7\xa0\xd7\x95\xd7\xa2\xd7\x94 \xd7\x9b\xd7\x94\xd7\x9f", {{"054-123-4567", "Cell"}}}});
  EXPECT_EQ(result.skipped, 1);
}

TEST(VCardReader, BadInputGivesNoContactsAndNoCrash) {
  const std::string longLine =
      "BEGIN:VCARD\nVERSION:3.0\nFN:" + std::string(100000, 'a') + "\nTEL:1\nEND:VCARD\n";
  std::string binary(4096, '\0');
  // 7919 is 239 modulo 256, so the bytes run 0, 239, 222 and so on, and each block of 256 holds
  // every byte value once, including zero and line breaks.
  for (size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 7919);
  // 0xe9 followed by a line feed is not valid UTF-8. The card must still be kept, with its name
  // turned into valid UTF-8.
  const std::string latin1 = "BEGIN:VCARD\nVERSION:2.1\nFN:Jos\xe9\nTEL:123\nEND:VCARD\n";
  EXPECT_TRUE(VCardReader::Read("").contacts.empty());
  EXPECT_TRUE(VCardReader::Read(binary).contacts.empty());
  // An end without a begin, then two begins without an end: neither may give a contact.
  EXPECT_TRUE(VCardReader::Read("END:VCARD\nBEGIN:VCARD\nBEGIN:VCARD\n").contacts.empty());
  const auto longResult = VCardReader::Read(longLine);
  ASSERT_EQ(longResult.contacts.size(), 1u);
  EXPECT_EQ(longResult.contacts[0].GetName().size(), 100000u);
  const auto latin = VCardReader::Read(latin1);
  ASSERT_EQ(latin.contacts.size(), 1u);
  EXPECT_TRUE(g_utf8_validate(latin.contacts[0].GetName().c_str(), -1, nullptr));
}

TEST(VCardReader, ReadsUtf16ExportsAndDropsAUtf8ByteOrderMark) {
  const std::string card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ana\r\nTEL:555\r\nEND:VCARD\r\n";
  std::string utf16 = "\xff\xfe";
  // The braces make a two-character string, so 'B' becomes 42 00, low byte first to match the ff
  // fe mark. With parentheses the character would be taken as a repeat count.
  for (char c : card) utf16 += std::string{c, '\0'};
  ASSERT_EQ(VCardReader::Read(utf16).contacts.size(), 1u);
  EXPECT_EQ(VCardReader::Read(utf16).contacts[0].GetName(), "Ana");
  EXPECT_EQ(VCardReader::Read("\xef\xbb\xbf" + card).contacts.size(), 1u);
}

TEST(VCardAddressBookProxy, LoadsEveryFileOfTheFolderAndTheNamedOnesOffTheFrameLoop) {
  TestSupport::TemporaryFolder folder;
  // b.VCF is copied before a.vcf, yet the contacts of a.vcf are expected first, so the order must
  // not depend on when files were created. The upper-case extension must be accepted too.
  std::filesystem::copy_file(Data("apple-3.0.vcf"), folder.Path() / "b.VCF");
  std::filesystem::copy_file(Data("android-2.1.vcf"), folder.Path() / "a.vcf");
  // Holds a readable card under another extension. Reading it would raise the total above 6.
  std::ofstream(folder.Path() / "notes.txt") << "BEGIN:VCARD\nFN:Not read\nTEL:1\nEND:VCARD\n";
  Engine::HeadlessEngine engine;
  AddressBookService::Reset();
  auto proxy = std::make_shared<VCardAddressBookProxy>(
      folder.Path(),
      std::vector<std::filesystem::path>{Data("rfc-4.0-cut.vcf"), folder.Path() / "gone.vcf"});
  ProxyFactory::Use(proxy);
  std::optional<AddressBookService::ContactList> list;
  AddressBookService::Load().Subscribe(
      [&list](const AddressBookService::ContactList& loaded) { list = loaded; });
  // Allows up to 300 frames with 10 ms pauses, about three seconds, and stops once the callback
  // has set the list.
  for (int frame = 0; frame < 300 && !list; ++frame) {
    engine.Frame();
    if (!list) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(list);
  // Two contacts come from each of a.vcf, b.VCF and the named file, in that order, so indexes 0, 2
  // and 4 are the first contact of each. The missing gone.vcf must not stop the load.
  ASSERT_EQ(list->size(), 6u);
  EXPECT_EQ((*list)[0].GetName(), "María Pérez");
  EXPECT_EQ((*list)[2].GetName(), "Chidi Okafor");
  EXPECT_EQ((*list)[4].GetName(), "Aisha Rahman");
  // The android and rfc samples account for two of these, one skipped card each, as in the reader
  // tests above.
  EXPECT_EQ(proxy->Skipped(), 3);
  ProxyFactory::Use(nullptr);
  AddressBookService::Reset();
}

TEST(VCardAddressBookProxy, ALoadAskedForWhileOneRunsGetsItsContactsOnce) {
  Engine::HeadlessEngine engine;
  AddressBookService::Reset();
  ProxyFactory::Use(std::make_shared<VCardAddressBookProxy>(
      std::filesystem::path(), std::vector<std::filesystem::path>{Data("apple-3.0.vcf")}));
  // Starts the first load and ignores its list. No frame runs before the second request, so the
  // two overlap.
  AddressBookService::Load().Subscribe([](const AddressBookService::ContactList&) {});
  std::optional<AddressBookService::ContactList> list;
  AddressBookService::Load().Subscribe(
      [&list](const AddressBookService::ContactList& loaded) { list = loaded; });
  for (int frame = 0; frame < 300 && !list; ++frame) {
    engine.Frame();
    if (!list) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(list);
  EXPECT_EQ(list->size(), 2u);
  // Gives a second delivery ten more frames to show up. Contacts added twice would make the count
  // 4 instead of 2.
  for (int frame = 0; frame < 10; ++frame) engine.Frame();
  EXPECT_EQ(AddressBookService::ContactsList().size(), 2u);
  ProxyFactory::Use(nullptr);
  AddressBookService::Reset();
}

}  // namespace
}  // namespace AddressBook::Proxy
