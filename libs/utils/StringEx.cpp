/*
 * Changes the case of labels by decoding UTF-8 to code points, adjusting them and encoding them
 * again. Both casings share Decode, Encode and the Latin-1 case tests, so lengths and positions
 * count characters, not bytes. The optional overloads pass absence through and otherwise use the
 * string_view versions.
 */
#include "libs/utils/StringEx.h"

#include <vector>

namespace Morvane::Utils {

namespace {

// Splits UTF-8 into code points; a malformed byte stands for itself so nothing is lost.
std::vector<char32_t> Decode(std::string_view text) {
  std::vector<char32_t> points;
  for (size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or an
    // impossible lead.
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    bool whole = length > 0 && i + length <= text.size();
    for (size_t k = 1; whole && k < length; ++k)
      whole = (static_cast<unsigned char>(text[i + k]) >> 6) == 0x2;
    if (!whole) {
      // An ASCII byte always passes as whole, so the marks fall in 0xDC80 to 0xDCFF, the range
      // Encode turns back into single bytes. Only one byte is consumed, and decoding resumes at
      // the next.
      points.push_back(0xDC00 + lead);  // lone surrogates never come from valid UTF-8
      ++i;
      continue;
    }
    // The mask drops the length bits. For the bytes C3 B1, C3 & 1F is 3, and (3 << 6) | 31 gives
    // F1, the letter ñ.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) point = (point << 6) | (text[i + k] & 0x3F);
    points.push_back(point);
    i += length;
  }
  return points;
}

void Encode(char32_t point, std::string& out) {
  if (point >= 0xDC80 && point <= 0xDCFF) {
    out += static_cast<char>(point - 0xDC00);
  } else if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

// 0xD7 and, below, 0xF7 are the multiplication and division signs, which sit among the letters but
// have no case.
bool IsUpper(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }
bool IsLower(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7); }

char32_t ToUpper(char32_t c) {
  // IsLower accepts both letters, so without this test 0xDF would become 0xBF, a punctuation mark.
  if (c == 0xDF || c == 0xFF) return c;  // no single-letter capital in Latin-1
  return IsLower(c) ? c - 0x20 : c;
}

char32_t ToLower(char32_t c) { return IsUpper(c) ? c + 0x20 : c; }

}  // namespace

std::string StringEx::ToTitleCase(std::string_view text) {
  std::vector<char32_t> points = Decode(text);
  std::string result;
  result.reserve(text.size() + 8);
  for (size_t i = 0; i < points.size(); ++i) {
    if (i == 0 || points.size() < 2) {
      Encode(ToUpper(points[i]), result);
      continue;
    }
    if (IsUpper(points[i])) result += ' ';
    Encode(points[i], result);
  }
  return result;
}

std::optional<std::string> StringEx::ToTitleCase(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return ToTitleCase(std::string_view(*text));
}

std::string StringEx::ToCamelCase(std::string_view text) {
  std::vector<char32_t> points = Decode(text);
  // The count is in characters, so a lone "Ñ", two bytes long, also comes back unchanged.
  if (points.size() < 2) return std::string(text);
  std::string result;
  result.reserve(text.size());
  Encode(ToLower(points[0]), result);
  for (size_t i = 1; i < points.size(); ++i) Encode(points[i], result);
  return result;
}

std::optional<std::string> StringEx::ToCamelCase(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return ToCamelCase(std::string_view(*text));
}

}  // namespace Morvane::Utils
