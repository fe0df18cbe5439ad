# Toolchain: 64-bit Windows binaries from MinGW-w64 (posix threads), with a static runtime so
# no MinGW DLL is needed beside them; tests run under Wine through tools/wine-exec.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TARVEK_MINGW x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${TARVEK_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARVEK_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TARVEK_MINGW}-windres)
set(TARVEK_WIDL ${TARVEK_MINGW}-widl CACHE FILEPATH "IDL compiler")
# IDL imports (oaidl.idl, ocidl.idl ...) are read from Debian's libwine-dev, in place.
set(TARVEK_IDL_INCLUDE /usr/include/wine/wine/windows CACHE PATH "Folder of the system IDL files")

set(CMAKE_FIND_ROOT_PATH /usr/${TARVEK_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-exec.sh)
