// What a logging thread pays to hand one 120-byte line to the remote log
// writer while its sender thread is draining to a UDP collector on the
// loopback: one lock, one copy and a wake-up. Lines that find the queue or
// the pool full are dropped at the same price, so the figure holds whether
// or not the collector keeps up.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "internal/diagnostics/logsink/remote_log_writer.h"

namespace lq::logsink {
namespace {

// A bound loopback socket nobody reads: the kernel keeps what fits and
// drops the rest, which is all a collector needs to be here.
struct sinkSocket {
  int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  int port = 0;
  sinkSocket() {
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at);
    socklen_t size = sizeof at;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size);
    port = ntohs(at.sin_port);
  }
  ~sinkSocket() { ::close(fd); }
};

void BM_WriteEntry120(benchmark::State& state) {
  static sinkSocket collector;
  static remoteLogWriter* writer = nullptr;
  if (state.thread_index() == 0) writer = new remoteLogWriter("udp", "127.0.0.1:" + std::to_string(collector.port));
  const std::string entry =
      "2026/12/18 03:30:00 [WAVE] wave 12 of 40 started: 37 enemies, 4 kinds, boss due in 3 waves, " +
      std::string(27, '.') + "\n";
  for (auto _ : state) benchmark::DoNotOptimize(writer->Write(entry));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(entry.size()));
  if (state.thread_index() == 0) {
    delete writer;
    writer = nullptr;
  }
}
BENCHMARK(BM_WriteEntry120)->Threads(1)->Threads(4)->UseRealTime();

}  // namespace
}  // namespace lq::logsink
