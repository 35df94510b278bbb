#!/usr/bin/env bash
# Checks that every library and program of src/ links exactly the libraries of src/ whose headers
# its files include, no more and no fewer, and that no folder's files include, through any chain
# of folders, a folder whose files include them back. The build only stops an include of a
# library that is not linked at all; one reached through another library's links, a link that
# nothing needs any more, or two folders leaning on each other would all pass it unnoticed.
#
# A library owns the folders of src/ that its tallivoranda_layer(NAME USES ...) or its
# tallivoranda_include_root(TARGET FOLDER...) names (with their subfolders); its declared links
# are the layers after USES and the tallivoranda_ libraries of its target_link_libraries lines.
# Each fault is one line naming the file and the include, or the CMake file and the link.
# Usage: tools/check-layers.sh [SOURCE_DIR]   (exit status 0 clean, 1 faults)
set -euo pipefail
top=${1:-$(dirname "$0")/..}
exec python3 - "$top" <<'PYTHON'
import os
import re
import sys

top = os.path.normpath(sys.argv[1])
src = os.path.join(top, "src")
faults = []


def cmake_files():
    yield os.path.join(top, "CMakeLists.txt")
    for folder, _, names in sorted(os.walk(src)):
        if "CMakeLists.txt" in names:
            yield os.path.join(folder, "CMakeLists.txt")


def commands(path):
    """(name, arguments, line) of each CMake command of a file, comments left out."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r"#[^\n]*", "", text)
    for match in re.finditer(r"\b(\w+)\s*\(([^)]*)\)", text):
        line = text.count("\n", 0, match.start()) + 1
        yield match.group(1), match.group(2).split(), line


owner = {}  # folder of src/ -> target
declared = {}  # target -> {linked target: "file:line"}
for path in cmake_files():
    where = os.path.relpath(path, top)
    for name, args, line in commands(path):
        if name == "tallivoranda_layer" and args:
            target = "tallivoranda_" + args[0]
            owner[args[0]] = target
            uses = args[args.index("USES") + 1:] if "USES" in args else []
            links = declared.setdefault(target, {})
            for layer in uses:
                links["tallivoranda_" + layer] = f"{where}:{line}"
        elif name == "tallivoranda_include_root" and args:
            for folder in args[1:]:
                owner[folder] = args[0]
            declared.setdefault(args[0], {})
        elif name == "target_link_libraries" and args:
            links = declared.setdefault(args[0], {})
            for arg in args[1:]:
                if arg.startswith("tallivoranda_"):
                    links[arg] = f"{where}:{line}"

include_line = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
used = {}  # target -> {used target: [(file, include)]}
folder_edges = {}  # folder -> {included folder: (file, include)}
for root in sorted(owner):
    target = owner[root]
    for folder, _, names in sorted(os.walk(os.path.join(src, root))):
        here = os.path.relpath(folder, src)
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            shown = os.path.relpath(path, top)
            with open(path, encoding="utf-8") as f:
                includes = include_line.findall(f.read())
            for include in includes:
                if "/" not in include:
                    continue  # a file beside it
                first = include.split("/")[0]
                if first not in owner:
                    faults.append(f'{shown}: #include "{include}": no library of src/ holds '
                                  f"the folder {first}")
                    continue
                if owner[first] != target:
                    used.setdefault(target, {}).setdefault(owner[first], []).append(
                        (shown, include))
                there = os.path.dirname(include)
                if there != here:
                    folder_edges.setdefault(here, {}).setdefault(there, (shown, include))

for target in sorted(declared):
    if not any(t == target for t in owner.values()):
        continue  # a target that owns no folder of src/ (the core as a whole, the flags)
    links = {t: w for t, w in declared[target].items() if t in owner.values() and t != target}
    needs = used.get(target, {})
    for needed in sorted(needs):
        if needed not in links:
            for shown, include in needs[needed]:
                faults.append(f'{shown}: #include "{include}": {target} does not declare '
                              f"{needed}")
    for linked in sorted(links):
        if linked not in needs:
            faults.append(f"{links[linked]}: {target} declares {linked}, whose headers none of "
                          "its files include")


def strongly_connected(graph):
    """Tarjan's components of the folder graph, each a list of folders."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph.get(node, {})):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                top_node = stack.pop()
                on_stack.discard(top_node)
                component.append(top_node)
                if top_node == node:
                    break
            found.append(sorted(component))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def cycle_from(start, members):
    """The shortest chain of folders from start back to start inside one component."""
    paths, seen = [[start]], {start}
    while paths:
        path = paths.pop(0)
        for nxt in sorted(folder_edges.get(path[-1], {})):
            if nxt == start:
                return path + [start]
            if nxt in members and nxt not in seen:
                seen.add(nxt)
                paths.append(path + [nxt])
    return [start]


sys.setrecursionlimit(10000)
for component in strongly_connected(folder_edges):
    if len(component) < 2:
        continue
    chain = cycle_from(component[0], set(component))
    steps = [f'{folder_edges[a][b][0]} includes "{folder_edges[a][b][1]}"'
             for a, b in zip(chain, chain[1:])]
    faults.append(f"include cycle between folders {' -> '.join(chain)}: " + "; ".join(steps))

for fault in faults:
    print(fault)
if faults:
    print(f"check-layers: {len(faults)} fault(s)")
    sys.exit(1)
print(f"check-layers: {len(set(owner.values()))} libraries and programs link what they include")
PYTHON
