# Qt 6 has no qtquick_compiler_add_resources: its qmlcachegen compiles the QML of a QML module.
# The library becomes the backing target of a module that nothing imports, and its files keep the
# paths that the .qrc gives them (qrc:/main.qml, qrc:/tabs/Well.qml, ...), so that the .qrc stays
# the one list of the resources for both toolkits. The .qrc names the Qt 5 variant of a file that
# differs between the toolkits (qt5/X.qml, alias X.qml); Qt 6 takes qt6/X.qml in its place.
function(quintara_add_qml_resources target qrc)
  get_filename_component(qrc_dir ${qrc} DIRECTORY)
  file(STRINGS ${qrc} entries REGEX "<file")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qrc})

  set(qml_files)
  set(other_files)
  foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "<file( alias=\"([^\"]*)\")?>(.*)</file>")
      message(FATAL_ERROR "Unexpected line in ${qrc}: ${entry}")
    endif()
    set(path ${CMAKE_MATCH_3})
    set(alias ${CMAKE_MATCH_2})
    if(NOT alias)
      set(alias ${path})
    endif()
    string(REGEX REPLACE "^qt5/" "qt6/" path ${path})
    set(file ${CMAKE_CURRENT_SOURCE_DIR}/${qrc_dir}/${path})
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    if(alias MATCHES "\\.qml$")
      list(APPEND qml_files ${file})
    else()
      list(APPEND other_files ${file})
    endif()
  endforeach()

  # Qt 6.8 asks; no subfolder gets a qmldir file all the same, its QML files having a prefix of
  # their own.
  if(QT_KNOWN_POLICY_QTP0004)
    qt_policy(SET QTP0004 NEW)
  endif()
  qt_add_qml_module(${target} URI Quintara VERSION 1.0 RESOURCE_PREFIX /quintara NO_PLUGIN
                    NO_GENERATE_QMLTYPES NO_LINT OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/Quintara)
  qt_target_qml_sources(${target} PREFIX / NO_QMLDIR_TYPES QML_FILES ${qml_files})
  # Named as the .qrc is, for the Q_INIT_RESOURCE(resources) that Qt 5's static library needs.
  qt_add_resources(${target} resources PREFIX / FILES ${other_files})
endfunction()
