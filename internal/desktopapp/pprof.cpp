#include "internal/desktopapp/pprof.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "base/log.h"

namespace lq::desktopapp {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;

std::string readProcFile(const char* path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string heapFigures() {
  const struct mallinfo2 m = mallinfo2();
  return fmt::format(
      "arena_bytes {}\nmmap_bytes {}\nin_use_bytes {}\nfree_bytes {}\nreleasable_bytes {}\nfree_chunks {}\n", m.arena,
      m.hblkhd, m.uordblks, m.fordblks, m.keepcost, m.ordblks);
}

std::string threadCount() {
  size_t n = 0;
  std::istringstream status(readProcFile("/proc/self/status"));
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Threads:", 0) == 0) n = std::stoul(line.substr(8));
  }
  return fmt::format("threads {}\n", n);
}

std::string commandLine() {
  std::string cmd = readProcFile("/proc/self/cmdline");
  for (char& c : cmd) {
    if (c == '\0') c = '\n';
  }
  return cmd;
}

void serveOne(asio::ip::tcp::socket socket) {
  boost::beast::error_code ec;
  boost::beast::flat_buffer buffer;
  http::request<http::string_body> req;
  http::read(socket, buffer, req, ec);
  if (ec) return;
  http::response<http::string_body> res;
  res.version(req.version());
  res.set(http::field::content_type, "text/plain; charset=utf-8");
  std::string body;
  res.result(pprofPage(std::string(req.target()), body) ? http::status::ok : http::status::not_found);
  res.body() = res.result() == http::status::ok ? body : "404 page not found\n";
  res.prepare_payload();
  http::write(socket, res, ec);
}

}  // namespace

bool pprofPage(const std::string& path, std::string& body) {
  if (path == "/debug/pprof/" || path == "/debug/pprof") {
    body = "Lanternquill runtime figures\n\n" + threadCount() + heapFigures() +
           "\n/debug/pprof/cmdline\n/debug/pprof/heap\n/debug/pprof/status\n";
  } else if (path == "/debug/pprof/cmdline") {
    body = commandLine();
  } else if (path == "/debug/pprof/heap") {
    body = heapFigures();
  } else if (path == "/debug/pprof/status") {
    body = readProcFile("/proc/self/status");
  } else {
    return false;
  }
  return true;
}

base::Status ServeHTTP(const std::string& address) {
  try {
    const size_t colon = address.rfind(':');
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(
        io, {asio::ip::make_address(address.substr(0, colon)),
             static_cast<unsigned short>(std::stoi(address.substr(colon + 1)))});
    for (;;) serveOne(acceptor.accept());
  } catch (const std::exception& e) {
    return base::Fail(e.what());
  }
}

bool StartPprofIfEnabled(const EnvLookup& getenv, const ListenAndServe& serve) {
  if (getenv("LANTERNQUILL_PPROF") != "1") return false;
  std::thread([serve] {
    LQ_LOG("[PPROF] Starting pprof server at http://{}/debug/pprof/", kPprofAddress);
    if (base::Status s = serve(kPprofAddress); !s) LQ_LOG("[PPROF] Server error: {}", s.error().Text());
  }).detach();
  return true;
}

}  // namespace lq::desktopapp
