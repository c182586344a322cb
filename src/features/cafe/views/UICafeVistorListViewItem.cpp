/*
 * Draws one visit record and handles its visit button. SetData picks one of three layouts by the
 * record's type: type 0 is a system line with nothing but a text, types 1 to 3 show a visitor with
 * head, name and detail line, and any other type leaves the row blank. The record is kept in data,
 * because the click handler needs its uid later. Since cells are recycled, each layout sets the
 * visibility of the same three nodes.
 */
#include "features/cafe/views/UICafeVistorListViewItem.h"

#include <string>
#include <utility>

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/views/VisitorAvatar.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeOrderMessages.h"

namespace client {

namespace {

constexpr uint32_t kTextSystemRecord = 621;
// The detail line of record types 1 to 3, formatted with the record's value.
constexpr uint32_t kTextDetail[] = {619, 638, 1132};

void VistorListShowNode(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Looked up at each call and not cached, so the text is the one TextManager gives at that moment.
std::string VisitorText(uint32_t id) { return TextManager::GetInstance()->GetLocalizationString(id, true); }

}  // namespace

UICafeVistorListViewItem::UICafeVistorListViewItem(engine::GameObject* cell) : GameActor(cell) {
    playerNode = FindChildObject(cell, "PlayerNode");
    head = FindChildObject(playerNode.get(), "HeadNode");
    nameText = FindChildObject(playerNode.get(), "NameText");
    objectText = FindChildObject(playerNode.get(), "ObjectText");
    buttonVisit = FindChildObject(cell, "ButtonVisit");
    cafeavatar::Ensure(head.get());
    // The click handler is bound to this wrapper, so Destory has to remove it before the wrapper
    // is freed.
    if (buttonVisit)
        RegisterButtonClick(buttonVisit.get(), DelegateUtils::GameObjectDelegate::Method(this, &UICafeVistorListViewItem::OnButtonClick),
                            true);
    HOTFIX_CTOR(UICafeVistorListViewItem, 0, cell);
}

void UICafeVistorListViewItem::SetData(std::shared_ptr<tvrprotocol::PBVisitRec> record) {
    HOTFIX_VOID(UICafeVistorListViewItem, SetData, 0, record);
    data = std::move(record);
    // A null record clears data but leaves the cell's look; a tap on its button is then ignored.
    if (!data) return;
    // A system record has no player to visit, so the head, the detail line and the button are
    // hidden.
    if (data->type == 0) {
        VistorListShowNode(head, false);
        VistorListShowNode(objectText, false);
        VistorListShowNode(buttonVisit, false);
        if (nameText) SetItemText(nameText.get(), VisitorText(kTextSystemRecord));
        return;
    }
    // Also protects the table lookup below: past this check the type is 1, 2 or 3.
    if (data->type < 0 || data->type > 3) {
        // A recycled cell must not keep the text of the record it showed before.
        VistorListShowNode(head, false);
        VistorListShowNode(objectText, false);
        VistorListShowNode(buttonVisit, false);
        if (nameText) SetItemText(nameText.get(), std::string());
        return;
    }
    // Shows the nodes again, as this cell may last have held a system record.
    VistorListShowNode(head, true);
    VistorListShowNode(objectText, true);
    VistorListShowNode(buttonVisit, true);
    if (nameText) SetItemText(nameText.get(), data->name.value_or(""));
    // Types count from 1 and the table from 0, so type 2 takes kTextDetail[1], which is text 638,
    // and puts the record's val into it.
    if (objectText)
        SetItemText(objectText.get(), cafetext::Format(VisitorText(kTextDetail[data->type - 1]), {std::to_string(data->val)}));
    cafeavatar::Show(head.get(), data->avatar);
}

void UICafeVistorListViewItem::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(UICafeVistorListViewItem, OnButtonClick, 0, go);
    // The record may have been dropped since the cell was drawn, so data is checked along with the
    // button.
    if (!go || go != buttonVisit.get() || !data) return;
    // Reads the uid before closing the dialog, as the close can end in Destory, which resets data.
    MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBCafeVisitGetREQ(data->uid.value_or(""),
                                                                               CoffeeBuildConfig::VisitFromCoffee);
    ModelManager::GetRequired<CoffeeBuildModule>()->CloseUICafeVistorUI();
}

// Leaves GameActor::Destory out, because the cell object is the list's. After this call data is
// null, so GetData returns null.
void UICafeVistorListViewItem::Destory() {
    HOTFIX_VOID(UICafeVistorListViewItem, Destory, 0);
    data.reset();
    // The cell object outlives this wrapper; its button must not call back into it.
    if (buttonVisit) UnRegisterButtonClick(buttonVisit.get(), true);
}

std::shared_ptr<tvrprotocol::PBVisitRec> UICafeVistorListViewItem::GetData() {
    HOTFIX_FN(UICafeVistorListViewItem, GetData, 0);
    return data;
}

HOTFIX_EXPOSE(UICafeVistorListViewItem, BaseProxy_Destory, data);

}  // namespace client
