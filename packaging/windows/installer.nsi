; SPDX-License-Identifier: GPL-3.0-or-later
; The installer a teacher downloads: the program under Program Files, a Start-menu entry
; for every user, a desktop shortcut if asked for, an uninstaller, and the entry in the
; system's list of programs with its publisher and size.
; `plavlennia-…-installer.exe /S` installs without a question (school networks), with
; the desktop shortcut only when `/DESKTOP` is given too; `uninstall.exe /S` removes.
;   makensis -INPUTCHARSET UTF8 -DVERSION=2.0 -DPROGRAM=plavlennia.exe -DICON=plavlennia.ico
;            -DLICENCE=LICENSE -DOUTFILE=plavlennia-installer.exe installer.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh
!addincludedir "${__FILEDIR__}"
!include ukrainian.nsh

!define NAME "Плавлення"
!define PUBLISHER "Команда програми Плавлення"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\plavlennia"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${NAME}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1058 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1058 "FileDescription" "${NAME}: встановлення"
VIAddVersionKey /LANG=1058 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1058 "LegalCopyright" "GPL-3.0-or-later"
VIAddVersionKey /LANG=1058 "CompanyName" "${PUBLISHER}"
; The program's name and version where the tool would print its own.
BrandingText "${NAME} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro UKRAINIAN_PAGE_TEXTS
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro UKRAINIAN_WINDOW_TEXTS

Section "${NAME}" ProgramSection
  SectionIn RO
  SetShellVarContext all
  SetRegView 64
  SetOutPath "$INSTDIR"
  File "/oname=plavlennia.exe" "${PROGRAM}"
  File "/oname=LICENSE.txt" "${LICENCE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\plavlennia.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\plavlennia.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; the size the list of programs shows, in KiB
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Off unless chosen on the page, or given as /DESKTOP to a silent installation.
Section /o "Ярлик на робочому столі" DesktopSection
  SetShellVarContext all
  CreateShortcut "$DESKTOP\${NAME}.lnk" "$INSTDIR\plavlennia.exe"
SectionEnd

Function .onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/DESKTOP" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${DesktopSection}
  ${EndIf}
FunctionEnd

Section "Uninstall"
  SetShellVarContext all
  SetRegView 64
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$DESKTOP\${NAME}.lnk"
  ; The uninstaller runs from a copy of itself, and on a slow machine the one started
  ; may not have ended yet (nor the program's last process): a file still held is
  ; tried again, for five seconds at most.
  StrCpy $R0 0
  removeFiles:
    Delete "$INSTDIR\plavlennia.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    IfFileExists "$INSTDIR\*.*" 0 filesRemoved
    IntOp $R0 $R0 + 1
    IntCmp $R0 50 filesRemoved
    Sleep 100
    Goto removeFiles
  filesRemoved:
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
