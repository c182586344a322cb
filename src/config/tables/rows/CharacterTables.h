/*
 * Describes cards, curves, fragments, people, pictures, items and name parts as structs whose
 * members are mirrored by a compile-time column list. Each Field entry ties one member to a
 * number, a tag and a name, so generic table code can visit a row without knowing its struct, and
 * an _ARRAY struct wraps each row through TableArray. Numbers start at zero and plain strings and
 * vectors start empty, so a default-built row holds no indeterminate number. Adding a column takes
 * two edits, the member first and then its Field entry below it. Nothing in these structs compares
 * a name string with the member it stands for. Columns such as character_id are plain numbers, and
 * no struct here checks that a matching row exists.
 */
#pragma once
// Cards and people: cards, level curves, fragments, people, pictures, experience items,
// dismantling yields and parts of random names.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// One card.
struct CHARACTER : TableRecord {
    // A static constexpr member is implicitly inline from C++17 on, so this header can be included
    // in many source files without a separate definition. The view points at a string literal,
    // which lives as long as the program, so copies of it stay valid.
    static constexpr std::string_view kTableName = "CHARACTER";

    // Tagged NonZero here and in USERNAME, while the other six rows of this header tag type as
    // Always. Do not assume one tag for a column name across rows. The id column, by contrast, is
    // tagged Always in all eight.
    uint32_t type = 0;
    uint32_t id = 0;
    // Held as a number and not as a pointer or an embedded PEOPLE row, so copying a card copies
    // just this value. Any lookup has to cope with a value that matches no row, including the
    // default 0.
    uint32_t people = 0;
    // A uint32_t in each row of this header that has a txt_name, so it is not the text itself and
    // cannot be shown directly.
    uint32_t txt_name = 0;
    uint32_t cg1 = 0;
    uint32_t cg2 = 0;
    // Tagged NonZero here, but Always in CHARACTER_PIECE and EXPERIENCEITEM. Copying this Field
    // line to another row, or the reverse, would bring the wrong tag along.
    uint32_t quality = 0;
    uint32_t star = 0;
    // A uint32_t, not a bool. Comparing it with 1 differs from testing it for non-zero if a table
    // ever holds another value.
    uint32_t if_battle = 0;
    // Six separate vectors in columns 10 to 15, so break number K sits in column 9 + K: break4 is
    // column 9 + 4 = 13. Each vector has its own length and may be empty, so check the size of the
    // one being read and not that of a neighbour.
    std::vector<float> break1;
    std::vector<float> break2;
    std::vector<float> break3;
    std::vector<float> break4;
    std::vector<float> break5;
    std::vector<float> break6;
    // Starts the first of five blocks with the same layout: one uint32_t followed by six floats,
    // seven columns in all. The blocks begin at columns 16, 23, 30, 37 and 44, so with blocks
    // counted from 0, block B begins at 16 + 7 * B and its up number K is at 16 + 7 * B + K. For
    // example, wei is block 2, which puts wei_up4 at 16 + 14 + 4 = 34.
    uint32_t se = 0;
    // A float, while the first member of the block is a uint32_t. Arithmetic between them converts
    // the integer to float, which is exact for every integer only up to 16,777,216. Use double
    // where larger values must stay exact.
    float se_up1 = 0.0f;
    float se_up2 = 0.0f;
    float se_up3 = 0.0f;
    float se_up4 = 0.0f;
    float se_up5 = 0.0f;
    // Ends the first block at column 16 + 6 = 22. A seventh step would not fit without renumbering
    // everything after it, because column 23 already belongs to xiang.
    float se_up6 = 0.0f;
    // Block 1, starting at 16 + 7 = 23. Its six floats take columns 24 to 29.
    uint32_t xiang = 0;
    float xiang_up1 = 0.0f;
    float xiang_up2 = 0.0f;
    float xiang_up3 = 0.0f;
    float xiang_up4 = 0.0f;
    float xiang_up5 = 0.0f;
    float xiang_up6 = 0.0f;
    // Block 2, starting at 16 + 14 = 30. Its six floats take columns 31 to 36.
    uint32_t wei = 0;
    float wei_up1 = 0.0f;
    float wei_up2 = 0.0f;
    float wei_up3 = 0.0f;
    float wei_up4 = 0.0f;
    float wei_up5 = 0.0f;
    float wei_up6 = 0.0f;
    // Block 3, starting at 16 + 21 = 37. Its six floats take columns 38 to 43, so yi_up3 is 37 + 3
    // = 40.
    uint32_t yi = 0;
    float yi_up1 = 0.0f;
    float yi_up2 = 0.0f;
    float yi_up3 = 0.0f;
    float yi_up4 = 0.0f;
    float yi_up5 = 0.0f;
    float yi_up6 = 0.0f;
    // Block 4, the last one, starting at 16 + 28 = 44. Its six floats take columns 45 to 50.
    uint32_t xing = 0;
    float xing_up1 = 0.0f;
    float xing_up2 = 0.0f;
    float xing_up3 = 0.0f;
    float xing_up4 = 0.0f;
    float xing_up5 = 0.0f;
    float xing_up6 = 0.0f;
    // The first column after the five blocks: 16 + 5 * 7 = 51. It is a single number, so the card
    // holds no curve values of its own and a reader has to find them elsewhere.
    uint32_t level_curve = 0;
    // One of three NullableString members in this header, all named path and all tagged Present.
    // It is not a std::string, so do not swap the type without also revisiting the tag, because
    // the plain strings here use NonEmpty.
    NullableString path;
    // Together with id, txt_desc_type and txt_desc are the only columns of this row tagged Always.
    // The remaining number columns are NonZero.
    uint32_t txt_desc_type = 0;
    uint32_t txt_desc = 0;
    // Four separate vectors in the order param, num, type, id, at columns 55 to 58. That differs
    // from DESTROY, where the order is type, id, num, so code that handles both should go by
    // member name and not by position. No common length is enforced; for a shared index, stay
    // below the smallest of the sizes involved.
    std::vector<uint32_t> reward_param;
    std::vector<uint32_t> reward_num;
    std::vector<uint32_t> reward_type;
    std::vector<uint32_t> reward_id;
    // The last column, number 59. A further column would go after it as 60, which leaves the
    // existing numbers as they are. Inserting one earlier would shift those that follow and change
    // what any code keyed on a column number sees.
    uint32_t unlock_food = 0;

