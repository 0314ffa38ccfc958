#pragma once
// A TCP relay on 127.0.0.1 between the benchmark's connections and the database server: it counts
// round trips (a burst of client messages until the server answers is one) and can hold each
// client burst back for a few milliseconds, so that a server across a network is measured, not
// estimated. It runs in a thread of its own for as long as it lives.

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace erp::bench {

class RoundTripProxy {
 public:
  // Relays to `port` of 127.0.0.1, each client->server burst delayed by `latencyMs`.
  RoundTripProxy(int port, int latencyMs);
  ~RoundTripProxy();
  RoundTripProxy(const RoundTripProxy&) = delete;
  RoundTripProxy& operator=(const RoundTripProxy&) = delete;

  // Where the connections go instead of the server.
  int Port() const { return port_; }
  int LatencyMs() const { return latencyMs_; }
  // Round trips of every connection through it so far.
  long RoundTrips() const { return roundTrips_.load(); }

 private:
  void Loop();
  int target_;
  int latencyMs_;
  int listen_ = -1;
  int port_ = 0;
  int wake_[2] = {-1, -1};
  std::atomic<long> roundTrips_{0};
  std::thread thread_;
};

}  // namespace erp::bench
