# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

cmake_minimum_required(VERSION 3.25)
# Preprocesses, for each room named in REACHABLE and UNREACHABLE, a source
# that includes that room's header (HEADERS: room=header,...) with the flags
# of the room under test (FLAGS: INCLUDES and DEFINITIONS). A reachable
# room's header must build; an unreachable one's must fail, and for want of
# that very header, so that a probe broken some other way passes nothing.
string(REPLACE "," ";" reachable "${REACHABLE}")
string(REPLACE "," ";" unreachable "${UNREACHABLE}")
string(REPLACE "," ";" headers "${HEADERS}")
include(${FLAGS})

set(arguments -std=c++20 -fPIC -E -o /dev/null)
foreach(directory IN LISTS INCLUDES)
    list(APPEND arguments -I${directory})
endforeach()
foreach(definition IN LISTS DEFINITIONS)
    list(APPEND arguments -D${definition})
endforeach()

set(failures "")
foreach(room IN LISTS reachable unreachable)
    set(header "")
    foreach(entry IN LISTS headers)
        if(entry MATCHES "^${room}=(.+)$")
            set(header ${CMAKE_MATCH_1})
        endif()
    endforeach()
    if(NOT header)
        message(FATAL_ERROR "no header named for the room ${room}")
    endif()
    # Each probe in a folder of its own: a quoted include looks beside the source first.
    set(probe ${PROBES}/${room}/probe.cpp)
    file(WRITE ${probe} "#include \"${header}\"\n")
    execute_process(COMMAND ${COMPILER} ${arguments} ${probe}
                    RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
    string(REGEX MATCH "${header}'?: No such file|'${header}' file not found" missing "${errors}")
    if(room IN_LIST reachable)
        if(status EQUAL 0)
            message(STATUS "sees ${room} (${header})")
        else()
            list(APPEND failures "${room} (${header}) out of reach:\n${errors}")
        endif()
    elseif(status EQUAL 0)
        list(APPEND failures "${room} (${header}) within reach, against the arrows")
    elseif(NOT missing)
        list(APPEND failures "${room} (${header}) failed, but not for want of the header:\n${errors}")
    else()
        message(STATUS "walled off from ${room} (${header})")
    endif()
endforeach()
if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()
