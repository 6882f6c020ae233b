#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/actions/passcode/Biometrics.h"
#include "app/actions/passcode/Login.h"
#include "app/actions/passcode/RecoveryPassword.h"
#include "app/domain/passcode/PasscodeRepository.h"
#include "core/reactivex/MainThread.h"
#include "libs/storage/StorageService.h"
#include "libs/utils/ui/Loader.h"
#include "platform/biometrics/ScriptedBiometricPrompt.h"
#include "platform/mail/RecordingMailSender.h"
#include "platform/passwordhash/PasswordHash.h"
#include "tests/passcode/RecordedEvents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::Actions::Passcode {
namespace {

using Domain::Passcode::PasscodeRepository;
using Morvane::Reactivex::MainThread;
using Morvane::Reactivex::Observable;
using Morvane::Storage::StorageService;
using Tidewell::Testing::RecordedEvents;

// Steps frames, letting real time pass for the worker threads, until `done` or ten seconds.
void StepUntil(const std::function<bool()>& done) {
  // A steady clock keeps the limit at ten seconds even if the system time is changed during the
  // test.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    MainThread::StepFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// Returns the last value of the stream, or nullopt if it ended without one. An error also counts
// as an end, so a stream that failed is told apart from one that hung only by the expectation
// below.
template <class T>
std::optional<T> Await(const Observable<T>& stream) {
  std::optional<T> value;
  bool ended = false;
  auto subscription = stream.Subscribe([&](const T& v) { value = v; },
                                       [&](const Morvane::Reactivex::Error&) { ended = true; },
                                       [&] { ended = true; });
  StepUntil([&] { return ended; });
  EXPECT_TRUE(ended) << "the stream never ended";
  return value;
}

class PasscodeActionsTest : public testing::Test {
 protected:
  void SetUp() override { MainThread::Reset(); }
  void TearDown() override {
    MainThread::Reset();
    // The loader is shared static state, so one left showing by a failed test would disturb the
    // next.
    Morvane::Utils::UI::Loader::Reset();
  }

  std::string Method(std::size_t index) const {
    const auto logins = events->Named("login");
    // The markers in angle brackets stand for a missing event and a missing property, so a failed
    // comparison tells which it was instead of reading out of range or through a null pointer.
    if (index >= logins.size()) return "<no event>";
    const std::string* method = logins[index].properties.Get<std::string>("method");
    return method ? *method : "<none>";
  }

  // Declared before the repository, so the memory storage is already in place when the repository
  // is built.
  TestSupport::ScopedMemoryStorage storage;
  std::shared_ptr<PasscodeRepository> repository = std::make_shared<PasscodeRepository>();
  std::shared_ptr<RecordedEvents> events = std::make_shared<RecordedEvents>();
  std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics = RecordedEvents::Service(events);
};

TEST_F(PasscodeActionsTest, TheRepositoryStoresCodesOnlyInTheirProtectedForm) {
  ASSERT_TRUE(repository->SavePasscodeOriginal("2580"));
  ASSERT_TRUE(repository->SavePasscodeRecovery("7311"));
  // Both codes are searched for in both entries, so a code stored readably under the wrong key
  // would be found too.
  for (const char* key : {PasscodeRepository::kOriginalKey, PasscodeRepository::kRecoveryKey}) {
    const std::string stored = StorageService::GetString(key, "");
    EXPECT_TRUE(Platform::PasswordHash::IsProtected(stored)) << key;
    EXPECT_EQ(stored.find("2580"), std::string::npos);
    EXPECT_EQ(stored.find("7311"), std::string::npos);
  }
  EXPECT_TRUE(repository->CheckPasscodeOriginal("2580"));
  EXPECT_FALSE(repository->CheckPasscodeOriginal("7311"));
  EXPECT_TRUE(repository->CheckPasscodeRecovery("7311"));
  ASSERT_TRUE(repository->ClearPasscodeRecovery());
  EXPECT_EQ(StorageService::GetString(PasscodeRepository::kRecoveryKey, "x"), "");
  EXPECT_FALSE(repository->CheckPasscodeRecovery(""));
}

// Each attempt logs one event that says whether it succeeded and which code matched. The typed
// code itself must not appear there.
TEST_F(PasscodeActionsTest, LoginTellsWhichCodeMatchedAndNeverLogsTheTypedCode) {
  repository->SavePasscodeOriginal("1111");
  repository->SavePasscodeRecovery("2222");
  struct Case {
    const char* typed;
    bool success;
    const char* method;
  } cases[] = {
      {"1111", true, "original_passcode"},
      {"2222", true, "recovery_passcode"},
      {"3333", false, ""},
  };
  Login login(repository, analytics);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].typed);
    EXPECT_EQ(Await(login.Execute(cases[i].typed)), cases[i].success);
    const auto logins = events->Named("login");
    // Events add up over the loop, so the attempt at index i has to bring the total to i + 1.
    ASSERT_EQ(logins.size(), i + 1);
    EXPECT_EQ(*logins[i].properties.Get<bool>("success"), cases[i].success);
    EXPECT_EQ(Method(i), cases[i].method);
    // The exact count is what keeps the typed code out: a third property of any name would fail
    // here.
    EXPECT_EQ(logins[i].properties.Count(), 2) << "success and method only";
  }
  // The recovery code stays valid after it was used.
  EXPECT_EQ(Await(login.Execute("2222")), true);
}

