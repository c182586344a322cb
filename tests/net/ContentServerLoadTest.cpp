// The sample content server under load: the HTTP server keeps no thread per past request, the
// content server binary answers 20,000 requests in a row with flat memory, and it holds hundreds
// of idle game connections under an address-space limit.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "net/ContentGameClient.h"
#include "protocol/messages/SessionMessages.h"
#include "support/LoopbackServer.h"
#include "support/SampleTables.h"
#include "support/TempDir.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QVN_LOAD_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QVN_LOAD_SANITIZED 1
#endif
#endif

namespace {

namespace fs = std::filesystem;

// One GET on a connection of its own, as the launch's downloads do: the status line, or "".
std::string Get(uint16_t port, const std::string& path) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
            char buf[4096];
            pollfd p{fd, POLLIN, 0};
            while (::poll(&p, 1, 10000) > 0) {
                const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
                if (n <= 0) break;
                answer.append(buf, static_cast<size_t>(n));
            }
        }
    }
    ::close(fd);
    return answer.substr(0, answer.find("\r\n"));
}

TEST(LoopbackHttpServer, EndedConnectionsLeaveNoThreadBehind) {
    testsupport::LoopbackHttpServer server;
    server.Serve("/a", "body");
    for (int i = 0; i < 500; ++i) ASSERT_EQ(Get(server.port(), "/a"), "HTTP/1.1 200 OK");
    ASSERT_TRUE(server.WaitRequests(500));
    EXPECT_EQ(server.RequestCount("/a"), 500);
    // The last connection's thread is joined at the next turn of the accepting loop.
    EXPECT_TRUE(server.WaitThreads(0)) << server.Threads() << " threads left";
}

// The content server binary, beside this test binary in the build tree.
fs::path ContentServer() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "tools" / "content_server";
}

long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// A port nothing listens on now, for the binary to take.
uint16_t FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

int ThreadCount(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
    return -1;
}

// The content server binary with the sample tables, its address space held to `limit` bytes as
// `prlimit --as` holds it; its output read as it comes (every wait bounded).
class LimitedServer {
public:
    explicit LimitedServer(rlim_t limit) : port(FreePort()) {
        testsupport::WriteSampleTables(package.path().string());
        int out[2];
        if (::pipe(out) != 0) return;
        mPid = ::fork();
        if (mPid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            const rlimit as{limit, limit};
            ::setrlimit(RLIMIT_AS, &as);
            const std::string dir = package.path().string(), portText = std::to_string(port), path = ContentServer().string();
            ::execl(path.c_str(), path.c_str(), dir.c_str(), portText.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        mOut = out[0];
        if (WaitFor(" files of ", std::chrono::seconds(60))) {
            const std::smatch ports = Match("authentication port ([0-9]+), game port ([0-9]+)");
            if (!ports.empty()) {
                authPort = static_cast<uint16_t>(std::stoi(ports[1]));
                gamePort = static_cast<uint16_t>(std::stoi(ports[2]));
            }
        }
    }
    ~LimitedServer() {
        if (mPid > 0 && !mReaped) {
            ::kill(mPid, SIGKILL);
            ::waitpid(mPid, nullptr, 0);
        }
        if (mOut >= 0) ::close(mOut);
    }
    bool Up() const { return gamePort != 0; }
    pid_t pid() const { return mPid; }
    bool Alive() {
        int status = 0;
        if (mReaped) return false;
        if (::waitpid(mPid, &status, WNOHANG) == 0) return true;
        mReaped = true;
        return false;
    }
    // Stopped as a person stops it: its exit status.
    int Stop() {
        int status = 0;
        ::kill(mPid, SIGTERM);
        ::waitpid(mPid, &status, 0);
        mReaped = true;
        Read(std::chrono::milliseconds(0));
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Until the output holds `text` `times` times, or the bound has passed.
    bool WaitFor(const std::string& text, std::chrono::seconds bound, int times = 1) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (Count(text) < times) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !Read(left)) return false;
        }
        return true;
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (size_t at = printed.find(text); at != std::string::npos; at = printed.find(text, at + text.size())) ++n;
        return n;
    }
    std::smatch Match(const std::string& pattern) {
        std::smatch m;
        std::regex_search(printed, m, std::regex(pattern));
        return m;
    }

    testsupport::TempDir package;
    const uint16_t port;
    uint16_t authPort = 0, gamePort = 0;
    std::string printed;

private:
    bool Read(std::chrono::milliseconds bound) {
        pollfd p{mOut, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(bound.count())) <= 0) return false;
        char buf[4096];
        const ssize_t n = ::read(mOut, buf, sizeof buf);
        if (n <= 0) return false;
        printed.append(buf, static_cast<size_t>(n));
        return true;
    }
    pid_t mPid = -1;
    int mOut = -1;
    bool mReaped = false;
};

