/*
 * Sends a plain-text mail over SMTP with curl. Compose checks both addresses and builds the whole
 * message in memory, with the name, subject and body in Base64; Send then sets up a fresh handle
 * and lets ReadUpload feed that text to curl piece by piece. Bad addresses, a missing host and
 * transfer failures all come back from Send as a failed MailResult with a reason.
 */
#include "platform/mail/CurlMailSender.h"

#include <curl/curl.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "platform/mail/MailAddress.h"
#include "platform/random/SecureRandom.h"

namespace Platform {
namespace {

constexpr std::size_t kBodyLineBytes = 57;     // 76 Base64 characters a line
constexpr std::size_t kEncodedWordBytes = 45;  // keeps each encoded word under 75 characters

std::string Base64(std::string_view bytes) {
  // The computed length includes the terminating zero, so the string is trimmed afterwards: 3
  // bytes need a buffer of 5 and give 4 characters.
  std::string out(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  out.resize(std::strlen(out.c_str()));
  return out;
}

// A header text as UTF-8 encoded words, split between characters, so that neither non-ASCII
// letters nor a line break in the text can reach the header as such.
std::string EncodedWords(std::string_view text) {
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    // The cut moves back when it would split a character: if a two-byte letter fills bytes 44 and
    // 45, this word takes 44 bytes and the letter starts the next one.
    std::size_t end = std::min(text.size(), start + kEncodedWordBytes);
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // A line break followed by a space continues the same header, so a long text stays one field.
    if (!out.empty()) out += "\r\n ";
    out += "=?UTF-8?B?" + Base64(text.substr(start, end - start)) + "?=";
    start = end;
  }
  return out;
}

// Formats in UTC, which is why the offset can be a fixed +0000.
std::string MailDate(std::time_t date) {
  std::tm utc{};
  gmtime_r(&date, &utc);
  std::array<char, 64> text{};
  std::strftime(text.data(), text.size(), "%a, %d %b %Y %H:%M:%S +0000", &utc);
  return text.data();
}

std::string RandomId() {
  std::array<std::uint8_t, 16> bytes{};
  SecureRandom::Fill(bytes);
  // 16 random bytes make 32 hex digits; the extra place holds the zero that sodium writes, removed
  // below.
  std::string hex(bytes.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
  hex.pop_back();
  return hex;
}

// Returns the address as MailAddress parsed it, or throws; Send catches the exception and turns it
// into a failed result.
std::string Require(const std::string& address, const char* role) {
  std::optional<std::string> parsed = MailAddress::Parse(address);
  if (!parsed)
    throw std::invalid_argument(std::string("the ") + role + " is not one plain mail address");
  return *parsed;
}

struct Upload {
  std::string_view data;
  std::size_t offset = 0;
};

// Copies the next piece into curl's buffer and returns its length. With a 16384-byte buffer, a
// 40000-byte mail goes out as 16384, 16384 and 7232 bytes; the next call returns 0, which tells
// curl the upload is complete.
std::size_t ReadUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* upload = static_cast<Upload*>(user);
  const std::size_t length = std::min(size * count, upload->data.size() - upload->offset);
  std::memcpy(buffer, upload->data.data() + upload->offset, length);
  upload->offset += length;
  return length;
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

CurlMailSender::CurlMailSender(MailServer server) : server_(std::move(server)) {}

std::string CurlMailSender::Compose(const MailMessage& message, std::time_t date) {
  const std::string from = Require(message.fromAddress, "sender");
  const std::string to = Require(message.toAddress, "recipient");
  const std::string domain = from.substr(from.find('@') + 1);
  std::string text;
  text += "Date: " + MailDate(date) + "\r\n";
  text += "From: " + (message.fromName.empty() ? "" : EncodedWords(message.fromName) + " ") + "<" +
          from + ">\r\n";
  text += "To: <" + to + ">\r\n";
  text += "Subject: " + EncodedWords(message.subject) + "\r\n";
  text += "Message-ID: <" + RandomId() + "@" + domain + ">\r\n";
  text += "MIME-Version: 1.0\r\n";
  text += "Content-Type: text/plain; charset=UTF-8\r\n";
  text += "Content-Transfer-Encoding: base64\r\n\r\n";
  const std::string_view body = message.body;
  // 57 is a multiple of 3, so only the last line can need padding. A 120-byte body is cut into 57,
  // 57 and 6 bytes, giving lines of 76, 76 and 8 characters; an empty body adds no lines.
  for (std::size_t start = 0; start < body.size(); start += kBodyLineBytes) {
    text += Base64(body.substr(start, kBodyLineBytes)) + "\r\n";
  }
  return text;
}

MailResult CurlMailSender::Send(const MailMessage& message) {
  if (server_.host.empty()) return {false, "no mail host is set"};
  std::string wire;
  try {
    wire = Compose(message, std::time(nullptr));
  } catch (const std::invalid_argument& error) {
    return {false, error.what()};
  }
  // Runs once, on the first call that gets this far, and the result is kept, so a failed start is
  // not tried again.
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!ready) return {false, "the mail library could not start"};
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return {false, "the mail library could not start"};

  const std::string url = "smtp://" + server_.host + ":" + std::to_string(server_.port);
  // Both results can be dereferenced unchecked because Compose has already parsed the same
  // addresses and would have thrown.
  const std::string from = "<" + *MailAddress::Parse(message.fromAddress) + ">";
  const std::string to = "<" + *MailAddress::Parse(message.toAddress) + ">";
  std::unique_ptr<curl_slist, CurlDeleter> recipients(curl_slist_append(nullptr, to.c_str()));
  // Only views the text in wire. curl keeps plain pointers to this, the recipient list and the
  // error buffer, so all of them must live until the transfer ends.
  Upload upload{wire};
  std::array<char, CURL_ERROR_SIZE> detail{};

  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp");
  // STARTTLS or nothing: without it the login and the code would cross the network in the clear.
  curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 requires the certificate to match the host name, on top of the check of its chain above.
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!server_.caFile.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, server_.caFile.c_str());
  // Without a user name no login is set up.
  if (!server_.user.empty()) {
    curl_easy_setopt(handle, CURLOPT_USERNAME, server_.user.c_str());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, server_.password.c_str());
  }
  curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.c_str());
  curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(handle, CURLOPT_READFUNCTION, &ReadUpload);
  curl_easy_setopt(handle, CURLOPT_READDATA, &upload);
  curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, server_.timeoutSeconds);
  // The same limit covers the connection and the whole transfer, so connecting uses up part of the
  // total time.
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, server_.timeoutSeconds);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, detail.data());

  const CURLcode code = curl_easy_perform(handle);
  if (code == CURLE_OK) return {true, ""};
  std::string error = curl_easy_strerror(code);
  // The buffer began zeroed, so it is still empty when curl had no further detail to give.
  if (detail[0] != '\0') error += " (" + std::string(detail.data()) + ")";
  return {false, error};
}

}  // namespace Platform
