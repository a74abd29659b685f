#include "internal/diagnostics/logsink/logsink.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "base/log.h"
#include "base/testing/file_bytes.h"
#include "internal/diagnostics/logrelay/discoverer.h"
#include "internal/diagnostics/logrelay/loopback_udp_test_util.h"

namespace lq::logsink {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using logrelay::testing::FreePort;
using logrelay::testing::LoopbackUdp;
using logrelay::testing::WaitFor;

class LogSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("logsink_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
  }
  void TearDown() override {
    (void)SetRemoteTarget("");
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

// Runs body with the process's standard error going to a file; returns what
// was written there.
std::string CaptureStderr(const fs::path& where, const std::function<void()>& body) {
  const int saved = ::dup(STDERR_FILENO);
  const int file = ::open(where.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::dup2(file, STDERR_FILENO);
  body();
  ::dup2(saved, STDERR_FILENO);
  ::close(file);
  ::close(saved);
  return base::testing::ReadFileBytes(where);
}

TEST_F(LogSinkTest, RefusesTargetsBeforeInit) {
  // Runs first in this binary: no session yet.
  EXPECT_EQ(SetRemoteTarget("").error().Text(), "log sink not initialized");
  EXPECT_EQ(SetRemoteTarget("udp://127.0.0.1:9").error().Text(), "log sink not initialized");
  EXPECT_EQ(LogFile(), nullptr);
}

TEST_F(LogSinkTest, BannerIntoTheCrashLogAloneThenEveryLine) {
  fs::create_directories(dir_);
  const std::string err = CaptureStderr(dir_ / "stderr", [&] {
    ASSERT_TRUE(Init(dir_.string()));
    LQ_LOG("[TEST] hello {}", 1);
  });
  const std::string text = base::testing::ReadFileBytes(dir_ / "crash.log");
  const std::string rule(40, '=');
  const std::regex want("\n" + rule +
                        "\nLanternquill started: \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(Z|[+-]\\d\\d:\\d\\d)\n" +
                        rule + "\n\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d \\[TEST\\] hello 1\n");
  EXPECT_TRUE(std::regex_match(text, want)) << text;
  EXPECT_EQ(fs::status(dir_ / "crash.log").permissions() & fs::perms::all, fs::perms(0644));
  EXPECT_EQ(err.find("Lanternquill started"), std::string::npos) << err;
  EXPECT_NE(err.find("[TEST] hello 1\n"), std::string::npos) << err;
}

TEST_F(LogSinkTest, OversizedLogStartsAfreshExactLimitIsKept) {
  struct Case {
    std::uintmax_t size;
    bool kept;
  };
  for (const Case c : {Case{1048577, false}, Case{1048576, true}}) {
    fs::create_directories(dir_);
    { std::ofstream(dir_ / "crash.log") << std::string(c.size, 'x'); }
    ASSERT_TRUE(Init(dir_.string()));
    const std::string text = base::testing::ReadFileBytes(dir_ / "crash.log");
    EXPECT_EQ(text.size() > c.size, c.kept) << c.size;
    EXPECT_EQ(text[0] == 'x', c.kept) << c.size;
    const std::size_t banner = c.kept ? c.size : 0;
    EXPECT_EQ(text.compare(banner, 41, "\n" + std::string(40, '=')), 0) << c.size;
  }
}

TEST_F(LogSinkTest, EmptyFolderIsRefused) { EXPECT_EQ(Init("").error().Text(), "empty log dir"); }

TEST_F(LogSinkTest, EnvironmentWinsOverTheSavedTarget) {
  auto env = [](std::string value) { return [value](std::string_view) { return value; }; };
  EXPECT_EQ(DefaultRemoteTarget(" saved ", env("  ")), "saved");
  EXPECT_EQ(DefaultRemoteTarget("saved", env(" 10.0.0.5:9999 ")), "10.0.0.5:9999");
  EXPECT_EQ(DefaultRemoteTarget(" saved ", nullptr), "saved");
}

// Every address here is on the loopback: a test must not send anywhere else.
TEST_F(LogSinkTest, TargetsMoveBetweenOffAndManual) {
  ASSERT_TRUE(Init(dir_.string()));
  struct Step {
    const char* text;
    const char* error;  // null when applied
    const char* target;
    const char* network;
    const char* address;
    std::uint64_t writersMade;
  };
  const Step steps[] = {
      {"127.0.0.1:9999", nullptr, "127.0.0.1:9999", "udp", "127.0.0.1:9999", 1},
      {"127.0.0.1:9999", nullptr, "127.0.0.1:9999", "udp", "127.0.0.1:9999", 1},
      {"udp://127.0.0.1:9999", nullptr, "udp://127.0.0.1:9999", "udp", "127.0.0.1:9999", 2},
      {" TCP://127.0.0.1:7000 ", nullptr, "TCP://127.0.0.1:7000", "tcp", "127.0.0.1:7000", 3},
      {"tcp://", "empty remote log address", "TCP://127.0.0.1:7000", "tcp", "127.0.0.1:7000", 3},
      {"ftp://x:1", "unsupported remote log scheme \"ftp\"", "TCP://127.0.0.1:7000", "tcp", "127.0.0.1:7000", 3},
      {"", nullptr, "", "", "", 3},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.text);
    base::Status applied = SetRemoteTarget(s.text);
    if (s.error) {
      ASSERT_FALSE(applied);
      EXPECT_EQ(applied.error().Text(), s.error);
    } else {
      EXPECT_TRUE(applied) << applied.error().Text();
    }
    const RemoteState state = CurrentRemoteState();
    EXPECT_EQ(state.target, s.target);
    EXPECT_EQ(state.manualTarget, s.target);
    EXPECT_EQ(state.autoTarget, "");
    EXPECT_EQ(state.network, s.network);
    EXPECT_EQ(state.address, s.address);
    EXPECT_EQ(state.writersMade, s.writersMade);
  }
}

// A log relay on the loopback: answers each query with an announce naming
// the port where it takes log lines, while it is told to.
class FakeRelay {
 public:
  FakeRelay() : thread_([this] { run(); }) {}
  ~FakeRelay() {
    stop_ = true;
    thread_.join();
  }
  std::uint16_t QueryPort() const { return queries_.Port(); }
  LoopbackUdp& Logs() { return logs_; }
  void Answer(bool on) { answering_ = on; }

 private:
  void run() {
    const std::string announce = R"({"s":"LQLOG","p":)" + std::to_string(logs_.Port()) + R"(,"h":"fake"})";
    while (!stop_) {
      auto query = queries_.ReceiveFrom(20ms);
      if (query && answering_) queries_.SendTo(query->second, announce);
    }
  }
  LoopbackUdp queries_;
  LoopbackUdp logs_;
  std::atomic<bool> answering_ = true;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

// Discovery here queries only the fake relay on the loopback; the real
// broadcast and neighbour lists never run in the host's network.
logrelay::DiscoveryOptions LoopbackDiscovery(std::uint16_t relayQueryPort, std::atomic<long long>* skew) {
  logrelay::DiscoveryOptions options;
  options.port = FreePort();
  options.queryTo = {{{127, 0, 0, 1}, relayQueryPort}};
  options.period = 50ms;
  options.now = [skew] { return logrelay::relayClock::now() + std::chrono::milliseconds(skew->load()); };
  return options;
}

TEST_F(LogSinkTest, AutoFollowsTheRelayThatAnswersAndStopsWhenItFallsSilent) {
  FakeRelay relay;
  std::atomic<long long> skew = 0;  // milliseconds added to discovery's clock
  SetDiscoveryOptions(LoopbackDiscovery(relay.QueryPort(), &skew));
  ASSERT_TRUE(Init(dir_.string()));
  ASSERT_TRUE(SetRemoteTarget("127.0.0.1:9"));
  ASSERT_TRUE(SetRemoteTarget(" AUTO "));
  EXPECT_TRUE(CurrentRemoteState().discovering);
  EXPECT_EQ(CurrentRemoteState().manualTarget, "");

  const std::string relayAddress = relay.Logs().Address();
  ASSERT_TRUE(WaitFor([&] { return CurrentRemoteState().target == relayAddress; }));
  RemoteState state = CurrentRemoteState();
  EXPECT_EQ(state.autoTarget, relayAddress);
  EXPECT_EQ(state.network, "udp");
  ASSERT_TRUE(SetRemoteTarget("auto"));
  EXPECT_EQ(CurrentRemoteState().writersMade, state.writersMade) << "a second auto starts nothing";
  EXPECT_TRUE(CurrentRemoteState().discovering);

  LQ_LOG("[TEST] through the relay");
  const std::optional<std::string> line = relay.Logs().Receive(2s);
  ASSERT_TRUE(line);
  EXPECT_TRUE(
      std::regex_match(*line, std::regex("\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d \\[TEST\\] through the relay\n")))
      << *line;

  relay.Answer(false);
  std::this_thread::sleep_for(100ms);  // announces already on their way land first
  skew += 6000;
  ASSERT_TRUE(WaitFor([&] { return CurrentRemoteState().target.empty(); }));
  EXPECT_EQ(CurrentRemoteState().autoTarget, "");
  EXPECT_TRUE(CurrentRemoteState().discovering);
  LQ_LOG("[TEST] after the relay went quiet");
  EXPECT_EQ(relay.Logs().Receive(300ms), std::nullopt);

  ASSERT_TRUE(SetRemoteTarget(""));
  state = CurrentRemoteState();
  EXPECT_FALSE(state.discovering);
  EXPECT_EQ(state.target + state.manualTarget + state.autoTarget + state.network, "");
}

TEST_F(LogSinkTest, AutoWithTheDiscoveryPortTakenChangesNothing) {
  LoopbackUdp holder;
  std::atomic<long long> skew = 0;
  logrelay::DiscoveryOptions options = LoopbackDiscovery(holder.Port(), &skew);
  options.port = holder.Port();
  SetDiscoveryOptions(options);
  ASSERT_TRUE(Init(dir_.string()));
  ASSERT_TRUE(SetRemoteTarget("127.0.0.1:9"));
  const base::Status refused = SetRemoteTarget("auto");
  ASSERT_FALSE(refused);
  EXPECT_TRUE(refused.error().Text().starts_with("relay discovery unavailable: listen udp4 0.0.0.0:"))
      << refused.error().Text();
  const RemoteState state = CurrentRemoteState();
  EXPECT_FALSE(state.discovering);
  EXPECT_EQ(state.target, "127.0.0.1:9");
  EXPECT_EQ(state.manualTarget, "127.0.0.1:9");
}

}  // namespace
}  // namespace lq::logsink
