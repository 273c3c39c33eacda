# The browser build: the program's script and its WebAssembly, the page's own
# script (its modules, one with the translations), and the embedded font's
# faces cut down to the characters the page can show, all inlined into
# velmora.html.
# Debian's Python, which has Debian's fontTools (and brotli for WOFF2).
find_program(VELMORA_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
execute_process(COMMAND "${VELMORA_PYTHON}" -c "import fontTools.subset, brotli"
                RESULT_VARIABLE fonttools_missing OUTPUT_QUIET ERROR_QUIET)
if(fonttools_missing)
    message(FATAL_ERROR "the page's fonts need fontTools and brotli for ${VELMORA_PYTHON}: "
                        "run scripts/install-deps web")
endif()
# The page's script is its modules bundled by Debian's esbuild.
find_program(VELMORA_ESBUILD NAMES esbuild PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT VELMORA_ESBUILD)
    message(FATAL_ERROR "the page's script is bundled by esbuild: run scripts/install-deps web")
endif()

# velmora_web_page(target [NAME name] [EXCLUDE_FROM_ALL]): the page of
# `target` as NAME.html (velmora.html by default) in the build's top folder,
# made by the target NAME_page.
function(velmora_web_page target)
    cmake_parse_arguments(PARSE_ARGV 1 page "EXCLUDE_FROM_ALL" "NAME" "")
    if(NOT page_NAME)
        set(page_NAME velmora)
    endif()
    set(page_all ALL)
    if(page_EXCLUDE_FROM_ALL)
        set(page_all)
    endif()
    set(page_dir "${PROJECT_SOURCE_DIR}/src/platform/web/page")
    target_link_options(${target} PRIVATE
        -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH -sMALLOC=emmalloc
        -sEXIT_RUNTIME=0 -sFILESYSTEM=0 -sEXPORTED_RUNTIME_METHODS=[]
        # A field's text reaches the program in memory the page allocates.
        -sEXPORTED_FUNCTIONS=_main,_malloc,_free
        --closure=0)
    set(faces)
    set(face_options)
    # Each face holds the letters of every language's texts (the language
    # module, below), besides its fixed ranges. FFTM, a font editor's
    # timestamps, is of no use to a browser: dropped rather than warned about.
    foreach(face Regular Bold)
        set(subset "${CMAKE_CURRENT_BINARY_DIR}/LiberationSans-${face}.woff2")
        add_custom_command(
            OUTPUT "${subset}"
            COMMAND "${VELMORA_PYTHON}" -m fontTools.subset "${VELMORA_FONT_DIR}/LiberationSans-${face}.ttf"
                    --unicodes=U+0020-007E,U+00A0-017F,U+0394,U+2080-2089,U+2026,U+2212,U+2248,U+22C5,U+2022
                    "--text-file=${CMAKE_CURRENT_BINARY_DIR}/language.js" --flavor=woff2 --no-hinting
                    --desubroutinize --layout-features= --name-IDs=* --drop-tables+=FFTM
                    "--output-file=${subset}"
            DEPENDS "${VELMORA_FONT_DIR}/LiberationSans-${face}.ttf" "${CMAKE_CURRENT_BINARY_DIR}/language.js"
            VERBATIM)
        list(APPEND faces "${subset}")
        string(TOLOWER "--${face}" option)
        list(APPEND face_options ${option} "${subset}")
    endforeach()
    # The desktop's translations, as a table in the page's language module.
    set(language_module "${CMAKE_CURRENT_BINARY_DIR}/language.js")
    add_custom_command(
        OUTPUT "${language_module}"
        COMMAND "${VELMORA_PYTHON}" "${page_dir}/make_language.py"
                --script "${page_dir}/language.js" -o "${language_module}" ${VELMORA_TRANSLATIONS}
        DEPENDS "${page_dir}/make_language.py" "${page_dir}/language.js" ${VELMORA_TRANSLATIONS}
        VERBATIM)
    # The page's script: its modules, with their calls into the program
    # written from the bridge's table, as one script from the bridge module,
    # which becomes VelmoraPage. Gathered and bundled in a folder of their
    # own, so that the bundle names them alike wherever the tree is.
    set(bridge "${PROJECT_SOURCE_DIR}/src/platform/web/bridge.h")
    file(GLOB modules CONFIGURE_DEPENDS "${page_dir}/modules/*.js")
    list(APPEND modules "${language_module}")
    set(module_options)
    foreach(module ${modules})
        list(APPEND module_options --module "${module}")
    endforeach()
    set(page_script "${CMAKE_CURRENT_BINARY_DIR}/page.js")
    add_custom_command(
        OUTPUT "${page_script}"
        COMMAND "${VELMORA_PYTHON}" -B "${page_dir}/make_script.py" --esbuild "${VELMORA_ESBUILD}"
                --bridge "${bridge}" ${module_options}
                --folder "${CMAKE_CURRENT_BINARY_DIR}/page_modules" -o "${page_script}"
        DEPENDS "${page_dir}/make_script.py" "${page_dir}/bridge_table.py" "${bridge}" ${modules}
        VERBATIM)
    set(page_options
        --shell "${page_dir}/shell.html" --bridge "${bridge}" --script "${page_script}"
        --program "$<TARGET_FILE:${target}>"
        --wasm "$<TARGET_FILE_DIR:${target}>/${target}.wasm" ${face_options})
    set(page_inputs ${target} "${page_dir}/make_page.py" "${page_dir}/bridge_table.py"
        "${page_dir}/shell.html" "${page_script}" "${bridge}" ${faces})
    set(page "${PROJECT_BINARY_DIR}/${page_NAME}.html")
    add_custom_command(
        OUTPUT "${page}"
        COMMAND "${VELMORA_PYTHON}" -B "${page_dir}/make_page.py" ${page_options} -o "${page}"
        DEPENDS ${page_inputs}
        VERBATIM)
    add_custom_target(${page_NAME}_page ${page_all} DEPENDS "${page}")
endfunction()