    using Fields = FieldList<
        Field<1, &CHARACTER::type, NonZero, "type">,
        Field<2, &CHARACTER::id, Always, "id">,
        Field<3, &CHARACTER::people, NonZero, "people">,
        Field<4, &CHARACTER::txt_name, NonZero, "txt_name">,
        Field<5, &CHARACTER::cg1, NonZero, "cg1">,
        Field<6, &CHARACTER::cg2, NonZero, "cg2">,
        Field<7, &CHARACTER::quality, NonZero, "quality">,
        Field<8, &CHARACTER::star, NonZero, "star">,
        Field<9, &CHARACTER::if_battle, NonZero, "if_battle">,
        Field<10, &CHARACTER::break1, Each, "break1">,
        Field<11, &CHARACTER::break2, Each, "break2">,
        Field<12, &CHARACTER::break3, Each, "break3">,
        Field<13, &CHARACTER::break4, Each, "break4">,
        Field<14, &CHARACTER::break5, Each, "break5">,
        Field<15, &CHARACTER::break6, Each, "break6">,
        Field<16, &CHARACTER::se, NonZero, "se">,
        Field<17, &CHARACTER::se_up1, NonZero, "se_up1">,
        Field<18, &CHARACTER::se_up2, NonZero, "se_up2">,
        Field<19, &CHARACTER::se_up3, NonZero, "se_up3">,
        Field<20, &CHARACTER::se_up4, NonZero, "se_up4">,
        Field<21, &CHARACTER::se_up5, NonZero, "se_up5">,
        Field<22, &CHARACTER::se_up6, NonZero, "se_up6">,
        Field<23, &CHARACTER::xiang, NonZero, "xiang">,
        Field<24, &CHARACTER::xiang_up1, NonZero, "xiang_up1">,
        Field<25, &CHARACTER::xiang_up2, NonZero, "xiang_up2">,
        Field<26, &CHARACTER::xiang_up3, NonZero, "xiang_up3">,
        Field<27, &CHARACTER::xiang_up4, NonZero, "xiang_up4">,
        Field<28, &CHARACTER::xiang_up5, NonZero, "xiang_up5">,
        Field<29, &CHARACTER::xiang_up6, NonZero, "xiang_up6">,
        Field<30, &CHARACTER::wei, NonZero, "wei">,
        Field<31, &CHARACTER::wei_up1, NonZero, "wei_up1">,
        Field<32, &CHARACTER::wei_up2, NonZero, "wei_up2">,
        Field<33, &CHARACTER::wei_up3, NonZero, "wei_up3">,
        Field<34, &CHARACTER::wei_up4, NonZero, "wei_up4">,
        Field<35, &CHARACTER::wei_up5, NonZero, "wei_up5">,
        Field<36, &CHARACTER::wei_up6, NonZero, "wei_up6">,
        Field<37, &CHARACTER::yi, NonZero, "yi">,
        Field<38, &CHARACTER::yi_up1, NonZero, "yi_up1">,
        Field<39, &CHARACTER::yi_up2, NonZero, "yi_up2">,
        Field<40, &CHARACTER::yi_up3, NonZero, "yi_up3">,
        Field<41, &CHARACTER::yi_up4, NonZero, "yi_up4">,
        Field<42, &CHARACTER::yi_up5, NonZero, "yi_up5">,
        Field<43, &CHARACTER::yi_up6, NonZero, "yi_up6">,
        Field<44, &CHARACTER::xing, NonZero, "xing">,
        Field<45, &CHARACTER::xing_up1, NonZero, "xing_up1">,
        Field<46, &CHARACTER::xing_up2, NonZero, "xing_up2">,
        Field<47, &CHARACTER::xing_up3, NonZero, "xing_up3">,
        Field<48, &CHARACTER::xing_up4, NonZero, "xing_up4">,
        Field<49, &CHARACTER::xing_up5, NonZero, "xing_up5">,
        Field<50, &CHARACTER::xing_up6, NonZero, "xing_up6">,
        Field<51, &CHARACTER::level_curve, NonZero, "level_curve">,
        Field<52, &CHARACTER::path, Present, "path">,
        Field<53, &CHARACTER::txt_desc_type, Always, "txt_desc_type">,
        Field<54, &CHARACTER::txt_desc, Always, "txt_desc">,
        Field<55, &CHARACTER::reward_param, Each, "reward_param">,
        Field<56, &CHARACTER::reward_num, Each, "reward_num">,
        Field<57, &CHARACTER::reward_type, Each, "reward_type">,
        Field<58, &CHARACTER::reward_id, Each, "reward_id">,
        Field<59, &CHARACTER::unlock_food, NonZero, "unlock_food">>;
};

// CHARACTER must be complete at this point, since the base class TableArray<CHARACTER> is
// instantiated here. Moving this struct above the row would not compile.
struct CHARACTER_ARRAY : TableArray<CHARACTER> {
    static constexpr std::string_view kTableName = "CHARACTER_ARRAY";
};

// One kind of card fragment.
struct CHARACTER_PIECE : TableRecord {
    // The row name itself contains an underscore. Code that derives a row name from an array name
    // therefore has to remove the _ARRAY ending and must not cut at the first underscore:
    // CHARACTER_PIECE_ARRAY would otherwise give CHARACTER.
    static constexpr std::string_view kTableName = "CHARACTER_PIECE";

    // Tagged Always, unlike type in CHARACTER, although the two rows are closely related.
    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    // A plain number with default 0. The struct does not embed the card, so a lookup can fail and
    // the caller has to handle that.
    uint32_t character_id = 0;
    // Starts at 0, so code that divides by this value must rule out zero first. A default-built
    // row has exactly that value.
    uint32_t amount = 0;
    // Sits in column 6 here but in column 52 in CHARACTER. The same name has a different number in
    // each row, so column numbers cannot be shared between tables.
    NullableString path;
    uint32_t txt_desc_type = 0;
    uint32_t txt_desc = 0;
    // Tagged Always, as are txt_desc_type, txt_desc and txt_pray_desc around it. Just txt_name,
    // character_id and amount are tagged NonZero in this row.
    uint32_t quality = 0;
    // Column 10, the last one, and found in no other row of this header. Code shared by rows that
    // have txt_desc cannot expect this member as well.
    uint32_t txt_pray_desc = 0;

    using Fields = FieldList<
        Field<1, &CHARACTER_PIECE::type, Always, "type">,
        Field<2, &CHARACTER_PIECE::id, Always, "id">,
        Field<3, &CHARACTER_PIECE::txt_name, NonZero, "txt_name">,
        Field<4, &CHARACTER_PIECE::character_id, NonZero, "character_id">,
        Field<5, &CHARACTER_PIECE::amount, NonZero, "amount">,
        Field<6, &CHARACTER_PIECE::path, Present, "path">,
        Field<7, &CHARACTER_PIECE::txt_desc_type, Always, "txt_desc_type">,
        Field<8, &CHARACTER_PIECE::txt_desc, Always, "txt_desc">,
        Field<9, &CHARACTER_PIECE::quality, Always, "quality">,
        Field<10, &CHARACTER_PIECE::txt_pray_desc, Always, "txt_pray_desc">>;
};

// A separate type from CHARACTER_ARRAY with no inheritance between them, so one cannot be passed
// where the other is expected.
struct CHARACTER_PIECE_ARRAY : TableArray<CHARACTER_PIECE> {
    static constexpr std::string_view kTableName = "CHARACTER_PIECE_ARRAY";
};

// One experience curve.
struct CHARALVCURVE : TableRecord {
    // The name must match what table lookup code expects letter for letter. It is a string
    // literal, so renaming the struct leaves it unchanged.
    static constexpr std::string_view kTableName = "CHARALVCURVE";