TEST_F(PasscodeActionsTest, WithoutARecoveryRequestOnlyThePasscodeUnlocksAndEmptyValuesNeverMatch) {
  Login login(repository, analytics);
  EXPECT_EQ(Await(login.Execute("")), false);
  EXPECT_EQ(Await(login.Execute("0000")), false);
  repository->SavePasscodeOriginal("0000");
  EXPECT_EQ(Await(login.Execute("0000")), true);
  // The two failed attempts above were logged as events 0 and 1, so this success is event 2.
  EXPECT_EQ(Method(2), "original_passcode");
}

// Both codes match, so the outcome is the same either way. Only the logged method shows which one
// takes precedence.
TEST_F(PasscodeActionsTest, WhenTheTypedCodeEqualsBothTheRecoveryCodeWins) {
  repository->SavePasscodeOriginal("4444");
  repository->SavePasscodeRecovery("4444");
  EXPECT_EQ(Await(Login(repository, analytics).Execute("4444")), true);
  EXPECT_EQ(Method(0), "recovery_passcode");
}

// A stored code that is still plain text is accepted and then replaced by its protected form, but
// only after a match. The wrong code 9999 leaves the entry as it was.
TEST_F(PasscodeActionsTest, APlainCodeOfAnEarlierVersionUnlocksOnceAndIsThenStoredProtected) {
  // Written straight to storage, because the repository's own save methods would protect the
  // codes.
  StorageService::SaveString(PasscodeRepository::kOriginalKey, "1357");
  StorageService::SaveString(PasscodeRepository::kRecoveryKey, "8642");
  Login login(repository, analytics);
  EXPECT_EQ(Await(login.Execute("9999")), false);
  EXPECT_EQ(StorageService::GetString(PasscodeRepository::kOriginalKey, ""), "1357")
      << "no match, no change";
  EXPECT_EQ(Await(login.Execute("1357")), true);
  EXPECT_EQ(Await(login.Execute("8642")), true);
  for (const char* key : {PasscodeRepository::kOriginalKey, PasscodeRepository::kRecoveryKey}) {
    EXPECT_TRUE(Platform::PasswordHash::IsProtected(StorageService::GetString(key, ""))) << key;
  }
  // These logins are checked against the protected form, which shows that the upgrade kept the
  // same codes. The wrong code below is still refused.
  EXPECT_EQ(Await(login.Execute("1357")), true);
  EXPECT_EQ(Await(login.Execute("8642")), true);
  EXPECT_EQ(Await(login.Execute("2468")), false);
}

