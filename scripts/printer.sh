# A print service of the scripts' own with a "PDF" printer that writes each job as a PDF into
# $HOME/PDF. Source it, then call start_print_service; stop_print_service ends only a service it
# started. Without CUPS the tests that print skip.

PRINT_SERVICE_PID=""
# Where the PDF printer's jobs land, for the tests (Wine does not pass HOME on).
export TWIN_PDF_FOLDER="$HOME/PDF"

start_print_service() {
    command -v cupsd >/dev/null || { echo "printer: no cupsd, printing tests skip" >&2; return 0; }
    if ! lpstat -r 2>/dev/null | grep -q "is running"; then
        cupsd -f >/dev/null 2>&1 &
        PRINT_SERVICE_PID=$!
        for _ in $(seq 1 100); do
            lpstat -r 2>/dev/null | grep -q "is running" && break
            sleep 0.1
        done
        # A scheduler just started holds the first jobs back for a while (they reached it only
        # when the printing program ended); a few seconds' rest before any job avoids that.
        sleep 5
    fi
    if ! lpstat -p PDF >/dev/null 2>&1; then
        lpadmin -p PDF -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null || {
            echo "printer: the PDF printer could not be added" >&2
            return 0
        }
    fi
    lpadmin -d PDF 2>/dev/null || true
}

stop_print_service() {
    if [ -n "$PRINT_SERVICE_PID" ]; then
        kill "$PRINT_SERVICE_PID" 2>/dev/null || true
        wait "$PRINT_SERVICE_PID" 2>/dev/null || true
        PRINT_SERVICE_PID=""
    fi
}
