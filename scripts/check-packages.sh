#!/usr/bin/env bash
# Fails when the configured build uses a file that scripts/packages.txt does
# not bring onto a fresh machine, so that nothing depends on what a developer's
# machine happens to hold. ./test.sh runs it right after the build is configured.
#
#   scripts/check-packages.sh [--packages FILE] [BUILD_DIR]
#
# What is checked (BUILD_DIR defaults to $VIVUR_BUILD_DIR or build):
# - every PATH and FILEPATH entry of BUILD_DIR/CMakeCache.txt that names an
#   existing absolute path outside the source and build trees (the *_DIR of
#   find_package, judged by the <Name>Config.cmake found in it; libraries,
#   include folders, tools); CMAKE_INSTALL_* are settings, not findings;
# - the .pc file of every pkg-config module the configuration found;
# - the Qt plugins the tests load: the offscreen platform, and every plugin of
#   the kinds where Qt loads or reads each one it finds (image formats, icon
#   engines, print support, TLS);
# - the font files fontconfig gives for the families the program and the tests
#   ask for, for Latin and for Persian text.
#
# The rule. A file is accepted when a package that ships it (dpkg -S) is in the
# allowed set: the packages the list names, the base system (Essential: yes or
# Priority: required; every Debian 12 system, even a minimal one, has all of
# them before setup.sh runs) and what these depend on, followed recursively
# through Depends and Pre-Depends, never Recommends or Suggests (setup.sh
# installs with --no-install-recommends). In a dependency:
# - a virtual name counts for every installed package that provides it;
# - of an or-group "a | b" every installed alternative counts: which one apt
#   picks depends on what else is installed, and no record says which it was;
# - versions and architecture qualifiers are ignored.
# A symbolic link is judged and so is its final target. A link that no package
# ships is accepted only when update-alternatives made it (it points into
# /etc/alternatives, as /usr/bin/c++ does): its final target answers for it.
# dpkg records some files under /lib or /bin although /usr is merged; both
# spellings are looked up. A folder (an include folder) names no one file: it
# is accepted when any package that ships it is in the set; the library or
# config file found beside it is the real evidence. A file no package ships
# (installed by hand, /usr/local) fails.
#
# Two parts of the list: the lines before "[tests]" are what ./run.sh installs
# (the program's build and run), the lines after it are added by ./test.sh.
# The test framework's entries (GTest_*, GMock_*, GTEST_*, GMOCK_*) may come
# from either part; everything else must come from the first part, or ./run.sh
# would fail on a fresh machine.
#
# dpkg look-ups are cached in BUILD_DIR/check-packages.cache for as long as
# dpkg's database does not change.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"

LIST="$ROOT/scripts/packages.txt"
if [ "${1:-}" = "--packages" ]; then LIST="$(realpath -m "$2")"; shift 2; fi
# A build folder given is taken from where the script was started; the
# default one is the project's.
if [ $# -gt 0 ]; then BUILD="$(realpath -m "$1")"; else BUILD="$(cd "$ROOT" && realpath -m "${VIVUR_BUILD_DIR:-build}")"; fi
cd "$ROOT"
CACHE_FILE="$BUILD/CMakeCache.txt"
[ -f "$CACHE_FILE" ] || { echo "check-packages: $CACHE_FILE not found: configure the build first" >&2; exit 2; }
[ -f "$LIST" ] || { echo "check-packages: $LIST not found" >&2; exit 2; }

# Families asked for by name: the controls' default font, the Persian font the
# screens and tests use, and the generic family Qt falls back on.
FONT_FAMILIES=("Tahoma" "Nazli" "DejaVu Sans" "sans-serif")
# Plugins, relative to Qt's plugin folder; a folder stands for all its plugins.
QT_PLUGINS=(platforms/libqoffscreen.so imageformats iconengines printsupport tls)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# --- What the build found: lines "scope<TAB>label<TAB>path" ----------------
# scope is "tests" for the test framework, "main" for everything else.
found() { printf '%s\t%s\t%s\n' "$1" "$2" "$3" >>"$work/found"; }
: >"$work/found"

while IFS=$'\t' read -r name path; do
  case "$path" in "$ROOT"|"$ROOT"/*|"$BUILD"|"$BUILD"/*) continue ;; esac
  [ -e "$path" ] || continue
  scope=main
  case "$name" in GTest_*|GTEST_*|GMock_*|GMOCK_*) scope=tests ;; esac
  if [ -d "$path" ] && [[ "$name" == *_DIR ]] && [[ "$name" != *_INCLUDE_DIR ]]; then
    pkg="${name%_DIR}"
    for cfg in "$path/${pkg}Config.cmake" "$path/${pkg,,}-config.cmake"; do
      if [ -f "$cfg" ]; then path="$cfg"; break; fi
    done
  fi
  found "$scope" "CMakeCache.txt $name" "$path"
done < <(sed -nE '/^CMAKE_INSTALL_/d; s@^([^#/:][^:]*):(FILEPATH|PATH)=(/.*)$@\1\t\3@p' "$CACHE_FILE" | grep -v -- '-NOTFOUND$' || true)

# pkg-config modules: <PREFIX>_MODULE_NAME holds the module of a successful check.
while IFS=$'\t' read -r prefix modules; do
  grep -qxF "${prefix}_FOUND:INTERNAL=1" "$CACHE_FILE" || continue
  for m in ${modules//;/ }; do
    m="${m%%[<>=]*}"
    pc="$(pkg-config --path "$m" 2>/dev/null)" || { found main "pkg-config module $m" "(not found)"; continue; }
    found main "pkg-config module $m" "$pc"
  done
done < <(sed -nE 's@^(.+)_MODULE_NAME:INTERNAL=(.+)$@\1\t\2@p' "$CACHE_FILE")

qt_core_dir="$(sed -n 's@^Qt6Core_DIR:PATH=@@p' "$CACHE_FILE")"
if [ -n "$qt_core_dir" ]; then
  # Debian's layout: <libdir>/cmake/Qt6Core and <libdir>/qt6/plugins.
  plugins="${qt_core_dir%/cmake/Qt6Core}/qt6/plugins"
  [ -d "$plugins" ] || plugins="$(qtpaths6 --query QT_INSTALL_PLUGINS)"
  for p in "${QT_PLUGINS[@]}"; do
    if [ -d "$plugins/$p" ]; then
      for f in "$plugins/$p"/*; do [ -e "$f" ] && found main "Qt plugin $p/${f##*/}" "$f"; done
    elif [ -e "$plugins/$p" ]; then
      found main "Qt plugin $p" "$plugins/$p"
    else
      found main "Qt plugin $p" "(not found)"
    fi
  done
