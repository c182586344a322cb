/*
 * Binds a bar to a table row and keeps its amount current. Awake fetches the two models and calls
 * SetBar, which finds the row, shows or hides the node by the row's timer, subscribes to the
 * models and draws icon, plus button and value. A notice from either model then redraws just the
 * value. SetBar called before Awake can neither subscribe nor draw an amount, but it stores the
 * id, and Awake applies it again.
 */
#include "features/player/ResourceItem.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/CoreTables.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/global/Global.h"
#include "core/global/TemplateConst.h"
#include "engine/base/Guid.h"
#include "engine/scene/ComponentFactory.h"
#include "features/player/InnerLinkModel.h"
#include "features/player/UserDataModel.h"
#include "features/player/VIPModel.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

constexpr uint32_t kShopCashPage = 2;

// The shop's cash page, through the links' own jump.
void JumpToShopCash() {
    ModelManager::GetRequired<InnerLinkModel>()->TryJumpTo(
        std::make_shared<InnerLinkAtomItem>(InnerLinkType::SHOP_MARKET, kShopCashPage));
}

}  // namespace

ResourceItem::ResourceItem() { HOTFIX_CTOR(ResourceItem, 0); }

void ResourceItem::RegisterComponentType() {
    HOTFIX_STATIC_VOID(ResourceItem, RegisterComponentType, 0);
    engine::ComponentFactory::Register<ResourceItem>("ResourceItem")
        .Field("m_ImgIcon", &ResourceItem::m_ImgIcon)
        .Field("m_TextValue", &ResourceItem::m_TextValue)
        .Field("m_PlusGobj", &ResourceItem::m_PlusGobj)
        .Field("m_AddButton", &ResourceItem::m_AddButton)
        .Field("m_Slider", &ResourceItem::m_Slider)
        .Field("m_SliderText", &ResourceItem::m_SliderText)
        .Field("m_BarID", &ResourceItem::m_BarID);
}

void ResourceItem::Awake() {
    HOTFIX_VOID(ResourceItem, Awake, 0);
    // The key and both models have to be in place before SetBar below, which subscribes with them.
    mGUID = engine::Guid::NewGuid();
    m_UserDataModel = ModelManager::GetRequired<UserDataModel>();
    m_VIPModel = ModelManager::GetRequired<VIPModel>();
    if (!m_TextValue) Log::LogError("ResorceItem: m_TextValue is not assigned!");
    SetBar(m_BarID);
    // The click is bound once here, while SetBar only shows or hides the button. The handler reads
    // m_Bar at the time of the click, so it follows a later change of bar.
    if (m_AddButton)
        Global::RegisterButtonClick(m_AddButton->gameObject(), [this](engine::GameObject* obj) { OnAddButtonClick(obj); },
                                    true);
}

void ResourceItem::OnDestroy() {
    HOTFIX_VOID(ResourceItem, OnDestroy, 0);
    // The delegates capture this, so one left behind would call into a destroyed object. The null
    // tests cover an object that goes away without having had its Awake.
    if (m_UserDataModel) m_UserDataModel->RemoveDelegate(mGUID);
    if (m_VIPModel) m_VIPModel->RemoveDelegate(mGUID);
}

const std::string& ResourceItem::GetGUID() {
    HOTFIX_FN(ResourceItem, GetGUID, 0);
    return mGUID;
}

void ResourceItem::SetBar(uint32_t barId) {
    HOTFIX_VOID(ResourceItem, SetBar, 0, barId);
    m_BarID = barId;
    TemplateManager* tables = TemplateManager::GetInstance();
    m_Bar = tables ? tables->GetBarById(barId) : nullptr;
    // The id is already stored at this point, so GetBarID returns it even without a row. The node
    // keeps its earlier look, and with m_Bar null both RefreshValue and a click do nothing.
    if (!m_Bar) {
        Log::LogError("ResourceItem.SetBar: Invalid bar id " + std::to_string(barId));
        return;
    }
    // The timer is looked at only here, so a bar does not appear or vanish by itself when its time
    // comes; that takes another SetBar.
    const bool valid = TimeUtil::IsTimerValid(m_Bar->timer_id);
    gameObject()->SetActive(valid);
    if (valid) {
        // Removing before adding keeps a single subscription per model when SetBar runs more than
        // once.
        for (IModel* model : {static_cast<IModel*>(m_UserDataModel.get()), static_cast<IModel*>(m_VIPModel.get())}) {
            if (!model) continue;
            model->RemoveDelegate(mGUID);
            model->AddDelegate(mGUID, [this](int32_t type, std::any param) { DataRefreshCallback(type, std::move(param)); });
        }
    }
    if (m_ImgIcon) {
        const uint32_t icon = ItemDataManager::GetInstance()->GetItemIcon(m_Bar->item_type, m_Bar->item_id);
        UIAssetSpecify::LoadAndSetSprite(m_ImgIcon->gameObject(), static_cast<int32_t>(icon), false, nullptr);
    }
    const bool plus = m_Bar->plus_show != 0;
    if (m_PlusGobj) m_PlusGobj->SetActive(plus);
    if (m_AddButton) m_AddButton->gameObject()->SetActive(plus);
    RefreshValue();
}