    // The type and id columns come first and shift the levels by two, so level N is column N + 2.
    // Both are tagged Always, while all 209 level columns are tagged NonZero.
    uint32_t type = 0;
    uint32_t id = 0;
    // Level 1 is column 1 + 2 = 3. The levels are 209 separate members and not an array, so
    // stepping a pointer from one to the next is undefined behaviour. To reach a level chosen at
    // run time, go through the member pointers in Fields or a switch.
    uint32_t character_exp_level_1 = 0;
    // The struct does not require later levels to be larger than earlier ones. Code that searches
    // the curve by bisection has to establish that order first.
    uint32_t character_exp_level_2 = 0;
    uint32_t character_exp_level_3 = 0;
    uint32_t character_exp_level_4 = 0;
    uint32_t character_exp_level_5 = 0;
    uint32_t character_exp_level_6 = 0;
    uint32_t character_exp_level_7 = 0;
    uint32_t character_exp_level_8 = 0;
    uint32_t character_exp_level_9 = 0;
    uint32_t character_exp_level_10 = 0;
    uint32_t character_exp_level_11 = 0;
    uint32_t character_exp_level_12 = 0;
    uint32_t character_exp_level_13 = 0;
    uint32_t character_exp_level_14 = 0;
    uint32_t character_exp_level_15 = 0;
    uint32_t character_exp_level_16 = 0;
    uint32_t character_exp_level_17 = 0;
    uint32_t character_exp_level_18 = 0;
    uint32_t character_exp_level_19 = 0;
    uint32_t character_exp_level_20 = 0;
    uint32_t character_exp_level_21 = 0;
    uint32_t character_exp_level_22 = 0;
    uint32_t character_exp_level_23 = 0;
    uint32_t character_exp_level_24 = 0;
    uint32_t character_exp_level_25 = 0;
    uint32_t character_exp_level_26 = 0;
    uint32_t character_exp_level_27 = 0;
    uint32_t character_exp_level_28 = 0;
    uint32_t character_exp_level_29 = 0;
    uint32_t character_exp_level_30 = 0;
    uint32_t character_exp_level_31 = 0;
    uint32_t character_exp_level_32 = 0;
    uint32_t character_exp_level_33 = 0;
    uint32_t character_exp_level_34 = 0;
    uint32_t character_exp_level_35 = 0;
    uint32_t character_exp_level_36 = 0;
    uint32_t character_exp_level_37 = 0;
    uint32_t character_exp_level_38 = 0;
    uint32_t character_exp_level_39 = 0;
    uint32_t character_exp_level_40 = 0;
    uint32_t character_exp_level_41 = 0;
    uint32_t character_exp_level_42 = 0;
    uint32_t character_exp_level_43 = 0;
    uint32_t character_exp_level_44 = 0;
    uint32_t character_exp_level_45 = 0;
    uint32_t character_exp_level_46 = 0;
    uint32_t character_exp_level_47 = 0;
    uint32_t character_exp_level_48 = 0;
    uint32_t character_exp_level_49 = 0;
    // Adding up many levels in a uint32_t wraps around past 4,294,967,295 without any error. Use a
    // 64-bit type for a running total.
    uint32_t character_exp_level_50 = 0;
    uint32_t character_exp_level_51 = 0;
    uint32_t character_exp_level_52 = 0;
    uint32_t character_exp_level_53 = 0;
    uint32_t character_exp_level_54 = 0;
    uint32_t character_exp_level_55 = 0;
    uint32_t character_exp_level_56 = 0;
    uint32_t character_exp_level_57 = 0;
    uint32_t character_exp_level_58 = 0;
    uint32_t character_exp_level_59 = 0;
    uint32_t character_exp_level_60 = 0;
    uint32_t character_exp_level_61 = 0;
    uint32_t character_exp_level_62 = 0;
    uint32_t character_exp_level_63 = 0;
    uint32_t character_exp_level_64 = 0;
    uint32_t character_exp_level_65 = 0;
    uint32_t character_exp_level_66 = 0;
    uint32_t character_exp_level_67 = 0;
    uint32_t character_exp_level_68 = 0;
    uint32_t character_exp_level_69 = 0;
    uint32_t character_exp_level_70 = 0;
    uint32_t character_exp_level_71 = 0;
    uint32_t character_exp_level_72 = 0;
    uint32_t character_exp_level_73 = 0;
    uint32_t character_exp_level_74 = 0;
    uint32_t character_exp_level_75 = 0;
    uint32_t character_exp_level_76 = 0;
    uint32_t character_exp_level_77 = 0;
    uint32_t character_exp_level_78 = 0;
    uint32_t character_exp_level_79 = 0;
    uint32_t character_exp_level_80 = 0;
    uint32_t character_exp_level_81 = 0;
    uint32_t character_exp_level_82 = 0;
    uint32_t character_exp_level_83 = 0;
    uint32_t character_exp_level_84 = 0;
    uint32_t character_exp_level_85 = 0;
    uint32_t character_exp_level_86 = 0;
    uint32_t character_exp_level_87 = 0;
    uint32_t character_exp_level_88 = 0;
    uint32_t character_exp_level_89 = 0;
    uint32_t character_exp_level_90 = 0;
    uint32_t character_exp_level_91 = 0;
    uint32_t character_exp_level_92 = 0;
    uint32_t character_exp_level_93 = 0;
    uint32_t character_exp_level_94 = 0;
    uint32_t character_exp_level_95 = 0;
    uint32_t character_exp_level_96 = 0;
    uint32_t character_exp_level_97 = 0;
    uint32_t character_exp_level_98 = 0;
    uint32_t character_exp_level_99 = 0;
    // Level 100 is column 102. The names have no leading zeros, so sorting them as text puts
    // character_exp_level_100 right after character_exp_level_10 and before character_exp_level_2.
    // Sort by column number instead.
    uint32_t character_exp_level_100 = 0;
    uint32_t character_exp_level_101 = 0;
    uint32_t character_exp_level_102 = 0;
    uint32_t character_exp_level_103 = 0;
    uint32_t character_exp_level_104 = 0;
    uint32_t character_exp_level_105 = 0;
    uint32_t character_exp_level_106 = 0;
    uint32_t character_exp_level_107 = 0;
    uint32_t character_exp_level_108 = 0;
    uint32_t character_exp_level_109 = 0;
    uint32_t character_exp_level_110 = 0;
    uint32_t character_exp_level_111 = 0;
    uint32_t character_exp_level_112 = 0;
    uint32_t character_exp_level_113 = 0;
    uint32_t character_exp_level_114 = 0;
    uint32_t character_exp_level_115 = 0;
    uint32_t character_exp_level_116 = 0;
    uint32_t character_exp_level_117 = 0;
    uint32_t character_exp_level_118 = 0;
    uint32_t character_exp_level_119 = 0;
    uint32_t character_exp_level_120 = 0;
    uint32_t character_exp_level_121 = 0;
    uint32_t character_exp_level_122 = 0;
    uint32_t character_exp_level_123 = 0;
    uint32_t character_exp_level_124 = 0;
    uint32_t character_exp_level_125 = 0;
    uint32_t character_exp_level_126 = 0;
    uint32_t character_exp_level_127 = 0;
    uint32_t character_exp_level_128 = 0;
    uint32_t character_exp_level_129 = 0;
    uint32_t character_exp_level_130 = 0;
    uint32_t character_exp_level_131 = 0;
    uint32_t character_exp_level_132 = 0;
    uint32_t character_exp_level_133 = 0;
    uint32_t character_exp_level_134 = 0;
    uint32_t character_exp_level_135 = 0;
    uint32_t character_exp_level_136 = 0;
    uint32_t character_exp_level_137 = 0;
    uint32_t character_exp_level_138 = 0;
    uint32_t character_exp_level_139 = 0;
    uint32_t character_exp_level_140 = 0;
    uint32_t character_exp_level_141 = 0;
    uint32_t character_exp_level_142 = 0;
    uint32_t character_exp_level_143 = 0;
    uint32_t character_exp_level_144 = 0;
    uint32_t character_exp_level_145 = 0;
    uint32_t character_exp_level_146 = 0;
    uint32_t character_exp_level_147 = 0;
    uint32_t character_exp_level_148 = 0;
    uint32_t character_exp_level_149 = 0;
    // Level 150 is column 152. The member, the pointer and the name string each repeat the level
    // number, so a slip in one of them can still compile. When editing, check all three together
    // with the column number.
    uint32_t character_exp_level_150 = 0;
    uint32_t character_exp_level_151 = 0;
    uint32_t character_exp_level_152 = 0;
    uint32_t character_exp_level_153 = 0;
    uint32_t character_exp_level_154 = 0;
    uint32_t character_exp_level_155 = 0;
    uint32_t character_exp_level_156 = 0;
    uint32_t character_exp_level_157 = 0;
    uint32_t character_exp_level_158 = 0;
    uint32_t character_exp_level_159 = 0;
    uint32_t character_exp_level_160 = 0;
    uint32_t character_exp_level_161 = 0;
    uint32_t character_exp_level_162 = 0;
    uint32_t character_exp_level_163 = 0;
    uint32_t character_exp_level_164 = 0;
    uint32_t character_exp_level_165 = 0;
    uint32_t character_exp_level_166 = 0;
    uint32_t character_exp_level_167 = 0;
    uint32_t character_exp_level_168 = 0;
    uint32_t character_exp_level_169 = 0;
    uint32_t character_exp_level_170 = 0;
    uint32_t character_exp_level_171 = 0;
    uint32_t character_exp_level_172 = 0;
    uint32_t character_exp_level_173 = 0;
    uint32_t character_exp_level_174 = 0;
    uint32_t character_exp_level_175 = 0;
    uint32_t character_exp_level_176 = 0;
    uint32_t character_exp_level_177 = 0;
    uint32_t character_exp_level_178 = 0;
    uint32_t character_exp_level_179 = 0;
    uint32_t character_exp_level_180 = 0;
    uint32_t character_exp_level_181 = 0;
    uint32_t character_exp_level_182 = 0;
    uint32_t character_exp_level_183 = 0;
    uint32_t character_exp_level_184 = 0;
    uint32_t character_exp_level_185 = 0;
    uint32_t character_exp_level_186 = 0;
    uint32_t character_exp_level_187 = 0;
    uint32_t character_exp_level_188 = 0;
    uint32_t character_exp_level_189 = 0;
    uint32_t character_exp_level_190 = 0;
    uint32_t character_exp_level_191 = 0;
    uint32_t character_exp_level_192 = 0;
    uint32_t character_exp_level_193 = 0;
    uint32_t character_exp_level_194 = 0;
    uint32_t character_exp_level_195 = 0;
    uint32_t character_exp_level_196 = 0;
    uint32_t character_exp_level_197 = 0;
    uint32_t character_exp_level_198 = 0;
    uint32_t character_exp_level_199 = 0;
    // Level 200 is column 202. Levels that were never filled stay at 0, so a zero here can mean
    // either an unset level or a stored zero.
    uint32_t character_exp_level_200 = 0;
    uint32_t character_exp_level_201 = 0;
    uint32_t character_exp_level_202 = 0;
    uint32_t character_exp_level_203 = 0;
    uint32_t character_exp_level_204 = 0;
    uint32_t character_exp_level_205 = 0;
    uint32_t character_exp_level_206 = 0;
    uint32_t character_exp_level_207 = 0;
    uint32_t character_exp_level_208 = 0;
    // The last level, in column 209 + 2 = 211. Going further means adding a member after this one
    // and a Field with number 212. A reader must reject levels below 1 or above 209, because there
    // is no member for them. The 211 numbers of this row take 211 * 4 = 844 bytes, so pass it by
    // reference where a copy is not needed.
    uint32_t character_exp_level_209 = 0;

