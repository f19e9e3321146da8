#!/usr/bin/env bash
# Start-up, memory and idle-CPU benchmark of the trainer against a bare Qt Widgets window,
# measured side by side in one run. Usage: tools/bench/benchmark.sh [RUNS] [IDLE_SECONDS]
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
  export DISPLAY=:73
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null' EXIT
  sleep 1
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

# Alternate the two so that a busy moment of the machine hits both alike.
bare_t=(); bare_m=(); prog_t=(); prog_m=()
for _ in $(seq "$runs"); do
  read -r t m < <(one build/tensario-bare --quit-on-paint); bare_t+=("$t"); bare_m+=("$m")
  read -r t m < <(one build/tensario-startup); prog_t+=("$t"); prog_m+=("$m")
done
bt=$(printf '%s\n' "${bare_t[@]}" | median); bm=$(printf '%s\n' "${bare_m[@]}" | median)
pt=$(printf '%s\n' "${prog_t[@]}" | median); pm=$(printf '%s\n' "${prog_m[@]}" | median)
echo "runs: $runs each, medians"
echo "bare window: exec to first paint ${bt} ms, peak resident ${bm} KiB"
echo "trainer:     exec to first paint ${pt} ms, peak resident ${pm} KiB"
awk -v a="$pt" -v b="$bt" -v c="$pm" -v d="$bm" \
  'BEGIN {printf "ratios: time %.2f, memory %.2f (budget 1.25 each)\n", a/b, c/d}'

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
