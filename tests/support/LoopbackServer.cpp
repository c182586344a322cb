#include "support/LoopbackServer.h"

#include <algorithm>
#include <atomic>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iterator>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sstream>
#include <system_error>
#include <sys/socket.h>
#include <tuple>
#include <unistd.h>

namespace testsupport {

namespace {

// The longest a single poll lasts, and so roughly how late a loop notices a stop or a changed
// socket.
constexpr int kPollMs = 20;
constexpr std::chrono::milliseconds kAuthPause{2000};

// A peer of these test servers that takes nothing for this long is given up.
constexpr std::chrono::seconds kSendLimit{10};

// How many coming calls of ConnectionThread are to fail; each failure uses up one.
std::atomic<int> gFailedThreadsToCome{0};

// Waits up to kPollMs for fd to be readable.
bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    // Also true when the peer has hung up or the socket has an error; the recv or accept that
    // follows then reports it. An interrupted poll counts as not readable, and the calling loops
    // simply ask again.
    return ::poll(&p, 1, kPollMs) > 0;
}

// Port 0 lets the system choose, and getsockname then tells which port it became. On failure the
// result is -1 and bound is left as it was.
int Listen(uint16_t port, uint16_t& bound) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    // Lets the same port be bound again while connections of an earlier listener are still winding
    // down, as AcceptGame needs.
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 128) != 0) {
        ::close(fd);
        return -1;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    bound = ntohs(addr.sin_port);
    return fd;
}

// A socket bound to 127.0.0.1:port that never listens, so that connects to the port are refused
// and nothing else takes the port meanwhile. -1 when the port could not be held.
int Hold(uint16_t port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    // Bound even while connections of the closed listener wait out their time; a connect never
    // takes a bound port as its own, whatever its options.
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

// The limit runs from the last byte taken, not from the start: with 10 seconds, a peer that takes
// something every 9 seconds is served to the end. The stop test may be empty, and is asked only
// when the socket takes nothing. A size of zero succeeds without a send.
bool SendAll(int fd, const uint8_t* data, size_t size, std::chrono::milliseconds limit, const std::function<bool()>& stopped) {
    auto heard = std::chrono::steady_clock::now();
    while (size > 0) {
        // MSG_DONTWAIT makes a full buffer come back as an error instead of blocking past the
        // limit, and MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE, which would end the
        // test program.
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            data += n;
            size -= static_cast<size_t>(n);
            heard = std::chrono::steady_clock::now();
            continue;
        }
        // A full buffer or an interrupted call is worth another try; any other error means the
        // connection is gone.
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return false;
        if ((stopped && stopped()) || std::chrono::steady_clock::now() - heard >= limit) return false;
        // Sleeps until there is room again, but only for a slice, so that the stop test and the
        // limit are looked at regularly.
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, kPollMs);
    }
    return true;
}

namespace {

// Entry point of a SmallThread. It takes over the heap copy of the body, which is freed when the
// body has run.
void* RunBody(void* owned) {
    const std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(owned));
    (*body)();
    return nullptr;
}

}  // namespace

// The body is moved to the heap because the new thread may outlive this call. Until the thread
// exists the unique_ptr owns it, so a failure at any step frees it and ends in an exception, with
// no thread left behind.
SmallThread::SmallThread(std::function<void()> body, size_t stackBytes) {
    auto owned = std::make_unique<std::function<void()>>(std::move(body));
    pthread_attr_t attr;
    int rc = ::pthread_attr_init(&attr);
    if (rc == 0) {
        rc = ::pthread_attr_setstacksize(&attr, stackBytes);
        if (rc == 0) rc = ::pthread_create(&mId, &attr, RunBody, owned.get());
        ::pthread_attr_destroy(&attr);
    }
    if (rc != 0) throw std::system_error(rc, std::generic_category(), "no thread for a connection");
    // Only forgets the pointer and does not touch the function, so it does not matter if the
    // thread has already run and freed it.
    owned.release();  // the thread's own now
    mJoinable = true;
}

