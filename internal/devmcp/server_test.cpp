#include "internal/devmcp/server.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>

#include "internal/devmcp/fake_bridge_test.h"

namespace lq::devmcp {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServerLimits limits;
    limits.readTimeoutMs = 1000;
    auto s = Serve("127.0.0.1:0", bridge_, limits);
    ASSERT_TRUE(s.has_value()) << s.error().Text();
    server_ = std::move(*s);
    port_ = static_cast<unsigned short>(std::stoi(server_->Address().substr(server_->Address().rfind(':') + 1)));
  }

  tcp::socket Connect() {
    tcp::socket socket(ioc_);
    socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port_));
    return socket;
  }

  http::response<http::string_body> Exchange(tcp::socket& socket, http::request<http::string_body> req) {
    req.prepare_payload();
    beast::error_code ec;
    http::write(socket, req, ec);  // a refusal may arrive before the whole body left
    beast::flat_buffer buffer;
    http::response<http::string_body> res;
    http::read(socket, buffer, res, ec);
    return res;
  }

  http::request<http::string_body> PostMCP(std::string body) {
    http::request<http::string_body> req{http::verb::post, "/mcp", 11};
    req.set(http::field::host, "127.0.0.1");
    req.set(http::field::content_type, "application/json");
    req.body() = std::move(body);
    return req;
  }

  testing::FakeBridge bridge_;
  std::unique_ptr<Server> server_;
  unsigned short port_ = 0;
  asio::io_context ioc_;
};

TEST_F(ServerTest, AnswersInitializeOverHTTP) {
  auto socket = Connect();
  auto res = Exchange(socket, PostMCP(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{}})"));
  EXPECT_EQ(res.result_int(), 200);
  EXPECT_EQ(res[http::field::content_type], "application/json");
  EXPECT_EQ(res["Mcp-Session-Id"].size(), 32u);
  EXPECT_EQ(nlohmann::json::parse(res.body())["result"]["serverInfo"]["name"], "lanternquill");
}

TEST_F(ServerTest, OversizedBodiesAndHeadersAreRefusedBeforeTheBridge) {
  {
    auto socket = Connect();
    auto res = Exchange(socket, PostMCP(std::string(1048577, ' ')));
    EXPECT_EQ(res.result_int(), 413);
  }
  {
    auto socket = Connect();
    auto req = PostMCP("{}");
    req.set("X-Filler", std::string(9000, 'a'));
    auto res = Exchange(socket, req);
    EXPECT_EQ(res.result_int(), 431);
  }
  EXPECT_TRUE(bridge_.Calls().empty());
}

// Everything the server sent until it closed the connection (or 30 s).
std::string ReadToClose(tcp::socket& socket) {
  timeval limit{30, 0};
  setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  std::string received;
  beast::error_code ec;
  char chunk[256];
  while (!ec) received.append(chunk, socket.read_some(asio::buffer(chunk), ec));
  EXPECT_TRUE(ec == asio::error::eof || ec == asio::error::connection_reset) << ec.message();
  return received;
}

// A header or a body that stops arriving is given up after the read time,
// without an answer and without reaching the game.
TEST_F(ServerTest, StalledRequestsAreClosedUnanswered) {
  const std::string partial[] = {
      "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1\r\n",
      "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: 60\r\n\r\n"
      R"({"jsonrpc":"2.0","id":1,)",
  };
  for (const auto& bytes : partial) {
    auto socket = Connect();
    asio::write(socket, asio::buffer(bytes));
    EXPECT_EQ(ReadToClose(socket), "") << bytes;
  }
  EXPECT_TRUE(bridge_.Calls().empty());
}

// A client that hangs up while its tool call waits on the game cancels the
// call: the bridge's wait ends instead of running out its deadline.
TEST_F(ServerTest, AHangUpCancelsTheCallInFlight) {
  bridge_.blockUI = true;
  std::string session;
  {
    auto socket = Connect();
    auto res = Exchange(socket, PostMCP(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{}})"));
    session = std::string(res["Mcp-Session-Id"]);
  }
  ASSERT_EQ(session.size(), 32u);
  {
    auto socket = Connect();
    auto req = PostMCP(R"({"jsonrpc":"2.0","id":2,"method":"tools/call","params":{"name":"get_ui","arguments":{}}})");
    req.set("Mcp-Session-Id", session);
    req.prepare_payload();
    http::write(socket, req);
    for (int i = 0; i < 3000 && bridge_.uiWaiting == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(bridge_.uiWaiting, 1);
    EXPECT_EQ(bridge_.uiCancelled, 0);
  }
  for (int i = 0; i < 3000 && bridge_.uiCancelled == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(bridge_.uiCancelled, 1);
}

TEST_F(ServerTest, ConnectionsBeyondTheCapGet503) {
  std::vector<tcp::socket> held;
  for (int i = 0; i < 16; ++i) held.push_back(Connect());
  // Let the server pick up all sixteen before the seventeenth arrives.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  auto extra = Connect();
  beast::flat_buffer buffer;
  http::response<http::string_body> res;
  beast::error_code ec;
  http::read(extra, buffer, res, ec);
  EXPECT_EQ(res.result_int(), 503);
}

TEST_F(ServerTest, StopEndsIdleConnectionsAndJoins) {
  auto a = Connect();
  auto b = Connect();
  server_->Stop();
  // A connection still waiting to be accepted when the stop begins is
  // turned away with a 503; either way the server ends it.
  std::string received = ReadToClose(a);
  EXPECT_TRUE(received.empty() || received.starts_with("HTTP/1.1 503")) << received;
}

TEST(Serve, BindFailureNamesTheAddress) {
  testing::FakeBridge bridge;
  auto s = Serve("127.0.0.1:70000", bridge);
  ASSERT_FALSE(s.has_value());
  EXPECT_TRUE(s.error().Text().starts_with("devmcp: listen 127.0.0.1:70000: ")) << s.error().Text();
}

TEST(StartRule, AddressFromTheEnvironment) {
  struct Case {
    std::string_view mcp, agent;
    std::optional<std::string> address;
  };
  const Case cases[] = {
      {"", "", std::nullopt},
      {"", "1", "127.0.0.1:7777"},
      {"1", "", "127.0.0.1:7777"},
      {"yes", "", "127.0.0.1:7777"},
      {"8080", "", "127.0.0.1:8080"},
      {"0", "", "127.0.0.1:0"},
      {"70000", "", "127.0.0.1:70000"},
  };
  for (const auto& c : cases) EXPECT_EQ(AddressFromEnvironment(c.mcp, c.agent), c.address) << c.mcp << "/" << c.agent;
}

}  // namespace
}  // namespace lq::devmcp
