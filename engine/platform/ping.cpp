/*
 * Measures how long a host takes to answer, on a detached thread that reports through a shared
 * state block. The constructor starts the worker, which resolves the address once, tries an ICMP
 * echo if allowed, then goes through the TCP ports until one try yields a time. The done flag is
 * published last, and the accessors rely on that order. The worker holds copies and the shared
 * pointer, never the Ping itself.
 */
#include "engine/platform/ping.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

struct Ping::State {
  std::atomic<bool> done = false;
  std::atomic<int> time = -1;
  std::mutex lock;
  std::string method;
};

namespace {

using Clock = std::chrono::steady_clock;

int ElapsedMs(Clock::time_point since) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

int TimeoutMs(double seconds) { return std::max(1, static_cast<int>(seconds * 1000)); }

// Closes a socket on every way out.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

std::optional<sockaddr_storage> Resolve(const std::string& address, socklen_t& length) {
  if (address.empty()) return std::nullopt;
  addrinfo hints{};
  // The family stays open, so the first result, the only one used, may be IPv4 or IPv6.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(address.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
  sockaddr_storage result{};
  std::memcpy(&result, found->ai_addr, found->ai_addrlen);
  length = found->ai_addrlen;
  freeaddrinfo(found);
  return result;
}

// Ones' complement sum of big-endian 16-bit words, with carries folded back in. The echo header
// built below has the words 0x0800, 0, 0 and 1, which sum to 0x0801, so the result is 0xf7fe, in
// network byte order.
uint16_t Checksum(const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  uint32_t sum = 0;
  for (size_t i = 0; i + 1 < size; i += 2) sum += (static_cast<uint32_t>(bytes[i]) << 8) | bytes[i + 1];
  if (size % 2) sum += static_cast<uint32_t>(bytes[size - 1]) << 8;
  while (sum >> 16) sum = (sum & 0xffff) + (sum >> 16);
  return htons(static_cast<uint16_t>(~sum));
}

// An ICMP echo over a datagram socket, which needs no privilege where the system allows it. Nothing when
// the system refuses such sockets; -1 when no reply came in time.
std::optional<int> IcmpPing(const sockaddr_storage& to, socklen_t length, double timeout) {
  if (to.ss_family != AF_INET) return std::nullopt;
  Socket socket(::socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP));
  if (!socket.ok()) return std::nullopt;
  // The checksum covers every byte of the header, so every byte starts at zero.
  icmphdr echo;
  std::memset(&echo, 0, sizeof(echo));
  echo.type = ICMP_ECHO;
  echo.un.echo.sequence = htons(1);
  echo.checksum = Checksum(&echo, sizeof(echo));
  const Clock::time_point start = Clock::now();
  if (sendto(socket.get(), &echo, sizeof(echo), 0, reinterpret_cast<const sockaddr*>(&to), length) < 0) {
    return std::nullopt;
  }
  pollfd wait{socket.get(), POLLIN, 0};
  // Other messages are read and dropped, so the wait left is recomputed from the start time; stray
  // traffic does not restart the timeout.
  for (int left = TimeoutMs(timeout); left > 0; left = TimeoutMs(timeout) - ElapsedMs(start)) {
    if (poll(&wait, 1, left) <= 0) break;
    icmphdr reply{};
    if (recv(socket.get(), &reply, sizeof(reply), 0) >= static_cast<ssize_t>(sizeof(reply)) &&
        reply.type == ICMP_ECHOREPLY) {
      return ElapsedMs(start);
    }
  }
  return -1;
}

// A TCP connection attempt: accepted or refused, the host answered. -1 when nothing came in time.
int TcpPing(sockaddr_storage to, socklen_t length, int port, double timeout) {
  // The address is a by-value copy, so the port written here stays out of the caller's, which
  // serves every try.
  if (to.ss_family == AF_INET)
    reinterpret_cast<sockaddr_in&>(to).sin_port = htons(static_cast<uint16_t>(port));
  if (to.ss_family == AF_INET6)
    reinterpret_cast<sockaddr_in6&>(to).sin6_port = htons(static_cast<uint16_t>(port));
  Socket socket(::socket(to.ss_family, SOCK_STREAM | SOCK_NONBLOCK, 0));
  if (!socket.ok()) return -1;
  const Clock::time_point start = Clock::now();
  if (connect(socket.get(), reinterpret_cast<const sockaddr*>(&to), length) == 0) return ElapsedMs(start);
  if (errno == ECONNREFUSED) return ElapsedMs(start);
  if (errno != EINPROGRESS) return -1;
  pollfd wait{socket.get(), POLLOUT, 0};
  if (poll(&wait, 1, TimeoutMs(timeout)) <= 0) return -1;
  // Being writable only means the attempt has ended; SO_ERROR tells whether it connected, was
  // refused or failed.
  int error = 0;
  socklen_t size = sizeof(error);
  getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size);
  return (error == 0 || error == ECONNREFUSED) ? ElapsedMs(start) : -1;
}

void Run(const std::string& address, const PingOptions& options, Ping::State& state) {
  socklen_t length = 0;
  const std::optional<sockaddr_storage> to = Resolve(address, length);
  int time = -1;
  std::string method;
  if (to) {
    const std::optional<int> icmp = options.icmp ? IcmpPing(*to, length, options.timeout) : std::nullopt;
    if (icmp) {
      time = *icmp;
      method = "icmp";
    }
    // An empty echo result and -1 both leave the time negative, so either leads here. With the
    // defaults the tries can take 2 + 2 + 2 seconds, besides the name lookup.
    for (size_t i = 0; time < 0 && i < options.tcpPorts.size(); ++i) {
      time = TcpPing(*to, length, options.tcpPorts[i], options.timeout);
      method = "tcp";
    }
  }
  {
    std::lock_guard hold(state.lock);
    state.method = time >= 0 ? method : "";
  }
  state.time = time;
  // Set last, so that a reader who sees it true also finds the final time and method.
  state.done = true;
}

}  // namespace

Ping::Ping(std::string address, PingOptions options)
    : address_(std::move(address)), state_(std::make_shared<State>()) {
  // The worker keeps the state alive, so the ping may be dropped before it is done.
  std::thread([address = address_, options = std::move(options), state = state_] {
    Run(address, options, *state);
  }).detach();
}

bool Ping::isDone() const { return state_->done; }

int Ping::time() const { return state_->done ? state_->time.load() : -1; }

std::string Ping::method() const {
  std::lock_guard hold(state_->lock);
  return state_->method;
}

}  // namespace engine
