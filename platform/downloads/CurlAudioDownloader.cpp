/*
 * Downloads sound files on a fixed set of worker threads that share one queue. Fetch adds a job
 * and wakes a worker; Run takes it, calls Download without holding the lock, and gives the
 * callback with its result to post_. mutex_ guards jobs_, while cancelled_ is also read outside
 * the lock, by Progress and by Run after a transfer. Destruction sets cancelled_, drops the
 * waiting jobs, aborts running transfers and joins the workers.
 */
#include "platform/downloads/CurlAudioDownloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "platform/downloads/OggVorbisCheck.h"

namespace Platform {
namespace {

// A higher nice value means a lower scheduling priority.
constexpr int kWorkerNice = 10;

// Shared by curl's callbacks and Download, on whose stack it lives until the transfer has ended.
struct Transfer {
  std::vector<std::byte> body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  const std::atomic<bool>* cancelled = nullptr;
};

size_t Append(char* data, size_t size, size_t count, void* target) {
  auto* transfer = static_cast<Transfer*>(target);
  const size_t bytes = size * count;
  // Tested before the buffer grows, so it also stops a body whose length was not announced. With a
  // limit of 100 and 90 bytes held, 20 more make 110 and are refused; 10 more just fit.
  if (transfer->body.size() + bytes > transfer->maxBytes) {
    transfer->tooLarge = true;
    return 0;  // ends the transfer
  }
  const auto* from = reinterpret_cast<const std::byte*>(data);
  transfer->body.insert(transfer->body.end(), from, from + bytes);
  return bytes;
}

int Progress(void* target, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A non-zero answer makes curl abort. curl also calls this while no data arrives, so a stalled
  // transfer can be cancelled too.
  return static_cast<Transfer*>(target)->cancelled->load() ? 1 : 0;
}

// Lower-cases the scheme, so "HTTPS" passes Download's comparison as "https"; without "://" the
// result is empty and is refused there.
std::string SchemeOf(const std::string& url) {
  const std::size_t colon = url.find("://");
  if (colon == std::string::npos) return {};
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme;
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

void SetOptions(CURL* curl, const std::string& url, const std::string& scheme,
                const CurlAudioDownloader::Options& options, Transfer* transfer) {
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, scheme.c_str());
  // A redirect keeps the scheme: an https address cannot be sent on to plain http or a file.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, scheme.c_str());
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, scheme == "file" ? 0L : 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  // Keeps curl from using signals for timeouts, which would affect the whole process and not just
  // this worker.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
  // Fails a transfer that stays below 1 byte per second for stallSeconds. Total time has no cap,
  // so a slow but steady download can finish.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, options.stallSeconds);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, transfer);
  // curl skips the progress callback unless this is turned off, and cancelling depends on it.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, transfer);
}

}  // namespace

CurlAudioDownloader::CurlAudioDownloader(Post post) : CurlAudioDownloader(std::move(post), {}) {}

CurlAudioDownloader::CurlAudioDownloader(Post post, Options options)
    : post_(std::move(post)), options_(options) {
  // Not thread-safe itself, so it runs once, on the thread that builds the first downloader.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
  // Zero or a negative count still gives one worker. The threads start in the constructor body
  // because Run uses the members at once, and by then they are initialised.
  for (int i = 0; i < std::max(1, options_.workers); ++i) workers_.emplace_back([this] { Run(); });
}

CurlAudioDownloader::~CurlAudioDownloader() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so that a worker between testing its wait condition and falling asleep
    // cannot miss the wake-up.
    cancelled_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  // Joined after the lock is released, because a waking worker needs the mutex to see cancelled_.
  for (std::thread& worker : workers_) worker.join();
}

AudioDownload CurlAudioDownloader::Download(const std::string& url, const Options& options,
                                            const std::atomic<bool>& cancelled) {
  AudioDownload result;
  const std::string scheme = SchemeOf(url);
  if (scheme != "http" && scheme != "https" && scheme != "file") {
    result.networkError = "only http, https and file addresses are loaded";
    return result;
  }
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    result.networkError = "cannot start a transfer";
    return result;
  }
  Transfer transfer;
  transfer.maxBytes = options.maxBytes;
  transfer.cancelled = &cancelled;
  SetOptions(curl.get(), url, scheme, options, &transfer);
  const CURLcode code = curl_easy_perform(curl.get());
  // Stopping in Append surfaces as a write error, so tooLarge is tested before the general failure
  // to report the real cause.
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    result.networkError =
        "the file is larger than " + std::to_string(options.maxBytes / (1024 * 1024)) + " MB";
    return result;
  }
  if (code != CURLE_OK) {
    // curl's own text names the failure class (refused, timed out, not found) without the
    // address.
    result.networkError = curl_easy_strerror(code);
    return result;
  }
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  // curl counts an HTTP error page as a successful transfer, so the status needs its own test;
  // file transfers have none.
  if (scheme != "file" && (status < 200 || status >= 300)) {
    result.networkError = "HTTP " + std::to_string(status);
    return result;
  }
  if (OggVorbisCheck::IsComplete(transfer.body)) result.bytes = std::move(transfer.body);
  return result;
}

// On Linux, setpriority with a thread id affects that thread alone, so the rest of the process
// keeps its priority.
void CurlAudioDownloader::Run() {
#ifdef __linux__
  // Background work: decoding a page must not take the core from the frame loop.
  (void)setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kWorkerNice);
#endif
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return cancelled_ || !jobs_.empty(); });
      // Cancelling wins over jobs still in the queue.
      if (cancelled_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    AudioDownload result = Download(job.url, options_, cancelled_);
    if (cancelled_) return;
    // The lambda is mutable so that the stored result can be moved into the callback instead of
    // copied.
    post_([done = std::move(job.done), result = std::move(result)]() mutable {
      done(std::move(result));
    });
    // Released only after posting, so the job stays marked as background work until its result has
    // been handed over.
    job.out.Release();
  }
}

void CurlAudioDownloader::Fetch(const std::string& url, Done done) {
  {
    std::lock_guard lock(mutex_);
    // Begin runs here and not in the worker, so the job is already covered while it waits in the
    // queue.
    jobs_.push_back(Job{url, std::move(done), Morvane::Reactivex::BackgroundWork::Begin()});
  }
  wake_.notify_one();
}

}  // namespace Platform
