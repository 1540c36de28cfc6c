#!/usr/bin/env python3
"""Checks the include rules that ARCHITECTURE.md states.

The rules are the table under "## Who may include whom" in ARCHITECTURE.md:
one row per folder, its last column the folders (`astro/`) or single headers
(`shared/civil_date.h`) it may include besides its own. The table is read
from the note itself, so the note and the check cannot drift apart.

Every source folder (a top-level folder with a CMakeLists.txt, but not
tests/, bench/, tools/ or man/) must have a row. Every quoted include in it
must name its folder ("core/state.h") and be one its row allows. The rules
themselves must leave the folders in layers: a cycle among the allowed
includes is refused, and so is a cycle among the includes the code has.

    include_check.py [SOURCE_ROOT]

Prints what it found wrong and exits 1, or one summary line and exits 0.
"""
import os
import re
import sys

RULES_HEADING = "## Who may include whom"
NOT_SOURCE = {"tests", "bench", "tools", "man"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ROW = re.compile(r"^\|\s*`([a-z0-9_]+)/`\s*\|.*\|([^|]*)\|\s*$")
ENTRY = re.compile(r"`([a-z0-9_]+)/([^`]*)`")


def read_rules(note_path):
    """{folder: {"folders": set, "headers": set}} from the note's table."""
    rules = {}
    inside = False
    with open(note_path, encoding="utf-8") as note:
        for line in note:
            if line.startswith("## "):
                inside = line.strip() == RULES_HEADING
                continue
            if not inside:
                continue
            m = ROW.match(line.strip())
            if not m:
                continue
            folders, headers = set(), set()
            for folder, rest in ENTRY.findall(m.group(2)):
                if rest:
                    headers.add(folder + "/" + rest)
                else:
                    folders.add(folder)
            rules[m.group(1)] = {"folders": folders, "headers": headers}
    return rules


def source_folders(root):
    return sorted(
        d
        for d in os.listdir(root)
        if not d.startswith(".")
        and d not in NOT_SOURCE
        and os.path.isfile(os.path.join(root, d, "CMakeLists.txt"))
    )


def source_files(root, folder):
    """Every source file of the folder, relative to root."""
    for base, dirs, files in os.walk(os.path.join(root, folder)):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(base, name), root)


def includes(root, path):
    """(line number, included name) of every quoted include of the file."""
    with open(os.path.join(root, path), encoding="latin-1") as source:
        for number, line in enumerate(source, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1)


def find_cycle(graph):
    """One cycle of the graph {node: set(node)} as a list of nodes, or None."""
    state = {}  # node -> "open" while on the path, "done" after
    path = []

    def visit(node):
        state[node] = "open"
        path.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        path.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def judge(folder, rule, name, used):
    """What is wrong with the include of name in folder, or None; notes the
    folder it reaches in used."""
    if "/" not in name:
        return '#include "%s" names no folder' % name
    target = name.split("/")[0]
    if target == folder:
        return None
    used.add(target)
    if target in rule["folders"] or name in rule["headers"]:
        return None
    may = sorted(f + "/" for f in rule["folders"]) + sorted(rule["headers"])
    return '#include "%s" is forbidden: %s/ may include %s' % (
        name,
        folder,
        ", ".join(may) if may else "nothing of the project",
    )


def check(root):
    """(problems, summary) for the tree at root."""
    note = os.path.join(root, "ARCHITECTURE.md")
    if not os.path.isfile(note):
        return ["ARCHITECTURE.md is missing"], ""
    rules = read_rules(note)
    if not rules:
        return ['ARCHITECTURE.md has no rules table under "%s"' % RULES_HEADING], ""
    problems = []

    allowed_graph = {}
    for folder, rule in rules.items():
        named = rule["folders"] | {h.split("/")[0] for h in rule["headers"]}
        for other in sorted(named - set(rules)):
            problems.append("rules: %s/ may include %s/, which has no row of its own" % (folder, other))
        allowed_graph[folder] = named - {folder}
    cycle = find_cycle(allowed_graph)
    if cycle:
        problems.append("rules: the allowed includes go round in a cycle: %s" % " -> ".join(c + "/" for c in cycle))

    used_graph = {}
    files = includes_seen = 0
    for folder in source_folders(root):
        rule = rules.get(folder)
        if rule is None:
            problems.append("%s/ has no row in the rules table of ARCHITECTURE.md" % folder)
            continue
        used = used_graph.setdefault(folder, set())
        for path in source_files(root, folder):
            files += 1
            for number, name in includes(root, path):
                includes_seen += 1
                problem = judge(folder, rule, name, used)
                if problem:
                    problems.append("%s:%d: %s" % (path, number, problem))
    cycle = find_cycle(used_graph)
    if cycle:
        problems.append("the folders include each other in a cycle: %s" % " -> ".join(c + "/" for c in cycle))

    summary = "include rules hold: %d includes in %d files of %d folders" % (includes_seen, files, len(used_graph))
    return problems, summary


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    problems, summary = check(os.path.abspath(root))
    for p in problems:
        print(p)
    if problems:
        return 1
    print(summary)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
