#pragma once

#include <string>
#include <string_view>

namespace Platform {

// The protected form of a short secret code (the passcode, a recovery code): libsodium's
// Argon2id text form, "$argon2id$v=19$m=...,t=...,p=...$<salt>$<hash>", made with the
// interactive limits and a fresh random salt each time, so salt and parameters travel inside the
// stored text. Anything else is taken for a code stored in plain by an earlier version.
//
// Hashing takes about a tenth of a second and a few tens of megabytes on purpose; callers keep it
// off the frame loop. Safe from any thread. The code is never logged or kept.
class PasswordHash {
 public:
  // Throws std::runtime_error when the machine cannot spare the memory the hash needs.
  static std::string Protect(std::string_view code);
  static bool IsProtected(std::string_view stored);
  // Whether `code` matches `stored`, in either form; an empty stored value never matches. The
  // comparison takes the same time wherever the two first differ.
  static bool Verify(std::string_view stored, std::string_view code);
  // Whether a protected value was made with weaker limits than Protect uses now.
  static bool NeedsRehash(std::string_view stored);
};

}  // namespace Platform
