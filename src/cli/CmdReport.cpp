// report: a report as PDF, drawn by the same code that prints and previews in the windows.
#include "app/DataDirectory.h"
#include "cli/CliAuswertung.h"
#include "cli/CliContext.h"
#include "cli/Json.h"
#include "evaluation/CAuswertung.h"
#include "reports/Berichtsauftrag.h"
#include "reports/qt/PdfAusgabe.h"
#include "reports/qt/QtAnwendung.h"

#include <charconv>
#include <optional>
#include <ostream>

namespace tessarin::cli {
namespace {

const char* const kAufruf =
    "report sheet|sheets|summary|evaluation ID --pdf DATEI [--billing-area ID] [--without-header]\n"
    "       [--without-client-contractor] [--without-an] [--without-ag] [--mark-problems]";

// The letterhead table, the customer code and the header picture are profile settings.
const std::string kBriefkopf = "Briefkopf";

struct Aufruf {
    std::string art;
    int32_t id = -1;
    std::string pdf;
    std::optional<int> abrechnungsbereich;
    Druckoptionen optionen;
};

std::optional<int> ganzzahl(const std::string& text) {
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc{} || ende != text.data() + text.size() || text.empty())
        return std::nullopt;
    return wert;
}

std::optional<Aufruf> lesen(const std::vector<std::string>& args) {
    Aufruf aufruf;
    std::vector<std::string> positionen;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool mitWert = i + 1 < args.size();
        if (arg == "--pdf" && mitWert)
            aufruf.pdf = args[++i];
        else if (arg == "--billing-area" && mitWert) {
            aufruf.abrechnungsbereich = ganzzahl(args[++i]);
            if (!aufruf.abrechnungsbereich)
                return std::nullopt;
        } else if (arg == "--without-header")
            aufruf.optionen.ohneKopf = true;
        else if (arg == "--without-client-contractor")
            aufruf.optionen.ohneAGAN = true;
        else if (arg == "--without-an")
            aufruf.optionen.ohneAufgestelltAN = true;
        else if (arg == "--without-ag")
            aufruf.optionen.ohneGeprueftAG = true;
        else if (arg == "--mark-problems")
            aufruf.optionen.problemwerteMarkieren = true;
        else if (arg.rfind("--", 0) != 0)
            positionen.push_back(arg);
        else
            return std::nullopt;
    }
    const std::optional<int> id = positionen.size() == 2 ? ganzzahl(positionen[1]) : std::nullopt;
    if (!id || aufruf.pdf.empty())
        return std::nullopt;
    aufruf.art = positionen[0];
    aufruf.id = *id;
    return aufruf;
}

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
    return e;
}

} // namespace

int runReport(CliContext& context) {
    const std::optional<Aufruf> aufruf = lesen(context.options.args);
    if (!aufruf)
        return context.usage(kAufruf);
    const std::string& art = aufruf->art;
    if (art == "compensation" || art == "deduction") {
        context.messenger.message("Der Bericht \"" + art +
                                      "\" kommt mit der Ausgleichs- und Abzugsberechnung; er kann noch nicht "
                                      "gedruckt werden.",
                                  Icon::Error);
        return kExitFailed;
    }
    if (art != "sheet" && art != "sheets" && art != "summary" && art != "evaluation")
        return context.usage(kAufruf);
    if (aufruf->abrechnungsbereich && art != "evaluation")
        return context.usage("--billing-area gilt nur für Auswertungsberichte");

    reports::QtAnwendung qt;
    const Druckeinstellungen druck = einstellungen(context.profile, aufruf->optionen);
    int seiten = 0;
    const int code = withRun(context, false, [&](TessarinRun& run) {
        CDb& db = run.db();
        CAuswertung auswertung;
        std::optional<Berichtsauftrag> auftrag;
        if (art == "sheet")
            auftrag = aufmassblattAuftrag(db, druck, aufruf->id);
        else if (art == "sheets")
            auftrag = aufmassblaetterAuftrag(db, druck, aufruf->id);
        else if (art == "summary")
            auftrag = bauleistungAuftrag(db, druck, aufruf->id);
        else if (auswertungBilden(db, context.messenger, aufruf->id, aufruf->abrechnungsbereich, auswertung))
            auftrag = auswertungAuftrag(db, druck, auswertung);
        if (!auftrag || !pdfSchreiben(*auftrag, aufruf->pdf, context.messenger))
            return false;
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
