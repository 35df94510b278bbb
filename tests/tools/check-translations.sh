#!/usr/bin/env bash
# Checks that every text the program shows has its translation: lupdate reads the sources again
# into copies of the translation files, as the update targets would, and any text left unfinished
# there (one added or changed since the files were last brought up to date, or one never
# translated) is named. The files in translations/ are not touched.
# Usage: check-translations.sh LUPDATE SOURCE_DIR WORK_DIR
set -uo pipefail
lupdate=$1 source=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
cp "$source"/translations/*.ts "$work"/
cd "$source" || exit 1
shopt -s nullglob
windows=("$work"/tallivoranda_??.ts)
core=("$work"/tallivoranda_core_*.ts)
if [ ${#windows[@]} -eq 0 ] || [ ${#core[@]} -eq 0 ]; then
    echo "no translation files in $source/translations"
    exit 1
fi
# lupdate's remarks on what it cannot parse go to a log, shown only when it fails.
log=$work/lupdate.log
"$lupdate" -silent -no-obsolete -locations none -I src src/ui src/help src/settings \
    -ts "${windows[@]}" 2>"$log" || { cat "$log"; exit 1; }
"$lupdate" -silent -locations none -tr-function-alias QT_TRANSLATE_NOOP+=MarkText \
    src/base src/document src/engine src/storage src/reports src/commands src/presenters \
    src/print -ts "${core[@]}" 2>>"$log" || { cat "$log"; exit 1; }
failed=0
for ts in "${windows[@]}" "${core[@]}"; do
    # Each unfinished message with its context and the first line of its source text.
    missing=$(awk '
        /<name>/ { context = $0; gsub(/^ *<name>|<\/name>.*$/, "", context) }
        /<source>/ { source = $0; gsub(/^ *<source>|<\/source>.*$/, "", source) }
        /<translation type="unfinished"/ { print context ": " source }' "$ts")
    if [ -n "$missing" ]; then
        echo "$(basename "$ts"): texts without a translation (run the update_translations and"
        echo "update_core_translations targets, then translate them):"
        echo "$missing"
        failed=1
    fi
done
[ $failed -eq 0 ] && echo "every text has its translation"
exit $failed
