/*
 * Keeps two server records, the player's own visit data and the visited cafe's reply, and changes
 * them in place as later messages arrive. A handler checks that the record it needs is there,
 * updates it, then raises a refresh type through the owning module so that listeners are told. The
 * own visit data has to arrive through OnPBVisitInitNOTIFY before updates to it can take effect.
 * The reward, bonus and card queries work out their answer from these records, the config tables
 * and the player's cards on each call, and cache nothing.
 */
#include "features/cafe/model/CoffeeBuildModuleVisit.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/GuestTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/global/TemplateConst.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleBaseBuild.h"
#include "features/cafe/model/CoffeeBuildVisitLoadingParam.h"
#include "features/player/CCardData.h"
#include "features/card/CardFilter.h"
#include "features/player/ICardFilterable.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {

constexpr uint32_t kTipLiked = 622;
constexpr uint32_t kTipPrayCardSet = 646;
constexpr uint32_t kTipPrayed = 649;
// The base bonus, in thousandths, of a pray card of quality 4 and of quality 5.
constexpr uint32_t kGlobalQuality4Bonus = 174;
constexpr uint32_t kGlobalQuality5Bonus = 175;
// Only cards above this quality may be set for prayers.
constexpr uint32_t kPrayCardMinQuality = 3;

// Without a TextManager the bubble is still requested, with an empty text.
void Tip(uint32_t textId) {
    TextManager* texts = TextManager::GetInstance();
    BubbleTipsModel::Show(texts ? texts->GetLocalizationString(textId, true) : std::string(), {});
}

// Listeners receive the type as a plain int32 and the payload as std::any, so they must cast to
// the exact shared_ptr type put in. That type differs by event: own visit data, visited cafe's
// reply or pray card.
void RaiseVisit(CoffeeBuildModule* module, CoffeeBuildRefreshType type, std::any payload) {
    module->InvokeDelegates(static_cast<int32_t>(type), payload);
}

}  // namespace

CoffeeBuildModuleVisit::CoffeeBuildModuleVisit(CoffeeBuildModule* module) : CoffeeBuildModuleComponent(module) {
    HOTFIX_CTOR(CoffeeBuildModuleVisit, 0, module);
}

void CoffeeBuildModuleVisit::Initialize() {
    HOTFIX_VOID(CoffeeBuildModuleVisit, Initialize, 0);
    CoffeeBuildModuleComponent::Initialize();
    // Until this has run myFilter is null, which is why its users in this class test it first.
    myFilter = std::make_shared<CardFilter>(nullptr, CardBagPageType::Card);
}

void CoffeeBuildModuleVisit::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModuleVisit, SetPBCafeData, 0, data);
    CoffeeBuildModuleComponent::SetPBCafeData(data);
    // Resets the picker's choices, so that settings made under the former cafe data do not carry
    // over.
    ClearFilter();
}

void CoffeeBuildModuleVisit::ClearFilter() {
    HOTFIX_VOID(CoffeeBuildModuleVisit, ClearFilter, 0);
    // No view refresh: the picker rebuilds its list when it opens.
    if (myFilter) myFilter->ClearFilterSortParam(false, true);
}

// The reply is kept before anything else, so code reached from the later calls that asks for the
// visited cafe gets the new one. The visit state changes before the places are applied.
// EnterAfterMsg is not called here but left to the loading param's callback.
void CoffeeBuildModuleVisit::OnPBCafeVisitGetACK(std::shared_ptr<tvrprotocol::PBCafeVisitGetACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleVisit, OnPBCafeVisitGetACK, 0, record);
    pBCafeVisitGetACK = record;
    ClearFilter();
    coffeeBuildModule->SetVisitState(CoffeeBuildVisitState::Friend);
    if (auto baseBuild = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleBaseBuild>()) baseBuild->OnPBCafeVisitGetACK(record);
    auto param = std::make_shared<CoffeeBuildVisitLoadingParam>();
    param->isAutoClose = true;
    // Through the registry: a login may have replaced the model before loading ends.
    param->callBack.Add([] {
        Log::log("--------------------EnterAfterMsg--------------------");
        ModelManager::GetRequired<CoffeeBuildModule>()->EnterAfterMsg();
    });
    // The view is handed the shared param itself, so the callback and auto-close flag must be set
    // before this call.
    coffeeBuildModule->ShowUICafeVisitLoading(std::any(param));
}

