/*
 * Runs one TCP connection that carries length-prefixed protocol messages. ConnectAsync starts a
 * thread that connects and reports through a callback; from then on Update, called again and
 * again, reads bytes, cuts them into messages for TakeReceived, and frames and sends what Send has
 * queued. mLockShutdown guards the swapping and closing of the socket, while the two message lists
 * have small locks of their own, so other threads can queue and collect without waiting for
 * network work. Every wait is cut into short slices that check mIsShutdown. After a loss or a send
 * time-out the socket shuts itself down and leaves a flag that the owner collects once.
 */
#include "net/ClientSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

#include "core/GameCore.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/base/Time.h"
#include "protocol/Codec.h"
#include "protocol/messages/SessionMessages.h"

namespace client {

namespace {

// Blocking waits are cut into slices so that a Shutdown from another thread ends them soon.
constexpr int kPollSliceMs = 20;
// A connect that neither succeeds nor fails is given up after this long; the network manager
// normally gives up much earlier and shuts the socket down.
constexpr int kConnectCapMs = 30000;

// Turns an errno value into readable text. Pass the value saved right after the failing call,
// because later calls may change errno.
std::string ErrorText(int err) { return std::system_category().message(err); }

}  // namespace

// The line buffer is allocated once at its full size and reused by each ReceiveLine.
ClientSocket::ClientSocket(std::string name) : mName(std::move(name)), mReceiveLine(LINE_BUFFER_SIZE) {
    // Uses mName, because the parameter has already been moved from.
    HOTFIX_CTOR(ClientSocket, 0, mName);
}

ClientSocket::~ClientSocket() {
    // Set first, so that a connect still under way leaves its loop after at most about one poll
    // slice instead of holding up the join.
    mIsShutdown.store(true);
    // Destroying a std::thread that is still joinable ends the program, so the thread has to be
    // dealt with here, even if it finished long ago.
    if (mConnectThread.joinable()) {
        if (mConnectThread.get_id() == std::this_thread::get_id())
            mConnectThread.detach();
        else
            mConnectThread.join();
    }
    // Closed only after the connect thread has been handled, since that thread may still have
    // stored a descriptor. Both the live socket and the one parked by CloseSocketLocked are
    // released.
    int fd = mSocket.exchange(-1);
    if (fd >= 0) ::close(fd);
    fd = mDeadSocket.exchange(-1);
    if (fd >= 0) ::close(fd);
}

std::string ClientSocket::SocketName() {
    HOTFIX_FN(ClientSocket, SocketName, 0);
    return mName;
}

// Returns true when the attempt has started, not when it has succeeded; the outcome comes through
// the callback on the connect thread. On false no thread was started and the callback is not
// called. The address must be numeric, since inet_pton resolves no host names. Any family other
// than InterNetworkV6 is handled as IPv4.
bool ClientSocket::ConnectAsync(const std::string& ip, AddressFamily family, int32_t port,
                                DelegateUtils::BoolDelegate callback) {
    HOTFIX_FN(ClientSocket, ConnectAsync, 0, ip, family, port, callback);
    // Holds the raw bytes of either sockaddr type, so that one thread function can serve both
    // families; the length of the vector tells connect which one it is.
    std::vector<uint8_t> address;
    int domain = AF_INET;
    if (family == AddressFamily::InterNetworkV6) {
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        a.sin6_port = htons(static_cast<uint16_t>(port));
        // The range check is needed because the cast above wraps: port 65616 would quietly become
        // 80. inet_pton returns 1 only for a valid address.
        if (port < 0 || port > 0xFFFF || ::inet_pton(AF_INET6, ip.c_str(), &a.sin6_addr) != 1) {
            Log::LogError("=== ClientSocket:ConnectAsync error, invalid address: [" + ip + "], port [" +
                          std::to_string(port) + "]");
            return false;
        }
        domain = AF_INET6;
        address.assign(reinterpret_cast<uint8_t*>(&a), reinterpret_cast<uint8_t*>(&a) + sizeof a);
    } else {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        if (port < 0 || port > 0xFFFF || ::inet_pton(AF_INET, ip.c_str(), &a.sin_addr) != 1) {
            Log::LogError("=== ClientSocket:ConnectAsync error, invalid address: [" + ip + "], port [" +
                          std::to_string(port) + "]");
            return false;
        }
        address.assign(reinterpret_cast<uint8_t*>(&a), reinterpret_cast<uint8_t*>(&a) + sizeof a);
    }
    // This must come before the callback is replaced, because the earlier thread reads it, and
    // before the new thread is assigned, because assigning over a joinable std::thread ends the
    // program. It blocks until the earlier attempt is over.
    if (mConnectThread.joinable()) mConnectThread.join();  // an earlier attempt of this socket
    // Opened non-blocking so that connect returns at once and the thread can wait in slices.
    // OnConnectResult turns blocking back on.
    int fd = ::socket(domain, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        Log::LogError("=== ClientSocket:ConnectAsync error, " + ErrorText(errno));
        return false;
    }
    // The callback, the flag and the generation are set before the thread starts, as it reads all
    // three. If the flag stayed true from an earlier Shutdown, OnConnectResult would throw the new
    // connection away.
    mOnConnectCallBack = std::move(callback);
    mIsShutdown.store(false);
    int32_t generation = ++mConnectGeneration;
    mConnectThread = std::thread([this, fd, address, generation] { ConnectThread(fd, address, generation); });
    return true;
}

// Body of the connect thread. It owns fd until it passes it to OnConnectResult, which either
// stores or closes it, so no path in here closes the descriptor.
void ClientSocket::ConnectThread(int fd, std::vector<uint8_t> address, int32_t generation) {
    HOTFIX_VOID(ClientSocket, ConnectThread, 0, fd, address, generation);
    bool connected = false;
    std::string failure;
    int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(address.data()), static_cast<socklen_t>(address.size()));
    if (rc == 0) {
        connected = true;
    } else if (errno != EINPROGRESS) {
        // The attempt failed at once, for example because there is no route. EINPROGRESS is the
        // normal answer of a non-blocking connect and leads to the wait below.
        failure = ErrorText(errno);
    } else {
        auto start = std::chrono::steady_clock::now();
        while (true) {
            // After a Shutdown neither result is set; OnConnectResult sees the flag and closes the
            // descriptor.
            if (mIsShutdown.load() || mConnectGeneration.load() != generation) break;
            pollfd p{fd, POLLOUT, 0};
            int n = ::poll(&p, 1, kPollSliceMs);
            if (n > 0) {
                // A socket becomes writable when the attempt ends, whether well or badly. SO_ERROR
                // tells which: 0 means connected, anything else is the errno of the failure.
                int err = 0;
                socklen_t len = sizeof err;
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
                if (err == 0)
                    connected = true;
                else
                    failure = ErrorText(err);
                break;
            }
            // An interrupted poll is simply repeated. A return of 0 means that the slice passed
            // without news, and the loop goes on to the time check.
            if (n < 0 && errno != EINTR) {
                failure = ErrorText(errno);
                break;
            }
            if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(kConnectCapMs)) {
                failure = ErrorText(ETIMEDOUT);
                break;
            }
        }
    }
    // An exception that leaves a thread function ends the program, so it is logged here instead.
    try {
        OnConnectResult(fd, connected, failure);
    } catch (const std::exception& e) {
        Log::LogException(e);
    }
}

