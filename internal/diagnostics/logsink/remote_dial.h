// Connections to a log collector: opened within a time limit, name
// resolution included, and written with a deadline on every send. The
// sockets are plain descriptors so the remote writer can wake a blocked send
// from another thread without sharing a socket object.
#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>

#include "base/error.h"

namespace lq::logsink {

// Splits "host:port" or "[v6 host]:port" the way the network layer reads an
// address; the host may be empty (the local machine), the port may not.
struct hostPort {
  std::string_view host;
  std::string_view port;
};
base::Result<hostPort> splitHostPort(std::string_view address);

// Opens a socket of network ("udp" or "tcp") connected to address, giving up
// after limit. Every send on it waits at most sendLimit. The caller owns the
// returned descriptor.
base::Result<int> dialRemote(std::string_view network, std::string_view address, std::chrono::milliseconds limit,
                             std::chrono::milliseconds sendLimit);

// Sends one piece: a UDP piece must leave as one datagram; a TCP piece may
// take several sends. False on an error, a timed-out send or a short datagram.
bool sendPiece(int fd, bool datagram, const unsigned char* data, std::size_t size);

}  // namespace lq::logsink
