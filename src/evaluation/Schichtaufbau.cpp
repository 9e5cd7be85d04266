/*
 * Reads a work item's layer build-up once: a layer is present when its mix-type ID is nonzero, and
 * the base-course kinds come from the catalogue.
 */
#include "evaluation/Schichtaufbau.h"

#include "core/model/Mischgutkataloge.h"

namespace tessarin {

Schichtaufbau::Schichtaufbau(const CBauleistung& bl)
    : DS(bl.Deckschicht_ID != 0), BS(bl.Binderschicht_ID != 0), TS1(bl.Tragschicht_ID != 0),
      TS2(bl.Tragschicht2_ID != 0), FS(bl.Fundschicht_ID != 0),
      artTS1(CTable_Tragschicht().kind(bl.Tragschicht_ID)),
      artTS2(CTable_Tragschicht().kind(bl.Tragschicht2_ID)),
      offenporig(bl.Deckschicht_ID == 20 || bl.Deckschicht_ID == 21 || bl.Deckschicht_ID == 27),
      nurTS2(TS2 && !DS && !BS && !TS1 && !FS), zweistufig((bl.Flags & kFlagZweistufigErsteBaustufe) != 0),
      deckschichtNameLeer(CTable_Deckschicht().name(bl.Deckschicht_ID).empty()) {}

// Without a binder course, the code is the TS1 kind. With one, it is 4, 11 or 0 when a surface
// course is present, and 8 or 0 when it is not, depending on the base-course kinds.
int Schichtaufbau::bauweise() const {
    if (DS) {
        if (!BS)
            return artTS1;
        if (artTS1 == kArtLeer)
            return 4;
        return artTS1 == kArtAsphalttragschicht ? 11 : 0;
    }
    if (!BS)
        return artTS1;
    return artTS1 == kArtAsphalttragschicht || artTS2 == kArtAsphalttragschicht ? 8 : 0;
}

} // namespace tessarin
