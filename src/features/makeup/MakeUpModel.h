#pragma once
// The dress-up feature's model: the heroine's make-up in ten categories, one value each, in three
// copies (saved, the working copy the view edits, the companion outing's), the owned values with
// their labels, the label sums of the saved make-up, and what puts a make-up onto her 2D models.
// Nothing is kept on the client: the saved make-up comes from the server, the owned values from
// the item list.
#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/MakeUpDescType.h"
#include "core/Hook.h"
#include "core/IModel.h"
#include "features/charactermodel/LoadMakeUpType.h"

namespace tvrprotocol {
struct PBItem;
struct PBMakeUpData;
}  // namespace tvrprotocol

namespace tvrtemplate {
struct MAKEUPORIGIN;
}

namespace client {

class Live2DComponent;

enum class MakeUpValueType : int32_t { Default = 0, Addon = 1 };
// The codes the model raises through its delegates.
enum class MakeUpUpdateType : int32_t { Default = 0, SaveSuccess = 1, LabelChanged = 2, NewMakeUp = 3 };

class MakeUpModel : public IModel {
public:
    using PBItemList_t = std::vector<std::shared_ptr<tvrprotocol::PBItem>>;
    static constexpr int32_t MAXMakeUpPartNum = 10;
    // By category; a two-sided category's hit areas add "L" or "R" to the hit-test name.
    static const std::array<std::string, 10> HitTestName;
    // The part prefix by category; the hair entries are fillers, never made into a part name.
    static const std::array<std::string, 10> PartsName;
    // The "_000" entries are the overlays a step-by-step application fades.
    static const std::array<std::string, 2> HairPartsName;
    static const std::array<std::string, 2> TiaoRanPartsName;

    // One make-up value as the client uses it.
    struct MakeUpDataNode {
        uint32_t ID = 0;  // MAKEUP row; 0 for a default value
        uint32_t name = 0;
        std::string name_localization;
        uint32_t icon = 0;
        MakeUpDescType DescType = MakeUpDescType::YanXian;
        MakeUpValueType ValueType = MakeUpValueType::Default;
        std::vector<uint32_t> labelList;
        std::vector<std::string> labelLocalizationList;
        std::vector<uint32_t> labelValueList;
        std::string desc_special;
        uint32_t quality = 0;
        uint32_t change = 0;  // 1 swaps parts, 2 recolours textures
        std::shared_ptr<const tvrtemplate::MAKEUPORIGIN> origin;  // a copy of the row, none when absent
        std::string value;  // a three-digit part number or a colour text
        bool isNew = false;
        uint32_t style_id = 0;
        uint32_t style_icon = 0;

        // The owned value `id`; false (and nothing but ID set) without its MAKEUP row; false and
        // untouched for id 0.
        bool SetAddonMakeUpNodeByID(uint32_t id);
        // The category's default look; without its MAKEUPDEFAULT row only ID and ValueType change.
        void SetDefaultMakeUpNodeByDesc(MakeUpDescType descType);
        void SetNew(bool value);
        // The summed values of the given labels (a label asked twice counts twice); 0 for none.
        float CalculateNodeTagValue(const std::vector<uint32_t>* labels) const;
        static std::string GetMakeUpNameLocalization(uint32_t textId);
        static std::string GetMakeUpDescLocalization(uint32_t textId);
        static std::string GetMakeUpLabelLocalization(uint32_t label);
    };

    // One whole make-up: always ten nodes, by category.
    class MakeUpUserData {
    public:
        MakeUpUserData();
        std::map<MakeUpDescType, std::shared_ptr<MakeUpDataNode>>& GetMakeUpData();
        // None (logged "Null MakeUp DescType existed") for a category the make-up lacks.
        std::shared_ptr<MakeUpDataNode> GetMakeUpCurrentDataByDescType(MakeUpDescType descType);
        // Node by node, in place: the two make-ups share no node.
        void CopyFromSrcData(const MakeUpUserData* src);
        // One entry per category; a missing entry or 0 is the default.
        void SetMakeUpCurrentDataPB(const tvrprotocol::PBMakeUpData* data);
        void ChangeMakeUpDataByID(MakeUpDescType descType, uint32_t id);
        void SetPartDefault(MakeUpDescType descType);
        void SetAllPartDefault();

        std::map<MakeUpDescType, std::shared_ptr<MakeUpDataNode>> mDicMakeUpUserData;

    private:
        std::shared_ptr<MakeUpDataNode>& NodeOf(MakeUpDescType descType);
    };

    // The owned values, per category in arrival order (each id once), and their distinct labels.
    class MakeUpUserStorage {
    public:
        explicit MakeUpUserStorage(MakeUpModel* owner = nullptr);
        const std::map<MakeUpDescType, std::vector<std::shared_ptr<MakeUpDataNode>>>& DicMakeUpStorage() const;
        const std::vector<uint32_t>& ListStorageLabel() const;
        std::vector<uint32_t>& ListStorageLabel();
        // Null: logged "$$$ MakeUp Storage IDList is null". Values gained after login are new.
        void AddMakeUpStorage(const std::vector<uint32_t>* ids, bool isOnLogin);
        std::shared_ptr<MakeUpDataNode> GetAddonNodeInStorageByID(uint32_t id) const;
        void InitDefaultLabel();

