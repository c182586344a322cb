#pragma once
// A real authentication and game server on 127.0.0.1 for network tests, on ephemeral ports.
//
// Authentication connection: the client writes one line of text; the server answers with the
// lines the test scripted (each written on its own, after its delay), then keeps the connection
// open until the client or the test closes it.
// Game connection: frames in both directions.
//   client -> server: 2-byte big-endian length (body + 4), body, 4-byte big-endian counter
//   server -> client: 2-byte big-endian length c, body (c - 5 bytes), 5 trailing bytes
// Every wait is bounded; the destructor stops everything.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

using Bytes = std::vector<uint8_t>;

struct AuthReply {
    std::string text;                      // written as is (add "\n" yourself when wanted)
    std::chrono::milliseconds delay{0};    // before writing it
};

struct GameFrame {
    Bytes body;
    uint32_t counter = 0;
    uint16_t length = 0;  // the length field as sent
};

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    uint16_t authPort() const { return mAuthPort; }
    uint16_t gamePort() const { return mGamePort; }

    // ---- authentication side
    // Called on the server's thread with each request line; returns the replies to write.
    void OnAuthRequest(std::function<std::vector<AuthReply>(const std::string& request)> handler);
    std::vector<std::string> AuthRequests();
    // The same requests byte for byte, with the line feed that ended each (none after a pause).
    std::vector<std::string> AuthRequestBytes();
    bool WaitAuthRequests(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    void CloseAuth();

    // ---- game side
    // Called on the server's thread with each frame the client sent; may reply with SendFrame.
    void OnGameFrame(std::function<void(const GameFrame& frame)> handler);
    std::vector<GameFrame> GameFrames();
    bool WaitGameFrames(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    int GameConnections();
    bool WaitGameConnections(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // To the latest game connection. False when none is open.
    bool SendFrame(const Bytes& body, const Bytes& trailer = Bytes(5, 0));
    bool SendRaw(const Bytes& bytes);
    void CloseGame();
    // Forgets the authentication requests and game frames kept so far (a long run that reads
    // none of them keeps them from piling up).
    void ClearRecorded();
    // Stops accepting game connections until resumed on the same port: connects are refused, the
    // port held meanwhile.
    void RefuseGame();
    void AcceptGame();
    // Stops reading the current game connection, which stays open and can still be written to:
    // what the client sends piles up in the kernel's buffers until its sends go no further. Reading goes on at ResumeReadingGame, or with the next connection, which ends the
    // unread one.
    void StopReadingGame();
    void ResumeReadingGame();

    // The frame bytes the server would write for a body; none for a body and trailer over the
    // length field's 65,535 bytes (SendFrame then sends nothing and is false).
    static Bytes ServerFrame(const Bytes& body, const Bytes& trailer = Bytes(5, 0));
    // The longest body a frame with the usual 5 trailing bytes holds.
    static constexpr size_t kMaxServerBody = 0xFFFF - 5;

private:
    struct Listener;
    void AuthLoop();
    void GameLoop();
    void ServeAuth(int fd);
    void ServeGame(int fd);
    int OpenListener(uint16_t port, uint16_t& bound);
    template <class Pred>
    bool WaitFor(std::chrono::milliseconds timeout, Pred pred);

    std::mutex mLock;
    std::condition_variable mChanged;
    // Held by a write to the game connection and by its close, so that no write meets a closed
    // (or reused) descriptor.
    std::mutex mGameWriteLock;
    bool mStop = false;
    bool mRefuseGame = false;
    int mAuthListen = -1, mGameListen = -1;
    int mGameHold = -1;  // holds the game port while connects are refused
    uint16_t mAuthPort = 0, mGamePort = 0;
    std::function<std::vector<AuthReply>(const std::string&)> mAuthHandler;
    std::function<void(const GameFrame&)> mGameHandler;
    std::vector<std::string> mAuthRequests;
    std::vector<std::string> mAuthRequestBytes;
    std::vector<GameFrame> mGameFrames;
    int mGameConnectionCount = 0;
    int mAuthFd = -1, mGameFd = -1;
    int mUnreadGameFd = -1;
    std::vector<std::thread> mThreads;
};

// A minimal HTTP/1.1 server on 127.0.0.1 for download tests and the content server: GET of a
// registered path answers with its status and body; anything else gets 404. Each connection is
// served on a thread of its own, so answers go out in parallel, and the thread is joined soon
// after its connection ends; at most kMaxConnections are served at once (the next wait in the
// listen queue). Every wait is bounded and the destructor ends them all. The latest
// kKeptRequests request paths are kept for the tests to read, the count of all of them besides.
//
// Scripts per path (set before the requests come):
//   FailTimes(path, n)  the first n requests get 500, later ones the registered answer
//   CutAfter(path, k)   the length of the whole body is announced, k bytes are sent, the
//                       connection is closed
//   Stall(path, true)   answers wait until Stall(path, false) (10 s at most)
// Writes all of data to a socket, waiting for room as long as the peer takes some within `limit`;
// false when the peer closes, takes nothing for `limit` (a client that stops reading), or
// `stopped` holds (checked at every wait, so that a stop never waits on such a client).
bool SendAll(int fd, const uint8_t* data, size_t size, std::chrono::milliseconds limit, const std::function<bool()>& stopped);

// A connection's thread: as std::thread, on a small stack of its own. A default thread reserves
// 8 MB of address space for its stack; hundreds of idle connections held at once under an
// address-space limit would run out of it for that alone.
class SmallThread {
public:
    // What one connection's thread may reserve for its stack: many times what a connection's work
    // (a request read, a record decoded and answered) takes, sanitizers included.
    static constexpr size_t kStackBytes = 1024 * 1024;

    SmallThread() = default;
    // std::system_error when no thread can be started, std::bad_alloc when its body cannot be kept.
    explicit SmallThread(std::function<void()> body, size_t stackBytes = kStackBytes);
    SmallThread(SmallThread&& other) noexcept;
    SmallThread& operator=(SmallThread&& other) noexcept;
    SmallThread(const SmallThread&) = delete;
    SmallThread& operator=(const SmallThread&) = delete;
    // As std::thread's: a thread still joinable here is a fault of its owner (std::terminate).
    ~SmallThread();

    bool joinable() const { return mJoinable; }
    void join();

private:
    pthread_t mId{};
    bool mJoinable = false;
};

// A connection's thread: std::system_error when none can be started (no thread or no address
// space left), std::bad_alloc when no memory is left for it. The servers refuse that one
// connection and go on.
SmallThread ConnectionThread(std::function<void()> body);
// The next `count` connection threads fail to start as they would on a system with no thread to
// spare (the servers' tests of that refusal).
void FailConnectionThreads(int count);

// A port of 127.0.0.1 on which nothing listens (held, unlistened, while the process runs):
// connects are refused.
uint16_t ClosedPort();

class LoopbackHttpServer {
public:
    static constexpr size_t kKeptRequests = 10000;
    static constexpr int kMaxConnections = 256;

    // On an ephemeral port, or on the given one (port() is 0 when it could not be bound).
    explicit LoopbackHttpServer(uint16_t port = 0);
    // On a socket bound already (handed over by a holder of its port), which it takes and listens
    // on; port() is 0 when it cannot listen there.
    struct BoundSocket {
        int fd = -1;
    };
    explicit LoopbackHttpServer(BoundSocket socket);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    uint16_t port() const { return mPort; }
    std::string Url(const std::string& path) const;
    void Serve(const std::string& path, const std::string& body, int status = 200);
    void FailTimes(const std::string& path, int times, int status = 500);
    void CutAfter(const std::string& path, size_t bytes);
    void Stall(const std::string& path, bool stall);
    std::vector<std::string> Requests();  // the kept request paths, query included, in arrival order
    // Kept requests whose path (without the query) is path.
    int RequestCount(const std::string& path);
    // Waits until `count` requests in all have been read.
    bool WaitRequests(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Connection threads not yet joined (a test of the server's own upkeep), and a wait until
    // at most `count` are left.
    int Threads();
    bool WaitThreads(int count, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Requests read and not yet fully answered, now and at most at once since the start.
    int InFlight();
    int MaxInFlight();
    // While held, requests are read and listed but their answers wait (10 s at most).
    void HoldAnswers(bool hold);

private:
    struct Route {
        std::string path;
        int status = 200;
        std::string body;
    };
    struct Script {
        int failTimes = 0;
        int failStatus = 500;
        size_t cutAfter = static_cast<size_t>(-1);
        bool stall = false;
    };
    struct Worker {
        SmallThread thread;
        bool done = false;
    };
    void Loop();
    void HandleAlone(int fd) noexcept;
    void Handle(int fd);
    void Reap();
    std::mutex mLock;
    std::condition_variable mChanged;
    bool mHold = false;
    bool mStop = false;
    int mListen = -1;
    uint16_t mPort = 0;
    std::vector<Route> mRoutes;
    std::vector<std::pair<std::string, Script>> mScripts;
    std::deque<std::string> mRequests;
    size_t mRequestTotal = 0;
    int mInFlight = 0;
    int mMaxInFlight = 0;
    std::thread mThread;
    // Joined as they end (Reap), and the rest by the destructor.
    std::list<Worker> mWorkers;
};

}  // namespace testsupport
