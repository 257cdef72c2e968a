# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

# The program's catalogues: translations/zavirel_<language>.ts, made into
# .qm files by Qt Linguist's lrelease and embedded in the program under
# :/i18n. The English texts are the source texts and need no catalogue.
#
# A new language: its .ts file in translations/ and its name in this list.
set(ZAVIREL_LANGUAGES ru uk de fr es pt_BR it pl zh_CN ja)

# Qt Linguist's tools come with Debian's qt6-l10n-tools; they run on the
# build machine, for the Windows build as much.
find_program(ZAVIREL_LRELEASE NAMES lrelease lrelease-qt6 HINTS /usr/lib/qt6/bin REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(ZAVIREL_LUPDATE NAMES lupdate lupdate-qt6 HINTS /usr/lib/qt6/bin REQUIRED NO_CMAKE_FIND_ROOT_PATH)

set(ZAVIREL_TS_DIR ${PROJECT_SOURCE_DIR}/translations)
set(ZAVIREL_TS_FILES "")
foreach(language IN LISTS ZAVIREL_LANGUAGES)
    list(APPEND ZAVIREL_TS_FILES ${ZAVIREL_TS_DIR}/zavirel_${language}.ts)
endforeach()
# What lupdate reads: every source of the program and its form.
set(ZAVIREL_LUPDATE_SOURCES ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/resources/TfrmMain.ui)
set(ZAVIREL_LUPDATE_OPTIONS -locations relative -no-obsolete -no-ui-lines)

# Embeds the compiled catalogues in target.
function(zavirel_embed_translations target)
    set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
    set(qm_files "")
    foreach(language IN LISTS ZAVIREL_LANGUAGES)
        set(ts ${ZAVIREL_TS_DIR}/zavirel_${language}.ts)
        set(qm ${qm_dir}/zavirel_${language}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_dir}
            COMMAND ${ZAVIREL_LRELEASE} -silent ${ts} -qm ${qm}
            DEPENDS ${ts}
            COMMENT "Compiling the catalogue zavirel_${language}.qm"
            VERBATIM)
        list(APPEND qm_files ${qm})
    endforeach()
    qt_add_resources(${target} "translations" PREFIX "/i18n" BASE ${qm_dir} FILES ${qm_files})
endfunction()

# After a text of the program changed: `cmake --build build --target
# update_translations` brings every catalogue up to date with the sources
# (new texts come in unfinished, texts gone are dropped).
add_custom_target(update_translations
    COMMAND ${ZAVIREL_LUPDATE} ${ZAVIREL_LUPDATE_OPTIONS} ${ZAVIREL_LUPDATE_SOURCES} -ts ${ZAVIREL_TS_FILES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Updating the catalogues in translations/"
    VERBATIM)
