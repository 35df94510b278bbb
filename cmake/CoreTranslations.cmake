# The translations of the core's texts (prompts, errors, progress lines, report titles shown in
# the windows): translations/tallivoranda_core_<lang>.ts, compiled by lrelease into the GUI
# library as :/i18n/tallivoranda_core_<lang>.qm, where the program's translation loader finds
# them beside the windows' own. The core marks its texts with translate("Context", "text") and
# MarkText("Context", "text") (src/base/Text.h) and never links Qt; only the windows translate.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

file(GLOB _core_ts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/tallivoranda_core_*.ts)
set(_core_qm_dir ${CMAKE_BINARY_DIR}/translations/core)
# lrelease by a command of its own: the windows' translations use qt_add_lrelease on the same
# library, which can be called once per target.
set(_core_qm)
foreach(_ts ${_core_ts})
    get_filename_component(_name ${_ts} NAME_WE)
    set(_qm ${_core_qm_dir}/${_name}.qm)
    add_custom_command(OUTPUT ${_qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_core_qm_dir}
        COMMAND Qt6::lrelease -silent ${_ts} -qm ${_qm}
        DEPENDS ${_ts}
        COMMENT "lrelease ${_name}.ts"
        VERBATIM)
    list(APPEND _core_qm ${_qm})
endforeach()
qt_add_resources(tallivoranda_gui tallivoranda_core_translations
    PREFIX /i18n BASE ${_core_qm_dir} FILES ${_core_qm})

# `cmake --build build --target update_core_translations` reads the core's sources again with
# lupdate and brings the .ts files up to date (new texts unfinished, vanished ones obsolete).
set(_core_folders base document engine storage reports commands presenters print)
list(TRANSFORM _core_folders PREPEND ${CMAKE_SOURCE_DIR}/src/)
add_custom_target(update_core_translations
    COMMAND Qt6::lupdate -locations relative -no-ui-lines
        -tr-function-alias QT_TRANSLATE_NOOP+=MarkText
        ${_core_folders} -ts ${_core_ts}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "lupdate over the core's sources"
    VERBATIM)
