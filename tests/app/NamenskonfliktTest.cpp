/*
 * Tests the two checks made before an imported Baumassnahme replaces a stored one. A replacement
 * is confirmed only by a Yes to a scripted warning. A new name is accepted only when it differs
 * from the stored name, and a difference in case is enough.
 */
#include "app/Namenskonflikt.h"

#include "support/ScriptedMessenger.h"

#include <gtest/gtest.h>

using namespace tessarin;
using namespace tessarin::test;

TEST(Namenskonflikt, ReplacingNeedsAYesToTheWarning) {
    ScriptedMessenger messenger;
    messenger.answerNext(Question::ReplaceBaumassnahme, Answer::No);
    EXPECT_FALSE(ersetzenBestaetigt(messenger));
    messenger.answerNext(Question::ReplaceBaumassnahme, Answer::Yes);
    EXPECT_TRUE(ersetzenBestaetigt(messenger));
    // Each call to ersetzenBestaetigt shows the warning once, so two calls leave two shown
    // messages.
    ASSERT_EQ(messenger.shown().size(), 2u);
    EXPECT_EQ(messenger.shown()[0].text,
              "V O R S I C H T   ! ! !\n\nVor dem Import der neuen Baumaßnahme wird die "
              "vorhandene\nBaumaßnahme komplett aus der Datenbank gelöscht!\nAlle Daten der "
              "vorhandenen Baumaßnahme gehen dabei verloren!\n\nSind sie damit "
              "einverstanden?\n");
}

TEST(Namenskonflikt, TheNewNameMustDifferFromTheStoredOne) {
    ScriptedMessenger messenger;
    EXPECT_TRUE(neuerNameZulaessig(messenger, "B 27", "B 27 neu"));
    EXPECT_TRUE(neuerNameZulaessig(messenger, "B 27", "b 27")); // names differ in case
    // Accepted names show nothing; only the refusal adds a message, and it carries no icon.
    EXPECT_TRUE(messenger.shown().empty());
    EXPECT_FALSE(neuerNameZulaessig(messenger, "B 27", "B 27"));
    ASSERT_EQ(messenger.shown().size(), 1u);
    EXPECT_EQ(messenger.shown()[0].text,
              "Der Name der zu importierenden Baumaßnahme muss sich\nvom Namen der "
              "vorhandenen Baumaßnahme unterscheiden!");
    EXPECT_EQ(messenger.shown()[0].icon, Icon::None);
}
