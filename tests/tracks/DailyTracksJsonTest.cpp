/*
 * Holds DailyTracksJson::Write to the exact output of the general JSON writer. Each record is also
 * turned into a JSON tree with ToJson, and the two texts must match byte for byte.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/domain/tracks/DailyTracksJson.h"
#include "libs/storage/json/JsonWriter.h"

namespace Application::Core::Domain::Tracks {
namespace {

std::string ThroughTheTree(const std::vector<DailyTrackDto>& records) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const DailyTrackDto& record : records) array.push_back(record.ToJson());
  return Morvane::Storage::Json::JsonWriter::Write(array);
}

TEST(DailyTracksJson, WritesWhatTheJsonWriterWritesForEveryKindOfText) {
  // The length 18 is given because the text contains a zero byte, which would otherwise end it: 3
  // + 1 + 3 + 2 + 9.
  const std::vector<std::string> notes = {
      "",
      "a plain note",
      "\"quoted\" and back\\slash",
      "line\nbreak\ttab\rreturn\bback\fform",
      std::string("nul\0and\x01\x1f controls", 18),
      "delete \x7f stays",
      "caf\xc3\xa9 \xe2\x9c\xa8 \xf0\x9f\x8c\x8a",
      "cut off \xc3",          // a character whose second byte was lost
      "stray \x80 byte \xff",  // bytes that start no character
  };
  std::vector<DailyTrackDto> records;
  int64_t date = -86'400;
  for (const std::string& note : notes) {
    DailyTrackDto record;
    record.date = date;
    date += 90'061;
    record.tags = {"harm_yes", "feeling_custom_\"odd\"", "concern_custom_caf\xc3\xa9"};
    record.notes = note;
    // Uses the date already advanced for the next record: 3661 is odd and gives false, then 93722
    // gives true, so both values get written.
    record.pledged = date % 2 == 0;
    records.push_back(record);
  }
  EXPECT_EQ(DailyTracksJson::Write(records), ThroughTheTree(records));
  EXPECT_EQ(DailyTracksJson::Write({}), "[]");
}

}  // namespace
}  // namespace Application::Core::Domain::Tracks
