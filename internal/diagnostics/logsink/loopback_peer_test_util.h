// Collectors for the remote-log tests on the loopback address: Python
// programs that print what they receive, so the writer's bytes are checked
// by a reader that shares no code with it.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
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

}  // namespace lq::logsink::testing