void CoffeeBuildModuleVisit::OnPBVisitInitNOTIFY(std::shared_ptr<tvrprotocol::PBVisitInitNOTIFY> record) {
    HOTFIX_VOID(CoffeeBuildModuleVisit, OnPBVisitInitNOTIFY, 0, record);
    // Replaces the former visit data as a whole. A null record is stored too, and the later
    // updates then change nothing until the next notification.
    pBVisitInitNOTIFY = record;
    SortRecs();
    RaiseVisit(coffeeBuildModule, CoffeeBuildRefreshType::OnPBVisitInitDataUpdate, std::any(pBVisitInitNOTIFY));
}

void CoffeeBuildModuleVisit::SortRecs() {
    HOTFIX_VOID(CoffeeBuildModuleVisit, SortRecs, 0);
    if (!pBVisitInitNOTIFY) return;
    auto& recs = pBVisitInitNOTIFY->recs;
    // A record the decoder left empty sorts first rather than being dereferenced.
    std::sort(recs.begin(), recs.end(), [this](const auto& a, const auto& b) { return SortLikeRecs(a, b) < 0; });
}

// Compares instead of subtracting, because the timestamps are unsigned: 5 - 7 would wrap to a huge
// positive number. A null record counts as timestamp 0.
int32_t CoffeeBuildModuleVisit::SortLikeRecs(const std::shared_ptr<tvrprotocol::PBVisitRec>& a,
                                             const std::shared_ptr<tvrprotocol::PBVisitRec>& b) {
    HOTFIX_FN(CoffeeBuildModuleVisit, SortLikeRecs, 0, a, b);
    const uint64_t ta = a ? a->timestamp : 0;
    const uint64_t tb = b ? b->timestamp : 0;
    if (ta == tb) return 0;
    return ta < tb ? -1 : 1;
}

// New records are appended and the whole list is sorted again, so they need not arrive in order.
// The event is raised even when nothing was added, and its payload is a null pointer while there
// is no visit data.
void CoffeeBuildModuleVisit::OnPBVisitLikeAddNOTIFY(std::shared_ptr<tvrprotocol::PBVisitRecAddNOTIFY> record) {
    HOTFIX_VOID(CoffeeBuildModuleVisit, OnPBVisitLikeAddNOTIFY, 0, record);
    if (pBVisitInitNOTIFY && record) {
        pBVisitInitNOTIFY->recs.insert(pBVisitInitNOTIFY->recs.end(), record->recs.begin(), record->recs.end());
        SortRecs();
    }
    RaiseVisit(coffeeBuildModule, CoffeeBuildRefreshType::OnPBVisitLikeDataUpdate, std::any(pBVisitInitNOTIFY));
}

// Counters are matched by id, and an update whose id is not held is dropped rather than added.
// Only the first held counter with that id changes.
void CoffeeBuildModuleVisit::OnPBInterviewUpdateNOTIFY(std::shared_ptr<tvrprotocol::PBInterviewUpdateNOTIFY> record) {
    HOTFIX_VOID(CoffeeBuildModuleVisit, OnPBInterviewUpdateNOTIFY, 0, record);
    if (pBVisitInitNOTIFY && record) {
        for (const auto& update : record->interview) {
            if (!update) continue;
            for (const auto& held : pBVisitInitNOTIFY->interview) {
                if (held && held->id == update->id) {
                    // The sent value replaces the held one: a counter at 3 that receives 5 becomes
                    // 5, not 8.
                    held->interviewVal = update->interviewVal;
                    break;
                }
            }
        }
    }
    RaiseVisit(coffeeBuildModule, CoffeeBuildRefreshType::OnPBVisitInterviewDataUpdate, std::any(pBVisitInitNOTIFY));
}

