// The record lines of the project, its objects, billing areas, points, sheets and rows, written
// and read by their tables in EdxLineTables.h.
#include "exchange/EdxLineTables.h"

namespace tessarin::edx {

// Each write and read pair only forwards to writeLine or readLine with its line table. A change to
// the fields belongs in EdxLineTables.h.
std::string baumassnahmeLine(const EdxBaumassnahme& baumassnahme) {
    return writeLine<BaumassnahmeLine>(baumassnahme);
}

EdxBaumassnahme readBaumassnahmeLine(std::string_view text) {
    return readLine<BaumassnahmeLine>(FieldReader(text));
}

std::string objectLine(const CBLObjekt& object) {
    return writeLine<ObjectLine>(object);
}

CBLObjekt readObjectLine(std::string_view text) {
    return readLine<ObjectLine>(FieldReader(text));
}

std::string abrechnungsbereichLine(const EdxAbrechnungsbereich& area) {
    return writeLine<AbrechnungsbereichLine>(area);
}

EdxAbrechnungsbereich readAbrechnungsbereichLine(std::string_view text) {
    return readLine<AbrechnungsbereichLine>(FieldReader(text));
}

std::string pointLine(const CMesspunkt& point) {
    return writeLine<PointLine>(point);
}

CMesspunkt readPointLine(std::string_view text) {
    return readLine<PointLine>(FieldReader(text));
}

std::string aufmassblattLine(const EdxAufmassblatt& aufmassblatt) {
    return writeLine<AufmassblattLine>(aufmassblatt);
}

EdxAufmassblatt readAufmassblattLine(std::string_view text) {
    // The reader is kept because completeRead must see which fields were empty after readLine has
    // filled the record. Without that call, deviceGiven keeps its default of true.
    const FieldReader fields(text);
    EdxAufmassblatt aufmassblatt = readLine<AufmassblattLine>(fields);
    AufmassblattLine::completeRead(fields, aufmassblatt);
    return aufmassblatt;
}

std::string rowLine(const CMessung& row) {
    return writeLine<RowLine>(row);
}

// Members of CMessung that RowLine does not name keep the values they were constructed with.
CMessung readRowLine(std::string_view text) {
    return readLine<RowLine>(FieldReader(text));
}

} // namespace tessarin::edx
