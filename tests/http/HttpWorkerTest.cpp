/*
 * Tests the HTTP client and its worker against a real server on loopback. In the worker test a
 * request leaves on the worker's side, and its answer comes back as a function handed to
 * PostedWork, which runs it only when the test asks. This lets the test check both the order of
 * answers and the thread they arrive on. The client tests call Perform directly and look at what a
 * failure reports.
 */
#include <gtest/gtest.h>

#include <future>

#include "platform/http/CurlHttpClient.h"
#include "platform/http/HttpWorker.h"
#include "tests/http/LoopbackHttpServer.h"

namespace Platform {
namespace {

using TestSupport::LoopbackHttpServer;

// A stand-in for the main thread: posted work is collected and run when the test says so.
class PostedWork {
 public:
  // The returned function keeps a pointer to this object, so the PostedWork must outlive the
  // worker it is given to.
  HttpWorker::Post Poster() {
    return [this](std::function<void()> work) {
      std::lock_guard lock(mutex_);
      work_.push_back(std::move(work));
      arrived_.notify_all();
    };
  }
  // Runs posted work until `count` items ran, waiting at most 20 s in all.
  void RunUntil(std::size_t count) {
    std::unique_lock lock(mutex_);
    // Running out of time is not reported here; whatever has arrived is run, and the caller
    // notices from the number of results.
    arrived_.wait_for(lock, std::chrono::seconds(20), [&] { return work_.size() >= count; });
    // The list is taken out and the lock let go before anything runs, because an item that posts
    // more work would otherwise wait for a lock its own thread holds.
    auto work = std::move(work_);
    lock.unlock();
    for (auto& item : work) item();
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<std::function<void()>> work_;
};

TEST(HttpWorker, PostsAreSentInOrderAndAnswersComeBackThroughThePoster) {
  LoopbackHttpServer server([](const LoopbackHttpServer::Request& request) {
    return LoopbackHttpServer::Response{request.target == "/missing" ? 404 : 200,
                                        "echo:" + request.body};
  });
  PostedWork mainThread;
  std::vector<std::pair<int, std::string>> answers;
  std::vector<std::thread::id> threads;
  {
    // The inner block ends the worker before the results are checked, while the lists its
    // callbacks write to, declared outside, are still alive.
    HttpWorker worker(std::make_shared<CurlHttpClient>(), mainThread.Poster());
    for (const char* path : {"/a", "/missing", "/b"}) {
      HttpRequest request;
      request.method = "POST";
      request.url = server.Url(path);
      request.headers = {{"Content-Type", "application/json"}};
      request.body = std::string("{\"p\":\"") + path + "\"}";
      worker.Send(request, [&](const HttpResponse& response) {
        answers.emplace_back(response.status, response.body);
        threads.push_back(std::this_thread::get_id());
      });
    }
    mainThread.RunUntil(3);
  }

  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0], (std::pair<int, std::string>{200, "echo:{\"p\":\"/a\"}"}));
  EXPECT_EQ(answers[1].first, 404);
  EXPECT_EQ(answers[2].second, "echo:{\"p\":\"/b\"}");
  // Callbacks must run on the thread that called RunUntil, not on one belonging to the worker.
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].method, "POST");
  // The server stores header names in lower case, so the lookup has to use that form.
  EXPECT_EQ(requests[0].headers.at("content-type"), "application/json");
}

TEST(CurlHttpClient, AnUnreachableServerGivesNoStatusAndAReason) {
  int port = 0;
  {
    LoopbackHttpServer closed;
    // The port was just in use by a server that is now gone, so nothing should be listening there
    // and the connection is refused at once.
    port = closed.Port();
  }
  HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(port) + "/gone";

  const HttpResponse response = CurlHttpClient().Perform(request);

  EXPECT_FALSE(response.Reached());
  EXPECT_FALSE(response.error.empty());
  // The reason must not repeat the requested path, so an error text does not give away what was
  // asked for.
  EXPECT_EQ(response.error.find("/gone"), std::string::npos);
}

TEST(CurlHttpClient, RefusesSchemesOtherThanHttp) {
  // /etc/passwd can normally be read on a Unix system, so an empty body there shows that the
  // scheme was refused, not that the file was missing.
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
    HttpRequest request;
    request.url = url;
    const HttpResponse response = CurlHttpClient().Perform(request);
    EXPECT_FALSE(response.Reached()) << url;
    EXPECT_TRUE(response.body.empty()) << url;
  }
}

}  // namespace
}  // namespace Platform
