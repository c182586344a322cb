/*
 * Logs the player in over a short text exchange: one JSON line goes out, comma-separated reply
 * lines come back. ConnectAuthServer builds the request on the main thread; the connect thread
 * sends it, waits for the answer and posts it back, where it is stored before the state changes to
 * AuthRet. _AuthRet then goes on to the game server, into the login queue or to a failure note.
 * While queued, CheckAuthQueue reads further replies from the same socket on its own thread.
 * Posted results carry their connect attempt's number and are dropped once a newer attempt has
 * begun.
 */
#include "net/NetManagerAuth.h"

#include <charconv>
#include <cstdio>

#include "config/TemplateManager.h"
#include "config/launch/ConfigManager.h"
#include "config/launch/ServerNode.h"
#include "config/tables/rows/CoreTables.h"
#include "core/GameCore.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/base/Application.h"
#include "net/login/LoginModel.h"
#include "net/login/LoginQueueView.h"
#include "net/sdk/UtilityAgent.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/WaitingView.h"

namespace client {

namespace {

// A JSON string value, with the escapes JSON requires.
std::string JsonString(const std::string& value) {
    std::string out = "\"";
    // Bytes are taken as unsigned, so those from 0x80 up do not turn negative and fall under the
    // control-character test below; multi-byte UTF-8 text passes through unchanged.
    for (unsigned char c : value) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

// Accepts text only if all of it is one decimal int32_t: "12" gives 12, while "12a", " 12", "+12"
// and values out of range fail. A minus sign is accepted, so callers that need a non-negative
// number check that themselves. On failure out may still have been written, as with "12a", so use
// it only after true.
bool ParseInt(const std::string& text, int32_t& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Keeps empty fields, so the caller can rely on the field count: "0,a," gives three parts, the
// last one empty, and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t at = 0;
    while (true) {
        size_t next = text.find(separator, at);
        parts.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) break;
        at = next + 1;
    }
    return parts;
}

// Takes the note's answer only to fit the callback type; whichever way the note is closed, the
// login board comes up.
void ShowLoginBoard(bool) { UIManager::GetInstance()->Show("uilogin_board", std::any()); }

}  // namespace

NetManager::Auth::Auth(NetManager& net) : mNet(net) {}

// The read thread has to be joined before the members go, because destroying a std::thread that is
// still joinable ends the program.
NetManager::Auth::~Auth() { Stop(); }

// Must come before ConnectAuthServer, which connects to whatever address, family and port are
// stored here.
void NetManager::Auth::SetServer(const ServerNode& node) {
    UtilityAgent::GetIPInfo(node.mIP, mAuthIP, mAuthAddrFamily);
    mAuthPort = node.mAuthPort;
}

void NetManager::Auth::ClearAddress() {
    mAuthIP.clear();
    mAuthAddrFamily = AddressFamily::InterNetwork;
    mAuthPort = 0;
}

// The order matters: shutdown wakes the blocked reader, the join waits until it has let go of its
// raw socket pointer, and only then is the socket freed. It must not run on the read thread, which
// cannot join itself. With no socket and no thread it does nothing, so repeated calls are
// harmless.
void NetManager::Auth::Stop() {
    if (mAuthSocket) mAuthSocket->Shutdown();  // ends a queue check's read, which uses the socket
    if (mAuthReadThread.joinable()) mAuthReadThread.join();
    mAuthSocket.reset();
}

void NetManager::Auth::UpdateSocket() {
    if (mAuthSocket) mAuthSocket->Update();
}

// Starts one background read for the next queue reply and returns at once. At most one such read
// exists at a time: assigning a new thread over a joinable one would end the program, so calls
// made in the meantime are ignored.
void NetManager::Auth::CheckAuthQueue() {
    if (!mAuthSocket) return;
    if (mAuthReadThread.joinable()) {
        // The previous check's read is still waiting for its reply.
        return;
    }
    ClientSocket* socket = mAuthSocket.get();
    // The attempt number is copied here on the main thread and compared there again, so the reader
    // never touches the counter.
    int32_t attempt = mNet.mConnectAttempt;
    NetManager* net = &mNet;
    mAuthReadThread = std::thread([this, net, socket, attempt] {
        std::string line = socket->ReceiveLine();
        net->PostToMainThread([this, net, attempt, line] {
            // An older attempt's reader was joined when its socket closed.
            if (attempt != net->mConnectAttempt || !mAuthSocket) return;
            // The reader has already posted its line and has nothing left to do, so this join is
            // brief. It also makes the thread object free again, without which the next
            // CheckAuthQueue would return early.
            if (mAuthReadThread.joinable()) mAuthReadThread.join();
            mAuthRetContent = line;
            net->ChangeNetState(ENetState::AuthRet);
        });
    });
}

// Takes reply lines off the front of mAuthRetContent until one decides the outcome. A line is
// "code,field,field" and must end in a line feed; without one, with another field count, or with a
// code that is not a non-negative number, the login ends in the note with text 89. Empty content
// means the read brought nothing and is shown as a connection failure, with the login board to
// follow.
void NetManager::Auth::_AuthRet() {
    if (mAuthRetContent.empty()) {
        mNet.ShowOneBtnFailedNote(mNet.Text(88), ShowLoginBoard);
        return;
    }
    while (true) {
        size_t lf = mAuthRetContent.find('\n');
        if (lf == std::string::npos) {
            Log::LogError("=== auth ret format wrong!");
            mNet.ShowOneBtnFailedNote(mNet.Text(89), nullptr);
            return;
        }
        std::string line = mAuthRetContent.substr(0, lf);
        // The line is removed before it is judged, so what remains in mAuthRetContent tells case
        // 10 whether a later line is there.
        mAuthRetContent.erase(0, lf + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a server that ends lines with CR LF
        std::vector<std::string> rets = Split(line, ',');
        if (rets.empty()) {
            Log::LogError("=== auth ret is null!");
            mNet.ShowOneBtnFailedNote(mNet.Text(89), nullptr);
            return;
        }
        if (rets.size() != 3) {
            Log::LogError("=== auth ret format wrong!");
            mNet.ShowOneBtnFailedNote(mNet.Text(89), nullptr);
            return;
        }
        int32_t code = 0;
        // Refusing negative codes here keeps the value unchanged when the default case casts it to
        // uint32_t.
        if (!ParseInt(rets[0], code) || code < 0) {
            Log::LogError("=== auth ret is not number!");
            mNet.ShowOneBtnFailedNote(mNet.Text(89), nullptr);
            return;
        }
        switch (code) {
            case 0:
                // The two ids are stored before the game server connect begins. Closing the
                // authentication socket clears mAuthRetContent, which does no harm because rets
                // holds its own copies and the loop ends here.
                GameCore::SetUID(rets[1]);
                GameCore::SetSID(rets[2]);
                mNet.CloseAuthSocket();
                mNet.ConnectGameServer();
                return;
            case 7:
                // The answer is ignored, so closing the note either way opens the update address,
                // provided the configuration has a non-empty one.
                mNet.ShowOneBtnFailedNote(mNet._GetAuthRetMsg(7), [](bool) {
                    ConfigManager* config = ConfigManager::GetInstance();
                    std::optional<std::string> address = config ? config->GetUpAppAddressByPCN() : std::nullopt;
                    if (address && !address->empty()) engine::Application::OpenURL(*address);
                });
                return;
            // Still queued: "10,5,60" stores place 5 and wait 60. For "10,5,60" followed by
            // "0,u1,s1", the first line is passed over and the second logs the player in without
            // the queue being shown.
            case 10: {
                if (!mAuthRetContent.empty()) continue;  // a later line supersedes this one
                int32_t place = 0, wait = 0;
                if (!ParseInt(rets[1], place) || !ParseInt(rets[2], wait)) {
                    Log::LogError("=== queue rets[1] or rets[2] is not number!");
                    mNet.ShowOneBtnFailedNote(mNet.Text(89), nullptr);
                    return;
                }
                // The figures are stored before the state changes, so that they are already in the
                // model when the queue is displayed.
                ModelManager::GetRequired<LoginModel>()->SetQueueInfo(place, wait);
                mNet.ChangeNetState(ENetState::Queue);
                return;
            }
            case 12:
                Log::LogWarning("------------AUTH_WHITE_LIST------------------");
                mNet.ShowOneBtnFailedNote(mNet._GetAuthRetMsg(12), ShowLoginBoard);
                return;
            default:
                mNet.ShowOneBtnFailedNote(mNet._GetAuthRetMsg(static_cast<uint32_t>(code)), nullptr);
                return;
        }
    }
}

void NetManager::Auth::_Queue() {
    WaitingView::Hide();
    LoginQueueView::Show();
}

// Drops all current connections and starts a new login attempt. The connect result and the reply
// both arrive later as posted calls, except when the connect cannot even be started, in which case
// the failure is handled at once.
void NetManager::Auth::ConnectAuthServer() {
    mNet.CloseAllSockets();
    mAuthSocket = std::make_unique<ClientSocket>("Auth");
    Log::log("=== Connect to Auth Server: ip [" + mAuthIP + "], port [" + std::to_string(mAuthPort) + "]");
    mNet.mSocketType = ESocketType::Auth;
    mNet.SocketPassTime = 0;
    // The text is made here, on the main thread; the connect thread only sends it.
    std::string text = mNet.MakeAuthContent(false);
    Log::log("=== AuthContent: " + mNet.MakeAuthContent(true));
    std::vector<uint8_t> content(text.begin(), text.end());
    // Raising the number makes calls still waiting from earlier attempts stale; their lambdas
    // compare it and return.
    int32_t attempt = ++mNet.mConnectAttempt;
    ClientSocket* socket = mAuthSocket.get();
    NetManager* net = &mNet;
    bool started = socket->ConnectAsync(mAuthIP, mAuthAddrFamily, mAuthPort, [net, socket, content, attempt](bool ok) {
        // Posted before DoConnectAuth blocks on the reply, so the main thread learns of the
        // connection without waiting for the answer. The socket type is tested as well because
        // CloseAuthSocket resets it without changing the attempt number, and a result for a closed
        // connect must be ignored.
        net->PostToMainThread([net, ok, attempt] {
            if (attempt == net->mConnectAttempt && net->mSocketType == ESocketType::Auth) net->OnConnectAuthCallBack(ok);
        });
        if (ok) net->DoConnectAuth(socket, content, attempt);
    });
    if (!started) mNet.OnConnectAuthCallBack(false);
}

// Ends the connect phase either way by clearing the socket type and the passed time. On failure it
// closes the socket and shows the note that leads back to the login board.
void NetManager::Auth::OnConnectAuthCallBack(bool result) {
    mNet.mSocketType = ESocketType::None;
    mNet.SocketPassTime = 0;
    if (result) return;  // the exchange goes on on the connect thread (DoConnectAuth)
    Log::LogWarning("=== socket connect [auth server] failed!");
    mNet.CloseAuthSocket();
    mNet.ShowOneBtnFailedNote(mNet.Text(88), ShowLoginBoard);
}

void NetManager::Auth::DoConnectAuth(ClientSocket* socket, std::vector<uint8_t> content, int32_t attempt) {
    // On the connect thread: the blocking send and read of the reply stay off the main thread,
    // which gets the reply text posted.
    socket->Send(content);
    std::string reply = socket->ReceiveLine();
    NetManager* net = &mNet;
    net->PostToMainThread([this, net, attempt, reply] {
        // Checked on the main thread, where the socket is also replaced and closed. A reply that
        // arrives after the socket was dropped must not bring back the AuthRet state.
        if (attempt != net->mConnectAttempt || !mAuthSocket) return;
        mAuthRetContent = reply;
        net->ChangeNetState(ENetState::AuthRet);
    });
}

// Builds the request as one line. JsonString escapes line breaks inside values, so the only raw
// line feed is the one at the end. With forLog the password and token are empty strings while the
// layout stays the same.
std::string NetManager::Auth::MakeAuthContent(bool forLog) {
    // "1" stands for every platform other than the two cases below, so all desktop and editor
    // builds send it.
    std::string os = "1";
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android: os = "2"; break;
        case engine::RuntimePlatform::IPhonePlayer: os = "3"; break;
        default: break;
    }
    std::string platformName;
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::LinuxPlayer: platformName = "LinuxPlayer"; break;
        case engine::RuntimePlatform::Android: platformName = "Android"; break;
        case engine::RuntimePlatform::IPhonePlayer: platformName = "IPhonePlayer"; break;
        case engine::RuntimePlatform::WindowsPlayer: platformName = "WindowsPlayer"; break;
        case engine::RuntimePlatform::WindowsEditor: platformName = "WindowsEditor"; break;
        case engine::RuntimePlatform::OSXEditor: platformName = "OSXEditor"; break;
        case engine::RuntimePlatform::OSXPlayer: platformName = "OSXPlayer"; break;
    }
    std::shared_ptr<CoreVersionInfo> core = GameCore::GetLocalCoreVersionInfo();
    // This one id fills three fields of the request: deviceuid, mac and idfa.
    const std::string device = GameCore::GetDeviceGUID();
    // The logged copy leaves the secrets out.
    const std::string pass = forLog ? "" : GameCore::GetPassword();
    const std::string token = forLog ? "" : GameCore::GetKestrelSDKToken();
    // Pairs are "key":"value" with ", " between them; the server reads the line as it stands:
    // no separator space after "server", one space before the colon of "pass".
    std::string text = "{ ";
    text += "\"server\":" + JsonString(mNet.mServerTag) + ",";
    text += "\"user\":" + JsonString(GameCore::GetUserName()) + ", ";
    text += "\"pass\" :" + JsonString(pass) + ", ";
    text += "\"token\":" + JsonString(token) + ", ";
    text += "\"deviceuid\":" + JsonString(device) + ", ";
    text += "\"os\":" + JsonString(os) + ", ";
    text += "\"core_version\":" + JsonString(core ? core->mCoreVersion : std::string()) + ", ";
    text += "\"sub_channel\":" + JsonString(std::to_string(Global::GetPackageVelmoSubChannelID())) + ", ";
    text += "\"mac\":" + JsonString(device) + ", ";
    text += "\"device_model\":" + JsonString(GameCore::GetDeviceModel()) + ", ";
    text += "\"device_sys\":" + JsonString(platformName) + ", ";
    text += "\"device_ram\":" + JsonString(std::to_string(GameCore::GetDeviceRAM())) + ", ";
    text += "\"idfa\":" + JsonString(device) + ", ";
    text += "\"channel_name\":" + JsonString(Global::GetPackageChannelName()) + "}\n";
    return text;
}

// Looks the code up in the error table and falls back to a plain text, so the result is never
// empty: code 5 without a row, without a language id or with an empty translation gives "auth
// ret=5". Code 0 skips the table.
std::string NetManager::Auth::_GetAuthRetMsg(uint32_t code) {
    std::string text;
    if (code != 0) {
        const tvrtemplate::AUTHERRORCODE* row = TemplateManager::GetInstance()->GetAuthErrorCodeData(code);
        if (row && row->txt_language_id != 0) text = mNet.Text(row->txt_language_id);
    }
    if (text.empty()) text = "auth ret=" + std::to_string(code);
    return text;
}

// Unlike Stop, this also forgets the unread reply and the connect in progress. It blocks until a
// queue read has ended.
void NetManager::Auth::CloseAuthSocket() {
    mAuthRetContent.clear();
    if (mNet.mSocketType == ESocketType::Auth) {  // a connect under way is abandoned, not timed out later
        mNet.mSocketType = ESocketType::None;
        mNet.SocketPassTime = 0;
    }
    Stop();  // also ends a queue check's read under way
}

}  // namespace client
