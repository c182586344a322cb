/*
 * Checks the loopback servers that network tests build on, over real sockets on 127.0.0.1. The
 * authentication and game server answers through callbacks: a test registers one, connects, sends
 * bytes, and then looks at the reply or waits for the recorded frames. The HTTP server serves
 * registered paths and records the requests it gets. Other tests cover what goes wrong: a refused
 * port, a frame too long, a connection without a thread and a client that stops reading.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "support/LoopbackServer.h"

namespace {

using testsupport::Bytes;
using testsupport::LoopbackServer;

// Returns a socket the caller must close, or -1 when the connection fails.
int Connect(uint16_t port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    // Two seconds without data end a recv, so a missing answer fails the test instead of hanging
    // it.
    timeval tv{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    return fd;
}

// The test server itself: what the network tests build on.
TEST(LoopbackServer, AuthAnswersScriptedLinesAndGameCutsFrames) {
    LoopbackServer server;
    server.OnAuthRequest([](const std::string& req) {
        // The callback gets the line without its newline: "hello\n" is answered by "0,hello,x\n".
        return std::vector<testsupport::AuthReply>{{"0," + req + ",x\n"}};
    });
    int auth = Connect(server.authPort());
    ASSERT_GE(auth, 0);
    ASSERT_EQ(::send(auth, "hello\n", 6, 0), 6);
    char buf[64] = {};
    ssize_t n = ::recv(auth, buf, sizeof buf, 0);
    EXPECT_EQ(std::string(buf, static_cast<size_t>(n > 0 ? n : 0)), "0,hello,x\n");
    ::close(auth);

    server.OnGameFrame([&](const testsupport::GameFrame& f) { server.SendFrame(f.body); });
    int game = Connect(server.gamePort());
    // A connect can succeed while the connection still sits in the kernel's queue, so the test
    // waits until the server itself has taken it.
    ASSERT_TRUE(server.WaitGameConnections(1));
    // Two frames in one write: bodies "ab" and "c", counters 1 and 2.
    Bytes out{0, 6, 'a', 'b', 0, 0, 0, 1, 0, 5, 'c', 0, 0, 0, 2};
    // The length counts the body and the 4-byte counter: 2 + 4 = 6, then 1 + 4 = 5. The server has
    // to cut the stream by these lengths, not by writes.
    ASSERT_EQ(::send(game, out.data(), out.size(), 0), static_cast<ssize_t>(out.size()));
    ASSERT_TRUE(server.WaitGameFrames(2));
    auto frames = server.GameFrames();
    EXPECT_EQ(frames[0].body, (Bytes{'a', 'b'}));
    EXPECT_EQ(frames[1].counter, 2u);
    uint8_t echo[32];
    size_t got = 0;
    // A server frame has 2 length bytes, the body and a 5-byte trailer: 9 bytes for "ab" and 8 for
    // "c". The loop gathers at least 16 of these 17, and the check needs the first 9.
    while (got < 16) {
        ssize_t r = ::recv(game, echo + got, sizeof echo - got, 0);
        if (r <= 0) break;
        got += static_cast<size_t>(r);
    }
    EXPECT_EQ(Bytes(echo, echo + 9), LoopbackServer::ServerFrame({'a', 'b'}));
    ::close(game);
}

TEST(LoopbackServer, RefusedGamePortCanBeReopened) {
    LoopbackServer server;
    server.RefuseGame();
    EXPECT_LT(Connect(server.gamePort()), 0);
    server.AcceptGame();
    // The port is asked for again, so the test does not rely on it staying the same.
    int fd = Connect(server.gamePort());
    EXPECT_GE(fd, 0);
    EXPECT_TRUE(server.WaitGameConnections(1));
    ::close(fd);
}

TEST(LoopbackHttpServer, ServesRegisteredPaths) {
    testsupport::LoopbackHttpServer http;
    http.Serve("/v.txt", "1.2.3");
    int fd = Connect(http.port());
    std::string req = "GET /v.txt?timestamp=1 HTTP/1.1\r\nHost: x\r\n\r\n";
    ::send(fd, req.data(), req.size(), 0);
    std::string resp;
    char buf[256];
    ssize_t n;
    while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0) resp.append(buf, static_cast<size_t>(n));
    ::close(fd);
    EXPECT_NE(resp.find("200 OK"), std::string::npos);
    EXPECT_EQ(resp.substr(resp.size() - 5), "1.2.3");
    // The query plays no part in finding the path, but the record of requests keeps it.
    EXPECT_EQ(http.Requests(), (std::vector<std::string>{"/v.txt?timestamp=1"}));
}

// The server's frames keep their length within its 16 bits: a body and trailer of 65,535 bytes in
// all is the longest; a longer one is not framed (a cut length would put the stream out of step)
// and SendFrame sends nothing.
TEST(LoopbackServer, FramesLongerThanTheLengthFieldHoldsAreNotMade) {
    const Bytes longest = LoopbackServer::ServerFrame(Bytes(LoopbackServer::kMaxServerBody, 0x41));
    ASSERT_EQ(longest.size(), 2u + 65535u);
    EXPECT_EQ(longest[0], 0xFF);
    EXPECT_EQ(longest[1], 0xFF);
    EXPECT_TRUE(LoopbackServer::ServerFrame(Bytes(LoopbackServer::kMaxServerBody + 1, 0x41)).empty());
    // With its trailer this makes 70,005 bytes, whose low 16 bits are 4,469: a believable but
    // wrong length, had it been cut.
    EXPECT_TRUE(LoopbackServer::ServerFrame(Bytes(70000, 0x41)).empty());
    LoopbackServer server;
    int game = Connect(server.gamePort());
    ASSERT_GE(game, 0);
    // With a client connected, the refusal below does not come from the lack of one.
    ASSERT_TRUE(server.WaitGameConnections(1));
    EXPECT_FALSE(server.SendFrame(Bytes(70000, 0x41)));
    EXPECT_TRUE(server.SendFrame({'o', 'k'}));
    uint8_t head[2] = {0, 0};
    ASSERT_EQ(::recv(game, head, 2, MSG_WAITALL), 2);
    EXPECT_EQ(head[0] << 8 | head[1], 7) << "the next frame is the first the client gets";
    ::close(game);
}

// Returns headers and body together, read until the server closes or the receive timeout passes;
// "" means no connection or no answer. MSG_NOSIGNAL turns a write to a closed connection into an
// error instead of a signal that would end the test program.
std::string HttpGet(uint16_t port, const std::string& path) {
    int fd = Connect(port);
    if (fd < 0) return "";
    const std::string req = "GET " + path + " HTTP/1.1\r\nHost: x\r\n\r\n";
    ::send(fd, req.data(), req.size(), MSG_NOSIGNAL);
    std::string resp;
    char buf[4096];
    ssize_t n;
    while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0) resp.append(buf, static_cast<size_t>(n));
    ::close(fd);
    return resp;
}

// A connection for which no thread can be started goes unanswered alone: the server serves the
// next one.
TEST(LoopbackHttpServer, AConnectionThatCannotGetAThreadIsClosedAndTheServerGoesOn) {
    testsupport::LoopbackHttpServer http;
    http.Serve("/v.txt", "1.2.3");
    // One thread start is made to fail: the first request uses that up, and the second gets its
    // thread.
    testsupport::FailConnectionThreads(1);
    EXPECT_EQ(HttpGet(http.port(), "/v.txt"), "");
    const std::string answer = HttpGet(http.port(), "/v.txt");
    // With a shorter answer the subtraction would wrap and substr would throw, so the test ends
    // here first.
    ASSERT_GE(answer.size(), 5u);
    EXPECT_EQ(answer.substr(answer.size() - 5), "1.2.3");
}

// A client that asks for a long body and reads none of it does not hold the server's stop.
TEST(LoopbackHttpServer, AStopDoesNotWaitOnAClientThatStoppedReading) {
    auto http = std::make_unique<testsupport::LoopbackHttpServer>();
    http->Serve("/big", std::string(64 << 20, 'x'));
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The small buffer is set before connecting, which Connect has no way to do. With 64 MiB to
    // send and a reader that takes nothing, the buffers on both sides fill and the answer cannot
    // be finished.
    int small = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(http->port());
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    const std::string req = "GET /big HTTP/1.1\r\nHost: x\r\n\r\n";
    ASSERT_EQ(::send(fd, req.data(), req.size(), MSG_NOSIGNAL), static_cast<ssize_t>(req.size()));
    // The request must have arrived before the stop, or the stop would prove nothing about an
    // answer under way.
    ASSERT_TRUE(http->WaitRequests(1, std::chrono::seconds(30)));
    // The destructor runs on another thread so that the wait for it can be bounded.
    auto stop = std::async(std::launch::async, [&http] { http.reset(); });
    const bool stopped = stop.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    ::close(fd);  // a stop stuck on it ends now
    // This wait has no bound, so the close has to come first. The task uses the local `http` and
    // must end before the test returns.
    stop.wait();
    EXPECT_TRUE(stopped) << "the stop waited on the client that stopped reading";
}

}  // namespace
