// Collectors for the remote-log tests, all on the loopback address: a
// Python program that prints what it receives (the writer's bytes checked by
// a reader that shares no code with it), and a plain UDP socket for checks
// that nothing arrives.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace lq::logsink::testing {

// Runs script under python3; its first printed line is the port it bound.
class PythonPeer {
 public:
  PythonPeer(const std::string& name, const std::string& script, const std::string& args) {
    path_ = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()) + ".py");
    std::ofstream(path_) << script;
    pipe_ = ::popen(("python3 " + path_.string() + " " + args).c_str(), "r");
    if (!pipe_) throw std::runtime_error("cannot start python3");
    port_ = std::stoi(ReadLine());
  }
  ~PythonPeer() {
    if (pipe_) ::pclose(pipe_);
    std::filesystem::remove(path_);
  }
  PythonPeer(const PythonPeer&) = delete;
  PythonPeer& operator=(const PythonPeer&) = delete;

  int Port() const { return port_; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

  // The next printed line without its line feed; empty at the end.
  std::string ReadLine() {
    std::string line;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe_)) {
      line += buffer;
      if (line.ends_with('\n')) {
        line.pop_back();
        break;
      }
    }
    return line;
  }

 private:
  std::filesystem::path path_;
  std::FILE* pipe_ = nullptr;
  int port_ = 0;
};

inline std::string FromHex(std::string_view hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

// Prints each datagram it receives as hex, one a line, until count arrived.
inline constexpr const char* kUdpCollector = R"(
import socket, sys
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1], flush=True)
s.settimeout(10)
for _ in range(int(sys.argv[1])):
    data, _ = s.recvfrom(65536)
    print(data.hex(), flush=True)
)";

// Accepts one connection per argument, reads from it until it has held that
// many line feeds, prints "<connection number> <hex of all bytes>" and hangs
// up.
inline constexpr const char* kTcpCollector = R"(
import socket, sys
l = socket.socket()
l.bind(("127.0.0.1", 0))
l.listen(4)
print(l.getsockname()[1], flush=True)
l.settimeout(10)
for number, lines in enumerate(sys.argv[1:], start=1):
    c, _ = l.accept()
    c.settimeout(10)
    data = b""
    while data.count(b"\n") < int(lines):
        more = c.recv(65536)
        if not more:
            break
        data += more
    print(number, data.hex(), flush=True)
    c.close()
)";

// A bound loopback UDP socket that reports what arrives within a wait and
// can answer.
class UdpInbox {
 public:
  UdpInbox() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at);
    socklen_t size = sizeof at;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size);
    port_ = ntohs(at.sin_port);
  }
  ~UdpInbox() { ::close(fd_); }
  UdpInbox(const UdpInbox&) = delete;
  UdpInbox& operator=(const UdpInbox&) = delete;

  int Port() const { return port_; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

  std::optional<std::string> Receive(std::chrono::milliseconds wait) {
    auto got = ReceiveFrom(wait);
    if (!got) return std::nullopt;
    return got->first;
  }
  // The next datagram with the port it came from.
  std::optional<std::pair<std::string, int>> ReceiveFrom(std::chrono::milliseconds wait) {
    timeval tv{static_cast<time_t>(wait.count() / 1000), static_cast<suseconds_t>(wait.count() % 1000 * 1000)};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    char buffer[65536];
    sockaddr_in from{};
    socklen_t size = sizeof from;
    const ssize_t n = ::recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &size);
    if (n < 0) return std::nullopt;
    return std::pair{std::string(buffer, static_cast<std::size_t>(n)), static_cast<int>(ntohs(from.sin_port))};
  }
  void SendTo(int port, std::string_view bytes) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    ::sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace lq::logsink::testing
