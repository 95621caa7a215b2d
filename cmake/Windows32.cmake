# Cross-builds for 32-bit Windows, the product's own platform, with MinGW-w64; the programs run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
# SSE arithmetic rounds every step to a double, as on Linux; the x87 unit would keep extra digits.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
# Wine's loader of 32-bit programs, and the MinGW runtime that they load.
set(WINE_LOADER_NAMES wine)
set(WINDOWS_RUNTIME_LIBRARIES libstdc++-6.dll libgcc_s_dw2-1.dll libwinpthread-1.dll)