void ResourceItem::SetBar(uint32_t item_type, uint32_t item_id) {
    // The index 1 tells this overload from the other SetBar, which passes 0.
    HOTFIX_VOID(ResourceItem, SetBar, 1, item_type, item_id);
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::BAR* row = tables ? tables->GetBarById(item_type, item_id) : nullptr;
    SetBar(row ? row->id : 0u);
}

uint32_t ResourceItem::GetBarID() {
    HOTFIX_FN(ResourceItem, GetBarID, 0);
    return m_BarID;
}

void ResourceItem::RefreshValue() {
    HOTFIX_VOID(ResourceItem, RefreshValue, 0);
    // Without m_TextValue nothing is drawn, and that includes the slider bars, which show their
    // amount in m_SliderText.
    if (!m_Bar || !m_TextValue || !m_UserDataModel) return;
    const uint32_t curr = m_UserDataModel->GetPBItemCount(m_Bar->item_type, m_Bar->item_id);
    // Spirit takes its maximum from the row of the player's level, stamina from the user model. A
    // missing level row gives a maximum of 0, so 30 spirit reads "30/0" beside an empty slider.
    if (m_Bar->item_type == TemplateConst::RESOURCEITEM && m_Bar->item_id == TemplateConst::RESOURCE_SPIRIT_ID) {
        TemplateManager* tables = TemplateManager::GetInstance();
        const tvrtemplate::PLAYERLV* level = tables ? tables->GetPLAYERLVById(m_UserDataModel->GetRoleLevel()) : nullptr;
        SetSliderValue(curr, level ? level->max_essence : 0u);
    } else if (m_Bar->item_type == TemplateConst::RESOURCEITEM && m_Bar->item_id == TemplateConst::RESOURCE_STAMINA_ID) {
        SetSliderValue(curr, m_UserDataModel->GetMaxStamina());
    } else {
        SetDirectValue(curr);
    }
}

void ResourceItem::DataRefreshCallback(int32_t type, std::any param) {
    HOTFIX_VOID(ResourceItem, DataRefreshCallback, 0, type, param);
    // Neither argument is looked at: the amount is read afresh from the model, so every notice can
    // be treated alike.
    RefreshValue();
}

void ResourceItem::SetSliderValue(uint32_t curr, uint32_t max) {
    HOTFIX_VOID(ResourceItem, SetSliderValue, 0, curr, max);
    // For 30 of 120 the text is "30/120" and the slider gets 0.25. The ratio is not clamped here:
    // 150 of 120 passes 1.25 on to SetItemSlider.
    if (m_SliderText) {
        m_SliderText->SetText(std::to_string(curr) + "/" + std::to_string(max));
        m_SliderText->gameObject()->SetActive(true);
    }
    if (m_TextValue) m_TextValue->gameObject()->SetActive(false);
    if (m_Slider) {
        m_Slider->gameObject()->SetActive(true);
        // No maximum gives an empty slider rather than a division by zero.
        Global::SetItemSlider(m_Slider.get(), max == 0 ? 0.0f : static_cast<float>(curr) / static_cast<float>(max));
    }
}

void ResourceItem::SetDirectValue(uint32_t value) {
    HOTFIX_VOID(ResourceItem, SetDirectValue, 0, value);
    // This and SetSliderValue each hide what the other shows, so a component moved from a stamina
    // bar to a plain item changes its layout fully.
    if (m_TextValue) {
        m_TextValue->SetText(std::to_string(value));
        m_TextValue->gameObject()->SetActive(true);
    }
    if (m_SliderText) m_SliderText->gameObject()->SetActive(false);
    if (m_Slider) m_Slider->gameObject()->SetActive(false);
}

void ResourceItem::OnAddButtonClick(engine::GameObject* obj) {
    HOTFIX_VOID(ResourceItem, OnAddButtonClick, 0, obj);
    if (!m_Bar) return;
    if (m_Bar->item_type != TemplateConst::RESOURCEITEM) {
        Log::LogError("ResourceItem.OnAddButtonClick: to do");
        return;
    }
    switch (m_Bar->item_id) {
        case TemplateConst::RESOURCE_STAMINA_ID:
            UIManager::GetInstance()->Show("uistamina_purchase", {});
            break;
        case TemplateConst::RESOURCE_SPIRIT_ID:
            UIManager::GetInstance()->Show("uispirit_purchase", {});
            break;
        case TemplateConst::RESOURCE_CASH_ID:
            JumpToShopCash();
            break;
        // A plus button on another resource has nowhere to lead, and the click is ignored.
        default:
            break;
    }
}

}  // namespace client
