# The date the build stamps on what it makes (the manual pages' date, the
# times of the files in the package), so that two builds of one commit are
# the same byte for byte: SOURCE_DATE_EPOCH when it is set, as Debian's
# tools set it, else the date of the changelog's newest entry.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(KLANGVIRKE_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog trailer REGEX "^ -- " LIMIT_COUNT 1)
  if(NOT trailer MATCHES ">  (.+)$")
    message(FATAL_ERROR "debian/changelog: the newest entry's last line has no date: ${trailer}")
  endif()
  execute_process(COMMAND date -u -d "${CMAKE_MATCH_1}" +%s
                  OUTPUT_VARIABLE KLANGVIRKE_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT KLANGVIRKE_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "debian/changelog: cannot read the date \"${CMAKE_MATCH_1}\"")
  endif()
endif()

# Qt's resource compiler stamps every file it builds in with the file's
# time, which would be the time of the checkout or of the build; it takes
# SOURCE_DATE_EPOCH instead when that is set, so every rule runs with it.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
             "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${KLANGVIRKE_SOURCE_DATE_EPOCH}")
