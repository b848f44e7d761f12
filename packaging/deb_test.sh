#!/usr/bin/env bash
# Builds the source and binary packages as make package does, unpacks the program's package into a
# scratch root and runs the unpacked program: the package must carry everything it installs and
# work without the build tree. A second build in another folder must give the same bytes.
# The packages are built with the nocheck profile: make test runs the suite itself.
# Usage: deb_test.sh SCRATCH_DIR APP_ID VERSION
set -euo pipefail
scratch=$1 app_id=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The package is dated by debian/changelog, as dpkg-buildpackage does when nothing else is asked.
unset SOURCE_DATE_EPOCH
rm -rf "$scratch"
mkdir -p "$scratch/root"

# Builds the packages into $scratch/NAME and prints the path of the program's package.
Package() {
  DEB_BUILD_OPTIONS=nocheck "$here/build_packages.sh" "$scratch/$1" -Pnocheck -jauto \
    >"$scratch/$1.log" 2>&1 || {
    cat "$scratch/$1.log" >&2
    fail "dpkg-buildpackage did not build the packages"
  }
  # dpkg-buildflags' own warning flags are the ones the package is built with.
  if grep -E '^[^ ]+:[0-9]+(:[0-9]+)?: warning:' "$scratch/$1.log" >&2; then
    fail "the package build warns"
  fi
  # The hardening comes from dpkg-buildflags alone: each flag once on every compile and link line,
  # as dpkg-buildflags gives it.
  local flag lines
  lines=$(grep -E '(^|&& )/usr/bin/c\+\+ ' "$scratch/$1.log") ||
    fail "the package build log shows no compiler line"
  for flag in -fstack-protector-strong -D_FORTIFY_SOURCE=[0-9] -Wl,-z,relro -Wl,-z,now; do
    if grep -E -- "($flag)( .*)? ($flag)( |$)" <<<"$lines" | head -n 1 >&2; then
      fail "the package build gives $flag twice"
    fi
  done
  grep -qF -- "$(dpkg-buildflags --get CPPFLAGS)" <<<"$lines" ||
    fail "the package build does not compile with dpkg-buildflags' CPPFLAGS"
  local debs=("$scratch/$1"/gaseos_*.deb)
  if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "expected one gaseos_*.deb in $scratch/$1"
  fi
  echo "${debs[0]}"
}
deb=$(Package one)
packages=$(dirname "$deb")

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Version)" = "$version" ] || fail "package version '$(field Version)', expected $version"
maintainer="Gas EOS Calculator contributors <gaseos@users.noreply.github.com>"
[ "$(field Maintainer)" = "$maintainer" ] || fail "maintainer '$(field Maintainer)'"
[ -n "$(field Description)" ] || fail "no description"
depends=$(field Depends)
declare -A depended
IFS=',' read -ra entries <<<"$depends"
for entry in "${entries[@]}"; do
  read -r name _ <<<"$entry"
  depended[$name]=1
done
# The Qt and C++ runtimes come from dpkg-shlibdeps; the fonts the window's layout was fitted with
# are named by hand. The translations of Qt's standard dialogs are only recommended: without
# them those dialogs' buttons are English.
mapfile -t fonts < <(grep -v '^#' "$here/font-packages")
for lib in libqt6widgets6 libqt6core6 libstdc++6 libc6 "${fonts[@]}"; do
  [ -n "${depended[$lib]:-}" ] || fail "Depends lacks $lib: $depends"
done
[ -z "${depended[qt6-translations-l10n]:-}" ] || fail "Depends names qt6-translations-l10n"
[ "$(field Recommends)" = qt6-translations-l10n ] || fail "Recommends is '$(field Recommends)'"
# The package's own test run lays the window out with the same fonts.
build_depends=$(sed -n 's/^Build-Depends: //p' "$packages/gaseos_$version.dsc")
for font in "${fonts[@]}"; do
  [[ ", $build_depends," == *", $font <!nocheck>,"* ]] ||
    fail "Build-Depends lacks $font <!nocheck>: $build_depends"
