"""Prints the performance table from the results that scripts/bench collected."""
import json
import re
import sys
from pathlib import Path

results = Path(sys.argv[1])


def runs(program):
    """Real time in ms (and counters) of every benchmark of a program, median over repetitions."""
    data = json.loads((results / f"{program}.json").read_text())
    found = {}
    for b in data["benchmarks"]:
        # Fixed iteration counts, minimum times and the real- or manual-time mark are part of the
        # name; the path is not.
        name = re.sub(r"/(iterations|min_time|repeats):[0-9.]+|/real_time|/manual_time", "", b["run_name"])
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        if b.get("run_type") == "iteration" and name in found:
            continue  # the median replaces single repetitions once it comes
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        found[name] = dict(b, ms=b["real_time"] * scale)
    return found


def peak_mb(name):
    text = (results / f"{name}.time").read_text()
    kb = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", text).group(1))
    return kb / 1024


rows = []


def row(path, sizes, times, ratio, target, met):
    rows.append((path, sizes, times, f"{ratio:.2f}" if isinstance(ratio, float) else ratio, target,
                 "ja" if met else "NEIN"))


ev = runs("bench_evaluation")
pl, ea, pe = ("BM_BuildPointList/", "BM_Evaluate/", "BM_PointListAndEvaluation/")
db = ev["BM_PointListFromStore/100000"]["ms"]
r = ev[ea + "100000"]["ms"] / db
row("Auswertung + Ausgleich + Einzelwertzeilen / Punktliste aus der Datenbank", "100 000 Punkte",
    f"{ev[ea + '100000']['ms']:.1f} / {db:.1f} ms", r, "<= 3", r <= 3)
# The list built from records already in memory, as no run of the program builds it: what is
# left of building it once the database is taken away. Shown for comparison.
r = ev[ea + "100000"]["ms"] / ev[pl + "100000"]["ms"]
rows.append(("  zum Vergleich: / Punktliste aus Datensätzen im Arbeitsspeicher", "100 000 Punkte",
             f"{ev[pl + '100000']['ms']:.1f} ms", f"{r:.2f}", "Wert", "ja"))
r = ev[pe + "100000"]["ms"] / ev[pe + "10000"]["ms"]
row("Punktliste + Auswertung ganz, 10x Punkte", "10 000 / 100 000 Punkte",
    f"{ev[pe + '10000']['ms']:.1f} / {ev[pe + '100000']['ms']:.1f} ms", r, "<= 12", r <= 12)

ex = runs("bench_exchange")
r = ex["BM_InsertRowsRawSqlite"]["ms"] / ex["BM_ImportExchangeFile"]["ms"]
row("Import Austauschdatei / rohe sqlite3-Inserts (Zeilen/s)", "200 000 Zeilen",
    f"{ex['BM_ImportExchangeFile']['ms']:.0f} / {ex['BM_InsertRowsRawSqlite']['ms']:.0f} ms", r, ">= 0.5",
    r >= 0.5)
r = ex["BM_ExportExchangeFile"]["ms"] / ex["BM_FwriteSameBytes"]["ms"]
row("Export Austauschdatei / fwrite derselben Bytes", "200 000 Zeilen",
    f"{ex['BM_ExportExchangeFile']['ms']:.0f} / {ex['BM_FwriteSameBytes']['ms']:.1f} ms", r, "<= 3", r <= 3)

# What any export from the encrypted store needs at least: the same rows read with a raw prepared
# statement. Shown so that the export's ratio can be read against it.
r = ex["BM_ReadRowsRawSqlite"]["ms"] / ex["BM_FwriteSameBytes"]["ms"]
rows.append(("  davon untere Grenze: rohes Lesen der Zeilen / fwrite", "200 000 Zeilen",
             f"{ex['BM_ReadRowsRawSqlite']['ms']:.0f} ms", f"{r:.2f}", "Wert", "ja"))

st = runs("bench_store_insert")
r = st["BM_InsertRawSqlite"]["ms"] / st["BM_InsertThroughCDb"]["ms"]
row("Einfügen über CDb / rohe sqlite3-Inserts (Zeilen/s)", "200 000 Zeilen",
    f"{st['BM_InsertThroughCDb']['ms']:.0f} / {st['BM_InsertRawSqlite']['ms']:.0f} ms", r, ">= 0.5", r >= 0.5)

