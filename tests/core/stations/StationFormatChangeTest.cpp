/*
 * Tests changeStationFormat, which decides whether a work item's station format may change. When
 * sheets exist it refuses with a warning and asks nothing. Otherwise it asks one question through
 * the messenger, and only Yes clears the work item's station texts and each object's start and
 * end. The texts and objects are passed by reference and compared with fresh copies afterwards, to
 * show exactly what was touched.
 */
#include "core/stations/StationFormatChange.h"

#include "support/ScriptedMessenger.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessarin {
namespace {

const std::string kQuestion = "Bei einer Änderung des Stationsformats werden\n"
                              "sämtliche bisherigen Stationseingaben gelöscht!\n"
                              "\n"
                              "Wollen Sie das Stationsformat tatsächlich ändern?";

// Two objects that differ in name, number and stations, so a change to any of these fields shows
// up when compared with a fresh call.
std::vector<CBLObjekt> twoObjekte() {
    CBLObjekt a;
    a.Name = "A";
    a.LZA = "li";
    a.Messwerte_erfassen = true;
    a.LfdNr = 1;
    a.Station_Anfang = 1.0f;
    a.Station_Ende = 1.5f;
    CBLObjekt b = a;
    b.Name = "B";
    b.LfdNr = 2;
    b.Station_Anfang = 1.5f;
    b.Station_Ende = 2.0f;
    return {a, b};
}

// The work item's start, end and spacing as entered texts.
const BauleistungStationTexts kTexts{"1,000", "2,000", "50"};

TEST(StationFormatChangeTest, RefusedOnceSheetsExist) {
    test::ScriptedMessenger messenger;
    // The queued Yes would clear the stations if the question were asked; the single shown message
    // and the unchanged data prove it was not asked.
    messenger.answerNext(Question::ChangeStationFormat, Answer::Yes); // must not be asked
    BauleistungStationTexts texts = kTexts;
    auto objekte = twoObjekte();

    EXPECT_EQ(changeStationFormat(true, messenger, texts, objekte), StationFormatChange::Refused);
    ASSERT_EQ(messenger.shown().size(), 1u);
    EXPECT_EQ(messenger.shown()[0].text, "Da zu dieser Bauleistung schon Aufmaßblätter existieren,\n"
                                         "kann das Stationsformat nicht mehr geändert werden!\n");
    EXPECT_EQ(messenger.shown()[0].icon, Icon::Warning);
    EXPECT_FALSE(messenger.shown()[0].question.has_value());
    EXPECT_EQ(texts.anfang, "1,000");
    EXPECT_EQ(objekte, twoObjekte());
}

TEST(StationFormatChangeTest, OnlyYesChangesAnything) {
    // Cancel is handled exactly like No: one question is shown and nothing is changed.
    for (Answer answer : {Answer::No, Answer::Cancel}) {
        test::ScriptedMessenger messenger;
        messenger.answerNext(Question::ChangeStationFormat, answer);
        BauleistungStationTexts texts = kTexts;
        auto objekte = twoObjekte();

        EXPECT_EQ(changeStationFormat(false, messenger, texts, objekte), StationFormatChange::Declined);
        ASSERT_EQ(messenger.shown().size(), 1u);
        EXPECT_EQ(messenger.shown()[0].text, kQuestion);
        EXPECT_EQ(messenger.shown()[0].question, Question::ChangeStationFormat);
        EXPECT_EQ(messenger.shown()[0].icon, Icon::Question);
        EXPECT_EQ(texts.anfang, "1,000");
        EXPECT_EQ(texts.ende, "2,000");
        EXPECT_EQ(texts.abstand, "50");
        EXPECT_EQ(objekte, twoObjekte());
    }
}

TEST(StationFormatChangeTest, YesClearsEveryStation) {
    test::ScriptedMessenger messenger;
    messenger.answerNext(Question::ChangeStationFormat, Answer::Yes);
    BauleistungStationTexts texts = kTexts;
    auto objekte = twoObjekte();

    // The messenger holds only the question, so a Yes adds no further message.
    EXPECT_EQ(changeStationFormat(false, messenger, texts, objekte), StationFormatChange::Changed);
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{kQuestion});
    EXPECT_EQ(texts.anfang, "");
    EXPECT_EQ(texts.ende, "");
    EXPECT_EQ(texts.abstand, "");

    // Copies the original objects and zeroes only their stations, so a change to any other field
    // would fail the comparison.
    auto expected = twoObjekte();
    for (auto& objekt : expected) {
        objekt.Station_Anfang = 0;
        objekt.Station_Ende = 0;
    }
    EXPECT_EQ(objekte, expected); // names, schemas and numbers stay
}

} // namespace
} // namespace tessarin
