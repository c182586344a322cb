#pragma once
// The state of one running serving battle: its battle, event and customer rows, the cursor over
// the events, what the player served, and the server's verdict once it arrived. Every battle
// screen reads it through the battle module.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/global/Delegate.h"

namespace tvrprotocol {
struct PBBattleServingACK;
}
namespace tvrtemplate {
struct BATTLE;
struct EVENT;
struct PEOPLE;
}  // namespace tvrtemplate

namespace client {

class CCardData;

// The payload of a score change.
struct UpdateStarScoreData {
    UpdateStarScoreData(uint32_t oldScore, uint32_t newScore, uint32_t currentBattle, uint32_t allBattle);
    uint32_t oldScore = 0;
    uint32_t newScore = 0;
    uint32_t currentBattle = 0;  // choices recorded
    uint32_t allBattle = 0;      // serving events of the battle
};

class CoffeeShopBattleData {
public:
    enum class CoffeeShopBattleDataUpdateType : int32_t { ErrorType = -1, UpdateBattleServingACK = 0, UpdateScore = 1 };
    using CoffeeShopBattleDataChanged = Delegate<void(CoffeeShopBattleDataUpdateType, std::any)>;

    // One served item: a dish group id for a food, a card's unique id (0: no card) for a card.
    struct SelectData {
        uint32_t eventType = 0;
        int32_t select = 0;
    };

    CoffeeShopBattleData();
    // Reads the battle, its events and its customer; a missing battle or event row is logged.
    void InitData(uint32_t battleId);
    // Drops the verdict and every listener.
    void Destroy();
    void AddOnCoffeeShopBattleDataChanged(CoffeeShopBattleDataChanged handler);
    // Takes away the most recently added handler equal to this one.
    void RemoveOnCoffeeShopBattleDataChanged(CoffeeShopBattleDataChanged handler);
    // Whether the battle's rows let it run: a battle row and an event row.
    bool HasEvents();

    int32_t GetCurrentEventIndex();
    void AddWarChessEventIndex();
    // BATTLEOVER past the last event.
    uint32_t GetCurrentEventType();
    // 0 past the last event.
    uint32_t GetCurrentBattleEventValue();
    uint32_t GetLastBattleEventValue();
    // The battle units of the serving events, in order.
    std::vector<uint32_t> GetBattleEventValue();
    std::vector<uint32_t> GetAllBattleEventType();
    bool IsStoryBattle();
    // Whether the event just before the cursor is the last serving event.
    bool IsPrevioueLastBattle();
    // None when the current event names no battle unit.
    std::shared_ptr<std::vector<uint32_t>> GetNowReq_attributes();

    uint32_t GetBattleId();
    uint32_t GetBattleType();
    uint32_t GetSound();
    uint32_t GetLv1StarScore();
    uint32_t GetLv2StarScore();
    uint32_t GetLv3StarScore();

    uint32_t GetCustomerName();
    uint32_t GetCustomerModelId(uint32_t star);
    uint32_t GetCustomerLowExpression();
    uint32_t GetCustomerMidExpression();
    uint32_t GetCustomerHighExpression();
    // 0 or 1: low; 2: mid; 3: high; else 0.
    uint32_t GetCustomerStarExpression(uint32_t star);
    std::string GetCustomerStarModelExpression(uint32_t star);
    std::string GetCustomerStarModelMotion(uint32_t star);
    uint32_t GetCustomerLowComment();
    uint32_t GetCustomerMidComment();
    uint32_t GetCustomerHighComment();
    // 0: low; 1 or 2: mid; 3: high; else 0.
    uint32_t GetCustomerStarComment(uint32_t star);

    // Records what was served at the current event (replacing a selection already there), then
    // runs callBack and announces the score change.
    void AddPlayerSelect(uint32_t eventType, int32_t select, const Delegate<void()>& callBack);
    uint32_t GetCurrentScore();
    std::vector<uint32_t> GetSelectId();
    std::vector<uint32_t> GetSelectFoodGroupId();
    std::vector<uint32_t> GetSelectCardId();
    const std::vector<SelectData>& GetSelectList();

    // ---- card planning: every card event (a position whose battle unit asks for exactly two
    // attributes) gets its candidates best first; a card best for two events goes to the one that
    // would lose more without it, and events already played keep the card the player had.
    using CardList = std::vector<std::shared_ptr<CCardData>>;
    void RefreshAIList();
    void InitAiSelectCCardDataList();
    // `cards` sorted best first for the unit; none without the unit.
    std::shared_ptr<CardList> GetSelecBattleCardDataListByStep(uint32_t battleunitId, const CardList& cards);
    CardList& Sort_MaxScoreCardByAttributes(CardList& list, const std::vector<uint32_t>& attributes);
    void MakeData(std::map<int32_t, CardList>& dic, int32_t index);
    // The current event's candidates (the planned list itself), or an empty list.
    CardList& GetCardDataList();
    std::shared_ptr<CCardData> GetNowSelectBestCCardData();
    // step counts from 1; battleId is not used.
    std::shared_ptr<CCardData> GetNowBestCCardDataByStep(uint32_t battleId, uint32_t step);
    void SetCCardData(std::shared_ptr<CCardData> card);
    const std::map<int32_t, CardList>& GetStepDic();
    const CardList& GetAiSelectCCardDataList();

    void SetPBBattleServingACK(std::shared_ptr<tvrprotocol::PBBattleServingACK> ack);
    std::shared_ptr<tvrprotocol::PBBattleServingACK> GetPBBattleServingACK();

private:
    void Raise(CoffeeShopBattleDataUpdateType type, const std::any& param);
    size_t EventCount();

    const tvrtemplate::BATTLE* battleTemplate = nullptr;
    const tvrtemplate::EVENT* eventTemplate = nullptr;
    const tvrtemplate::PEOPLE* CustomerTemplate = nullptr;
    int32_t currentEventIndex = 0;
    std::vector<SelectData> selectList;
    std::shared_ptr<tvrprotocol::PBBattleServingACK> pBBattleServingACK;
    CoffeeShopBattleDataChanged OnCoffeeShopBattleDataChanged;
    std::map<int32_t, CardList> stepDic;
    CardList aiSelectCCardDataList;
    std::map<int32_t, std::shared_ptr<CCardData>> playerSelectDic;
    CardList emptyCardList;
};

}  // namespace client
