#!/usr/bin/env bash
# Builds the libraries the game links (SDL2, SDL2_image, SDL2_ttf with FreeType, SDL2_mixer,
# SQLite) from Debian's own sources with emscripten, as static libraries, into a cache outside
# the build folder. The cache is keyed by the source versions, the compiler's version and the
# recipe number below, so a second build finds everything and a new version builds afresh.
# Prints the prefix (include/ and lib/) on its last line.
# (A prefix from an older recipe or version stays until removed by hand.)
#
# Only the features the game uses are built: pictures through SDL_image's own PNG reader and
# writer, sounds through SDL_mixer's own MP3 decoder, FreeType without its optional libraries.
set -euo pipefail

cache="${TENKORO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tenkoro-web}"
jobs="${TENKORO_WEB_JOBS:-$(nproc)}"
sources=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype sqlite3)

version_of() { apt-cache showsrc "$1" | awk '/^Version:/ {print $2; exit}'; }

versions=""
for s in "${sources[@]}"; do
  v="$(version_of "$s")"
  if [ -z "$v" ]; then
    echo "web-deps: no Debian source for $s (is the deb-src entry there? run scripts/web.sh)" >&2
    exit 1
  fi
  versions+="$s=$v;"
done
# Raise recipe when the way the libraries are built below changes.
recipe=2
key="$(printf '%s|%s|%s' "$versions" "$(emcc --version | head -1)" "$recipe" | sha256sum | cut -c1-16)"
prefix="$cache/deps-$key"
if [ -f "$prefix/.done" ]; then
  echo "$prefix"
  exit 0
fi

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/include" "$prefix/lib"
cd "$work"
echo "web-deps: fetching Debian sources: ${sources[*]}" >&2
apt-get source -qq "${sources[@]}" >/dev/null 2>"$work/source.log" ||
  { cat "$work/source.log" >&2; exit 1; }

src_dir() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

cmake_lib() {
  local name="$1" dir="$2"
  shift 2
  echo "web-deps: building $name" >&2
  emcmake cmake -S "$dir" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 &&
    cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 ||
    { tail -40 "$work/$name.log" >&2; exit 1; }
}

# SDL's picture scaler has a fast path for SSE2, which the browser's SIMD runs; SDL cannot ask a
# browser's processor what it has, so under emscripten its scaler is told SSE2 is there (the
# library is built with it). Its other fast paths keep asking and stay off.
sdl="$(src_dir libsdl2)"
sed -i 's/^    val = SDL_HasSSE2();$/    val = 1; \/* the page: SSE2 through the browser'"'"'s SIMD *\//' \
  "$sdl/src/video/SDL_stretch.c"
grep -q '^    val = 1; /\* the page' "$sdl/src/video/SDL_stretch.c" ||
  { echo "web-deps: SDL's scaler has changed; look at its SSE2 check" >&2; exit 1; }
cmake_lib sdl2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF -DCMAKE_C_FLAGS="-msimd128 -msse2"

cmake_lib freetype "$(src_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

common=(-DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2_INCLUDE_DIR="$prefix/include/SDL2")
cmake_lib sdl2_image "$(src_dir libsdl2-image)" "${common[@]}" -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_VENDORED=OFF

cmake_lib sdl2_ttf "$(src_dir libsdl2-ttf)" "${common[@]}" -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DFreetype_DIR="$prefix/lib/cmake/freetype" \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"

cmake_lib sdl2_mixer "$(src_dir libsdl2-mixer)" "${common[@]}" -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_MP3=ON \
  -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_OGG=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_WAVE=ON

# SQLite: the one-file form is generated from Debian's source tree by its own makefile (tclsh),
# then compiled with emscripten.
echo "web-deps: building sqlite" >&2
sqlite="$(src_dir sqlite3)"
(cd "$sqlite" && ./configure -q --disable-tcl >/dev/null && make -s sqlite3.c sqlite3.h) \
  >"$work/sqlite.log" 2>&1 || { tail -40 "$work/sqlite.log" >&2; exit 1; }
emcc -O2 -c "$sqlite/sqlite3.c" -o "$work/sqlite3.o" -DSQLITE_THREADSAFE=0 \
  -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_SYNCHRONOUS=2
emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
cp "$sqlite/sqlite3.h" "$prefix/include/"

printf '%s\n' "$versions" >"$prefix/versions.txt"
touch "$prefix/.done"
rm -rf "$work"
echo "$prefix"
