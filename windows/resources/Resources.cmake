# zavirel_windows_resources(TARGET <target> NAME <name> FILE_NAME <file> DESCRIPTION <text>
#                           [ICON <file.ico>] [WINDOW])
# Compiles into <target> a version resource, a manifest and, given ICON, its
# main icon. WINDOW: the program shows windows, so the manifest asks for the
# common controls' version 6 (the system's visual styles) and declares the
# per-monitor (v2) DPI awareness Qt sets at start.
set(ZAVIREL_COPYRIGHT "Copyright (c) 2026 The Zavirel developers")

function(zavirel_windows_resources)
    cmake_parse_arguments(PARSE_ARGV 0 arg "WINDOW" "TARGET;NAME;FILE_NAME;DESCRIPTION;ICON" "")
    set(ZAVIREL_RC_NAME ${arg_NAME})
    set(ZAVIREL_RC_FILE_NAME ${arg_FILE_NAME})
    set(ZAVIREL_RC_DESCRIPTION ${arg_DESCRIPTION})
    set(ZAVIREL_RC_MINOR 0)
    set(ZAVIREL_RC_PATCH 0)
    if(PROJECT_VERSION_MINOR)
        set(ZAVIREL_RC_MINOR ${PROJECT_VERSION_MINOR})
    endif()
    if(PROJECT_VERSION_PATCH)
        set(ZAVIREL_RC_PATCH ${PROJECT_VERSION_PATCH})
    endif()
    set(ZAVIREL_RC_VERSION4 "${PROJECT_VERSION_MAJOR}.${ZAVIREL_RC_MINOR}.${ZAVIREL_RC_PATCH}.0")
    set(ZAVIREL_RC_ICON "")
    if(arg_ICON)
        # Qt's windows take the program's first icon, by this name, for their class.
        set(ZAVIREL_RC_ICON "IDI_ICON1 ICON \"${arg_ICON}\"")
    endif()
    set(ZAVIREL_MANIFEST_DEPENDENCY "")
    set(ZAVIREL_MANIFEST_DPI "")
    if(arg_WINDOW)
        set(ZAVIREL_MANIFEST_DEPENDENCY [=[
  <dependency>
    <dependentAssembly>
      <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0"
                        processorArchitecture="*" publicKeyToken="6595b64144ccf1df" language="*"/>
    </dependentAssembly>
  </dependency>]=])
        set(ZAVIREL_MANIFEST_DPI [=[
      <dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>
      <dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2</dpiAwareness>]=])
    endif()
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/resources/${arg_NAME})
    set(ZAVIREL_RC_MANIFEST ${folder}/${arg_NAME}.manifest)
    configure_file(${ZAVIREL_WINDOWS_RESOURCES_DIR}/program.manifest.in ${ZAVIREL_RC_MANIFEST} @ONLY)
    configure_file(${ZAVIREL_WINDOWS_RESOURCES_DIR}/program.rc.in ${folder}/${arg_NAME}.rc @ONLY)
    target_sources(${arg_TARGET} PRIVATE ${folder}/${arg_NAME}.rc)
    # windres reads the icon and the manifest: a new one rebuilds the resources.
    set_source_files_properties(${folder}/${arg_NAME}.rc TARGET_DIRECTORY ${arg_TARGET}
        PROPERTIES OBJECT_DEPENDS "${arg_ICON};${ZAVIREL_RC_MANIFEST}")
endfunction()
set(ZAVIREL_WINDOWS_RESOURCES_DIR ${CMAKE_CURRENT_LIST_DIR})
