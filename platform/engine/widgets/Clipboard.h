#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// The system clipboard behind a small seam, so text fields paste the same way on the desktop, on
// a phone and in headless tests. Until a backend installs its own, an in-memory clipboard serves
// the whole process (headless runs and unit tests use that one).
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string GetText() = 0;
  virtual void SetText(std::string_view text) = 0;

  static Clipboard& Current();
  // Makes `clipboard` the current one; null goes back to the in-memory clipboard.
  static void Install(std::shared_ptr<Clipboard> clipboard);
};

class MemoryClipboard : public Clipboard {
 public:
  std::string GetText() override { return text_; }
  void SetText(std::string_view text) override { text_ = text; }

 private:
  std::string text_;
};

}  // namespace Engine
