#!/usr/bin/env bash
# Throughput and memory of the listing, side by side with cat (and util-linux more, for
# context), on a 512 MiB text file, with no terminal at hand, and on 512 MiB of short lines
# (about 60 bytes, a page break every 1.4 KiB: what a page break costs); then the screen stage
# alone, and a listing to a pseudo-terminal (where the stage runs) against cat to one.
#
#   bench/run.sh [path/to/prezerac]      (default: build/prezerac; build it first)
#   PREDTYM=path/to/older/prezerac bench/run.sh ...   also runs an older build side by side
#
# Prints the time ratios prezerac/cat and prezerac/more into /dev/null, into a pipe, into a
# file and to a pseudo-terminal,
# prezerac's peak resident memory on that file against an empty one, and the stage's bytes a
# second. Needs hyperfine, GNU time and python3.
set -euo pipefail
koren=$(cd "$(dirname "$0")/.." && pwd)
prezerac=$(realpath "${1:-$koren/build/prezerac}")
bench_stit=$(dirname "$prezerac")/prezerac_bench_stit
# The stage's own measure is built only on request, in the tree prezerac was built in.
cmake --build "$(dirname "$prezerac")" --target prezerac_bench_stit >/dev/null 2>&1 || true
predtym=${PREDTYM:+$(realpath "$PREDTYM")}
velkost=$((512 << 20))
kolo=${KOLA:-10}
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
cat velky.txt kratke.txt dlhe.txt > /dev/null # into the page cache, for every run alike

# setsid: no controlling terminal, so prezerac never waits at a page break, as in a pipeline
# run from cron; the references run the same way, each through the shell that prezerac needs
# for its answers (exec: the shell's start, some 1.3 ms, and nothing more), as in the rows below.
hyperfine -N --warmup 2 --runs "$kolo" --export-json null.json \
  -n cat "setsid -w sh -c 'exec cat velky.txt'" \
  -n prezerac "setsid -w sh -c 'exec $prezerac < odpovede'" \
  ${predtym:+-n predtym "setsid -w sh -c 'exec $predtym < odpovede'"} \
  -n more "setsid -w sh -c 'exec more velky.txt'" \
  --output=null >/dev/null
hyperfine -N --warmup 2 --runs "$kolo" --export-json kratke.json \
  -n cat "setsid -w sh -c 'exec cat kratke.txt'" \
  -n prezerac "setsid -w sh -c 'exec $prezerac < odpovede_kratke'" \
  ${predtym:+-n predtym "setsid -w sh -c 'exec $predtym < odpovede_kratke'"} \
  -n more "setsid -w sh -c 'exec more kratke.txt'" \
  --output=null >/dev/null
hyperfine -N --warmup 2 --runs "$kolo" --export-json rura.json \
  -n cat "setsid -w sh -c 'cat velky.txt | cat > /dev/null'" \
  -n prezerac "setsid -w sh -c '$prezerac < odpovede | cat > /dev/null'" \
  ${predtym:+-n predtym "setsid -w sh -c '$predtym < odpovede | cat > /dev/null'"} \
  -n more "setsid -w sh -c 'more velky.txt | cat > /dev/null'" >/dev/null

hyperfine -N --warmup 2 --runs "$kolo" --export-json subor.json \
  -n cat "setsid -w sh -c 'cat velky.txt > vystup.txt'" \
  -n prezerac "setsid -w sh -c '$prezerac < odpovede > vystup.txt'" \
  ${predtym:+-n predtym "setsid -w sh -c '$predtym < odpovede > vystup.txt'"} \
  -n more "setsid -w sh -c 'more velky.txt > vystup.txt'" >/dev/null
rm -f vystup.txt

# To a pseudo-terminal, read as a terminal emulator reads it: the screen stage is on the way.
na_pty="python3 $koren/bench/na_pty.py"
hyperfine -N --warmup 2 --runs "$kolo" --export-json pty.json \
  -n cat "$na_pty -- cat dlhe.txt" \
  -n prezerac "$na_pty --vstup odpovede_dlhe -- $prezerac" \
  ${predtym:+-n predtym "$na_pty --vstup odpovede_dlhe -- $predtym"} >/dev/null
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
import json, sys
def cas(subor):
    d = {r["command"]: r for r in json.load(open(subor))["results"]}
    return {k: (v["median"], v["stddev"]) for k, v in d.items()}
velky, prazdny = int(sys.argv[1]), int(sys.argv[2])
for subor, kam, ciel in (("null.json", "into /dev/null", 1.6),
                         ("kratke.json", "into /dev/null, short lines", 1.4),
                         ("rura.json", "into a pipe", None), ("subor.json", "into a file", 1.6)):
    c = cas(subor)
    print(f"{kam}:")
    for k in ("cat", "prezerac", "predtym", "more"):
        if k not in c:
            continue
        m, s = c[k]
        print(f"  {k:9s} {m * 1000:8.1f} ms  (sd {s * 1000:.1f})  {m / c['cat'][0]:5.2f} x cat")
    ciele = [f"prezerac/more = {c['prezerac'][0] / c['more'][0]:.2f} (target at most 1)"]
    if ciel:
        ciele.insert(0, f"prezerac/cat = {c['prezerac'][0] / c['cat'][0]:.2f} (target at most {ciel})")
    if "predtym" in c:
        ciele.append(f"prezerac/predtym = {c['prezerac'][0] / c['predtym'][0]:.2f}")
    print("  " + ", ".join(ciele))
c = cas("pty.json")
print("to a pseudo-terminal, 16 lines of 4 MiB:")
for k in ("cat", "prezerac", "predtym"):
    if k not in c:
        continue
    m, s = c[k]
    print(f"  {k:9s} {m * 1000:8.1f} ms  (sd {s * 1000:.1f})  {m / c['cat'][0]:5.2f} x cat")
print(f"  prezerac/cat = {c['prezerac'][0] / c['cat'][0]:.2f} (target at most 1.2)"
      + (f", prezerac/predtym = {c['prezerac'][0] / c['predtym'][0]:.2f}" if "predtym" in c else ""))
if sys.argv[5]:
    stit, farby, *dekoder = sys.argv[5].splitlines()
    print(f"screen stage alone on velky.txt: {stit} (target at least 2 GB/s)")
    print(f"{farby} (the Windows console's colours: the second no slower than half the first)")
    for d in dekoder:
        print(f"{d} (target at least 200 MB/s)")
print(f"peak memory: {velky} KiB on 512 MiB, {prazdny} KiB on an empty file, "
      f"difference {velky - prazdny} KiB (target at most 2048)")
if sys.argv[3]:
    print(f"system calls on 64 MiB: {sys.argv[3]} in all, for {sys.argv[4]} page breaks "
          f"(a read per 128 KiB, one writev per block, none per page break)")
PY