fi

if ! command -v fc-match >/dev/null; then
  echo "check-packages: fc-match (fontconfig) is missing, so fonts cannot be checked" >&2; exit 1
fi
# fc-match reads fontconfig's set-up on every call: the calls run side by side.
patterns=()
for family in "${FONT_FAMILIES[@]}"; do patterns+=("$family" "$family:lang=fa"); done
for i in "${!patterns[@]}"; do
  fc-match -f '%{file}' "${patterns[$i]}" >"$work/font.$i" 2>/dev/null &
done
wait
for i in "${!patterns[@]}"; do
  file="$(<"$work/font.$i")"
  found main "font \"${patterns[$i]}\"" "${file:-(not found)}"
done

# --- Look-up units: lines "scope<TAB>label<TAB>path<TAB>kind" -----------------
# kind: file, dir, alt (a link update-alternatives made, which no package
# ships: its first hop is into /etc/alternatives) or missing.
cut -f3 "$work/found" | grep -vx '(not found)' | sort -u >"$work/paths" || true
: >"$work/stats"; : >"$work/targets"
if [ -s "$work/paths" ]; then
  xargs -d '\n' stat -c $'%n\t%F\t%N' -- <"$work/paths" >"$work/stats"
  xargs -d '\n' readlink -f -- <"$work/paths" | paste "$work/paths" - >"$work/targets"
