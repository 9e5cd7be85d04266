#!/usr/bin/env python3
"""Fails when a file under src/ includes a header of a layer it must not depend on.

The calculation and file-format code below the windows stays usable from the CLI and testable
without a display only as long as nothing below the window layer reaches up or into Qt; the
linker does not notice such an include as long as every library sees the whole of src/, so this
check reads the #include lines themselves.

    check_layers.py SRC_DIR QT_INCLUDE_DIR [STAMP]

With STAMP (the build runs it so), the file is touched when every include keeps the rules.
"""
import os
import re
import sys

# Each layer with the layers it may include (itself always). The folders under src/ name the
# layers; a file belongs to the longest layer folder that contains it.
LAYERS = {
    "core": [],
    "store": ["core"],
    "dbmaint": ["store", "core"],
    "evaluation": ["core"],
    # The spreadsheet export writes an evaluation's rows, and a work item line names its rule
    # edition, so the exchange files read the evaluation layer.
    "exchange": ["store", "evaluation", "core"],
    # A printout's header and the sheet pages read project, reference and sheet records straight
    # from the store: the same reads the views make, no calculation behind them.
    "reports": ["evaluation", "store", "core"],
    "reports/pdf": ["reports", "core"],
    "reports/qt": ["reports/pdf", "reports", "evaluation", "store", "core"],
    # Importing a folder of exchange files and exporting every project are runs of the program
    # that the windows and the CLI share.
    "app": ["exchange", "dbmaint", "store", "evaluation", "core"],
    "cli": ["app", "reports/qt", "reports", "exchange", "dbmaint", "store", "evaluation", "core"],
    # The windows speak to the data only through app; the store and its maintenance stay below.
    "ui": ["app", "reports/qt", "reports", "exchange", "evaluation", "core"],
    "evaluation_ui": ["ui", "app", "reports/qt", "reports", "exchange", "evaluation", "core"],
    "sheet_ui": ["ui", "app", "reports/qt", "reports", "exchange", "evaluation", "core"],
    # The window program's start: the one place that knows every window layer.
    "program": ["sheet_ui", "evaluation_ui", "ui", "app", "reports/qt", "reports", "exchange", "evaluation",
                "core"],
}

# Qt modules a layer may include; every other layer includes no Qt header at all.
QT_MODULES = {
    "reports/qt": {"QtCore", "QtGui", "QtPrintSupport"},
    "ui": {"QtCore", "QtGui", "QtWidgets", "QtPrintSupport", "QtNetwork"},
    "evaluation_ui": {"QtCore", "QtGui", "QtWidgets", "QtPrintSupport"},
    "sheet_ui": {"QtCore", "QtGui", "QtWidgets", "QtPrintSupport"},
    "program": {"QtCore", "QtGui", "QtWidgets", "QtPrintSupport", "QtNetwork"},
}

# Outside headers that belong to one layer only. The keyring library is Qt-based but not a Qt
# module, so the Qt check above does not see it: only the window frame asks the keyring.
OWNED_SYSTEM_HEADERS = {"sqlite3.h": "store", "qt6keychain/keychain.h": "ui"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")


def layer_of(relative):
    """The layer of a path relative to src/: the longest layer folder that contains it."""
    best = None
    for layer in LAYERS:
        if relative == layer or relative.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def qt_module(header, qt_include_dir):
    """The Qt module a <QFoo> or <QtModule/...> include comes from, or None for other headers."""
    if header.startswith("Qt") and "/" in header:
        return header.split("/", 1)[0]
    if not re.match(r"^Q[A-Za-z]", header):
        return None
    for module in sorted(os.listdir(qt_include_dir)):
        if os.path.isfile(os.path.join(qt_include_dir, module, header)):
            return module
    return None


def project_header(header, quote, relative, src_dir):
    """The path relative to src/ of the project header an include names, or None for others.

    The compiler looks for "..." beside the including file first, and for both forms in src/:
    so "../../store/CDb.h" and <store/CDb.h> reach the store as surely as "store/CDb.h" does."""
    def normal(candidate):
        path = os.path.normpath(candidate).replace(os.sep, "/")
        return None if path.startswith("../") else path

    if quote == '"':
        beside = normal(os.path.join(os.path.dirname(relative), header))
        if beside is not None and os.path.isfile(os.path.join(src_dir, beside)):
            return beside
    from_src = normal(header)
    if from_src is not None and (os.path.isfile(os.path.join(src_dir, from_src)) or layer_of(from_src)):
        return from_src
    return None


def problems_of(path, relative, layer, src_dir, qt_include_dir):
    allowed = set(LAYERS[layer]) | {layer}
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, header = match.groups()
            where = f"src/{relative}:{number}"
            target_path = project_header(header, quote, relative, src_dir)
            if target_path is not None:
                target = layer_of(target_path)
                if target is not None and target not in allowed:
                    shown = f'"{header}"' if quote == '"' else f"<{header}>"
                    yield (f"{where}: layer '{layer}' must not include {shown} of layer '{target}'"
                           f" (it may include: {', '.join(sorted(allowed))})")
                continue
            if quote == '"':
                continue  # not a project header
            owner = OWNED_SYSTEM_HEADERS.get(header)
            if owner and owner != layer:
                yield f"{where}: only layer '{owner}' includes <{header}>, not layer '{layer}'"
            module = qt_module(header, qt_include_dir)
            if module and module not in QT_MODULES.get(layer, set()):
                permitted = ", ".join(sorted(QT_MODULES.get(layer, set()))) or "no Qt at all"
                yield (f"{where}: layer '{layer}' must not include <{header}> of {module}"
                       f" (it may include: {permitted})")


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__.strip().splitlines()[-3].strip(), file=sys.stderr)
        return 2
    src_dir, qt_include_dir = argv[1], argv[2]
    problems = []
    checked = 0
    for folder, folders, files in os.walk(src_dir):
        folders.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, src_dir).replace(os.sep, "/")
            layer = layer_of(relative)
            if layer is None:
                problems.append(f"src/{relative}: lies in no layer folder ({', '.join(sorted(LAYERS))})")
                continue
            checked += 1
            problems.extend(problems_of(path, relative, layer, src_dir, qt_include_dir))
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break the layer rules")
        return 1
    print(f"{checked} files keep the layer rules")
    if len(argv) == 4:
        with open(argv[3], "w", encoding="utf-8") as stamp:
            stamp.write(f"{checked}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