    using Fields = FieldList<
        Field<1, &CHARALVCURVE::type, Always, "type">,
        Field<2, &CHARALVCURVE::id, Always, "id">,
        Field<3, &CHARALVCURVE::character_exp_level_1, NonZero, "character_exp_level_1">,
        Field<4, &CHARALVCURVE::character_exp_level_2, NonZero, "character_exp_level_2">,
        Field<5, &CHARALVCURVE::character_exp_level_3, NonZero, "character_exp_level_3">,
        Field<6, &CHARALVCURVE::character_exp_level_4, NonZero, "character_exp_level_4">,
        Field<7, &CHARALVCURVE::character_exp_level_5, NonZero, "character_exp_level_5">,
        Field<8, &CHARALVCURVE::character_exp_level_6, NonZero, "character_exp_level_6">,
        Field<9, &CHARALVCURVE::character_exp_level_7, NonZero, "character_exp_level_7">,
        Field<10, &CHARALVCURVE::character_exp_level_8, NonZero, "character_exp_level_8">,
        Field<11, &CHARALVCURVE::character_exp_level_9, NonZero, "character_exp_level_9">,
        Field<12, &CHARALVCURVE::character_exp_level_10, NonZero, "character_exp_level_10">,
        Field<13, &CHARALVCURVE::character_exp_level_11, NonZero, "character_exp_level_11">,
        Field<14, &CHARALVCURVE::character_exp_level_12, NonZero, "character_exp_level_12">,
        Field<15, &CHARALVCURVE::character_exp_level_13, NonZero, "character_exp_level_13">,
        Field<16, &CHARALVCURVE::character_exp_level_14, NonZero, "character_exp_level_14">,
        Field<17, &CHARALVCURVE::character_exp_level_15, NonZero, "character_exp_level_15">,
        Field<18, &CHARALVCURVE::character_exp_level_16, NonZero, "character_exp_level_16">,
        Field<19, &CHARALVCURVE::character_exp_level_17, NonZero, "character_exp_level_17">,
        Field<20, &CHARALVCURVE::character_exp_level_18, NonZero, "character_exp_level_18">,
        Field<21, &CHARALVCURVE::character_exp_level_19, NonZero, "character_exp_level_19">,
        Field<22, &CHARALVCURVE::character_exp_level_20, NonZero, "character_exp_level_20">,
        Field<23, &CHARALVCURVE::character_exp_level_21, NonZero, "character_exp_level_21">,
        Field<24, &CHARALVCURVE::character_exp_level_22, NonZero, "character_exp_level_22">,
        Field<25, &CHARALVCURVE::character_exp_level_23, NonZero, "character_exp_level_23">,
        Field<26, &CHARALVCURVE::character_exp_level_24, NonZero, "character_exp_level_24">,
        Field<27, &CHARALVCURVE::character_exp_level_25, NonZero, "character_exp_level_25">,
        Field<28, &CHARALVCURVE::character_exp_level_26, NonZero, "character_exp_level_26">,
        Field<29, &CHARALVCURVE::character_exp_level_27, NonZero, "character_exp_level_27">,
        Field<30, &CHARALVCURVE::character_exp_level_28, NonZero, "character_exp_level_28">,
        Field<31, &CHARALVCURVE::character_exp_level_29, NonZero, "character_exp_level_29">,
        Field<32, &CHARALVCURVE::character_exp_level_30, NonZero, "character_exp_level_30">,
        Field<33, &CHARALVCURVE::character_exp_level_31, NonZero, "character_exp_level_31">,
        Field<34, &CHARALVCURVE::character_exp_level_32, NonZero, "character_exp_level_32">,
        Field<35, &CHARALVCURVE::character_exp_level_33, NonZero, "character_exp_level_33">,
        Field<36, &CHARALVCURVE::character_exp_level_34, NonZero, "character_exp_level_34">,
        Field<37, &CHARALVCURVE::character_exp_level_35, NonZero, "character_exp_level_35">,
        Field<38, &CHARALVCURVE::character_exp_level_36, NonZero, "character_exp_level_36">,
        Field<39, &CHARALVCURVE::character_exp_level_37, NonZero, "character_exp_level_37">,
        Field<40, &CHARALVCURVE::character_exp_level_38, NonZero, "character_exp_level_38">,
        Field<41, &CHARALVCURVE::character_exp_level_39, NonZero, "character_exp_level_39">,
        Field<42, &CHARALVCURVE::character_exp_level_40, NonZero, "character_exp_level_40">,
        Field<43, &CHARALVCURVE::character_exp_level_41, NonZero, "character_exp_level_41">,
        Field<44, &CHARALVCURVE::character_exp_level_42, NonZero, "character_exp_level_42">,
        Field<45, &CHARALVCURVE::character_exp_level_43, NonZero, "character_exp_level_43">,
        Field<46, &CHARALVCURVE::character_exp_level_44, NonZero, "character_exp_level_44">,
        Field<47, &CHARALVCURVE::character_exp_level_45, NonZero, "character_exp_level_45">,
        Field<48, &CHARALVCURVE::character_exp_level_46, NonZero, "character_exp_level_46">,
        Field<49, &CHARALVCURVE::character_exp_level_47, NonZero, "character_exp_level_47">,
        Field<50, &CHARALVCURVE::character_exp_level_48, NonZero, "character_exp_level_48">,
        Field<51, &CHARALVCURVE::character_exp_level_49, NonZero, "character_exp_level_49">,
        Field<52, &CHARALVCURVE::character_exp_level_50, NonZero, "character_exp_level_50">,
        Field<53, &CHARALVCURVE::character_exp_level_51, NonZero, "character_exp_level_51">,
        Field<54, &CHARALVCURVE::character_exp_level_52, NonZero, "character_exp_level_52">,
        Field<55, &CHARALVCURVE::character_exp_level_53, NonZero, "character_exp_level_53">,
        Field<56, &CHARALVCURVE::character_exp_level_54, NonZero, "character_exp_level_54">,
        Field<57, &CHARALVCURVE::character_exp_level_55, NonZero, "character_exp_level_55">,
        Field<58, &CHARALVCURVE::character_exp_level_56, NonZero, "character_exp_level_56">,
        Field<59, &CHARALVCURVE::character_exp_level_57, NonZero, "character_exp_level_57">,
        Field<60, &CHARALVCURVE::character_exp_level_58, NonZero, "character_exp_level_58">,
        Field<61, &CHARALVCURVE::character_exp_level_59, NonZero, "character_exp_level_59">,
        Field<62, &CHARALVCURVE::character_exp_level_60, NonZero, "character_exp_level_60">,
        Field<63, &CHARALVCURVE::character_exp_level_61, NonZero, "character_exp_level_61">,
        Field<64, &CHARALVCURVE::character_exp_level_62, NonZero, "character_exp_level_62">,
        Field<65, &CHARALVCURVE::character_exp_level_63, NonZero, "character_exp_level_63">,
        Field<66, &CHARALVCURVE::character_exp_level_64, NonZero, "character_exp_level_64">,
        Field<67, &CHARALVCURVE::character_exp_level_65, NonZero, "character_exp_level_65">,
        Field<68, &CHARALVCURVE::character_exp_level_66, NonZero, "character_exp_level_66">,
        Field<69, &CHARALVCURVE::character_exp_level_67, NonZero, "character_exp_level_67">,
        Field<70, &CHARALVCURVE::character_exp_level_68, NonZero, "character_exp_level_68">,
        Field<71, &CHARALVCURVE::character_exp_level_69, NonZero, "character_exp_level_69">,
        Field<72, &CHARALVCURVE::character_exp_level_70, NonZero, "character_exp_level_70">,
        Field<73, &CHARALVCURVE::character_exp_level_71, NonZero, "character_exp_level_71">,
        Field<74, &CHARALVCURVE::character_exp_level_72, NonZero, "character_exp_level_72">,
        Field<75, &CHARALVCURVE::character_exp_level_73, NonZero, "character_exp_level_73">,
        Field<76, &CHARALVCURVE::character_exp_level_74, NonZero, "character_exp_level_74">,
        Field<77, &CHARALVCURVE::character_exp_level_75, NonZero, "character_exp_level_75">,
        Field<78, &CHARALVCURVE::character_exp_level_76, NonZero, "character_exp_level_76">,
        Field<79, &CHARALVCURVE::character_exp_level_77, NonZero, "character_exp_level_77">,
        Field<80, &CHARALVCURVE::character_exp_level_78, NonZero, "character_exp_level_78">,
        Field<81, &CHARALVCURVE::character_exp_level_79, NonZero, "character_exp_level_79">,
        Field<82, &CHARALVCURVE::character_exp_level_80, NonZero, "character_exp_level_80">,
        Field<83, &CHARALVCURVE::character_exp_level_81, NonZero, "character_exp_level_81">,
        Field<84, &CHARALVCURVE::character_exp_level_82, NonZero, "character_exp_level_82">,
        Field<85, &CHARALVCURVE::character_exp_level_83, NonZero, "character_exp_level_83">,
        Field<86, &CHARALVCURVE::character_exp_level_84, NonZero, "character_exp_level_84">,
        Field<87, &CHARALVCURVE::character_exp_level_85, NonZero, "character_exp_level_85">,
        Field<88, &CHARALVCURVE::character_exp_level_86, NonZero, "character_exp_level_86">,
        Field<89, &CHARALVCURVE::character_exp_level_87, NonZero, "character_exp_level_87">,
        Field<90, &CHARALVCURVE::character_exp_level_88, NonZero, "character_exp_level_88">,
        Field<91, &CHARALVCURVE::character_exp_level_89, NonZero, "character_exp_level_89">,
        Field<92, &CHARALVCURVE::character_exp_level_90, NonZero, "character_exp_level_90">,
        Field<93, &CHARALVCURVE::character_exp_level_91, NonZero, "character_exp_level_91">,
        Field<94, &CHARALVCURVE::character_exp_level_92, NonZero, "character_exp_level_92">,
        Field<95, &CHARALVCURVE::character_exp_level_93, NonZero, "character_exp_level_93">,
        Field<96, &CHARALVCURVE::character_exp_level_94, NonZero, "character_exp_level_94">,
        Field<97, &CHARALVCURVE::character_exp_level_95, NonZero, "character_exp_level_95">,
        Field<98, &CHARALVCURVE::character_exp_level_96, NonZero, "character_exp_level_96">,
        Field<99, &CHARALVCURVE::character_exp_level_97, NonZero, "character_exp_level_97">,
        Field<100, &CHARALVCURVE::character_exp_level_98, NonZero, "character_exp_level_98">,
        Field<101, &CHARALVCURVE::character_exp_level_99, NonZero, "character_exp_level_99">,
        Field<102, &CHARALVCURVE::character_exp_level_100, NonZero, "character_exp_level_100">,
        Field<103, &CHARALVCURVE::character_exp_level_101, NonZero, "character_exp_level_101">,
        Field<104, &CHARALVCURVE::character_exp_level_102, NonZero, "character_exp_level_102">,
        Field<105, &CHARALVCURVE::character_exp_level_103, NonZero, "character_exp_level_103">,
        Field<106, &CHARALVCURVE::character_exp_level_104, NonZero, "character_exp_level_104">,
        Field<107, &CHARALVCURVE::character_exp_level_105, NonZero, "character_exp_level_105">,
        Field<108, &CHARALVCURVE::character_exp_level_106, NonZero, "character_exp_level_106">,
        Field<109, &CHARALVCURVE::character_exp_level_107, NonZero, "character_exp_level_107">,
        Field<110, &CHARALVCURVE::character_exp_level_108, NonZero, "character_exp_level_108">,
        Field<111, &CHARALVCURVE::character_exp_level_109, NonZero, "character_exp_level_109">,
        Field<112, &CHARALVCURVE::character_exp_level_110, NonZero, "character_exp_level_110">,
        Field<113, &CHARALVCURVE::character_exp_level_111, NonZero, "character_exp_level_111">,
        Field<114, &CHARALVCURVE::character_exp_level_112, NonZero, "character_exp_level_112">,
        Field<115, &CHARALVCURVE::character_exp_level_113, NonZero, "character_exp_level_113">,
        Field<116, &CHARALVCURVE::character_exp_level_114, NonZero, "character_exp_level_114">,
        Field<117, &CHARALVCURVE::character_exp_level_115, NonZero, "character_exp_level_115">,
        Field<118, &CHARALVCURVE::character_exp_level_116, NonZero, "character_exp_level_116">,
        Field<119, &CHARALVCURVE::character_exp_level_117, NonZero, "character_exp_level_117">,
        Field<120, &CHARALVCURVE::character_exp_level_118, NonZero, "character_exp_level_118">,
        Field<121, &CHARALVCURVE::character_exp_level_119, NonZero, "character_exp_level_119">,
        Field<122, &CHARALVCURVE::character_exp_level_120, NonZero, "character_exp_level_120">,
        Field<123, &CHARALVCURVE::character_exp_level_121, NonZero, "character_exp_level_121">,
        Field<124, &CHARALVCURVE::character_exp_level_122, NonZero, "character_exp_level_122">,
        Field<125, &CHARALVCURVE::character_exp_level_123, NonZero, "character_exp_level_123">,
        Field<126, &CHARALVCURVE::character_exp_level_124, NonZero, "character_exp_level_124">,
        Field<127, &CHARALVCURVE::character_exp_level_125, NonZero, "character_exp_level_125">,
        Field<128, &CHARALVCURVE::character_exp_level_126, NonZero, "character_exp_level_126">,
        Field<129, &CHARALVCURVE::character_exp_level_127, NonZero, "character_exp_level_127">,
        Field<130, &CHARALVCURVE::character_exp_level_128, NonZero, "character_exp_level_128">,
        Field<131, &CHARALVCURVE::character_exp_level_129, NonZero, "character_exp_level_129">,
        Field<132, &CHARALVCURVE::character_exp_level_130, NonZero, "character_exp_level_130">,
        Field<133, &CHARALVCURVE::character_exp_level_131, NonZero, "character_exp_level_131">,
        Field<134, &CHARALVCURVE::character_exp_level_132, NonZero, "character_exp_level_132">,
        Field<135, &CHARALVCURVE::character_exp_level_133, NonZero, "character_exp_level_133">,
        Field<136, &CHARALVCURVE::character_exp_level_134, NonZero, "character_exp_level_134">,
        Field<137, &CHARALVCURVE::character_exp_level_135, NonZero, "character_exp_level_135">,
        Field<138, &CHARALVCURVE::character_exp_level_136, NonZero, "character_exp_level_136">,
        Field<139, &CHARALVCURVE::character_exp_level_137, NonZero, "character_exp_level_137">,
        Field<140, &CHARALVCURVE::character_exp_level_138, NonZero, "character_exp_level_138">,
        Field<141, &CHARALVCURVE::character_exp_level_139, NonZero, "character_exp_level_139">,
        Field<142, &CHARALVCURVE::character_exp_level_140, NonZero, "character_exp_level_140">,
        Field<143, &CHARALVCURVE::character_exp_level_141, NonZero, "character_exp_level_141">,
        Field<144, &CHARALVCURVE::character_exp_level_142, NonZero, "character_exp_level_142">,
        Field<145, &CHARALVCURVE::character_exp_level_143, NonZero, "character_exp_level_143">,
        Field<146, &CHARALVCURVE::character_exp_level_144, NonZero, "character_exp_level_144">,
        Field<147, &CHARALVCURVE::character_exp_level_145, NonZero, "character_exp_level_145">,
        Field<148, &CHARALVCURVE::character_exp_level_146, NonZero, "character_exp_level_146">,
        Field<149, &CHARALVCURVE::character_exp_level_147, NonZero, "character_exp_level_147">,
        Field<150, &CHARALVCURVE::character_exp_level_148, NonZero, "character_exp_level_148">,
        Field<151, &CHARALVCURVE::character_exp_level_149, NonZero, "character_exp_level_149">,
        Field<152, &CHARALVCURVE::character_exp_level_150, NonZero, "character_exp_level_150">,
        Field<153, &CHARALVCURVE::character_exp_level_151, NonZero, "character_exp_level_151">,
        Field<154, &CHARALVCURVE::character_exp_level_152, NonZero, "character_exp_level_152">,
        Field<155, &CHARALVCURVE::character_exp_level_153, NonZero, "character_exp_level_153">,
        Field<156, &CHARALVCURVE::character_exp_level_154, NonZero, "character_exp_level_154">,
        Field<157, &CHARALVCURVE::character_exp_level_155, NonZero, "character_exp_level_155">,
        Field<158, &CHARALVCURVE::character_exp_level_156, NonZero, "character_exp_level_156">,
        Field<159, &CHARALVCURVE::character_exp_level_157, NonZero, "character_exp_level_157">,
        Field<160, &CHARALVCURVE::character_exp_level_158, NonZero, "character_exp_level_158">,
        Field<161, &CHARALVCURVE::character_exp_level_159, NonZero, "character_exp_level_159">,
        Field<162, &CHARALVCURVE::character_exp_level_160, NonZero, "character_exp_level_160">,
        Field<163, &CHARALVCURVE::character_exp_level_161, NonZero, "character_exp_level_161">,
        Field<164, &CHARALVCURVE::character_exp_level_162, NonZero, "character_exp_level_162">,
        Field<165, &CHARALVCURVE::character_exp_level_163, NonZero, "character_exp_level_163">,
        Field<166, &CHARALVCURVE::character_exp_level_164, NonZero, "character_exp_level_164">,
        Field<167, &CHARALVCURVE::character_exp_level_165, NonZero, "character_exp_level_165">,
        Field<168, &CHARALVCURVE::character_exp_level_166, NonZero, "character_exp_level_166">,
        Field<169, &CHARALVCURVE::character_exp_level_167, NonZero, "character_exp_level_167">,
        Field<170, &CHARALVCURVE::character_exp_level_168, NonZero, "character_exp_level_168">,
        Field<171, &CHARALVCURVE::character_exp_level_169, NonZero, "character_exp_level_169">,
        Field<172, &CHARALVCURVE::character_exp_level_170, NonZero, "character_exp_level_170">,
        Field<173, &CHARALVCURVE::character_exp_level_171, NonZero, "character_exp_level_171">,
        Field<174, &CHARALVCURVE::character_exp_level_172, NonZero, "character_exp_level_172">,
        Field<175, &CHARALVCURVE::character_exp_level_173, NonZero, "character_exp_level_173">,
        Field<176, &CHARALVCURVE::character_exp_level_174, NonZero, "character_exp_level_174">,
        Field<177, &CHARALVCURVE::character_exp_level_175, NonZero, "character_exp_level_175">,
        Field<178, &CHARALVCURVE::character_exp_level_176, NonZero, "character_exp_level_176">,
        Field<179, &CHARALVCURVE::character_exp_level_177, NonZero, "character_exp_level_177">,
        Field<180, &CHARALVCURVE::character_exp_level_178, NonZero, "character_exp_level_178">,
        Field<181, &CHARALVCURVE::character_exp_level_179, NonZero, "character_exp_level_179">,
        Field<182, &CHARALVCURVE::character_exp_level_180, NonZero, "character_exp_level_180">,
        Field<183, &CHARALVCURVE::character_exp_level_181, NonZero, "character_exp_level_181">,
        Field<184, &CHARALVCURVE::character_exp_level_182, NonZero, "character_exp_level_182">,
        Field<185, &CHARALVCURVE::character_exp_level_183, NonZero, "character_exp_level_183">,
        Field<186, &CHARALVCURVE::character_exp_level_184, NonZero, "character_exp_level_184">,
        Field<187, &CHARALVCURVE::character_exp_level_185, NonZero, "character_exp_level_185">,
        Field<188, &CHARALVCURVE::character_exp_level_186, NonZero, "character_exp_level_186">,
        Field<189, &CHARALVCURVE::character_exp_level_187, NonZero, "character_exp_level_187">,
        Field<190, &CHARALVCURVE::character_exp_level_188, NonZero, "character_exp_level_188">,
        Field<191, &CHARALVCURVE::character_exp_level_189, NonZero, "character_exp_level_189">,
        Field<192, &CHARALVCURVE::character_exp_level_190, NonZero, "character_exp_level_190">,
        Field<193, &CHARALVCURVE::character_exp_level_191, NonZero, "character_exp_level_191">,
        Field<194, &CHARALVCURVE::character_exp_level_192, NonZero, "character_exp_level_192">,
        Field<195, &CHARALVCURVE::character_exp_level_193, NonZero, "character_exp_level_193">,
        Field<196, &CHARALVCURVE::character_exp_level_194, NonZero, "character_exp_level_194">,
        Field<197, &CHARALVCURVE::character_exp_level_195, NonZero, "character_exp_level_195">,
        Field<198, &CHARALVCURVE::character_exp_level_196, NonZero, "character_exp_level_196">,
        Field<199, &CHARALVCURVE::character_exp_level_197, NonZero, "character_exp_level_197">,
        Field<200, &CHARALVCURVE::character_exp_level_198, NonZero, "character_exp_level_198">,
        Field<201, &CHARALVCURVE::character_exp_level_199, NonZero, "character_exp_level_199">,
        Field<202, &CHARALVCURVE::character_exp_level_200, NonZero, "character_exp_level_200">,
        Field<203, &CHARALVCURVE::character_exp_level_201, NonZero, "character_exp_level_201">,
        Field<204, &CHARALVCURVE::character_exp_level_202, NonZero, "character_exp_level_202">,
        Field<205, &CHARALVCURVE::character_exp_level_203, NonZero, "character_exp_level_203">,
        Field<206, &CHARALVCURVE::character_exp_level_204, NonZero, "character_exp_level_204">,
        Field<207, &CHARALVCURVE::character_exp_level_205, NonZero, "character_exp_level_205">,
        Field<208, &CHARALVCURVE::character_exp_level_206, NonZero, "character_exp_level_206">,
        Field<209, &CHARALVCURVE::character_exp_level_207, NonZero, "character_exp_level_207">,
        Field<210, &CHARALVCURVE::character_exp_level_208, NonZero, "character_exp_level_208">,
        Field<211, &CHARALVCURVE::character_exp_level_209, NonZero, "character_exp_level_209">>;
};

