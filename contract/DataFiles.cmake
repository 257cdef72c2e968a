# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

# The files of the data package, by role, the orders in which they are
# packed, loaded, required and deleted, and the room they may take unpacked:
# written down here once. The renderer, the packer, the stub, the program and
# the tests take them from here, C++ through the generated DataFiles.h
# (target zavirel_datafiles).

# Bytes the unpacked files may take at most: the program asks for this much
# free space before it unpacks, and the build fails when the pictures outgrow it.
set(ZAVIREL_DATA_BUDGET 7940898)

set(ZAVIREL_DATA_DIRECTORY data)
set(ZAVIREL_SPLASH_PICTURE 1.bmp)
set(ZAVIREL_HELP_PICTURE bg.bmp)
# Frame n, for n from 0 to the last, shows the pendulum n - last / 2 degrees out.
set(ZAVIREL_FRAME_PREFIX Kadr)
set(ZAVIREL_FRAME_SUFFIX .bmp)
set(ZAVIREL_LAST_FRAME 40)
set(ZAVIREL_MAX_ANGLE_ICON maxugol.ico)
set(ZAVIREL_ANGLE_ICON ugol.ico)
set(ZAVIREL_PERIOD_ICON period.ico)
set(ZAVIREL_SPEED_ICON speed.ico)
set(ZAVIREL_FPS_ICON fps.ico)
set(ZAVIREL_DAMPING_ICON tormkoeff.ico)
# The pictures of the window come twice: as above, and drawn at twice the
# resolution for screens that show two device pixels to one of the layout's.
# The second carries Qt's mark for that before its extension: Kadr7@2x.bmp.
set(ZAVIREL_DOUBLE_SIZE_MARK @2x)
# Never packed: with the first present the program does not unpack; the second
# it deletes at exit.
set(ZAVIREL_SKIP_MARKER z.ico)
set(ZAVIREL_LOADED_MARKER zloaded.qlx)
# The stub writes each file as "." + its name + this, and renames it into
# place once whole; exit (and the Windows uninstaller) deletes what a stopped
# unpacking left so.
set(ZAVIREL_PARTIAL_SUFFIX .unpacking)

# The name of a picture at twice the resolution.
function(zavirel_double_size_name name out)
    string(REGEX REPLACE "(\\.[^.]*)$" "${ZAVIREL_DOUBLE_SIZE_MARK}\\1" doubled ${name})
    set(${out} ${doubled} PARENT_SCOPE)
endfunction()

set(_frames)
foreach(_frame RANGE 0 ${ZAVIREL_LAST_FRAME})
    list(APPEND _frames ${ZAVIREL_FRAME_PREFIX}${_frame}${ZAVIREL_FRAME_SUFFIX})
endforeach()
# Which pictures come at twice the resolution as well: those of the window.
set(ZAVIREL_DOUBLE_SIZE_FILES)
foreach(_picture ${ZAVIREL_SPLASH_PICTURE} ${ZAVIREL_HELP_PICTURE} ${_frames})
    zavirel_double_size_name(${_picture} _doubled)
    list(APPEND ZAVIREL_DOUBLE_SIZE_FILES ${_doubled})
endforeach()
zavirel_double_size_name(${ZAVIREL_SPLASH_PICTURE} _splash2x)
zavirel_double_size_name(${ZAVIREL_HELP_PICTURE} _help2x)
set(_frames2x ${ZAVIREL_DOUBLE_SIZE_FILES})
list(REMOVE_ITEM _frames2x ${_splash2x} ${_help2x})

# Every file of the package, in the order it unpacks them: the splash and the
# help picture first, each with its larger copy, so the splash shows early
# and sharp; the angle icon last, as its appearance tells the program that
# everything is there, the larger frames included.
set(ZAVIREL_DATA_FILES ${ZAVIREL_SPLASH_PICTURE} ${_splash2x} ${ZAVIREL_HELP_PICTURE} ${_help2x}
    ${_frames} ${_frames2x}
    ${ZAVIREL_MAX_ANGLE_ICON} ${ZAVIREL_PERIOD_ICON} ${ZAVIREL_SPEED_ICON}
    ${ZAVIREL_FPS_ICON} ${ZAVIREL_DAMPING_ICON} ${ZAVIREL_ANGLE_ICON})

# The window's pictures, each after the picture control that shows it, in
# the order the window loads them.
set(ZAVIREL_WINDOW_PICTURES
    imgUgol ${ZAVIREL_MAX_ANGLE_ICON}
    imgNastUgol ${ZAVIREL_ANGLE_ICON}
    imgPeriod ${ZAVIREL_PERIOD_ICON}
    imgSpeed ${ZAVIREL_SPEED_ICON}
    imgFPS ${ZAVIREL_FPS_ICON}
    imgTormKoeff ${ZAVIREL_DAMPING_ICON}
    imgBackGround ${ZAVIREL_HELP_PICTURE})
# What the unpacking must have left for the window, in the order start-up
# looks for them.
set(ZAVIREL_REQUIRED_FILES ${ZAVIREL_ANGLE_ICON} ${ZAVIREL_MAX_ANGLE_ICON} ${ZAVIREL_PERIOD_ICON}
    ${ZAVIREL_FPS_ICON} ${ZAVIREL_SPEED_ICON} ${ZAVIREL_DAMPING_ICON} ${ZAVIREL_HELP_PICTURE})
# What exit deletes, in its order: the frames, the other pictures and the
# marker it may find, then the copies at twice the resolution, so that "data"
# is left empty.
set(ZAVIREL_REMOVED_AT_EXIT ${_frames} ${ZAVIREL_HELP_PICTURE} ${ZAVIREL_FPS_ICON} ${ZAVIREL_DAMPING_ICON}
    ${ZAVIREL_MAX_ANGLE_ICON} ${ZAVIREL_PERIOD_ICON} ${ZAVIREL_SPEED_ICON} ${ZAVIREL_ANGLE_ICON}
    ${ZAVIREL_SPLASH_PICTURE} ${ZAVIREL_LOADED_MARKER} ${ZAVIREL_DOUBLE_SIZE_FILES})

function(zavirel_quoted list out)
    list(JOIN ${list} "\", \"" joined)
    set(${out} "\"${joined}\"" PARENT_SCOPE)
endfunction()
zavirel_quoted(ZAVIREL_DATA_FILES ZAVIREL_DATA_FILES_QUOTED)
zavirel_quoted(ZAVIREL_REQUIRED_FILES ZAVIREL_REQUIRED_FILES_QUOTED)
zavirel_quoted(ZAVIREL_REMOVED_AT_EXIT ZAVIREL_REMOVED_AT_EXIT_QUOTED)
set(ZAVIREL_WINDOW_PICTURES_PAIRED)
set(_pairs ${ZAVIREL_WINDOW_PICTURES})
while(_pairs)
    list(POP_FRONT _pairs _control _file)
    list(APPEND ZAVIREL_WINDOW_PICTURES_PAIRED "{\"${_control}\", \"${_file}\"}")
endwhile()
list(JOIN ZAVIREL_WINDOW_PICTURES_PAIRED ", " ZAVIREL_WINDOW_PICTURES_PAIRED)
configure_file(${CMAKE_CURRENT_LIST_DIR}/DataFiles.h.in ${CMAKE_BINARY_DIR}/generated/datafiles/DataFiles.h @ONLY)
add_library(zavirel_datafiles INTERFACE)
target_include_directories(zavirel_datafiles INTERFACE ${CMAKE_BINARY_DIR}/generated/datafiles)
