/*
 * Declares a value holder with one setter and one getter per column of a tutorial row. The setters
 * take no argument: they pull from the stored row, so calling one again refreshes its member. The
 * constructor calls them all, which makes an item complete as soon as it exists. TutorialModel
 * builds a new item for each step it takes from its queue.
 */
#pragma once
// One step of an order, read from its TUTORIAL row into typed members.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/tutorial/TutorialEnums.h"

namespace tvrtemplate {
// A forward declaration is enough, since shared_ptr may name an incomplete type here; only the
// source file, which reads the columns, includes the table header.
struct TUTORIAL;
}

namespace client {

// Copying an item shares the row but duplicates the cached values, so a setter run on one copy
// does not change the other.
class TutorialItem {
public:
    // Explicit, so a row pointer is not turned into an item by accident in a call.
    explicit TutorialItem(std::shared_ptr<tvrtemplate::TUTORIAL> row);
    const std::shared_ptr<tvrtemplate::TUTORIAL>& GetRow();

    TutorialCheckType GetmTemplateNextType();
    void SetmTemplateNextType();
    const std::vector<std::string>& GetmTemplateNextParams();
    void SetmTemplateNextParams();
    TutorialCheckType GetmTemplateSkipType();
    void SetmTemplateSkipType();
    const std::vector<std::string>& GetmTemplateSkipParams();
    void SetmTemplateSkipParams();
    const std::string& GetmTemplateExpression();
    void SetmTemplateExpression();
    float GetmTemplateDelayTime();
    void SetmTemplateDelayTime();
    uint32_t GetmTemplateEffectSoundID();
    void SetmTemplateEffectSoundID();
    uint32_t GetmTemplateTutorialEnd();
    void SetmTemplateTutorialEnd();
    uint32_t GetmTemplateOrderID();
    void SetmTemplateOrderID();
    uint32_t GetmTemplateStepID();
    void SetmTemplateStepID();
    TutorialType GetmTemplateCurStepOper();
    void SetmTemplateCurStepOper();
    const std::string& GetmTemplatePrefab();
    void SetmTemplatePrefab();
    const std::string& GetmTemplateSingleParam();
    void SetmTemplateSingleParam();
    const std::vector<uint32_t>& GetmTemplateManyParam();
    void SetmTemplateManyParam();
    const std::string& GetmTemplateWarChessGrid();
    void SetmTemplateWarChessGrid();
    const std::string& GetmTemplateBeginOld();
    void SetmTemplateBeginOld();
    const std::string& GetmTemplateEndNew();
    void SetmTemplateEndNew();
    const std::string& GetmTemplateEndOld();
    void SetmTemplateEndOld();
    const std::string& GetmTemplateTextNode();
    void SetmTemplateTextNode();
    uint32_t GetmTemplateTextID();
    void SetmTemplateTextID();
    uint32_t GetmTemplateLive2DAssetID();
    void SetmTemplateLive2DAssetID();
    uint32_t GetmTemplateLive2DGroupID();
    void SetmTemplateLive2DGroupID();
    const std::string& GetmTemplateLive2DMotionID();
    void SetmTemplateLive2DMotionID();
    uint32_t GetmTemplateLive2DSoundID();
    void SetmTemplateLive2DSoundID();
    const std::string& GetmTemplateLive2dExpressionID();
    void SetmTemplateLive2DExpressionID();
    const std::string& GetTemplateTutorialAni0();
    void SetmTemplateTutorialAni0();
    const std::string& GetTemplateTutorialAni1();
    void SetmTemplateTutorialAni1();

private:
    // Shared ownership keeps the row alive as long as the item. Every setter reads from it and has
    // to test it for null first.
    std::shared_ptr<tvrtemplate::TUTORIAL> mCurStepTutorial;
    // The empty braces give the enumeration its zero value, the same default that the setter uses
    // when there is no row.
    TutorialCheckType mTemplateNextType{};
    std::vector<std::string> mTemplateNextParams;
    TutorialCheckType mTemplateSkipType{};
    std::vector<std::string> mTemplateSkipParams;
    std::string mTemplateExpression;
    float mTemplateDelayTime = 0;
    uint32_t mTemplateEffectSoundID = 0;
    uint32_t mTemplateTutorialEnd = 0;
    uint32_t mTemplateOrderID = 0;
    uint32_t mTemplateStepID = 0;
    TutorialType mTemplateCurStepOper{};
    std::string mTemplatePrefab;
    std::string mTemplateSingleParam;
    std::vector<uint32_t> mTemplateManyParam;
    std::string mTemplateWarChessGrid;
    std::string mTemplateBeginOld;
    std::string mTemplateEndNew;
    std::string mTemplateEndOld;
    std::string mTemplateTextNode;
    uint32_t mTemplateTextID = 0;
    uint32_t mTemplateLive2DAssetID = 0;
    uint32_t mTemplateLive2DGroupID = 0;
    std::string mTemplateLive2DMotionID;
    uint32_t mTemplateLive2DSoundID = 0;
    std::string mTemplateLive2DExpressionID;
    std::string mTemplateTutorialAni0;
    std::string mTemplateTutorialAni1;
};

}  // namespace client