// The id is copied, but the flag decides who has to join: after the move the source can be
// destroyed without a join.
SmallThread::SmallThread(SmallThread&& other) noexcept : mId(other.mId), mJoinable(other.mJoinable) {
    other.mJoinable = false;
}

SmallThread& SmallThread::operator=(SmallThread&& other) noexcept {
    if (this != &other) {
        // Overwriting an unjoined thread would lose its id for good, so this ends the program, as
        // std::thread does.
        if (mJoinable) std::terminate();
        mId = other.mId;
        mJoinable = other.mJoinable;
        other.mJoinable = false;
    }
    return *this;
}

SmallThread::~SmallThread() {
    // A thread has to be joined or moved from before its object goes.
    if (mJoinable) std::terminate();
}

void SmallThread::join() {
    if (!mJoinable) throw std::system_error(std::make_error_code(std::errc::invalid_argument), "join of no thread");
    // Cleared before the join, so that an error thrown from here does not lead to terminate in the
    // destructor.
    mJoinable = false;
    if (const int rc = ::pthread_join(mId, nullptr); rc != 0) throw std::system_error(rc, std::generic_category(), "join");
}

// Starts a connection's thread, or throws as if the system had none left while failures are
// pending. After FailConnectionThreads(2), two calls throw and the third starts a thread. The
// exchange reloads the count when another thread got there first, so no failure is spent twice and
// the count stays at zero or above.
SmallThread ConnectionThread(std::function<void()> body) {
    for (int left = gFailedThreadsToCome.load(); left > 0;)
        if (gFailedThreadsToCome.compare_exchange_weak(left, left - 1))
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "no thread for a connection");
    return SmallThread(std::move(body));
}

// Replaces what is left of an earlier count instead of adding to it; 0 ends the failures.
void FailConnectionThreads(int count) { gFailedThreadsToCome.store(count); }

namespace {

// With no stop test, a write ends early only by an error or the send limit. The destructor shuts
// the current sockets down, which makes a pending write fail.
bool WriteAll(int fd, const uint8_t* data, size_t size) { return SendAll(fd, data, size, kSendLimit, {}); }

}  // namespace

LoopbackServer::LoopbackServer() {
    // Both ports are open before the threads start, so a client may connect as soon as the
    // constructor returns; it waits in the listen queue until it is accepted.
    mAuthListen = Listen(0, mAuthPort);
    mGameListen = Listen(0, mGamePort);
    mThreads.emplace_back([this] { AuthLoop(); });
    mThreads.emplace_back([this] { GameLoop(); });
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard<std::mutex> guard(mLock);
        mStop = true;
        // Shutdown wakes a loop that is reading or writing but leaves the descriptor open: closing
        // it is up to the loop that accepted it.
        if (mAuthFd >= 0) ::shutdown(mAuthFd, SHUT_RDWR);
        if (mGameFd >= 0) ::shutdown(mGameFd, SHUT_RDWR);
    }
    mChanged.notify_all();
    // Joined without mLock, which the loops need in order to see the stop flag and finish.
    for (auto& t : mThreads) t.join();
    if (mAuthListen >= 0) ::close(mAuthListen);
    if (mGameListen >= 0) ::close(mGameListen);
    if (mGameHold >= 0) ::close(mGameHold);
}

// The predicate runs with mLock held, so it may read the recorded state directly but must not call
// methods that lock. On a timeout the result is the predicate's last answer.
template <class Pred>
bool LoopbackServer::WaitFor(std::chrono::milliseconds timeout, Pred pred) {
    std::unique_lock<std::mutex> lock(mLock);
    return mChanged.wait_for(lock, timeout, [&] { return pred(); });
}

// The loop copies the handler for each request and runs it on its own thread without mLock, so a
// handler may call the server's methods. A new handler counts from the next request on.
void LoopbackServer::OnAuthRequest(std::function<std::vector<AuthReply>(const std::string&)> handler) {
    std::lock_guard<std::mutex> guard(mLock);
    mAuthHandler = std::move(handler);
}

