/*
 * Fetches audio by address, with the decoded clips and the running downloads held in one shared
 * State. Execute looks among the clips, then among the downloads, and only then starts a fetch.
 * Finish closes a download's entry, decodes the bytes and passes on the clip or an error.
 */
#include "app/actions/learnings/LoadAudio.h"

#include "core/reactivex/Observables.h"
#include "platform/engine/audio/AudioDevice.h"

namespace Application::Core::Actions {

using Morvane::Reactivex::Error;
using Morvane::Reactivex::Observable;
using Morvane::Reactivex::ReplaySubject;

LoadAudio::LoadAudio(std::shared_ptr<Platform::AudioDownloader> downloader)
    : downloader_(std::move(downloader)) {}

bool LoadAudio::IsCached(const std::string& url) const { return state_->audioClips.contains(url); }

Observable<Engine::ClipPtr> LoadAudio::Execute(const std::string& url) {
  if (auto cached = state_->audioClips.find(url); cached != state_->audioClips.end()) {
    return Morvane::Reactivex::Observables::Return(cached->second);
  }
  if (auto running = state_->pending.find(url); running != state_->pending.end()) {
    return running->second.AsObservable();
  }
  ReplaySubject<Engine::ClipPtr> result;
  // Entered before Fetch, because Finish ignores an address that has no entry here.
  state_->pending.emplace(url, result);
  // The weak pointer keeps a running download from holding the State; a result that arrives after
  // it is gone is dropped.
  downloader_->Fetch(url, [weak = std::weak_ptr<State>(state_), url](auto download) {
    if (auto state = weak.lock()) Finish(*state, url, std::move(download));
  });
  return result.AsObservable();
}

void LoadAudio::Finish(State& state, const std::string& url, Platform::AudioDownload download) {
  const auto pending = state.pending.find(url);
  if (pending == state.pending.end()) return;
  // Copied and erased before anyone is notified, so an error handler that calls Execute again
  // starts a new download instead of joining this one.
  const ReplaySubject<Engine::ClipPtr> result = pending->second;
  state.pending.erase(pending);
  if (download.networkError) {
    result.OnError(Error::Failure("Could not load AudioClip: " + *download.networkError));
    return;
  }
  Engine::ClipPtr clip;
  if (!download.bytes.empty()) {
    const std::size_t slash = url.find_last_of('/');
    // The clip is named after the last part of the address: pages/one.ogg gives one.ogg.
    clip = Engine::AudioDevice::Current().LoadMemory(
        download.bytes, slash == std::string::npos ? url : url.substr(slash + 1));
  }
  if (!clip || clip->IsEmpty()) {
    result.OnError(Error::Failure("No audio loaded"));
    return;
  }
  state.audioClips.emplace(url, clip);
  result.OnNext(state.audioClips.at(url));
  result.OnCompleted();
}

}  // namespace Application::Core::Actions
