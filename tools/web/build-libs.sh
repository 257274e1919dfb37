#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, freetype,
# zlib, Box2D, GoogleTest) for WebAssembly from Debian's source packages, and gathers the
# header-only ones (GLM, nlohmann-json, spdlog, fmt, CLI11) from the system's -dev packages.
#
#   tools/web/build-libs.sh [--threads] [--link PATH]
#
# The result is a prefix in a cache folder outside the build tree (MH_WEB_CACHE, by default
# ~/.cache/meadowhouse-web), named by a key made of every package version, the emscripten
# version, the thread choice and this script itself: a second run with the same key does
# nothing, a new Debian version or a changed flag builds a new prefix beside the old ones.
# `--link PATH` (by default build/web-deps, or build/web-deps-threads with --threads) is made a
# symbolic link to the prefix, which is where the CMake presets look.
#
# Emscripten's own ports are never used: its cache is read-only on Debian and the ports would
# download from outside. Everything comes from Debian's archive through a private apt source
# list derived from the system's own, so the system's apt setup is never touched.
set -euo pipefail
shopt -s inherit_errexit

repo=$(cd "$(dirname "$0")/../.." && pwd)
threads=0
link=""
while [ $# -gt 0 ]; do
  case "$1" in
    --threads) threads=1 ;;
    --link) link="$2"; shift ;;
    *) echo "usage: $0 [--threads] [--link PATH]" >&2; exit 2 ;;
  esac
  shift
done
if [ -z "$link" ]; then
  link="$repo/build/web-deps"
  [ "$threads" = 1 ] && link="$repo/build/web-deps-threads"
fi

cache=${MH_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/meadowhouse-web}
jobs=${MH_WEB_JOBS:-$(nproc)}
mkdir -p "$cache"
command -v emcc >/dev/null || { echo "emcc not found: run tools/web/install-deps.sh" >&2; exit 1; }
# emcc's JavaScript tools need Debian's node modules when node itself comes from elsewhere.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

source_packages=(zlib freetype libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf box2d)
header_packages=(libglm-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev googletest)