// Settles the attempt under mLockShutdown. A Shutdown therefore comes either before, and the
// descriptor is closed here, or after, and it finds the descriptor in mSocket. No order of the two
// leaves a connection open unnoticed.
void ClientSocket::OnConnectResult(int fd, bool connected, std::string failure) {
    HOTFIX_VOID(ClientSocket, OnConnectResult, 0, fd, connected, failure);
    std::lock_guard<std::recursive_mutex> guard(mLockShutdown);
    if (mIsShutdown.load()) {
        ::close(fd);  // the attempt was abandoned: no socket, no callback
        return;
    }
    if (connected) {
        // Clears only the non-blocking bit and keeps the other flags. From here a plain recv may
        // block, limited by the time-outs set next.
        int flags = ::fcntl(fd, F_GETFL, 0);
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        // Splits milliseconds into seconds and microseconds: 2500 ms, for instance, would give 2 s
        // and 500000 us.
        timeval tv{SOCKET_TIMEOUT_MS / 1000, (SOCKET_TIMEOUT_MS % 1000) * 1000};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        // Turns off the joining of small writes, so that a short message leaves at once instead of
        // waiting for earlier data to be acknowledged.
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    } else {
        Log::LogError("=== ClientSocket:OnConnectResult error, " + mName + ": " + failure);
    }
    // The descriptor is stored even after a failure, with mConnected false, and is released by a
    // later attempt, Shutdown or the destructor. On success it is stored before mConnected turns
    // true, so that whoever sees the flag finds the new socket.
    int old = mSocket.exchange(fd);
    if (old >= 0) ::close(old);
    mConnected.store(connected);
    // Called for success and failure alike, from the connect thread and with mLockShutdown held.
    // The lock is recursive, so the callback may call Shutdown on this socket, but a slow callback
    // holds up Update.
    if (mOnConnectCallBack) Global::SafelyInvokeDoNotCheckMainThread(mOnConnectCallBack, connected);
}

