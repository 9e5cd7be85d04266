#pragma once

#include "evaluation/Abzugsdurchlauf.h"
#include "evaluation/Ausgleichsberechnung.h"
#include "evaluation/CAuswertung.h"
#include "evaluation/CZTVA.h"
#include "evaluation/SpeicherQuelle.h"

#include <gtest/gtest.h>
#include <memory>

namespace tessarin::test {

// An in-memory work item taken through evaluation, compensation and the deduction wizard, as
// the evaluation view and the wizard's result page compute them.
struct Abzugslauf {
    CAuswertung auswertung;
    Ausgleichsberechnung ausgleich;
    std::unique_ptr<Abzugsdurchlauf> durchlauf;

    // Evaluation, compensation and the deduction wizard passed through with `record`.
    void rechnen(SpeicherQuelle& quelle, CAbzugsberechnung record) {
        quelle.bauleistung.autom_Berechnung = true;
        ASSERT_TRUE(auswertung.auswerten(quelle, 1));
        ausgleich.einrichten(auswertung, quelle);
        record.Bauleistung_ID = 1;
        durchlauf = std::make_unique<Abzugsdurchlauf>(auswertung, record);
        durchlauf->durchlaufen(istEingebauteZTVAsphalt(quelle, auswertung.bauleistung()),
                               quelle.punktliste(auswertung.bauleistung()));
    }
    const Abzugsrechnung& rechnung() const { return durchlauf->rechnung(); }
};

} // namespace tessarin::test
