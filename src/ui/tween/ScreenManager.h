#pragma once
// The client's screen orientation. Stand-in (docs/stand-ins.md): ChangeOrientation keeps the
// orientation as current; the screen is not turned and no canvas is rescaled.
#include <cstdint>

#include "core/Singleton.h"

namespace client {

enum class ClientOrientation : int32_t { Portrait = 1, Landscape = 2 };

class ScreenManager : public Singleton<ScreenManager> {
public:
    ScreenManager();
    // Both set the orientation back to portrait.
    void Init() override;
    void Final() override;
    ClientOrientation GetCurrentClientOrientation();
    void ChangeOrientation(ClientOrientation orientation);

private:
    ClientOrientation m_currentOrientation = ClientOrientation::Portrait;
};

}  // namespace client
