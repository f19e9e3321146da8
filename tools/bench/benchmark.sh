#!/usr/bin/env bash
# Start-up, memory and idle-CPU benchmark of the trainer against two yardsticks, measured
# side by side in one run: a bare Qt Widgets window, and a window of the same size showing one
# line of text in the main window's label font. Usage: tools/bench/benchmark.sh [RUNS]
# [IDLE_SECONDS]; IDLE_SECONDS 0 leaves out the idle measure. The machine's load is reported
# before and after: measure when it is low. BEFORE=path/to/an/older/tensario-startup runs that
# build too, in the same rounds, to measure a change before and after.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-30}
idle=${2:-60}

need=()
command -v /usr/bin/time >/dev/null || need+=(time)
command -v Xvfb >/dev/null || need+=(xvfb)
if ((${#need[@]})); then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi
scripts/setup.sh >/dev/null

if [ -z "${DISPLAY:-}" ]; then
  # A free display number, told by the server itself: others may run one beside. The server
  # stays as it is between programs, as a desktop's does: by default Xvfb resets itself when
  # its last client leaves, compiling its keymap and loading its fonts again, some 16 ms of
  # work that would fall on the start of the next program measured.
  displayfile=$(mktemp)
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 3>"$displayfile" >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null; rm -f "$displayfile"' EXIT
  for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -n 1 "$displayfile")
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

one() {  # command...: prints "ms_from_exec_to_first_paint peak_kib"
  local start out paint kib
  start=$(date +%s%N)
  out=$(/usr/bin/time -f "mem %M" "$@" 2>&1)
  paint=$(grep -E '^[0-9]+$' <<<"$out" | head -n 1)
  kib=$(grep -E '^mem ' <<<"$out" | awk '{print $2}')
  awk -v p="$paint" -v s="$start" -v k="$kib" 'BEGIN {printf "%.2f %d\n", (p-s)/1e6, k}'
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
# Alternate the programs so that a busy moment of the machine hits them alike, and turn their
# order round by round: a program run right after another one that loads the same libraries
# starts a few per cent quicker, and each takes every place in the round equally often.
bare_t=(); bare_m=(); line_t=(); line_m=(); prog_t=(); prog_m=(); old_t=(); old_m=()
programs=(bare line prog)
[ -n "${BEFORE:-}" ] && programs+=(old)
run_one() {  # name
  local t m
  case $1 in
    bare) read -r t m < <(one build/tensario-bare --quit-on-paint); bare_t+=("$t"); bare_m+=("$m") ;;
    line) read -r t m < <(one build/tensario-textline --quit-on-paint); line_t+=("$t"); line_m+=("$m") ;;
    prog) read -r t m < <(one build/tensario-startup); prog_t+=("$t"); prog_m+=("$m") ;;
    old) read -r t m < <(one "$BEFORE"); old_t+=("$t"); old_m+=("$m") ;;
  esac
}
for round in $(seq 0 $((runs - 1))); do
  n=${#programs[@]}
  for i in $(seq 0 $((n - 1))); do run_one "${programs[$(((round + i) % n))]}"; done
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"
med() { printf '%s\n' "$@" | median; }
bt=$(med "${bare_t[@]}"); bm=$(med "${bare_m[@]}")
lt=$(med "${line_t[@]}"); lm=$(med "${line_m[@]}")
pt=$(med "${prog_t[@]}"); pm=$(med "${prog_m[@]}")
echo "runs: $runs each, alternated, medians"
echo "bare window:      exec to first paint ${bt} ms, peak resident ${bm} KiB"
echo "one line of text: exec to first paint ${lt} ms, peak resident ${lm} KiB"
echo "trainer:          exec to first paint ${pt} ms, peak resident ${pm} KiB"
awk -v a="$pt" -v b="$bt" -v c="$pm" -v d="$bm" \
  'BEGIN {printf "against the bare window:      time %.2f, memory %.2f (for reference; no budget)\n", a/b, c/d}'
awk -v a="$pt" -v b="$lt" -v c="$pm" -v d="$lm" \
  'BEGIN {printf "against the one line of text: time %.2f, memory %.2f (budget 1.20 time, 1.15 memory)\n", a/b, c/d}'
# The same ratio taken within each round, then the median: the machine's slower and faster
# stretches then touch both programs of a round alike.
rounds=$(for i in "${!prog_t[@]}"; do awk -v a="${prog_t[$i]}" -v b="${line_t[$i]}" 'BEGIN {print a/b}'; done | median)
echo "against the one line of text, round by round: time $(printf '%.2f' "$rounds") (median of the rounds' ratios)"
if [ -n "${BEFORE:-}" ]; then
  ot=$(med "${old_t[@]}"); om=$(med "${old_m[@]}")
  echo "before ($BEFORE): exec to first paint ${ot} ms, peak resident ${om} KiB"
  awk -v a="$pt" -v b="$ot" -v c="$pm" -v d="$om" -v e="$lt" -v f="$lm" \
    'BEGIN {printf "after / before: time %.3f, memory %.3f; before against the one line of text: time %.2f, memory %.2f\n", a/b, c/d, b/e, d/f}'
fi

[ "$idle" -gt 0 ] || exit 0
# Idle: the main window open, its proverb timer running.
build/tensario >/dev/null 2>&1 &
pid=$!
sleep 3
tick=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
c0=$(cpu); sleep "$idle"; c1=$(cpu)
kill "$pid"
awk -v a="$c0" -v b="$c1" -v t="$tick" -v s="$idle" \
  'BEGIN {printf "idle: %.2f %% of one core over %d s (budget 1 %%)\n", 100*(b-a)/t/s, s}'
