#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

// The desktop's own file chooser, asked for one picture or one sound. What comes back is only a
// path: copying it, and checking what it holds, is the caller's business.
class FileChooser {
 public:
  enum class Kind { Picture, Sound };
  struct Result {
    // False when no chooser runs here; the caller then asks for a typed path.
    bool available = false;
    // The chosen file; nothing when the person closed the chooser without choosing.
    std::optional<std::filesystem::path> file;
  };
  using Done = std::function<void(const Result&)>;

  virtual ~FileChooser() = default;
  // Reports once, on the main thread.
  virtual void Choose(Kind kind, const std::string& title, Done done) = 0;

  // The process-wide chooser: none (always "not available") until Use() installs one.
  static FileChooser& Current();
  static std::shared_ptr<FileChooser> Use(std::shared_ptr<FileChooser> chooser);
};

// No chooser: every request reports "not available" at once.
class NoFileChooser : public FileChooser {
 public:
  void Choose(Kind kind, const std::string& title, Done done) override;
};

// org.freedesktop.portal.FileChooser over the session bus (GIO), which shows the desktop's own
// dialog, sandboxed or not. The request and the wait for its Response signal run on a thread of
// their own with their own GLib context, so the frame loop never waits for the person; when no
// bus or no portal answers, the result is "not available".
class PortalFileChooser : public FileChooser {
 public:
  void Choose(Kind kind, const std::string& title, Done done) override;
  // The portal's answer without the thread, for tests on a bus of their own.
  static Result Ask(Kind kind, const std::string& title);
};

}  // namespace Platform
