/*
 * Splits, joins and normalises position schemas and recognises the fixed levelling schemas. Text
 * is cut at each ';', every name is trimmed, and the names are rejoined with the standard
 * separator, which gives the stored form. Levelling recognition compares the raw text, ignoring
 * case, against kLevellingSchemas without normalising it, so a schema written with other spacing
 * matches only after normaliseSchema.
 */
#include "core/stations/LzaSchema.h"

#include <algorithm>

namespace tessarin {

namespace {

// Unlike isScanSpace, this does not treat vertical tab or form feed as blanks.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Schema names are plain ASCII abbreviations; bytes of other characters are compared as they are.
char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

} // namespace

std::vector<std::string> splitSchema(std::string_view schema) {
    std::vector<std::string> names;
    // Only an all-blank text yields no names. By contrast, ";" yields two empty names.
    if (trimmed(schema).empty())
        return names;
    std::size_t start = 0;
    while (true) {
        const std::size_t separator = schema.find(';', start);
        // The last name runs to the end of the text, so a trailing ';' produces a final empty
        // name.
        const std::size_t end = separator == std::string_view::npos ? schema.size() : separator;
        names.emplace_back(trimmed(schema.substr(start, end - start)));
        if (separator == std::string_view::npos)
            break;
        start = separator + 1;
    }
    return names;
}

// A separator goes only between names. An empty list gives empty text, and a single name comes
// back unchanged.
std::string joinSchema(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += kSchemaSeparator;
        text += names[i];
    }
    return text;
}

std::string normaliseSchema(std::string_view schema) {
    return joinSchema(splitSchema(schema));
}

// For example, "LI ; RE" gives 2, but "li;re" gives 0 because its length differs.
int levellingPositionCount(std::string_view schema) {
    for (const auto& levelling : kLevellingSchemas) {
        if (equalIgnoringCase(schema, levelling.schema))
            return levelling.positions;
    }
    return 0;
}

bool isLevellingSchema(std::string_view schema) {
    return levellingPositionCount(schema) > 0;
}

// Only the texts for 2, 3 and 4 positions appear in kLevellingSchemas. For the 5- and 6-position
// proposals, levellingPositionCount returns 0.
std::string proposedLevellingSchema(int positions) {
    switch (positions) {
    case 2:
        return "li ; re";
    case 3:
        return "li ; mi ; re";
    case 4:
        return "li ; mi1 ; mi2 ; re";
    case 5:
        return "li ; mi1 ; mi2 ; mi3 ; re";
    case 6:
        return "li ; mi1 ; mi2 ; mi3 ; mi4; re";
    default:
        return {};
    }
}

std::string_view lzaTypText(int lzaTyp) {
    switch (lzaTyp) {
    case 0:
        return "Normal";
    case 1:
        return "Ein Messwert pro Station";
    case 2:
        return "Lage zur Achse auf und ab";
    default:
        return {};
    }
}

} // namespace tessarin
