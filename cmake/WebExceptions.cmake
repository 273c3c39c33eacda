# The browser build's exceptions. A handler's exception is caught and shown,
# as on the desktop, but only the functions named here may catch: every other
# call is then a plain call. Were every function allowed to, each call that an
# exception could pass through would leave the module for one of the glue's
# exception thunks and come back (about 700 such calls before the first
# picture, and a tenth of the page's start-up).
#
# An exception thrown elsewhere still reaches these catches, without the
# destructors of the frames in between (their memory is lost, on a path that
# is already a fault). The form definitions' reader, which names the line of
# a property value it cannot take, is not among them: the definitions are the
# desktop's, which its tests load, and such an error would reach main's catch
# without its line.
set(VELMORA_CATCHING_METHODS
    _ZN7velmora12TApplication10RunGuardedEPFvPvES1_   # TApplication::RunGuarded
)
list(JOIN VELMORA_CATCHING_METHODS "," catching)
add_compile_options("SHELL:-sEXCEPTION_CATCHING_ALLOWED=[main,${catching}]")
add_link_options("SHELL:-sEXCEPTION_CATCHING_ALLOWED=[main,${catching}]")

# A name that matches no function any more would silently let nothing catch
# there: after `library` is built, each method must be defined in it.
find_program(VELMORA_EMNM emnm REQUIRED)
function(velmora_check_catching library)
    add_custom_command(TARGET ${library} POST_BUILD
        COMMAND "${CMAKE_COMMAND}" "-DNM=${VELMORA_EMNM}" "-DLIBRARY=$<TARGET_FILE:${library}>"
                "-DNAMES=${VELMORA_CATCHING_METHODS}"
                -P "${PROJECT_SOURCE_DIR}/cmake/CheckDefined.cmake"
        VERBATIM)
endfunction()
