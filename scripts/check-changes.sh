#!/usr/bin/env bash
# Checks what changed since the merge base with origin/main (or main, where
# there is no origin/main):
#   - the changed lines of C++ files (committed since the base, or not yet
#     committed) are formatted as .clang-format says (git clang-format; the
#     lines around them are not looked at);
#   - the subject of every commit since the base is at most 72 characters.
# Without such a base (no git checkout, no main branch, a shallow clone
# that does not reach it) it checks nothing and says so.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "== Changes: not a git checkout, so no base to compare with; formatting and commit subjects not checked."
    exit 0
fi
base_ref=""
for ref in origin/main main; do
    if git rev-parse --verify -q "$ref^{commit}" >/dev/null; then
        base_ref=$ref
        break
    fi
done
base=""
[ -z "$base_ref" ] || base=$(git merge-base HEAD "$base_ref" 2>/dev/null || true)
if [ -z "$base" ]; then
    echo "== Changes: no merge base with origin/main or main, so nothing to compare with;"
    echo "   formatting and commit subjects not checked."
    exit 0
fi
commits=$(git rev-list --count "$base..HEAD")
echo "== Changes since the merge base with $base_ref ($(git rev-parse --short "$base"), $commits commits after it)"

failed=0
# Formatting: the changed lines only (committed and not yet committed).
# git clang-format ends well either way: a diff in its output is the verdict.
status=0
formatting=$(git clang-format --diff "$base" 2>&1) || status=$?
if [ "$status" -ne 0 ] || printf '%s\n' "$formatting" | grep -q '^diff --git'; then
    echo "These changed lines are not formatted as .clang-format says (git clang-format $base fixes them):" >&2
    printf '%s\n' "$formatting" >&2
    failed=1
else
    echo "   formatting: $formatting"
fi

# Commit subjects: at most 72 characters, the detail in the body.
# (Counted in characters, whatever the machine's locale.)
long=$(
    export LC_ALL=C.UTF-8
    git log --format='%h %s' "$base..HEAD" | while IFS= read -r line; do
        subject=${line#* }
        [ ${#subject} -le 72 ] || printf '    %s (%d characters)\n' "$line" ${#subject}
    done
)
if [ -n "$long" ]; then
    echo "These commit subjects are longer than 72 characters (put the detail in the body):" >&2
    printf '%s\n' "$long" >&2
    failed=1
else
    echo "   commit subjects: none longer than 72 characters"
fi
exit "$failed"
