# The desktop file, the AppStream metainfo and the lesson files' MIME type,
# written by klangvirke-metadata from their templates in data/ with the
# texts of every translation, into data/ of the build tree.
set(KLANGVIRKE_METADATA_DIR ${PROJECT_BINARY_DIR}/data)
set(metadata_files "")
foreach(entry "desktop;dk.klangvirke.Klangvirke.desktop" "xml;dk.klangvirke.Klangvirke.metainfo.xml"
              "xml;dk.klangvirke.Klangvirke.mime.xml")
  list(GET entry 0 format)
  list(GET entry 1 name)
  add_custom_command(
    OUTPUT ${KLANGVIRKE_METADATA_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KLANGVIRKE_METADATA_DIR}
    COMMAND klangvirke-metadata ${format} ${PROJECT_SOURCE_DIR}/data/${name}.in
            ${KLANGVIRKE_METADATA_DIR}/${name}
    DEPENDS klangvirke-metadata ${PROJECT_SOURCE_DIR}/data/${name}.in
    COMMENT "Writing ${name} in every language"
    VERBATIM)
  list(APPEND metadata_files ${KLANGVIRKE_METADATA_DIR}/${name})
endforeach()
add_custom_target(klangvirke-metadata-files ALL DEPENDS ${metadata_files})
