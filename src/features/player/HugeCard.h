#pragma once
// One card at full size: a clone of the view's large-card template, filled from a card record or
// its display values. The clone is made on the first fill and goes with ClearCard or with the
// component.
#include <memory>

#include "core/MonoBase.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/player/CCardData.h"
#include "features/player/CardVO.h"

namespace client {

// The record on the large-card template.
class HugeCardGobj : public MonoBase {
public:
    HugeCardGobj();
    static void RegisterComponent();

    engine::Ref<engine::GameObject> m_Bkg;
    engine::Ref<engine::GameObject> m_Portrait;
    engine::Ref<engine::GameObject> m_Frame;
    engine::Ref<engine::GameObject> m_Attr;
    engine::Ref<engine::GameObject> m_Lock;
    engine::Ref<engine::GameObject> m_IsNew;  // nothing shows it yet
    engine::Ref<engine::GameObject> m_ClassIcon;
    engine::Ref<engine::Text> m_Level;
    engine::Ref<engine::Transform> m_TransStar;
    engine::Ref<engine::Text> m_TextName;
};

class HugeCard : public MonoBase {
public:
    HugeCard();
    // "HugeCard": m_Proto, m_ShowName.
    static void RegisterComponent();

    // isNew does not change the display.
    void Set(std::shared_ptr<CCardData> cCardData, bool isNew);
    void SetCardVo(const CardVO& data);
    void ClearCard();

    engine::Ref<HugeCardGobj> m_Proto;
    engine::Ref<HugeCardGobj> m_Gobj;
    bool m_ShowName = true;

protected:
    void OnDestroy() override;
};

}  // namespace client
