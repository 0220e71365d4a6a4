; Brastel's installer for one user: no administrator rights, the program in
; %LOCALAPPDATA%\Programs\Brastel, a Start-menu entry, Brastel among the programs Explorer
; offers to open a .gba file with (never the one it opens them with by default), and an
; uninstaller that takes away all of it. Made by scripts/package-windows, which defines
; VERSION, STAGE (the folder of the zip), ICON and OUTFILE.

Unicode true
; 64-bit, as the program: Windows on x64 runs it without its 32-bit layer.
Target amd64-unicode
!include "MUI2.nsh"

!define APP "Brastel"
!define PROGID "Brastel.gba"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Brastel"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Brastel"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
ManifestDPIAware true

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "${APP}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${APP} ${VERSION} setup"
VIAddVersionKey /LANG=0 "CompanyName" "The Brastel developers"
VIAddVersionKey /LANG=0 "LegalCopyright" "MIT License, the Brastel developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\brastel.exe"

!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the one for a Windows in neither language.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "French"

LangString StartMenuName ${LANG_ENGLISH} "Brastel"
LangString StartMenuName ${LANG_FRENCH} "Brastel"
LangString TypeName ${LANG_ENGLISH} "Game Boy Advance image"
LangString TypeName ${LANG_FRENCH} "Image Game Boy Advance"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Brastel"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Brastel.lnk" "$INSTDIR\brastel.exe"

  ; "Open with": a type of Brastel's own, listed for .gba beside the user's emulator.
  WriteRegStr HKCU "Software\Classes\${PROGID}" "" "$(TypeName)"
  WriteRegStr HKCU "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\brastel.exe,0"
  WriteRegStr HKCU "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\brastel.exe" "%1"'
  WriteRegStr HKCU "Software\Classes\.gba\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKCU "Software\Classes\Applications\brastel.exe" "FriendlyAppName" "Brastel"
  WriteRegStr HKCU "Software\Classes\Applications\brastel.exe\SupportedTypes" ".gba" ""
  WriteRegStr HKCU "Software\Classes\Applications\brastel.exe\shell\open\command" "" '"$INSTDIR\brastel.exe" "%1"'

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Brastel ${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Brastel developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\brastel.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1

  ; Explorer reads the new "Open with" entry now, not at the next sign-in.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  ; The files the installer put there, by name, and the folder only if nothing else is left:
  ; a file the user kept there stays.
  !include "${STAGE}\..\uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Brastel.lnk"

  DeleteRegKey HKCU "Software\Classes\${PROGID}"
  DeleteRegValue HKCU "Software\Classes\.gba\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKCU "Software\Classes\.gba\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "Software\Classes\.gba"
  DeleteRegKey HKCU "Software\Classes\Applications\brastel.exe"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; What the program kept: the window's place and the recent files.
  DeleteRegKey HKCU "Software\Brastel"

  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
