#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop and a package manager see:
# every file in its place (the user manual with it), the desktop entry, the metainfo and the MIME type valid for the
# standard tools, the MIME type recognising exchange files by name and by their first line, the
# man pages and the completion covering every command, and the installed tessarin-cli working
# from the prefix alone, with its data in the per-user directory.
# Usage: install-tree.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() {
  echo "FEHLER: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
id=de.tessarin.Tessarin
for file in bin/tessarin bin/tessarin-cli share/tessarin/examples/B_27_Ortsdurchfahrt_Sued.edx \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/mime/packages/tessarin.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$id.png \
  share/man/man1/tessarin.1 share/man/man1/tessarin-cli.1 share/bash-completion/completions/tessarin-cli; do
  [[ -s $prefix/$file ]] || fail "nicht installiert: $file"
done
# The manual beside the programs, where the window program looks for it; the notes for its writers
# stay in the sources. Its pictures are there when the build took them (handbuch_bilder).
manual=$share/doc/tessarin/handbuch
for page in "$source"/doc/handbuch/*.md; do
  name=${page##*/}
  [[ $name == README.md || -s $manual/$name ]] || fail "Handbuchseite nicht installiert: $name"
done
[[ ! -e $manual/README.md ]] || fail "README.md des Handbuchs installiert"
if [[ -d $build/handbuch/bilder ]]; then
  for picture in "$build"/handbuch/bilder/*.png; do
    [[ -s $manual/bilder/${picture##*/} ]] || fail "Bild des Handbuchs nicht installiert: ${picture##*/}"
  done
fi
for size in 16 22 24 32 48 64 128 256; do
  file "$share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size," ||
    fail "Symbol ${size}x$size hat nicht diese Größe"
done

desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$share/metainfo/$id.metainfo.xml" >"$work/appstream.log" ||
  { cat "$work/appstream.log"; fail "appstreamcli validate"; }
xmllint --noout --relaxng "$source/packaging/check/mime-info.rng" "$share/mime/packages/tessarin.xml"

# The desktop finds the type by the name of a file and, without the name, by its first line.
XDG_DATA_HOME=$share update-mime-database "$share/mime"
cp "$share/tessarin/examples/B_27_Ortsdurchfahrt_Sued.edx" "$work/projekt.edx"
cp "$share/tessarin/examples/B_27_Ortsdurchfahrt_Sued.edx" "$work/anhang"
printf 'Version: Tessarin, aber kein Export\r\n' >"$work/notiz"
mime_type() { XDG_DATA_HOME=$share XDG_DATA_DIRS=/usr/share gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
[[ $(mime_type "$work/projekt.edx") == application/x-tessarin-edx ]] || fail "projekt.edx: $(mime_type "$work/projekt.edx")"
[[ $(mime_type "$work/anhang") == application/x-tessarin-edx ]] || fail "anhang: $(mime_type "$work/anhang")"
[[ $(mime_type "$work/notiz") == text/plain ]] || fail "notiz: $(mime_type "$work/notiz")"
grep -qx 'MimeType=application/x-tessarin-edx;' "$share/applications/$id.desktop" || fail "Desktop-Eintrag ohne Dateityp"

for page in tessarin tessarin-cli; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man1/$page.1" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "man $page: $warnings"
done

# The installed CLI on its own: its data directory is the per-user one, nothing lands in the
# prefix, and the installed sample project imports and evaluates.
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config TESSARIN_DB_PASSWORD=
cli=$prefix/bin/tessarin-cli
commands=$("$cli" --help | awk '/^Befehle:/ { on = 1; next } /^$/ { on = 0 } on && /^  [a-z]/ { print $1 }')
[[ -n $commands ]] || fail "tessarin-cli --help nennt keine Befehle"
for command in $commands; do
  grep -qE "^\.BI? ${command//-/\\\\-}( |\$)" "$share/man/man1/tessarin-cli.1" || fail "Befehl $command fehlt in der man-Seite"
  grep -qw -- "$command" "$share/bash-completion/completions/tessarin-cli" || fail "Befehl $command fehlt in der Vervollständigung"
done
(
  cd "$work"
  "$cli" init >/dev/null
  [[ -f $XDG_DATA_HOME/Tessarin/Tessarin.mdb ]] || fail "init legt keine Stammdatenbank im Benutzerverzeichnis an"
  [[ ! -e $prefix/bin/db ]] || fail "init legt ein Datenverzeichnis neben dem Programm an"
  project=$("$cli" --json import-edx "$prefix/share/tessarin/examples/B_27_Ortsdurchfahrt_Sued.edx")
  [[ $project =~ \"project_id\":\ *[0-9]+ ]] || fail "import-edx: $project"
  work_item=$("$cli" list | sed -n 's/^  Bauleistung \([0-9]*\):.*/\1/p' | head -1)
  "$cli" --json evaluate "$work_item" | grep -q "\"work_item_id\": *$work_item" || fail "evaluate $work_item"
  # The PDF output is a module in the library folder, not beside the program.
  "$cli" report evaluation "$work_item" --pdf "$work/auswertung.pdf" >/dev/null || fail "report evaluation $work_item"
  [[ -s $work/auswertung.pdf && ! -e $prefix/bin/tessarin-pdf.so ]] || fail "report: kein PDF aus dem installierten Modul"
)

# The completion offers the commands and a command's options.
complete() { :; }
# shellcheck source=/dev/null
source "$share/bash-completion/completions/tessarin-cli"
COMP_WORDS=(tessarin-cli import-)
COMP_CWORD=1
_tessarin_cli
[[ ${COMPREPLY[*]} == "import-edx import-mit import-d66" ]] || fail "Vervollständigung von import-: ${COMPREPLY[*]}"
COMP_WORDS=(tessarin-cli --json report evaluation 3 --without-a)
COMP_CWORD=5
_tessarin_cli
[[ ${COMPREPLY[*]} == "--without-an --without-ag" ]] || fail "Vervollständigung von --without-a: ${COMPREPLY[*]}"
echo "Installation in $prefix geprüft"