// The connection count is not reset: WaitAuthRequests and WaitGameFrames count from the last
// clearing, WaitGameConnections from the start of the server.
void LoopbackServer::ClearRecorded() {
    std::lock_guard<std::mutex> guard(mLock);
    mAuthRequests = {};
    mAuthRequestBytes = {};
    mGameFrames = {};
}

// Entry i here belongs to entry i of AuthRequests but keeps its line ending: "login\r\n" here is
// "login" there.
std::vector<std::string> LoopbackServer::AuthRequestBytes() {
    std::lock_guard<std::mutex> guard(mLock);
    return mAuthRequestBytes;
}

std::vector<std::string> LoopbackServer::AuthRequests() {
    std::lock_guard<std::mutex> guard(mLock);
    return mAuthRequests;
}

bool LoopbackServer::WaitAuthRequests(size_t count, std::chrono::milliseconds timeout) {
    return WaitFor(timeout, [&] { return mAuthRequests.size() >= count; });
}

void LoopbackServer::CloseAuth() {
    std::lock_guard<std::mutex> guard(mLock);
    // The recv in ServeAuth then returns zero, the loop there ends and AuthLoop closes the
    // descriptor.
    if (mAuthFd >= 0) ::shutdown(mAuthFd, SHUT_RDWR);
}

// The handler runs on the thread that reads the frames, so no further frame is read until it
// returns.
void LoopbackServer::OnGameFrame(std::function<void(const GameFrame&)> handler) {
    std::lock_guard<std::mutex> guard(mLock);
    mGameHandler = std::move(handler);
}

std::vector<GameFrame> LoopbackServer::GameFrames() {
    std::lock_guard<std::mutex> guard(mLock);
    return mGameFrames;
}

bool LoopbackServer::WaitGameFrames(size_t count, std::chrono::milliseconds timeout) {
    return WaitFor(timeout, [&] { return mGameFrames.size() >= count; });
}

// Counts connections accepted so far, ended ones included.
int LoopbackServer::GameConnections() {
    std::lock_guard<std::mutex> guard(mLock);
    return mGameConnectionCount;
}

bool LoopbackServer::WaitGameConnections(int count, std::chrono::milliseconds timeout) {
    return WaitFor(timeout, [&] { return mGameConnectionCount >= count; });
}

// The length is two bytes, high byte first, and covers body and trailer but not itself: 300 and 4
// bytes make 304, written 01 30.
Bytes LoopbackServer::ServerFrame(const Bytes& body, const Bytes& trailer) {
    const size_t c = body.size() + trailer.size();
    // A longer one would go out with its length cut and the stream out of step after it.
    if (c > 0xFFFF) return {};
    Bytes out{static_cast<uint8_t>((c >> 8) & 0xFF), static_cast<uint8_t>(c & 0xFF)};
    out.insert(out.end(), body.begin(), body.end());
    out.insert(out.end(), trailer.begin(), trailer.end());
    return out;
}

bool LoopbackServer::SendFrame(const Bytes& body, const Bytes& trailer) {
    const Bytes frame = ServerFrame(body, trailer);
    // Even a frame with nothing in it has its two length bytes, so an empty result can only mean
    // one that is too long.
    if (frame.empty()) {
        std::fprintf(stderr, "LoopbackServer: a frame of %zu bytes not sent: the length field holds at most 65535\n",
                     body.size() + trailer.size());
        return false;
    }
    return SendRaw(frame);
}

bool LoopbackServer::SendRaw(const Bytes& bytes) {
    // Held for the whole write, so that frames sent from two threads do not mix, and so that
    // GameLoop, which takes the same lock to close, cannot close the descriptor halfway. It is
    // taken before mLock; keep that order.
    std::lock_guard<std::mutex> writing(mGameWriteLock);
    int fd;
    {
        // Held just long enough to read the descriptor: a slow write must not stop the loops from
        // recording.
        std::lock_guard<std::mutex> guard(mLock);
        fd = mGameFd;
    }
    return fd >= 0 && WriteAll(fd, bytes.data(), bytes.size());
}

void LoopbackServer::CloseGame() {
    std::lock_guard<std::mutex> guard(mLock);
    if (mGameFd >= 0) ::shutdown(mGameFd, SHUT_RDWR);
}

