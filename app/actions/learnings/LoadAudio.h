#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/reactivex/Observable.h"
#include "core/reactivex/ReplaySubject.h"
#include "platform/downloads/AudioDownloader.h"
#include "platform/engine/audio/AudioClip.h"

namespace Application::Core::Actions {

// Loads the narration of a story page by its address, keeping every decoded clip for the rest
// of the run (`audioClips`), so going back to a page plays it without a new download.
//
// Execute answers a cached clip at once. Otherwise the download starts at once, whether or not
// anyone subscribes, and the stream yields the clip on the main thread and completes, or fails
// with "Could not load AudioClip: " and the reason when the transfer failed, or "No audio
// loaded" when what arrived is not a whole Ogg Vorbis file. A failure is not kept: the next
// Execute downloads again. Asking again while a download of the same address runs joins it.
class LoadAudio {
 public:
  explicit LoadAudio(std::shared_ptr<Platform::AudioDownloader> downloader);

  Morvane::Reactivex::Observable<Engine::ClipPtr> Execute(const std::string& url);

  bool IsCached(const std::string& url) const;

 private:
  struct State {
    std::map<std::string, Engine::ClipPtr> audioClips;
    std::map<std::string, Morvane::Reactivex::ReplaySubject<Engine::ClipPtr>> pending;
  };
  static void Finish(State& state, const std::string& url, Platform::AudioDownload download);

  std::shared_ptr<Platform::AudioDownloader> downloader_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Application::Core::Actions
