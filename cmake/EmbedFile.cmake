# velmora_embed_file(OUT_VAR INPUT SYMBOL)
# Generates a C++ source defining `extern const unsigned char SYMBOL[]` and
# `extern const std::size_t SYMBOL_size` with the bytes of INPUT, and appends
# the source's path to OUT_VAR.
function(velmora_embed_file out_var input symbol)
    set(output "${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp")
    add_custom_command(
        OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -DINPUT=${input} -DOUTPUT=${output} -DSYMBOL=${symbol}
                -P "${PROJECT_SOURCE_DIR}/cmake/EmbedFileScript.cmake"
        DEPENDS "${input}" "${PROJECT_SOURCE_DIR}/cmake/EmbedFileScript.cmake"
        COMMENT "Embedding ${input}"
        VERBATIM)
    set(${out_var} ${${out_var}} "${output}" PARENT_SCOPE)
endfunction()
