#include "core/stations/StationFormatChange.h"

#include "core/messenger/Messenger.h"

namespace tessarin {

namespace {

constexpr const char* kSheetsExistMessage = "Da zu dieser Bauleistung schon Aufmaßblätter existieren,\n"
                                            "kann das Stationsformat nicht mehr geändert werden!\n";
constexpr const char* kConfirmQuestion = "Bei einer Änderung des Stationsformats werden\n"
                                         "sämtliche bisherigen Stationseingaben gelöscht!\n"
                                         "\n"
                                         "Wollen Sie das Stationsformat tatsächlich ändern?";

} // namespace

StationFormatChange changeStationFormat(bool hasSheets, Messenger& messenger, WorkItemStationTexts& texts,
                                        std::vector<CBLObjekt>& objekte) {
    if (hasSheets) {
        messenger.message(kSheetsExistMessage, Icon::Warning);
        return StationFormatChange::Refused;
    }
    if (messenger.ask(Question::ChangeStationFormat, kConfirmQuestion, Buttons::YesNoCancel,
                      Icon::Question) != Answer::Yes)
        return StationFormatChange::Declined;

    texts = WorkItemStationTexts{};
    for (CBLObjekt& objekt : objekte) {
        objekt.Station_Anfang = 0;
        objekt.Station_Ende = 0;
    }
    return StationFormatChange::Changed;
}

} // namespace tessarin
