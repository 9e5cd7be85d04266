#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessarin {

// A position schema ("Lage zur Achse") names the positions across the road, separated by ";",
// for example "li ; mi ; re".

inline constexpr std::string_view kSchemaSeparator = " ; ";

// The names of a schema in order, each without the blanks around it. A blank text has no names;
// otherwise every ";" separates two names, so "li ;; re" has an empty name in the middle, which
// the callers refuse.
std::vector<std::string> splitSchema(std::string_view schema);

// The names joined with " ; ", the one form in which schemas are stored and compared.
std::string joinSchema(const std::vector<std::string>& names);

// joinSchema(splitSchema(schema)): "li;mi ;  re" becomes "li ; mi ; re".
std::string normaliseSchema(std::string_view schema);

// The levelling import only knows how to map the columns of a levelling file onto these
// schemas, so it is offered only for work items using one of them. The comparison is of the
// whole text, ignoring case.
struct LevellingSchema {
    std::string_view schema;
    int positions;
};
inline constexpr LevellingSchema kLevellingSchemas[] = {
    {"li ; re", 2},
    {"li ; mi ; re", 3},
    {"li ; mi1 ; mi2 ; re", 4},
    {"re1 ; re2 ; re3 ; re4", 4},
    {"li1 ; li2 ; li3 ; li4", 4},
};

// The number of positions of a levelling schema, or 0 when the schema is none of them.
int levellingPositionCount(std::string_view schema);
bool isLevellingSchema(std::string_view schema);

// The schema offered for a levelling file with the given number of positions across the road
// (2 to 6); empty for any other number. The six-position text has no blank before "re":
// databases already hold schemas created from it, so it must not be tidied up here.
std::string proposedLevellingSchema(int positions);

// The texts of CBauleistung::LZA_Typ, the arrangement of the points: 0 "Normal",
// 1 "Ein Messwert pro Station", 2 "Lage zur Achse auf und ab"; empty for any other value.
std::string_view lzaTypText(int lzaTyp);

} // namespace tessarin
