#include "app/domain/tracks/DailyTracksJson.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <string_view>

#include "libs/storage/json/JsonWriter.h"

namespace Application::Core::Domain::Tracks {

namespace {

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// The escapes nlohmann writes for ASCII: the short forms where JSON has them, else \u00xx in
// lower-case hex.
void AppendEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t run = 0;  // start of the stretch that is copied as it stands
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.data() + run, i - run);
    run = i + 1;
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
  out.append(text.data() + run, text.size() - run);
  out += '"';
}

// Text beyond ASCII may hold broken UTF-8, which nlohmann's serialiser replaces in its own way.
void AppendString(std::string& out, const std::string& text) {
  if (IsAscii(text)) {
    AppendEscaped(out, text);
  } else {
    out += Morvane::Storage::Json::JsonWriter::Write(nlohmann::ordered_json(text));
  }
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
