#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Morvane::Cloud {

enum class CloudStorageType { Float = 0, Int = 1, String = 2 };

// One stored value inside a backup. A string travels as the Base64 of its UTF-8 bytes, so any
// text survives the cloud store unchanged.
class CloudBackupData {
 public:
  CloudBackupData(std::string key, const std::string& value);
  CloudBackupData(std::string key, float value);
  CloudBackupData(std::string key, std::int32_t value);

  const std::string& GetKey() const { return _key; }
  std::int32_t GetValueInt() const { return _value_int; }
  float GetValueFloat() const { return _value_float; }
  CloudStorageType GetValueType() const { return _value_type; }
  // The decoded text; throws std::runtime_error when the stored Base64 is damaged.
  std::string GetValueString() const;

  // Every property present, in the designed order; unused ones hold 0, 0.0 or null.
  nlohmann::ordered_json ToJson() const;
  static std::string WriteList(const std::vector<CloudBackupData>& list);
  // Throws std::runtime_error (with what was wrong) when the text is not such a list.
  static std::vector<CloudBackupData> ReadList(std::string_view text);

 private:
  CloudBackupData() = default;

  std::string _key;
  std::int32_t _value_int = 0;
  float _value_float = 0;
  std::string _value_string;
  bool hasString_ = false;
  CloudStorageType _value_type = CloudStorageType::String;
};

}  // namespace Morvane::Cloud
