# Windows' side of a program: Brastel's icon (made from the project's SVG, so that there is
# one picture to keep), a version resource naming the version, and a manifest that declares
# per-monitor DPI awareness, so that Windows does not blur the window on a high-density
# screen, and the Windows versions the program was tried on.
enable_language(RC)

set(BRASTEL_WINDOWS_ICON ${PROJECT_BINARY_DIR}/windows/brastel.ico)
if(NOT TARGET brastel_windows_icon)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  find_program(ICOTOOL icotool REQUIRED)
  set(svg ${PROJECT_SOURCE_DIR}/data/io.github.brastel_editor.Brastel.svg)
  # The sizes Windows asks for in Explorer, the taskbar, title bars and the Start menu.
  set(pngs)
  foreach(size 16 20 24 32 40 48 64 256)
    set(png ${PROJECT_BINARY_DIR}/windows/icon-${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg}
      DEPENDS ${svg} VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  # 256 pixels stored as PNG, as Windows expects for the largest size; the rest as bitmaps.
  list(POP_BACK pngs largest)
  add_custom_command(OUTPUT ${BRASTEL_WINDOWS_ICON}
    COMMAND ${ICOTOOL} -c -o ${BRASTEL_WINDOWS_ICON} ${pngs} -r ${largest}
    DEPENDS ${pngs} ${largest} VERBATIM)
  add_custom_target(brastel_windows_icon DEPENDS ${BRASTEL_WINDOWS_ICON})
endif()

# NAME.exe gets the icon, the manifest and a version resource with DESCRIPTION.
function(brastel_windows_resources target description)
  set(BRASTEL_EXE_NAME ${target})
  set(BRASTEL_EXE_DESCRIPTION ${description})
  set(BRASTEL_MANIFEST ${PROJECT_SOURCE_DIR}/data/windows/brastel.manifest)
  set(rc ${PROJECT_BINARY_DIR}/windows/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES
    OBJECT_DEPENDS "${BRASTEL_WINDOWS_ICON};${BRASTEL_MANIFEST}")
  add_dependencies(${target} brastel_windows_icon)
endfunction()
