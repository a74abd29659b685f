// Forwards log entries to a collector over UDP or TCP. Any thread may log,
// so Write never waits on the network and never allocates: the entry is
// copied into a pool of fixed blocks made with the writer, and one sender
// thread connects, sends and reconnects. When the pool or the queue is full,
// or the writer is closed, the entry is dropped without a word.
//
// On the wire an entry is its own bytes and nothing else: over UDP one
// datagram per 1200-byte block, over TCP back to back on one stream.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace lq::logsink {

struct remoteLogBlock {
  unsigned char bytes[1200];
  std::int64_t n = 0;
  std::int64_t next = -1;
};

struct remoteLogMessage {
  std::int64_t first = -1;
  std::int64_t last = -1;
  std::int64_t blocks = 0;
};

class remoteLogWriter {
 public:
  static constexpr std::int64_t kBlockSize = 1200;
  static constexpr std::int64_t kBlockCount = 1024;
  static constexpr std::int64_t kQueueCapacity = 256;
  static constexpr std::chrono::milliseconds kDialLimit{750};
  static constexpr std::chrono::milliseconds kWriteLimit{250};

  // network is "udp" or "tcp"; nothing connects until the first entry.
  remoteLogWriter(std::string network, std::string address);
  ~remoteLogWriter();
  remoteLogWriter(const remoteLogWriter&) = delete;
  remoteLogWriter& operator=(const remoteLogWriter&) = delete;

  // Queues one entry; returns its full length whether or not it was kept.
  std::int64_t Write(std::string_view entry);
  // Queues line followed by a line feed as one entry.
  std::int64_t WriteLine(std::string_view line);
  // Stops the sender, closes the connection and drops what is queued. Later
  // writes are dropped. Safe to call again and from any thread.
  void Close();

  const std::string& Network() const { return network_; }
  const std::string& Address() const { return address_; }
  // Blocks not holding a queued or in-flight entry.
  std::int64_t FreeBlocks() const;
  // While held the sender takes no entries: tests fill the queue with it.
  void HoldSender(bool held);

 private:
  std::int64_t queue(std::string_view head, std::string_view tail);
  bool takeMessage(remoteLogMessage& out);
  void releaseMessage(const remoteLogMessage& message);
  void writeQueuedMessage(const remoteLogMessage& message);
  int ensureConn();
  void closeConn();
  void loop();

  const std::string network_;
  const std::string address_;

  mutable std::mutex mu_;
  std::condition_variable ready_;
  bool closed_ = false;
  bool held_ = false;
  std::unique_ptr<remoteLogBlock[]> blocks_;
  std::int64_t freeHead_ = 0;
  std::int64_t freeCount_ = kBlockCount;
  remoteLogMessage queue_[kQueueCapacity];
  std::int64_t head_ = 0;
  std::int64_t queued_ = 0;

  std::atomic<bool> stopping_{false};
  std::once_flag closeOnce_;
  std::mutex dialMu_;
  int conn_ = -1;

  std::thread sender_;
};

}  // namespace lq::logsink
