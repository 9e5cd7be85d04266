/*
 * Runs the two checks of an import name conflict through the Messenger: a Yes/No warning before
 * the stored project is replaced, and the rule that a rename must change the name.
 */
#include "app/Namenskonflikt.h"

namespace tessarin {

bool ersetzenBestaetigt(Messenger& messenger) {
    return messenger.ask(Question::ReplaceBaumassnahme,
                         "V O R S I C H T   ! ! !\n"
                         "\n"
                         "Vor dem Import der neuen Baumaßnahme wird die vorhandene\n"
                         "Baumaßnahme komplett aus der Datenbank gelöscht!\n"
                         "Alle Daten der vorhandenen Baumaßnahme gehen dabei verloren!\n"
                         "\n"
                         "Sind sie damit einverstanden?\n",
                         Buttons::YesNo, Icon::Question) == Answer::Yes;
}

bool neuerNameZulaessig(Messenger& messenger, const std::string& vorhanden, const std::string& neu) {
    // Compared exactly, so a name that differs only in case or blanks passes.
    if (neu != vorhanden)
        return true;
    messenger.message("Der Name der zu importierenden Baumaßnahme muss sich\n"
                      "vom Namen der vorhandenen Baumaßnahme unterscheiden!",
                      Icon::None);
    return false;
}

} // namespace tessarin
