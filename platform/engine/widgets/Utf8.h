#pragma once

#include <cstddef>
#include <string_view>

// Stepping through UTF-8 text by whole characters (code points), so a caret never lands inside
// one and a backspace never leaves half of an "é" behind.
namespace Engine::Utf8 {

inline bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The start of the character after the one at `index` (the size at the end).
inline size_t Next(std::string_view text, size_t index) {
  if (index >= text.size()) return text.size();
  ++index;
  while (index < text.size() && IsContinuation(static_cast<unsigned char>(text[index]))) ++index;
  return index;
}

// The start of the character before `index` (0 at the start).
inline size_t Previous(std::string_view text, size_t index) {
  if (index == 0) return 0;
  index = index > text.size() ? text.size() : index;
  --index;
  while (index > 0 && IsContinuation(static_cast<unsigned char>(text[index]))) --index;
  return index;
}

// `index` moved back to the start of the character it falls in.
inline size_t Snap(std::string_view text, size_t index) {
  if (index >= text.size()) return text.size();
  while (index > 0 && IsContinuation(static_cast<unsigned char>(text[index]))) --index;
  return index;
}

inline size_t Length(std::string_view text) {
  size_t count = 0;
  for (unsigned char byte : text) count += IsContinuation(byte) ? 0 : 1;
  return count;
}

// The byte offset of the `characters`-th character (the size when there are fewer).
inline size_t OffsetOf(std::string_view text, size_t characters) {
  size_t index = 0;
  for (size_t i = 0; i < characters && index < text.size(); ++i) index = Next(text, index);
  return index;
}

}  // namespace Engine::Utf8