// Affects new connections only; one already being served goes on until CloseGame or its client
// ends it. A second call changes nothing.
void LoopbackServer::RefuseGame() {
    std::lock_guard<std::mutex> guard(mLock);
    mRefuseGame = true;
    if (mGameListen >= 0) {
        ::shutdown(mGameListen, SHUT_RDWR);  // stops listening now, even while a poll holds it
        ::close(mGameListen);
        mGameListen = -1;
    }
    // The port stays held by a socket that never listens: connects to it are refused. A port
    // merely closed is free again, and a client's own connect can take it as its source port and
    // reach itself.
    if (mGameHold < 0) mGameHold = Hold(mGamePort);
}

// Listens again on the port clients already know, after the holding socket has given it up. If
// that fails, mGameListen stays at -1 and a later call tries again.
void LoopbackServer::AcceptGame() {
    std::lock_guard<std::mutex> guard(mLock);
    mRefuseGame = false;
    if (mGameHold >= 0) {
        ::close(mGameHold);
        mGameHold = -1;
    }
    if (mGameListen < 0) {
        uint16_t bound = 0;
        mGameListen = Listen(mGamePort, bound);
    }
}

// Marks the connection of this moment, not the server: a later connection is read as usual. With
// no connection the mark is -1, which matches none.
void LoopbackServer::StopReadingGame() {
    std::lock_guard<std::mutex> guard(mLock);
    mUnreadGameFd = mGameFd;
}

void LoopbackServer::ResumeReadingGame() {
    std::lock_guard<std::mutex> guard(mLock);
    mUnreadGameFd = -1;
}

// A second client waits in the listen queue until ServeAuth is done with the first.
void LoopbackServer::AuthLoop() {
    while (true) {
        int listenFd;
        {
            std::lock_guard<std::mutex> guard(mLock);
            if (mStop) return;
            listenFd = mAuthListen;
        }
        if (listenFd < 0 || !Readable(listenFd)) continue;
        int fd = ::accept(listenFd, nullptr, nullptr);
        if (fd < 0) continue;
        ServeAuth(fd);
        ::close(fd);
    }
}

// Collects bytes, cuts them into requests, records each one and sends the handler's replies. One
// request is taken per pass: of "a\nb\n" the first pass takes "a" and leaves "b\n" in pending.
void LoopbackServer::ServeAuth(int fd) {
    {
        std::lock_guard<std::mutex> guard(mLock);
        mAuthFd = fd;
    }
    std::string pending;
    auto idleSince = std::chrono::steady_clock::now();
    while (true) {
        {
            std::lock_guard<std::mutex> guard(mLock);
            if (mStop) break;
        }
        bool readable = Readable(fd);
        if (readable) {
            char buf[4096];
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            pending.append(buf, static_cast<size_t>(n));
            idleSince = std::chrono::steady_clock::now();
        }
        // A request ends at a line feed, or when the client pauses after sending something: a
        // long pause, so that a line that comes in two pieces on a loaded machine stays one.
        size_t lf = pending.find('\n');
        // Applies only to text that has been started; a client that has sent nothing may stay
        // connected as long as it likes.
        bool idle = !pending.empty() && std::chrono::steady_clock::now() - idleSince > kAuthPause;
        if (lf == std::string::npos && !idle) continue;
        // The request is the text without its line feed, bytes the text as it came. Without a line
        // feed, after the pause, both are all of pending.
        std::string request = lf == std::string::npos ? pending : pending.substr(0, lf);
        std::string bytes = lf == std::string::npos ? pending : pending.substr(0, lf + 1);
        pending.erase(0, lf == std::string::npos ? pending.size() : lf + 1);
        if (!request.empty() && request.back() == '\r') request.pop_back();
        std::function<std::vector<AuthReply>(const std::string&)> handler;
        {
            std::lock_guard<std::mutex> guard(mLock);
            mAuthRequests.push_back(request);
            mAuthRequestBytes.push_back(bytes);
            handler = mAuthHandler;
        }
        // Waiting tests learn of the request before the handler runs, so a reply's delay does not
        // hold them up.
        mChanged.notify_all();
        if (!handler) continue;
        for (const AuthReply& reply : handler(request)) {
            // Each delay starts when the reply before it has been written: delays of 100 and 50 ms
            // send at about 100 and 150 ms.
            auto until = std::chrono::steady_clock::now() + reply.delay;
            while (std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                std::lock_guard<std::mutex> guard(mLock);
                if (mStop) break;
            }
            WriteAll(fd, reinterpret_cast<const uint8_t*>(reply.text.data()), reply.text.size());
        }
    }
    std::lock_guard<std::mutex> guard(mLock);
    // Forgotten before AuthLoop closes the descriptor, so that CloseAuth cannot shut down an
    // unrelated socket that got the same number.
    mAuthFd = -1;
}