// Only queues the message; encoding and sending happen in a later Update. Null is refused here
// because UpdateSendBuffer dereferences each entry without a check.
void ClientSocket::Send(std::shared_ptr<CMsgInfo> msgInfo) {
    HOTFIX_VOID(ClientSocket, Send, 0, msgInfo);
    if (!msgInfo) {
        Log::LogError("===ClientSocket:Send error, msgInfo is null!");
        return;
    }
    std::lock_guard<std::mutex> guard(mListSendLock);
    mListSend.push_back(std::move(msgInfo));
    // Mirrors the list size in an atomic, which lets Update see whether there is work without
    // taking the list lock.
    mListSendCount.store(mListSend.size());
}

// Sends the whole vector. An empty one has size 0, which the overload below refuses with a log
// entry and a return of 0.
int32_t ClientSocket::Send(const std::vector<uint8_t>& bytes) {
    // No slot: a secret (HotfixCfg::secret_methods).
    return Send(bytes, 0, static_cast<int32_t>(bytes.size()));
}

// Writes raw bytes straight to the socket, past the message queue and mSendBuffer, and adds no
// frame. Returns how many bytes went out, which is less than size after a time-out, a shutdown or
// an error, so the caller must compare the two.
int32_t ClientSocket::Send(const std::vector<uint8_t>& bytes, int32_t offset, int32_t size) {
    // No slot: a secret (HotfixCfg::secret_methods).
    if (offset < 0 || size < 1 || static_cast<size_t>(offset) + static_cast<size_t>(size) > bytes.size()) {
        Log::LogError("=== ClientSocket:Send error, invalid parameters!");
        return 0;
    }
    int fd = mSocket.load();
    // mConnected is checked as well, because a failed attempt also leaves a descriptor in mSocket.
    if (fd < 0 || !mConnected.load()) {
        Log::LogError("=== ClientSocket:Send error, mSocket is not ready!");
        return 0;
    }
    // Blocks its caller up to the send time-out, in slices, so that a Shutdown ends the wait at once.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(SOCKET_TIMEOUT_MS);
    int32_t sent = 0;
    while (sent < size) {
        ssize_t n = ::send(fd, bytes.data() + offset + sent, static_cast<size_t>(size - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            // The connection may take only part: of 1000 bytes it might accept 600, and the next
            // round offers the remaining 400.
            sent += static_cast<int32_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // The system's send buffer is full. This is no failure; the loop waits one slice for room
        // and tries again until the deadline.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (mIsShutdown.load()) break;
            if (std::chrono::steady_clock::now() >= deadline) {
                Log::LogException(std::system_error(ETIMEDOUT, std::system_category(), "ClientSocket:Send " + mName));
                break;
            }
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, kPollSliceMs);
            continue;
        }
        if (n < 0) Log::LogException(std::system_error(errno, std::system_category(), "ClientSocket:Send " + mName));
        break;
    }
    return sent;
}

