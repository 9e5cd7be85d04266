#pragma once

#include "evaluation/Auswertungsstand.h"
#include "support/ScriptedMessenger.h"
#include "support/SpeicherQuelle.h"

#include <gtest/gtest.h>

namespace tessarin::test {

// An in-memory work item taken through evaluation, compensation and the deduction wizard, as
// the evaluation view and the wizard's result page compute them.
struct Abzugslauf : Auswertungsstand {
    // Evaluation, compensation and the deduction wizard passed through with `record` stored as
    // the work item's deduction record.
    void rechnen(SpeicherQuelle& quelle, CAbzugsberechnung record) {
        quelle.bauleistung.autom_Berechnung = true;
        record.Bauleistung_ID = quelle.bauleistung.Bauleistung_ID;
        quelle.abzuege = {record};
        ScriptedMessenger messenger;
        ASSERT_TRUE(auswertungsstandBilden(quelle, messenger, record.Bauleistung_ID, std::nullopt, *this))
            << ::testing::PrintToString(messenger.texts());
    }
    const Abzugsrechnung& rechnung() const { return abzug->rechnung(); }
};

} // namespace tessarin::test