void LoopbackServer::GameLoop() {
    while (true) {
        int listenFd;
        {
            std::lock_guard<std::mutex> guard(mLock);
            if (mStop) return;
            // Read anew on each pass, because RefuseGame and AcceptGame replace the listener while
            // this loop runs.
            listenFd = mGameListen;
        }
        if (listenFd < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
            continue;
        }
        if (!Readable(listenFd)) continue;
        int fd = ::accept(listenFd, nullptr, nullptr);
        if (fd < 0) continue;
        // Sends small frames at once instead of holding them back to be joined with later ones.
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        {
            std::lock_guard<std::mutex> guard(mLock);
            if (mGameFd >= 0) ::shutdown(mGameFd, SHUT_RDWR);
            // Known as the current connection before it is counted, so that a test that saw the
            // count can close it.
            mGameFd = fd;
            ++mGameConnectionCount;
        }
        mChanged.notify_all();
        ServeGame(fd);
        // Waits for a SendRaw that is still using this descriptor, so its number cannot be reused
        // under that write.
        std::lock_guard<std::mutex> writing(mGameWriteLock);
        ::close(fd);
    }
}

// Reads one game connection until it ends, the server stops or another connection becomes the
// current one. Frames are cut out of pending, since one recv may bring part of a frame or several
// at once.
void LoopbackServer::ServeGame(int fd) {
    Bytes pending;
    while (true) {
        bool unread;
        int listenFd;
        {
            std::lock_guard<std::mutex> guard(mLock);
            if (mStop || mGameFd != fd) break;
            unread = mUnreadGameFd == fd;
            listenFd = mGameListen;
        }
        if (unread) {
            // Nothing is read; a client that comes back on a new connection ends this one.
            if (listenFd < 0) {
                // While connections are refused no client can come back, so there is no listener
                // to watch.
                std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
                continue;
            }
            // A connection is waiting: leaving here lets GameLoop close this one and accept it.
            if (Readable(listenFd)) break;
            continue;
        }
        if (!Readable(fd)) continue;
        uint8_t buf[8192];
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        pending.insert(pending.end(), buf, buf + n);
        while (pending.size() >= 2) {
            // The length, high byte first, covers the body and a four-byte counter: 00 07 means
            // three bytes of body and nine bytes in all with the length itself.
            uint16_t length = static_cast<uint16_t>(pending[0] << 8 | pending[1]);
            // Less than four has no room for the counter, and length - 4 below would be negative.
            if (length < 4) {  // not a frame this client could have written: drop the stream
                pending.clear();
                break;
            }
            // The rest of this frame has yet to arrive; what is here stays in pending.
            if (pending.size() < 2u + length) break;
            GameFrame frame;
            frame.length = length;
            frame.body.assign(pending.begin() + 2, pending.begin() + 2 + (length - 4));
            const uint8_t* c = pending.data() + 2 + (length - 4);
            // High byte first: 00 00 01 02 is 258. The casts come before the shifts because a byte
            // would otherwise be shifted as a signed int.
            frame.counter = static_cast<uint32_t>(c[0]) << 24 | static_cast<uint32_t>(c[1]) << 16 |
                            static_cast<uint32_t>(c[2]) << 8 | c[3];
            pending.erase(pending.begin(), pending.begin() + 2 + length);
            std::function<void(const GameFrame&)> handler;
            {
                std::lock_guard<std::mutex> guard(mLock);
                mGameFrames.push_back(frame);
                // Copied under the lock and called after it is released, so the handler can answer
                // with SendFrame, which takes mLock itself.
                handler = mGameHandler;
            }
            mChanged.notify_all();
            if (handler) handler(frame);
        }
    }
    std::lock_guard<std::mutex> guard(mLock);
    if (mGameFd == fd) mGameFd = -1;
    // If the mark stayed, a later connection given the same descriptor number would start out
    // unread.
    if (mUnreadGameFd == fd) mUnreadGameFd = -1;
}

