/*
 * Carries typed values to and from the JSON list that makes up a backup. The constructor chosen
 * fixes the type, and a string is encoded there and decoded again only by GetValueString().
 * WriteList() collects the objects made by ToJson(), and ReadList() checks each record against
 * that same shape. One bad record rejects the whole list, so a caller never gets part of a backup.
 */
#include "libs/cloud/CloudBackupData.h"

#include <stdexcept>

#include "libs/storage/json/JsonArray.h"
#include "libs/storage/json/JsonDocument.h"
#include "libs/storage/json/JsonObject.h"
#include "libs/storage/json/JsonValue.h"
#include "libs/storage/json/JsonWriter.h"
#include "platform/base64/Base64.h"

namespace Morvane::Cloud {

using Storage::Json::JsonDocument;
using Storage::Json::JsonValue;

// The value is kept encoded from here on: "Hi" is held as "SGk=".
CloudBackupData::CloudBackupData(std::string key, const std::string& value)
    : _key(std::move(key)),
      _value_string(Platform::Base64::Encode(value)),
      hasString_(true),
      _value_type(CloudStorageType::String) {}

CloudBackupData::CloudBackupData(std::string key, float value)
    : _key(std::move(key)), _value_float(value), _value_type(CloudStorageType::Float) {}

CloudBackupData::CloudBackupData(std::string key, std::int32_t value)
    : _key(std::move(key)), _value_int(value), _value_type(CloudStorageType::Int) {}

std::string CloudBackupData::GetValueString() const {
  // Number records and strings stored as null both give "", so check GetValueType() to tell them
  // from an empty text.
  if (!hasString_) return "";
  std::optional<std::string> text = Platform::Base64::Decode(_value_string);
  if (!text) throw std::runtime_error("the value of \"" + _key + "\" is not Base64");
  return *text;
}

nlohmann::ordered_json CloudBackupData::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["_key"] = _key;
  json["_value_int"] = _value_int;
  // A double holds every finite float exactly, so the cast back in ReadList() gives the same
  // value.
  json["_value_float"] = static_cast<double>(_value_float);
  json["_value_string"] =
      hasString_ ? nlohmann::ordered_json(_value_string) : nlohmann::ordered_json(nullptr);
  json["_value_type"] = static_cast<int>(_value_type);
  return json;
}

std::string CloudBackupData::WriteList(const std::vector<CloudBackupData>& list) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const CloudBackupData& data : list) array.push_back(data.ToJson());
  return Storage::Json::JsonWriter::Write(array);
}

std::vector<CloudBackupData> CloudBackupData::ReadList(std::string_view text) {
  std::vector<CloudBackupData> list;
  // Empty text counts as a backup without records, not as an error.
  if (text.empty()) return list;
  try {
    JsonDocument document = JsonDocument::Parse(text);
    if (!document.Root().IsArray()) throw std::runtime_error("the backup is not a list");
    for (JsonValue item : document.Root().AsArray()) {
      if (!item.IsObject()) throw std::runtime_error("a backup record is not an object");
      const auto object = item.AsObject();
      for (const char* name :
           {"_key", "_value_int", "_value_float", "_value_string", "_value_type"}) {
        // Fields the type doesn't use must be present too, as ToJson() writes all five for every
        // record.
        if (!object.Has(name))
          throw std::runtime_error(std::string("a backup record has no ") + name);
      }
      CloudBackupData data;
      data._key = object.GetString("_key").value_or("");
      if (data._key.empty()) throw std::runtime_error("a backup record has no key");
      // Checked as a 64-bit number before the cast, so a 3 is refused and doesn't become a value
      // outside the enum.
      const std::int64_t type = object.GetInt64("_value_type");
      if (type < 0 || type > 2) throw std::runtime_error("a backup record has an unknown type");
      data._value_type = static_cast<CloudStorageType>(type);
      data._value_int = object.GetInt32("_value_int");
      data._value_float = static_cast<float>(object.GetDouble("_value_float"));
      // The text is read for string records alone, and null leaves hasString_ false. The trial
      // decode at the end makes damaged Base64 fail here, not later when someone asks for the
      // value.
      if (data._value_type == CloudStorageType::String) {
        std::optional<std::string> encoded = object.GetString("_value_string");
        data.hasString_ = encoded.has_value();
        data._value_string = encoded.value_or("");
        (void)data.GetValueString();
      }
      list.push_back(std::move(data));
    }
  } catch (const std::runtime_error& error) {
    // Puts one common prefix before the reason, the checks above included; an exception not
    // derived from std::runtime_error passes through unchanged.
    throw std::runtime_error(std::string("unreadable backup: ") + error.what());
  }
  return list;
}

}  // namespace Morvane::Cloud
