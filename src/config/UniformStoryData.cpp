/*
 * Builds one common story record from a row of any of the four story tables. All constructors go
 * through the CopyFrom template, which needs only that the row type has the two shared column
 * bases and a play_time list.
 */
#include "config/UniformStoryData.h"

#include "config/tables/rows/StoryTables.h"

namespace client::Story {

namespace {

// Records built from no row still read an (empty) list.
const std::shared_ptr<const std::vector<float>>& EmptyPlayTime() {
    static const auto empty = std::make_shared<const std::vector<float>>();
    return empty;
}

}  // namespace

UniformStoryData::UniformStoryData(const std::shared_ptr<tvrtemplate::STORY>& row) { CopyFrom(row); }

UniformStoryData::UniformStoryData(const std::shared_ptr<tvrtemplate::STORYDATE>& row) { CopyFrom(row); }

UniformStoryData::UniformStoryData(const std::shared_ptr<tvrtemplate::STORYCOMPANY>& row) { CopyFrom(row); }

UniformStoryData::UniformStoryData(const std::shared_ptr<tvrtemplate::STORYNPC>& row) { CopyFrom(row); }

template <class Row>
void UniformStoryData::CopyFrom(const std::shared_ptr<Row>& row) {
    // Set before the null check, so a record without a row still has a list to read.
    play_time = EmptyPlayTime();
    if (!row) return;
    static_cast<tvrtemplate::StoryLineLead&>(*this) = *row;
    // This pointer refers to the list but shares ownership of the whole row, so the row stays in
    // memory as long as the record does.
    play_time = std::shared_ptr<const std::vector<float>>(row, &row->play_time);
    static_cast<tvrtemplate::StoryLineRest&>(*this) = *row;
}

}  // namespace client::Story
