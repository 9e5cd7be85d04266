/*
 * Derives unique, portable file names for exporting every Baumaßnahme, then writes one exchange
 * file per record. stammFuer shortens the single export's proposed name to a stem, strips dots and
 * marks device names. exportDateinamen then makes the stems unique without regard to case, in
 * input order. alleBaumassnahmenExportieren lists the records by identifier, makes the folder and
 * asks once before replacing files. It then writes each file and collects those that succeeded.
 */
#include "app/Gesamtexport.h"

#include "exchange/EdxExport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <set>
#include <string_view>

namespace fs = std::filesystem;

namespace tessarin {
namespace {

constexpr std::string_view kEndung = ".edx";
// Far below the 255 bytes a file name may have anywhere, so that a folder path fits beside it
// in the 260 characters that older Windows programs allow for a whole path.
constexpr size_t kLaengsterStamm = 100;

std::string kleingeschrieben(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Windows takes these as devices whatever extension follows them.
bool istGeraetename(const std::string& stamm) {
    // Only the four three-letter names are listed; the numbered COM and LPT ports are checked
    // below.
    static constexpr std::array<std::string_view, 4> kGeraete{"con", "prn", "aux", "nul"};
    // The part before the first dot decides, so "nul.txt" and "Con" both count; without a dot the
    // whole stem is used.
    const std::string vorDemPunkt = kleingeschrieben(stamm.substr(0, stamm.find('.')));
    if (std::find(kGeraete.begin(), kGeraete.end(), vorDemPunkt) != kGeraete.end())
        return true;
    // Exactly four characters with a digit 1 to 9 last: "com1" and "LPT9" match, "com0" and
    // "com10" do not.
    return vorDemPunkt.size() == 4 &&
           (vorDemPunkt.rfind("com", 0) == 0 || vorDemPunkt.rfind("lpt", 0) == 0) && vorDemPunkt[3] >= '1' &&
           vorDemPunkt[3] <= '9';
}

// The proposal's stem made fit for every file system; never empty.
std::string stammFuer(const std::string& name) {
    std::string stamm = edx::proposedFileName(name);
    stamm.resize(stamm.size() - kEndung.size());
    if (stamm.size() > kLaengsterStamm) {
        stamm.resize(kLaengsterStamm);
        // Not in the middle of a two-byte "§".
        while (!stamm.empty() && (static_cast<unsigned char>(stamm.back()) & 0xC0) == 0xC0)
            stamm.pop_back();
    }
    const size_t anfang = stamm.find_first_not_of('.');
    // For a stem of only dots find_first_not_of gives npos, and the min with the size erases all
    // of it.
    stamm.erase(0, std::min(anfang, stamm.size()));
    while (!stamm.empty() && stamm.back() == '.')
        stamm.pop_back();
    // An empty stem, for instance from a name of nothing but dots, falls back to "Baumassnahme".
    if (stamm.empty())
        return "Baumassnahme";
    // "NUL.x" is the device as well: the mark goes before the first dot.
    if (istGeraetename(stamm))
        stamm.insert(std::min(stamm.find('.'), stamm.size()), "_");
    return stamm;
}

} // namespace

std::vector<std::string> exportDateinamen(const std::vector<std::string>& namen) {
    std::vector<std::string> dateinamen;
    std::set<std::string> vergeben; // in lower case
    for (const std::string& name : namen) {
        const std::string stamm = stammFuer(name);
        std::string kandidat = stamm;
        // insert fails for a lower-case name already taken, so the counter rises: "Halle",
        // "halle", "Halle" give "Halle", "halle_2", "Halle_3", since "Halle_2" clashes with
        // "halle_2".
        for (int nummer = 2; !vergeben.insert(kleingeschrieben(kandidat)).second; ++nummer)
            kandidat = stamm + "_" + std::to_string(nummer);
        dateinamen.push_back(kandidat + std::string(kEndung));
    }
    return dateinamen;
}

bool alleBaumassnahmenExportieren(CDb& db, Messenger& messenger, const std::string& ordner,
                                  std::vector<Exportdatei>& geschrieben) {
    geschrieben.clear();
    std::vector<CBaumassnahme> baumassnahmen;
    // A failed list returns false with geschrieben still empty.
    if (!db.list(store::ListQuery{}.orderBy("Baumassnahme_ID"), baumassnahmen))
        return false;
    std::error_code fehler;
    // The creation error itself is ignored; the directory test after it decides.
    fs::create_directories(ordner, fehler);
    if (!fs::is_directory(ordner, fehler)) {
        messenger.message("Der Ordner " + ordner + " kann nicht angelegt werden.", Icon::Error);
        return false;
    }
    std::vector<std::string> namen;
    for (const CBaumassnahme& b : baumassnahmen)
        namen.push_back(b.Name);
    const std::vector<std::string> dateinamen = exportDateinamen(namen);

    std::vector<std::string> vorhanden;
    for (const std::string& dateiname : dateinamen)
        if (fs::exists(fs::path(ordner) / dateiname, fehler))
            vorhanden.push_back(dateiname);
    // One question covers all existing files and names the first as an example; any answer but Yes
    // ends without writing anything.
    if (!vorhanden.empty() &&
        messenger.ask(Question::OverwriteFile,
                      "Im Ordner " + ordner + " gibt es schon " + std::to_string(vorhanden.size()) +
                          (vorhanden.size() == 1 ? " der Dateien (" : " der Dateien (zum Beispiel ") +
                          vorhanden.front() + ").\nSollen sie überschrieben werden?",
                      Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;

    bool alle = true;
    // dateinamen has one entry per Baumaßnahme in the same order, so index i pairs each record
    // with its file name.
    for (size_t i = 0; i < baumassnahmen.size(); ++i) {
        const std::string pfad = (fs::path(ordner) / dateinamen[i]).string();
        const int32_t id = baumassnahmen[i].Baumassnahme_ID;
        // A failed file does not stop the loop: the rest are still written, and alle turns false.
        if (edx::writeBaumassnahmeFile(db, messenger, id, pfad) == edx::ExportResult::Written)
            geschrieben.push_back({id, pfad});
        else
            alle = false;
    }
    return alle;
}

} // namespace tessarin
