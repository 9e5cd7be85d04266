// The record lines of the project, its objects, billing areas, points, sheets and rows, written
// and read by their tables in EdxLineTables.h.
#include "exchange/EdxLineTables.h"

namespace tessarin::edx {

std::string projectLine(const EdxProject& project) {
    return writeLine<ProjectLine>(project);
}

EdxProject readProjectLine(std::string_view text) {
    return readLine<ProjectLine>(FieldReader(text));
}

std::string objectLine(const CBLObjekt& object) {
    return writeLine<ObjectLine>(object);
}

CBLObjekt readObjectLine(std::string_view text) {
    return readLine<ObjectLine>(FieldReader(text));
}

std::string billingAreaLine(const EdxBillingArea& area) {
    return writeLine<BillingAreaLine>(area);
}

EdxBillingArea readBillingAreaLine(std::string_view text) {
    return readLine<BillingAreaLine>(FieldReader(text));
}

std::string pointLine(const CMesspunkt& point) {
    return writeLine<PointLine>(point);
}

CMesspunkt readPointLine(std::string_view text) {
    return readLine<PointLine>(FieldReader(text));
}

std::string sheetLine(const EdxSheet& sheet) {
    return writeLine<SheetLine>(sheet);
}

EdxSheet readSheetLine(std::string_view text) {
    const FieldReader fields(text);
    EdxSheet sheet = readLine<SheetLine>(fields);
    SheetLine::completeRead(fields, sheet);
    return sheet;
}

std::string rowLine(const CMessung& row) {
    return writeLine<RowLine>(row);
}

CMessung readRowLine(std::string_view text) {
    return readLine<RowLine>(FieldReader(text));
}

} // namespace tessarin::edx