// Returns what a single read delivers, at most LINE_BUFFER_SIZE bytes, without searching for a
// line end. An empty string stands for time-out, close and error alike.
std::string ClientSocket::ReceiveLine() {
    // No slot: a secret (HotfixCfg::secret_methods).
    int32_t n = Receive(mReceiveLine.data(), 0, LINE_BUFFER_SIZE, LINE_BUFFER_SIZE);
    if (n < 1) return {};
    return std::string(reinterpret_cast<const char*>(mReceiveLine.data()), static_cast<size_t>(n));
}

// One round of work, receiving first and then sending, all under mLockShutdown, so the connect
// thread cannot swap the socket halfway through. Without a connection it returns at once and
// queued messages stay queued. An exception while receiving also skips sending for this round.
void ClientSocket::Update() {
    HOTFIX_VOID(ClientSocket, Update, 0);
    std::lock_guard<std::recursive_mutex> guard(mLockShutdown);
    if (mSocket.load() < 0 || !mConnected.load()) return;
    try {
        // Frames left stored by an earlier update are cut even when nothing new arrives.
        if (HasBytesToRead() || mReceiveBuffer.GetSize() > HEAD_SIZE) Receive();
    } catch (const std::exception& e) {
        Log::LogException(e);
        return;
    }
    try {
        // Bytes left unsent go out at the next update even when nothing new is queued.
        if (mListSendCount.load() > 0 || mSendBuffer.GetSize() > 0) {
            SendStep();
            CheckSendTimeout();
        }
    } catch (const std::exception& e) {
        Log::LogException(e);
    }
}

// May be called from any thread and more than once; a repeated call finds no socket and changes
// nothing further. Only a new ConnectAsync clears the flag again.
void ClientSocket::Shutdown() {
    HOTFIX_VOID(ClientSocket, Shutdown, 0);
    // Set before the lock: a connect or a blocking read under way on another thread sees it
    // within one poll slice and lets the lock go.
    mIsShutdown.store(true);
    std::lock_guard<std::recursive_mutex> guard(mLockShutdown);
    CloseSocketLocked();
}

// The caller must hold mLockShutdown. mConnected is cleared before the descriptor is taken away,
// so that readers of the flag stop using the socket first.
void ClientSocket::CloseSocketLocked() {
    HOTFIX_VOID(ClientSocket, CloseSocketLocked, 0);
    mConnected.store(false);
    int fd = mSocket.exchange(-1);
    if (fd < 0) return;
    // Only one descriptor is parked at a time; the one from the shutdown before this is closed
    // now.
    int older = mDeadSocket.exchange(fd);
    if (older >= 0) ::close(older);
    // The descriptor stays open (and so cannot be reused by another socket) until the object
    // dies: a read under way on another thread may still hold it. shutdown wakes that read.
    if (::shutdown(fd, SHUT_RDWR) != 0 && errno != ENOTCONN)
        Log::LogError("=== ClientSocket:Shutdown error, " + mName + ": " + ErrorText(errno));
}

// Both flags count, because Shutdown sets mIsShutdown at once but may have to wait for the lock
// before mConnected is cleared.
bool ClientSocket::IsConnected() {
    HOTFIX_FN(ClientSocket, IsConnected, 0);
    return mConnected.load() && !mIsShutdown.load();
}

bool ClientSocket::IsShutdown() {
    HOTFIX_FN(ClientSocket, IsShutdown, 0);
    return mIsShutdown.load();
}

// Reads and clears the flag in one atomic step, so each time-out is reported to one caller only,
// even if two ask at the same moment.
bool ClientSocket::TakeSendTimeout() {
    HOTFIX_FN(ClientSocket, TakeSendTimeout, 0);
    return mSendTimedOut.exchange(false);
}

// Works like TakeSendTimeout, for a connection ended by Lost.
bool ClientSocket::TakeClosed() {
    HOTFIX_FN(ClientSocket, TakeClosed, 0);
    return mClosed.exchange(false);
}