    private:
        void AddLabel(uint32_t label);
        MakeUpModel* mOwner;
        std::map<MakeUpDescType, std::vector<std::shared_ptr<MakeUpDataNode>>> mDicMakeUpStorage;
        std::vector<uint32_t> mListStorageLabel;
    };

    MakeUpModel();
    // Opens the dress-up view "ui_exskin" with the object (none, or a shared MakeUpInitParam)
    // while the dress-up feature (module 4) is open, its notice shown when not; then reports the
    // tap on the entry.
    void Enter(std::any obj, bool isClickUI);
    // The feature-unlock model stands on this model's floor; the features install these.
    using ModuleOpenWithTipsHook = Hook<bool(uint32_t moduleId)>;
    static inline ModuleOpenWithTipsHook sIsModuleOpenWithTipsHook{"MakeUpModel:IsModuleOpenWithTips"};
    using ClickUIOnModuleOpenHook = Hook<void(bool isClickUI, uint32_t moduleId)>;
    static inline ClickUIOnModuleOpenHook sClickUIOnModuleOpenHook{"MakeUpModel:ClickUIOnModuleOpen"};
    void Exit();

    std::shared_ptr<MakeUpUserData> GetMakeUpCurrentData();
    std::shared_ptr<MakeUpUserData> GetMakeUpOperationData();
    std::shared_ptr<MakeUpUserData> GetMakeUpAccompanyData();
    MakeUpUserStorage& UserStorage();
    const std::map<uint32_t, uint32_t>& DictMakeUpCurrentLabel();
    // The label sums of the saved make-up in label order.
    std::vector<std::pair<uint32_t, uint32_t>> GetMakeUpLabel();
    bool HasNewItemLobby();
    void SetHasNewItemLobby(bool value);

    // The saved make-up takes the record, the working copy follows it, the label sums are redone.
    void SetMakeUpCurrentData(const tvrprotocol::PBMakeUpData* data);
    void SetMakeUpAccompanyData(const tvrprotocol::PBMakeUpData* data);
    // Raises LabelChanged when a label's sum changed or a label came (not when one went).
    void SaveLabelFromMakeUpCurrentData();
    static bool EqualMakeUpData(MakeUpUserData* a, MakeUpUserData* b);
    // Every entry of `a` present in `b` with the same value.
    static bool DictEquals(const std::map<uint32_t, uint32_t>& a, const std::map<uint32_t, uint32_t>& b);
    static uint32_t GetMakeUpID(MakeUpUserData* data, MakeUpDescType descType);

    // The make-up items (category 311) of the whole item list at login, and of items gained later.
    void OnPBItemAllAdd(PBItemList_t items);
    void OnPBItemAdd(PBItemList_t items);

    void SetLive2DPart(Live2DComponent* comp, const std::shared_ptr<MakeUpDataNode>& node, bool isTalk);
    void SetLive2DPart(Live2DComponent* comp, uint32_t makeUpId, bool isTalk);
    void SetLive2DPartDefault(Live2DComponent* comp, MakeUpDescType descType, bool isTalk);
    void SetLive2DPartAllDefault(Live2DComponent* comp);
    void SetLive2DPartAddon(Live2DComponent* comp, const std::shared_ptr<MakeUpDataNode>& node, bool isTalk);
    // type 0 both sides, 1 left only, 2 right only; the right side only when the row has one.
    void ChangeOriginPartTexColor(Live2DComponent* comp, const tvrtemplate::MAKEUPORIGIN* origin,
                                  const std::string& color, bool isDefault, int32_t type);
    // The saved make-up onto the dress-up heroine (asset 118), all ten categories.
    void LoadHeroineLive2DMakeUp(Live2DComponent* live2d);
    // The saved (or the outing's) make-up onto the talking heroine (asset 2844), without eyeliner
    // and eyebrow.
    void LoadHeroineLive2DMakeUpTalk(Live2DComponent* live2d, LoadMakeUpType type);
    // With the dress-up view open, scrolls its category list to that horizontal position (the
    // tutorial shows the hair categories at the list's end).
    void TutorialTypesScroll(float normalizedPosX);

private:
    void OnStorageAdded();
    // Recolours or restores every texture of the category's MAKEUPTALK row.
    void TalkTextures(Live2DComponent* comp, MakeUpDescType descType, const std::string& color, bool isDefault);
    static void ShowPart(Live2DComponent* comp, MakeUpDescType descType, const std::string& number);
    static void SetPartOpacity(Live2DComponent* comp, const std::string& part, float opacity);

    std::shared_ptr<MakeUpUserData> mMakeUpCurrentData;
    std::shared_ptr<MakeUpUserData> mMakeUpOperationData;
    std::shared_ptr<MakeUpUserData> mMakeUpAccompanyData;
    std::unique_ptr<MakeUpUserStorage> mMakeUpUserStorage;
    std::map<uint32_t, uint32_t> mDictMakeUpCurrentLabel;
    bool mHasNewItemLobby = false;
};

}  // namespace client
