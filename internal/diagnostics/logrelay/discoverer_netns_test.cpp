#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <thread>

#include "internal/diagnostics/logrelay/discoverer.h"

// The discoverer with its real query lists (limited broadcast, subnet
// broadcast, the /24 sweep) on a network this test builds for itself: two
// new network namespaces joined by a veth pair on 192.168.231.0/24, the
// game's side with a default route through it. Nothing of it exists in the
// host's network, and it all goes away with the test's processes.
namespace lq::logrelay {
namespace {

using namespace std::chrono_literals;

constexpr int kSkip = 77;

bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

[[noreturn]] void skip(const std::string& why) {
  std::fprintf(stdout, "%s\n", why.c_str());
  std::fflush(stdout);
  ::_exit(kSkip);
}

void writeAll(int fd, const std::string& text) { (void)!::write(fd, text.data(), text.size()); }

char readByte(int fd) {
  char c = 0;
  return ::read(fd, &c, 1) == 1 ? c : 0;
}

// The relay's side: answers every query with an announce for port 5140 and
// reports which destination addresses the queries were sent to.
[[noreturn]] void relaySide(int fromGame, int toGame) {
  if (::unshare(CLONE_NEWNET) != 0) {
    writeAll(toGame, "x");
    ::_exit(1);
  }
  writeAll(toGame, "u");
  if (readByte(fromGame) != 'm') ::_exit(1);
  if (!run("ip link set lo up && ip addr add 192.168.231.20/24 dev lq1 && ip link set lq1 up")) ::_exit(1);
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  const int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
  ::setsockopt(fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof on);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(42425);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) ::_exit(1);
  timeval tv{0, 200000};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  writeAll(toGame, "r");
  std::set<std::string> destinations;
  const auto until = std::chrono::steady_clock::now() + 10s;
  while (destinations.size() < 3 && std::chrono::steady_clock::now() < until) {
    char buffer[1024];
    char control[256];
    sockaddr_in from{};
    iovec iov{buffer, sizeof buffer};
    msghdr msg{};
    msg.msg_name = &from;
    msg.msg_namelen = sizeof from;
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    const ssize_t n = ::recvmsg(fd, &msg, 0);
    if (n <= 0) continue;
    if (std::string(buffer, static_cast<std::size_t>(n)) != R"({"s":"LQLOG","q":1})") continue;
    for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
      if (c->cmsg_level != IPPROTO_IP || c->cmsg_type != IP_PKTINFO) continue;
      in_pktinfo info;
      std::memcpy(&info, CMSG_DATA(c), sizeof info);
      char text[INET_ADDRSTRLEN];
      ::inet_ntop(AF_INET, &info.ipi_addr, text, sizeof text);
      destinations.insert(text);
    }
    const std::string announce = R"({"s":"LQLOG","p":5140,"h":"netns relay"})";
    ::sendto(fd, announce.data(), announce.size(), 0, reinterpret_cast<sockaddr*>(&from), sizeof from);
  }
  std::string report;
  for (const std::string& d : destinations) report += d + " ";
  writeAll(toGame, report + "\n");
  ::_exit(0);
}

// The game's side, in a process of its own so the test process never
// changes namespace. Prints what it found; exits 0, 1 or kSkip.
[[noreturn]] void gameSide() {
  if (::unshare(CLONE_NEWNET) != 0) skip("no network namespace: " + std::string(std::strerror(errno)));
  if (!run("ip link set lo up && ip link add lq0 type veth peer name lq1 2>/dev/null"))
    skip("no veth pair in the test namespace");
  int toRelay[2];
  int fromRelay[2];
  if (::pipe(toRelay) != 0 || ::pipe(fromRelay) != 0) ::_exit(1);
  const pid_t relay = ::fork();
  if (relay == 0) relaySide(toRelay[0], fromRelay[1]);
  if (readByte(fromRelay[0]) != 'u') skip("no second network namespace for the relay");
  if (!run("ip link set lq1 netns " + std::to_string(relay))) ::_exit(1);
  writeAll(toRelay[1], "m");
  if (!run("ip addr add 192.168.231.37/24 dev lq0 && ip link set lq0 up && "
           "ip route add default via 192.168.231.1 dev lq0")) {
    ::_exit(1);
  }
  if (readByte(fromRelay[0]) != 'r') ::_exit(1);
  base::Result<std::unique_ptr<Discoverer>> d = NewDiscoverer();
  if (!d) {
    std::printf("start: %s\n", d.error().Text().c_str());
    ::_exit(1);
  }
  const auto until = std::chrono::steady_clock::now() + 10s;
  while ((*d)->BestRelay().empty() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(20ms);
  const std::vector<RelayEndpoint> relays = (*d)->Relays();
  (*d)->Close();
  std::string destinations;
  for (char c = readByte(fromRelay[0]); c && c != '\n'; c = readByte(fromRelay[0])) destinations += c;
  ::waitpid(relay, nullptr, 0);
  std::printf("relay %s (%s)\nqueries to %s\n", relays.empty() ? "none" : relays[0].Addr.c_str(),
              relays.empty() ? "" : relays[0].HostName.c_str(), destinations.c_str());
  std::fflush(stdout);
  ::_exit(0);
}

TEST(DiscovererNetnsTest, RealQueryListsFindARelayOnTheTestNetwork) {
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  std::fflush(stdout);
  const pid_t game = ::fork();
  if (game == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    gameSide();
  }
  ::close(out[1]);
  std::string printed;
  char buffer[256];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(game, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kSkip) GTEST_SKIP() << printed;
  ASSERT_EQ(WEXITSTATUS(status), 0) << printed;
  EXPECT_NE(printed.find("relay 192.168.231.20:5140 (netns relay)\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("queries to 192.168.231.20 192.168.231.255 255.255.255.255 \n"), std::string::npos) << printed;
}

}  // namespace
}  // namespace lq::logrelay