sh = runs("bench_sheet_store")
ours, raw = sh["BM_GrowAufmassblattThroughSaveAufmassblatt"]["ms"], sh["BM_GrowAufmassblattRawSqliteRowByRow"]["ms"]
row("Blatt speichern (1 000 -> 1 100 Zeilen) / rohe Updates", "50 000 Punkte",
    f"{ours:.1f} / {raw:.1f} ms", ours / raw, "<= 3", ours / raw <= 3)

sv = runs("bench_save")
ours, raw = sv["BM_Save"]["ms"], sv["BM_CopyWithCp"]["ms"]
row("Speichern / cp", f"{sv['BM_Save'].get('MB', 0):.0f} MB", f"{ours:.0f} / {raw:.0f} ms", ours / raw, "<= 1.5",
    ours / raw <= 1.5)

cl = runs("bench_cli_list")
ours, raw = cl["BM_CliList"]["ms"], cl["BM_SqlcipherCount"]["ms"]
row("tessarin-cli list / sqlcipher zählt Zeilen", "50 000 Punkte", f"{ours:.0f} / {raw:.0f} ms", ours / raw,
    "<= 3", ours / raw <= 3)

ce = runs("bench_cli_evaluate")
ours, raw = ce["BM_CliEvaluate"]["ms"], ce["BM_SqlcipherReadsTheRows"]["ms"]
row("tessarin-cli evaluate / sqlcipher liest dieselben Zeilen", "100 000 Punkte", f"{ours:.0f} / {raw:.0f} ms",
    ours / raw, "<= 1.5", ours / raw <= 1.5)
# The program finds a work item's rows through their keys; the shell reading them so as well.
by_key = ce["BM_SqlcipherReadsTheRowsByKey"]["ms"]
rows.append(("  zum Vergleich: / sqlcipher liest sie über ihre Schlüssel", "100 000 Punkte",
             f"{by_key:.0f} ms", f"{ours / by_key:.2f}", "Wert", "ja"))
json_ms, fwrite_ms = ce["BM_CliEvaluateJson"]["ms"], ce["BM_FwriteJsonBytes"]["ms"]
extra = (json_ms - ours) / fwrite_ms
row("tessarin-cli --json evaluate, Mehrzeit / fwrite derselben Bytes",
    f"{ce['BM_FwriteJsonBytes'].get('MB', 0):.0f} MB", f"{json_ms:.0f} - {ours:.0f} / {fwrite_ms:.0f} ms", extra,
    "<= 2", extra <= 2)

si = runs("bench_sammelimport")
ours, single = si["BM_SammelimportEinLauf"]["ms"], si["BM_ZweihundertEinzelimporte"]["ms"]
row("tessarin-cli import-edx ORDNER / 200 einzelne import-edx", "200 Dateien x 1 000 Punkte",
    f"{ours:.0f} / {single:.0f} ms", ours / single, "<= 1", ours / single <= 1)

au_path = results / "bench_auswahl.json"
if au_path.exists():  # built where the window program is built
    au = runs("bench_auswahl")
    ours, raw = au["BM_AuswahlFuellen"]["ms"], au["BM_CdbLesen"]["ms"]
    row("Auswahlansicht füllen / dieselben Zeilen über CDb lesen", "200 x 10 x 20", f"{ours:.2f} / {raw:.2f} ms",
        ours / raw, "<= 3", ours / raw <= 3)

ab_path = results / "bench_aufmassblatt.json"
if ab_path.exists():  # built where the window program is built
    ab = runs("bench_aufmassblatt")
    ours, raw = ab["BM_BlattOeffnen"]["ms"], ab["BM_BlattzeilenUeberCdb"]["ms"]
    row("Aufmaßblatt öffnen / seine Zeilen über CDb lesen", "1 000 von 50 000 Punkten",
        f"{ours:.1f} / {raw:.1f} ms", ours / raw, "<= 3", ours / raw <= 3)
    edit = ab["BM_ZelleBearbeiten"]["ms"]
    row("Eine Zelle des Aufmaßblatts bearbeiten", "1 000 Zeilen", f"{edit * 1000:.0f} µs",
        f"{edit:.3f} ms", "< 1 ms", edit < 1)

