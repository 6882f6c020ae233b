#pragma once

#include <filesystem>
#include <optional>

namespace Application::Core::Actions {

// Tells the person, gently and once, that some check-ins could not be read and where the copy
// of them was kept. Nothing is shown when every check-in read as it should.
class ShowTracksNotice {
 public:
  // `dataFolder` is named in the message as the place of the copy.
  explicit ShowTracksNotice(std::optional<std::filesystem::path> dataFolder);

  // True when the notice was shown.
  bool Execute() const;

 private:
  std::optional<std::filesystem::path> dataFolder_;
};

}  // namespace Application::Core::Actions
