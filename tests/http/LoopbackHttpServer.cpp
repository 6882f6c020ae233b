/*
 * Runs one background thread that accepts a connection, reads a request, answers it, records it
 * and closes, one connection at a time. Test threads talk to it through shared state: the mutex
 * guards the recorded requests and the redirects, and the atomic stop flag ends the loop. The
 * condition variable wakes a waiting test after each recorded request. Since a single thread does
 * all the serving, a slow handler also holds up the next connection.
 */
#include "tests/http/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace TestSupport {
namespace {

std::string Lower(std::string text) {
  // Taking unsigned char matters, as tolower is undefined for the negative values a plain char can
  // hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Reads until the headers and the declared body are in, the peer closes, or 5 s pass.
bool ReadRequest(int connection, LoopbackHttpServer::Request& request) {
  std::string data;
  char buffer[4096];
  std::size_t headerEnd = std::string::npos;
  std::size_t length = 0;
  for (;;) {
    pollfd ready{connection, POLLIN, 0};
    // The 5 s count anew for each wait, so a large body that keeps arriving is not cut off.
    if (poll(&ready, 1, 5000) <= 0) return false;
    const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
    // A peer that closes too early gives false, and the caller then neither answers nor records
    // the request.
    if (got <= 0) return false;
    data.append(buffer, static_cast<std::size_t>(got));
    // Headers are parsed once, when the blank line first shows up. The search covers all data so
    // far, so a blank line split between two reads is still found.
    if (headerEnd == std::string::npos &&
        (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
      std::size_t lineEnd = data.find("\r\n");
      const std::string line = data.substr(0, lineEnd);
      const std::size_t space1 = line.find(' ');
      const std::size_t space2 = line.find(' ', space1 + 1);
      request.method = line.substr(0, space1);
      // For "POST /a HTTP/1.1" the spaces are at 4 and 7, so the target is the 2 characters from
      // 5, "/a".
      request.target = line.substr(space1 + 1, space2 - space1 - 1);
      // lineEnd sits on the line break before the next header. The blank line's first \r\n is also
      // the end of the last header, so lineEnd then equals headerEnd and the loop stops.
      while (lineEnd < headerEnd) {
        const std::size_t next = data.find("\r\n", lineEnd + 2);
        const std::string header = data.substr(lineEnd + 2, next - lineEnd - 2);
        const std::size_t colon = header.find(':');
        if (colon != std::string::npos) {
          std::string value = header.substr(colon + 1);
          // A value of nothing but spaces finds no other character, and the erase then clears it
          // all.
          value.erase(0, value.find_first_not_of(' '));
          request.headers[Lower(header.substr(0, colon))] = value;
        }
        lineEnd = next;
      }
      if (auto found = request.headers.find("content-length"); found != request.headers.end()) {
        length = std::stoul(found->second);
      }
    }
    // The 4 is the length of the blank line's \r\n\r\n. Without a Content-Length the length stays
    // 0, and the request is complete as soon as its headers are.
    if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + length) {
      request.body = data.substr(headerEnd + 4, length);
      return true;
    }
  }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler, int maxRequests, int port)
    : handler_(std::move(handler)), maxRequests_(maxRequests) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) throw std::runtime_error("cannot open a socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  const int reuse = 1;
  // Has to come before bind: it lets a new server take the port of an earlier one whose closed
  // connections the system still remembers.
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
  socklen_t size = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(listener_, 16) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    // A constructor that throws gets no destructor call, so the socket is closed here.
    close(listener_);
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  // Started last, because Run uses the listener at once.
  thread_ = std::thread([this] { Run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stopping_ = true;
  // The thread must be finished before the listener closes, as it may still be polling it.
  thread_.join();
  close(listener_);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

int LoopbackHttpServer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(requests_.size());
}

bool LoopbackHttpServer::WaitForRequests(int count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return answered_.wait_for(lock, limit,
                            [&] { return static_cast<int>(requests_.size()) >= count; });
}

void LoopbackHttpServer::Run() {
  while (!stopping_ && RequestCount() < maxRequests_) {
    pollfd ready{listener_, POLLIN, 0};
    // Waits at most 50 ms at a time, so an idle server soon sees the stop flag; a plain accept
    // would block until someone connects.
    if (poll(&ready, 1, 50) <= 0) continue;
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    Serve(connection);
    close(connection);
  }
}

void LoopbackHttpServer::Redirect(const std::string& target, const std::string& location) {
  std::lock_guard lock(mutex_);
  redirects_[target] = location;
}

void LoopbackHttpServer::Serve(int connection) {
  Request request;
  if (!ReadRequest(connection, request)) return;
  std::string location;
  {
    std::lock_guard lock(mutex_);
    // The target must match exactly, query included.
    if (auto found = redirects_.find(request.target); found != redirects_.end()) {
      location = "\r\nLocation: " + found->second;
    }
  }
  // A redirect wins over the handler, and with no handler the answer is a 200 with "{}". The lock
  // is already free, so a handler may call Redirect or RequestCount.
  const Response response = !location.empty() ? Response{302, "", "text/plain"}
                            : handler_        ? handler_(request)
                                              : Response{};
  // `location` brings its own leading line break, so it adds a header when set and nothing when
  // empty.
  const std::string text = "HTTP/1.1 " + std::to_string(response.status) +
                           " X\r\nContent-Type: " + response.contentType + location +
                           "\r\nContent-Length: " + std::to_string(response.body.size()) +
                           "\r\nConnection: close\r\n\r\n" + response.body;
  // MSG_NOSIGNAL keeps a client that has already hung up from ending the test process with
  // SIGPIPE.
  send(connection, text.data(), text.size(), MSG_NOSIGNAL);
  {
    std::lock_guard lock(mutex_);
    // Recorded after the send, so WaitForRequests counts requests whose answer has gone out.
    // Moving is fine here, as the handler is done with the request.
    requests_.push_back(std::move(request));
  }
  answered_.notify_all();
}

}  // namespace TestSupport