// ---------------------------------------------------------------- HTTP

LoopbackHttpServer::LoopbackHttpServer(uint16_t port) {
    mListen = Listen(port, mPort);
    if (mListen < 0) {
        mPort = 0;
        return;  // nothing to accept on
    }
    // Started last, because the loop reads mListen without a lock.
    mThread = std::thread([this] { Loop(); });
}

// Takes over a socket the caller has already bound and closes it if it cannot be used; the port is
// then 0 and no thread runs.
LoopbackHttpServer::LoopbackHttpServer(BoundSocket socket) {
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    if (socket.fd < 0 || ::listen(socket.fd, 128) != 0 ||
        ::getsockname(socket.fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        if (socket.fd >= 0) ::close(socket.fd);
        mPort = 0;
        return;
    }
    mListen = socket.fd;
    mPort = ntohs(addr.sin_port);
    mThread = std::thread([this] { Loop(); });
}

uint16_t ClosedPort() {
    // Bound and never listening, held until the process ends: a port merely closed could be taken
    // again, even as the source port of a connect to itself, which then succeeds.
    int fd = Hold(0);
    // A port of 0 tells the caller that none could be held.
    if (fd < 0) return 0;
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    return ntohs(addr.sin_port);
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        std::lock_guard<std::mutex> guard(mLock);
        mStop = true;
    }
    mChanged.notify_all();
    // There is no thread to join when the listener could not be set up. Neither this join nor
    // those of the workers hold mLock, which the threads need to finish.
    if (mThread.joinable()) mThread.join();
    // The accepting thread has ended: no worker is added any more.
    for (Worker& worker : mWorkers) worker.thread.join();
    if (mListen >= 0) ::close(mListen);
}

// The path brings its own leading slash.
std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(mPort) + path;
}

void LoopbackHttpServer::Serve(const std::string& path, const std::string& body, int status) {
    std::lock_guard<std::mutex> guard(mLock);
    // Routes are only added: Handle goes through the whole list, so the last one served for a path
    // wins.
    mRoutes.push_back({path, status, body});
}

namespace {

// Finds the path's script or adds a default one. Callers hold mLock, and look the script up again
// once the lock has been released in between, as the list may have grown.
template <class Scripts>
auto& ScriptOf(Scripts& scripts, const std::string& path) {
    for (auto& [p, script] : scripts)
        if (p == path) return script;
    scripts.emplace_back(path, typename Scripts::value_type::second_type{});
    return scripts.back().second;
}

}  // namespace

// After FailTimes("/a", 2, 503), two requests for "/a" get 503 with an empty body and the third
// gets the route's answer.
void LoopbackHttpServer::FailTimes(const std::string& path, int times, int status) {
    std::lock_guard<std::mutex> guard(mLock);
    Script& script = ScriptOf(mScripts, path);
    script.failTimes = times;
    script.failStatus = status;
}

// The full length is still announced: a body of 100 bytes cut after 40 gives the client 40 and
// then the end of the connection.
void LoopbackHttpServer::CutAfter(const std::string& path, size_t bytes) {
    std::lock_guard<std::mutex> guard(mLock);
    ScriptOf(mScripts, path).cutAfter = bytes;
}