// Ends a connection that broke from outside. The flag is set before Shutdown, so that whoever sees
// the socket shut down can already find the reason. A second call returns early, as mIsShutdown is
// then true.
void ClientSocket::Lost(const std::string& why) {
    HOTFIX_VOID(ClientSocket, Lost, 0, why);
    if (mIsShutdown.load()) return;  // ours: nothing to report
    Log::LogWarning("=== ClientSocket: " + mName + " connection lost, " + why);
    mClosed.store(true);
    Shutdown();
}

// Bytes already framed but not yet accepted by the connection, as of the last SendStep. Messages
// still in the queue are not counted.
int32_t ClientSocket::GetSendWaiting() {
    HOTFIX_FN(ClientSocket, GetSendWaiting, 0);
    return mSendWaiting.load();
}

// Hands over all messages decoded so far, in order of arrival, and leaves the list empty. The swap
// keeps the lock short, whatever the number of messages.
std::vector<std::shared_ptr<tvrprotocol::PBNetMsg>> ClientSocket::TakeReceived() {
    HOTFIX_FN(ClientSocket, TakeReceived, 0);
    std::vector<std::shared_ptr<tvrprotocol::PBNetMsg>> out;
    std::lock_guard<std::mutex> guard(mListReceiveMsgLock);
    out.swap(mListReceiveMsg);
    return out;
}

// The counter is static: all sockets of the program draw from it, and it does not restart with a
// new connection.
uint32_t ClientSocket::GetSession() {
    HOTFIX_STATIC_FN(ClientSocket, GetSession, 0);
    return sSession.load();
}

// Puts bytes through the same buffer and frame cutting as data from the socket. They are copied in
// pieces no larger than the unbroken free stretch: with 10 bytes and room for 4, it copies 4, cuts
// what is complete, then goes on with the other 6. If no room is left, the rest is dropped with a
// log entry.
void ClientSocket::FeedReceived(const uint8_t* data, int32_t size) {
    HOTFIX_VOID(ClientSocket, FeedReceived, 0, data, size);
    std::lock_guard<std::recursive_mutex> guard(mLockShutdown);
    while (data && size > 0) {
        int32_t room = mReceiveBuffer.GetContinuousFreeSize();
        if (room == 0) {
            Log::LogError("===ClientSocket:Receive error, mReceiveBuffer is full");
            return;
        }
        int32_t n = size < room ? size : room;
        std::memcpy(mReceiveBuffer.GetData() + mReceiveBuffer.GetEndIndex(), data, static_cast<size_t>(n));
        mReceiveBuffer.AddSize(n);
        data += n;
        size -= n;
        CutFrames();
    }
}

