# The page build (emscripten): the libraries come from scripts/web-deps.sh as static libraries
# under TENKORO_WEB_DEPS, given the same target names as the desktop's packages. HTTP is the
# browser's fetch, so there is no curl; the page has one thread.
set(TENKORO_WEB_DEPS "" CACHE PATH "Prefix of the libraries built by scripts/web-deps.sh")
if(NOT EXISTS "${TENKORO_WEB_DEPS}/.done")
  message(FATAL_ERROR "TENKORO_WEB_DEPS must name the folder scripts/web-deps.sh printed")
endif()
set(web_lib "${TENKORO_WEB_DEPS}/lib")

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE "${TENKORO_WEB_DEPS}/include/SDL2")
target_link_libraries(PkgConfig::SDL2 INTERFACE
  "${web_lib}/libSDL2_ttf.a" "${web_lib}/libSDL2_mixer.a" "${web_lib}/libSDL2_image.a"
  "${web_lib}/libfreetype.a" "${web_lib}/libSDL2.a")

add_library(SQLite::SQLite3 INTERFACE IMPORTED)
target_include_directories(SQLite::SQLite3 INTERFACE "${TENKORO_WEB_DEPS}/include")
target_link_libraries(SQLite::SQLite3 INTERFACE "${web_lib}/libsqlite3.a")

add_library(CURL::libcurl INTERFACE IMPORTED)

# The JSON library is headers only: Debian's copy (nlohmann-json3-dev) serves both builds, from
# a folder of its own so that no other header of the machine's comes along.
find_path(TENKORO_JSON_HEADERS nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY "${TENKORO_JSON_HEADERS}/nlohmann" DESTINATION "${CMAKE_BINARY_DIR}/web-include")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE
  "${CMAKE_BINARY_DIR}/web-include")

add_library(Threads::Threads INTERFACE IMPORTED)
