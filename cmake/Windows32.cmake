# Cross-builds for 32-bit Windows with MinGW-w64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
# SSE arithmetic rounds every step to a double, as on Linux; the x87 unit would keep extra digits.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
# This machine can't run 32-bit programs, so only the two libraries are built.
set(WINDOWS_LIBRARIES_ONLY ON)
