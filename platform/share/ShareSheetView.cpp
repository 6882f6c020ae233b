#include "platform/share/ShareSheetView.h"

#include <system_error>

#include "core/log/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Stage.h"
#include "platform/engine/widgets/Clipboard.h"
#include "platform/share/MailtoLink.h"
#include "platform/share/ShareFolders.h"
#include "platform/urls/UrlOpener.h"

namespace Platform {

ShareSheetView::ShareSheetView(ShareRequest request, std::filesystem::path picturesFolder)
    : request_(std::move(request)), picturesFolder_(std::move(picturesFolder)) {}

void ShareSheetView::CopyText() {
  if (request_.text) Engine::Clipboard::Current().SetText(*request_.text);
}

// The capture file is overwritten by the next share, so the picture is copied out under a name
// of its own.
void ShareSheetView::SavePicture() {
  if (!request_.image) return;
  std::error_code error;
  std::filesystem::create_directories(picturesFolder_, error);
  const std::filesystem::path target = ShareFolders::NewPicturePath(picturesFolder_);
  if (error || !std::filesystem::copy_file(*request_.image, target, error)) {
    Log::Warning("The shared picture could not be saved as " + target.string() + ": " +
                 error.message());
    return;
  }
  Log::Info("The shared picture was saved as " + target.string());
}

void ShareSheetView::SendEmail() {
  UrlOpener::Current().Open(MailtoLink::Make(request_.subject, request_.text));
}

void ShareSheetView::Close() {
  if (closed_) return;
  closed_ = true;
  GetNode().Destroy();
}

void ShareSheetView::Bind(Engine::Button& button, void (ShareSheetView::*action)()) {
  Own(button.OnClick().Subscribe([this, action] {
    // Two taps in one frame choose once: the sheet goes only at the end of the frame.
    if (closed_) return;
    (this->*action)();
    Close();
  }));
}

void ShareSheetView::TakeFocus() {
  if (auto* stage = Engine::Stage::Current()) stage->Input().Focus(this);
}

bool ShareSheetView::OnKey(Engine::Key key) {
  if (key != Engine::Key::Back) return false;
  Close();
  return true;
}

}  // namespace Platform
