#pragma once

#include <ctime>
#include <string>

#include "platform/mail/MailSender.h"

namespace Platform {

// Where and how mail leaves: SMTP submission with STARTTLS required. The password is a secret:
// it is handed to the connection and never put in a message, a log line or an error.
struct MailServer {
  std::string host;
  int port = 587;
  std::string user;
  std::string password;
  // A certificate file to trust instead of the system's list (tests with their own server).
  std::string caFile;
  long timeoutSeconds = 30;
};

// Sends each message through libcurl in one blocking call: the connection is upgraded with
// STARTTLS and refused when the server does not offer it, so neither the login nor the message
// ever travels in the clear; the server's certificate and host name are verified. Addresses are
// checked with MailAddress before anything is sent, and every header is built by this class, so
// no text of a message can add a header or a recipient. Safe to call from a worker thread.
class CurlMailSender final : public MailSender {
 public:
  explicit CurlMailSender(MailServer server);

  MailResult Send(const MailMessage& message) override;

  // The message as it goes on the wire: headers, a blank line, the body in Base64. Throws
  // std::invalid_argument when an address is not one plain address.
  static std::string Compose(const MailMessage& message, std::time_t date);

 private:
  MailServer server_;
};

}  // namespace Platform
