# The core is built as one static library per layer, and a layer sees the headers of the layers
# it uses and no others: each library gets an include root of its own in the build tree,
# layers/<layer>, holding a single link <layer> -> src/<layer>. There is no include root over
# all of src/, so `#include "engine/Pairing.h"` in the document layer finds no file and the
# build stops there.

# Gives the target an include root in which each of the folders (under src/) is reachable by
# its own name, and nothing else. PUBLIC, so the layers above see it through their links.
function(tallivoranda_include_root target)
    set(root ${CMAKE_BINARY_DIR}/layers/${target})
    file(MAKE_DIRECTORY ${root})
    foreach(folder ${ARGN})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# tallivoranda_layer(NAME [USES LAYER...]): the library tallivoranda_NAME from the sources of
# src/NAME (not its subfolders), linking the named lower layers: exactly those whose headers its
# files include (tools/check-layers.sh). The printing library above the core is made the same
# way and links Qt GUI itself.
function(tallivoranda_layer layer)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES")
    set(target tallivoranda_${layer})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/src/${layer}/*.cpp ${CMAKE_SOURCE_DIR}/src/${layer}/*.h)
    add_library(${target} STATIC ${sources})
    tallivoranda_include_root(${target} ${layer})
    target_link_libraries(${target} PUBLIC tallivoranda_flags)
    foreach(lower ${ARG_USES})
        target_link_libraries(${target} PUBLIC tallivoranda_${lower})
    endforeach()
endfunction()
