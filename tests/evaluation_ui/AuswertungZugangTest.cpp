// The painted evaluation page as a screen reader meets it: a table of the page's lines, read
// through Qt's accessibility interface, with the rows, sums, means, limits and the marks of
// values below their limit that tessarin-cli evaluates for the same work item.
#include "AuswertungViewFixture.h"
#include "Vorgelesen.h"
#include "evaluation_ui/Auswertungsbild.h"

#include <QJsonArray>
#include <algorithm>

using namespace tessarin;
using namespace tessarin::test;

namespace {

using Zeile = VorgeleseneZeile;

QString mitKomma(QString text) {
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QStringList sortiert(QStringList texte) {
    texte.sort();
    return texte;
}

class AuswertungZugang : public AuswertungViewFixture {};

TEST_F(AuswertungZugang, AScreenReaderFindsTheRowsSumsAndMarksTheCliEvaluates) {
    const int32_t id = bauleistungen.front().Bauleistung_ID;
    CViewAuswertung& view = zeigen(id);
    // The page marks the values below their limit; a screen reader hears of each.
    frame->runCommand(cmd::kProblemwerte);
    const std::vector<Zeile> zeilen = vorgelesen(view.bild());
    const QJsonObject auswertung =
        QJsonDocument::fromJson(
            cli({QStringLiteral("--json"), QStringLiteral("evaluate"), QString::number(id)}))
            .object();
    const QJsonArray reihen = auswertung.value(QStringLiteral("rows")).toArray();
    ASSERT_FALSE(reihen.isEmpty());

    // Every row of the evaluation in its order, with its number, position and values.
    auto weiter = zeilen.begin();
    int markierte = 0;
    for (const QJsonValue& wert : reihen) {
        const QJsonObject reihe = wert.toObject();
        if (reihe.value(QStringLiteral("object_row")).toBool())
            continue;
        const QString lfdnr = reihe.value(QStringLiteral("lfdnr")).toString();
        weiter = std::find_if(weiter, zeilen.end(), [&](const Zeile& z) {
            return z.texte.contains(lfdnr) && z.texte.contains(reihe.value(QStringLiteral("ort")).toString());
        });
        ASSERT_NE(weiter, zeilen.end()) << lfdnr.toStdString();
        const QJsonArray werte = reihe.value(QStringLiteral("values")).toArray();
        const QJsonArray unter = reihe.value(QStringLiteral("unter_Grenzdicke")).toArray();
        QStringList erwartetMarkiert;
        for (int slot = 0; slot < werte.size(); ++slot) {
            const QString text = mitKomma(werte[slot].toString());
            if (text.isEmpty())
                continue;
            EXPECT_TRUE(weiter->texte.contains(text))
                << lfdnr.toStdString() << ": " << text.toStdString() << " in "
                << weiter->texte.join(QStringLiteral(" | ")).toStdString();
            if (unter[slot].toBool())
                erwartetMarkiert << text;
        }
        EXPECT_EQ(sortiert(weiter->markiert), sortiert(erwartetMarkiert)) << lfdnr.toStdString();
        markierte += static_cast<int>(erwartetMarkiert.size());
        ++weiter;
    }
    // The sample has values below their limit.
    EXPECT_GT(markierte, 0);

    // The sums and means of every layer column.
    const QJsonArray spalten = auswertung.value(QStringLiteral("columns")).toArray();
    for (const char* feld : {"Summe", "Istdicke"}) {
        QStringList erwartet;
        for (const QJsonValue& spalte : spalten)
            if (const QString text = spalte.toObject().value(QString::fromLatin1(feld)).toString();
                !text.isEmpty())
                erwartet << mitKomma(text);
        const QString titel = QString::fromLatin1(feld) == QStringLiteral("Summe")
                                  ? QStringLiteral("Summe")
                                  : QStringLiteral("Istdicke (arith. Mittel)");
        const auto zeile = std::find_if(zeilen.begin(), zeilen.end(), [&](const Zeile& z) {
            return !z.texte.isEmpty() && z.texte[0] == titel;
        });
        ASSERT_NE(zeile, zeilen.end()) << feld;
        EXPECT_EQ(sortiert(zeile->texte.mid(1)), sortiert(erwartet)) << feld;
    }
}

} // namespace
