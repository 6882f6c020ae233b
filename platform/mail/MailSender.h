#pragma once

#include <string>

namespace Platform {

// One plain-text message to one recipient. Addresses must pass MailAddress::Parse; the sender
// refuses anything else before it opens a connection.
struct MailMessage {
  std::string fromAddress;
  std::string fromName;
  std::string toAddress;
  std::string subject;
  std::string body;
};

struct MailResult {
  bool sent = false;
  // Why it was not sent, for the log: never holds the password or the message body.
  std::string error;
};

// Sends mail. Send blocks until the server accepted the message or refused it, so it is called
// off the frame loop; implementations are safe to call from a worker thread.
class MailSender {
 public:
  virtual ~MailSender() = default;
  virtual MailResult Send(const MailMessage& message) = 0;
};

}  // namespace Platform
