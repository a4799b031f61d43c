#!/usr/bin/env bash
# Throughput and memory of the listing, side by side with cat (and util-linux more, for
# context), on a 512 MiB text file, with no terminal at hand, and on 512 MiB of short lines
# (about 60 bytes, a page break every 1.4 KiB: what a page break costs); then the screen stage
# alone, and a listing to a pseudo-terminal 80x24 (where the stage runs and counts the rows of
# each page), of long lines without colours and with them, against cat to one. Beside cat, the
# fastest writer measured where the kernel bounds every writer: dd in writes of the pipe's size
# into a pipe, cat with the terminal's output processing off to a pseudo-terminal.
#
#   bench/run.sh [path/to/prezerac]      (default: build/prezerac; build it first)
#   PREDTYM=path/to/older/prezerac bench/run.sh ...   also runs an older build side by side
#
# Prints the median time of KOLA runs (10 unless set, at least 10) of each row, the ratios
# prezerac/cat and prezerac/more into /dev/null, into a pipe, into a file and to a
# pseudo-terminal, prezerac's peak resident memory on that file against an empty one, and the
# stage's bytes a second; each with its target. Exits 1 when a target is missed, and with
# PREDTYM when a row of this build is more than 10 % slower than that build's in the same run.
# Needs hyperfine, GNU time, python3 and a C++ compiler (c++, or CXX).
set -euo pipefail
koren=$(cd "$(dirname "$0")/.." && pwd)
prezerac=$(realpath "${1:-$koren/build/prezerac}")
bench_stit=$(dirname "$prezerac")/prezerac_bench_stit
# The stage's own measure is built only on request, in the tree prezerac was built in.
cmake --build "$(dirname "$prezerac")" --target prezerac_bench_stit >/dev/null 2>&1 || true
predtym=${PREDTYM:+$(realpath "$PREDTYM")}
velkost=$((512 << 20))
kolo=${KOLA:-10}
if [ "$kolo" -lt 10 ]; then
  echo "KOLA=$kolo: a median needs at least 10 runs" >&2
  exit 2
fi
pracovny=${PRACOVNY:-$koren/build/bench}
mkdir -p "$pracovny"
cd "$pracovny"

if [ ! -f velky.txt ] || [ "$(stat -c %s velky.txt)" != "$velkost" ]; then
  echo "making velky.txt ($velkost bytes)"
  python3 "$koren/bench/generuj.py" velky.txt "$velkost"
fi
: > prazdny.txt
if [ ! -f kratke.txt ] || [ "$(stat -c %s kratke.txt)" != "$velkost" ]; then
  echo "making kratke.txt ($velkost bytes)"
  python3 "$koren/bench/generuj.py" kratke.txt "$velkost" kratke
