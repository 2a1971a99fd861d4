#!/usr/bin/env bash
# Every name posted on the notification centre is declared once, in
# classes/core/Notifications.h. This check fails where
#   - one of those names is written again as a text (a string literal) in a
#     C++ file of classes/, tests/, sim/ or bench/ other than that header
#     (comments may quote it), or
#   - a file of classes/ hands a literal name to the centre
#     (postNotificationName, addObserver, removeObserver, observe).
#   check-notification-names.sh [ROOT]    checks ROOT (default: this checkout)
#   check-notification-names.sh --self-test
#                                         checks this checkout, then shows on a
#                                         small tree that a retyped name fails
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
header_path=classes/core/Notifications.h

check() {
    local root=$1
    local header=$root/$header_path
    if [ ! -f "$header" ]; then
        echo "check-notification-names: $header is missing" >&2
        return 2
    fi
    local names
    names=$(grep -oE 'QStringLiteral\("[^"]+"\)' "$header" | sed -E 's/^QStringLiteral\("(.*)"\)$/\1/')
    local dirs=()
    for d in classes tests sim bench; do
        [ -d "$root/$d" ] && dirs+=("$root/$d")
    done
    local found
    found=$(find "${dirs[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) ! -path "$header" -print0 |
        xargs -0 awk -v names="$names" -v root="$root/" '
            BEGIN { n = split(names, list, "\n") }
            FNR == 1 { pending = ""; inClasses = index(FILENAME, root "classes/") == 1 }
            {
                line = $0
                # A comment may quote a name: drop what follows "//" (not a
                # URL: "://") before looking.
                sub(/(^|[^:"])\/\/.*$/, "", line)
                for (i = 1; i <= n; i++)
                    if (index(line, "\"" list[i] "\"") > 0)
                        report(FILENAME, FNR, "the name \"" list[i] "\" typed again")
                if (!inClasses)
                    next
                # A call to the centre, joined over up to three lines.
                text = pending line
                if (text ~ /(postNotificationName|addObserver|removeObserver|[^A-Za-z_]observe)[ \t]*\(/) {
                    if (text ~ /postNotificationName[ \t]*\([ \t]*(QStringLiteral|QLatin1String|QString|u?")/ ||
                        text ~ /(addObserver|removeObserver)[ \t]*\([^,;]*,[ \t]*(QStringLiteral|QLatin1String|QString[ \t]*\(|u?")/ ||
                        text ~ /[^A-Za-z_:]observe[ \t]*\([ \t]*(QStringLiteral|QLatin1String|u?")/) {
                        report(FILENAME, FNR, "a literal name handed to the notification centre")
                        pending = ""
                    } else if (length(pending) < 400 && text !~ /;[ \t]*$/) {
                        pending = text " "
                    } else {
                        pending = ""
                    }
                } else {
                    pending = ""
                }
            }
            function report(file, lineNo, what) {
                if (seen[file ":" lineNo]++) return
                sub("^" root, "", file)
                printf "    %s:%d: %s\n", file, lineNo, what
            }')
    if [ -n "$found" ]; then
        echo "Notification names belong in $header_path only (use its constants):" >&2
        printf '%s\n' "$found" >&2
        return 1
    fi
    return 0
}

if [ "${1:-}" = --self-test ]; then
    root=$(cd "$here/.." && pwd)
    check "$root"
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    mkdir -p "$tmp/classes/core" "$tmp/classes/area" "$tmp/tests"
    cp "$root/$header_path" "$tmp/$header_path"
    printf '%s\n' '// "NOTIFICATION_LOGOUT" quoted in a comment is fine' \
        'void a() { center.postNotificationName(NOTIFICATION_LOGOUT); }' >"$tmp/classes/area/Good.cpp"
    check "$tmp" || { echo "self-test: a clean tree was refused" >&2; exit 1; }
    for planted in \
        'const QString k = QStringLiteral("NOTIFICATION_LOGOUT");' \
        'void b() { center.postNotificationName(QStringLiteral("someNewName")); }' \
        'void c() { center.addObserver(this, QLatin1String("someNewName"), handler); }' \
        'void d() { observe(QStringLiteral("someNewName"), [this] { update(); }); }'; do
        printf '%s\n' "$planted" >"$tmp/classes/area/Bad.cpp"
        if check "$tmp" 2>/dev/null; then
            echo "self-test: not refused: $planted" >&2
            exit 1
        fi
    done
    printf '%s\n' 'void e() {' '    center.addObserver(' '        this, QStringLiteral("someNewName"),' '        handler);' '}' \
        >"$tmp/classes/area/Bad.cpp"
    if check "$tmp" 2>/dev/null; then
        echo "self-test: a call over several lines was not refused" >&2
        exit 1
    fi
    rm "$tmp/classes/area/Bad.cpp"
    printf '%s\n' 'TEST(T, t) { post(QStringLiteral("changeFont")); }' >"$tmp/tests/BadTest.cpp"
    if check "$tmp" 2>/dev/null; then
        echo "self-test: a name typed again in a test was not refused" >&2
        exit 1
    fi
    echo "check-notification-names: self-test passed"
    exit 0
fi

root=${1:-$(cd "$here/.." && pwd)}
check "$root"
echo "== Notification names: declared once, in $header_path"
