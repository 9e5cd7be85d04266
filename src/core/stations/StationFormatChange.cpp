/*
 * Decides whether a work item's station format may be switched and, when the switch goes ahead,
 * clears every station entered under the old format. Existing sheets refuse the switch before any
 * question is asked. Otherwise the user is asked, and only Yes empties the texts and sets every
 * object's start and end to 0 in place. For Refused and Declined, the caller's texts and objects
 * are left untouched.
 */
#include "core/stations/StationFormatChange.h"

#include "core/messenger/Messenger.h"

namespace tessarin {

namespace {

constexpr const char* kAufmassblaetterExistMessage =
    "Da zu dieser Bauleistung schon Aufmaßblätter existieren,\n"
    "kann das Stationsformat nicht mehr geändert werden!\n";
constexpr const char* kConfirmQuestion = "Bei einer Änderung des Stationsformats werden\n"
                                         "sämtliche bisherigen Stationseingaben gelöscht!\n"
                                         "\n"
                                         "Wollen Sie das Stationsformat tatsächlich ändern?";

} // namespace

StationFormatChange changeStationFormat(bool hasAufmassblaetter, Messenger& messenger,
                                        BauleistungStationTexts& texts, std::vector<CBLObjekt>& objekte) {
    if (hasAufmassblaetter) {
        messenger.message(kAufmassblaetterExistMessage, Icon::Warning);
        return StationFormatChange::Refused;
    }
    // Any answer other than Yes counts as Declined, Cancel included.
    if (messenger.ask(Question::ChangeStationFormat, kConfirmQuestion, Buttons::YesNoCancel,
                      Icon::Question) != Answer::Yes)
        return StationFormatChange::Declined;

    // Assigning a value-initialised struct empties all three texts at once.
    texts = BauleistungStationTexts{};
    for (CBLObjekt& objekt : objekte) {
        objekt.Station_Anfang = 0;
        objekt.Station_Ende = 0;
    }
    return StationFormatChange::Changed;
}

} // namespace tessarin