void LoopbackHttpServer::Stall(const std::string& path, bool stall) {
    {
        std::lock_guard<std::mutex> guard(mLock);
        ScriptOf(mScripts, path).stall = stall;
    }
    // Wakes answers that are waiting, so that lifting a stall takes effect at once.
    mChanged.notify_all();
}

// Holds only the latest kKeptRequests targets, with their queries, and RequestCount counts among
// the same ones. WaitRequests uses the running total, which is not trimmed.
std::vector<std::string> LoopbackHttpServer::Requests() {
    std::lock_guard<std::mutex> guard(mLock);
    return {mRequests.begin(), mRequests.end()};
}

int LoopbackHttpServer::Threads() {
    std::lock_guard<std::mutex> guard(mLock);
    // Includes threads that have finished but have not been joined yet.
    return static_cast<int>(mWorkers.size());
}

// Waits for the number to fall to count or below; 0 waits until all have ended and been joined.
bool LoopbackHttpServer::WaitThreads(int count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mLock);
    return mChanged.wait_for(lock, timeout, [&] { return static_cast<int>(mWorkers.size()) <= count; });
}

// The query is left out of the comparison: "/a?v=1" counts for "/a".
int LoopbackHttpServer::RequestCount(const std::string& path) {
    std::lock_guard<std::mutex> guard(mLock);
    int count = 0;
    for (const std::string& target : mRequests)
        if (target.substr(0, target.find('?')) == path) ++count;
    return count;
}

bool LoopbackHttpServer::WaitRequests(size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mLock);
    return mChanged.wait_for(lock, timeout, [&] { return mRequestTotal >= count; });
}

int LoopbackHttpServer::InFlight() {
    std::lock_guard<std::mutex> guard(mLock);
    return mInFlight;
}

int LoopbackHttpServer::MaxInFlight() {
    std::lock_guard<std::mutex> guard(mLock);
    return mMaxInFlight;
}

// Holds back answers on all paths, so that requests pile up and show in InFlight and MaxInFlight.
void LoopbackHttpServer::HoldAnswers(bool hold) {
    {
        std::lock_guard<std::mutex> guard(mLock);
        mHold = hold;
    }
    mChanged.notify_all();
}

// Joins the workers that are done and frees their slots. They are moved out under the lock and
// joined outside it; a done worker has only its notification left to make, so the join is short.
void LoopbackHttpServer::Reap() {
    std::list<Worker> ended;
    {
        std::lock_guard<std::mutex> guard(mLock);
        for (auto it = mWorkers.begin(); it != mWorkers.end();) {
            // Taken before the splice, which moves the element into the other list and its
            // iterator with it.
            auto next = std::next(it);
            if (it->done) ended.splice(ended.end(), mWorkers, it);
            it = next;
        }
    }
    for (Worker& worker : ended) worker.thread.join();
    // Tells WaitThreads, whose count has just gone down.
    if (!ended.empty()) mChanged.notify_all();
}

void LoopbackHttpServer::Loop() {
    while (true) {
        Reap();
        {
            std::unique_lock<std::mutex> lock(mLock);
            if (mStop) return;
            // At the cap, the next connection waits in the listen queue until a slot frees.
            if (mWorkers.size() >= static_cast<size_t>(kMaxConnections)) {
                // A finishing worker wakes this early, and the next pass reaps it.
                mChanged.wait_for(lock, std::chrono::milliseconds(kPollMs));
                continue;
            }
        }
        if (mListen < 0 || !Readable(mListen)) continue;
        int fd = ::accept(mListen, nullptr, nullptr);
        if (fd < 0) continue;
        // Held while the worker is listed and started, so Threads never sees a half-made entry; a
        // worker that ends at once waits here to mark itself done.
        std::unique_lock<std::mutex> lock(mLock);
        bool listed = false;
        try {
            Worker& worker = mWorkers.emplace_back();
            // Tells the two failures apart: if starting the thread throws, the entry has to go
            // again, because joining a worker without a thread would throw.
            listed = true;
            worker.thread = ConnectionThread([this, fd, &worker] {
                HandleAlone(fd);
                ::close(fd);
                {
                    std::lock_guard<std::mutex> done(mLock);
                    // The last use of the entry: from here on Reap may take it and, after the
                    // join, destroy it.
                    worker.done = true;
                }
                mChanged.notify_all();
            });
        } catch (const std::exception& e) {
            // That connection alone is refused (no thread, no memory); the others and the server go on.
            if (listed) mWorkers.pop_back();
            lock.unlock();
            ::close(fd);
            std::fprintf(stderr, "LoopbackHttpServer: a connection closed unanswered, no thread for it (%s)\n", e.what());
        }
    }
}

