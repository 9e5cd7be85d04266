/*
 * Turns the version text of the first Version row into a number and sorts it into current,
 * updatable (from 10 up to below kCurrentVersionNumber) or conflict. The read failures and the
 * conflict are shown here, so callers only act on the state.
 */
#include "dbmaint/VersionCheck.h"

#include "store/CDb.h"

#include <cctype>

namespace tessarin {

const char* const kVersionConflictText = "VERSIONSKONFLIKT !!!\n"
                                         "\n"
                                         "Die Versionen von Datenbank und Programm passen\n"
                                         "nicht zueinander.\n"
                                         "\n"
                                         "Wenden sie sich bitte an den Kundendienst, um die\n"
                                         "aktuelle Programmversion zu erhalten.\n";

int versionNumber(const std::string& versNr) {
    std::string digits;
    // All dots go before reading, so "2.3.1" becomes "231", which is above the current number and
    // so a conflict.
    for (char ch : versNr)
        if (ch != '.')
            digits += ch;
    // Read like "%d": leading blanks, an optional sign, then digits up to the first other character.
    size_t i = 0;
    while (i < digits.size() && std::isspace(static_cast<unsigned char>(digits[i])))
        ++i;
    bool negative = i < digits.size() && digits[i] == '-';
    if (i < digits.size() && (digits[i] == '-' || digits[i] == '+'))
        ++i;
    long value = 0;
    // Reading stops once value reaches 100000000, so at most nine digits are taken and the int
    // cast cannot overflow. For example "12a" gives 12, and an empty or non-digit text gives 0.
    for (; i < digits.size() && std::isdigit(static_cast<unsigned char>(digits[i])) && value < 100000000; ++i)
        value = value * 10 + (digits[i] - '0');
    return static_cast<int>(negative ? -value : value);
}

VersionCheck checkVersion(CDb& db, Messenger& messenger) {
    std::vector<CVersion> rows;
    if (!db.list(store::ListQuery{}, rows))
        return {};
    if (rows.empty()) {
        messenger.message("Versions-Informationen konnten nicht gelesen werden!", Icon::Warning);
        return {};
    }
    VersionCheck check;
    check.number = versionNumber(rows.front().VersNr);
    if (check.number == kCurrentVersionNumber) {
        check.state = VersionState::Current;
    } else if (check.number >= 10 && check.number < kCurrentVersionNumber) {
        check.state = VersionState::UpdatePossible;
    } else {
        messenger.message(kVersionConflictText, Icon::Warning);
        check.state = VersionState::Error;
    }
    return check;
}

} // namespace tessarin
