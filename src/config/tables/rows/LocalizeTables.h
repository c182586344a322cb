#pragma once
// Localized texts: the texts of each language and the texts shared by all of them.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

struct LANGUAGE : TableRecord {
    static constexpr std::string_view kTableName = "LANGUAGE";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string CHINESE;
    std::string JAPANESE;
    std::string TRADITIONAL;
    std::string ENGLISH;

    using Fields = FieldList<
        Field<1, &LANGUAGE::type, NonZero, "type">,
        Field<2, &LANGUAGE::id, Always, "id">,
        Field<3, &LANGUAGE::CHINESE, NonEmpty, "CHINESE">,
        Field<4, &LANGUAGE::JAPANESE, NonEmpty, "JAPANESE">,
        Field<5, &LANGUAGE::TRADITIONAL, NonEmpty, "TRADITIONAL">,
        Field<6, &LANGUAGE::ENGLISH, NonEmpty, "ENGLISH">>;
};

struct LANGUAGE_ARRAY : TableArray<LANGUAGE> {
    static constexpr std::string_view kTableName = "LANGUAGE_ARRAY";
};

struct LOCALIZE : TableRecord {
    static constexpr std::string_view kTableName = "LOCALIZE";

    uint32_t id = 0;
    NullableString text;

    using Fields = FieldList<
        Field<1, &LOCALIZE::id, Always, "id">,
        Field<2, &LOCALIZE::text, Present, "text">>;
};

struct LOCALIZE_ARRAY : TableArray<LOCALIZE> {
    static constexpr std::string_view kTableName = "LOCALIZE_ARRAY";
};

}  // namespace tvrtemplate
