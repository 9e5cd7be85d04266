/*
 * Checks BLObjektList, which keeps a work item's objects sorted by start station and numbered from
 * 1 in that order, along with its station queries and the ObjektSuche built over it. It also
 * checks MesspunktList, which holds measuring points sorted by running number and fills them from
 * the rows of one or more Aufmassblatt sheets. When filling, it derives layer thicknesses from
 * each sheet's column types and the regional cap rule given to reset. The helpers set only the
 * fields the checks read.
 */
#include "core/model/BLObjektList.h"
#include "core/model/MesspunktList.h"

#include <gtest/gtest.h>

using namespace tessarin;

namespace {

CBLObjekt objekt(const char* name, float from, float to) {
    CBLObjekt o;
    o.Bauleistung_ID = 1;
    o.Name = name;
    o.Station_Anfang = from;
    o.Station_Ende = to;
    return o;
}

// Every point belongs to work item 7, so lookups use find(7, number).
CMesspunkt punkt(float lfdNr, float station) {
    CMesspunkt p;
    p.Bauleistung_ID = 7;
    p.LfdNr = lfdNr;
    p.Station = station;
    return p;
}

// Hoehe and LageZurAchse repeat the running number, so a check can tell which row filled a point.
CMessung row(float lfdNr, float ds, float bs) {
    CMessung m;
    m.LfdNr = lfdNr;
    m.Schicht[0] = ds;
    m.Schicht[1] = bs;
    m.Hoehe[0] = lfdNr;
    m.LageZurAchse = static_cast<int32_t>(lfdNr);
    return m;
}

// MessType gives the layer bit set of the first two value columns.
CAufmassblatt aufmassblatt(int32_t id, uint8_t t0, uint8_t t1) {
    CAufmassblatt s;
    s.Aufmassblatt_ID = id;
    s.MessType[0] = t0;
    s.MessType[1] = t1;
    return s;
}

} // namespace

TEST(BLObjektList, KeepsStationOrderAndNumbers) {
    BLObjektList list;
    list.add(objekt("C", 3.0f, 3.5f));
    list.add(objekt("A", 1.0f, 1.5f));
    list.add(objekt("B", 2.0f, 2.5f));
    list.add(objekt("B2", 2.0f, 2.2f)); // same start: stays behind B
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0].Name, "A");
    EXPECT_EQ(list[1].Name, "B");
    EXPECT_EQ(list[2].Name, "B2");
    EXPECT_EQ(list[3].Name, "C");
    // Numbers follow the sorted order after each add.
    for (int i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i].LfdNr, i + 1);

    // Number 1 is "A". Moving its start to 4.0 makes replace re-sort it to the end and renumber it
    // as 4.
    CBLObjekt moved = *list.findByLfdNr(1);
    moved.Station_Anfang = 4.0f;
    ASSERT_TRUE(list.replace(moved));
    EXPECT_EQ(list[3].Name, "A");
    EXPECT_EQ(list[3].LfdNr, 4);
    EXPECT_TRUE(list.removeByLfdNr(4));
    // After the first removal only numbers 1 to 3 remain, so the second one finds nothing.
    EXPECT_FALSE(list.removeByLfdNr(4));
    EXPECT_EQ(list.size(), 3);
}

TEST(BLObjektList, StationQueries) {
    BLObjektList list(
        {objekt("Brücke", 1.0f, 1.2f), objekt("Tunnel", 2.0f, 3.0f), objekt("Kreuzung", 2.5f, 2.6f)});
    // Starts on either bound count: Brücke at 1.0 and Tunnel at 2.0.
    EXPECT_EQ(list.countStartingIn(1.0f, 2.0f), 2);
    EXPECT_EQ(list.countStartingIn(1.1f, 1.9f), 0);

    // An object contains stations from its start up to, but not including, its end.
    EXPECT_EQ(list.containing(1.0f)->Name, "Brücke");
    EXPECT_EQ(list.containing(1.2f), nullptr);         // the end belongs to the road again
    EXPECT_EQ(list.containing(2.55f)->Name, "Tunnel"); // the first containing object wins

    // Searches from the index after the given one (-1 starts at 0) for an object starting at or
    // before the station, and gives -1 when none is left.
    EXPECT_EQ(list.nextStartingAtOrBefore(-1, 0.5f), -1);
    EXPECT_EQ(list.nextStartingAtOrBefore(-1, 2.5f), 0);
    EXPECT_EQ(list.nextStartingAtOrBefore(0, 2.5f), 1);
    EXPECT_EQ(list.nextStartingAtOrBefore(1, 2.5f), 2);
    EXPECT_EQ(list.nextStartingAtOrBefore(2, 9.0f), -1);
    // With the range 1.5 to 3.0, Brücke (start 1.0) is passed over and Tunnel, index 1, is found.
    EXPECT_EQ(list.nextStartingAtOrBefore(-1, 2.5f, std::pair{1.5f, 3.0f}), 1);
}

