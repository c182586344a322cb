#pragma once
// What a state's listener is told: entry, exit or after-exit of the state with an id.
#include <cstdint>
#include <string>

namespace client {

class SimpleStateEvent {
public:
    static constexpr const char* Enter = "SSE_Enter";
    static constexpr const char* Exit = "SSE_Exit";
    static constexpr const char* AfterExit = "SSE_After_Exit";

    SimpleStateEvent();
    SimpleStateEvent(std::string type, int32_t stateId);
    std::string GetStateType();
    int32_t GetStateId();

private:
    std::string type;
    int32_t stateId = 0;
};

}  // namespace client
