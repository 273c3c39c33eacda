# Registers one CTest test per Qt Test function of an executable, as the
# built binary lists them itself (its -functions option) when ctest starts:
# a function counts however its source is laid out.
#
#   velmora_discover_qtests(target [TIMEOUT seconds] [ENVIRONMENT var=value...]
#                           [WRAPPER command argument...]
#                           [DISCOVERY_ENVIRONMENT var=value...])
#
# Each test is named target.function and runs `[WRAPPER...] binary function`
# with ENVIRONMENT. The binary is asked for its functions without the
# wrapper, with DISCOVERY_ENVIRONMENT (ENVIRONMENT unless given). A binary
# that cannot list them registers one failing test, target_FUNCTIONS_NOT_LISTED.

set(VELMORA_QTEST_ADD_TESTS_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/QtTestAddTests.cmake")

# `values` as bracket arguments, one each, for a generated CMake file.
function(velmora_bracketed out)
    set(text "")
    foreach(value IN LISTS ARGN)
        string(APPEND text " [==[${value}]==]")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(velmora_discover_qtests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT"
                          "ENVIRONMENT;WRAPPER;DISCOVERY_ENVIRONMENT")
    if(NOT DEFINED arg_DISCOVERY_ENVIRONMENT)
        set(arg_DISCOVERY_ENVIRONMENT ${arg_ENVIRONMENT})
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 60)
    endif()
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
    velmora_bracketed(environment ${arg_ENVIRONMENT})
    velmora_bracketed(discovery_environment ${arg_DISCOVERY_ENVIRONMENT})
    velmora_bracketed(wrapper ${arg_WRAPPER})
    file(GENERATE OUTPUT "${include_file}" CONTENT
"include([==[${VELMORA_QTEST_ADD_TESTS_SCRIPT}]==])
velmora_qtest_add_tests(
    TARGET [==[${target}]==]
    BINARY [==[$<TARGET_FILE:${target}>]==]
    TESTS_FILE [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.cmake]==]
    CMAKE_COMMAND [==[${CMAKE_COMMAND}]==]
    TIMEOUT ${arg_TIMEOUT}
    ENVIRONMENT${environment}
    DISCOVERY_ENVIRONMENT${discovery_environment}
    WRAPPER${wrapper})
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
