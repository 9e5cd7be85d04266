// The painted page read line by line, as the evaluation view hands it to a screen reader.
#include "reports/Seitenzeilen.h"

#include "reports/Druckeinstellungen.h"

#include <gtest/gtest.h>

using namespace tessarin;
using namespace tessarin::reports;

TEST(Seitenzeilen, LinesFromTheTopTextsFromTheLeftWithTheirMarks) {
    RecordingCanvas seite(Units::TenthMm);
    TextStyle links, rechts, mitte;
    rechts.align = Align::Right;
    mitte.align = Align::Centre;
    // Drawn in no reading order: the sum line first, right-aligned titles, a shaded value.
    seite.text({300, -200}, "12,5", mitte);
    seite.text({200, -200}, "Summe", rechts);
    seite.fill({250, -90, 350, -130}, rotSchattierung(200));
    seite.text({300, -100}, "3,1", mitte);
    seite.fill({250, -190, 350, -230}, gruenSchattierung(200));
    seite.text({100, -100}, "1", links);
    seite.text({200, -100}, "   ", links);
    seite.text({10, 0}, "Auswertung der Dickenmessung", links);
    EXPECT_EQ(seitenzeilen(seite),
              (std::vector<std::vector<Seitentext>>{{{"Auswertung der Dickenmessung", ""}},
                                                    {{"1", ""}, {"3,1", "unter der Grenzdicke"}},
                                                    {{"Summe", ""}, {"12,5", "Grenzdicke eingehalten"}}}));
}
