/*
 * Share wraps its work in a stream: subscribing books an end-of-frame callback, which lets Open
 * build the request, take the picture and open the sheet, and then emits and completes. Both
 * capture methods write the same file and return its path only on success, so Open can put their
 * result straight into the request. The callback uses the service through a raw pointer, so the
 * service must outlive a subscription that still waits for its frame. Each subscription shares
 * anew.
 */
#include "libs/share/ShareService.h"

#include <system_error>
#include <utility>

#include "Version.h"
#include "core/log/Log.h"
#include "core/reactivex/MainThread.h"
#include "platform/engine/Capture.h"

namespace Morvane::Share {

using Reactivex::Disposable;
using Reactivex::MainThread;
using Reactivex::Observable;
using Reactivex::Observer;
using Reactivex::Unit;

ShareService::ShareService(std::shared_ptr<Platform::ShareSheet> sheet,
                           std::filesystem::path cacheFolder)
    : sheet_(std::move(sheet)), cacheFolder_(std::move(cacheFolder)) {}

std::filesystem::path ShareService::CaptureFile() const {
  return cacheFolder_ / (std::string(Tidewell::kProductName) + ".png");
}

Observable<Unit> ShareService::Share(std::optional<std::string> text, bool screen,
                                     const Engine::Node* transform) const {
  return Observable<Unit>(
      [this, text = std::move(text), screen, transform](const Observer<Unit>& observer) {
        // The handle lives in the callback so that it can end itself after the one run.
        auto handle = std::make_shared<Disposable>();
        *handle = MainThread::AddEndOfFrame([this, text, screen, transform, observer, handle] {
          // Nothing is opened, emitted or completed once this handle has been disposed.
          if (handle->IsDisposed()) return;
          // Ends the registration before the work starts, so that a later frame cannot open the
          // sheet a second time.
          handle->Dispose();
          Open(text, screen, transform);
          // Open has returned by now, so this subscription no longer needs the element it
          // captured.
          observer.OnNext(Unit{});
          observer.OnCompleted();
        });
        return *handle;
      });
}

void ShareService::Open(const std::optional<std::string>& text, bool screen,
                        const Engine::Node* transform) const {
  Platform::ShareRequest request;
  request.text = text;
  request.subject = Tidewell::kProductName;
  // The element counts only when a picture is wanted: with screen false the request has no image
  // even if a transform was given.
  if (screen) request.image = transform ? CaptureTransform(*transform) : CaptureScreen();
  sheet_->Open(request);
}

std::optional<std::filesystem::path> ShareService::CaptureScreen() const {
  std::error_code error;
  // With an error code this call does not throw when the folder cannot be made, and a folder that
  // already exists is no error. The result of the capture below decides what is returned.
  std::filesystem::create_directories(cacheFolder_, error);
  const std::filesystem::path path = CaptureFile();
  if (Engine::Capture::Screen(path)) return path;
  Platform::Log::Warning("The screen could not be captured for sharing; sharing without a picture");
  return std::nullopt;
}

std::optional<std::filesystem::path> ShareService::CaptureTransform(
    const Engine::Node& transform) const {
  std::error_code error;
  std::filesystem::create_directories(cacheFolder_, error);
  const std::filesystem::path path = CaptureFile();
  if (Engine::Capture::Element(transform, path)) return path;
  Platform::Log::Warning(
      "The element could not be captured for sharing; sharing without a picture");
  return std::nullopt;
}

}  // namespace Morvane::Share