// Each element is a full curve row, so an array of 10 rows holds at least 8,440 bytes of numbers.
// Loop over the rows by reference to avoid copying them.
struct CHARALVCURVE_ARRAY : TableArray<CHARALVCURVE> {
    static constexpr std::string_view kTableName = "CHARALVCURVE_ARRAY";
};

// One row maps a star value to three lists. Only type and id are tagged Always, star is NonZero,
// and the lists are tagged Each.
struct DESTROY : TableRecord {
    static constexpr std::string_view kTableName = "DESTROY";

    uint32_t type = 0;
    uint32_t id = 0;
    // CHARACTER has a star column too, but there it is number 8 and here it is number 3. Match the
    // two by member and not by column number.
    uint32_t star = 0;
    // The three value lists sit in columns 4 to 6. An entry spread over them is complete only if
    // its index is below all three sizes: with sizes 3, 3 and 2, just indexes 0 and 1 can be read
    // from each list.
    std::vector<uint32_t> typevalue;
    std::vector<uint32_t> idvalue;
    // An empty list is a normal state, since vectors start empty. Loops over it then simply do
    // nothing, but taking the first element without a check is undefined behaviour.
    std::vector<uint32_t> numvalue;

    using Fields = FieldList<
        Field<1, &DESTROY::type, Always, "type">,
        Field<2, &DESTROY::id, Always, "id">,
        Field<3, &DESTROY::star, NonZero, "star">,
        Field<4, &DESTROY::typevalue, Each, "typevalue">,
        Field<5, &DESTROY::idvalue, Each, "idvalue">,
        Field<6, &DESTROY::numvalue, Each, "numvalue">>;
};

