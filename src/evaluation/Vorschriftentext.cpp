/*
 * Builds the rules line from the ZTVT and ZTVA records: the ZTVT rule, then the ZTVA rule with the
 * edition or editions. A ZTVA without the base-course rule replaces all of that with its own rule
 * and edition. The phrase of one of three special evaluations is appended.
 */
#include "evaluation/Vorschriftentext.h"

#include "core/model/BaumassnahmeRecords.h"

namespace tessarin {

std::string vorschriftentext(const CZTVT& t, const CZTVA& a, int32_t spAuswertung) {
    std::string text = "gemäß " + t.Vorschrift;
    if (t.Fassung != a.Fassung && !t.Fassung.empty())
        text += " (Fassung: " + t.Fassung + ")";
    if (a.mitTragschichtRegel()) {
        text += " und " + a.Vorschrift;
        // Equal, non-empty editions are named once in the plural form, e.g. both "09/13" give
        // "gemäß ZTVT - StB 95 und ZTV BEA (Fassungen: 09/13)".
        if (t.Fassung != a.Fassung && !a.Fassung.empty())
            text += " (Fassung: " + a.Fassung + ")";
        else if (t.Fassung == a.Fassung && !a.Fassung.empty())
            text += " (Fassungen: " + t.Fassung + ")";
    } else {
        // The current editions contain the base-course rule, so they stand alone.
        text = a.Vorschrift + " (Fassung: " + a.Fassung + ")";
    }
    // Any other special evaluation adds nothing.
    if (spAuswertung == kSpSachsenAnhalt)
        text += " und Anforderungen gemäß LSA";
    else if (spAuswertung == kSpSchleswigHolstein)
        text += " und Anforderungen gemäß SH";
    else if (spAuswertung == kSpAutobahnGmbH)
        text += " und Anforderungen gemäß Autobahn GmbH";
    return text;
}

} // namespace tessarin
