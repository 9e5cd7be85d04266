#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace tessarin::test {

// A line of the painted evaluation page as a screen reader meets it: its texts, and those of
// them marked as below their limit.
struct VorgeleseneZeile {
    QStringList texte;
    QStringList markiert;
};

// The page's lines through the accessibility interface only.
inline std::vector<VorgeleseneZeile> vorgelesen(QWidget& bild) {
    QAccessibleInterface* seite = QAccessible::queryAccessibleInterface(&bild);
    EXPECT_NE(seite, nullptr);
    EXPECT_EQ(seite->role(), QAccessible::Table);
    QAccessibleTableInterface* tabelle = seite ? seite->tableInterface() : nullptr;
    EXPECT_NE(tabelle, nullptr);
    std::vector<VorgeleseneZeile> zeilen;
    if (!tabelle)
        return zeilen;
    EXPECT_EQ(seite->childCount(), tabelle->rowCount() * tabelle->columnCount());
    for (int r = 0; r < tabelle->rowCount(); ++r) {
        VorgeleseneZeile& zeile = zeilen.emplace_back();
        for (int c = 0; QAccessibleInterface* zelle = tabelle->cellAt(r, c); ++c) {
            zeile.texte << zelle->text(QAccessible::Name);
            if (zelle->text(QAccessible::Description) == QStringLiteral("unter der Grenzdicke"))
                zeile.markiert << zelle->text(QAccessible::Name);
        }
    }
    return zeilen;
}

} // namespace tessarin::test
