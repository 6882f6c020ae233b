#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "platform/share/ShareSheet.h"

namespace Engine {
class Node;
}

namespace Morvane::Share {

// The one way the app shares: it captures the screen, or one element of it, to a PNG file and
// hands text, subject and picture to the platform's share sheet.
//
// The capture file is "<product name>.png" in the cache folder; every capture overwrites it, so
// only the latest picture exists. The sheet's outcome is never reported: the stream completes as
// soon as the sheet was asked to open.
class ShareService {
 public:
  ShareService(std::shared_ptr<Platform::ShareSheet> sheet, std::filesystem::path cacheFolder);

  // Nothing happens until subscribed. Then, at the end of the next frame (so the current screen
  // is complete), builds the request with `text` and the product name as its subject, attaches
  // a capture when `screen` is true (of `transform` alone when given, else of the whole screen),
  // opens the sheet, emits one value and completes. A capture that fails is logged and the share
  // goes on without a picture. `transform` must live until the capture is taken.
  Reactivex::Observable<Reactivex::Unit> Share(std::optional<std::string> text, bool screen,
                                               const Engine::Node* transform = nullptr) const;

  // Write the capture file and return its path; nothing when it could not be written.
  std::optional<std::filesystem::path> CaptureScreen() const;
  std::optional<std::filesystem::path> CaptureTransform(const Engine::Node& transform) const;

  std::filesystem::path CaptureFile() const;

 private:
  void Open(const std::optional<std::string>& text, bool screen,
            const Engine::Node* transform) const;

  std::shared_ptr<Platform::ShareSheet> sheet_;
  std::filesystem::path cacheFolder_;
};

}  // namespace Morvane::Share
