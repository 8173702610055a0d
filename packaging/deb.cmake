# The Debian package, made by CPack's DEB generator.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quintara)
set(CPACK_PACKAGE_VENDOR "Corvan GmbH")
set(CPACK_PACKAGE_CONTACT "Corvan GmbH <support@corvan.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "evaluation of Quintara TB/LTBI ELISA plates")
# CPack indents the lines and turns the empty one into the paragraph mark.
set(CPACK_PACKAGE_DESCRIPTION
    "Quintara evaluates one 96-well ELISA microplate of the Quintara TB/LTBI
interferon-gamma release test for tuberculosis. The lab user enters the
run's meta data, lays out the plate, brings in the optical densities from a
plate reader export or the clipboard, and the program checks the layout and
the standards, fits the log-log reference curve and classifies every sample
as Positive, Negative or Indeterminate. The run is saved as a PDF report or
as a spreadsheet workbook.

The package holds the desktop program quintara and the command-line tool
quintara-cli, which runs the same evaluation without a window.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.corvan.example")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)

# The libraries the executables link come from dpkg-shlibdeps. What the program loads at run time
# no tool can see: the QML modules its windows import (and what the file dialogs need under a
# QApplication), the SVG plugins for the window icon and the logo, and the report's font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(QUINTARA_QT EQUAL 6)
  # Qt 6's file dialogs come from Qt.labs.platform, widgets under a QApplication.
  set(QUINTARA_RUNTIME_DEPENDS
      qml6-module-qtquick
      qml6-module-qtquick-window
      qml6-module-qtquick-layouts
      qml6-module-qtquick-controls
      qml6-module-qtquick-templates
      qml6-module-qt-labs-platform
      qml6-module-qtcharts)
else()
  # Qt 5's file dialogs are widgets under a QApplication, from the private widgets module.
  set(QUINTARA_RUNTIME_DEPENDS
      qml-module-qtquick2
      qml-module-qtquick-window2
      qml-module-qtquick-layouts
      qml-module-qtquick-controls2
      qml-module-qtquick-templates2
      qml-module-qtquick-dialogs
      qml-module-qtquick-privatewidgets
      qml-module-qt-labs-folderlistmodel
      qml-module-qt-labs-settings
      qml-module-qtcharts)
endif()

# The package that ships a plugin on this machine: the SVG plugins left the library's package for
# one of their own between Debian 12 and 13.
function(quintara_plugin_package plugin out)
  execute_process(COMMAND dpkg-query -S "*/qt${QUINTARA_QT}/plugins/${plugin}"
                  OUTPUT_VARIABLE owner RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "No installed Debian package ships the Qt ${QUINTARA_QT} plugin ${plugin}")
  endif()
  string(REGEX REPLACE "^([^:,]+).*" "\\1" owner "${owner}")
  set(${out} ${owner} PARENT_SCOPE)
endfunction()
foreach(plugin imageformats/libqsvg.so iconengines/libqsvgicon.so)
  quintara_plugin_package(${plugin} package)
  list(APPEND QUINTARA_RUNTIME_DEPENDS ${package})
endforeach()
list(APPEND QUINTARA_RUNTIME_DEPENDS fonts-crosextra-carlito)
list(REMOVE_DUPLICATES QUINTARA_RUNTIME_DEPENDS)
list(JOIN QUINTARA_RUNTIME_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

include(CPack)
