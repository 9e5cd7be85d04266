#include "Screenshots.h"
#include "ui/CMainFrame.h"
#include "ui/Commands.h"

#include <QAbstractScrollArea>
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>

namespace tessarin {

namespace {

// The visible button of that resource id: the deduction wizard's pages each have their own.
QPushButton* sichtbarerKnopf(QDialog& dialog, int id) {
    for (QPushButton* knopf : dialog.findChildren<QPushButton*>(QStringLiteral("c%1").arg(id)))
        if (knopf->isVisible())
            return knopf;
    return nullptr;
}

} // namespace

void Screenshots::captureAuswertung(CMainFrame& frame) {
    const auto einfach = [this, &frame](int befehl, const QString& name) {
        modal([&frame, befehl] { frame.runCommand(befehl); },
              [this, name](QDialog& dialog) { save(dialog, name); });
    };
    einfach(cmd::kAusgleich, QStringLiteral("ausgleich.png"));
    einfach(cmd::kOrtDatum, QStringLiteral("ort_datum.png"));
    einfach(cmd::kBemerkungen, QStringLiteral("bemerkungen.png"));

    // The billing areas with the dialogs of its buttons "Neuer Bereich" and "Bereich ändern".
    modal([&frame] { frame.runCommand(cmd::kAbrechnungsbereich); },
          [this](QDialog& bereiche) {
              save(bereiche, QStringLiteral("abrechnungsbereiche.png"));
              // "ändern" works on the area chosen in the list: the first, when there is one.
              auto* liste = bereiche.findChild<QTreeWidget*>();
              const bool hatBereich = liste && liste->topLevelItemCount() > 0;
              if (hatBereich)
                  liste->setCurrentItem(liste->topLevelItem(0));
              for (const auto& [id, name] : {std::pair{1168, "abrechnungsbereich_neu.png"},
                                             std::pair{1169, "abrechnungsbereich_aendern.png"}}) {
                  QPushButton* knopf = sichtbarerKnopf(bereiche, id);
                  if (knopf && (id == 1168 || hatBereich))
                      modal(
                          [knopf] { knopf->click(); },
                          [this, name = name](QDialog& dialog) { save(dialog, QString::fromLatin1(name)); });
              }
          });

    // The deduction wizard, page by page with "Weiter"; the last page is closed with Abbrechen.
    modal([&frame] { frame.runCommand(cmd::kAbzug); },
          [this](QDialog& assistent) {
              const char* const namen[] = {"abzug1_einheitspreise.png", "abzug2_gesamtflaechen.png",
                                           "abzug3_teilflaechen.png", "abzug4_ergebnis.png"};
              for (int seite = 0; seite < 4; ++seite) {
                  settle();
                  save(assistent, QString::fromLatin1(namen[seite]));
                  QPushButton* weiter = sichtbarerKnopf(assistent, 1);
                  if (seite == 3 || !weiter || !weiter->isEnabled())
                      break;
                  weiter->click();
              }
          });

    // The view with the problem values marked, at the page's end, and the thickness chart.
    frame.runCommand(cmd::kProblemwerte);
    if (auto* bild = frame.findChild<QAbstractScrollArea*>(QStringLiteral("auswertungsbild"))) {
        bild->verticalScrollBar()->setValue(bild->verticalScrollBar()->maximum());
        settle();
        save(*bild, QStringLiteral("auswertung_markiert.png"));
    }
    frame.runCommand(cmd::kProblemwerte);
    frame.runCommand(cmd::kDiagramm);
    frame.resize(1100, 900);
    settle();
    if (QWidget* diagramm = frame.findChild<QWidget*>(QStringLiteral("diagrammbild"))) {
        // Most of the window for the chart, so each layer's plot has room.
        if (auto* teilung = qobject_cast<QSplitter*>(diagramm->parentWidget()))
            teilung->setSizes({200, 700});
        settle();
        save(*diagramm, QStringLiteral("diagramm.png"));
    }
    frame.runCommand(cmd::kDiagramm);
    frame.resize(1100, 760);
}

} // namespace tessarin
