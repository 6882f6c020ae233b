#pragma once

#include <filesystem>

#include "platform/engine/Button.h"
#include "platform/engine/Element.h"
#include "platform/share/ShareRequest.h"

namespace Platform {

// What the rows of the desktop share sheet do, on its root node "ShareSheet": copy the text to
// the clipboard, save the picture under the pictures folder, or open a new e-mail with the text.
// Any choice, a tap beside the sheet or the back key closes the sheet. While it is up it holds
// the input focus, so the screen beneath gets no keys. It draws nothing itself.
class ShareSheetView : public Engine::Element {
 public:
  ShareSheetView(ShareRequest request, std::filesystem::path picturesFolder);

  void CopyText();
  void SavePicture();
  void SendEmail();
  void Close();

  // Makes a click on `button` run `action` and then close the sheet.
  void Bind(Engine::Button& button, void (ShareSheetView::*action)());
  void TakeFocus();

  bool AcceptsFocus() const override { return true; }
  bool OnKey(Engine::Key key) override;

 private:
  ShareRequest request_;
  std::filesystem::path picturesFolder_;
  bool closed_ = false;
};

}  // namespace Platform
