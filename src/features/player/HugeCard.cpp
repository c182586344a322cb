/*
 * Turns a card record into display values and writes them onto one reused clone of m_Proto. Set
 * only gathers a CardVO and hands it to SetCardVo, which makes the clone if there is none and
 * fills each part the template provides. Because the clone is reused from card to card, a fill has
 * to switch parts off as well as on. ClearCard drops the clone, and the next fill builds another.
 */
#include "features/player/HugeCard.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/ComponentFactory.h"
#include "features/player/CardUtility.h"
#include "features/player/IconUtil.h"
#include "ui/framework/UIAssetSpecify.h"

namespace client {

HugeCardGobj::HugeCardGobj() { HOTFIX_CTOR(HugeCardGobj, 0); }

// The quoted names are the keys under which templates supply these fields, so renaming one here
// without the template breaks the link.
void HugeCardGobj::RegisterComponent() {
    HOTFIX_STATIC_VOID(HugeCardGobj, RegisterComponent, 0);
    engine::ComponentFactory::Register<HugeCardGobj>("HugeCardGobj")
        .Field("m_Bkg", &HugeCardGobj::m_Bkg)
        .Field("m_Portrait", &HugeCardGobj::m_Portrait)
        .Field("m_Frame", &HugeCardGobj::m_Frame)
        .Field("m_Attr", &HugeCardGobj::m_Attr)
        .Field("m_Lock", &HugeCardGobj::m_Lock)
        .Field("m_IsNew", &HugeCardGobj::m_IsNew)
        .Field("m_ClassIcon", &HugeCardGobj::m_ClassIcon)
        .Field("m_Level", &HugeCardGobj::m_Level)
        .Field("m_TransStar", &HugeCardGobj::m_TransStar)
        .Field("m_TextName", &HugeCardGobj::m_TextName);
}

HugeCard::HugeCard() { HOTFIX_CTOR(HugeCard, 0); }

void HugeCard::RegisterComponent() {
    HOTFIX_STATIC_VOID(HugeCard, RegisterComponent, 0);
    engine::ComponentFactory::Register<HugeCard>("HugeCard")
        .Field("m_Proto", &HugeCard::m_Proto)
        .Field("m_ShowName", &HugeCard::m_ShowName);
}

void HugeCard::Set(std::shared_ptr<CCardData> cCardData, bool isNew) {
    HOTFIX_VOID(HugeCard, Set, 0, cCardData, isNew);
    // A null record leaves the card shown before in place; ClearCard is the way to empty the view.
    if (!cCardData) return;
    CardVO vo;
    // Without a picture row both ids keep CardVO's defaults, and the rest of the card is still
    // filled.
    if (tvrtemplate::PICTURE* picture = TemplateManager::GetInstance()->GetPictureByID(cCardData->GetCardPictureID())) {
        vo.AKbkg = static_cast<int32_t>(picture->cg_bkg);
        vo.AKPortrait = static_cast<int32_t>(picture->cg);
    }
    const auto quality = static_cast<int32_t>(cCardData->GetCardQuality());
    // The frame comes from IconUtil's table, which clamps the quality, while the quality badge
    // below comes from CardUtility; a new quality needs both to know it.
    vo.AKFrame = IconUtil::GetHugeCardFrame(quality);
    vo.AKQuality = static_cast<int32_t>(CardUtility::GetCardQualityIcon(cCardData->GetCardQuality()));
    vo.AKClassIcon = static_cast<int32_t>(CardUtility::GetCardAttributeImage(cCardData->GetCardProperty(), true));
    // SetCardVo acts on 0 and 1 only, so a record always sets the lock one way or the other.
    vo.lockState = cCardData->IsLocked() ? 1 : 0;
    vo.level = cCardData->GetCardLevel();
    vo.star = static_cast<int32_t>(cCardData->GetCardStarLevel());
    vo.name = cCardData->GetCardName();
    SetCardVo(vo);
}

void HugeCard::SetCardVo(const CardVO& data) {
    HOTFIX_VOID(HugeCard, SetCardVo, 0, data);
    if (!m_Gobj && m_Proto) {
        engine::GameObject* clone = engine::Instantiate(m_Proto->gameObject(), transform(), false);
        m_Gobj = engine::Ref<HugeCardGobj>(clone ? clone->GetComponent<HugeCardGobj>() : nullptr);
    }
    HugeCardGobj* gobj = m_Gobj.get();
    if (!gobj) return;
    // A node the template leaves unset is skipped, so one template may omit parts that another
    // has.
    auto load = [](const engine::Ref<engine::GameObject>& node, int32_t assetId) {
        if (node) UIAssetSpecify::LoadAndSetSprite(node.get(), assetId, false, nullptr);
    };
    load(gobj->m_Bkg, data.AKbkg);
    load(gobj->m_Portrait, data.AKPortrait);
    load(gobj->m_Frame, data.AKFrame);
    load(gobj->m_Attr, data.AKQuality);
    load(gobj->m_ClassIcon, data.AKClassIcon);
    // Child i is lit when i is below the star count: with five children and star 3, children 0 to
    // 2 show and 3 and 4 are hidden. A count above the number of children lights them all.
    if (engine::Transform* stars = gobj->m_TransStar.get())
        for (int i = 0; i < stars->childCount(); ++i) stars->GetChild(i)->gameObject()->SetActive(i < data.star);
    if (engine::Text* name = gobj->m_TextName.get()) {
        name->gameObject()->SetActive(m_ShowName);
        if (m_ShowName) name->SetText(data.name);
    }
    if (gobj->m_Level) gobj->m_Level->SetText(std::to_string(data.level));
    // Any other lockState leaves the mark as it was, which lets a caller of SetCardVo keep the
    // lock out of a fill.
    if (gobj->m_Lock && (data.lockState == 0 || data.lockState == 1)) gobj->m_Lock->SetActive(data.lockState == 1);
}

void HugeCard::ClearCard() {
    HOTFIX_VOID(HugeCard, ClearCard, 0);
    if (!m_Gobj) return;
    engine::Destroy(m_Gobj->gameObject());
    // Emptying the reference at once makes the next SetCardVo clone again instead of writing to
    // the destroyed widget.
    m_Gobj = {};
}

void HugeCard::OnDestroy() {
    HOTFIX_VOID(HugeCard, OnDestroy, 0);
    ClearCard();
}

}  // namespace client
