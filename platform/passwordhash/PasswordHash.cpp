/*
 * Turns a short code into a self-describing Argon2id text and checks codes against such a text or
 * a plain one. The prefix alone decides which form a stored value has: Verify compares plain
 * values itself and gives prefixed ones to libsodium, while NeedsRehash answers true for plain
 * values so that a caller can replace them.
 */
#include "platform/passwordhash/PasswordHash.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Platform {
namespace {

constexpr std::string_view kPrefix = "$argon2id$";

void EnsureReady() {
  // The static is initialised once even when several threads arrive together. sodium_init returns
  // 1 when the library was already running, so only a negative result is a failure.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("libsodium could not start");
}

// Both texts are walked to the longer length, so the time depends only on the lengths.
bool PlainEquals(std::string_view stored, std::string_view code) {
  const std::size_t length = std::max(stored.size(), code.size());
  // The length difference has to be recorded here because missing characters are read as 0 below;
  // otherwise "12" would equal "12" followed by a NUL character.
  unsigned difference = stored.size() == code.size() ? 0u : 1u;
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned char a = i < stored.size() ? static_cast<unsigned char>(stored[i]) : 0;
    const unsigned char b = i < code.size() ? static_cast<unsigned char>(code[i]) : 0;
    difference |= static_cast<unsigned>(a ^ b);
  }
  return difference == 0;
}

}  // namespace

std::string PasswordHash::Protect(std::string_view code) {
  EnsureReady();
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, code.data(), code.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("not enough memory to protect the code");
  }
  std::string result(out);
  sodium_memzero(out, sizeof out);
  return result;
}

bool PasswordHash::IsProtected(std::string_view stored) { return stored.starts_with(kPrefix); }

bool PasswordHash::Verify(std::string_view stored, std::string_view code) {
  if (stored.empty()) return false;
  if (!IsProtected(stored)) return PlainEquals(stored, code);
  EnsureReady();
  // The verifier reads a terminated text; a stored value is never longer than the form allows.
  if (stored.size() >= crypto_pwhash_STRBYTES) return false;
  const std::string terminated(stored);
  return crypto_pwhash_str_verify(terminated.c_str(), code.data(), code.size()) == 0;
}

bool PasswordHash::NeedsRehash(std::string_view stored) {
  if (!IsProtected(stored) || stored.size() >= crypto_pwhash_STRBYTES) return true;
  EnsureReady();
  const std::string terminated(stored);
  // libsodium answers -1 for a text it cannot parse, and that counts as needing a rehash too.
  return crypto_pwhash_str_needs_rehash(terminated.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0;
}

}  // namespace Platform
