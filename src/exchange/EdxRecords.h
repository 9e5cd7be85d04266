#pragma once

#include "core/model/BauleistungRecords.h"
#include "core/model/BaumassnahmeRecords.h"
#include "core/model/ReferenceRecords.h"
#include "core/model/RuleEditionRecords.h"

#include <array>
#include <string>
#include <string_view>

namespace tessarin::edx {

// The records of an exchange file with the reference entries they name. Identifiers do not
// travel between databases, so a record line carries the texts (and for rule editions the
// values) of the entries; the writer fills them from the exporting database, the import finds
// or creates the entries from them.
//
// The line functions only translate between a record and its fields; they neither read nor
// write the database. A reading function takes any line: a missing field reads as empty, a
// field that is not a number as 0.

struct EdxBaumassnahme {
    CBaumassnahme record;
    CAuftraggeber client;
    CAuftragnehmer contractor;
};

struct EdxBauleistung {
    CBauleistung record; // Bauleistung_ID is the identifier in the exporting database
    CAbzugsberechnung deduction;
    CAuftraggeber client;
    CAuftragnehmer contractor;
    CLZA schema;
    CQSNr qsNumber;
    CGeraetetyp device;
    CGegenpol counterPole;
    CMessmethode method;
    CZTVTData baseCourseEdition;
    CZTVAData asphaltEdition;
    CTPDData testEdition;
    CWaehrung currency; // only the text travels
};

struct EdxAbrechnungsbereich {
    CAbrBereich record;
    CAuftraggeber client;
    CAuftragnehmer contractor;
};

struct EdxAufmassblatt {
    CAufmassblatt record; // Aufmassblatt_ID is the identifier in the exporting database
    CGeraetetyp device;
    bool deviceGiven = true; // false when the type, name and calibration fields were all empty
    std::array<CGegenpol, kValueColumns> counterPoles;
};

// What a work item without deduction settings writes: the values of a new settings record.
CAbzugsberechnung newDeductionSettings();

std::string baumassnahmeLine(const EdxBaumassnahme& baumassnahme);
EdxBaumassnahme readBaumassnahmeLine(std::string_view line);

std::string bauleistungLine(const EdxBauleistung& bauleistung);
// A line of the older form (field 168 empty) has one base course, which becomes TS2.
EdxBauleistung readBauleistungLine(std::string_view line);

std::string objectLine(const CBLObjekt& object);
CBLObjekt readObjectLine(std::string_view line);

std::string abrechnungsbereichLine(const EdxAbrechnungsbereich& area);
EdxAbrechnungsbereich readAbrechnungsbereichLine(std::string_view line);

std::string pointLine(const CMesspunkt& point);
CMesspunkt readPointLine(std::string_view line);

std::string aufmassblattLine(const EdxAufmassblatt& aufmassblatt);
EdxAufmassblatt readAufmassblattLine(std::string_view line);

std::string rowLine(const CMessung& row);
CMessung readRowLine(std::string_view line);

// The Fundschicht_ID of a foundation kind's name (see fundschichtName), 0 for any other text.
int16_t foundationKindOf(std::string_view text);

} // namespace tessarin::edx
