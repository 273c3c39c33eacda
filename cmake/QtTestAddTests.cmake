# The ctest side of QtTestDiscovery.cmake, included by each target's include
# file when ctest starts. Run as a script instead (cmake -P) with
# VELMORA_QTEST_FAILURE set, it is the test that reports a failed listing.
if(DEFINED VELMORA_QTEST_FAILURE)
    message(FATAL_ERROR "${VELMORA_QTEST_FAILURE}")
endif()

# The functions the binary lists, into `out`; or why it could not, into
# `failure`.
function(velmora_qtest_list_functions out failure)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "BINARY;CMAKE_COMMAND" "DISCOVERY_ENVIRONMENT")
    # Qt Test prints one "name()" line per test function; init, cleanup and
    # the _data functions are not tests and are left out. It then exits
    # without taking the application down, so a sanitizer's leak check,
    # which the tests themselves keep, is off for the listing.
    execute_process(
        COMMAND "${arg_CMAKE_COMMAND}" -E env ${arg_DISCOVERY_ENVIRONMENT} ASAN_OPTIONS=detect_leaks=0
                "${arg_BINARY}" -functions
        OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result
        TIMEOUT 30)
    set(functions "")
    set(reason "")
    if(NOT result STREQUAL "0")
        set(reason "${arg_BINARY} -functions failed (${result})")
    else()
        string(REPLACE ";" "," output "${output}")
        string(REPLACE "\n" ";" lines "${output}")
        foreach(line IN LISTS lines)
            if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
                list(APPEND functions "${CMAKE_MATCH_1}")
            elseif(NOT line STREQUAL "")
                set(reason "${arg_BINARY} -functions printed a line that names no function: ${line}")
                break()
            endif()
        endforeach()
        if(reason STREQUAL "" AND NOT functions)
            set(reason "${arg_BINARY} -functions listed no test function")
        endif()
    endif()
    if(NOT reason STREQUAL "" AND NOT errors STREQUAL "")
        string(APPEND reason "; it wrote: ${errors}")
    endif()
    string(REPLACE ";" "," reason "${reason}")
    set(${out} "${functions}" PARENT_SCOPE)
    set(${failure} "${reason}" PARENT_SCOPE)
endfunction()

# Registers TARGET.function for each function BINARY lists. The list is kept
# in TESTS_FILE until the binary or these arguments change; a failed listing
# is not kept, so the next ctest asks again.
function(velmora_qtest_add_tests)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;BINARY;TESTS_FILE;CMAKE_COMMAND;TIMEOUT"
                          "ENVIRONMENT;DISCOVERY_ENVIRONMENT;WRAPPER")
    if(NOT EXISTS "${arg_BINARY}")
        add_test("${arg_TARGET}_NOT_BUILT" "${arg_TARGET}_NOT_BUILT")
        return()
    endif()
    string(SHA256 signature "${ARGV}")
    set(stored "")
    if(EXISTS "${arg_TESTS_FILE}")
        file(STRINGS "${arg_TESTS_FILE}" stored LIMIT_COUNT 1)
    endif()
    if(NOT stored STREQUAL "# ${signature}" OR "${arg_BINARY}" IS_NEWER_THAN "${arg_TESTS_FILE}")
        file(REMOVE "${arg_TESTS_FILE}")
        velmora_qtest_list_functions(functions failure BINARY "${arg_BINARY}"
                                     CMAKE_COMMAND "${arg_CMAKE_COMMAND}"
                                     DISCOVERY_ENVIRONMENT ${arg_DISCOVERY_ENVIRONMENT})
        if(NOT failure STREQUAL "")
            add_test("${arg_TARGET}_FUNCTIONS_NOT_LISTED" "${arg_CMAKE_COMMAND}"
                     "-DVELMORA_QTEST_FAILURE=${failure}" -P "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
            return()
        endif()
        set(command "")
        foreach(word IN LISTS arg_WRAPPER ITEMS "${arg_BINARY}")
            string(APPEND command " [==[${word}]==]")
        endforeach()
        set(text "# ${signature}\n")
        foreach(function IN LISTS functions)
            set(name "[==[${arg_TARGET}.${function}]==]")
            string(APPEND text "add_test(${name}${command} [==[${function}]==])\n"
                   "set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT}\n"
                   "    ENVIRONMENT [==[${arg_ENVIRONMENT}]==])\n")
        endforeach()
        file(WRITE "${arg_TESTS_FILE}" "${text}")
    endif()
    include("${arg_TESTS_FILE}")
endfunction()
