#include "internal/devmcp/server.h"

#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <atomic>
#include <chrono>
#include <list>
#include <mutex>
#include <thread>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>

#include "internal/devmcp/protocol.h"
#include "internal/devmcp/tools.h"

namespace lq::devmcp {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// Fires a stop source when the peer hangs up while a request is being
// answered, so a long tool call is cancelled with its connection.
class HangupWatch {
 public:
  HangupWatch(int fd, std::stop_source& source)
      : thread_([fd, &source](std::stop_token stop) {
          while (!stop.stop_requested()) {
            pollfd p{fd, POLLRDHUP, 0};
            if (poll(&p, 1, 100) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) {
              source.request_stop();
              return;
            }
          }
        }) {}

 private:
  std::jthread thread_;
};

class Connection {
 public:
  Connection(Protocol& protocol, const ServerLimits& limits) : protocol_(protocol), limits_(limits), stream_(ioc_) {}

  asio::io_context& Context() { return ioc_; }

  // Called from the stopping thread: a raw shutdown wakes whatever this
  // connection waits on (a read, or a tool call through its hang-up watch).
  void Interrupt() {
    std::lock_guard lock(fdMu_);
    if (open_) ::shutdown(stream_.socket().native_handle(), SHUT_RDWR);
  }

  void Serve() {
    for (;;) {
      http::response<http::string_body> response;
      bool keepAlive = ReadAndAnswer(response);
      if (response.result_int() == 0) break;
      beast::error_code ec;
      stream_.expires_after(std::chrono::milliseconds(limits_.readTimeoutMs));
      RunOp([&](auto done) { http::async_write(stream_, response, done); }, ec);
      if (ec || !keepAlive) break;
    }
    DrainBeforeClose();
    std::lock_guard lock(fdMu_);
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ec);
    stream_.socket().close(ec);
    open_ = false;
  }

  void Adopt(tcp::socket socket) {
    std::lock_guard lock(fdMu_);
    stream_.socket() = std::move(socket);
    open_ = true;
  }

  static void Reject(tcp::socket& socket, int status, std::string_view text) {
    http::response<http::string_body> r{static_cast<http::status>(status), 11};
    r.set(http::field::content_type, "text/plain; charset=utf-8");
    r.set(http::field::connection, "close");
    r.body() = std::string(text);
    r.prepare_payload();
    beast::error_code ec;
    http::write(socket, r, ec);
    socket.shutdown(tcp::socket::shutdown_both, ec);
  }

 private:
  // Runs one asynchronous operation to completion on this connection's
  // context, honouring the stream's deadline.
  template <class Start>
  void RunOp(Start start, beast::error_code& result) {
    bool finished = false;
    start([&](beast::error_code ec, std::size_t) {
      result = ec;
      finished = true;
    });
    ioc_.restart();
    while (!finished && ioc_.run_one() > 0) {
    }
  }

  void Plain(http::response<http::string_body>& r, int status, std::string_view text) {
    r.result(static_cast<unsigned>(status));
    r.version(11);
    r.set(http::field::content_type, "text/plain; charset=utf-8");
    r.set(http::field::connection, "close");
    r.body() = std::string(text);
    r.prepare_payload();
  }

  // Reads one request and fills its response; false ends the connection
  // after the response (which has status 0 when nothing is to be written).
  bool ReadAndAnswer(http::response<http::string_body>& response) {
    http::request_parser<http::string_body> parser;
    parser.header_limit(static_cast<std::uint32_t>(limits_.maxHeaderBytes));
    parser.body_limit(limits_.maxBodyBytes);
    beast::error_code ec;
    stream_.expires_after(std::chrono::milliseconds(limits_.readTimeoutMs));
    RunOp([&](auto done) { http::async_read_header(stream_, buffer_, parser, done); }, ec);
    if (ec == http::error::header_limit) {
      Plain(response, 431, "431 Request Header Fields Too Large\n");
      return false;
    }
    if (ec == http::error::body_limit) {
      Plain(response, 413, "413 Request Entity Too Large\n");
      return false;
    }
    if (ec) return false;  // closed, timed out or unreadable: nothing to answer
    if (auto length = parser.content_length(); length && *length > limits_.maxBodyBytes) {
      Plain(response, 413, "413 Request Entity Too Large\n");
      return false;
    }
    stream_.expires_after(std::chrono::milliseconds(limits_.readTimeoutMs));
    RunOp([&](auto done) { http::async_read(stream_, buffer_, parser, done); }, ec);
    if (ec == http::error::body_limit) {
      Plain(response, 413, "413 Request Entity Too Large\n");
      return false;
    }
    if (ec) return false;
    stream_.expires_never();

    auto& req = parser.get();
    HttpRequest request;
    request.method = std::string(req.method_string());
    request.target = std::string(req.target());
    for (const auto& field : req) request.headers.emplace_back(field.name_string(), field.value());
    request.body = std::move(req.body());

    std::stop_source closed;
    HttpResponse answer;
    {
      HangupWatch watch(stream_.socket().native_handle(), closed);
      answer = protocol_.Handle(request, closed.get_token());
    }
    response.result(static_cast<unsigned>(answer.status));
    response.version(11);
    for (const auto& [name, value] : answer.headers) response.set(name, value);
    response.body() = std::move(answer.body);
    response.keep_alive(req.keep_alive());
    response.prepare_payload();
    return req.keep_alive();
  }

