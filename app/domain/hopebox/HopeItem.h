#pragma once

#include <cstdint>
#include <string>

namespace Application::Core::Domain::HopeBox {

// One thing in the hope box. Pictures, sounds and voice messages are files copied into the
// data folder's `hope/` (`file` is the name there); a written message keeps its words in
// `caption` and has no file.
struct HopeItem {
  static constexpr const char* kPicture = "picture";
  static constexpr const char* kSound = "sound";
  static constexpr const char* kMessage = "message";
  static constexpr const char* kVoice = "voice";

  std::string kind;
  std::string file;
  std::string caption;
  // When it was added, in whole Unix seconds.
  int64_t date = 0;

  bool HasFile() const { return !file.empty(); }
  bool operator==(const HopeItem&) const = default;
};

}  // namespace Application::Core::Domain::HopeBox