done

dpkg -x "$deb" "$scratch/root"
prefix=$scratch/root/usr
share=$prefix/share
bin=$prefix/bin/gaseos
for f in "$bin" "$share/applications/$app_id.desktop" "$share/metainfo/$app_id.metainfo.xml" \
  "$share/icons/hicolor/scalable/apps/$app_id.svg" "$share/doc/gaseos/manual.md.gz"; do
  [ -f "$f" ] || fail "package lacks ${f#"$scratch/root"}"
done
[ -x "$bin" ] || fail "gaseos is not executable"
# The menu entry and the software-centre record must name what the package actually installs.
entry=$share/applications/$app_id.desktop
for line in "Exec=gaseos" "Icon=$app_id" "Categories=Science;Engineering;"; do
  grep -qxF "$line" "$entry" || fail "desktop entry lacks the line $line"
done
metainfo=$share/metainfo/$app_id.metainfo.xml
# The menu names the program as the software centre does, in each language the window speaks.
for lang in de fr es; do
  for key in GenericName Keywords; do
    grep -q "^$key\[$lang\]=." "$entry" || fail "desktop entry lacks $key[$lang]"
  done
  for pair in Name:name Comment:summary; do
    key=${pair%:*} tag=${pair#*:}
    value=$(sed -n "s|^ *<$tag xml:lang=\"$lang\">\(.*\)</$tag>$|\1|p" "$metainfo")
    [ -n "$value" ] || fail "metainfo lacks the $tag in $lang"
    grep -qxF "$key[$lang]=$value" "$entry" || fail "desktop entry's $key[$lang] is not '$value'"
  done
done
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "metainfo does not launch $app_id.desktop"
# The newest release is the changelog's, on the day the package is dated.
sde=$(dpkg-parsechangelog -l "$top/debian/changelog" -STimestamp)
release="<release version=\"$version\" date=\"$(date -u -d "@$sde" +%F)\">"
grep -m 1 -F '<release ' "$metainfo" | grep -qF "$release" ||
  fail "metainfo's newest release is not $release"
# Debian's documentation: copyright in the machine-readable form with LICENSE's words, the
# changelog and the manual page compressed, both headed by this version.
doc=$share/doc/gaseos
head -n 1 "$doc/copyright" | grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "copyright is not in the machine-readable format"
grep -qxF "Copyright: $(sed -n 's/^Copyright (c) //p' "$top/LICENSE")" "$doc/copyright" ||
  fail "copyright does not name LICENSE's holder"
licence=$(sed -n '/^Permission is hereby granted/,$p' "$top/LICENSE" | sed -e 's/^$/./' -e 's/^/ /')
awk '/^License: Expat$/ { on = 1; next } on && !/^ / { exit } on' "$doc/copyright" |
  cmp -s - <(echo "$licence") || fail "copyright's Expat licence is not LICENSE's text"
for gz in "$doc/changelog.gz" "$share/man/man1/gaseos.1.gz"; do
  gzip -t "$gz" 2>/dev/null || fail "${gz#"$scratch/root"} is missing or not gzip"
done
top_line=$(zcat "$doc/changelog.gz" | sed -n 1p)
[[ $top_line == "gaseos ($version) "* ]] || fail "changelog does not start with version $version: $top_line"
release_day=$(date -u -d "@$sde" +%F)
zcat "$share/man/man1/gaseos.1.gz" |
  grep -E "^\.TH GASEOS 1 $release_day \"gaseos ${version//./\\.}\"" >/dev/null ||
  fail "manual page is not headed by version $version of $release_day"

# Every program the package installs: position-independent, with relocations read-only after
# loading (dpkg-buildflags' hardening), without the compiler's notes and without a run path.
programs=0
while IFS= read -r -d '' f; do
  [ "$(head -c 4 "$f")" = $'\x7fELF' ] || continue
  programs=$((programs + 1))
  name=${f#"$scratch/root"}
  readelf -h "$f" | grep -q 'Type: *DYN' || fail "$name is not position-independent"
  readelf -l "$f" | grep -q GNU_RELRO || fail "$name has no read-only relocations"
  readelf -d "$f" | grep -Eq 'FLAGS.*\bNOW\b' || fail "$name is not bound at load time"
  if readelf -S "$f" | grep -qF .comment; then fail "$name keeps the .comment section"; fi
  if readelf -d "$f" | grep -Eq 'R(UN)?PATH'; then
    fail "$name keeps a run path: $(readelf -d "$f" | grep -E 'R(UN)?PATH')"
  fi
done < <(find "$prefix" -type f -perm -u+x -print0)
[ "$programs" -gt 0 ] || fail "the package installs no program"
# The window starts without Qt's print support; its printer is the module beside it, loaded
# on the first Print, hardened as the programs are.
window=$prefix/libexec/gaseos/gaseos-window
module=$prefix/libexec/gaseos/gaseos-print.so
[ -f "$window" ] && [ -f "$module" ] || fail "the window program or its print module is missing"
if readelf -d "$window" | grep -qF libQt6PrintSupport; then fail "the window loads Qt's print support"; fi
readelf -d "$module" | grep -qF '[libQt6PrintSupport.so.6]' || fail "the print module lacks Qt's print support"
readelf -l "$module" | grep -q GNU_RELRO || fail "the print module has no read-only relocations"
readelf -d "$module" | grep -Eq 'FLAGS.*\bNOW\b' || fail "the print module is not bound at load time"
if readelf -d "$module" | grep -Eq 'R(UN)?PATH'; then fail "the print module keeps a run path"; fi
# Security updates of the C++ runtime reach the program only through the shared library.
readelf -d "$bin" | grep -qF '[libstdc++.so.6]' || fail "gaseos does not load the shared C++ runtime"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 16 22 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -f "$png" ] || fail "package lacks the ${size}x${size} icon"
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
  [ "$w $h" = "$size $size" ] || fail "${size}x${size} icon is ${w}x${h}"
done

# Printing the version opens no window, so it must work where no display is reachable.
out=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$bin" --version) ||
  fail "gaseos --version without a display failed (status $?)"
first=$(head -n 1 <<<"$out")
[[ $first =~ (^|[[:space:]])${version//./\\.}$ ]] || fail "gaseos --version printed '$out', expected the version $version"

status=0
out=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$bin" --help) || status=$?
[ "$status" -eq 0 ] || fail "gaseos --help without a display ended with status $status"
[[ $out == "Usage: gaseos "* ]] || fail "gaseos --help printed '$out'"
status=0
out=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$bin" --bogus 2>"$scratch/err") ||
  status=$?
[ "$status" -eq 2 ] || fail "gaseos --bogus ended with status $status, expected 2"
[ -z "$out" ] && [ "$(cat "$scratch/err")" = "gaseos: unknown option '--bogus'
Try 'gaseos --help'" ] || fail "gaseos --bogus printed '$(cat "$scratch/err")', expected the reason and where --help is"

"$bin" &
pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || {
  status=0
  wait "$pid" || status=$?
  fail "gaseos ended by itself within 2 s (status $status)"
}
kill -TERM "$pid"
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"
  wait "$pid" || true
  fail "gaseos did not quit within 5 s of SIGTERM"
fi
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "gaseos quit with status $status on SIGTERM, expected 0"

# Reproducible: the archive carries the changelog's date, and a second build in another folder,
# later, has the same bytes, source package included.
ar_mtime=$(head -c 36 "$deb" | tail -c 12 | tr -d ' ')
[ "$ar_mtime" = "$sde" ] || fail "the package's archive date is $ar_mtime, expected the changelog's $sde"
again=$(Package two)
for f in "$packages"/*.deb "$packages"/*.dsc "$packages"/*.tar.xz; do
  cmp -s "$f" "$(dirname "$again")/${f##*/}" || fail "two builds of ${f##*/} differ"
done
echo "package $(basename "$deb") installs, its program starts and quits, and it builds reproducibly"