// A connection that fails on its own (no memory left for its request or its answer) ends alone,
// with a line; the server and the other connections go on.
void LoopbackHttpServer::HandleAlone(int fd) noexcept {
    try {
        Handle(fd);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "LoopbackHttpServer: a connection closed: %s\n", e.what());
    }
}

// Reads one request up to its blank line, chooses the answer, waits while answers are held and
// sends it. The caller closes the connection.
void LoopbackHttpServer::Handle(int fd) {
    std::string request;
    // After two seconds the answer is made from whatever has come; with no text at all the target
    // is empty.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (request.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        {
            std::lock_guard<std::mutex> guard(mLock);
            if (mStop) return;
        }
        if (!Readable(fd)) continue;
        char buf[2048];
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        request.append(buf, static_cast<size_t>(n));
    }
    // From "GET /a?v=1 HTTP/1.1" come the method "GET", the target "/a?v=1" and the path "/a".
    std::istringstream line(request.substr(0, request.find("\r\n")));
    std::string method, target;
    line >> method >> target;
    std::string path = target.substr(0, target.find('?'));
    int status = 404;
    std::string body = "not found";
    // The largest size there is, meaning no cut, since the smaller of this and the body's size is
    // sent.
    size_t cutAfter = static_cast<size_t>(-1);
    // Counted out however the answer ends.
    struct CountedIn {
        LoopbackHttpServer* server;
        bool counted = false;
        ~CountedIn() {
            // Set only after mInFlight has gone up, so an exception before that takes nothing off.
            // The object is declared outside the locked block, so its destructor runs when mLock
            // is free again.
            if (!counted) return;
            std::lock_guard<std::mutex> guard(server->mLock);
            --server->mInFlight;
            server->mChanged.notify_all();
        }
    } inFlight{this};
    {
        std::unique_lock<std::mutex> lock(mLock);
        mRequests.push_back(target);
        // Drops the oldest so that a long run does not grow without end.
        if (mRequests.size() > kKeptRequests) mRequests.pop_front();
        ++mRequestTotal;
        mMaxInFlight = std::max(mMaxInFlight, ++mInFlight);
        inFlight.counted = true;
        mChanged.notify_all();
        for (const Route& route : mRoutes)
            if (route.path == path) {
                status = route.status;
                body = route.body;
            }
        Script& script = ScriptOf(mScripts, path);
        // Status, body and cut are settled before the wait: a route or failure set while this
        // answer is held counts only for later requests.
        if (script.failTimes > 0) {
            --script.failTimes;
            status = script.failStatus;
            body.clear();
        } else {
            cutAfter = script.cutAfter;
        }
        // A held or stalled answer goes out after ten seconds at the latest. The script is looked
        // up again at each check because the lock is free in between.
        mChanged.wait_for(lock, std::chrono::seconds(10),
                          [&] { return mStop || (!mHold && !ScriptOf(mScripts, path).stall); });
    }
    std::string head = "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Error") +
                       "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    // A client that stops reading is given up after a while, and at once when the server stops.
    const auto stopped = [this] {
        // Takes mLock, so the sends must come after the locked block above.
        std::lock_guard<std::mutex> guard(mLock);
        return mStop;
    };
    // A HEAD request gets the head with the body's length but no body.
    if (SendAll(fd, reinterpret_cast<const uint8_t*>(head.data()), head.size(), kSendLimit, stopped) && method != "HEAD")
        SendAll(fd, reinterpret_cast<const uint8_t*>(body.data()), std::min(body.size(), cutAfter), kSendLimit, stopped);
}

}  // namespace testsupport
