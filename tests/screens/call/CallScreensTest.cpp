/*
 * Covers the path from the call screen's slots to the contact picker and back, with a fake address
 * book and a recording phone opener in place of the real ones. A tap on an empty slot opens the
 * picker, the picker loads contacts through the proxy, and a picked or typed contact is stored and
 * shown in a slot. The tests look at both ends: what the screen shows and what ContactsRepository
 * or the opener received. Address book, proxy and opener are shared static state, which the
 * fixture sets up and clears around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/domain/contacts/ContactsRepository.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/call/CallScene.h"
#include "app/screens/call/SlotViews.h"
#include "app/screens/contacts/ContactsScene.h"
#include "app/screens/placeholders/PlaceholderScene.h"
#include "libs/storage/StorageService.h"
#include "platform/addressbook/AddressBookService.h"
#include "platform/addressbook/ProxyFactory.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/phone/PhoneOpener.h"
#include "tests/screens/support/ClockedScreenTest.h"

namespace Application::Core::View::Screens::Call {
namespace {

using AddressBook::AddressBookService;
using AddressBook::Domain::AddressBookContact;
using AddressBook::Domain::AddressBookPhone;
using Domain::Contacts::Contact;
using Domain::Contacts::ContactsRepository;
using Morvane::Storage::StorageService;

// An address book that answers at once with the contacts a test gives it.
class FixedProxy : public AddressBook::Proxy::IAddressBookProxy {
 public:
  // Reports each contact by index and then signals the end, all within the call, so no test has to
  // wait for a load. The contact itself is fetched by that index through GetContact.
  void Load() override {
    ++loads;
    for (size_t i = 0; i < contacts.size(); ++i)
      AddressBookService::AddContact(static_cast<int>(i));
    AddressBookService::OnInitializeDone();
  }
  std::optional<AddressBookContact> GetContact(int index) override {
    // at() throws for an index outside the list instead of reading past it.
    return contacts.at(static_cast<size_t>(index));
  }
  int Skipped() const override { return skipped; }
  // The number of unreadable entries to report; a test raises it before the picker opens.
  int skipped = 0;
  // The picker makes one cell per number: Alex gives contact_0 to contact_2, Sam contact_3 and
  // ALICE contact_4. The last entry has no number and gives none.
  std::vector<AddressBookContact> contacts = {
      {"1",
       "Alex Moreno",
       {{"+34 600-111-222", "Cell"}, {"91 555 0000", "Home"}, {"0034 93 1", "Work"}}},
      {"2", "Sam", {{"07700 900123", "Cell"}}},
      {"3", "ALICE", {{"+1 (555) 010-0000", ""}}},
      {"4", "No Number", {}},
  };
  // Counts loads, so a test can tell a reused address book from one read again.
  int loads = 0;
};

class CallScreensTest : public TestSupport::ClockedScreenTest {
 protected:
  void SetUp() override {
    ClockedScreenTest::SetUp();
    RegisterStandInHome();
    CallScene::Register();
    Contacts::ContactsScene::Register();
    Placeholders::PlaceholderScene::RegisterMissing();
    // Use returns the opener it replaces, which is kept so that TearDown can put it back.
    previous_ = Platform::PhoneOpener::Use(opener_);
    // The service keeps loaded contacts between visits. Without this reset a test could see the
    // contacts of the one before it.
    AddressBookService::Reset();
    AddressBook::Proxy::ProxyFactory::Use(proxy_);
  }
  void TearDown() override {
    AddressBook::Proxy::ProxyFactory::Use(nullptr);
    AddressBookService::Reset();
    Platform::PhoneOpener::Use(previous_);
    ClockedScreenTest::TearDown();
  }

  void OpenCall() {
    Infra::Providers::NavigationProvider::Home();
    engine_.Frame();
    Infra::Providers::NavigationProvider::Call();
    engine_.Step(0.2);
  }
  // Taps the first empty slot, whose index equals the number of stored contacts: slot_0 when none
  // are stored, slot_1 after one.
  void OpenPicker() {
    OpenCall();
    engine_.Tap("slots/" + std::string("slot_") +
                std::to_string(ContactsRepository().GetAll().size()));
    engine_.Step(0.3);
  }
  // A node can be found and still be destroyed or inactive, so all three conditions are checked. A
  // missing node counts as not shown.
  bool Shown(const std::string& path) {
    const Engine::Node* node = engine_.Find(path);
    return node != nullptr && !node->IsDestroyed() && node->ActiveInHierarchy();
  }
  // Filled is judged by the view attached to the slot, not by its text; a missing slot counts as
  // not filled.
  bool IsFilled(int slot) {
    Engine::Node* node = engine_.Find("slots/slot_" + std::to_string(slot));
    return node && node->GetComponent<SlotFillView>() != nullptr;
  }
  static std::string Scene() { return Engine::SceneLoader::CurrentScene(); }
  static void Store(std::vector<Contact> contacts) { ContactsRepository().SaveAll(contacts); }

  std::shared_ptr<FixedProxy> proxy_ = std::make_shared<FixedProxy>();
  std::shared_ptr<Platform::RecordingPhoneOpener> opener_ =
      std::make_shared<Platform::RecordingPhoneOpener>();
  std::shared_ptr<Platform::PhoneOpener> previous_;
};

TEST_F(CallScreensTest, SlotsFollowTheStoredContacts) {
  OpenCall();
  EXPECT_FALSE(IsFilled(0));
  EXPECT_FALSE(IsFilled(2));
  ASSERT_TRUE(Shown("slots/slot_2/addText"));
  Store({{"Mum", "07700 900123"}, {"Dad", "1"}});
  OpenCall();
  EXPECT_TRUE(IsFilled(0));
  EXPECT_TRUE(IsFilled(1));
  EXPECT_FALSE(IsFilled(2));
  EXPECT_EQ(engine_.TextOf("slots/slot_0/nameText"), "Mum");
  EXPECT_EQ(engine_.TextOf("slots/slot_0/phoneText"), "07700 900123");
}

TEST_F(CallScreensTest, TheCallButtonDialsTheNumberWithoutSpacesAndHyphens) {
  Store({{"Ana", "+44 7700-900 123"}});
  OpenCall();
  engine_.Tap("slots/slot_0/callButton");
  // The plus sign stays while spaces and hyphens go, so "+44 7700-900 123" becomes "+447700900123"
  // behind the "tel:" scheme.
  EXPECT_EQ(opener_->opened, (std::vector<std::string>{"tel:+447700900123"}));
}

TEST_F(CallScreensTest, AStoredNumberNoPhoneCouldDialOpensNothingAndSaysSo) {
  // The line break and the text after the semicolon keep this from being a number that can be
  // dialled.
  Store({{"Odd", "12\n34;ext=tel:999"}});
  OpenCall();
  engine_.Tap("slots/slot_0/callButton");
  engine_.Step(0.2);
  EXPECT_TRUE(opener_->opened.empty());
  EXPECT_TRUE(Shown("Dialog/button"));
}

TEST_F(CallScreensTest, DeletingWithYesRemovesEveryContactWithTheSameNameAndNumber) {
  Store({{"Mum", "1"}, {"Dad", "2"}, {"Mum", "1"}});
  OpenCall();
  engine_.Tap("slots/slot_1/deleteButton");
  engine_.Step(0.2);
  // Answering no comes first and must leave all three contacts in place.
  engine_.Tap("Dialog/negativeButton");
  engine_.Step(0.2);
  EXPECT_EQ(ContactsRepository().GetAll().size(), 3u);
  // Contacts are matched by name and number, not by position, so deleting slot 0 also removes its
  // equal in slot 2 and three contacts become one.
  engine_.Tap("slots/slot_0/deleteButton");
  engine_.Step(0.2);
  engine_.Tap("Dialog/positiveButton");
  engine_.Step(0.3);
  const auto left = ContactsRepository().GetAll();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].GetName(), "Dad");
  EXPECT_EQ(Scene(), "CallScene");
  // The remaining contact moves up from slot 1 to slot 0.
  EXPECT_TRUE(IsFilled(0));
  EXPECT_FALSE(IsFilled(1));
}

TEST_F(CallScreensTest, ThePickerShowsOneCellPerNumberAndFiltersByNameOnly) {
  OpenPicker();
  ASSERT_EQ(Scene(), "ContactsScene");
  EXPECT_EQ(engine_.TextOf("descriptionText"), "Choose someone you trust");
  EXPECT_EQ(engine_.TextOf("contact_0/phoneText"), "Cell: +34 600-111-222");
  EXPECT_EQ(engine_.TextOf("contact_1/phoneText"), "Home: 91 555 0000");
  EXPECT_EQ(engine_.TextOf("contact_2/phoneText"), "Work: 0034 93 1");
  // This number has an empty label, so it is shown without a prefix or colon.
  EXPECT_EQ(engine_.TextOf("contact_4/phoneText"), "+1 (555) 010-0000");
  EXPECT_FALSE(Shown("contact_5"));
  engine_.Tap("searchInput");
  // Case is ignored, so this matches Alex Moreno and ALICE. Three cells and one cell remain, which
  // moves ALICE from index 4 to 3 and leaves no contact_4.
  engine_.Type("aL");
  engine_.Step(0.2);
  EXPECT_EQ(engine_.TextOf("contact_0/nameText"), "Alex Moreno");
  EXPECT_EQ(engine_.TextOf("contact_3/nameText"), "ALICE");
  EXPECT_FALSE(Shown("contact_4"));
  engine_.Tap("searchInput");
  engine_.Type("0000");
  engine_.Step(0.2);
  EXPECT_FALSE(Shown("contact_0"));
}

TEST_F(CallScreensTest, PickingACellStoresItsNameAndNumberAndTheSlotShowsIt) {
  OpenPicker();
  // This is Alex's second number, so the checks below would notice if the first number were stored
  // instead of the tapped one.
  engine_.Tap("contact_1");
  engine_.Step(0.3);
  EXPECT_EQ(Scene(), "CallScene");
  const auto stored = ContactsRepository().GetAll();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].GetName(), "Alex Moreno");
  EXPECT_EQ(stored[0].GetPhone(), "91 555 0000");
  EXPECT_EQ(engine_.TextOf("slots/slot_0/nameText"), "Alex Moreno");
}

TEST_F(CallScreensTest, ASecondVisitOfThePickerReusesTheAddressBook) {
  OpenPicker();
  engine_.Tap("contact_3");
  engine_.Step(0.3);
  OpenPicker();
  EXPECT_EQ(engine_.TextOf("contact_0/nameText"), "Alex Moreno");
  // The first pick filled slot 0, so the second visit came through slot 1, and the proxy was still
  // asked just once.
  EXPECT_EQ(proxy_->loads, 1);
}

TEST_F(CallScreensTest, AFourthContactIsRefusedWithAMessageAndNothingChanges) {
  Store({{"A", "1"}, {"B", "2"}, {"C", "3"}});
  // The raw stored string is kept, so a reordered or rewritten list would show as well as an added
  // contact.
  const std::string before = StorageService::GetString("contacts", "");
  // With three contacts OpenPicker would look for slot_3, so the picker is opened directly.
  Infra::Providers::NavigationProvider::Contacts();
  engine_.Step(0.3);
  engine_.Tap("contact_0");
  engine_.Step(0.2);
  EXPECT_TRUE(Shown("Dialog/button"));
  EXPECT_EQ(StorageService::GetString("contacts", ""), before);
}

TEST_F(CallScreensTest, AddingByHandRefusesANumberWithLettersAndStoresAPlausibleOne) {
  OpenPicker();
  engine_.Tap("addByHandButton");
  engine_.Step(0.1);
  // The form for typing a contact takes the place of the list.
  EXPECT_FALSE(Shown("list"));
  engine_.Tap("nameInput");
  engine_.Type("Rosa");
  engine_.Tap("numberInput");
  engine_.Type("0800 FLOWERS");
  engine_.Tap("saveButton");
  engine_.Step(0.2);
  EXPECT_TRUE(Shown("Dialog/button"));
  EXPECT_TRUE(ContactsRepository().GetAll().empty());
  engine_.Tap("Dialog/button");
  engine_.Step(0.2);
  engine_.Tap("numberInput");
  // "0800 FLOWERS" has 12 characters, so 12 presses empty the field before the next number is
  // typed.
  for (int i = 0; i < 12; ++i) engine_.Press(Engine::Key::Backspace);
  engine_.Type("+34 612 345 678");
  engine_.Tap("saveButton");
  engine_.Step(0.3);
  ASSERT_EQ(ContactsRepository().GetAll().size(), 1u);
  EXPECT_EQ(ContactsRepository().GetAll()[0].GetPhone(), "+34 612 345 678");
  EXPECT_EQ(Scene(), "CallScene");
}

TEST_F(CallScreensTest, ThePickerSaysWhenSomeEntriesCouldNotBeRead) {
  proxy_->skipped = 2;
  OpenPicker();
  EXPECT_NE(engine_.TextOf("descriptionText").find("could not be read"), std::string::npos);
  EXPECT_EQ(engine_.TextOf("contact_0/nameText"), "Alex Moreno");
}

TEST_F(CallScreensTest, AnEmptyAddressBookSaysWhereAContactsFileGoes) {
  proxy_->contacts.clear();
  AddressBook::Proxy::ProxyFactory::SetSourceHint("/data/contacts");
  OpenPicker();
  // The hint is static, so it is cleared as soon as the screen has been built and does not reach
  // later tests.
  AddressBook::Proxy::ProxyFactory::SetSourceHint("");
  EXPECT_NE(engine_.TextOf("descriptionText").find(".vcf file and put it in /data/contacts"),
            std::string::npos);
}

TEST_F(CallScreensTest, AFailedLoadSaysTheContactsCouldNotBeOpened) {
  // Takes away the proxy that SetUp installed before the picker first asks for contacts.
  AddressBook::Proxy::ProxyFactory::Use(nullptr);
  AddressBookService::Reset();
  OpenPicker();
  // Only the first 12 characters are compared, so the rest of the message can change without
  // breaking the test.
  EXPECT_EQ(engine_.TextOf("descriptionText").substr(0, 12), "Your contact");
}

}  // namespace
}  // namespace Application::Core::View::Screens::Call