// Rows here are found by their contents and not by any key kept in this struct, which adds nothing
// to its base apart from the name.
struct DESTROY_ARRAY : TableArray<DESTROY> {
    static constexpr std::string_view kTableName = "DESTROY_ARRAY";
};

// One experience item.
struct EXPERIENCEITEM : TableRecord {
    static constexpr std::string_view kTableName = "EXPERIENCEITEM";

    // This row leans on Always more than its neighbours do: seven of its eight number columns
    // carry it. The exception is experience, which is NonZero.
    uint32_t type = 0;
    uint32_t id = 0;
    // Tagged Always here, whereas txt_name is NonZero in CHARACTER, CHARACTER_PIECE, PEOPLE and
    // USERNAME.
    uint32_t txt_name = 0;
    // Also tagged Always, while icon in PEOPLE and PICTURE is NonZero.
    uint32_t icon = 0;
    uint32_t txt_desc_type = 0;
    uint32_t txt_desc = 0;
    // Column 7, after the description columns. In CHARACTER and CHARACTER_PIECE path comes just
    // before them, so the order of these shared columns is not the same in each row.
    NullableString path;
    // An unsigned 32-bit value. Multiplying it by an item count in the same width can wrap around:
    // 50,000 * 100,000 is 5,000,000,000, which is above the limit of 4,294,967,295. Widen one
    // operand to 64 bits before the multiplication.
    uint32_t experience = 0;
    uint32_t quality = 0;

