# What a Debian package keeps in /usr/share/doc/klangvirke: the copyright
# file in Debian's machine-readable format and the changelog, compressed.
# Left out with -DKLANGVIRKE_DEBIAN_DOCS=OFF, for other distributions and
# for the build of debian/rules, whose debhelper installs them itself.
find_program(GZIP gzip REQUIRED)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog)
add_custom_command(
  OUTPUT ${changelog}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/debian/changelog ${changelog}
  COMMAND ${GZIP} -9nf ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/debian/changelog
  COMMENT "Compressing the changelog"
  VERBATIM)
add_custom_target(klangvirke-changelog ALL DEPENDS ${changelog}.gz)

set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/klangvirke)
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${changelog}.gz DESTINATION ${doc_dir})
