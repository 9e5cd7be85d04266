#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tessarin {

namespace programmversion_detail {

// The texts laid end to end in one constant array, so that texts built from the version stay
// constants and the version is written down only once.
template <const std::string_view&... Teile> struct Verkettung {
    static constexpr auto zeichen = [] {
        std::array<char, (Teile.size() + ... + 0) + 1> puffer{};
        std::size_t stelle = 0;
        ((std::copy(Teile.begin(), Teile.end(), puffer.begin() + stelle), stelle += Teile.size()), ...);
        return puffer;
    }();
    static constexpr std::string_view text{zeichen.data(), zeichen.size() - 1};
};

inline constexpr std::string_view kLeerzeichen = " ";

} // namespace programmversion_detail

template <const std::string_view&... Teile>
inline constexpr std::string_view verkettet = programmversion_detail::Verkettung<Teile...>::text;

inline constexpr std::string_view kProgrammname = "Tessarin";
inline constexpr std::string_view kProgrammVersion = "2.6.23";

// "Tessarin 2.6.23": how the program signs what it writes (the exchange file's version line,
// the database's version row, the report footer, the PDF creator). Other installations read
// the exchange file's line, so the text must not change without the version.
inline constexpr std::string_view kProgrammKennung =
    verkettet<kProgrammname, programmversion_detail::kLeerzeichen, kProgrammVersion>;

// The title of the main window and of the dialogs: "Tessarin 2.6.23 - " and what the window
// is for ("Auswahl", "Neue Baumaßnahme").
std::string fensterTitel(std::string_view viewTitle);

} // namespace tessarin
