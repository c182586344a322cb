#pragma once
// "These rows of this table, loaded": table and text files written with the test encoder into a
// package's templates folder, then loaded by fresh table and text managers through their real
// loading path (the file loader's frame-spread reads, the table codec, the handlers).
//
//     testsupport::TableFixture tables(mPackaged);
//     tables.Table("sound.bytes").AddRow({{2, 7u}, {3, 300u}});
//     tables.Text(19211, "Guest");
//     ASSERT_TRUE(tables.Load());
//
// Every registered table file that is given no rows is written empty (an empty table), so that
// a load logs nothing for the tables a test does not care about. The text file also holds the
// words of the sample templates' fixed labels (SampleLabels.h) under the ids the test leaves free.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "support/TableEncoder.h"

namespace testsupport {

class TableFixture {
public:
    // Files go to <packaged>/templates/.
    explicit TableFixture(std::string packagedFolder);

    // The rows of one table file ("sound.bytes"), written by Write.
    TableEncoder& Table(const std::string& fileName);
    // A LANGUAGE row holding the text in every language column.
    TableFixture& Text(uint32_t id, const std::string& text);
    // Leaves a registered file out instead of writing it empty.
    TableFixture& Omit(const std::string& fileName);

    // Writes the given tables, every other registered table empty, and language.bytes.
    void Write();
    // Writes, then loads fresh managers: the tables, then the texts, stepping frames until each
    // reports (at most maxFrames each). False when one did not report.
    bool Load(int maxFrames = 20);
    // Loads fresh managers from what is on disk now.
    static bool LoadTemplates(int maxFrames = 20);
    static bool LoadTexts(int maxFrames = 20);

    // The client's language, as the package configuration sets it ("English", "Japanese", ...).
    static void SetLanguage(const std::string& packagedFolder, const std::string& language);
    // Puts the file loader into the scene when none is registered (the start scene has one).
    static void EnsureFileLoader();

    const std::string& Folder() const { return mFolder; }

private:
    std::string mFolder;
    std::map<std::string, TableEncoder> mTables;
    std::map<std::string, bool> mOmitted;
    TableEncoder mLanguage;
    std::set<uint32_t> mTextIds;
};

}  // namespace testsupport
