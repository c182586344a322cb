#pragma once
// The receiving end of the SDK's answers: a component on the scene object whose name the client
// handed to the SDK. The SDK names one of its callback methods and passes one text, which may be
// absent.
#include <optional>
#include <string>

namespace platform {

class KestrelSDKReceiver {
public:
    virtual ~KestrelSDKReceiver() = default;
    // False when the receiver has no callback of that name.
    virtual bool OnSDKMessage(const std::string& callback, const std::optional<std::string>& text) = 0;
};

}  // namespace platform
