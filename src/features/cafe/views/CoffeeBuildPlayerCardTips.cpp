/*
 * Shows one card in a small dialog: Awake looks up the nodes, Init unwraps the opening parameter,
 * and SetData fills the item widget, the name and the description. Closing goes through
 * CoffeeBuildModule, both for a tap on the background and for a parameter that holds no card.
 * Awake has to run before SetData for anything to appear, since the nodes are null until then and
 * a null node is skipped.
 */
#include "features/cafe/views/CoffeeBuildPlayerCardTips.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/player/CCardData.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/widgets/ItemNode.h"

namespace client {

CoffeeBuildPlayerCardTips::CoffeeBuildPlayerCardTips() { HOTFIX_CTOR(CoffeeBuildPlayerCardTips, 0); }

void CoffeeBuildPlayerCardTips::Awake() {
    HOTFIX_VOID(CoffeeBuildPlayerCardTips, Awake, 0);
    UIDialog::Awake();
    allBg = GetItem("AllBg");
    if (allBg) RegisterButtonClick(allBg.get(), DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildPlayerCardTips::OnButtonClick));
    if (engine::GameObject* itemObj = GetItem("Item")) {
        // An ItemNode already on the object is reused, and one is added only when there is none.
        ItemNode* node = itemObj->GetComponent<ItemNode>();
        item = node ? node : itemObj->AddComponent<ItemNode>();
    }
    textName = GetItem("text_name");
    textDes = GetItem("text_des");
}

void CoffeeBuildPlayerCardTips::Init(std::any param) {
    HOTFIX_VOID(CoffeeBuildPlayerCardTips, Init, 0, param);
    UIDialog::Init(param);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a wrong
    // type and an empty shared_ptr both end in the close below.
    const auto* card = std::any_cast<std::shared_ptr<tvrprotocol::PBItem>>(&param);
    if (!card || !*card) {
        ModelManager::GetRequired<CoffeeBuildModule>()->CloseCoffeeBuildPlayerCardTips();
        return;
    }
    SetData(*card);
}

void CoffeeBuildPlayerCardTips::SetData(std::shared_ptr<tvrprotocol::PBItem> cardItem) {
    HOTFIX_VOID(CoffeeBuildPlayerCardTips, SetData, 0, cardItem);
    if (!cardItem) return;
    if (item) item->SetPBItem(cardItem);
    if (textName) SetItemText(textName.get(), CCardData(cardItem).GetCardName());
    TemplateManager* tables = TemplateManager::GetInstance();
    // The item's id serves as the character id here; without a matching row the description node
    // keeps its earlier text.
    const tvrtemplate::CHARACTER_PIECE* piece = tables ? tables->GetCahracterPieceByCharacterId(cardItem->id) : nullptr;
    if (piece && textDes) {
        TextManager* texts = TextManager::GetInstance();
        SetItemText(textDes.get(), texts ? texts->GetLocalizationString(piece->txt_pray_desc, true) : std::string());
    }
}

void CoffeeBuildPlayerCardTips::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildPlayerCardTips, OnButtonClick, 0, go);
    if (go && go == allBg.get()) ModelManager::GetRequired<CoffeeBuildModule>()->CloseCoffeeBuildPlayerCardTips();
}

void CoffeeBuildPlayerCardTips::OnDestroy() {
    HOTFIX_VOID(CoffeeBuildPlayerCardTips, OnDestroy, 0);
    UIDialog::OnDestroy();
}

HOTFIX_EXPOSE(CoffeeBuildPlayerCardTips, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnDestroy);

}  // namespace client