aw_path = results / "bench_auswertung.json"
if aw_path.exists():  # built where the window program is built
    aw = runs("bench_auswertung")
    ours, cli_ms = aw["BM_AnsichtAktivieren"]["ms"], aw["BM_CliEvaluateImProzess"]["ms"]
    row("Auswertungsansicht aktivieren / evaluate im Prozess", "100 000 Punkte", f"{ours:.0f} / {cli_ms:.0f} ms",
        ours / cli_ms, "<= 1.3", ours / cli_ms <= 1.3)
    step = aw["BM_SeitenschrittBildlauf"]["ms"]
    row("Auswertungsansicht: ein Seitenschritt Bildlauf", "100 000 Punkte", f"{step:.1f} ms", "", "< 16 ms",
        step < 16)

vo_path = results / "bench_vorschau.json"
if vo_path.exists():  # built where the window program is built
    vo = runs("bench_vorschau")
    erste, schritt, alle = vo["BM_VorschauErsteSeite"], vo["BM_VorschauSeitenschritt"], vo["BM_VorschauAlleSeitenAufgezeichnet"]
    pages = f"100 000 Punkte, {erste['Seiten']:.0f} Seiten"
    row("Seitenansicht der Auswertung: Befehl bis erste Seite gemalt", pages, f"{erste['ms']:.0f} ms", "",
        "< 1 s", erste["ms"] < 1000)
    # The process's growth against what its recorded pages hold: the preview may take no more than
    # its recording and 100 MB.
    for name, was in ((erste, "  Speicherzuwachs / aufgezeichnete Seiten, Seitenansicht offen"),
                      (alle, "  Speicherzuwachs / aufgezeichnete Seiten, alle Seiten gesetzt")):
        mehr = name["Zuwachs_MB"] - name["Aufzeichnung_MB"]
        row(was, pages, f"{name['ms']:.0f} ms", f"{name['Zuwachs_MB']:.0f} / {name['Aufzeichnung_MB']:.1f} MB",
            "<= +100 MB", mehr <= 100)
    row("Seitenansicht: ein Seitenschritt (Seite setzen und malen)", pages, f"{schritt['ms']:.1f} ms", "",
        "< 50 ms", schritt["ms"] < 50)

rb = runs("bench_report_pdf")
rp, rec = rb["BM_AuswertungAlsPdf"], rb["BM_AuswertungAufgezeichnet"]
pages = rp["Seiten"]
row("Auswertungsbericht als PDF", f"2 000 Zeilen, {pages:.0f} Seiten", f"{rp['ms']:.0f} ms",
    f"{pages / rp['ms'] * 1000:.0f} Seiten/s", "Wert", True)
# The same pages on the recording canvas are the report's own layout work: what the PDF writer
# adds on top of it is measured by this ratio.
r = rp["ms"] / rec["ms"]
row("  PDF / dieselben Seiten auf der Aufzeichnungsfläche", f"{pages:.0f} Seiten",
    f"{rp['ms']:.0f} / {rec['ms']:.1f} ms", r, "<= 20", r <= 20)
qt = rb["BM_AuswertungAlsQtPdf"]
r = qt["ms"] / rp["ms"]
row("  Qt-PDF-Engine / eigener PDF-Schreiber", f"{pages:.0f} Seiten, {qt['kB']:.0f} / {rp['kB']:.0f} kB",
    f"{qt['ms']:.0f} / {rp['ms']:.0f} ms", r, ">= 3, Datei nicht größer", r >= 3 and rp["kB"] <= qt["kB"])

for name, label in (("evaluate", "tessarin-cli evaluate"), ("export", "tessarin-cli export-edx")):
    mb = peak_mb(name)
    row(f"Spitzenspeicher {label}", "100 000 Punkte", "", f"{mb:.0f} MB", "< 200 MB", mb < 200)
mb, text_mb = peak_mb("evaluate_json"), peak_mb("evaluate")
row("Spitzenspeicher tessarin-cli --json evaluate", "100 000 Punkte", f"Text: {text_mb:.0f} MB", f"{mb:.0f} MB",
    "<= Text + 16 MB", mb <= text_mb + 16)

headers = ("Pfad", "Größe", "Zeit", "Verhältnis", "Ziel", "erfüllt")
widths = [max(len(str(r[i])) for r in rows + [headers]) for i in range(len(headers))]
for line in [headers, tuple("-" * w for w in widths)] + rows:
    print(" | ".join(str(c).ljust(w) for c, w in zip(line, widths)))
sys.exit(0 if all(r[5] == "ja" for r in rows) else 1)