void CoffeeBuildModuleVisit::OnPBVisitGetBonusACK(std::shared_ptr<tvrprotocol::PBVisitGetBonusACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleVisit, OnPBVisitGetBonusACK, 0, record);
    if (pBVisitInitNOTIFY && record) {
        auto& flags = pBVisitInitNOTIFY->interactionBonusFlag;
        // Reward ids start at 1 and flags at index 0. With three flags, id 3 sets index 2, while
        // ids 0 and 4 are ignored. IsHaveVisitReward relies on the same mapping.
        if (record->id >= 1 && static_cast<size_t>(record->id) <= flags.size()) flags[static_cast<size_t>(record->id) - 1] = true;
    }
    RaiseVisit(coffeeBuildModule, CoffeeBuildRefreshType::OnPBVisitinteractionBonusFlagUpdate, std::any(pBVisitInitNOTIFY));
}

// Looks only at the first reward not yet collected. With flags true, true, false the index is 2,
// so row 3 is read; counters of 10 and 15 give a total of 25, which reaches a demand of 20 but not
// one of 30. Once all flags are set the answer is false.
bool CoffeeBuildModuleVisit::IsHaveVisitReward() {
    HOTFIX_FN(CoffeeBuildModuleVisit, IsHaveVisitReward, 0);
    if (!pBVisitInitNOTIFY) return false;
    const auto& flags = pBVisitInitNOTIFY->interactionBonusFlag;
    auto next = std::find(flags.begin(), flags.end(), false);
    if (next == flags.end()) return false;
    int32_t total = 0;
    for (const auto& counter : pBVisitInitNOTIFY->interview)
        if (counter) total = static_cast<int32_t>(static_cast<uint32_t>(total) + static_cast<uint32_t>(counter->interviewVal));
    TemplateManager* tables = TemplateManager::GetInstance();
    const auto* prize =
        tables ? tables->GetSocialPrizeById(static_cast<uint32_t>(std::distance(flags.begin(), next)) + 1) : nullptr;
    if (!prize) return false;
    // The total is summed in unsigned arithmetic to avoid signed overflow, so a sum past the int32
    // range can come out negative. Testing the sign first keeps it from turning into a large
    // unsigned number that meets the demand.
    return total >= 0 && static_cast<uint32_t>(total) >= prize->total_num_demand;
}

void CoffeeBuildModuleVisit::OnPBVisitLikeOtherACK(std::shared_ptr<tvrprotocol::PBVisitLikeOtherACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleVisit, OnPBVisitLikeOtherACK, 0, record);
    if (!record || !pBCafeVisitGetACK || !pBCafeVisitGetACK->cafe) return;
    // A reply for another uid is dropped, since the player may have entered a different cafe
    // meanwhile. A cafe already marked as liked returns here too, so the tip and the event come
    // once per visit reply.
    if (record->uid != pBCafeVisitGetACK->uid || pBCafeVisitGetACK->cafe->liked) return;
    pBCafeVisitGetACK->cafe->liked = true;
    Tip(kTipLiked);
    RaiseVisit(coffeeBuildModule, CoffeeBuildRefreshType::OnPBVisitLikeOtherUpdate, std::any(pBCafeVisitGetACK));
}

