#include "app/domain/tracks/DailyTracksJson.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string_view>

#include "libs/storage/json/JsonWriter.h"

namespace Application::Core::Domain::Tracks {

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kHighBits = 0x8080808080808080ULL;

// Whether any of the eight bytes is a control character, a quote, a backslash or not ASCII:
// the usual word-at-a-time tests, so clean stretches of a note are passed eight bytes at once.
bool NeedsCare(uint64_t word) {
  const auto hasZero = [](uint64_t v) { return (v - kOnes) & ~v & kHighBits; };
  const uint64_t control = (word - 0x20 * kOnes) & ~word & kHighBits;
  return (word & kHighBits) != 0 || control != 0 || hasZero(word ^ ('"' * kOnes)) != 0 ||
         hasZero(word ^ ('\\' * kOnes)) != 0;
}

// The escapes nlohmann writes for one ASCII byte: the short forms where JSON has them, else
// \u00xx in lower-case hex.
void AppendEscape(std::string& out, char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\b': out += "\\b"; break;
    case '\f': out += "\\f"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    default:
      out += "\\u00";
      out += kHex[(c >> 4) & 0xF];
      out += kHex[c & 0xF];
  }
}

// ASCII is escaped here; text beyond ASCII may hold broken UTF-8, which nlohmann's serialiser
// replaces in its own way, so such a string is handed to it whole.
void AppendString(std::string& out, const std::string& text) {
  const std::size_t start = out.size();
  out += '"';
  std::size_t run = 0;  // start of the stretch that is copied as it stands
  std::size_t i = 0;
  while (i < text.size()) {
    if (i + 8 <= text.size()) {
      uint64_t word;
      std::memcpy(&word, text.data() + i, sizeof word);
      if (!NeedsCare(word)) {
        i += 8;
        continue;
      }
    }
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      out.resize(start);
      out += Morvane::Storage::Json::JsonWriter::Write(nlohmann::ordered_json(text));
      return;
    }
    if (byte < 0x20 || c == '"' || c == '\\') {
      out.append(text.data() + run, i - run);
      AppendEscape(out, c);
      run = i + 1;
    }
    ++i;
  }
  out.append(text.data() + run, text.size() - run);
  out += '"';
}

void AppendRecord(std::string& out, const DailyTrackDto& record) {
  out += "{\"date\":";
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, record.date).ptr;
  out.append(digits, end);
  out += ",\"tags\":[";
  for (std::size_t i = 0; i < record.tags.size(); ++i) {
    if (i > 0) out += ',';
    AppendString(out, record.tags[i]);
  }
  out += "],\"notes\":";
  AppendString(out, record.notes);
  out += ",\"pledged\":";
  out += record.pledged ? "true" : "false";
  out += '}';
}

}  // namespace

std::string DailyTracksJson::Write(const std::vector<DailyTrackDto>& records) {
  std::size_t size = 2;
  for (const DailyTrackDto& record : records) {
    size += 64 + record.notes.size();
    for (const std::string& tag : record.tags) size += tag.size() + 3;
  }
  std::string out;
  out.reserve(size + size / 8);  // room for escapes
  out += '[';
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i > 0) out += ',';
    AppendRecord(out, records[i]);
  }
  out += ']';
  return out;
}

}  // namespace Application::Core::Domain::Tracks
