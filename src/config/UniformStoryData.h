#pragma once
// One step of a story as the story player reads it, whichever of the four story tables (STORY,
// STORYDATE, STORYCOMPANY, STORYNPC) the row came from. The fields are the 67 columns of those
// tables, with the same names, types and order: the tables' own column declarations
// (tvrtemplate::StoryLineLead and StoryLineRest), with `play_time` between them. `play_time` is
// the row's own list, shared rather than copied (it is never null); the rest is copied by value.
#include <memory>
#include <vector>

#include "config/tables/rows/StoryTables.h"

namespace client::Story {

// The story record's `play_time`: the row's list, shared.
struct UniformStoryPlayTime {
    std::shared_ptr<const std::vector<float>> play_time;
};

class UniformStoryData : public tvrtemplate::StoryLineLead,
                         public UniformStoryPlayTime,
                         public tvrtemplate::StoryLineRest {
public:
    // A null row leaves every field at its default.
    explicit UniformStoryData(const std::shared_ptr<tvrtemplate::STORY>& row);
    explicit UniformStoryData(const std::shared_ptr<tvrtemplate::STORYDATE>& row);
    explicit UniformStoryData(const std::shared_ptr<tvrtemplate::STORYCOMPANY>& row);
    explicit UniformStoryData(const std::shared_ptr<tvrtemplate::STORYNPC>& row);

private:
    template <class Row>
    void CopyFrom(const std::shared_ptr<Row>& row);
};

}  // namespace client::Story