void CoffeeBuildModuleVisit::OnPBVisitPrayCardSetACK(std::shared_ptr<tvrprotocol::PBVisitPrayCardSetACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleVisit, OnPBVisitPrayCardSetACK, 0, record);
    if (!record) return;
    if (!pBVisitInitNOTIFY) {
        Log::LogError("OnPBVisitPrayCardSetACK: no visit data yet, pray card " + std::to_string(record->sid) + " not kept");
        return;
    }
    // Stays null for sid 0, for an unknown sid and for an item that is not a CHARACTER. The null
    // then replaces the held pray card, and both bonus getters give 0.
    std::shared_ptr<tvrprotocol::PBItem> card;
    if (record->sid != 0) {
        auto item = ModelManager::GetRequired<UserDataModel>()->GetPBItemBySID(static_cast<uint32_t>(record->sid));
        if (item && item->itemType == TemplateConst::CHARACTER) card = item;
        if (!card) Log::LogError("OnPBVisitPrayCardSetACK: no card with sid " + std::to_string(record->sid));
    }
    pBVisitInitNOTIFY->prayCard = card;
    Tip(kTipPrayCardSet);
    RaiseVisit(coffeeBuildModule, CoffeeBuildRefreshType::OnPlayerSetPrayCard, std::any(card));
}

// A free prayer is marked on the visited cafe's reply, so the mark is replaced with the next
// visit. A special prayer is marked on the own visit data and outlasts a change of visited cafe.
// If the record to mark is missing, the method returns before the tip and the event.
void CoffeeBuildModuleVisit::OnPBVisitPrayOtherACK(std::shared_ptr<tvrprotocol::PBVisitPrayOtherACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleVisit, OnPBVisitPrayOtherACK, 0, record);
    if (!record) return;
    if (record->isFree) {
        if (!pBCafeVisitGetACK || !pBCafeVisitGetACK->cafe) {
            Log::LogError("OnPBVisitPrayOtherACK: a free prayer without a visited cafe");
            return;
        }
        pBCafeVisitGetACK->cafe->isPrayForFree = true;
    } else {
        if (!pBVisitInitNOTIFY) {
            Log::LogError("OnPBVisitPrayOtherACK: a special prayer without visit data");
            return;
        }
        pBVisitInitNOTIFY->prayed = true;
    }
    Tip(kTipPrayed);
    // The payload is the visited cafe's reply for both kinds of prayer. The special branch does
    // not test it, so listeners must allow for null.
    RaiseVisit(coffeeBuildModule, CoffeeBuildRefreshType::OnPBVisitPrayOtherUpdate, std::any(pBCafeVisitGetACK));
}

// Callers share the held object rather than a copy, so they see later changes by the handlers. It
// is null before the first visit.
std::shared_ptr<tvrprotocol::PBCafeVisitGetACK> CoffeeBuildModuleVisit::GetPBCafeVisitGetACK() {
    HOTFIX_FN(CoffeeBuildModuleVisit, GetPBCafeVisitGetACK, 0);
    return pBCafeVisitGetACK;
}

std::shared_ptr<tvrprotocol::PBVisitInitNOTIFY> CoffeeBuildModuleVisit::GetPBVisitInitNOTIFY() {
    HOTFIX_FN(CoffeeBuildModuleVisit, GetPBVisitInitNOTIFY, 0);
    return pBVisitInitNOTIFY;
}

std::shared_ptr<CardFilter> CoffeeBuildModuleVisit::GetCardFilter() {
    HOTFIX_FN(CoffeeBuildModuleVisit, GetCardFilter, 0);
    return myFilter;
}

std::vector<std::shared_ptr<CCardData>> CoffeeBuildModuleVisit::GetPlayerSetShowCardData() {
    HOTFIX_FN(CoffeeBuildModuleVisit, GetPlayerSetShowCardData, 0);
    // The filter works on the ICardFilterable interface, so the cards go in under that type and
    // are cast back below. The quality limit is applied first, so no filter setting can bring a
    // lower card into the list.
    std::vector<std::shared_ptr<ICardFilterable>> candidates;
    for (const auto& card : ModelManager::GetRequired<UserDataModel>()->GetNoRepeatCardDataList())
        if (card && card->GetCardQuality() > kPrayCardMinQuality) candidates.push_back(card);
    std::vector<std::shared_ptr<CCardData>> cards;
    if (!myFilter) return cards;
    for (const auto& entry : myFilter->GetFilterAndSortCardDataList(candidates))
        if (auto card = std::dynamic_pointer_cast<CCardData>(entry)) cards.push_back(card);
    return cards;
}

