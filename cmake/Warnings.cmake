# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

# The warnings every target of ours is built with. ZAVIREL_WARNINGS_AS_ERRORS
# (the Makefile turns it on, and with it CI) makes any of them fail the
# build; Qt's and the system's headers are system includes and stay quiet.
option(ZAVIREL_WARNINGS_AS_ERRORS "Fail the build on a warning in the project's own code" OFF)
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow)
if(ZAVIREL_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()
