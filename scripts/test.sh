#!/usr/bin/env bash
# Set-up, both builds, then every test: the native platform-free tests under the sanitizers, and
# the Windows tests through Wine on a display and wineserver of this script's own.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
source "$ROOT/scripts/session.sh"
source "$ROOT/scripts/printer.sh"

"$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh" all

status=0
echo "== native tests (AddressSanitizer, UndefinedBehaviorSanitizer)"
(cd "$BUILD_NATIVE" && ctest --output-on-failure -j "$(nproc)") || status=1

echo "== Windows tests (Wine)"
# The print service first: Wine takes its printers from it when the session starts.
start_print_service
trap 'stop_session; stop_print_service' EXIT
start_session force
trap 'stop_session; stop_print_service' EXIT
# Each test program lists its cases through Wine when CTest first reads it, and one listing
# that fails ends the whole run. A Wine process now and then fails to start at all (no output,
# a few milliseconds), so the listings are made first, with up to three tries; a listing once
# made is kept, so a later try lists only the programs still missing.
for try in 1 2 3; do
    (cd "$BUILD_WIN" && ctest -N >/dev/null 2>&1) && break
    echo "test listing: try $try failed, trying again" >&2
done
# Such a test is run again, up to three times in all. A real failure fails every time.
(cd "$BUILD_WIN" && ctest --output-on-failure --repeat until-pass:3 -j "$(nproc)") || status=1

# Pictures of the editor on the Japanese and the Chinese sample, kept as the run's artifacts.
artifacts="$BUILD_WIN/artifacts"
mkdir -p "$artifacts"
shoot_editor() {
    if [ -n "$1" ]; then
        wine "$BIN_DIR/Twintext.exe" "$(to_windows_path "$ROOT/samples/$1")" &
    else
        wine "$BIN_DIR/Twintext.exe" &  # a plain start, with the splash picture
    fi
    local editor=$!
    if wine "$BUILD_WIN/tests-bin/winwait.exe" " - Twintext" 30000 >/dev/null; then
        sleep 1  # let the first paint finish
        import -window root "$artifacts/$2"
        wine "$BUILD_WIN/tests-bin/winwait.exe" " - Twintext" 10000 --close >/dev/null || true
        echo "screenshot: $artifacts/$2"
    else
        echo "screenshot: the editor did not start for $2" >&2
        status=1
    fi
    wait "$editor" || true
}
# The Japanese sample translated whole; the changed document is left to the end of the session,
# which ends the program without its save question.
shoot_translated() {
    wine "$BIN_DIR/Twintext.exe" "$(to_windows_path "$ROOT/samples/wagahai.txt")" &
    if wine "$BUILD_WIN/tests-bin/winwait.exe" "wagahai.txt" 30000 --command 32774 >/dev/null; then
        sleep 3  # the run and its painting
        import -window root "$artifacts/$1"
        echo "screenshot: $artifacts/$1"
    else
        echo "screenshot: the editor did not start for $1" >&2
        status=1
    fi
}
echo "== screenshots"
shoot_editor wagahai.txt twintext-japanese.png
shoot_editor taohuayuan.txt twintext-chinese.png
shoot_editor "" twintext-splash.png
shoot_translated twintext-translated.png
# Pages printed to the PDF printer by the end-to-end test, kept beside the screenshots.
for page in /tmp/twintext-print-form*-1.pgm; do
    [ -f "$page" ] && convert "$page" "$artifacts/$(basename "${page%.pgm}").png" 2>/dev/null || true
done
stop_session
stop_print_service

exit $status
