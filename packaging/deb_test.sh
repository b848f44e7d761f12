#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and runs the unpacked program:
# the package must carry everything it installs and work without the build tree.
# Usage: deb_test.sh CPACK CPACK_CONFIG SCRATCH_DIR APP_ID VERSION
set -euo pipefail
cpack=$1 config=$2 scratch=$3 app_id=$4 version=$5
here=$(cd "$(dirname "$0")" && pwd)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Under make's test recipe these name a jobserver whose descriptors never reach cpack's own build step.
unset MAKEFLAGS MFLAGS MAKELEVEL
rm -rf "$scratch"
mkdir -p "$scratch/root"
# As make package does: the package's dates are the last commit's, whenever it is built.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$here" log -1 --format=%ct 2>/dev/null || echo 1700000000)
fi
export SOURCE_DATE_EPOCH

# Builds the package into $scratch/OUT and prints its path.
Package() {
  mkdir -p "$scratch/$1"
  "$cpack" -G DEB --config "$config" -B "$scratch/$1" >"$scratch/$1.log" 2>&1 || {
    cat "$scratch/$1.log" >&2
    fail "cpack did not build the package"
  }
  local debs=("$scratch/$1"/*.deb)
  if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "expected one .deb in $scratch/$1"
  fi
  echo "${debs[0]}"
}
deb=$(Package out)

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Version)" = "$version" ] || fail "package version '$(field Version)', expected $version"
maintainer="Gas EOS Calculator contributors <gaseos@users.noreply.github.com>"
[ "$(field Maintainer)" = "$maintainer" ] || fail "maintainer '$(field Maintainer)'"
[ -n "$(field Description)" ] || fail "no description"
# Computed by dpkg-shlibdeps, not written by hand: the Qt and C++ runtimes must be there.
depends=$(field Depends)
declare -A depended
IFS=',' read -ra entries <<<"$depends"
for entry in "${entries[@]}"; do
  read -r name _ <<<"$entry"
  depended[$name]=1
done
# Written by hand: the fonts the window's layout was fitted with.
mapfile -t fonts < <(grep -v '^#' "$here/font-packages")
for lib in libqt6widgets6 libqt6core6 libstdc++6 libc6 "${fonts[@]}"; do
  [ -n "${depended[$lib]:-}" ] || fail "Depends lacks $lib: $depends"
done

dpkg -x "$deb" "$scratch/root"
prefix=$scratch/root/usr
share=$prefix/share
bin=$prefix/bin/gaseos
for f in "$bin" "$share/applications/$app_id.desktop" "$share/metainfo/$app_id.metainfo.xml" \
  "$share/icons/hicolor/scalable/apps/$app_id.svg" "$share/doc/gaseos/manual.md"; do
  [ -f "$f" ] || fail "package lacks ${f#"$scratch/root"}"
done
[ -x "$bin" ] || fail "gaseos is not executable"
# The menu entry and the software-centre record must name what the package actually installs.
entry=$share/applications/$app_id.desktop
for line in "Exec=gaseos" "Icon=$app_id" "Categories=Science;Engineering;"; do
  grep -qxF "$line" "$entry" || fail "desktop entry lacks the line $line"
done
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
  "$share/metainfo/$app_id.metainfo.xml" || fail "metainfo does not launch $app_id.desktop"
grep -qF "<release version=\"$version\"" "$share/metainfo/$app_id.metainfo.xml" ||
  fail "metainfo has no release $version"
# Debian's documentation: copyright in the machine-readable form, the changelog and the manual
# page compressed, both headed by this version.
doc=$share/doc/gaseos
head -n 1 "$doc/copyright" | grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "copyright is not in the machine-readable format"
grep -qxF "License: Expat" "$doc/copyright" || fail "copyright names no Expat (MIT) licence"
grep -qF " The above copyright notice and this permission notice shall be included" "$doc/copyright" ||
  fail "copyright lacks the licence text"
for gz in "$doc/changelog.gz" "$share/man/man1/gaseos.1.gz"; do
  gzip -t "$gz" 2>/dev/null || fail "${gz#"$scratch/root"} is missing or not gzip"
done
top=$(zcat "$doc/changelog.gz" | sed -n 1p)
[[ $top == "gaseos ($version) "* ]] || fail "changelog does not start with version $version: $top"
zcat "$share/man/man1/gaseos.1.gz" | grep -E "^\.TH GASEOS 1 .*\"gaseos ${version//./\\.}\"" >/dev/null ||
  fail "manual page is not headed by version $version"

if readelf -d "$bin" | grep -Eq 'R(UN)?PATH'; then
  fail "installed binary keeps a run path: $(readelf -d "$bin" | grep -E 'R(UN)?PATH')"
fi

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 32 48 64 128 256; do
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
[ -z "$out" ] && grep -q "^Usage: gaseos " "$scratch/err" || fail "gaseos --bogus printed no usage on stderr"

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
# Reproducible: the archive carries the chosen date, and a second build a second later has the
# same bytes.
ar_mtime=$(head -c 36 "$deb" | tail -c 12 | tr -d ' ')
[ "$ar_mtime" = "$SOURCE_DATE_EPOCH" ] ||
  fail "the package's archive date is $ar_mtime, expected SOURCE_DATE_EPOCH $SOURCE_DATE_EPOCH"
sleep 1
again=$(Package again)
cmp -s "$deb" "$again" || fail "two builds of the package differ: $(cmp "$deb" "$again")"
echo "package $(basename "$deb") installs, its program starts and quits, and it builds reproducibly"
