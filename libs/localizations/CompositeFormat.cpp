/*
 * Fills numbered placeholders in one pass over the pattern. Format cuts out each brace group,
 * ParseItem reads its index and alignment, and Aligned pads the argument before it is appended. A
 * malformed group ends the pass with the raw pattern, while a missing argument is only noted and
 * the pass goes on.
 */
#include "libs/localizations/CompositeFormat.h"

#include <charconv>
#include <cstdlib>
#include <optional>

namespace Morvane::Localizations {
namespace {

struct Item {
  size_t index = 0;
  int alignment = 0;
};

std::optional<int> ParseInt(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (*begin == '+') return std::nullopt;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // The whole text must be the number: "1x" stops early and is refused, as is a value too large
  // for int.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// The inside of one placeholder, without its braces: "index[,alignment][:format]".
std::optional<Item> ParseItem(std::string_view inside) {
  // The format part is cut off first, so a comma inside it is not taken for an alignment: "0:N,2"
  // is read as "0".
  inside = inside.substr(0, inside.find(':'));
  const size_t comma = inside.find(',');
  const std::optional<int> index = ParseInt(inside.substr(0, comma));
  if (!index || *index < 0) return std::nullopt;
  Item item{static_cast<size_t>(*index), 0};
  if (comma != std::string_view::npos) {
    const std::optional<int> alignment = ParseInt(inside.substr(comma + 1));
    if (!alignment) return std::nullopt;
    item.alignment = *alignment;
  }
  return item;
}

// Counts code points, not bytes, so that "Español" pads like "English".
size_t Width(const std::string& text) {
  size_t width = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: "Español" has 8
  // bytes but width 7.
  for (unsigned char c : text) width += (c & 0xC0) != 0x80 ? 1 : 0;
  return width;
}

std::string Aligned(const std::string& value, int alignment) {
  const size_t wanted = static_cast<size_t>(std::abs(alignment));
  const size_t width = Width(value);
  // A value that is too long is kept whole, never cut. "ab" gets three spaces in front for 5 and
  // three behind for -5.
  if (width >= wanted) return value;
  const std::string padding(wanted - width, ' ');
  return alignment > 0 ? padding + value : value + padding;
}

}  // namespace

CompositeFormat::Result CompositeFormat::Format(std::string_view pattern,
                                                const std::vector<std::string>& arguments) {
  Result result;
  result.text.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
    // Doubled braces are tested before single ones, so "{{0}}" gives the text "{0}" and no
    // placeholder.
    if ((c == '{' || c == '}') && doubled) {
      result.text += c;
      ++i;
    } else if (c == '}') {
      return {std::string(pattern), "a closing brace without an opening one"};
    } else if (c == '{') {
      const size_t close = pattern.find('}', i + 1);
      const std::optional<Item> item = close == std::string_view::npos
                                           ? std::nullopt
                                           : ParseItem(pattern.substr(i + 1, close - i - 1));
      if (!item) return {std::string(pattern), "a placeholder that is not of the form {0}"};
      if (item->index < arguments.size()) {
        result.text += Aligned(arguments[item->index], item->alignment);
      } else {
        result.text += pattern.substr(i, close - i + 1);
        // With several gaps the error names the last one.
        result.error = "no argument for placeholder {" + std::to_string(item->index) + "}";
      }
      i = close;
    } else {
      result.text += c;
    }
  }
  return result;
}

}  // namespace Morvane::Localizations
