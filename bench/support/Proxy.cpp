/*
 * Relays TCP bytes between local clients and a server port from a single thread built around poll.
 * Each turn moves client bursts that have come due into the server buffer, flushes both
 * directions, closes finished pairs, then waits for sockets or the next due time. Only the
 * client's direction is delayed; answers go back as soon as they can be written. The pairs belong
 * to the loop alone, the round-trip count is atomic so that other threads can read it, and a pipe
 * wakes the thread to stop.
 */
#include "bench/support/Proxy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <deque>
#include <list>
#include <stdexcept>
#include <vector>

namespace erp::bench {

namespace {

using Clock = std::chrono::steady_clock;

void NonBlocking(int fd) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  const int one = 1;
  // Without TCP_NODELAY small messages could wait for an earlier acknowledgement and add a delay
  // of their own to the measurement.
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

// The delay is the same for each burst, so the queue is in due order and its front is the next to
// go.
struct Burst {
  Clock::time_point due;
  std::string bytes;
};

// One client and its connection to the server.
struct Pair {
  int client = -1;
  int server = -1;
  std::deque<Burst> held;  // client bytes not yet due
  std::string toServer;    // due, not yet written
  std::string toClient;
  bool awaitingAnswer = false;
  bool closed = false;
};

// Writes what the socket takes; false when it is gone.
bool Flush(int fd, std::string& buffer) {
  while (!buffer.empty()) {
    const ssize_t n = send(fd, buffer.data(), buffer.size(), MSG_NOSIGNAL);
    // A full socket buffer is not a failure: the rest stays in the buffer until poll reports room.
    if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    buffer.erase(0, static_cast<std::size_t>(n));
  }
  return true;
}

// Reads what is there; false at the end of the stream or on an error.
bool Drain(int fd, std::string& into) {
  char chunk[65536];
  for (;;) {
    const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
    if (n > 0) {
      into.append(chunk, static_cast<std::size_t>(n));
      if (static_cast<std::size_t>(n) < sizeof chunk) return true;
      continue;
    }
    if (n == 0) return false;
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
  }
}

}  // namespace

RoundTripProxy::RoundTripProxy(int port, int latencyMs) : target_(port), latencyMs_(latencyMs) {
  listen_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  if (listen_ < 0 || bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      listen(listen_, 64) != 0 || pipe(wake_) != 0) {
    throw std::runtime_error("round-trip proxy: no local port");
  }
  socklen_t len = sizeof a;
  getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
  fcntl(listen_, F_SETFL, fcntl(listen_, F_GETFL) | O_NONBLOCK);
  thread_ = std::thread([this] { Loop(); });
}

RoundTripProxy::~RoundTripProxy() {
  const char stop = 's';
  if (write(wake_[1], &stop, 1) != 1) {
    // the thread ends with the process then
  }
  // Joined before the descriptors are closed, since the loop still polls them until it ends.
  if (thread_.joinable()) thread_.join();
  close(listen_);
  close(wake_[0]);
  close(wake_[1]);
}

void RoundTripProxy::Loop() {
  std::list<Pair> pairs;
  const auto latency = std::chrono::milliseconds(latencyMs_);
  for (;;) {
    // What is due goes to the server's buffer; the next due time bounds the wait.
    const auto now = Clock::now();
    int timeout = -1;
    for (Pair& p : pairs) {
      while (!p.held.empty() && p.held.front().due <= now) {
        p.toServer += p.held.front().bytes;
        p.held.pop_front();
      }
      if (!p.toServer.empty() && !Flush(p.server, p.toServer)) p.closed = true;
      if (!p.toClient.empty() && !Flush(p.client, p.toClient)) p.closed = true;
      if (!p.held.empty()) {
        // Rounded up: with 2.3 ms left, a wait of 2 would wake poll early and spin the loop until
        // the burst is due; 3 does not.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(p.held.front().due - now);
        const int ms = static_cast<int>(std::max<long long>(0, wait.count()));
        timeout = timeout < 0 ? ms : std::min(timeout, ms);
      }
    }
    for (auto it = pairs.begin(); it != pairs.end();) {
      if (it->closed) {
        close(it->client);
        close(it->server);
        it = pairs.erase(it);
      } else {
        ++it;
      }
    }
    std::vector<pollfd> fds;
    fds.push_back({wake_[0], POLLIN, 0});
    fds.push_back({listen_, POLLIN, 0});
    for (Pair& p : pairs) {
      // POLLOUT is asked for only with bytes waiting; an idle socket is nearly always writable and
      // would make poll return at once.
      fds.push_back({p.client, static_cast<short>(POLLIN | (p.toClient.empty() ? 0 : POLLOUT)), 0});
      fds.push_back({p.server, static_cast<short>(POLLIN | (p.toServer.empty() ? 0 : POLLOUT)), 0});
    }
    if (poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) return;
    if (fds[0].revents) break;
    if (fds[1].revents & POLLIN) {
      for (int c; (c = accept(listen_, nullptr, nullptr)) >= 0;) {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(target_));
        // The socket still blocks at this point, so connect gives its final result here; when it
        // fails, only this client is closed.
        if (s < 0 || connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
          close(c);
          if (s >= 0) close(s);
          continue;
        }
        NonBlocking(c);
        NonBlocking(s);
        Pair p;
        p.client = c;
        p.server = s;
        pairs.push_back(std::move(p));
      }
    }
    // Slots 0 and 1 are the pipe and the listener, so pair n, from 0, sits at 2 + 2n and 3 + 2n.
    // New pairs were appended to the list, which keeps the older ones aligned.
    std::size_t i = 2;
    for (Pair& p : pairs) {
      if (i + 1 >= fds.size()) break;  // accepted in this turn
      const short fromClient = fds[i].revents, fromServer = fds[i + 1].revents;
      i += 2;
      if (fromClient & (POLLIN | POLLHUP | POLLERR)) {
        std::string bytes;
        const bool open = Drain(p.client, bytes);
        if (!bytes.empty()) {
          // Three sends before any answer count as one round trip; the first send after an answer
          // starts the next.
          if (!p.awaitingAnswer) {
            ++roundTrips_;
            p.awaitingAnswer = true;
          }
          if (latencyMs_ > 0) {
            // Timed from arrival, so delays overlap: with 5 ms, bursts read at 0 and 2 come due at
            // 5 and 7.
            p.held.push_back({Clock::now() + latency, std::move(bytes)});
          } else {
            p.toServer += bytes;
          }
        }
        if (!open) p.closed = true;
      }
      if (fromServer & (POLLIN | POLLHUP | POLLERR)) {
        const std::size_t before = p.toClient.size();
        const bool open = Drain(p.server, p.toClient);
        if (p.toClient.size() > before) p.awaitingAnswer = false;
        if (!open) {
          Flush(p.client, p.toClient);
          p.closed = true;
        }
      }
    }
  }
  for (Pair& p : pairs) {
    close(p.client);
    close(p.server);
  }
}

}  // namespace erp::bench