  // Closing with unread request bytes makes the kernel reset the
  // connection, which can destroy a refusal before the client reads it: say
  // we are done sending, then read what is left for a moment.
  void DrainBeforeClose() {
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
    if (ec) return;
    std::array<char, 16384> scratch;
    stream_.expires_after(std::chrono::seconds(1));
    for (;;) {
      RunOp([&](auto done) { stream_.async_read_some(asio::buffer(scratch), done); }, ec);
      if (ec) return;
    }
  }

  Protocol& protocol_;
  const ServerLimits& limits_;
  asio::io_context ioc_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::mutex fdMu_;
  bool open_ = false;
};

class BeastServer final : public Server {
 public:
  BeastServer(Bridge& bridge, ServerLimits limits) : limits_(limits), protocol_(tools_), acceptor_(ioc_) {
    registerTools(tools_, bridge);
  }
  ~BeastServer() override { Stop(); }

  base::Status Listen(std::string_view address) {
    auto colon = address.rfind(':');
    beast::error_code ec;
    auto host = asio::ip::make_address(std::string(address.substr(0, colon)), ec);
    std::uint64_t port = 0;
    std::string portText(colon == std::string_view::npos ? "" : address.substr(colon + 1));
    bool portOK = !portText.empty() && portText.size() <= 5 &&
                  portText.find_first_not_of("0123456789") == std::string::npos && (port = std::stoull(portText)) <= 65535;
    if (ec || !portOK) {
      return std::unexpected(base::Wrap(base::Error(ec ? ec.message() : "invalid port"), "devmcp: listen {}", address));
    }
    tcp::endpoint endpoint(host, static_cast<unsigned short>(port));
    acceptor_.open(endpoint.protocol(), ec);
    if (!ec) acceptor_.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) acceptor_.bind(endpoint, ec);
    if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) return std::unexpected(base::Wrap(base::Error(ec.message()), "devmcp: listen {}", address));
    address_ = fmt::format("{}:{}", host.to_string(), acceptor_.local_endpoint().port());
    Accept();
    acceptThread_ = std::jthread([this] { ioc_.run(); });
    return {};
  }

  std::string Address() const override { return address_; }

  void Stop() override {
    if (stopped_.exchange(true)) return;
    asio::post(ioc_, [this] {
      beast::error_code ec;
      acceptor_.close(ec);
    });
    if (acceptThread_.joinable()) acceptThread_.join();
    std::list<Worker> workers;
    {
      std::lock_guard lock(mu_);
      for (auto& w : workers_) w.connection->Interrupt();
      workers.splice(workers.end(), workers_);
    }
    for (auto& w : workers) {
      if (w.thread.joinable()) w.thread.join();
    }
  }

 private:
  struct Worker {
    std::unique_ptr<Connection> connection;
    std::jthread thread;
    bool finished = false;
  };

  void Accept() {
    auto connection = std::make_unique<Connection>(protocol_, limits_);
    auto* raw = connection.get();
    acceptor_.async_accept(raw->Context(), [this, c = std::move(connection)](beast::error_code ec,
                                                                             tcp::socket socket) mutable {
      if (ec) return;  // acceptor closed
      Reap();
      std::lock_guard lock(mu_);
      if (stopped_ || active_ >= limits_.maxConnections) {
        Connection::Reject(socket, 503, "503 Service Unavailable: too many connections\n");
      } else {
        c->Adopt(std::move(socket));
        ++active_;
        workers_.push_back(Worker{std::move(c), {}, false});
        Worker* w = &workers_.back();
        w->thread = std::jthread([this, w] {
          w->connection->Serve();
          std::lock_guard done(mu_);
          w->finished = true;
          --active_;
        });
      }
      Accept();
    });
  }

  // Joins the threads of connections that have ended.
  void Reap() {
    std::list<Worker> ended;
    {
      std::lock_guard lock(mu_);
      for (auto it = workers_.begin(); it != workers_.end();) {
        auto next = std::next(it);
        if (it->finished) ended.splice(ended.end(), workers_, it);
        it = next;
      }
    }
    for (auto& w : ended) w.thread.join();
  }

  ServerLimits limits_;
  ToolRegistry tools_;
  Protocol protocol_;
  asio::io_context ioc_;
  tcp::acceptor acceptor_;
  std::jthread acceptThread_;
  std::string address_;
  std::atomic<bool> stopped_{false};
  std::mutex mu_;
  std::list<Worker> workers_;
  std::size_t active_ = 0;
};

}  // namespace

base::Result<std::unique_ptr<Server>> Serve(std::string_view address, Bridge& bridge, ServerLimits limits) {
  auto server = std::make_unique<BeastServer>(bridge, limits);
  if (auto ok = server->Listen(address); !ok) return std::unexpected(ok.error());
  return std::unique_ptr<Server>(std::move(server));
}

}  // namespace lq::devmcp
