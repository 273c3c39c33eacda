# cmake -DNM=<llvm-nm> -DLIBRARY=<archive> -DNAMES=<name;...> -P CheckDefined.cmake
# Fails unless every one of NAMES is a function defined in LIBRARY.
execute_process(COMMAND "${NM}" --defined-only "${LIBRARY}"
                OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${NM} cannot read ${LIBRARY}")
endif()
foreach(name IN LISTS NAMES)
    string(FIND "${symbols}" " T ${name}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${LIBRARY} defines no function ${name}: "
                            "update cmake/WebExceptions.cmake")
    endif()
endforeach()
