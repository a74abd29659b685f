#include "internal/diagnostics/logsink/remote_log_writer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "internal/diagnostics/logsink/remote_dial.h"

namespace lq::logsink {

remoteLogWriter::remoteLogWriter(std::string network, std::string address)
    : network_(std::move(network)), address_(std::move(address)), blocks_(new remoteLogBlock[kBlockCount]) {
  for (std::int64_t i = 0; i < kBlockCount; ++i) blocks_[i].next = i + 1 < kBlockCount ? i + 1 : -1;
  sender_ = std::thread([this] { loop(); });
}

remoteLogWriter::~remoteLogWriter() { Close(); }

std::int64_t remoteLogWriter::Write(std::string_view entry) { return queue(entry, {}); }

std::int64_t remoteLogWriter::WriteLine(std::string_view line) { return queue(line, "\n"); }

std::int64_t remoteLogWriter::queue(std::string_view head, std::string_view tail) {
  const auto length = static_cast<std::int64_t>(head.size() + tail.size());
  if (length == 0) return 0;
  const std::int64_t need = (length + kBlockSize - 1) / kBlockSize;
  {
    std::lock_guard lock(mu_);
    if (closed_ || queued_ == kQueueCapacity || freeCount_ < need) return length;
    const std::int64_t first = freeHead_;
    std::int64_t index = freeHead_;
    std::int64_t last = -1;
    std::int64_t copied = 0;
    for (std::int64_t i = 0; i < need; ++i) {
      remoteLogBlock& block = blocks_[index];
      const std::int64_t n = std::min(kBlockSize, length - copied);
      // The entry is head then tail; a block may straddle the two.
      for (std::int64_t done = 0; done < n;) {
        const std::int64_t at = copied + done;
        const auto headSize = static_cast<std::int64_t>(head.size());
        const std::string_view from = at < headSize ? head.substr(at) : tail.substr(at - headSize);
        const std::int64_t take = std::min<std::int64_t>(n - done, static_cast<std::int64_t>(from.size()));
        std::memcpy(block.bytes + done, from.data(), static_cast<std::size_t>(take));
        done += take;
      }
      block.n = n;
      copied += n;
      last = index;
      index = block.next;
    }
    freeHead_ = index;
    blocks_[last].next = -1;
    freeCount_ -= need;
    queue_[(head_ + queued_) % kQueueCapacity] = {first, last, need};
    ++queued_;
  }
  ready_.notify_one();
  return length;
}

bool remoteLogWriter::takeMessage(remoteLogMessage& out) {
  std::lock_guard lock(mu_);
  if (closed_ || held_ || queued_ == 0) return false;
  out = queue_[head_];
  head_ = (head_ + 1) % kQueueCapacity;
  --queued_;
  return true;
}

// Freed chains go on the front of the free list, so the next entry reuses
// the blocks that are still warm in the cache.
void remoteLogWriter::releaseMessage(const remoteLogMessage& message) {
  std::lock_guard lock(mu_);
  blocks_[message.last].next = freeHead_;
  freeHead_ = message.first;
  freeCount_ += message.blocks;
}

void remoteLogWriter::loop() {
  for (;;) {
    remoteLogMessage message;
    if (takeMessage(message)) {
      writeQueuedMessage(message);
      releaseMessage(message);
      continue;
    }
    std::unique_lock lock(mu_);
    ready_.wait(lock, [this] { return closed_ || (!held_ && queued_ > 0); });
    if (closed_) break;
  }
  closeConn();
}

// A failed dial drops the entry; the next entry dials again. A failed piece
// drops the rest of its entry.
void remoteLogWriter::writeQueuedMessage(const remoteLogMessage& message) {
  const int fd = ensureConn();
  if (fd < 0) return;
  const bool datagram = network_ == "udp";
  for (std::int64_t index = message.first; index >= 0; index = blocks_[index].next) {
    const remoteLogBlock& block = blocks_[index];
    if (!sendPiece(fd, datagram, block.bytes, static_cast<std::size_t>(block.n))) {
      closeConn();
      return;
    }
  }
}

int remoteLogWriter::ensureConn() {
  std::lock_guard lock(dialMu_);
  // A sender that took an entry just before closing opens nothing new.
  if (stopping_.load()) return -1;
  if (conn_ >= 0) return conn_;
  base::Result<int> fd = dialRemote(network_, address_, kDialLimit, kWriteLimit);
  if (fd) conn_ = *fd;
  return conn_;
}

void remoteLogWriter::closeConn() {
  std::lock_guard lock(dialMu_);
  if (conn_ < 0) return;
  ::close(conn_);
  conn_ = -1;
}

void remoteLogWriter::Close() {
  std::call_once(closeOnce_, [this] {
    {
      std::lock_guard lock(mu_);
      closed_ = true;
    }
    stopping_.store(true);
    ready_.notify_all();
    {
      // Only the sender closes the descriptor; shutting it down here makes a
      // send in progress fail at once.
      std::lock_guard lock(dialMu_);
      if (conn_ >= 0) ::shutdown(conn_, SHUT_RDWR);
    }
    sender_.join();
    std::lock_guard lock(mu_);
    blocks_.reset();
    freeHead_ = -1;
    freeCount_ = 0;
    queued_ = 0;
  });
}

std::int64_t remoteLogWriter::FreeBlocks() const {
  std::lock_guard lock(mu_);
  return freeCount_;
}

void remoteLogWriter::HoldSender(bool held) {
  {
    std::lock_guard lock(mu_);
    held_ = held;
  }
  ready_.notify_all();
}

}  // namespace lq::logsink
