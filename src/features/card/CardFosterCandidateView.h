#pragma once
// What the star-up ("uicard_promotion") and upgrade ("uicard_rankup") views share: the card by
// its server id, the candidates of the bag in a circle list with their cells, the card after the
// step, the back button, and the model notices while the view is on. Each view keeps its own
// steps and slots and calls these; the candidates, the cell kind and the chosen slots are its own.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "features/card/CardFilterTypes.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
struct PBItem;
}

namespace client {

class CCardData;
class CardFosterBagItemGO;
class NormalCircleList;

class CardFosterCandidateView : public UIDialog {
public:
    std::map<engine::GameObject*, CardFosterBagItemGO*> mDicCardItemGO;
    std::vector<std::shared_ptr<tvrprotocol::PBItem>> mListItem;
    uint32_t mCardSID = 0;
    std::shared_ptr<CCardData> mCard;
    std::shared_ptr<CCardData> mNewCardData;

    std::string mStringButtonBack = "ButtonBack";
    std::string mStringTextEmpty = "TextEmpty";
    std::string mStringScrollView = "ScrollView";
    std::string mStringCardCG = "CardCG";

    // The view's own steps the shared ones lead to.
    virtual void RefreshAll() = 0;
    virtual void OnCircleListCellCallback(engine::GameObject* cell, int32_t index) = 0;
    virtual void OnCircleListScroll(engine::Vector2 position, bool byList) = 0;
    virtual void CardFosterRefresh(int32_t type) = 0;
    virtual void CardNotifyRefresh(int32_t type) = 0;
    virtual void OnClickBtnBack(engine::GameObject* go) = 0;

protected:
    // `logName`: the view's class name, which its log lines carry.
    explicit CardFosterCandidateView(const char* logName);

    // The card's picture and the candidates' icons.
    std::vector<LoadAssetDesc> CandidatePreloadList(std::any param);
    // The circle list and the back button.
    void CandidateAwake();
    void CandidateOnEnable();
    void CandidateOnDisable();
    // The card of the parameter, then RefreshAll.
    void CandidateInit(std::any param);
    // The card again and the model's choice cleared for it; false without the card. The view then
    // reads the card after its step into mNewCardData (cleared here).
    bool CandidateRefreshCard();
    // The candidates laid into the list, the empty text when there are none.
    void CandidateRefreshBag(std::vector<std::shared_ptr<tvrprotocol::PBItem>> list);
    // The candidate of a list cell, drawn as `kind`.
    void CandidateCell(engine::GameObject* cell, int32_t index, CardItemGORefreshType kind);

    NormalCircleList* mList = nullptr;

private:
    std::string mLogName;
};

}  // namespace client
