#!/bin/sh
# The window benchmarks under a virtual display with Mesa's software GL (llvmpipe) and vsync off,
# so their figures compare from run to run: tools/bench_window.sh [benchmark options]
set -e
here=$(dirname "$0")
bench=${MH_BENCH:-$here/../build/default/bench/mh_bench}
LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  exec xvfb-run -a -s "-screen 0 3000x1800x24" "$bench" --benchmark_filter='Window' "$@"
