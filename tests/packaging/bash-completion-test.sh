#!/usr/bin/env bash
# Sources quizpack's bash completion ($1) and asks it, as bash would on Tab, what completes each
# command line of the table below; fails on the first answer that differs.
set -euo pipefail
completion=${1:?usage: bash-completion-test.sh COMPLETION-FILE}
# shellcheck source=/dev/null
source "$completion"
[ "$(complete -p quizpack)" = "complete -F _quizpack quizpack" ] || {
  echo "bash-completion-test: $completion does not register _quizpack for quizpack" >&2
  exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/quiz-completion.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir class5 class6
touch myquiz.txt mybank.txt notes.pdf class5.desktop class5.html class5.zip

failed=0
# The words typed so far (the last one is being completed) and the answers expected, sorted.
# Outside a Tab press compopt fails, so it is allowed to here; anything else must succeed.
check() {
  local line=$1 expected=$2
  read -r -a COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  local status=0
  _quizpack quizpack "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]:-}" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL '$line': _quizpack returned $status"
    failed=1
  fi
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//')
  if [ "$got" = "$expected" ]; then
    echo "ok   '$line' -> $got"
  else
    echo "FAIL '$line' -> '$got', expected '$expected'"
    failed=1
  fi
}

check "quizpack " "--help --version check drop launcher pack preview results scorm unpack web"
check "quizpack p" "pack preview"
check "quizpack un" "unpack"
check "quizpack d" "drop"
check "quizpack pack --" "--encoding --force --from --help --results"
check "quizpack pack -" "--encoding --force --from --help --results -o"
check "quizpack pack --results cl" "class5 class6"
check "quizpack pack --from " "aiken plain"
check "quizpack pack --from a" "aiken"
check "quizpack pack --encoding " "utf-16 utf-8 windows-1251"
check "quizpack pack --encoding w" "windows-1251"
check "quizpack pack --force my" "mybank.txt myquiz.txt"
check "quizpack pack -o cl" "class5 class5.desktop class5.html class5.zip class6"
check "quizpack check --" "--encoding --from --help --packed --plain"
check "quizpack check --from " "aiken"
check "quizpack check --plain my" "mybank.txt myquiz.txt"
check "quizpack unpack -" "--help -o"
check "quizpack preview -o " "class5 class6 notes.pdf"
check "quizpack launcher cl" "class5 class6"
check "quizpack launcher class5 -o cl" "class5 class5.desktop class6"
check "quizpack web --" "--encoding --force --from --help --packed --plain"
check "quizpack web -o cl" "class5 class5.html class6"
check "quizpack s" "scorm"
check "quizpack scorm --f" "--force --from"
check "quizpack scorm --from " "aiken plain"
check "quizpack scorm my" "mybank.txt myquiz.txt"
check "quizpack scorm myquiz.txt -o cl" "class5 class5.zip class6"
check "quizpack drop my" "mybank.txt myquiz.txt"
check "quizpack drop -" "--help"
check "quizpack results --" "--all-attempts --help --quiz"
check "quizpack results cl" "class5 class6"
check "quizpack --help " ""
exit "$failed"
