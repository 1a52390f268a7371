# Manual pages in section 1, made at build time by help2man from each
# program's --help and --version and the FILES, ENVIRONMENT, EXAMPLES and
# SEE ALSO of data/man/PROGRAM.h2m; klangvirke(5), the lesson format, from
# data/man/klangvirke.5.in; compressed as Debian wants them.
find_program(HELP2MAN help2man)
find_program(SED sed REQUIRED)
find_program(GZIP gzip REQUIRED)
if(NOT HELP2MAN)
  message(WARNING "help2man is missing: the manual pages are not built")
  return()
endif()

# klangvirke_manpage(TARGET "one line on what it does")
function(klangvirke_manpage target summary)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/man/${target}.1)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
    # In a UTF-8 locale (help2man's own default is C) the Danish letters of
    # the help texts stay as they are.
    # The page's date is the build's (cmake/source_date.cmake, which runs
    # every rule with SOURCE_DATE_EPOCH).
    COMMAND ${HELP2MAN} --locale=C.UTF-8 --no-info --section=1 --name=${summary}
            --include=${PROJECT_SOURCE_DIR}/data/man/${target}.h2m
            --output=${page} $<TARGET_FILE:${target}>
    # An option's "accepts:" and "default:" lines stay lines of their own.
    COMMAND ${SED} -i -e "s/^\\(accepts\\|default\\): /.br\\n&/" ${page}
    COMMAND ${GZIP} -9nf ${page}
    DEPENDS ${target} ${PROJECT_SOURCE_DIR}/data/man/${target}.h2m
    COMMENT "Manual page of ${target}"
    VERBATIM)
  add_custom_target(${target}-manpage ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

klangvirke_manpage(klangvirke "see and hear what a musical tone is made of")
klangvirke_manpage(klangvirke-wav "write the sound of Klangvirke's LYD button to a WAVE file")
klangvirke_manpage(klangvirke-script "drive the Klangvirke window headless from a script")

# The lesson format, dated as the other pages are.
execute_process(COMMAND date -u -d @${KLANGVIRKE_SOURCE_DATE_EPOCH} "+%B %Y"
                OUTPUT_VARIABLE KLANGVIRKE_MAN_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
set(format_page ${CMAKE_CURRENT_BINARY_DIR}/man/klangvirke.5)
configure_file(${PROJECT_SOURCE_DIR}/data/man/klangvirke.5.in ${format_page} @ONLY)
add_custom_command(
  OUTPUT ${format_page}.gz
  COMMAND ${GZIP} -9nkf ${format_page}
  DEPENDS ${format_page}
  COMMENT "Manual page of the lesson format"
  VERBATIM)
add_custom_target(klangvirke-format-manpage ALL DEPENDS ${format_page}.gz)
install(FILES ${format_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)
