#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// What fetching one sound file gave.
struct AudioDownload {
  // Why the transfer failed (unreachable, refused address, HTTP error, too large, stalled);
  // never holds the address itself.
  std::optional<std::string> networkError;
  // The whole Ogg Vorbis file when it arrived and decodes from start to end; empty when the
  // body is not a complete Ogg Vorbis stream (an HTML page, a cut-off file).
  std::vector<std::byte> bytes;
};

// Fetches sound files off the main thread and hands each result to the main thread.
//
// Implementations accept http, https and file addresses only; any other address fails as a
// network error without any transfer.
class AudioDownloader {
 public:
  using Done = std::function<void(AudioDownload)>;
  virtual ~AudioDownloader() = default;
  // Starts at once; `done` runs on the main thread, unless the downloader is destroyed first.
  virtual void Fetch(const std::string& url, Done done) = 0;
};

}  // namespace Platform
