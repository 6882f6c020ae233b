/*
 * Loads contacts through AddressBookService, with a fake plugin behind the real Android proxy and
 * once with the sample proxy. A load asks for permissions and starts the plugin, which announces
 * contact indexes as native messages; the record for an index is then fetched with GetContact, and
 * a done or fail message ends the load. The service and the proxy factory are process-wide, so the
 * fixture resets them around each test and the engine must be stepped for a load to finish.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/reactivex/MainThread.h"
#include "platform/addressbook/AddressBookService.h"
#include "platform/addressbook/AndroidAddressBookProxy.h"
#include "platform/addressbook/EditorAddressBookProxy.h"
#include "platform/addressbook/ProxyFactory.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/messages/MessageReceiver.h"
#include "tests/addressbook/ContactBytes.h"

namespace AddressBook {
namespace {

using Proxy::ContactsPlugin;

// A contacts plugin that answers as the phone's does: it announces every contact through the
// native message channel, then reports done, and hands out records in the plugin's byte format.
class FakeContactsPlugin : public ContactsPlugin {
 public:
  // Gives the same answer for each permission asked. The names pile up over calls, which lets a
  // test see whether a second load asked again.
  std::vector<Permission> RequestPermissions(const std::vector<std::string>& permissions) override {
    asked.insert(asked.end(), permissions.begin(), permissions.end());
    return std::vector<Permission>(permissions.size(), answer);
  }
  void Bind(const std::string& pluginClass) override { bound = pluginClass; }
  // The map is walked by rising index, so contacts are announced as 0, 1, 2; the index travels as
  // text.
  void LoadInformation(bool a, bool b, bool c, bool d) override {
    ++loads;
    arguments = {a, b, c, d};
    for (const auto& [index, record] : records) {
      Engine::NativeMessages::Send(AddressBookService::kReceiverName, "OnContactReady",
                                   std::to_string(index));
    }
    // Neither the empty index nor the log line may add a contact or end the load.
    Engine::NativeMessages::Send(AddressBookService::kReceiverName, "OnContactReady", "");
    Engine::NativeMessages::Send(AddressBookService::kReceiverName, "Log", "loaded");
    // Exactly one closing message is sent; an empty failure text means success.
    Engine::NativeMessages::Send(AddressBookService::kReceiverName,
                                 failure.empty() ? "OnInitializeDone" : "OnInitializeFail",
                                 failure.empty() ? "done" : failure);
  }
  std::vector<std::uint8_t> GetContact(std::int32_t index) override { return records.at(index); }

  Permission answer = Permission::Granted;
  std::vector<std::string> asked;
  std::string bound;
  std::vector<bool> arguments;
  int loads = 0;
  std::string failure;
  // Two of the three records can be read, which is why a successful load is expected to give two
  // contacts.
  std::map<int, std::vector<std::uint8_t>> records = {
      {0, TestSupport::ContactBytes::Contact("a", "Alex", {{"+44 7700 900123", "Mobile"}})},
      {1, TestSupport::ContactBytes::Contact("b", "Bo",
                                             {{"1", "Home"}, {"2", "Work"}, {"3", "Other"}}, 12)},
      {2, {0x05, 0x00, 'x'}},  // a record cut short: left out
  };
};

class AddressBookServiceTest : public ::testing::Test {
 protected:
  // The scenes must be registered before one is loaded. The plugin can be handed to the proxy here
  // because members are built before the constructor body runs.
  AddressBookServiceTest() {
    AddressBookService::Reset();
    Engine::SceneRegistry::Register("One", [](Engine::Node& root) { root.AddChild("one"); });
    Engine::SceneRegistry::Register("Two", [](Engine::Node& root) { root.AddChild("two"); });
    engine_.LoadScene("One");
    Proxy::ProxyFactory::Use(std::make_shared<Proxy::AndroidAddressBookProxy>(plugin_));
  }
  ~AddressBookServiceTest() override {
    Proxy::ProxyFactory::Use(nullptr);
    AddressBookService::Reset();
  }

  // At most one is expected to be filled; if both stay empty, the load did not finish in the time
  // stepped.
  struct Outcome {
    std::optional<AddressBookService::ContactList> list;
    std::optional<std::string> error;
  };
  // The callbacks write into a local variable, so the load has to end within the 1.2 seconds
  // stepped here, before the function returns.
  Outcome LoadNow() {
    Outcome outcome;
    AddressBookService::Load().Subscribe(
        [&outcome](const AddressBookService::ContactList& list) { outcome.list = list; },
        [&outcome](const Morvane::Reactivex::Error& error) { outcome.error = error.message; });
    engine_.Step(1.2);
    return outcome;
  }

  std::shared_ptr<FakeContactsPlugin> plugin_ = std::make_shared<FakeContactsPlugin>();
  Engine::HeadlessEngine engine_;
};

TEST_F(AddressBookServiceTest,
       ThePluginsCallbacksBuildTheListInCallbackOrderThroughTheSurvivingReceiver) {
  // The receiver is created while scene One is loaded and has to outlive the change to Two, or the
  // plugin's messages would find nobody.
  AddressBookService::EnsureReceiver();
  engine_.LoadScene("Two");
  engine_.Frame();
  const Outcome outcome = LoadNow();
  ASSERT_TRUE(outcome.list) << outcome.error.value_or("");
  ASSERT_EQ(outcome.list->size(), 2u);
  EXPECT_EQ((*outcome.list)[0].GetName(), "Alex");
  EXPECT_EQ((*outcome.list)[1].GetPhones().size(), 3u);
  EXPECT_EQ(plugin_->bound, "com.morvane.contacts.ContactList");
  EXPECT_EQ(plugin_->arguments, (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(plugin_->asked, (std::vector<std::string>{"android.permission.READ_PHONE_STATE",
                                                      "android.permission.READ_CONTACTS"}));
}

TEST_F(AddressBookServiceTest, ASecondLoadReusesTheListWithoutAskingAgain) {
  ASSERT_TRUE(LoadNow().list);
  const Outcome second = LoadNow();
  ASSERT_TRUE(second.list);
  EXPECT_EQ(second.list->size(), 2u);
  // The plugin ran once, and the two names asked for are the two permissions of the first load.
  EXPECT_EQ(plugin_->loads, 1);
  EXPECT_EQ(plugin_->asked.size(), 2u);
}

TEST_F(AddressBookServiceTest, PermissionsNotGrantedFailTheLoadAndTheNextVisitAsksAgain) {
  // The refusal stops the load before the plugin starts, and it is not remembered: with the answer
  // changed, the next load succeeds.
  plugin_->answer = ContactsPlugin::Permission::AskAgain;
  const Outcome refused = LoadNow();
  EXPECT_EQ(refused.error, "Some permissions not granted");
  EXPECT_EQ(plugin_->loads, 0);
  plugin_->answer = ContactsPlugin::Permission::Granted;
  EXPECT_TRUE(LoadNow().list);
}

TEST_F(AddressBookServiceTest, APluginFailureFailsTheLoadWithItsMessage) {
  // The fake still announces its contacts before it fails, yet the load ends with the plugin's own
  // text as its error.
  plugin_->failure = "cursor closed";
  EXPECT_EQ(LoadNow().error, "cursor closed");
}

TEST_F(AddressBookServiceTest, TheSampleProxyAnnouncesAHundredContactsAndReportsDoneASecondLater) {
  // Replaces the proxy installed by the fixture, then resets the service so that the load starts
  // afresh with the new one.
  Proxy::ProxyFactory::Use(std::make_shared<Proxy::EditorAddressBookProxy>());
  AddressBookService::Reset();
  bool done = false;
  AddressBookService::Load().Subscribe(
      [&done](const AddressBookService::ContactList&) { done = true; });
  engine_.Step(0.5);
  EXPECT_FALSE(done);
  // Brings the total to 1.2 seconds, past the one-second delay that had not run out at 0.5.
  engine_.Step(0.7);
  ASSERT_TRUE(done);
  const auto& list = AddressBookService::ContactsList();
  ASSERT_EQ(list.size(), 100u);
  EXPECT_EQ(list[99].GetName(), "Name_99");
  EXPECT_EQ(list[0].GetId().size(), 32u);
  EXPECT_NE(list[0].GetId(), list[1].GetId());
  EXPECT_EQ(list[0].GetPhones()[0].GetNumber(), "+5491100000000");
  EXPECT_EQ(list[0].GetPhones()[0].GetType(), "Home");
}

TEST_F(AddressBookServiceTest, WithoutAnInstalledProxyTheLoadFailsInsteadOfWaitingForever) {
  Proxy::ProxyFactory::Use(nullptr);
  AddressBookService::Reset();
  // Only the presence of an error is checked, not its wording; what matters is that the subscriber
  // gets an answer.
  EXPECT_TRUE(LoadNow().error);
}

}  // namespace
}  // namespace AddressBook