// The check of 1357 is under way when 2468 is saved. The answer still belongs to the code that was
// stored when the check began, but the upgrade must not put 1357 back over the newer code.
TEST_F(PasscodeActionsTest, ASaveDuringTheCheckIsNotOverwrittenByTheUpgrade) {
  StorageService::SaveString(PasscodeRepository::kOriginalKey, "1357");
  std::optional<bool> answer;
  // Subscribes directly instead of using Await, which would step frames until the answer and leave
  // no moment for the save. The Login is a temporary that is gone after this statement, so the
  // stream cannot depend on it.
  auto subscription =
      Login(repository, analytics).Execute("1357").Subscribe([&](bool v) { answer = v; });
  repository->SavePasscodeOriginal("2468");
  StepUntil([&] { return answer.has_value(); });
  EXPECT_EQ(answer, true);
  EXPECT_TRUE(repository->CheckPasscodeOriginal("2468"));
  EXPECT_FALSE(repository->CheckPasscodeOriginal("1357"));
}

TEST_F(PasscodeActionsTest, BiometricsAnswersThroughTheDeviceAndIsLoggedAsItsOwnMethod) {
  // This device cannot use biometrics. The stream then completes without a value and no prompt is
  // shown, so a caller has to treat completion alone as "not available", not as a refusal.
  auto unable = std::make_shared<Platform::ScriptedBiometricPrompt>(false);
  bool completed = false;
  int values = 0;
  Biometrics(unable, analytics)
      .Execute()
      .Subscribe([&](bool) { ++values; }, [&] { completed = true; });
  EXPECT_TRUE(completed);
  EXPECT_EQ(values, 0);
  EXPECT_TRUE(unable->Titles().empty());

  auto prompt = std::make_shared<Platform::ScriptedBiometricPrompt>(true);
  Biometrics biometrics(prompt, analytics);
  for (bool passes : {true, false}) {
    std::optional<bool> answer;
    completed = false;
    biometrics.Execute().Subscribe([&](bool v) { answer = v; }, [&] { completed = true; });
    // Makes sure the prompt is open before it is answered, and that the second Execute opened a
    // new one.
    ASSERT_TRUE(prompt->IsWaiting());
    passes ? prompt->Succeed() : prompt->Fail("not recognised");
    // A failed recognition arrives as the value false followed by completion, not as an error.
    EXPECT_EQ(answer, passes);
    EXPECT_TRUE(completed);
  }
  EXPECT_EQ(prompt->Titles(), (std::vector<std::string>{"Authentication", "Authentication"}));
  const auto logins = events->Named("login");
  // Execute ran three times, but the device without biometrics logged nothing, so only two events
  // exist.
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(*logins[0].properties.Get<bool>("success"), true);
  EXPECT_EQ(*logins[1].properties.Get<bool>("success"), false);
  EXPECT_EQ(Method(0), "biometrics");
}

// Adds a recording mail sender and a log capture to the base fixture, so a test can read the code
// from the mail and make sure that the log does not contain it.
class RecoveryPasswordTest : public PasscodeActionsTest {
 protected:
  // The action shares the fixture's repository, so a test can check a mailed code against the one
  // that was stored.
  RecoveryPassword Action() {
    return RecoveryPassword(repository, analytics, mail, {"support@tidewell.app", "Tidewell"});
  }

  std::shared_ptr<Platform::RecordingMailSender> mail =
      std::make_shared<Platform::RecordingMailSender>();
  TestSupport::LogCapture log;
};

