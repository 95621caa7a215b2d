# What the Windows builds take from this machine: the header-only libraries, GoogleTest built from its sources,
# the MinGW runtime, and Wine to run the programs and the tests.

# Only the two libraries' folders are copied, so that the machine's other headers stay off the include path.
set(HEADER_FOLDER /usr/include CACHE PATH "Where this machine keeps the headers of nlohmann/json and CLI11")
file(COPY ${HEADER_FOLDER}/nlohmann ${HEADER_FOLDER}/CLI DESTINATION ${CMAKE_BINARY_DIR}/headers)
foreach(library nlohmann_json::nlohmann_json CLI11::CLI11)
    add_library(${library} INTERFACE IMPORTED)
    set_target_properties(${library} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/headers)
endforeach()

set(GOOGLETEST_FOLDER /usr/src/googletest CACHE PATH "The sources of GoogleTest")
set(INSTALL_GTEST OFF)
add_subdirectory(${GOOGLETEST_FOLDER} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# Every test runs through the build folder's `wine`, in a prefix of the build folder's own. The programs find
# the MinGW runtime, copied into runtime/, and the host's DLL on WINEPATH; MinGW's own library folders on it
# would keep the 32-bit Wine from loading its own DLLs.
# Debian keeps each loader in /usr/lib/wine, and its `wine` on the path can stand in one for the other.
find_program(WINE NAMES ${WINE_LOADER_NAMES} PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(WINE NAMES ${WINE_LOADER_NAMES})
if(NOT WINE)
    message(FATAL_ERROR "This machine has no ${WINE_LOADER_NAMES}, Wine's loader of ${CMAKE_SYSTEM_PROCESSOR} Windows "
                        "programs, so this build can't be tested here.")
endif()
execute_process(COMMAND ${WINE} --version RESULT_VARIABLE wine_status OUTPUT_QUIET ERROR_QUIET)
if(NOT wine_status EQUAL 0)
    message(FATAL_ERROR "This machine can't run ${WINE} (${wine_status}), Wine's loader of "
                        "${CMAKE_SYSTEM_PROCESSOR} Windows programs, so this build can't be tested here.")
endif()
foreach(library ${WINDOWS_RUNTIME_LIBRARIES})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library} OUTPUT_VARIABLE library_file
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE ${library_file})
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${library}")
    endif()
    file(COPY ${library_file} DESTINATION ${CMAKE_BINARY_DIR}/runtime)
    # A new compiler brings a new runtime: the copy is made again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${library_file})
endforeach()
set(WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(WINE_PATH "${CMAKE_BINARY_DIR}/bin;${CMAKE_BINARY_DIR}/runtime")

# Wine maps some pages at fixed addresses as it starts. Where the kernel has placed a part of the loader's own
# address space at random, one of those addresses can be taken already, and the program fails before it runs:
# the 64-bit loader did so about once in 10,000 starts, more often on a busy machine. With that randomisation
# off, every start lays out the address space alike, and none failed. Both builds take it, so that they start
# their programs alike: the 32-bit loader maps fixed pages too, though it wasn't seen to fail, and it does no
# worse without the randomisation. A start that fails anyway isn't tried again, since that would hide our own
# faults as well.
find_program(SETARCH setarch)
if(SETARCH)
    execute_process(COMMAND ${SETARCH} -R true RESULT_VARIABLE setarch_status OUTPUT_QUIET ERROR_QUIET)
endif()
if(SETARCH AND setarch_status EQUAL 0)
    set(WINE_START "'${SETARCH}' -R ")
else()
    set(WINE_START "")
    message(WARNING "This machine doesn't let setarch -R turn off the randomisation of a program's address space, "
                    "so Wine starts with it on, and now and then a program may fail before it runs.")
endif()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/wine CONTENT [[#!/bin/sh
# Runs a program of this build under Wine.
export WINEPREFIX='@WINE_PREFIX@' WINEDEBUG=-all WINEPATH='@WINE_PATH@'
exec @WINE_START@'@WINE@' "$@"
]] @ONLY)
file(CHMOD ${CMAKE_BINARY_DIR}/wine PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine)

# The prefix is made once, by the build, rather than by whichever of the parallel tests starts first. Wine's
# server writes the registry and its last programs end only once it stops, which the build waits for.
find_program(WINESERVER NAMES wineserver HINTS /usr/lib/wine REQUIRED)
add_custom_command(OUTPUT ${WINE_PREFIX}/system.reg COMMAND ${CMAKE_BINARY_DIR}/wine wineboot --init
                   COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${WINE_PREFIX} ${WINESERVER} -w
                   COMMENT "Making the Wine prefix")
add_custom_target(wine_prefix ALL DEPENDS ${WINE_PREFIX}/system.reg)
