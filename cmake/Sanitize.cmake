# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

# ZAVIREL_SANITIZE builds our code with the compiler's sanitizers, in a build
# tree of its own: cmake -B build-sanitize -DZAVIREL_SANITIZE=address,undefined,
# or cmake -B build-tsan -DZAVIREL_SANITIZE=thread. Any finding of the first two
# ends the program that made it; ThreadSanitizer lets it run on and ends it
# with a failing status. Either way a test that meets one fails.
# The data package's stub is linked static-pie, which the sanitizers' runtimes
# cannot join, and the picture renderer runs at build time inside Qt's painting
# threads; they and what they link are built without them (zavirel_unsanitized).
set(ZAVIREL_SANITIZE "" CACHE STRING "Sanitizers to build with (-fsanitize=), e.g. address,undefined or thread")
set(ZAVIREL_SANITIZE_OPTIONS)
# What the tests run with: Qt is not built with ThreadSanitizer, and what it
# reports of Qt's own frames is suppressed (tests/tsan/qt.supp, which says why).
set(ZAVIREL_SANITIZE_TEST_ENVIRONMENT)
if(ZAVIREL_SANITIZE)
    set(ZAVIREL_SANITIZE_OPTIONS -fsanitize=${ZAVIREL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${ZAVIREL_SANITIZE_OPTIONS})
    add_link_options(-fsanitize=${ZAVIREL_SANITIZE})
    if(ZAVIREL_SANITIZE MATCHES "thread")
        set(ZAVIREL_SANITIZE_TEST_ENVIRONMENT "TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/tsan/qt.supp")
    endif()
    # gcc links AddressSanitizer's runtime as a shared library, which must be
    # the first one loaded: a test that preloads a library of its own into the
    # program (libfaketime) puts this one before it (ZAVIREL_SANITIZER_RUNTIME).
    if(ZAVIREL_SANITIZE MATCHES "address" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                        OUTPUT_VARIABLE ZAVIREL_SANITIZER_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
        list(APPEND ZAVIREL_SANITIZE_TEST_ENVIRONMENT "ZAVIREL_SANITIZER_RUNTIME=${ZAVIREL_SANITIZER_RUNTIME}")
    endif()
endif()

function(zavirel_unsanitized target)
    foreach(property COMPILE_OPTIONS LINK_OPTIONS)
        get_target_property(options ${target} ${property})
        if(options)
            list(REMOVE_ITEM options ${ZAVIREL_SANITIZE_OPTIONS} -fsanitize=${ZAVIREL_SANITIZE})
            set_target_properties(${target} PROPERTIES ${property} "${options}")
        endif()
    endforeach()
endfunction()