// Follows one request to its end: the code is mailed to the saved address, stored as the recovery
// code and valid next to the passcode, and the request is logged with the address.
TEST_F(RecoveryPasswordTest, MailsAFreshFourDigitCodeThatUnlocksAlongsideThePasscode) {
  repository->SavePasscodeOriginal("1111");
  repository->SaveRecoveryEmail("ana@example.org");
  RecoveryPassword recovery = Action();
  EXPECT_EQ(Await(recovery.Execute()), true);
  ASSERT_EQ(mail->Messages().size(), 1u);
  const Platform::MailMessage message = mail->Messages()[0];
  EXPECT_EQ(message.toAddress, "ana@example.org");
  EXPECT_EQ(message.fromAddress, "support@tidewell.app");
  EXPECT_EQ(message.fromName, "Tidewell");
  EXPECT_EQ(message.subject, "Your Tidewell recovery code");
  const std::size_t at = message.body.find("recovery code is ");
  ASSERT_NE(at, std::string::npos) << message.body;
  // The searched phrase is 17 characters long with its final space, so the code starts at at + 17.
  const std::string code = message.body.substr(at + 17, 4);
  // Codes start at 1000, so there is never a leading zero and the mail always shows four digits.
  EXPECT_GE(std::stoi(code), 1000);
  EXPECT_LE(std::stoi(code), 9999);
  EXPECT_TRUE(repository->CheckPasscodeRecovery(code));
  EXPECT_TRUE(repository->CheckPasscodeOriginal("1111"));
  const auto sent = events->Named("recovery_passcode");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(*sent[0].properties.Get<std::string>("email"), "ana@example.org");
  EXPECT_FALSE(log.Contains(code));
  EXPECT_FALSE(Morvane::Utils::UI::Loader::IsShown());

  // A second request replaces the first code.
  EXPECT_EQ(Await(recovery.Execute()), true);
  // The position found in the first mail is used again, because the text before the code is the
  // same in both.
  const std::string second = mail->Messages()[1].body.substr(at + 17, 4);
  EXPECT_TRUE(repository->CheckPasscodeRecovery(second));
  // Two fresh codes can be equal by chance, and then the first one would rightly still match.
  if (second != code) {
    EXPECT_FALSE(repository->CheckPasscodeRecovery(code));
  }
}

TEST_F(RecoveryPasswordTest, AMailThatFailsIsLoggedWithoutTheCodeAndTheStoredCodeStaysValid) {
  repository->SaveRecoveryEmail("ana@example.org");
  // Sets up a failed delivery together with the error text that is expected in the log.
  mail->Answer({false, "Couldn't connect to server"});
  // The failure reaches the caller as the value false, not as a stream error, for which Await
  // would return nullopt.
  EXPECT_EQ(Await(Action().Execute()), false);
  ASSERT_EQ(mail->Messages().size(), 1u);
  const std::string body = mail->Messages()[0].body;
  const std::string code = body.substr(body.find("recovery code is ") + 17, 4);
  // The order matters: if the code were stored after sending, a mail that did arrive could carry a
  // code the app does not know yet.
  EXPECT_TRUE(repository->CheckPasscodeRecovery(code)) << "stored before the mail was sent";
  EXPECT_TRUE(log.Contains("Couldn't connect to server"));
  EXPECT_FALSE(log.Contains(code));
  // The event stands for a mail that was sent, so a failed one must not log it.
  EXPECT_TRUE(events->Named("recovery_passcode").empty());
  EXPECT_FALSE(Morvane::Utils::UI::Loader::IsShown());
}

// The address is checked when it is used, not when it is saved, so SaveRecoveryEmail takes any
// text. A line break could add another header to the mail, and a display name is more than a plain
// address. The action answers false in these cases.
TEST_F(RecoveryPasswordTest, AnAddressThatIsNotOnePlainAddressIsNeverHandedToTheMail) {
  for (const char* address :
       {"", "ana@example.org\r\nBcc: eve@example.org", "Ana <ana@example.org>"}) {
    repository->SaveRecoveryEmail(address);
    EXPECT_EQ(Await(Action().Execute()), false) << address;
  }
  // Checked once after the loop, since the recorded messages add up over all the addresses.
  EXPECT_TRUE(mail->Messages().empty());
}

}  // namespace
}  // namespace Application::Core::Actions::Passcode
