#pragma once

#include "core/model/Programmversion.h"

#include <cstddef>
#include <string_view>

namespace tessarin::edx {

// The frame of a project exchange file (".edx"): a version line, then seven sections in a
// fixed order, each between its begin and end line, with record lines of a fixed number of
// fields.

inline constexpr std::string_view kVersionOpen = "[Version: ";
inline constexpr std::string_view kVersionClose = "]";
inline constexpr std::string_view kVersionLine = verkettet<kVersionOpen, kProgrammKennung, kVersionClose>;

struct Section {
    std::string_view begin;
    std::string_view end;
    size_t fields;
};

inline constexpr Section kBaumassnahmeSection{"[**BEGIN BAUMASSNAHME**]", "[**END BAUMASSNAHME**]", 20};
inline constexpr Section kBauleistungSection{"[**BEGIN BAULEISTUNGEN**]", "[**END BAULEISTUNGEN**]", 186};
inline constexpr Section kObjectSection{"[**BEGIN OBJEKTE**]", "[**END OBJEKTE**]", 17};
inline constexpr Section kAbrechnungsbereichSection{"[**BEGIN ABRBEREICHE**]", "[**END ABRBEREICHE**]", 24};
inline constexpr Section kPointSection{"[**BEGIN MESSPUNKTE**]", "[**END MESSPUNKTE**]", 20};
inline constexpr Section kAufmassblattSection{"[**BEGIN AUFMASSBLAETTER**]", "[**END AUFMASSBLAETTER**]", 31};
inline constexpr Section kRowSection{"[**BEGIN MESSUNGEN**]", "[**END MESSUNGEN**]", 16};

inline constexpr std::string_view kExtension = ".edx";

} // namespace tessarin::edx
