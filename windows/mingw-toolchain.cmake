# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 compilers. The
# posix thread model: the win32 one has no std::mutex or std::jthread with
# gcc 12.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZAVIREL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZAVIREL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZAVIREL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZAVIREL_MINGW_TRIPLET}-windres)

# Libraries and packages come from the MinGW sysroot and the prefixes the
# caller adds (CMAKE_PREFIX_PATH); programs from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${ZAVIREL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
