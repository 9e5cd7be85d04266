// Every window the program opens, reached as the screenshot program reaches them (commands,
// buttons, the deduction wizard's pages): each control the Tab key stops at has a name a screen
// reader says, and no mnemonic letter is taken twice in a menu or a dialog.
#include "Screenshots.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace tessarin;

namespace {

// The letter after a single "&", lower case; none for a text without one ("&&" is a plain "&").
std::optional<QChar> mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return std::nullopt;
}

// "letter used by A and B" for each letter that two of the texts share.
QStringList doppelteBuchstaben(const QStringList& texte) {
    QStringList doppelt;
    std::map<QChar, QString> erster;
    for (const QString& text : texte)
        if (const std::optional<QChar> buchstabe = mnemonic(text)) {
            const auto [stelle, neu] = erster.emplace(*buchstabe, text);
            if (!neu)
                doppelt
                    << QStringLiteral("„%1“ in „%2“ und „%3“").arg(QString(*buchstabe), stelle->second, text);
        }
    return doppelt;
}

QStringList menuetexte(const QWidget& menue) {
    QStringList texte;
    for (const QAction* aktion : menue.actions())
        if (aktion->isVisible() && !aktion->isSeparator())
            texte << aktion->text().section(QLatin1Char('\t'), 0, 0);
    return texte;
}

// The texts whose mnemonic moves the focus within a window: buttons, labels with a buddy, group
// box titles and tabs, as far as they are shown.
QStringList fenstertexte(const QWidget& fenster) {
    QStringList texte;
    for (const QWidget* w : fenster.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&fenster))
            continue;
        if (const auto* knopf = qobject_cast<const QAbstractButton*>(w))
            texte << knopf->text();
        else if (const auto* label = qobject_cast<const QLabel*>(w); label && label->buddy())
            texte << label->text();
        else if (const auto* gruppe = qobject_cast<const QGroupBox*>(w))
            texte << gruppe->title();
        else if (const auto* reiter = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < reiter->count(); ++i)
                texte << reiter->tabText(i);
    }
    return texte;
}

// A control a screen reader would announce by its value alone, or by nothing: it has neither a
// label nor a name of its own. Qt on Linux names a drop-down list by its current text, whatever
// accessible name it was given, so a list needs a label.
bool unbenannt(QWidget& w) {
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(&w);
    if (!schnittstelle)
        return true;
    if (!schnittstelle->relations(QAccessible::Label).isEmpty())
        return false;
    const QString name = schnittstelle->text(QAccessible::Name).trimmed();
    return name.isEmpty() || (name == schnittstelle->text(QAccessible::Value).trimmed() &&
                              name != w.accessibleName().trimmed());
}

QStringList unbenannteControls(QWidget& fenster) {
    QStringList funde;
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        // Parts of a control (a list's line edit, a spin box's field) are reached through it.
        if (!w->isVisibleTo(&fenster) || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        if (unbenannt(*w))
            funde << QStringLiteral("%1 „%2“ (%3)")
                         .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                              QAccessible::queryAccessibleInterface(w)
                                  ? QAccessible::queryAccessibleInterface(w)->text(QAccessible::Value)
                                  : QString());
    }
    return funde;
}

TEST(Fensterdurchgang, EveryControlHasANameAndEveryMnemonicIsUniqueInItsMenuOrDialog) {
    QTemporaryDir bilder;
    Screenshots durchgang(bilder.path());
    std::map<QString, QStringList> befunde;
    int fenster = 0;
    durchgang.betrachter = [&](QWidget& w, const QString& name) {
        ++fenster;
        if (qobject_cast<QMenu*>(&w)) {
            befunde[name] << doppelteBuchstaben(menuetexte(w));
            return;
        }
        befunde[name] << unbenannteControls(w) << doppelteBuchstaben(fenstertexte(w));
        // The main window's menu bar is a menu of its own.
        if (auto* leiste = w.findChild<QMenuBar*>(); leiste && leiste->isVisibleTo(&w))
            befunde[name] << doppelteBuchstaben(menuetexte(*leiste));
    };
    EXPECT_TRUE(fensterDurchgehen(durchgang));
    // The walk reached the views, their menus and the dialogs.
    EXPECT_GT(fenster, 40);
    for (const auto& [name, funde] : befunde)
        EXPECT_TRUE(funde.isEmpty()) << name.toStdString() << ":\n  "
                                     << funde.join(QStringLiteral("\n  ")).toStdString();
}

} // namespace
