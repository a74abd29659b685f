#include "internal/diagnostics/logsink/remote_log_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>
#include <vector>

#include "base/testing/alloc_counter.h"
#include "internal/diagnostics/logrelay/loopback_udp_test_util.h"
#include "internal/diagnostics/logsink/loopback_peer_test_util.h"

namespace lq::logsink {
namespace {

using namespace std::chrono_literals;
using logrelay::testing::LoopbackUdp;
using logrelay::testing::WaitFor;
using testing::FromHex;
using testing::PythonPeer;

std::string Entry(std::size_t size, char fill) {
  std::string entry(size - 1, fill);
  entry.push_back('\n');
  return entry;
}

TEST(RemoteLogWriterTest, UdpCollectorGetsTheExactBytesInDatagramsOfAtMost1200) {
  const std::string line = "2026/12/18 03:30:00 [WAVE] wave 3 starts\n";
  const std::string exact = Entry(1200, 'a');
  const std::string over = Entry(1201, 'b');
  PythonPeer collector("udp_collector", testing::kUdpCollector, "4");
  remoteLogWriter writer("udp", collector.Address());
  for (const std::string* entry : {&line, &exact, &over}) {
    EXPECT_EQ(writer.Write(*entry), static_cast<std::int64_t>(entry->size()));
  }
  const std::vector<std::string> want = {line, exact, over.substr(0, 1200), over.substr(1200)};
  for (const std::string& datagram : want) EXPECT_EQ(FromHex(collector.ReadLine()), datagram);
  writer.Close();
}

TEST(RemoteLogWriterTest, TcpCollectorGetsEntriesBackToBackAndANewConnectionAfterADrop) {
  PythonPeer collector("tcp_collector", testing::kTcpCollector, "2 3");
  remoteLogWriter writer("tcp", collector.Address());
  auto entry = [](int i) { return "2026/12/18 03:30:00 [TEST] entry " + std::to_string(i) + "\n"; };
  writer.Write(entry(0));
  writer.Write(entry(1));
  EXPECT_EQ(
      collector.ReadLine(), "1 " + [&] {
        std::ostringstream hex;
        for (unsigned char c : entry(0) + entry(1)) hex << std::hex << (c < 16 ? "0" : "") << int(c);
        return hex.str();
      }());

  // The collector hung up. Keep logging until the second connection has
  // three entries; the one or two written into the dead connection are lost.
  std::atomic<bool> stop = false;
  std::thread logger([&] {
    for (int i = 2; i < 200 && !stop; ++i) {
      writer.Write(entry(i));
      std::this_thread::sleep_for(20ms);
    }
  });
  const std::string second = collector.ReadLine();
  stop = true;
  logger.join();
  ASSERT_TRUE(second.starts_with("2 ")) << second;
  std::istringstream lines(FromHex(second.substr(2)));
  std::string got;
  std::getline(lines, got);
  int first = -1;
  ASSERT_EQ(std::sscanf(got.c_str(), "2026/12/18 03:30:00 [TEST] entry %d", &first), 1) << got;
  EXPECT_GE(first, 2);
  EXPECT_LE(first, 4) << "more than two entries lost to the dead connection";
  for (int i = first + 1; i < first + 3; ++i) {
    ASSERT_TRUE(std::getline(lines, got));
    EXPECT_EQ(got + "\n", entry(i));
  }
}

TEST(RemoteLogWriterTest, FullQueueOrPoolDropsTheEntryButReportsItsLength) {
  struct Case {
    const char* name;
    std::vector<std::size_t> fill;  // entries queued first, all kept
    std::size_t dropped;            // the next entry's size: dropped
    std::int64_t freeAfterFill;
    std::optional<std::size_t> kept;  // a later entry that still fits
  };
  std::vector<std::size_t> full(256, 10);
  // 204 entries of five blocks and one of two leave exactly 2 blocks free.
  std::vector<std::size_t> twoLeft(204, 6000);
  twoLeft.push_back(2400);
  const Case cases[] = {
      {"queue full", full, 10, 1024 - 256, std::nullopt},
      {"two blocks left", twoLeft, 2401, 2, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    remoteLogWriter writer("udp", "127.0.0.1:9");
    writer.HoldSender(true);
    for (std::size_t size : c.fill) ASSERT_EQ(writer.Write(Entry(size, 'x')), static_cast<std::int64_t>(size));
    EXPECT_EQ(writer.FreeBlocks(), c.freeAfterFill);
    EXPECT_EQ(writer.Write(Entry(c.dropped, 'y')), static_cast<std::int64_t>(c.dropped));
    EXPECT_EQ(writer.FreeBlocks(), c.freeAfterFill) << "the dropped entry took blocks";
    if (c.kept) {
      writer.Write(Entry(*c.kept, 'z'));
      EXPECT_EQ(writer.FreeBlocks(), c.freeAfterFill - 1);
    }
  }
}

TEST(RemoteLogWriterTest, WriteAllocatesNothing) {
  remoteLogWriter writer("udp", "127.0.0.1:9");
  writer.HoldSender(true);
  const std::string small = Entry(120, 's');
  const std::string large = Entry(3000, 'l');
  base::testing::AllocationProbe probe;
  for (int i = 0; i < 150; ++i) {  // the last 44 find the queue full
    EXPECT_EQ(writer.Write(small), 120);
    EXPECT_EQ(writer.WriteLine("2026/12/18 03:30:00 [TEST] line"), 32);
  }
  EXPECT_EQ(writer.Write(large), 3000);  // past the queue's end: dropped
  EXPECT_EQ(probe.Count(), 0u);
}

TEST(RemoteLogWriterTest, EveryBlockIsFreeAgainOnceTheQueueDrains) {
  LoopbackUdp inbox;
  remoteLogWriter writer("udp", inbox.Address());
  const std::string entry = Entry(2500, 'd');
  for (int i = 0; i < 600; ++i) writer.Write(entry);
  EXPECT_TRUE(WaitFor([&] { return writer.FreeBlocks() == remoteLogWriter::kBlockCount; }))
      << writer.FreeBlocks() << " blocks free";
}

TEST(RemoteLogWriterTest, NothingIsSentAfterCloseAndClosingTwiceDoesNothing) {
  LoopbackUdp inbox;
  remoteLogWriter writer("udp", inbox.Address());
  writer.Write("before close\n");
  EXPECT_EQ(inbox.Receive(2s), "before close\n");
  writer.HoldSender(true);
  writer.Write("queued at close\n");
  writer.Close();
  EXPECT_EQ(writer.Write("after close\n"), 12);
  writer.Close();
  EXPECT_EQ(inbox.Receive(300ms), std::nullopt);
}

TEST(RemoteLogWriterTest, RefusedTcpCollectorNeverHoldsTheCaller) {
  // A port with no listener: every entry dials and fails, the caller does
  // not wait for any of it.
  LoopbackUdp unused;  // reserves a port number; nothing listens on it for TCP
  remoteLogWriter writer("tcp", unused.Address());
  for (int i = 0; i < 50; ++i) EXPECT_EQ(writer.Write(Entry(100, 'r')), 100);
  EXPECT_TRUE(WaitFor([&] { return writer.FreeBlocks() == remoteLogWriter::kBlockCount; }));
}

}  // namespace
}  // namespace lq::logsink
