#pragma once
// One TCP connection to a server. The connect runs on a thread of its own, whose completion
// calls the caller's callback there. The game connection is framed:
//   out: 2-byte big-endian length (body + 4), the envelope, a 4-byte big-endian counter;
//   in:  2-byte big-endian length c, the envelope (c - 5 bytes), 5 trailing bytes (skipped).
// The authentication connection is not: raw blocking Send and ReceiveLine, used off the main
// thread; both give up their wait within a poll slice of a Shutdown.
// Update runs on the main thread once per frame and never waits: it reads only what has arrived
// and writes only what the connection takes at once; the rest of the framed bytes waits for the
// next update. When waiting bytes make no progress for SOCKET_TIMEOUT_MS of real time (the
// engine's clock) the connection is given up: an error is logged, the socket shuts down and
// TakeSendTimeout reports it once. A connection that ends from the other side (the server closed
// it, it broke, or a frame could never fit) is logged, shut down and reported once by TakeClosed.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/global/DelegateUtils.h"
#include "net/AddressFamily.h"
#include "net/CMsgInfo.h"
#include "net/LoopByteArray.h"
#include "protocol/TovarinProtoSerializer.h"

namespace tvrprotocol {
struct PBNetMsg;
}

namespace client {

class ClientSocket {
public:
    static constexpr int32_t HEAD_SIZE = 2;
    static constexpr int32_t MESSAGE_SESSION_SIZE = 5;
    static constexpr int32_t BUFFER_SIZE = 0x80000;
    static constexpr int32_t LINE_BUFFER_SIZE = 1024;
    static constexpr int32_t SOCKET_TIMEOUT_MS = 10000;
    // The largest envelope the 16-bit length of an outgoing frame can carry.
    static constexpr int32_t MAX_BODY_SIZE = 0xFFFF - 4;

    explicit ClientSocket(std::string name);
    ~ClientSocket();
    ClientSocket(const ClientSocket&) = delete;
    ClientSocket& operator=(const ClientSocket&) = delete;

    std::string SocketName();

    // Starts connecting; the callback runs on the connect thread with whether the socket is
    // connected, unless Shutdown came first. A malformed address logs an error and returns false
    // at once, without a callback.
    bool ConnectAsync(const std::string& ip, AddressFamily family, int32_t port, DelegateUtils::BoolDelegate callback);

    // Queues a message for the next Update (any thread).
    void Send(std::shared_ptr<CMsgInfo> msgInfo);
    // Raw blocking send of all bytes (up to the time-out, or until Shutdown); the number sent.
    int32_t Send(const std::vector<uint8_t>& bytes);
    int32_t Send(const std::vector<uint8_t>& bytes, int32_t offset, int32_t size);
    // One raw read of at most 1024 bytes as UTF-8; "" when nothing came within the time-out.
    std::string ReceiveLine();

    // Main thread, once per frame: cuts received frames, then frames and sends queued messages.
    void Update();
    // Closes the connection; a connect still under way then calls nothing (any thread).
    void Shutdown();

    bool IsConnected();
    bool IsShutdown();
    // True once after Update gave the connection up because its framed bytes could not be sent.
    bool TakeSendTimeout();
    // True once after the connection ended without a Shutdown of the caller's: the server closed
    // it (after a whole frame or in the middle of one), it broke, or it sent a frame too large.
    bool TakeClosed();
    // Framed bytes not yet taken by the connection.
    int32_t GetSendWaiting();
    // Takes every envelope received so far, in arrival order.
    std::vector<std::shared_ptr<tvrprotocol::PBNetMsg>> TakeReceived();
    // The frame cutter on bytes that did not come from the socket (fuzzing, tests): stores as
    // much as fits and cuts the frames it completes, as a read would.
    void FeedReceived(const uint8_t* data, int32_t size);
    // Counter of the last frame sent by any socket of the process.
    static uint32_t GetSession();

    std::mutex mListReceiveMsgLock;
    std::vector<std::shared_ptr<tvrprotocol::PBNetMsg>> mListReceiveMsg;

private:
    void OnConnectResult(int fd, bool connected, std::string failure);
    void ConnectThread(int fd, std::vector<uint8_t> address, int32_t generation);
    bool SendStep();
    void CheckSendTimeout();
    void UpdateSendBuffer();
    void Receive();
    void CutFrames();
    int32_t Receive(uint8_t* buffer, int32_t offset, int32_t size, int32_t capacity);
    bool HasBytesToRead();
    void CloseSocketLocked();
    // The connection ended from the other side: logged, shut down, reported by TakeClosed.
    void Lost(const std::string& why);

    std::string mName;
    std::recursive_mutex mLockShutdown;
    std::atomic<int> mSocket{-1};
    std::atomic<int> mDeadSocket{-1};  // shut down, closed with the object
    std::atomic<bool> mConnected{false};
    std::atomic<bool> mIsShutdown{false};
    std::atomic<int32_t> mConnectGeneration{0};
    tvrprotocol::TovarinProtoSerializer mSerializer;
    DelegateUtils::BoolDelegate mOnConnectCallBack;
    LoopByteArray mSendBuffer{BUFFER_SIZE};
    std::mutex mListSendLock;
    std::vector<std::shared_ptr<CMsgInfo>> mListSend;
    std::atomic<size_t> mListSendCount{0};
    std::vector<std::shared_ptr<CMsgInfo>> mListSendTemp;
    float mSendWaitSince = -1;  // real time of the last progress of waiting bytes; -1: none wait
    std::atomic<bool> mSendTimedOut{false};
    std::atomic<bool> mClosed{false};
    std::atomic<int32_t> mSendWaiting{0};
    LoopByteArray mReceiveBuffer{BUFFER_SIZE};
    std::vector<uint8_t> mReceiveLine;
    std::thread mConnectThread;

    static inline std::atomic<uint32_t> sSession{0};
};

}  // namespace client
