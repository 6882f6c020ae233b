#pragma once

#include <filesystem>
#include <functional>

#include "platform/share/ShareSheet.h"
#include "platform/share/ShareSheetTexts.h"

namespace Engine {
class Node;
}

namespace Platform {

// The desktop's share sheet, drawn by the engine on its overlay layer: a dimmed backdrop and a
// Surface sheet rising from the bottom edge with three rows, "copy text" (to the clipboard),
// "save picture" (a PNG in the pictures folder's Tidewell folder, named by date and time) and
// "send by e-mail" (a mailto link with the subject and the text; a link cannot carry the
// picture). A row with nothing to act on (no text to copy, no picture to save) is shown dimmed
// and does nothing.
//
// Nodes, children of the root "ShareSheet" so scripts can name them "ShareSheet/copyTextRow":
// "backdrop", "sheet", "copyTextRow", "savePictureRow", "sendEmailRow", each row with a "label".
class DesktopShareSheet : public ShareSheet {
 public:
  // The captions are asked for at every opening, so a language chosen meanwhile shows.
  using Captions = std::function<ShareSheetTexts()>;

  explicit DesktopShareSheet(Captions captions = [] { return ShareSheetTexts{}; });
  DesktopShareSheet(Captions captions, std::filesystem::path picturesFolder);

  // Without a running engine stage there is nowhere to draw; the request is logged and dropped.
  void Open(const ShareRequest& request) override;

  static Engine::Node& Build(Engine::Node& parent, const ShareRequest& request,
                             const ShareSheetTexts& texts,
                             const std::filesystem::path& picturesFolder);

 private:
  Captions captions_;
  std::filesystem::path picturesFolder_;
};

}  // namespace Platform
