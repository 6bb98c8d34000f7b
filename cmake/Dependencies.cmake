# Every dependency is a Debian package; scripts/packages lists them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 freetype2 harfbuzz bullet openal pugixml libcurl libcrypto zlib libzip)
pkg_check_modules(SERVER_LIBRARIES REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)
