#pragma once
// The dress-up feature's model: the player's make-up and what applies it to the heroine's
// models. Stand-in (docs/stand-ins.md): the two calls of the model component and the two bag
// notices are recorded, the notices with the make-up item ids they carry; no storage is kept.
// The current dress-up record holds what a test put in (StandInSetCurrent), else nothing chosen.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/MakeUpDescType.h"
#include "core/IModel.h"
#include "features/charactermodel/LoadMakeUpType.h"

namespace tvrprotocol {
struct PBItem;
}

namespace client {

class Live2DComponent;

class MakeUpModel : public IModel {
public:
    using PBItemList_t = std::vector<std::shared_ptr<tvrprotocol::PBItem>>;

    // One category's current choice: ID 0 is the default look; value its setting (the hair
    // colour's "hue;saturation;brightness").
    struct MakeUpDataNode {
        uint32_t ID = 0;
        std::string value;
    };
    // The player's current dress-up, by category.
    class MakeUpUserData {
    public:
        // The category's entry; an entry with ID 0 when nothing is chosen.
        std::shared_ptr<MakeUpDataNode> GetMakeUpCurrentDataByDescType(MakeUpDescType DescType);
        std::map<int32_t, std::shared_ptr<MakeUpDataNode>> current;
    };

    MakeUpModel();
    // Recorded with whether an object came and the flag ("MakeUpModel.Enter(none, false)"); the
    // object is kept for a test to answer (StandInLastEnter).
    void Enter(std::any obj, bool isClickUI);
    std::any StandInLastEnter();
    // The current make-up's labels: label id to its value summed over the categories, in label
    // order; what a test put in (StandInSetMakeUpLabel, which raises LabelChanged).
    std::vector<std::pair<uint32_t, uint32_t>> GetMakeUpLabel();
    void StandInSetMakeUpLabel(std::map<uint32_t, uint32_t> labels);
    static constexpr int32_t LabelChanged = 2;
    std::shared_ptr<MakeUpUserData> GetMakeUpCurrentData();
    void StandInSetCurrent(MakeUpDescType type, uint32_t id, std::string value);
    // The make-up items (type 311) among the whole bag, as received at login.
    void OnPBItemAllAdd(PBItemList_t items);
    // The make-up items among items added later.
    void OnPBItemAdd(PBItemList_t items);
    // The player's current make-up onto the heroine's full model.
    void LoadHeroineLive2DMakeUp(Live2DComponent* live2d);
    // The current make-up (Default) or the companion scenes' one (Accompany) onto her talk model.
    void LoadHeroineLive2DMakeUpTalk(Live2DComponent* live2d, LoadMakeUpType type);

private:
    std::shared_ptr<MakeUpUserData> mCurrent = std::make_shared<MakeUpUserData>();
    std::any mLastEnter;
    std::map<uint32_t, uint32_t> mLabels;
};

}  // namespace client
