#pragma once
// The settings messages: the wallpaper, certification flags, avatar and album requests go out
// from here; their replies go to the settings model, the certification reward model and the
// player data.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/IMsgProxy.h"

namespace tvrprotocol {
struct PBAvatar;
}

namespace client {

class GameSettingMsgProxy : public IMsgProxy {
public:
    GameSettingMsgProxy();
    void Register() override;

    void SetSetPhoneWallpaperREQ(uint32_t wallpaper);
    void SendSettingREQ(bool nameIdentification, bool phoneIdentification);
    void SendPBAvatarSetREQ(std::shared_ptr<tvrprotocol::PBAvatar> avatar);
    void SendPBSetHandBookREQ(const std::vector<std::string>& list);

    // A record of another type is none to the wallpaper handler and fails the assertion of the
    // others, which then hand nothing on; all return 0.
    static float OnSetPhoneWallpaperACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                        const std::any& param);
    static float OnPBSettingACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBAvatarSetACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    // Replaces the role record's album selection and raises AlbumSettingsChanged, also (after an
    // error line) when no role record is stored.
    static float OnPBSetHandBookACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                    const std::any& param);
};

}  // namespace client