// Looks the card up by sid, that is the player's own card, to read its quality. The table holds
// thousandths: 50 becomes 0.05.
float CoffeeBuildModuleVisit::GetBaseVisitAddPercent() {
    HOTFIX_FN(CoffeeBuildModuleVisit, GetBaseVisitAddPercent, 0);
    if (!pBVisitInitNOTIFY || !pBVisitInitNOTIFY->prayCard) return 0.0f;
    auto card = ModelManager::GetRequired<UserDataModel>()->GetCardDataBySID(pBVisitInitNOTIFY->prayCard->sid);
    if (!card) return 0.0f;
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return 0.0f;
    uint32_t value = 0;
    // Only qualities 4 and 5 have a base bonus, although the picker admits everything above 3. A
    // further quality needs its own case here.
    switch (card->GetCardQuality()) {
        case 4: value = tables->GetGlobalValueUint(kGlobalQuality4Bonus); break;
        case 5: value = tables->GetGlobalValueUint(kGlobalQuality5Bonus); break;
        default: return 0.0f;
    }
    return static_cast<float>(value) / 1000.0f;
}

// Matches by the card's id, not its sid, and adds up all running rows that name it: rows of 50 and
// 30 give 0.08. A row that lists the card twice still counts once.
float CoffeeBuildModuleVisit::GetExtraVisitAddPercent() {
    HOTFIX_FN(CoffeeBuildModuleVisit, GetExtraVisitAddPercent, 0);
    if (!pBVisitInitNOTIFY || !pBVisitInitNOTIFY->prayCard) return 0.0f;
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return 0.0f;
    const uint32_t cardId = pBVisitInitNOTIFY->prayCard->id;
    float extra = 0.0f;
    for (const auto& [id, row] : tables->GetSocialLimitCardDic()) {
        if (!row || !TimeUtil::IsTimerValid(row->timer_id)) continue;
        if (std::find(row->card_id.begin(), row->card_id.end(), cardId) != row->card_id.end())
            extra += static_cast<float>(row->value) / 1000.0f;
    }
    return extra;
}

// The two parts are added, not multiplied: 0.1 and 0.05 give 0.15.
float CoffeeBuildModuleVisit::GetTotalVisitAddPercent() {
    HOTFIX_FN(CoffeeBuildModuleVisit, GetTotalVisitAddPercent, 0);
    return GetBaseVisitAddPercent() + GetExtraVisitAddPercent();
}

std::vector<uint32_t> CoffeeBuildModuleVisit::GetSocialLimitCardIdList() {
    HOTFIX_FN(CoffeeBuildModuleVisit, GetSocialLimitCardIdList, 0);
    std::vector<uint32_t> ids;
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return ids;
    for (const auto& [id, row] : tables->GetSocialLimitCardDic()) {
        // The same test as in GetExtraVisitAddPercent, so a card listed here is one that a running
        // row's bonus applies to. Change both together.
        if (!row || !TimeUtil::IsTimerValid(row->timer_id)) continue;
        for (uint32_t cardId : row->card_id)
            if (std::find(ids.begin(), ids.end(), cardId) == ids.end()) ids.push_back(cardId);
    }
    return ids;
}

// Names the base proxies and the private fields directly, so renaming one of them means changing
// this list as well.
HOTFIX_EXPOSE(CoffeeBuildModuleVisit, BaseProxy_Initialize, BaseProxy_SetPBCafeData, pBCafeVisitGetACK, pBVisitInitNOTIFY, myFilter);

}  // namespace client