# --- A private apt view of Debian's source packages ------------------------------------------
apt_dir="$cache/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
apt_opts=(-o "Dir::Etc::sourcelist=/dev/null" -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Get::Only-Source=true" -o "APT::Sandbox::User=root")

# The system's Debian entries (one-line and deb822 forms), with their source type.
write_source_list() {
  local out="$apt_dir/sources.list.d/debian-src.sources"
  python3 - "$out" <<'EOF'
import glob, re, sys
entries = []
for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    try:
        lines = open(path).read().splitlines()
    except OSError:
        continue
    for line in lines:
        line = line.split("#", 1)[0].strip()
        m = re.match(r"deb\s+(\[[^\]]*\]\s+)?(\S+)\s+(\S+)\s+(.+)", line)
        if m and "main" in m.group(4).split():
            entries.append((m.group(2), m.group(3), m.group(1) or ""))
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    for stanza in open(path).read().split("\n\n"):
        fields = {}
        for line in stanza.splitlines():
            if line.startswith("#") or ":" not in line:
                continue
            key, value = line.split(":", 1)
            fields[key.strip().lower()] = value.strip()
        if "deb" not in fields.get("types", "").split() or "main" not in fields.get("components", "").split():
            continue
        if fields.get("enabled", "yes").lower() == "no":
            continue
        signed = fields.get("signed-by", "")
        for uri in fields.get("uris", "").split():
            for suite in fields.get("suites", "").split():
                entries.append((uri, suite, f"[signed-by={signed}] " if signed else ""))
with open(sys.argv[1], "w") as out:
    for uri, suite, options in entries:
        if "debian" not in uri:
            continue
        signed = re.search(r"signed-by=(\S+?)\]?\s*$", options)
        out.write("Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\n" % (uri, suite))
        if signed:
            out.write("Signed-By: %s\n" % signed.group(1).rstrip("]"))
        out.write("\n")
EOF
  [ -s "$out" ] || { echo "no Debian entry with 'main' found in the system's apt sources" >&2; exit 1; }
}

# Updates the private lists at most once a day (a source version rarely changes; the key below
# notices when one does).
refresh_lists() {
  local stamp="$apt_dir/lists/.updated"
  if [ -f "$stamp" ] && [ -z "$(find "$stamp" -mmin +1440)" ]; then return; fi
  write_source_list
  apt-get "${apt_opts[@]}" -qq update
  touch "$stamp"
}

# Every version of source package $1 the lists offer, newest first.
source_versions() {
  apt-cache "${apt_opts[@]}" showsrc "$1" | awk -v p="$1" '$1=="Package:"{ok=($2==p)} ok&&$1=="Version:"{print $2}' |
    sort -uVr
}

# Downloads source package $1 into the cache (once per version) and prints the version it got:
# the newest one a mirror serves (a security suite may list a version whose sources it lacks).
fetch_source() {
  local p=$1 v dl
  for v in $(source_versions "$p"); do
    dl="$cache/sources/${p}_$v"
    if [ ! -f "$dl/.complete" ]; then
      rm -rf "$dl" && mkdir -p "$dl"
      (cd "$dl" && apt-get "${apt_opts[@]}" -qq source --download-only "$p=$v" >/dev/null 2>&1) || continue
      touch "$dl/.complete"
    fi
    echo "$v"
    return
  done
  echo "no source of $p could be downloaded" >&2
  return 1
}

# One run at a time reads the lists and fetches sources (the threaded and the single-threaded
# prefixes may be built side by side); the builds themselves go to folders of their own.
exec 9> "$cache/.fetch.lock"
flock 9
refresh_lists
declare -A version
key_text="emcc $(emcc --version | head -1)"$'\n'"threads $threads"$'\n'"script $(sha256sum "$0" | cut -c1-16)"
for p in "${source_packages[@]}"; do
  version[$p]=$(fetch_source "$p")
  key_text+=$'\n'"$p ${version[$p]}"
done
for p in "${header_packages[@]}"; do
  v=$(dpkg-query -W -f='${Version}' "$p" 2>/dev/null) || { echo "$p is not installed: run tools/web/install-deps.sh" >&2; exit 1; }
  key_text+=$'\n'"$p $v"
done
key=$(printf '%s\n' "$key_text" | sha256sum | cut -c1-12)
flock -u 9
variant=$([ "$threads" = 1 ] && echo threads || echo single)
prefix="$cache/prefix-$variant-$key"

if [ ! -f "$prefix/.complete" ]; then
  echo "web libraries: building $prefix"
  rm -rf "$prefix" "$prefix.build"
  mkdir -p "$prefix/include" "$prefix/lib" "$prefix.build"
  printf '%s\n' "$key_text" > "$prefix.build/key.txt"

  cflags="-O2"
  [ "$threads" = 1 ] && cflags+=" -pthread"

  # Unpacks Debian's source package $1 (fetched above) and prints its folder.
  unpack() {
    local dir="$prefix.build/$1"
    dpkg-source --no-check -x "$cache/sources/$1_${version[$1]}"/*.dsc "$dir" >/dev/null
    echo "$dir"
  }

  # emcmake cmake for one library, installed into the prefix.
  build() {
    local name=$1 src=$2; shift 2
    local out="$prefix.build/$name-build"
    echo "web libraries: $name"
    emcmake cmake -S "$src" -B "$out" -G Ninja -Wno-dev \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cflags" \
      -DBUILD_SHARED_LIBS=OFF "$@" > "$out.log" 2>&1 || { tail -40 "$out.log" >&2; exit 1; }
    cmake --build "$out" -j "$jobs" >> "$out.log" 2>&1 || { tail -40 "$out.log" >&2; exit 1; }
    cmake --install "$out" >> "$out.log" 2>&1 || { tail -40 "$out.log" >&2; exit 1; }
  }

  # zlib's CMake file names a Windows resource that Debian's repack leaves out; its sources are
  # plain C, compiled straight into the archive.
  src=$(unpack zlib)
  echo "web libraries: zlib"
  (cd "$src" && for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
      inftrees trees uncompr zutil; do emcc $cflags -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$c.c" -o "$c.o"; done &&
    emar rcs "$prefix/lib/libz.a" ./*.o && cp zlib.h zconf.h "$prefix/include/")
  src=$(unpack freetype)
  build freetype "$src" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  sdl_threads=(-DSDL_THREADS=OFF)
  [ "$threads" = 1 ] && sdl_threads=(-DSDL_THREADS=ON -DSDL_PTHREADS=ON)
  src=$(unpack libsdl2)
  build sdl2 "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF "${sdl_threads[@]}"
  sdl_dir=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
  src=$(unpack libsdl2-image)
  build sdl2-image "$src" "${sdl_dir[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
  src=$(unpack libsdl2-mixer)
  build sdl2-mixer "$src" "${sdl_dir[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF
  src=$(unpack libsdl2-ttf)
  build sdl2-ttf "$src" "${sdl_dir[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_HARFBUZZ=OFF
  src=$(unpack box2d)
  build box2d "$src" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  build googletest /usr/src/googletest -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -Dgtest_disable_pthreads="$([ "$threads" = 1 ] && echo OFF || echo ON)"

  # Header-only libraries straight from the system's -dev packages, copied so the wasm build
  # never has /usr/include (the host's C library) on its include path.
  for d in glm nlohmann spdlog fmt CLI; do cp -a "/usr/include/$d" "$prefix/include/"; done

  cp "$prefix.build/key.txt" "$prefix/key.txt"
  touch "$prefix/.complete"
  rm -rf "$prefix.build"
fi

mkdir -p "$(dirname "$link")"
ln -sfn "$prefix" "$link"
echo "web libraries: $prefix (linked from $link)"
