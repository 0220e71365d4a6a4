# Builds for 64-bit Windows with Debian's MinGW-w64 cross compiler, in its POSIX threads
# variant (g++-mingw-w64-x86-64-posix), whose standard library has std::thread and std::mutex.
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64-x86_64.cmake ...

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BRASTEL_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BRASTEL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BRASTEL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${BRASTEL_MINGW_TRIPLE}-windres)

# Libraries and headers for Windows only; the build's own programs come from this machine.
set(CMAKE_FIND_ROOT_PATH /usr/${BRASTEL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs that run on their own, without the compiler's runtime DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
