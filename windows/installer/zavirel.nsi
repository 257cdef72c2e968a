; The Windows installer: for the user who runs it alone, with no administrator,
; into a folder of theirs under %LOCALAPPDATA%\Programs (Zavirel works in its
; own folder, so the folder must be one the user can write). Built by makensis
; with, on its command line:
;   RUN_DIR    the folder to install (build-windows/run)
;   FILES      the include that installs and removes its files (ListFiles.cmake)
;   ICON       zavirel.ico
;   OUT_FILE   the installer to write
;   VERSION    the version, MAJOR.MINOR; VERSION4 as four numbers
Unicode true
Target amd64-unicode
ManifestSupportedOS {8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}
ManifestDPIAware true
ManifestLongPathAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zavirel"
!define PROJECTOR_ENTRY "Zavirel (projector)"

Name "Zavirel"
Caption "Zavirel ${VERSION} Setup"
OutFile "${OUT_FILE}"
InstallDir "$LOCALAPPDATA\Programs\Zavirel"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
Icon "${ICON}"
UninstallIcon "${ICON}"
BrandingText "Zavirel ${VERSION}"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "Zavirel"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Zavirel ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "The Zavirel developers"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 The Zavirel developers"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\zavirel.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

!include "${FILES}"

Section "Zavirel"
    SetOutPath "$INSTDIR"
    !insertmacro ZAVIREL_INSTALL_FILES
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The entries start the program in its folder, where it works.
    SetOutPath "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\Zavirel.lnk" "$INSTDIR\zavirel.exe" "" "$INSTDIR\zavirel.exe" 0 \
        SW_SHOWNORMAL "" "Shows an animated, damped pendulum"
    CreateShortCut "$SMPROGRAMS\${PROJECTOR_ENTRY}.lnk" "$INSTDIR\zavirel.exe" "--projector" \
        "$INSTDIR\zavirel.exe" 0 SW_SHOWNORMAL "" "Zavirel's pendulum in a window for a projector"

    ; Settings, Apps (and Apps & features): the entry and its uninstaller.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Zavirel"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Zavirel developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\zavirel.exe$\",0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\""
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${ESTIMATED_KB}
SectionEnd

; What the installer put there and what a run leaves (data\ and Data.exe),
; by name: a file of the user's in the folder stays, and so does the folder.
Section "Uninstall"
    !insertmacro ZAVIREL_REMOVE_FILES
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Zavirel.lnk"
    Delete "$SMPROGRAMS\${PROJECTOR_ENTRY}.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