// Frames the queued messages, then offers the buffer to the connection once. The return value says
// that a connection was there, not that bytes went out.
bool ClientSocket::SendStep() {
    HOTFIX_FN(ClientSocket, SendStep, 0);
    if (mSocket.load() < 0 || !mConnected.load()) return false;
    UpdateSendBuffer();
    int32_t size = mSendBuffer.GetSize();
    int32_t sent = 0;
    int32_t start = 0;
    // With false the bytes are only looked at and stay in the buffer; RemoveSize below takes away
    // exactly what was accepted. With 106 bytes waiting and 60 accepted, 46 remain at the front.
    const uint8_t* bytes = size > 0 ? mSendBuffer.Get(start, size, false) : nullptr;
    if (bytes) {
        int fd = mSocket.load();
        // Never waits: what the connection does not take now stays at the front of the buffer and
        // goes out first at the next update.
        while (sent < size) {
            ssize_t n = ::send(fd, bytes + start + sent, static_cast<size_t>(size - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                sent += static_cast<int32_t>(n);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            // A full system buffer is normal and not logged. Other errors are logged but do not
            // close the connection here; the unsent bytes stay and the waiting clock runs on.
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                Log::LogException(std::system_error(errno, std::system_category(), "ClientSocket:Send " + mName));
            break;
        }
        if (sent > 0) mSendBuffer.RemoveSize(sent);
    }
    const int32_t waiting = mSendBuffer.GetSize();
    mSendWaiting.store(waiting);
    // The clock measures time without progress, not the age of the data. Any accepted byte
    // restarts it, an empty buffer sets it to -1, and otherwise the earlier start is kept.
    if (waiting == 0)
        mSendWaitSince = -1;
    else if (sent > 0 || mSendWaitSince < 0)
        mSendWaitSince = engine::Time::realtimeSinceStartup();
    return true;
}

// Runs after SendStep, which keeps mSendWaitSince up to date; a negative value means nothing is
// waiting. The clock counts seconds, so 1.5 is compared as 1500 ms.
void ClientSocket::CheckSendTimeout() {
    HOTFIX_VOID(ClientSocket, CheckSendTimeout, 0);
    if (mSendWaitSince < 0) return;
    const float waited = engine::Time::realtimeSinceStartup() - mSendWaitSince;
    if (waited * 1000.0f < static_cast<float>(SOCKET_TIMEOUT_MS)) return;
    // A peer that takes nothing for this long is gone, as a blocking send would have found.
    Log::LogError("=== ClientSocket:Send error, " + mName + ": nothing could be sent for " +
                  std::to_string(SOCKET_TIMEOUT_MS) + " ms, the connection is given up");
    mSendWaitSince = -1;
    // Set before Shutdown so that the reason is there once the socket is seen closed. mClosed
    // stays untouched, which lets the owner tell a stalled send from a lost connection.
    mSendTimedOut.store(true);
    Shutdown();
}

// Turns queued messages into frames at the end of mSendBuffer. A frame is a two-byte length, the
// encoded envelope and a four-byte counter. Messages that do not fit yet go back to the queue in
// their old order.
void ClientSocket::UpdateSendBuffer() {
    HOTFIX_VOID(ClientSocket, UpdateSendBuffer, 0);
    mListSendTemp.clear();
    {
        // The lock covers only the swap, so threads calling Send do not wait while the messages
        // are encoded.
        std::lock_guard<std::mutex> guard(mListSendLock);
        mListSendTemp.swap(mListSend);
        mListSendCount.store(0);
    }
    // Index of the first message to put back; the list size means that none is.
    size_t stopAt = mListSendTemp.size();
    for (size_t i = 0; i < mListSendTemp.size(); ++i) {
        const std::shared_ptr<CMsgInfo>& info = mListSendTemp[i];
        // A message that cannot be framed is dropped alone; the rest of the batch goes on.
        try {
            if (!info->mProtocol) {
                Log::LogError("===ClientSocket:UpdateSendBuffer error, bytesPayload is null!");
                continue;
            }
            // Encoding happens twice: the message becomes the payload, and the envelope around it
            // adds the type name, the user id and the two indexes.
            tvrprotocol::EncodeResult payload = mSerializer.Encode(*info->mProtocol);
            if (!payload.Ok()) {
                Log::LogError("===ClientSocket:UpdateSendBuffer error, bytesPayload is null!");
                Log::LogError("=== ClientSocket:UpdateSendBuffer error, " + std::string(info->mProtocol->WireName()) +
                              ": " + payload.error.Message());
                continue;
            }
            tvrprotocol::PBNetMsg envelope;
            envelope.head = std::make_shared<tvrprotocol::PBHeader>();
            envelope.head->uid = GameCore::GetUID();
            envelope.head->client_msg_index = info->mMsgClientIndex;
            envelope.head->server_msg_index = info->mMsgServerIndex;
            envelope.proto = std::string(info->mProtocol->WireName());
            envelope.payload = std::move(payload.bytes);
            tvrprotocol::EncodeResult body = tvrprotocol::Encode(envelope);
            if (!body.Ok()) {
                Log::LogError("===ClientSocket:UpdateSendBuffer error, pBuffer is null!");
                continue;
            }
            const auto bodyLength = static_cast<int32_t>(body.bytes.size());
            // The two-byte length field holds at most 65535 and must also cover the four-byte
            // counter, so the body has to stay bounded.
            if (bodyLength > MAX_BODY_SIZE) {
                Log::LogError("=== ClientSocket:UpdateSendBuffer error, " + *envelope.proto + " is too long for a frame: " +
                              std::to_string(bodyLength) + " > " + std::to_string(MAX_BODY_SIZE));
                continue;
            }
            // The 6 is the length field plus the counter: a body of 100 bytes needs 106 bytes of
            // room.
            if (mSendBuffer.GetSize() + bodyLength + 6 > mSendBuffer.GetMaxCapacity()) {
                Log::LogError("===ClientSocket:UpdateSendBuffer error, mSendBuffer does not have enough room: " +
                              std::to_string(bodyLength + 6) + " + " + std::to_string(mSendBuffer.GetSize()) + " > " +
                              std::to_string(mSendBuffer.GetMaxCapacity()));
                // Stops the batch instead of skipping the message, because a smaller one behind it
                // would otherwise overtake it.
                stopAt = i;
                break;
            }
            // Drawn only after all checks have passed, so a message that is dropped or put back
            // uses up no number.
            uint32_t session = ++sSession;
            // The length covers body and counter but not itself: a body of 100 bytes is announced
            // as 104.
            std::vector<uint8_t> frame = Global::ToBytes(static_cast<uint32_t>(bodyLength + 4), 2);
            frame.insert(frame.end(), body.bytes.begin(), body.bytes.end());
            std::vector<uint8_t> counter = Global::ToBytes(session, 4);
            frame.insert(frame.end(), counter.begin(), counter.end());
            mSendBuffer.AddData(frame.data(), static_cast<int32_t>(frame.size()));
        } catch (const std::exception& e) {
            Log::LogException(e);
        }
    }
    // Puts the rest back in front of anything queued meanwhile. If A, B and C were taken, B did
    // not fit and D has arrived since, the queue becomes B, C, D.
    if (stopAt < mListSendTemp.size()) {
        std::lock_guard<std::mutex> guard(mListSendLock);
        mListSend.insert(mListSend.begin(), mListSendTemp.begin() + static_cast<std::ptrdiff_t>(stopAt),
                         mListSendTemp.end());
        mListSendCount.store(mListSend.size());
    }
    mListSendTemp.clear();
}

// Called from Update with mLockShutdown held. It reads at most once and then cuts frames, even if
// no new bytes came.
void ClientSocket::Receive() {
    HOTFIX_VOID(ClientSocket, Receive, 0);
    if (mReceiveBuffer.IsFull()) {
        Log::LogError("===ClientSocket:Receive error, mReceiveBuffer is full");
        return;
    }
    // Checked first because the overload below waits for data up to the time-out, which would
    // stall Update.
    if (HasBytesToRead()) {
        // Only the unbroken free stretch is offered, as recv writes to consecutive bytes. What
        // does not fit is read in a later update.
        int32_t room = mReceiveBuffer.GetContinuousFreeSize();
        int32_t n = Receive(mReceiveBuffer.GetData(), mReceiveBuffer.GetEndIndex(), room,
                            mReceiveBuffer.GetMaxCapacity() + 1);
        if (n > 0) mReceiveBuffer.AddSize(n);
    }
    CutFrames();
}

// Takes complete frames off the front of mReceiveBuffer and decodes them, until the rest is too
// short. An incomplete frame stays untouched and is looked at again once more bytes have arrived.
void ClientSocket::CutFrames() {
    HOTFIX_VOID(ClientSocket, CutFrames, 0);
    while (true) {
        if (mReceiveBuffer.GetSize() <= HEAD_SIZE) return;
        // Only peeks at the length, so that the head is still there if the frame turns out to be
        // incomplete.
        int32_t c = mReceiveBuffer.GetShort(false);
        // Such a frame could never be complete in the buffer, and without it the start of the next
        // one cannot be found, so the connection is given up.
        if (c >= mReceiveBuffer.GetMaxCapacity()) {
            Log::LogError("===ClientSocket:Receive error, receive protocol is too large: " + std::to_string(c) + " > " +
                          std::to_string(mReceiveBuffer.GetMaxCapacity()));
            Lost("a frame is too large to be read");
            return;
        }
        if (mReceiveBuffer.GetSize() < c + HEAD_SIZE) return;
        mReceiveBuffer.GetShort(true);
        // Nothing would be left for the message after the trailing counter. The bytes are removed
        // and the loop goes on with the next frame.
        if (c <= MESSAGE_SESSION_SIZE) {
            if (c > 0) mReceiveBuffer.RemoveSize(c);
            Log::LogError("===ClientSocket:Receive error, protocol size is too short: " + std::to_string(c) +
                          "<=" + std::to_string(MESSAGE_SESSION_SIZE));
            continue;
        }
        int32_t start = 0;
        const uint8_t* frame = mReceiveBuffer.Get(start, c, true);
        // The trailing counter is cut off before decoding. The frame has already left the buffer,
        // so a failed decode loses this message alone.
        auto decoded = tvrprotocol::Decode<tvrprotocol::PBNetMsg>(
            std::span<const uint8_t>(frame + start, static_cast<size_t>(c - MESSAGE_SESSION_SIZE)));
        if (decoded.Ok() && decoded.value) {
            // Needed in addition to mLockShutdown, because TakeReceived takes only this lock.
            std::lock_guard<std::mutex> guard(mListReceiveMsgLock);
            mListReceiveMsg.push_back(std::move(decoded.value));
        } else {
            Log::LogError("===ClientSocket:Receive error, Failed to deserialize tvrprotocol.NetMsg: " + std::to_string(c));
        }
    }
}

// Waits for data and reads once, returning the number of bytes or 0 for time-out, shutdown, close
// or error. The 1 in the hook tells this overload from Receive(), which has 0. The capacity is
// used only for the bounds check.
int32_t ClientSocket::Receive(uint8_t* buffer, int32_t offset, int32_t size, int32_t capacity) {
    HOTFIX_FN(ClientSocket, Receive, 1, buffer, offset, size, capacity);
    if (!buffer || offset < 0 || size < 0 || offset + size > capacity) {
        Log::LogError("===ClientSocket:Receive error, invalid parameters!");
        return 0;
    }
    int fd = mSocket.load();
    if (fd < 0) return 0;
    if (!mConnected.load()) {
        Log::LogError("===ClientSocket:Receive error, mSocket is not connected!");
        return 0;
    }
    if (size == 0) return 0;
    // Waits up to the receive time-out, in slices, so that a Shutdown ends the wait at once.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(SOCKET_TIMEOUT_MS);
    while (true) {
        if (mIsShutdown.load()) return 0;
        pollfd p{fd, POLLIN, 0};
        int ready = ::poll(&p, 1, kPollSliceMs);
        // A close or an error by the peer also ends the wait; recv then tells which it was.
        if (ready > 0) break;
        if (ready < 0 && errno != EINTR) break;
        if (std::chrono::steady_clock::now() >= deadline) return 0;  // time-out: nothing changes
    }
    while (true) {
        ssize_t n = ::recv(fd, buffer + offset, static_cast<size_t>(size), 0);
        if (n > 0) return static_cast<int32_t>(n);
        // On a stream socket 0 means that the peer has closed its side in order. Bytes still in
        // mReceiveBuffer then belong to a frame that will not be completed, which the log text
        // mentions.
        if (n == 0) {
            const int32_t partial = mReceiveBuffer.GetSize();
            Lost(partial > 0 ? "the server closed it in the middle of a frame (" + std::to_string(partial) + " bytes kept)"
                             : "the server closed it");
            return 0;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;  // time-out
        // Saved at once, since logging may change errno.
        const int err = errno;
        // After our own Shutdown a failing read is expected and not logged; Lost returns early in
        // that case as well.
        if (!mIsShutdown.load())
            Log::LogException(std::system_error(err, std::system_category(), "ClientSocket:Receive " + mName));
        Lost(ErrorText(err));
        return 0;
    }
}

// Asks without waiting, as the time-out is 0. The answer is also true after a close or an error,
// which is how Update gets to the recv that notices the loss.
bool ClientSocket::HasBytesToRead() {
    HOTFIX_FN(ClientSocket, HasBytesToRead, 0);
    int fd = mSocket.load();
    if (fd < 0) return false;
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
}

}  // namespace client