    using Fields = FieldList<
        Field<1, &EXPERIENCEITEM::type, Always, "type">,
        Field<2, &EXPERIENCEITEM::id, Always, "id">,
        Field<3, &EXPERIENCEITEM::txt_name, Always, "txt_name">,
        Field<4, &EXPERIENCEITEM::icon, Always, "icon">,
        Field<5, &EXPERIENCEITEM::txt_desc_type, Always, "txt_desc_type">,
        Field<6, &EXPERIENCEITEM::txt_desc, Always, "txt_desc">,
        Field<7, &EXPERIENCEITEM::path, Present, "path">,
        Field<8, &EXPERIENCEITEM::experience, NonZero, "experience">,
        Field<9, &EXPERIENCEITEM::quality, Always, "quality">>;
};

// Repeats the pattern of the other arrays. The row type in the base and the row name inside
// kTableName are written separately, so a copied struct needs both changed.
struct EXPERIENCEITEM_ARRAY : TableArray<EXPERIENCEITEM> {
    static constexpr std::string_view kTableName = "EXPERIENCEITEM_ARRAY";
};

// One person.
struct PEOPLE : TableRecord {
    static constexpr std::string_view kTableName = "PEOPLE";

    // Only type and id are tagged Always in this row. The other numbers, floats included, are
    // NonZero, and the six strings are NonEmpty.
    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    // Stored as a number although the name reads like a flag. The type does not limit it to 0 and
    // 1.
    uint32_t is_lovelevel = 0;
    // Kept apart from ring_phone in column 6, so setting one leaves the other at its default of 0.
    uint32_t ring_message = 0;
    uint32_t ring_phone = 0;
    uint32_t icon = 0;
    // Starts three columns in the order bad, good, great, at 8 to 10. The struct does not require
    // the values to rise in that order, so code that compares against them in sequence relies on
    // the table for it.
    uint32_t feels_bad = 0;
    uint32_t feels_good = 0;
    uint32_t feels_great = 0;
    // Same bad, good, great order as the three columns above, three numbers further on: bad is 8
    // and 11, good is 9 and 12, great is 10 and 13.
    uint32_t txt_bad_comments = 0;
    uint32_t txt_good_comments = 0;
    // The member and its column string use the same spelling, gomments. They are separate pieces
    // of text, so renaming the member does not rename the column, and a lookup by column name has
    // to use this spelling.
    uint32_t txt_great_gomments = 0;
    // Stands alone in column 14, ahead of the six l2d strings. It can be 0 while those strings are
    // filled, as the struct does not link them.
    uint32_t live2d_id = 0;
    // The six strings alternate motion and expr for bad, good and great. Counting the three from
    // 0, motion is column 15 + 2 * G and expr is one more: for great, G is 2, which gives columns
    // 19 and 20.
    std::string l2d_bad_motion;
    // Each motion and expr pair may be half filled, since the two strings are independent. Test
    // each one for being empty before using it.
    std::string l2d_bad_expr;
    std::string l2d_good_motion;
    std::string l2d_good_expr;
    std::string l2d_great_motion;
    std::string l2d_great_expr;
    // Signed, as a float, so unlike the uint32_t columns it can hold negative values.
    float offset_x = 0.0f;
    float offset_y = 0.0f;
    // Starts at 0 and not at 1, so a default-built row does not hold a neutral scale. Code that
    // multiplies by this value has to decide what 0 means before using it.
    float offset_scale = 0.0f;

