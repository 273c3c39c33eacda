# The browser build: the program's script and its WebAssembly, the page's own
# scripts (one with the translations), and the embedded font's faces cut down
# to the characters the page can show, all inlined into velmora.html.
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
# The page makes its own posters in Debian's Chromium (make_poster.py).
find_program(VELMORA_CHROMIUM NAMES chromium PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT VELMORA_CHROMIUM)
    message(FATAL_ERROR "the page's posters are made in Chromium: run scripts/install-deps web")
endif()

function(velmora_web_page target)
    set(page_dir "${PROJECT_SOURCE_DIR}/src/platform/web/page")
    # The page's modal showing keeps the program's stack with Asyncify. Only
    # the functions that are on the stack while the modal wait waits are
    # instrumented: a click's export, the guard around the handler (the one
    # function that catches, and the template's call into it), the call
    # through the table from the exception thunk, the handler bound by name,
    # the button's click (where the compiler does not inline it into the
    # guard), the handler that shows the second window modally (ShowModal is
    # inlined into it) and the peer's wait. Instrumenting everything that might wait
    # (every call through an exception thunk could) cost 147 KB of a 492 KB
    # module and much of its start-up. A handler that comes to show a form
    # modally must be named here. The click's export is the only export the
    # wait can be under; the page is told its name (make_page --waiting-export).
    set(waiting_export velmora_click)
    set(asyncify_only "${CMAKE_CURRENT_BINARY_DIR}/asyncify_only.txt")
    file(CONFIGURE OUTPUT "${asyncify_only}" CONTENT [[
@waiting_export@
velmora::TApplication::RunGuarded(*)
*velmora::TApplication::Guard<*>*
dynCall_*
std::__2::__function::__func<void velmora::TForm::Method<*>*>*
velmora::TForm2::BitBtn2Click(velmora::TObject*)
velmora::TButton::Click()
velmora::(anonymous namespace)::WebFormPeer::RunModalLoop()
]] @ONLY)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${asyncify_only}")
    target_link_options(${target} PRIVATE
        -sASYNCIFY "-sASYNCIFY_ONLY=@${asyncify_only}"
        -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH
        -sEXIT_RUNTIME=0 -sFILESYSTEM=0 -sEXPORTED_RUNTIME_METHODS=[]
        # A field's text reaches the program in memory the page allocates.
        -sEXPORTED_FUNCTIONS=_main,_malloc,_free
        --closure=0)
    set(faces)
    set(face_options)
    foreach(face Regular Bold)
        set(subset "${CMAKE_CURRENT_BINARY_DIR}/LiberationSans-${face}.woff2")
        add_custom_command(
            OUTPUT "${subset}"
            COMMAND "${VELMORA_PYTHON}" -m fontTools.subset "${VELMORA_FONT_DIR}/LiberationSans-${face}.ttf"
                    --unicodes=U+0020-007E,U+00A0-017F,U+0394,U+2080-2089,U+2026,U+2212,U+2248,U+22C5,U+2022 --flavor=woff2 --no-hinting
                    --desubroutinize --layout-features= --name-IDs=*
                    "--output-file=${subset}"
            DEPENDS "${VELMORA_FONT_DIR}/LiberationSans-${face}.ttf"
            VERBATIM)
        list(APPEND faces "${subset}")
        string(TOLOWER "--${face}" option)
        list(APPEND face_options ${option} "${subset}")
    endforeach()
    # The desktop's translations, as a table in the page's language script.
    file(GLOB translations CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/translations/velmora_*.ts")
    set(language_script "${CMAKE_CURRENT_BINARY_DIR}/language.js")
    set(languages "${CMAKE_CURRENT_BINARY_DIR}/languages.json")
    add_custom_command(
        OUTPUT "${language_script}" "${languages}"
        COMMAND "${VELMORA_PYTHON}" "${page_dir}/make_language.py"
                --script "${page_dir}/language.js" -o "${language_script}"
                --languages-output "${languages}" ${translations}
        DEPENDS "${page_dir}/make_language.py" "${page_dir}/language.js" ${translations}
        VERBATIM)
    # The page's script: its modules as one script from the bridge module,
    # which becomes VelmoraPage. Run in the modules' folder, so that the
    # bundle names them alike wherever the tree is.
    file(GLOB modules CONFIGURE_DEPENDS "${page_dir}/modules/*.js")
    set(module_options)
    foreach(module ${modules})
        list(APPEND module_options --module "${module}")
    endforeach()
    set(page_script "${CMAKE_CURRENT_BINARY_DIR}/page.js")
    add_custom_command(
        OUTPUT "${page_script}"
        COMMAND "${VELMORA_ESBUILD}" bridge.js --bundle --format=iife --global-name=VelmoraPage
                "--banner:js=\"use strict\";" --log-level=warning "--outfile=${page_script}"
        WORKING_DIRECTORY "${page_dir}/modules"
        DEPENDS ${modules}
        VERBATIM)
    set(bridge "${PROJECT_SOURCE_DIR}/src/platform/web/bridge.h")
    set(page_options
        --shell "${page_dir}/shell.html" --bridge "${bridge}" --script "${page_script}"
        ${module_options}
        --language-script "${language_script}" --languages "${languages}"
        --program "$<TARGET_FILE:${target}>" --waiting-export ${waiting_export}
        --wasm "$<TARGET_FILE_DIR:${target}>/${target}.wasm" ${face_options})
    set(page_inputs ${target} "${page_dir}/make_page.py" "${page_dir}/shell.html"
        "${page_script}" ${modules} "${bridge}" "${language_script}" "${languages}" ${faces})
    # First the page without posters, then its posters, made by it in each
    # language, then the page with them.
    set(poster_source "${CMAKE_CURRENT_BINARY_DIR}/velmora-without-posters.html")
    add_custom_command(
        OUTPUT "${poster_source}"
        COMMAND "${VELMORA_PYTHON}" "${page_dir}/make_page.py" ${page_options} -o "${poster_source}"
        DEPENDS ${page_inputs}
        VERBATIM)
    set(posters "${CMAKE_CURRENT_BINARY_DIR}/posters.json")
    add_custom_command(
        OUTPUT "${posters}"
        COMMAND "${VELMORA_PYTHON}" "${page_dir}/make_poster.py" --page "${poster_source}"
                --export "${page_dir}/poster_export.js" --languages "${languages}"
                --chromium "${VELMORA_CHROMIUM}" -o "${posters}"
        DEPENDS "${poster_source}" "${page_dir}/make_poster.py" "${page_dir}/poster_export.js"
                "${languages}"
        VERBATIM)
    add_custom_command(
        OUTPUT "${PROJECT_BINARY_DIR}/velmora.html"
        COMMAND "${VELMORA_PYTHON}" "${page_dir}/make_page.py" ${page_options}
                --posters "${posters}" -o "${PROJECT_BINARY_DIR}/velmora.html"
        DEPENDS ${page_inputs} "${posters}"
        VERBATIM)
    add_custom_target(velmora_page ALL DEPENDS "${PROJECT_BINARY_DIR}/velmora.html")
endfunction()
