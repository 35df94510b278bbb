#!/usr/bin/env bash
# Checks tools/check-layers.sh on small source trees, one fault each, and then on the project's
# own tree, which must pass.
# Usage: check-layers-test.sh SOURCE_DIR SCRATCH_DIR
set -uo pipefail
source_dir=$1
scratch=$2
check=$source_dir/tools/check-layers.sh

# A tree of three layers, c over b over a, and a program over c, each declaring what it includes.
make_tree() {
    local tree=$1
    rm -rf "$tree"
    mkdir -p "$tree/src/a" "$tree/src/b" "$tree/src/c" "$tree/src/tool"
    echo 'project(Fixture LANGUAGES CXX)' >"$tree/CMakeLists.txt"
    echo 'tallivoranda_layer(a)' >"$tree/src/a/CMakeLists.txt"
    echo '#pragma once' >"$tree/src/a/A.h"
    echo 'tallivoranda_layer(b USES a) # b over a' >"$tree/src/b/CMakeLists.txt"
    printf '#pragma once\n#include "a/A.h"\n' >"$tree/src/b/B.h"
    echo 'tallivoranda_layer(c USES b)' >"$tree/src/c/CMakeLists.txt"
    echo '#pragma once' >"$tree/src/c/C.h"
    printf '#include "c/C.h"\n#include "b/B.h"\n#include <vector>\n' >"$tree/src/c/C.cpp"
    printf 'add_executable(tool main.cpp)\ntallivoranda_include_root(tool tool)\n' \
        >"$tree/src/tool/CMakeLists.txt"
    printf 'target_link_libraries(tool PRIVATE\n    tallivoranda_c)\n' >>"$tree/src/tool/CMakeLists.txt"
    echo '#include "c/C.h"' >"$tree/src/tool/main.cpp"
}

# NAME|CHANGE (run in the tree)|EXPECTED EXIT STATUS|A LINE THE CHECK MUST PRINT
cases=(
    'clean tree|true|0|check-layers: 4 libraries and programs link what they include'
    'a layer reached through another layer'"'"'s links|echo "#include \"a/A.h\"" >>src/c/C.cpp|1|src/c/C.cpp: #include "a/A.h": tallivoranda_c does not declare tallivoranda_a'
    'a declared layer that nothing includes|echo "tallivoranda_layer(c USES a b)" >src/c/CMakeLists.txt|1|src/c/CMakeLists.txt:1: tallivoranda_c declares tallivoranda_a, whose headers none of its files include'
    'a program including past its link line|echo "#include \"b/B.h\"" >>src/tool/main.cpp|1|src/tool/main.cpp: #include "b/B.h": tool does not declare tallivoranda_b'
    'a program linking what it does not include|sed -i s/tallivoranda_c/"tallivoranda_b tallivoranda_c"/ src/tool/CMakeLists.txt|1|src/tool/CMakeLists.txt:3: tool declares tallivoranda_b, whose headers none of its files include'
    'a commented-out link does not count|echo "# target_link_libraries(tool PRIVATE tallivoranda_a)" >>src/tool/CMakeLists.txt|0|check-layers: 4 libraries and programs link what they include'
    'a folder that no library holds|echo "#include \"gone/G.h\"" >>src/b/B.h|1|src/b/B.h: #include "gone/G.h": no library of src/ holds the folder gone'
    'two layers including each other|echo "tallivoranda_layer(a USES b)" >src/a/CMakeLists.txt; echo "#include \"b/B.h\"" >src/a/A.cpp|1|include cycle between folders a -> b -> a: src/a/A.cpp includes "b/B.h"; src/b/B.h includes "a/A.h"'
    'a subfolder including its parent back|mkdir src/c/sub; echo "#include \"c/C.h\"" >src/c/sub/S.h; echo "#include \"c/sub/S.h\"" >>src/c/C.cpp|1|include cycle between folders c -> c/sub -> c: src/c/C.cpp includes "c/sub/S.h"; src/c/sub/S.h includes "c/C.h"'
)

failed=0
for entry in "${cases[@]}"; do
    IFS='|' read -r name change status line <<<"$entry"
    tree=$scratch/tree
    make_tree "$tree"
    (cd "$tree" && eval "$change") || { echo "FAIL $name: the change did not apply"; failed=1; continue; }
    output=$(bash "$check" "$tree" 2>&1)
    actual=$?
    if [ "$actual" -ne "$status" ] || ! grep -qxF -- "$line" <<<"$output"; then
        printf 'FAIL %s: exit %s (expected %s), output:\n%s\n' "$name" "$actual" "$status" "$output"
        failed=1
    fi
done

# The project's own tree.
if ! output=$(bash "$check" "$source_dir" 2>&1); then
    printf 'FAIL the project'"'"'s tree:\n%s\n' "$output"
    failed=1
fi
exit $failed
