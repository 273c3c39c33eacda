# The discovery of Qt Test functions, checked from outside: the odd layouts'
# binary has exactly its functions registered, with the GUI tests' timeout
# and environment; and binaries that fail to list functions, list none or
# print something else each register one test, which fails with the reason.
#
# cmake -D CTEST=... -D ODD_LAYOUT_INCLUDE=... -D WORK_DIR=... -D ADD_TESTS_SCRIPT=...
#       -D CMAKE_COMMAND_PATH=... -P check_discovery.cmake
#
# Each ctest here runs in a tree of its own under WORK_DIR, so as to leave
# the build's test logs alone.

set(failures "")
file(REMOVE_RECURSE "${WORK_DIR}")

# The registered tests of the odd layouts, as ctest shows them.
file(WRITE "${WORK_DIR}/odd_layout/CTestTestfile.cmake" "include([==[${ODD_LAYOUT_INCLUDE}]==])\n")
execute_process(COMMAND "${CTEST}" --test-dir "${WORK_DIR}/odd_layout" --show-only=json-v1
                OUTPUT_VARIABLE json RESULT_VARIABLE result)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "ctest --show-only failed (${result})")
endif()
set(names "")
string(JSON count LENGTH "${json}" tests)
math(EXPR last "${count} - 1")
foreach(k RANGE ${last})
    string(JSON name GET "${json}" tests ${k} name)
    list(APPEND names "${name}")
    string(JSON arguments GET "${json}" tests ${k} command)
    string(JSON argument_count LENGTH "${arguments}")
    math(EXPR final "${argument_count} - 1")
    string(JSON function GET "${arguments}" ${final})
    if(NOT name STREQUAL "odd_layout_tests.${function}")
        list(APPEND failures "${name} runs function ${function}")
    endif()
    set(timeout "")
    set(environment "")
    string(JSON property_count LENGTH "${json}" tests ${k} properties)
    math(EXPR last_property "${property_count} - 1")
    foreach(p RANGE ${last_property})
        string(JSON property GET "${json}" tests ${k} properties ${p} name)
        string(JSON value GET "${json}" tests ${k} properties ${p} value)
        if(property STREQUAL "TIMEOUT")
            set(timeout "${value}")
        elseif(property STREQUAL "ENVIRONMENT")
            set(environment "${value}")
        endif()
    endforeach()
    if(NOT timeout EQUAL 60)
        list(APPEND failures "${name} has the timeout '${timeout}', not 60")
    endif()
    if(NOT environment MATCHES "\"QT_QPA_PLATFORM=offscreen\"")
        list(APPEND failures "${name} runs without the offscreen platform: ${environment}")
    endif()
endforeach()
list(SORT names)
set(expected
    odd_layout_tests.braceOnItsOwnLine
    odd_layout_tests.definedOutsideTheClass
    odd_layout_tests.nameOnTheNextLine
    odd_layout_tests.trailingComment
    odd_layout_tests.with_underscores)
if(NOT names STREQUAL expected)
    list(APPEND failures "registered: ${names}; expected: ${expected}")
endif()

# Binaries that cannot list their functions, in a tree of their own.
set(cases
    "fails|/bin/false|-functions failed"
    "lists_nothing|/bin/true|listed no test function"
    "prints_other_things|/bin/echo|printed a line that names no function: -functions")
set(testfile "include([==[${ADD_TESTS_SCRIPT}]==])\n")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 target)
    list(GET case 1 binary)
    string(APPEND testfile "velmora_qtest_add_tests(TARGET ${target} BINARY ${binary}
    TESTS_FILE [==[${WORK_DIR}/unlistable/${target}_tests.cmake]==]
    CMAKE_COMMAND [==[${CMAKE_COMMAND_PATH}]==] TIMEOUT 60)\n")
endforeach()
file(WRITE "${WORK_DIR}/unlistable/CTestTestfile.cmake" "${testfile}")
execute_process(COMMAND "${CTEST}" --test-dir "${WORK_DIR}/unlistable" --output-on-failure
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(result STREQUAL "0")
    list(APPEND failures "the tree of unlistable binaries passed: ${output}")
endif()
if(NOT output MATCHES "0% tests passed, 3 tests failed out of 3")
    list(APPEND failures "not three failing tests: ${output}${errors}")
endif()
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 target)
    list(GET case 2 reason)
    if(NOT output MATCHES "${target}_FUNCTIONS_NOT_LISTED[. ]+\\*\\*\\*Failed")
        list(APPEND failures "no failing test for ${target}: ${output}")
    endif()
    string(FIND "${output}" "${reason}" at)
    if(at EQUAL -1)
        list(APPEND failures "${target} does not say \"${reason}\": ${output}")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n" report)
    message(FATAL_ERROR "${report}")
endif()