fi
printf 'velky.txt\nk\n' > odpovede
printf 'kratke.txt\nk\n' > odpovede_kratke
printf 'prazdny.txt\nk\n' > odpovede0
[ -f dlhe.txt ] || python3 "$koren/bench/generuj.py" dlhe.txt $((64 << 20)) dlhe
[ -f dlhe_farby.txt ] || python3 "$koren/bench/generuj.py" dlhe_farby.txt $((64 << 20)) dlhe_farby
# 64 MiB of the tests' Slovak sentences in windows-1250, for the decoding.
[ -f sk1250.txt ] || python3 -c "import sys
s = open(sys.argv[1], encoding='utf-8').read().encode('cp1250')
open('sk1250.txt', 'wb').write(s * ((64 << 20) // len(s)))" "$koren/tests/vzorky/slovensky.txt"
# And 64 MiB of the tests' sentences of one language of each other family, in one of its pages.
for rodina in "fr CP1252 fr1252.txt" "ru KOI8-R ru_koi8.txt"; do
  set -- $rodina
  [ -f "$3" ] || python3 -c "import sys
riadky = [l.split('\t', 1)[1] for l in open(sys.argv[1], encoding='utf-8') if l.startswith(sys.argv[2] + '\t')]
s = ''.join(riadky).encode(sys.argv[3])
open(sys.argv[4], 'wb').write(s * ((64 << 20) // len(s)))" "$koren/tests/vzorky/europa.txt" "$1" "$2" "$3"
done
printf 'dlhe.txt\nk\n' > odpovede_dlhe
printf 'dlhe_farby.txt\nk\n' > odpovede_farby
cat velky.txt kratke.txt dlhe.txt dlhe_farby.txt > /dev/null # into the page cache, for every run alike
# The pseudo-terminal's reader, built from this tree whichever build is measured.
if [ ! -x na_pty ] || [ "$koren/bench/na_pty.cpp" -nt na_pty ]; then
  "${CXX:-c++}" -std=c++20 -O2 -o na_pty "$koren/bench/na_pty.cpp" -lutil
fi

# Times each command named in the pairs after $1 (NAME COMMAND ...) once a round, for $kolo
# rounds, each round in another order, so that the machine's drift (another program's load, the
# file's pages written back) falls on all of them alike; round 0 warms the caches up and is not
# counted. The rounds go to $1.K.json; the array `volby` holds more of hyperfine's options.
rada() {
  local meno=$1
  shift
  local -a mena=() prikazy=()
  while [ $# -gt 0 ]; do
    mena+=("$1")
    prikazy+=("$2")
    shift 2
  done
  local n=${#mena[@]} k j
  rm -f "$meno".*.json
  for ((k = 0; k <= kolo; k++)); do
    local -a poradie=()
    for ((j = 0; j < n; j++)); do
      poradie+=(-n "${mena[(j + k) % n]}" "${prikazy[(j + k) % n]}")
    done
    hyperfine -N --runs 1 "${volby[@]}" --export-json "$meno.$k.json" "${poradie[@]}" \
      >/dev/null 2>>hyperfine.log
  done
}
: > hyperfine.log

# setsid: no controlling terminal, so prezerac never waits at a page break, as in a pipeline
# run from cron; the references run the same way, each through the shell that prezerac needs
# for its answers (exec: the shell's start, some 1.3 ms, and nothing more), as in the rows below.
volby=(--output=null)
rada null cat "setsid -w sh -c 'exec cat velky.txt'" \
  prezerac "setsid -w sh -c 'exec $prezerac < odpovede'" \
  ${predtym:+predtym "setsid -w sh -c 'exec $predtym < odpovede'"} \
  more "setsid -w sh -c 'exec more velky.txt'"
rada kratke cat "setsid -w sh -c 'exec cat kratke.txt'" \
  prezerac "setsid -w sh -c 'exec $prezerac < odpovede_kratke'" \
  ${predtym:+predtym "setsid -w sh -c 'exec $predtym < odpovede_kratke'"} \
  more "setsid -w sh -c 'exec more kratke.txt'"
volby=()
rada rura cat "setsid -w sh -c 'cat velky.txt | cat > /dev/null'" \
  prezerac "setsid -w sh -c '$prezerac < odpovede | cat > /dev/null'" \
  ${predtym:+predtym "setsid -w sh -c '$predtym < odpovede | cat > /dev/null'"} \
  more "setsid -w sh -c 'more velky.txt | cat > /dev/null'" \
  dd "setsid -w sh -c 'dd if=velky.txt bs=64k status=none | cat > /dev/null'"
# Each run into a file of its own pages' making: the last run's file gone and written back
# first, so that no run pays for another's.
volby=(--prepare "rm -f vystup.txt; sync")
rada subor cat "setsid -w sh -c 'cat velky.txt > vystup.txt'" \
  prezerac "setsid -w sh -c '$prezerac < odpovede > vystup.txt'" \
  ${predtym:+predtym "setsid -w sh -c '$predtym < odpovede > vystup.txt'"} \
  more "setsid -w sh -c 'more velky.txt > vystup.txt'"
rm -f vystup.txt

# To a pseudo-terminal of a terminal emulator's size, read as fast as the kernel hands it over:
# the screen stage is on the way, and each line of 4 MiB, taller than the window, is a page of
# its own, whose wait the reader answers.
na_pty="$PWD/na_pty --velkost 80x24"
volby=()
rada pty cat "$na_pty -- cat dlhe.txt" \
  prezerac "$na_pty --vstup odpovede_dlhe -- $prezerac" \
  ${predtym:+predtym "$na_pty --vstup odpovede_dlhe -- $predtym"} \
  surovo "$na_pty --surovo -- cat dlhe.txt"
rada pty_farby cat "$na_pty -- cat dlhe_farby.txt" \
  prezerac "$na_pty --vstup odpovede_farby -- $prezerac" \
  ${predtym:+predtym "$na_pty --vstup odpovede_farby -- $predtym"} \
  surovo "$na_pty --surovo -- cat dlhe_farby.txt"
stit=""
[ -x "$bench_stit" ] && stit=$("$bench_stit" velky.txt sk1250.txt fr1252.txt ru_koi8.txt)

pamat() { # peak resident KiB of prezerac on the answers in $1
  setsid -w /usr/bin/time -f %M "$prezerac" < "$1" 2>&1 >/dev/null | tail -n 1
}
# System calls on 64 MiB of the file: with no terminal, a page break must cost none.
volania=""
if command -v strace >/dev/null; then
  head -c $((64 << 20)) velky.txt > stredny.txt
  printf 'stredny.txt\nk\n' > odpovede64
  setsid -w strace -c -o strace.txt "$prezerac" < odpovede64 > /dev/null
  volania=$(awk '$NF == "total" {print $4}' strace.txt)
  strany=$(python3 -c "import sys; print(open('stredny.txt','rb').read().count(b'\\n') // 23)")
fi

python3 - "$(pamat odpovede)" "$(pamat odpovede0)" "$volania" "${strany:-}" "$stit" <<'PY'
import glob, json, re, statistics, sys

zlyhane = []


def ciel(popis, hodnota, najviac=None, najmenej=None):
    """Prints a figure against its target and notes a miss."""
    ok = (najviac is None or hodnota <= najviac) and (najmenej is None or hodnota >= najmenej)
    hranica = f"at most {najviac}" if najviac is not None else f"at least {najmenej}"
    print(f"  {popis} = {hodnota:.2f} (target {hranica}){'' if ok else '   MISSED'}")
    if not ok:
        zlyhane.append(popis)


def cas(rada):
    """The median and the deviation of each command's times over the rounds of `rada`."""
    casy = {}
    for subor in sorted(glob.glob(f"{rada}.*.json")):
        if subor == f"{rada}.0.json":
            continue
        for r in json.load(open(subor))["results"]:
            casy.setdefault(r["command"], []).extend(r["times"])
    return {k: (statistics.median(v), statistics.pstdev(v)) for k, v in casy.items()}


velky, prazdny = int(sys.argv[1]), int(sys.argv[2])
riadky = (("null", "into /dev/null", 1.3),
          ("kratke", "into /dev/null, short lines", 1.4),
          ("rura", "into a pipe", 0.5),
          ("subor", "into a file", 1.3),
          ("pty", "to a pseudo-terminal 80x24, 16 lines of 4 MiB", 0.6),
          ("pty_farby", "to a pseudo-terminal 80x24, 16 lines of 4 MiB with colours", 0.6))
# The fastest writer measured, for reference: no target.
rychle = {"dd": "dd bs=64k", "surovo": "cat -opost"}
for subor, kam, najviac in riadky:
    c = cas(subor)
    print(f"{kam}:")
    for k in ("cat", "prezerac", "predtym", "more", "dd", "surovo"):
        if k in c:
            m, s = c[k]
            print(f"  {rychle.get(k, k):10s} {m * 1000:8.1f} ms  (sd {s * 1000:.1f})  {m / c['cat'][0]:5.2f} x cat")
    p = c["prezerac"][0]
    ciel(f"{kam}: prezerac/cat", p / c["cat"][0], najviac)
    if "more" in c:
        ciel(f"{kam}: prezerac/more", p / c["more"][0], 1)
    if "predtym" in c:
        ciel(f"{kam}: prezerac/predtym", p / c["predtym"][0], 1.1)
if sys.argv[5]:
    stit, farby, *dekoder = sys.argv[5].splitlines()
    print(f"screen stage alone on velky.txt: {stit}")
    ciel("screen stage, GB/s", float(stit.split()[0]), najmenej=2)
    print(farby)
    stage, konzola = (float(x) for x in re.findall(r"(\d+) MB/s", farby)[:2])
    ciel("the Windows console's colours against the stage alone", konzola / stage, najmenej=0.5)
    for d in dekoder:
        print(d)
        ciel(d.split(":")[0] + ", MB/s", float(re.search(r": (\d+) MB/s", d).group(1)), najmenej=200)
print(f"peak memory: {velky} KiB on 512 MiB, {prazdny} KiB on an empty file")
ciel("peak memory on 512 MiB beyond an empty file, KiB", velky - prazdny, 2048)
if sys.argv[3]:
    print(f"system calls on 64 MiB: {sys.argv[3]} in all, for {sys.argv[4]} page breaks "
          f"(a read per 128 KiB, one writev per block, none per page break)")
if zlyhane:
    print(f"{len(zlyhane)} target(s) missed: " + "; ".join(zlyhane))
    sys.exit(1)
print("every target met")
PY