fi
awk -F'\t' '
  FILENAME == ARGV[1] {
    kind[$1] = $2 == "directory" ? "dir" : "file"
    if ($2 == "symbolic link") { hop = $3; sub(/^.* -> ./, "", hop); sub(/.$/, "", hop); if (hop ~ /^\/etc\/alternatives\//) kind[$1] = "alt" }
    next
  }
  FILENAME == ARGV[2] { if ($2 != $1) target[$1] = $2; next }
  $3 == "(not found)" { print $0 "\tmissing"; next }
  {
    # The link first: when both fail, the package to add is the link'"'"'s.
    print $0 "\t" kind[$3]
    if ($3 in target) print $1 "\t" $2 "\t" target[$3] "\tfile"
  }
' "$work/stats" "$work/targets" "$work/found" >"$work/units"

# --- Owners, through the cache ------------------------------------------------
# Other spellings dpkg may know a path by (merged /usr).
spellings() {
  echo "$1"
  case "$1" in
    /usr/bin/*|/usr/sbin/*|/usr/lib/*|/usr/lib32/*|/usr/lib64/*|/usr/libx32/*) echo "${1#/usr}" ;;
    /bin/*|/sbin/*|/lib/*|/lib32/*|/lib64/*|/libx32/*) echo "/usr$1" ;;
  esac
}
stamp="$(stat -c '%Y %s' /var/lib/dpkg/status /var/lib/dpkg/diversions 2>/dev/null | tr '\n' ' ' || true)"
owners_cache="$BUILD/check-packages.cache"
if [ -f "$owners_cache" ] && [ "$(head -n1 "$owners_cache")" = "$stamp" ]; then
  tail -n +2 "$owners_cache" >"$work/owners"
else
  : >"$work/owners"
fi
awk -F'\t' 'FILENAME == ARGV[1] { known[$1] = 1; next } $4 != "missing" && !($3 in known) { print $3 }' \
  "$work/owners" "$work/units" | sort -u | while read -r path; do spellings "$path"; done | sort -u >"$work/ask"
if [ -s "$work/ask" ]; then
  # One dpkg-query for all paths; the paths it knows come back as "pkg, pkg: /path".
  xargs -d '\n' dpkg-query -S <"$work/ask" 2>/dev/null | grep -v '^diversion by' >"$work/answers" || true
  awk -F'\t' '
    FILENAME == ARGV[1] { i = index($0, ": "); if (i) { own[substr($0, i + 2)] = substr($0, 1, i - 1) } next }
    { print $0 "\t" ($0 in own ? own[$0] : "") }
  ' "$work/answers" "$work/ask" >>"$work/owners"
fi
{ echo "$stamp"; sort -u "$work/owners"; } >"$owners_cache.tmp" && mv "$owners_cache.tmp" "$owners_cache"

# --- Installed packages and the list ----------------------------------------
dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Essential}\t${Priority}\t${Provides}\t${Pre-Depends}, ${Depends}\n' \
  | awk -F'\t' '$1 ~ /^.i/' >"$work/installed"
awk '/^[[:space:]]*\[tests\][[:space:]]*$/ { t = 1; next }
     /^[[:space:]]*(#|$)/ { next }
     { print (t ? "tests" : "main") "\t" $1 }' "$LIST" >"$work/list"

# --- The verdict ----------------------------------------------------------------
listname="$LIST"; case "$LIST" in "$ROOT"/*) listname="${LIST#"$ROOT"/}" ;; esac
awk -F'\t' -v listfile="$listname" '
  function norm(n) { sub(/\(.*\)/, "", n); gsub(/[[:space:]]/, "", n); sub(/:.*/, "", n); return n }
  function reach(set, name,    j, c, prov) {
    # A name is the package itself and, as a virtual name, every provider.
    if (name in inst) push(set, name)
    if (name in providers) { c = split(providers[name], prov, " "); for (j = 1; j <= c; j++) push(set, prov[j]) }
  }
  function push(set, p) { if ((set SUBSEP p) in in_set) return; in_set[set, p] = 1; queue[set, ++qn[set]] = p }
  function other_spelling(p) {
    if (p ~ /^\/usr\/(s?bin|lib(32|64|x32)?)\//) return substr(p, 5)
    if (p ~ /^\/(s?bin|lib(32|64|x32)?)\//) return "/usr" p
    return p
  }
  function build_sets(    p, i, name) {
    built = 1
    for (p in base) { push("main", p); push("tests", p) }
    for (i = 1; i <= nl; i++) {
      name = order[i]
      if (!(name in inst) && !(name in providers)) {
        printf "check-packages: %s lists %s, which is not installed: run scripts/setup.sh\n", listfile, name
        bad = 1
      }
      if (listed[name] == "main") reach("main", name)
      reach("tests", name)
    }
    close_set("main"); close_set("tests")
  }
  function close_set(set,    qi, p, g, groups, a, alts, na, k) {
    for (qi = 1; qi <= qn[set]; qi++) {
      p = queue[set, qi]
      g = split(deps[p], groups, ",")
      for (k = 1; k <= g; k++) {
        na = split(groups[k], alts, "|")
        for (a = 1; a <= na; a++) if (norm(alts[a]) != "") reach(set, norm(alts[a]))
      }
    }
  }
  FILENAME == ARGV[1] {
    inst[$2] = 1; deps[$2] = $6
    n = split($5, pv, ",")
    for (i = 1; i <= n; i++) { v = norm(pv[i]); if (v != "") providers[v] = providers[v] " " $2 }
    if ($3 == "yes" || $4 == "required") base[$2] = 1
    next
  }
  FILENAME == ARGV[2] { listed[$2] = $1; order[++nl] = $2; next }
  FILENAME == ARGV[3] { owners[$1] = $2; next }
  FNR == 1 && !built { build_sets() }
  {
    scope = $1; label = $2; path = $3; kind = $4
    if (label in reported) next
    if (kind == "missing") { printf "check-packages: %s: not found on this machine\n", label; bad = 1; next }
    own = owners[path]
    if (own == "") own = owners[other_spelling(path)]
    if (own == "") {
      if (kind == "alt") next
      printf "check-packages: %s: %s comes from no Debian package (installed by hand?); install it through %s instead\n", label, path, listfile
      bad = 1; reported[label] = 1; next
    }
    n = split(own, pk, ", ")
    ok = 0; in_tests = ""
    for (i = 1; i <= n; i++) {
      sub(/:.*/, "", pk[i])
      if ((scope SUBSEP pk[i]) in in_set) ok = 1
      else if (("tests" SUBSEP pk[i]) in in_set) in_tests = pk[i]
    }
    if (ok) next
    bad = 1; reported[label] = 1
    if (in_tests != "") {
      printf "check-packages: %s: %s is from %s, which only the [tests] part of %s brings in; the program needs it:\n  add this line above [tests]:  %s\n", label, path, in_tests, listfile, in_tests
    } else {
      printf "check-packages: %s: %s is from %s, which %s does not bring in:\n  add this line to %s:  %s\n", label, path, pk[1], listfile, listfile, pk[1]
    }
  }
  END { if (!built) build_sets(); exit bad }
' "$work/installed" "$work/list" "$work/owners" "$work/units"
