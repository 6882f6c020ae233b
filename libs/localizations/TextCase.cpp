#include "libs/localizations/TextCase.h"

#include <cctype>

namespace Morvane::Localizations {
namespace {

enum class Case { Lower, Upper };

// In UTF-8 the Latin-1 capitals U+00C0..U+00DE and small letters U+00E0..U+00FE are C3 80..9E
// and C3 A0..BE: they differ by 0x20 in the second byte, except the signs × (C3 97) and ÷ (C3 B7).
unsigned char ChangeLatin1(unsigned char second, Case to) {
  if (to == Case::Upper && second >= 0xA0 && second <= 0xBE && second != 0xB7) return second - 0x20;
  if (to == Case::Lower && second >= 0x80 && second <= 0x9E && second != 0x97) return second + 0x20;
  return second;
}

std::string Change(std::string_view text, Case to) {
  std::string result(text);
  for (size_t i = 0; i < result.size(); ++i) {
    const auto byte = static_cast<unsigned char>(result[i]);
    if (byte < 0x80) {
      result[i] = static_cast<char>(to == Case::Upper ? std::toupper(byte) : std::tolower(byte));
    } else if (byte == 0xC3 && i + 1 < result.size()) {
      result[i + 1] =
          static_cast<char>(ChangeLatin1(static_cast<unsigned char>(result[i + 1]), to));
      ++i;
    }
  }
  return result;
}

}  // namespace

std::string TextCase::Lower(std::string_view text) { return Change(text, Case::Lower); }

std::string TextCase::Upper(std::string_view text) { return Change(text, Case::Upper); }

}  // namespace Morvane::Localizations