    using Fields = FieldList<
        Field<1, &PEOPLE::type, Always, "type">,
        Field<2, &PEOPLE::id, Always, "id">,
        Field<3, &PEOPLE::txt_name, NonZero, "txt_name">,
        Field<4, &PEOPLE::is_lovelevel, NonZero, "is_lovelevel">,
        Field<5, &PEOPLE::ring_message, NonZero, "ring_message">,
        Field<6, &PEOPLE::ring_phone, NonZero, "ring_phone">,
        Field<7, &PEOPLE::icon, NonZero, "icon">,
        Field<8, &PEOPLE::feels_bad, NonZero, "feels_bad">,
        Field<9, &PEOPLE::feels_good, NonZero, "feels_good">,
        Field<10, &PEOPLE::feels_great, NonZero, "feels_great">,
        Field<11, &PEOPLE::txt_bad_comments, NonZero, "txt_bad_comments">,
        Field<12, &PEOPLE::txt_good_comments, NonZero, "txt_good_comments">,
        Field<13, &PEOPLE::txt_great_gomments, NonZero, "txt_great_gomments">,
        Field<14, &PEOPLE::live2d_id, NonZero, "live2d_id">,
        Field<15, &PEOPLE::l2d_bad_motion, NonEmpty, "l2d_bad_motion">,
        Field<16, &PEOPLE::l2d_bad_expr, NonEmpty, "l2d_bad_expr">,
        Field<17, &PEOPLE::l2d_good_motion, NonEmpty, "l2d_good_motion">,
        Field<18, &PEOPLE::l2d_good_expr, NonEmpty, "l2d_good_expr">,
        Field<19, &PEOPLE::l2d_great_motion, NonEmpty, "l2d_great_motion">,
        Field<20, &PEOPLE::l2d_great_expr, NonEmpty, "l2d_great_expr">,
        Field<21, &PEOPLE::offset_x, NonZero, "offset_x">,
        Field<22, &PEOPLE::offset_y, NonZero, "offset_y">,
        Field<23, &PEOPLE::offset_scale, NonZero, "offset_scale">>;
};

// Holds PEOPLE rows, each with six strings, so copying the array may allocate memory for the
// longer ones. Prefer references when only reading.
struct PEOPLE_ARRAY : TableArray<PEOPLE> {
    static constexpr std::string_view kTableName = "PEOPLE_ARRAY";
};

// One card picture.
struct PICTURE : TableRecord {
    static constexpr std::string_view kTableName = "PICTURE";

    // Only type and id carry Always here. The four picture numbers and the three floats are all
    // tagged NonZero.
    uint32_t type = 0;
    uint32_t id = 0;
    // Each _bkg member directly follows the member it is named after: icon is column 3 and
    // icon_bkg column 4, then cg is 5 and cg_bkg 6. Any of the four may be 0 independently of the
    // others.
    uint32_t icon = 0;
    uint32_t icon_bkg = 0;
    uint32_t cg = 0;
    uint32_t cg_bkg = 0;
    // The same three members, with the same types and defaults, close the PEOPLE row. There they
    // are columns 21 to 23 and here 7 to 9, so code can share the arithmetic but not the column
    // numbers.
    float offset_x = 0.0f;
    float offset_y = 0.0f;
    // As in PEOPLE, the default is 0. Dividing by it without a check gives infinity or NaN in IEEE
    // floating point and not an error.
    float offset_scale = 0.0f;

    using Fields = FieldList<
        Field<1, &PICTURE::type, Always, "type">,
        Field<2, &PICTURE::id, Always, "id">,
        Field<3, &PICTURE::icon, NonZero, "icon">,
        Field<4, &PICTURE::icon_bkg, NonZero, "icon_bkg">,
        Field<5, &PICTURE::cg, NonZero, "cg">,
        Field<6, &PICTURE::cg_bkg, NonZero, "cg_bkg">,
        Field<7, &PICTURE::offset_x, NonZero, "offset_x">,
        Field<8, &PICTURE::offset_y, NonZero, "offset_y">,
        Field<9, &PICTURE::offset_scale, NonZero, "offset_scale">>;
};

// The row holds numbers only, with no strings or vectors of its own, so copying a picture costs
// far less than copying a card.
struct PICTURE_ARRAY : TableArray<PICTURE> {
    static constexpr std::string_view kTableName = "PICTURE_ARRAY";
};

// One part of a random player name.
struct USERNAME : TableRecord {
    static constexpr std::string_view kTableName = "USERNAME";

    // Tagged NonZero, like type in CHARACTER and unlike the six other rows. That leaves id as the
    // only column of this row tagged Always.
    uint32_t type = 0;
    uint32_t id = 0;
    // A second number separate from type, in column 3. Filtering name parts by type when name_type
    // is meant still compiles, as both are uint32_t.
    uint32_t name_type = 0;
    // A number like the other txt_name columns, so building a name takes a text lookup for each
    // chosen part before the pieces can be joined.
    uint32_t txt_name = 0;

    using Fields = FieldList<
        Field<1, &USERNAME::type, NonZero, "type">,
        Field<2, &USERNAME::id, Always, "id">,
        Field<3, &USERNAME::name_type, NonZero, "name_type">,
        Field<4, &USERNAME::txt_name, NonZero, "txt_name">>;
};

// May hold no rows at all. Code that picks a random entry must test for that first, because taking
// a remainder by a row count of 0 is undefined behaviour.
struct USERNAME_ARRAY : TableArray<USERNAME> {
    static constexpr std::string_view kTableName = "USERNAME_ARRAY";
};

}  // namespace tvrtemplate
