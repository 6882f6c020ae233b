/*
 * Runs CurlMailSender against a real mail server process on the loopback address and judges it by
 * what that server recorded. Each test makes a certificate in a temporary folder, starts the
 * server in one mode, sends a message and then reads the event log and the stored mail from the
 * same folder. The failure tests look at how far the conversation got as well as at the result: no
 * login before a verified TLS connection, and no connection at all for a bad address. They need
 * openssl and Python on the machine.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sodium.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/mail/CurlMailSender.h"
#include "tests/support/TemporaryFolder.h"

namespace Platform {
namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  // A file that does not exist reads as the empty string, so a missing event log looks like one
  // without events.
  text << in.rdbuf();
  return text.str();
}

// A self-signed certificate for `name` (an IP address or a host name) in `folder`.
void MakeCertificate(const std::filesystem::path& folder, const std::string& stem,
                     const std::string& name) {
  const std::string subjectAlt =
      name.find_first_not_of("0123456789.") == std::string::npos ? "IP:" + name : "DNS:" + name;
  // The -nodes option leaves the key without a passphrase, so the server can load it unattended.
  // The output is discarded, and only the exit status tells whether it worked.
  const std::string command =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=" + name +
      " -addext subjectAltName=" + subjectAlt + " -keyout '" + (folder / (stem + ".key")).string() +
      "' -out '" + (folder / (stem + ".pem")).string() + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0)
    throw std::runtime_error("openssl could not make a certificate");
}

// The loopback mail server of smtp_server.py, for the length of one test.
class MailServerProcess {
 public:
  MailServerProcess(const std::string& mode, const std::filesystem::path& folder,
                    const std::string& certificate = "", const std::string& key = "")
      : folder_(folder) {
    // The script is found from the source folder named in the environment, or from the current
    // folder when the variable is not set.
    const char* source = std::getenv("TIDEWELL_SOURCE_DIR");
    const std::filesystem::path script =
        std::filesystem::path(source ? source : ".") / "tests/mail/smtp_server.py";
    // Debian's own interpreter, which carries python3-aiosmtpd.
    const std::string command = "exec /usr/bin/python3 '" + script.string() + "' " + mode + " '" +
                                folder.string() + "' " + certificate + " " + key;
    pipe_ = popen(command.c_str(), "r");
    if (!pipe_) throw std::runtime_error("the mail server did not start");
    char word[16] = {};
    // Blocks until the server prints its word, port and process id, so no test connects too early.
    // The limit of 15 leaves room for the terminator in the 16 characters of word.
    if (std::fscanf(pipe_, "%15s %d %d", word, &port_, &pid_) != 3 ||
        std::string(word) != "READY") {
      // The destructor does not run when a constructor throws, so the pipe is closed here.
      pclose(pipe_);
      throw std::runtime_error("the mail server did not report ready");
    }
  }
  ~MailServerProcess() {
    // The signal comes first because pclose waits until the process has ended.
    kill(pid_, SIGTERM);
    pclose(pipe_);
  }
  int Port() const { return port_; }
  std::string Events() const { return Read(folder_ / "events.log"); }

 private:
  std::filesystem::path folder_;
  FILE* pipe_ = nullptr;
  int port_ = 0;
  int pid_ = 0;
};

// Takes everything after the blank line that ends the headers, drops the line breaks that wrap the
// Base64 text and decodes the rest. The message must contain that blank line. Bad input gives a
// marker text instead of an exception, so a failed comparison shows what went wrong.
std::string DecodeBody(const std::string& message) {
  const std::size_t start = message.find("\r\n\r\n");
  std::string encoded;
  for (char c : message.substr(start + 4)) {
    if (c != '\r' && c != '\n') encoded += c;
  }
  // Decoded data is shorter than its Base64 form, so the encoded size is enough; length then tells
  // how much of it is used.
  std::vector<unsigned char> bytes(encoded.size());
  std::size_t length = 0;
  if (sodium_base642bin(bytes.data(), bytes.size(), encoded.c_str(), encoded.size(), nullptr,
                        &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
    return "<not base64>";
  }
  return std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
}

class CurlMailSenderTest : public testing::Test {
 protected:
  void SetUp() override { MakeCertificate(folder.Path(), "server", "127.0.0.1"); }

  MailServer Server(int port, const std::string& trust) const {
    MailServer server{"127.0.0.1", port, "tidewell", "s3cret", trust, 5};
    return server;
  }
  // A self-signed certificate is its own issuer, so the file the server presents is also the one
  // the client has to trust.
  std::string Trusted() const { return (folder.Path() / "server.pem").string(); }
  std::string Key() const { return (folder.Path() / "server.key").string(); }

  TestSupport::TemporaryFolder folder;
  MailMessage message{"support@tidewell.app", "Tidewell", "ana@example.org",
                      "Your Tidewell recovery code",
                      "Hello,\n\nyour Tidewell recovery code is 4821.\n\nTake care."};
};

TEST_F(CurlMailSenderTest, TheMailArrivesOverStartTlsAfterALoginWithTheCodeInItsBody) {
  MailServerProcess server("starttls", folder.Path(), Trusted(), Key());
  const MailResult result = CurlMailSender(Server(server.Port(), Trusted())).Send(message);
  ASSERT_TRUE(result.sent) << result.error;
  const std::string events = server.Events();
  // The three events must follow one another directly, which proves the order: login under TLS,
  // then sender, then recipient.
  EXPECT_NE(
      events.find(
          "AUTH PLAIN tls=True ok=True\nMAIL support@tidewell.app tls=True\nRCPT ana@example.org"),
      std::string::npos)
      << events;
  const std::string mail = Read(folder.Path() / "message-1.eml");
  EXPECT_NE(mail.find("\r\nTo: <ana@example.org>\r\n"), std::string::npos) << mail;
  EXPECT_NE(mail.find("<support@tidewell.app>"), std::string::npos);
  EXPECT_NE(DecodeBody(mail).find("your Tidewell recovery code is 4821."), std::string::npos)
      << DecodeBody(mail);
}

// No certificate is passed, so the server cannot offer STARTTLS. The sender has to give up there,
// since going on would send the password in the clear.
TEST_F(CurlMailSenderTest, AServerWithoutStartTlsIsRefusedBeforeAnyLoginOrMessage) {
  MailServerProcess server("plain", folder.Path());
  const MailResult result = CurlMailSender(Server(server.Port(), Trusted())).Send(message);
  EXPECT_FALSE(result.sent);
  EXPECT_FALSE(result.error.empty());
  const std::string events = server.Events();
  EXPECT_EQ(events.find("AUTH"), std::string::npos) << events;
  EXPECT_EQ(events.find("MAIL"), std::string::npos) << events;
}

TEST_F(CurlMailSenderTest, ACertificateThatIsNotTrustedOrNotForTheHostIsRefusedBeforeAnyLogin) {
  // This certificate is for the right address but has another key, so that case fails on trust
  // alone. The next one is trusted but carries another name, so its case fails on the host alone.
  MakeCertificate(folder.Path(), "other", "127.0.0.1");
  MakeCertificate(folder.Path(), "named", "mail.example.org");
  struct Case {
    const char* name;
    std::string serverCertificate;
    std::string serverKey;
    std::string trust;
  } cases[] = {
      {"self-signed, trusted by nobody", Trusted(), Key(), ""},
      {"another certificate trusted", Trusted(), Key(), (folder.Path() / "other.pem").string()},
      {"trusted but for another host", (folder.Path() / "named.pem").string(),
       (folder.Path() / "named.key").string(), (folder.Path() / "named.pem").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one folder, so events of the case before are removed before the new server
    // starts.
    std::filesystem::remove(folder.Path() / "events.log");
    MailServerProcess server("starttls", folder.Path(), c.serverCertificate, c.serverKey);
    const MailResult result = CurlMailSender(Server(server.Port(), c.trust)).Send(message);
    EXPECT_FALSE(result.sent);
    // The error text may end up in a log, so the password must not be part of it.
    EXPECT_EQ(result.error.find("s3cret"), std::string::npos);
    EXPECT_EQ(server.Events().find("AUTH"), std::string::npos) << server.Events();
  }
}

TEST_F(CurlMailSenderTest, ARefusedLoginADroppedLineAndASilentServerEndInAClearFailure) {
  {
    MailServerProcess server("starttls", folder.Path(), Trusted(), Key());
    MailServer wrong = Server(server.Port(), Trusted());
    wrong.password = "not-it";
    const MailResult result = CurlMailSender(wrong).Send(message);
    EXPECT_FALSE(result.sent);
    EXPECT_EQ(result.error.find("not-it"), std::string::npos) << result.error;
    EXPECT_EQ(server.Events().find("MAIL"), std::string::npos);
  }
  for (const char* mode : {"drop", "silent"}) {
    SCOPED_TRACE(mode);
    MailServerProcess server(mode, folder.Path());
    MailServer quick = Server(server.Port(), Trusted());
    // The silent server does not answer, so the timeout is what ends the attempt; two seconds keep
    // the test short.
    quick.timeoutSeconds = 2;
    const MailResult result = CurlMailSender(quick).Send(message);
    EXPECT_FALSE(result.sent);
    EXPECT_FALSE(result.error.empty());
  }
  // A default MailServer has no host, which is reported with its own message.
  EXPECT_EQ(CurlMailSender(MailServer{}).Send(message).error, "no mail host is set");
}

// Text fields and addresses are handled differently. Line breaks in the subject, the sender name
// or the body must not start a new header or command, and such a message can still be composed. An
// address that is not exactly one plain address is refused.
TEST_F(CurlMailSenderTest, NoTextOfAMessageCanAddAHeaderOrARecipient) {
  MailMessage crafted = message;
  crafted.subject = "Hello\r\nBcc: eve@example.org";
  crafted.fromName = "Tidewell\r\nCc: eve@example.org";
  crafted.body = "line\r\n.\r\nMAIL FROM:<eve@example.org>\r\n";
  // Time 0 makes the Date header predictable: the start of 1970 in UTC.
  const std::string wire = CurlMailSender::Compose(crafted, 0);
  // The two extra characters keep the line end of the last header, so a search that includes the
  // line end also works there.
  const std::string headers = wire.substr(0, wire.find("\r\n\r\n") + 2);
  // The leading line feed limits the search to a header of its own.
  EXPECT_EQ(headers.find("\nBcc:"), std::string::npos) << headers;
  EXPECT_EQ(headers.find("\nCc:"), std::string::npos) << headers;
  EXPECT_EQ(headers.find("eve@"), std::string::npos) << headers;
  EXPECT_NE(headers.find("Date: Thu, 01 Jan 1970 00:00:00 +0000\r\n"), std::string::npos);
  EXPECT_EQ(wire.find("MAIL FROM"), std::string::npos) << "the body travels in Base64";
  // Encoding must not alter the text: the body decodes to exactly what was given, dot line
  // included.
  EXPECT_EQ(DecodeBody(wire), crafted.body);

  // Four ways to be more or less than one address: a line break, a list, a display name and
  // nothing.
  for (const char* address : {"ana@example.org\r\nBcc: eve@example.org",
                              "ana@example.org, eve@example.org", "Eve <eve@example.org>", ""}) {
    MailMessage bad = message;
    bad.toAddress = address;
    EXPECT_THROW(CurlMailSender::Compose(bad, 0), std::invalid_argument) << address;
    MailServerProcess server("drop", folder.Path());
    // Clears what earlier servers in this folder logged, so a connection found afterwards belongs
    // to the Send below.
    std::filesystem::remove(folder.Path() / "events.log");
    // Compose throws for a bad address, while Send reports the same problem as a failed result.
    EXPECT_FALSE(CurlMailSender(Server(server.Port(), Trusted())).Send(bad).sent);
    EXPECT_EQ(Read(folder.Path() / "events.log").find("CONNECT"), std::string::npos)
        << "refused before connecting";
  }
}

}  // namespace
}  // namespace Platform
