/*
 * Creates a new database file and fills it with its starting content. createDatabase refuses a
 * path that already exists. It opens the file exclusively to create it and write the schema,
 * closes it, then opens it again through CDb and fills it inside one transaction. fillContent adds
 * the version row and the reference rows in turn, ending with the defaults row, which refers to
 * identifiers chosen along the way. Any failure removes the file again and hands back the status.
 */
#include "dbmaint/NewDatabase.h"

#include "core/messenger/Messenger.h"
#include "core/model/EingebauteRegelwerke.h"
#include "core/model/Programmversion.h"
#include "core/stations/LzaSchema.h"
#include "dbmaint/Stammeintraege.h"
#include "store/CDb.h"
#include "store/Schema.h"

#include <filesystem>

namespace tessarin {
namespace {

// Collects what CDb would show, so that creation reports the store's error as its result.
class CollectingMessenger : public Messenger {
public:
    // Keeps only the latest text, so the message shown last before fillContent failed becomes the
    // error of the result. Questions get cautiousAnswer without anyone being asked.
    void message(const std::string& text, Icon) override { last = text; }
    Answer ask(Question, const std::string&, Buttons buttons, Icon) override {
        return cautiousAnswer(buttons);
    }
    std::string last;
};

bool fillContent(CDb& db) {
    CVersion version{kCurrentVersion, kCurrentVersionDate, std::string(kProgrammKennung)};
    if (!db.add(version))
        return false;

    int16_t elektromagnetisch = kNoId;
    int16_t id = 0;
    // Methods are numbered 0 upward in kMessmethoden order, so the first method gets 0 and becomes
    // the default.
    for (std::string_view method : kMessmethoden) {
        CMessmethode entry{std::string(method), id};
        if (!db.add(entry))
            return false;
        if (id == 0)
            elektromagnetisch = id;
        ++id;
    }
    COrt musterstadt{0, std::string(kMusterstadt)};
    if (!db.add(musterstadt))
        return false;

    // Counter-poles are numbered from 1; the defaults row later refers to 1, the first of them.
    id = 1;
    for (std::string_view pole : kGegenpole) {
        CGegenpol entry{std::string(pole), id++};
        if (!db.add(entry))
            return false;
    }
    CWaehrung euro{1, "EUR"};
    if (!db.add(euro))
        return false;

    for (const CZTVTData& edition : eingebauteZTVT()) {
        CZTVTData row = edition;
        if (!db.add(row))
            return false;
    }
    int16_t defaultZtva = kNoId, defaultZtvt = kNoId;
    for (const EingebauteZTVA& edition : eingebauteZTVA()) {
        CZTVAData row = edition.daten;
        if (!db.add(row))
            return false;
        // The defaults take this edition and its own base edition. Without it they stay kNoId; if
        // there are several, the last one wins.
        if (row.Vorschrift == "ZTV Asphalt - StB 07 / 13") {
            defaultZtva = row.ZTV_Asphalt_ID;
            defaultZtvt = row.def_ZTVT_ID;
        }
    }
    int16_t defaultTpd = kNoId;
    for (const CTPDData& edition : eingebauteTPD()) {
        CTPDData row = edition;
        if (!db.add(row))
            return false;
        defaultTpd = row.TPD_ID; // the newest edition comes last
    }

    id = 0;
    for (const LevellingSchema& schema : kLevellingSchemas) {
        CLZA entry{id++, std::string(schema.schema)};
        if (!db.add(entry))
            return false;
    }

    CStandard standard;
    standard.Messmethode_ID = elektromagnetisch;
    standard.OrtAuswertung_ID = musterstadt.Ort_ID;
    standard.OrtAufmassblatt_ID = musterstadt.Ort_ID;
    standard.Waehrungs_ID = euro.Waehrungs_ID;
    standard.ZTVA_ID = defaultZtva;
    standard.ZTVT_ID = defaultZtvt;
    standard.TPD_ID = defaultTpd;
    standard.Gegenpol_ID = 1;
    return db.writeStandard(standard);
}

} // namespace

store::Status createDatabase(const std::string& path, const std::string& password) {
    std::error_code error;
    // A failed existence check counts as an existing file, so nothing is created or removed.
    if (std::filesystem::exists(path, error) || error)
        return store::StoreError{store::kStoreCantOpen, "CreateDatabase",
                                 "Die Datei existiert bereits: " + path};

    store::Status status;
    {
        // The scope closes the exclusive connection before CDb opens the same file.
        store::Database db;
        status = db.open(path, password, {.exclusive = true, .create = true});
        if (status)
            status = store::createSchema(db);
    }
    if (status) {
        CollectingMessenger messenger;
        CDb cdb(messenger);
        status = cdb.open(path, password);
        if (status) {
            // If filling the content fails, the status carries the collected message and the
            // transaction is not committed.
            store::Transaction transaction(cdb.database());
            if (!transaction.status())
                status = transaction.status();
            else if (!fillContent(cdb))
                status = store::StoreError{-1, "CreateDatabase", messenger.last};
            else
                status = transaction.commit();
        }
    }
    if (!status)
        std::filesystem::remove(path, error);
    return status;
}

} // namespace tessarin
