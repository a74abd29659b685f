#include "internal/diagnostics/logsink/remote_dial.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <charconv>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lq::logsink {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// What a connect leaves behind, shared with its handler so a connect that
// ran out of time can still complete without touching a finished frame.
struct connectStep {
  bool done = false;
  boost::system::error_code ec;
};

// Runs io until the step is done or the deadline passes.
bool runUntil(asio::io_context& io, const std::shared_ptr<connectStep>& step,
              std::chrono::steady_clock::time_point deadline) {
  while (!step->done && std::chrono::steady_clock::now() < deadline) {
    if (io.run_one_until(deadline) == 0) break;
  }
  return step->done;
}

// A name lookup cannot be cancelled once the system resolver has it, so it
// runs on a thread of its own that may outlive the dial: the dial stops
// waiting at its deadline and the lookup finishes, unobserved, later.
struct lookup {
  std::mutex mu;
  std::condition_variable cv;
  bool done = false;
  boost::system::error_code ec;
  std::vector<tcp::endpoint> endpoints;
};

base::Result<std::vector<tcp::endpoint>> resolve(std::string_view host, std::string_view port,
                                                 std::chrono::steady_clock::time_point deadline) {
  boost::system::error_code ec;
  const asio::ip::address literal = asio::ip::make_address(host, ec);
  if (!ec) {
    unsigned value = 0;
    const auto [end, err] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (err != std::errc() || end != port.data() + port.size() || value > 65535) {
      return base::Failf("address {}: invalid port", port);
    }
    return std::vector<tcp::endpoint>{tcp::endpoint(literal, static_cast<unsigned short>(value))};
  }
  auto job = std::make_shared<lookup>();
  std::thread([job, host = std::string(host), port = std::string(port)] {
    asio::io_context io;
    tcp::resolver resolver(io);
    boost::system::error_code err;
    const auto results = resolver.resolve(host, port, tcp::resolver::numeric_service, err);
    std::lock_guard lock(job->mu);
    job->ec = err;
    if (!err) {
      for (const auto& entry : results) job->endpoints.push_back(entry.endpoint());
    }
    job->done = true;
    job->cv.notify_all();
  }).detach();
  std::unique_lock lock(job->mu);
  if (!job->cv.wait_until(lock, deadline, [&] { return job->done; }))
    return base::Failf("lookup {}: i/o timeout", host);
  if (job->ec) return base::Failf("lookup {}: {}", host, job->ec.message());
  if (job->endpoints.empty()) return base::Failf("lookup {}: no such host", host);
  return job->endpoints;
}

// Blocking mode again (asynchronous connects leave the descriptor
// non-blocking) with a bounded wait on every send.
base::Status setSendLimit(int fd, std::chrono::milliseconds limit) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) return base::Fail("set blocking mode failed");
  timeval tv{};
  tv.tv_sec = static_cast<time_t>(limit.count() / 1000);
  tv.tv_usec = static_cast<suseconds_t>((limit.count() % 1000) * 1000);
  if (::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) < 0) return base::Fail("set send deadline failed");
  return {};
}

template <typename Socket>
base::Result<int> release(Socket& socket, std::chrono::milliseconds sendLimit) {
  boost::system::error_code ec;
  const int fd = socket.release(ec);
  if (ec) return base::Failf("dial: {}", ec.message());
  if (base::Status s = setSendLimit(fd, sendLimit); !s) {
    ::close(fd);
    return std::unexpected(s.error());
  }
  return fd;
}

base::Result<int> dialTcp(asio::io_context& io, const std::vector<tcp::endpoint>& endpoints, std::string_view address,
                          std::chrono::steady_clock::time_point deadline, std::chrono::milliseconds sendLimit) {
  tcp::socket socket(io);
  auto step = std::make_shared<connectStep>();
  asio::async_connect(socket, endpoints, [step](const boost::system::error_code& ec, const tcp::endpoint&) {
    step->done = true;
    step->ec = ec;
  });
  if (!runUntil(io, step, deadline)) {
    boost::system::error_code ignored;
    socket.close(ignored);
    io.restart();
    io.poll();  // lets the cancelled connect finish while the socket exists
    return base::Failf("dial tcp {}: i/o timeout", address);
  }
  if (step->ec) return base::Failf("dial tcp {}: {}", address, step->ec.message());
  return release(socket, sendLimit);
}

base::Result<int> dialUdp(asio::io_context& io, const std::vector<tcp::endpoint>& endpoints, std::string_view address,
                          std::chrono::milliseconds sendLimit) {
  boost::system::error_code ec;
  for (const auto& entry : endpoints) {
    const asio::ip::udp::endpoint to(entry.address(), entry.port());
    asio::ip::udp::socket socket(io);
    socket.open(to.protocol(), ec);
    if (!ec) socket.connect(to, ec);
    if (!ec) return release(socket, sendLimit);
  }
  return base::Failf("dial udp {}: {}", address, ec ? ec.message() : "no address");
}

}  // namespace

base::Result<hostPort> splitHostPort(std::string_view address) {
  std::string_view host;
  std::string_view rest;
  if (address.starts_with('[')) {
    const std::size_t close = address.find(']');
    if (close == std::string_view::npos) return base::Failf("address {}: missing ']' in address", address);
    host = address.substr(1, close - 1);
    rest = address.substr(close + 1);
    if (!rest.starts_with(':')) return base::Failf("address {}: missing port in address", address);
  } else {
    const std::size_t colon = address.rfind(':');
    if (colon == std::string_view::npos) return base::Failf("address {}: missing port in address", address);
    host = address.substr(0, colon);
    if (host.find(':') != std::string_view::npos) return base::Failf("address {}: too many colons in address", address);
    rest = address.substr(colon);
  }
  const std::string_view port = rest.substr(1);
  if (port.empty()) return base::Failf("address {}: missing port in address", address);
  return hostPort{host, port};
}

base::Result<int> dialRemote(std::string_view network, std::string_view address, std::chrono::milliseconds limit,
                             std::chrono::milliseconds sendLimit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  base::Result<hostPort> parts = splitHostPort(address);
  if (!parts) return std::unexpected(parts.error());
  auto endpoints = resolve(parts->host.empty() ? "localhost" : parts->host, parts->port, deadline);
  if (!endpoints) return std::unexpected(endpoints.error());
  asio::io_context io;
  if (network == "tcp") return dialTcp(io, *endpoints, address, deadline, sendLimit);
  return dialUdp(io, *endpoints, address, sendLimit);
}

bool sendPiece(int fd, bool datagram, const unsigned char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    if (datagram && static_cast<std::size_t>(sent) != size) return false;
    data += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return true;
}

}  // namespace lq::logsink
