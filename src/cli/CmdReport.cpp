// report: a report as PDF, drawn by the same code that prints and previews in the windows.
#include "app/DataDirectory.h"
#include "app/DbAuswertungsQuelle.h"
#include "cli/CliContext.h"
#include "cli/Json.h"
#include "cli/PdfModulLader.h"
#include "cli/Seitenanzeige.h"
#include "cli/Terminal.h"
#include "evaluation/Auswertungsstand.h"
#include "reports/Berichtsauftrag.h"

#include <functional>
#include <optional>
#include <ostream>

namespace tessarin::cli {
namespace {

// This usage text is shown for every argument error of the report command.
const char* const kAufruf =
    "report sheet|sheets|summary|evaluation|compensation|deduction|chart ID --pdf DATEI [--billing-area ID]\n"
    "       [--without-header] [--without-client-contractor] [--without-an] [--without-ag]\n"
    "       [--mark-problems]";

// The letterhead table, the customer code and the header picture are profile settings.
const std::string kBriefkopf = "Briefkopf";

// The parsed report command. id stays -1 until lesen has read a whole number.
struct Aufruf {
    std::string art;
    int32_t id = -1;
    std::string pdf;
    std::optional<int> abrechnungsbereich;
    Druckoptionen optionen;
};

// Exactly two positional arguments, the report kind and the id, are required, together with a
// non-empty --pdf. A given --billing-area must be a whole number. The kind is not checked here;
// runReport checks it.
std::optional<Aufruf> lesen(const std::vector<std::string>& args) {
    const CommandArguments gelesen =
        parseCommandArguments(args, {"--pdf", "--billing-area"},
                              {"--without-header", "--without-client-contractor", "--without-an",
                               "--without-ag", "--mark-problems"});
    const std::optional<int> id =
        gelesen.positional.size() == 2 ? wholeNumber(gelesen.positional[1]) : std::nullopt;
    const std::optional<std::string> bereich = gelesen.value("--billing-area");
    Aufruf aufruf;
    aufruf.abrechnungsbereich = bereich ? wholeNumber(*bereich) : std::nullopt;
    aufruf.pdf = gelesen.value("--pdf").value_or("");
    if (!gelesen.error.empty() || !id || aufruf.pdf.empty() || (bereich && !aufruf.abrechnungsbereich))
        return std::nullopt;
    aufruf.art = gelesen.positional[0];
    aufruf.id = *id;
    aufruf.optionen.ohneKopf = gelesen.has("--without-header");
    aufruf.optionen.ohneAGAN = gelesen.has("--without-client-contractor");
    aufruf.optionen.ohneAufgestelltAN = gelesen.has("--without-an");
    aufruf.optionen.ohneGeprueftAG = gelesen.has("--without-ag");
    aufruf.optionen.problemwerteMarkieren = gelesen.has("--mark-problems");
    return aufruf;
}

// Letterhead lines Zeile1 up to Zeile{kBriefkopfZeilen} are collected and empty ones are skipped.
// If Zeile2 is empty, for example, Zeile3 becomes the second entry of the table. The customer code
// then chooses from this table.
Druckeinstellungen einstellungen(const Profile& profile, const Druckoptionen& optionen) {
    Druckeinstellungen e;
    e.optionen = optionen;
    std::vector<std::string> tabelle;
    for (int i = 1; i <= kBriefkopfZeilen; ++i)
        if (std::string zeile = profile.value(kBriefkopf, "Zeile" + std::to_string(i), ""); !zeile.empty())
            tabelle.push_back(std::move(zeile));
    e.briefkopf = briefkopfWaehlen(tabelle, profile.value(kBriefkopf, "Kundencode", ""));
    e.kopfbild = profile.value(kBriefkopf, "Kopfbild", "");
    e.programmverzeichnis = programDirectory();
    e.benutzerverzeichnis = userConfigDirectory();
    return e;
}

} // namespace

int runReport(CliContext& context) {
    const std::optional<Aufruf> aufruf = lesen(context.options.args);
    if (!aufruf)
        return context.usage(kAufruf);
    const std::string& art = aufruf->art;
    // The evaluation, compensation and deduction printouts are drawn from the evaluation view.
    const bool ausAuswertung =
        art == "evaluation" || art == "compensation" || art == "deduction" || art == "chart";
    if (!ausAuswertung && art != "sheet" && art != "sheets" && art != "summary")
        return context.usage(kAufruf);
    // A billing area only limits the evaluation state, so the other kinds refuse it.
    if (aufruf->abrechnungsbereich && !ausAuswertung)
        return context.usage("--billing-area gilt nur für Auswertungs-, Ausgleichs- und Abzugsberichte");

    const Druckeinstellungen druck = einstellungen(context.profile, aufruf->optionen);
    int seiten = 0;
    const int code = withRun(context, false, [&](TessarinRun& run) {
        CDb& db = run.db();
        DbAuswertungsQuelle quelle(db);
        Auswertungsstand stand;
        std::optional<Berichtsauftrag> auftrag;
        // Sheet, sheets and summary are built straight from the database. The other kinds first
        // build the evaluation state and return false if that fails.
        if (art == "sheet")
            auftrag = aufmassblattAuftrag(db, druck, aufruf->id);
        else if (art == "sheets")
            auftrag = aufmassblaetterAuftrag(db, druck, aufruf->id);
        else if (art == "summary")
            auftrag = bauleistungAuftrag(db, druck, aufruf->id);
        else if (!auswertungsstandBilden(quelle, context.messenger, aufruf->id, aufruf->abrechnungsbereich,
                                         stand))
            return false;
        else if (art == "evaluation")
            auftrag = auswertungAuftrag(db, druck, stand.auswertung);
        else if (art == "chart")
            auftrag = diagrammAuftrag(stand.auswertung);
        else if (art == "compensation")
            auftrag = ausgleichAuftrag(db, druck, stand.auswertung, stand.ausgleich);
        else
            auftrag = abzugAuftrag(db, druck, stand.auswertung, *stand.abzug);
        if (!auftrag)
            return false;
        // Page progress goes to the error stream. Its display is adapted to whether that stream is
        // a terminal.
        Seitenanzeige anzeige(context.err, errorIsTerminal(context.err));
        if (!pdfUeberModulSchreiben(*auftrag, aufruf->pdf, context.messenger, std::ref(anzeige)))
            return false;
        // The page count is read from the job after the PDF has been written.
        seiten = auftrag->seiten;
        return true;
    });
    if (code != kExitDone)
        return code;
    if (context.options.json)
        context.out << "{\"path\": " << jsonString(aufruf->pdf) << ", \"pages\": " << seiten << "}\n";
    else
        context.out << "Bericht: " << aufruf->pdf << " (" << seiten << (seiten == 1 ? " Seite" : " Seiten")
                    << ")\n";
    return kExitDone;
}

} // namespace tessarin::cli