// True when the server has closed that connection (an end of file is waiting); false while it
// holds it.
bool ClosedByServer(const contentgametest::RawClient& client) {
    char byte;
    const ssize_t n = ::recv(client.fd(), &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

// Under an address-space limit, the server holds as many idle game connections as the limit
// fits: each takes a small stack and a small session, so 600 fit in 4 GB while a player logs in
// and the HTTP side answers; under 1 GB it holds what fits, says so, closes the rest at once
// with a line, and a player logs in once room is made. It lives through both and stops cleanly.
TEST(ContentServer, IdleGameConnectionsUnderAnAddressSpaceLimitLeaveTheServerServing) {
#ifdef QVN_LOAD_SANITIZED
    GTEST_SKIP() << "the sanitizers reserve more address space than any limit of this test";
#endif
    struct Case {
        rlim_t limit;
        bool allHeld;  // all 600 fit
    };
    for (const Case& c : {Case{4000000000, true}, Case{1000000000, false}}) {
        SCOPED_TRACE("address space of " + std::to_string(c.limit) + " bytes");
        LimitedServer server(c.limit);
        ASSERT_TRUE(server.Up()) << server.printed;
        const int baseThreads = ThreadCount(server.pid());
        constexpr int kIdle = 600;
        std::vector<std::unique_ptr<contentgametest::RawClient>> idle;
        for (int i = 0; i < kIdle; ++i) {
            idle.push_back(std::make_unique<contentgametest::RawClient>(server.gamePort));
            ASSERT_TRUE(idle.back()->connected()) << "connection " << i << "\n" << server.printed;
        }
        int held = kIdle;
        if (!c.allHeld) {
            const std::smatch cap = server.Match("at most ([0-9]+) connections at once: an address space of [0-9]+ MB holds no more");
            ASSERT_FALSE(cap.empty()) << server.printed;
            held = std::stoi(cap[1]);
            ASSERT_GT(held, 50);
            ASSERT_LT(held, kIdle);
            // The rest, closed at once with a line each.
            EXPECT_TRUE(server.WaitFor("connection closed: " + std::to_string(held) + " connections held already",
                                       std::chrono::seconds(60), kIdle - held))
                << server.printed;
        }
        // Each held connection has its thread and its session (bounded: 60 s).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (ThreadCount(server.pid()) < baseThreads + held && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_EQ(ThreadCount(server.pid()), baseThreads + held);
        const auto closed = std::count_if(idle.begin(), idle.end(), [](const auto& client) { return ClosedByServer(*client); });
        EXPECT_EQ(closed, kIdle - held);
        if (!c.allHeld) {
            // Room for a player's two connections.
            idle.erase(std::remove_if(idle.begin(), idle.end(), [](const auto& client) { return ClosedByServer(*client); }),
                       idle.end());
            idle.resize(idle.size() - 2);
            const auto freed = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (ThreadCount(server.pid()) > baseThreads + held - 2 && std::chrono::steady_clock::now() < freed)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        contentgametest::Player player(server.authPort, server.gamePort, "ann");
        EXPECT_TRUE(player.loggedIn) << server.printed;
        EXPECT_FALSE(player.Ask(tvrprotocol::PBHeartBeatREQ(), "PBHeartBeatACK").name.empty());
        EXPECT_EQ(Get(server.port, "/cdn/client/Configs/config_index.txt"), "HTTP/1.1 200 OK");
        EXPECT_TRUE(server.Alive());
        EXPECT_EQ(server.Count("no memory"), 0) << server.printed;
        EXPECT_EQ(server.Count("no thread"), 0) << server.printed;
        EXPECT_EQ(server.Stop(), 0) << server.printed;
    }
}

TEST(ContentServer, ServesTwentyThousandRequestsInARowWithFlatMemory) {
    const fs::path binary = ContentServer();
    ASSERT_TRUE(fs::exists(binary)) << binary;
    testsupport::TempDir package;  // an empty package: every folder's index, empty
    const uint16_t port = FreePort();
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        const std::string dir = package.path().string(), portText = std::to_string(port), path = binary.string();
        ::execl(path.c_str(), path.c_str(), dir.c_str(), portText.c_str(), "--no-game", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    // Serving once its files are published (bounded: 30 s).
    std::string printed;
    pollfd p{out[0], POLLIN, 0};
    while (printed.find(" files of ") == std::string::npos && ::poll(&p, 1, 30000) > 0) {
        char buf[512];
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        printed.append(buf, static_cast<size_t>(n));
    }
    ASSERT_NE(printed.find(" files of "), std::string::npos) << printed;
#ifdef QVN_LOAD_SANITIZED
    // The sanitizers hold freed memory back and slow every thread down: the count alone.
    constexpr int kRequests = 3000;
#else
    // The memory is read past the warm-up, in which the allocator's arenas and the stacks it keeps
    // of ended threads fill (under 1 MB, within the first 10,000), and again 10,000 requests on: a
    // leak of 100 bytes a request grows it by the 1 MB the check allows. Each request is a round
    // trip of three threads, whose time a loaded machine's scheduler multiplies tenfold: more
    // requests would prove no more and only run past the test's bound there.
    constexpr int kRequests = 20000;
#endif
    constexpr int kWarmUp = 10000;
    const std::string path = "/cdn/client/Configs/config_index.txt";
    int answered = 0;
    long start = 0;
    for (int i = 0; i < kRequests; ++i) {
        if (Get(port, path) == "HTTP/1.1 200 OK") ++answered;
        if (i + 1 == kWarmUp) start = ResidentKb(pid);
    }
    const long end = ResidentKb(pid);
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(out[0]);
    EXPECT_EQ(answered, kRequests);
    RecordProperty("resident_kb", std::to_string(start) + " to " + std::to_string(end));
#ifndef QVN_LOAD_SANITIZED
    ASSERT_GT(start, 0);
    EXPECT_LE(end - start, 1024) << "resident memory grew from " << start << " kB to " << end << " kB";
#endif
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