// The search must give what a walk through the list in order gives, also where objects overlap,
// nest, or a long object reaches past later ones.
TEST(BLObjektList, SearchAgreesWithTheWalkThroughTheList) {
    // "lang" covers "innen" and "kurz", "danach" and "gleich" share a start, and "leer" has zero
    // length and so contains no station.
    BLObjektList list({objekt("lang", 1.0f, 5.0f), objekt("innen", 1.5f, 2.0f), objekt("kurz", 3.0f, 3.1f),
                       objekt("danach", 6.0f, 7.0f), objekt("gleich", 6.0f, 6.5f),
                       objekt("leer", 8.0f, 8.0f)});
    const ObjektSuche suche(list);
    // Stations from -0.5 to 9.5 in steps of 0.1, reaching past both ends of the list.
    for (int i = -5; i <= 95; ++i) {
        const float x = static_cast<float>(i) / 10.0f;
        const CBLObjekt* erwartet = nullptr;
        // The expected result is the first object in list order with start ≤ x < end.
        for (const CBLObjekt& o : list.objects())
            if (o.Station_Anfang <= x && x < o.Station_Ende) {
                erwartet = &o;
                break;
            }
        EXPECT_EQ(suche.containing(x), erwartet) << x;
    }
    EXPECT_EQ(ObjektSuche(BLObjektList()).containing(1.0f), nullptr);
}

TEST(MesspunktList, RowsFillTheirPointsAndTheLastRowWins) {
    MesspunktList list;
    // The second argument selects the Schleswig-Holstein cap, which limits DS to 4.8.
    list.reset({punkt(1, 0.0f), punkt(2, 0.05f), punkt(2.5f, 0.075f), punkt(3, 0.1f)},
               {kSpSchleswigHolstein, 0});

    // Columns DS+BS and BS: DS is the first value minus BS, so point 1 gets 9 − 4 = 5.
    CAufmassblatt first = aufmassblatt(10, 3, 2); // DS+BS and BS
    // Row 99 has no point and is dropped.
    std::vector<CMessung> firstRows{row(1, 9.0f, 4.0f), row(2, 8.0f, 4.0f), row(99, 1, 1)};
    list.addAufmassblatt(first, firstRows);
    CAufmassblatt second = aufmassblatt(11, 1, 2); // DS and BS directly
    std::vector<CMessung> secondRows{row(2, 3.0f, 5.0f), row(2.5f, 4.0f, -1)};
    // The later sheet overwrites point 2 and records its own sheet ID.
    list.addAufmassblatt(second, secondRows);

    const MesspunktEintrag* p1 = list.find(7, 1);
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p1->Aufmassblatt_ID, 10);
    EXPECT_FLOAT_EQ(p1->DS, 4.8f); // 5.0 capped
    EXPECT_TRUE(p1->dsGekappt);
    EXPECT_FLOAT_EQ(p1->BS, 4.0f);

    const MesspunktEintrag* p2 = list.find(7, 2);
    EXPECT_EQ(p2->Aufmassblatt_ID, 11);
    EXPECT_FLOAT_EQ(p2->DS, 3.0f);
    EXPECT_FALSE(p2->dsGekappt);
    EXPECT_FLOAT_EQ(p2->BS, 5.0f);

    const MesspunktEintrag* p25 = list.find(7, 2.5f);
    ASSERT_NE(p25, nullptr);
    // A missing BS (-1) passes through unchanged.
    EXPECT_FLOAT_EQ(p25->BS, -1);
    // LageZurAchse comes from the row for 2.5, whose value was cut to 2.
    EXPECT_EQ(p25->LageZurAchse, 2);

    // Point 3 got no row, so it counts as not measured.
    EXPECT_FALSE(list.find(7, 3)->gemessen);
    EXPECT_EQ(list.find(7, 99), nullptr);
    EXPECT_EQ(list.find(8, 1), nullptr);
    // Size counts points, not rows.
    EXPECT_EQ(list.size(), 4);
}

TEST(MesspunktList, PointsOutOfOrderTakeTheirPlaceAndTheFirstOfANumberIsFound) {
    MesspunktList list;
    // reset sorts by running number. The two points numbered 2 keep their given order, as list[2]
    // with station 0.05 shows.
    list.reset({punkt(3, 0.1f), punkt(1, 0.0f), punkt(2, 0.05f), punkt(2, 0.06f), punkt(0.5f, 0.01f)},
               {kSpSchleswigHolstein, 0});
    std::vector<float> order;
    for (const MesspunktEintrag& e : list.entries())
        order.push_back(e.punkt.LfdNr);
    EXPECT_EQ(order, (std::vector<float>{0.5f, 1, 2, 2, 3}));
    EXPECT_FLOAT_EQ(list[2].punkt.Station, 0.05f);

    // Rows in the order of their points, a row for a number twice, and one without a point.
    std::vector<CMessung> rows{row(1, 4.0f, 4.0f), row(2, 4.1f, 4.0f), row(3, 4.2f, 4.0f), row(2, 4.3f, 4.0f),
                               row(7, 1, 1)};
    list.addAufmassblatt(aufmassblatt(10, 1, 2), rows);
    EXPECT_FLOAT_EQ(list.find(7, 2)->DS, 4.3f); // the later row wins
    EXPECT_FLOAT_EQ(list[2].DS, 4.3f);          // on the first point with the number
    // The second point numbered 2 never receives a row.
    EXPECT_FALSE(list[3].gemessen);
    EXPECT_FLOAT_EQ(list.find(7, 3)->DS, 4.2f);
    EXPECT_FALSE(list.find(7, 0.5f)->gemessen);
}

TEST(MesspunktList, ReplaceByWorkItemAndNumber) {
    MesspunktList list;
    list.reset({punkt(1, 0.0f)}, {});
    MesspunktEintrag changed = list[0];
    changed.punkt.Bemerkungen = "Riss";
    // replace finds the entry by work item and running number.
    EXPECT_TRUE(list.replace(changed));
    EXPECT_EQ(list[0].punkt.Bemerkungen, "Riss");
    changed.punkt.LfdNr = 5;
    // No point has number 5, so replace returns false.
    EXPECT_FALSE(list.replace(changed));
}
