# Fails unless every test of the build tree has a time limit (the TIMEOUT
# property) and a name that does not change from run to run (no printed
# parameter value), read from ctest's own description of the tests.
#
#   cmake -DBUILD_DIR=... -DCTEST=... -P check_test_list.cmake
execute_process(COMMAND ${CTEST} --show-only=json-v1 WORKING_DIRECTORY ${BUILD_DIR}
                OUTPUT_VARIABLE json RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest --show-only=json-v1 failed")
endif()
string(JSON tests GET "${json}" tests)
string(JSON count LENGTH "${tests}")
set(missing "")
set(unstable "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON test GET "${tests}" ${i})
  # A test without properties has no "properties" member at all.
  string(JSON properties ERROR_VARIABLE none GET "${test}" properties)
  string(JSON name GET "${test}" name)
  if(NOT properties MATCHES "\"name\" *: *\"TIMEOUT\"")
    list(APPEND missing ${name})
  endif()
  if(name MATCHES "GetParam\\(\\)")
    list(APPEND unstable ${name})
  endif()
endforeach()
list(LENGTH missing faults)
if(faults GREATER 0)
  list(JOIN missing "\n  " names)
  message(FATAL_ERROR "${faults} of ${count} tests have no time limit:\n  ${names}")
endif()
list(LENGTH unstable faults)
if(faults GREATER 0)
  list(JOIN unstable "\n  " names)
  message(FATAL_ERROR "${faults} test names hold a printed parameter value:\n  ${names}")
endif()
message(STATUS "all ${count} tests have a time limit and a stable name")
