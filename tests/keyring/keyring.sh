#!/usr/bin/env bash
# The database password in a real desktop keyring: gnome-keyring in a D-Bus session of its own,
# with a home of its own. The program keeps the password there, secret-tool finds it, the program
# changes it and reads it back, and the window program started in that session opens the
# database with it without asking.
# Usage: keyring.sh KEYRING_PROGRAMM TESSARIN TESSARIN_CLI
set -euo pipefail
programm=$1 cli=$2

if [[ -z ${KEYRING_SITZUNG:-} ]]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/home" && mkdir -m 700 "$work/run"
  HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config \
    XDG_DATA_HOME=$work/home/.local/share KEYRING_SITZUNG=$work \
    dbus-run-session -- "$0" "$@"
  exit
fi
work=$KEYRING_SITZUNG
unset TESSARIN_DB_PASSWORD TESSARIN_NEW_DB_PASSWORD
fail() { echo "FEHLER: $*" >&2; exit 1; }

# The keyring with its login collection, unlocked as a desktop login does it. Nothing may ask the
# bus for the secret service before it runs: the bus would start one of its own, without a login
# collection.
printf 'anmeldung' | gnome-keyring-daemon --foreground --unlock --components=secrets >"$work/keyring.log" 2>&1 &
keyring=$!
trap 'kill $keyring 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true && break
  sleep 0.1
done

finden() { secret-tool lookup server Tessarin user Datenbank-Kennwort; }

data=$work/db
mkdir -p "$data"
"$cli" --data-dir "$data" init >/dev/null
TESSARIN_DB_PASSWORD=quappe TESSARIN_NEW_DB_PASSWORD='erstes Kennwort' "$cli" --data-dir "$data" set-password >/dev/null

"$programm" merken 'erstes Kennwort' || fail "das Programm konnte das Kennwort nicht ablegen"
[[ $(finden) == 'erstes Kennwort' ]] || fail "secret-tool findet das abgelegte Kennwort nicht"

"$programm" aendern "$data" 'zweites Kennwort: äöü' || fail "das Programm konnte das Kennwort nicht ändern"
[[ $(finden) == 'zweites Kennwort: äöü' ]] || fail "secret-tool findet das geänderte Kennwort nicht"
[[ $("$programm" lesen) == 'zweites Kennwort: äöü' ]] || fail "das Programm liest das geänderte Kennwort nicht"
TESSARIN_DB_PASSWORD='zweites Kennwort: äöü' "$cli" --data-dir "$data" list >/dev/null ||
  fail "die Datenbank öffnet nicht mit dem geänderten Kennwort"

# The start of the window program finds the password in the keyring and never asks for it.
env -u TESSARIN_DB_PASSWORD "$programm" starten "$data" ||
  fail "der Programmstart öffnete die Datenbank nicht ohne Frage"
echo "Schlüsselbund: abgelegt, gefunden, geändert, gelesen; der Programmstart öffnet ohne Frage"
