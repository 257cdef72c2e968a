# The files of the data package, by role, and the room they may take
# unpacked: written down here once. The renderer, the packer, the stub, the
# program and the tests take them from here, C++ through the generated
# DataFiles.h (target zavirel_datafiles).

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
# Never packed: with the first present the program does not unpack; the second
# it deletes at exit.
set(ZAVIREL_SKIP_MARKER z.ico)
set(ZAVIREL_LOADED_MARKER zloaded.qlx)

# Every file of the package, in the order it unpacks them: the splash and the
# help picture first, so the splash shows early; the angle icon last, as its
# appearance tells the program that everything is there.
set(ZAVIREL_DATA_FILES ${ZAVIREL_SPLASH_PICTURE} ${ZAVIREL_HELP_PICTURE})
foreach(_frame RANGE 0 ${ZAVIREL_LAST_FRAME})
    list(APPEND ZAVIREL_DATA_FILES ${ZAVIREL_FRAME_PREFIX}${_frame}${ZAVIREL_FRAME_SUFFIX})
endforeach()
list(APPEND ZAVIREL_DATA_FILES ${ZAVIREL_MAX_ANGLE_ICON} ${ZAVIREL_PERIOD_ICON} ${ZAVIREL_SPEED_ICON}
    ${ZAVIREL_FPS_ICON} ${ZAVIREL_DAMPING_ICON} ${ZAVIREL_ANGLE_ICON})

list(JOIN ZAVIREL_DATA_FILES "\", \"" ZAVIREL_DATA_FILES_QUOTED)
set(ZAVIREL_DATA_FILES_QUOTED "\"${ZAVIREL_DATA_FILES_QUOTED}\"")
configure_file(${CMAKE_CURRENT_LIST_DIR}/DataFiles.h.in ${CMAKE_BINARY_DIR}/generated/datafiles/DataFiles.h @ONLY)
add_library(zavirel_datafiles INTERFACE)
target_include_directories(zavirel_datafiles INTERFACE ${CMAKE_BINARY_DIR}/generated/datafiles)
