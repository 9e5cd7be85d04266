// The project dialog from the selection view: a name of blanks is no name.
#include "DialogTestSupport.h"

using namespace tessarin;
using namespace tessarin::test;

namespace {

class BaumassnahmeDialogView : public BeispielprojektFrame {
protected:
    size_t projekte() {
        std::vector<CBaumassnahme> alle;
        EXPECT_TRUE(run.db().list(store::ListQuery{}, alle));
        return alle.size();
    }
};

} // namespace

TEST_F(BaumassnahmeDialogView, ANameOfBlanksIsRefusedWithTheEmptyNameMessage) {
    const size_t vorher = projekte();
    bool offenNachOk = false;
    whenModalShows([&](QWidget& dialog) {
        eintragen(dialog, 1155, QStringLiteral("   "));
        klick(dialog, 1);
        offenNachOk = dialog.isVisible();
        // The blanks stay for the user to type over.
        EXPECT_EQ(feldtext(dialog, 1155), QStringLiteral("   "));
        klick(dialog, 2);
    });
    QTest::mouseClick(view->formular().projektNeu, Qt::LeftButton);
    EXPECT_TRUE(offenNachOk);
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Sie müssen der Baumaßnahme einen Namen geben!"});
    EXPECT_EQ(projekte(), vorher);
}
