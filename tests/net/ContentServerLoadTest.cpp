// The sample content server under load: the HTTP server keeps no thread per past request, and the
// content server binary answers 100,000 requests in a row with flat memory.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/LoopbackServer.h"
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

TEST(ContentServer, ServesAHundredThousandRequestsInARowWithFlatMemory) {
    const fs::path binary = ContentServer();
    ASSERT_TRUE(fs::exists(binary)) << binary;
    testsupport::TempDir package;  // an empty package: every folder's index, empty
    const uint16_t port = [] {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }();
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
    constexpr int kRequests = 100000;
#endif
    constexpr int kWarmUp = 1000;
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
    EXPECT_LE(end - start, 10 * 1024) << "resident memory grew from " << start << " kB to " << end << " kB";
#endif
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
