#!/usr/bin/env python3
"""The include check on small trees made for each case: it passes a tree that
keeps its rules and fails, naming the place, each kind of breach."""
import importlib.util
import os
import tempfile
import unittest

_spec = importlib.util.spec_from_file_location(
    "include_check", os.path.join(os.path.dirname(os.path.abspath(__file__)), "include_check.py")
)
include_check = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(include_check)

RULES = """# Architecture

## Who may include whom

| Folder | What it holds | May include |
|---|---|---|
| `base/` | the bottom | nothing |
| `screen/` | the terminal | `base/calendar.h` |
| `maths/` | calculations | `base/` |
| `front/` | a front end | `base/`, `maths/`, `screen/` |

## Something else

| `maths/` | not a rule, another section | `front/` |
"""


class Tree:
    def __init__(self, rules=RULES):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        self.put("ARCHITECTURE.md", rules)
        for folder in ("base", "screen", "maths", "front", "tests"):
            self.put(folder + "/CMakeLists.txt", "")

    def put(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def problems(self):
        return include_check.check(self.root)[0]


class IncludeCheck(unittest.TestCase):
    def setUp(self):
        self.tree = Tree()
        self.tree.put("base/calendar.h", "#pragma once\n")
        self.tree.put("base/state.h", '#pragma once\n#include "base/calendar.h"\n')
        self.tree.put("screen/grid.cpp", '#include "screen/grid.h"\n#include <vector>\n#include "base/calendar.h"\n')
        self.tree.put("maths/sun.cpp", '#include "base/state.h"\n')
        self.tree.put("front/table.cpp", '#include "maths/sun.h"\n#include "screen/grid.h"\n')
        # Tests may reach any folder.
        self.tree.put("tests/front/table_test.cpp", '#include "front/table.h"\n#include "helper.h"\n')

    def tearDown(self):
        self.tree.dir.cleanup()

    def test_a_tree_that_keeps_its_rules_passes(self):
        problems, summary = include_check.check(self.tree.root)
        self.assertEqual(problems, [])
        self.assertIn("6 includes in 5 files of 4 folders", summary)

    def test_a_forbidden_include_is_named_with_its_place_and_the_rule(self):
        self.tree.put("maths/moon.cpp", '#include "base/state.h"\n\n  #  include "screen/grid.h"\n')
        self.assertEqual(
            self.tree.problems(),
            ['maths/moon.cpp:3: #include "screen/grid.h" is forbidden: maths/ may include base/'],
        )

    def test_a_single_header_rule_allows_that_header_alone(self):
        self.tree.put("screen/keys.cpp", '#include "base/state.h"\n')
        self.assertEqual(
            self.tree.problems(),
            ['screen/keys.cpp:1: #include "base/state.h" is forbidden: screen/ may include base/calendar.h'],
        )

    def test_a_folder_that_may_include_nothing_says_so(self):
        self.tree.put("base/clock.h", '#include "maths/sun.h"\n')
        problems = self.tree.problems()
        self.assertIn('base/clock.h:1: #include "maths/sun.h" is forbidden: base/ may include nothing of the project', problems)

    def test_an_include_without_its_folder_is_refused(self):
        self.tree.put("front/menu.cpp", '#include "table.h"\n')
        self.assertEqual(self.tree.problems(), ['front/menu.cpp:1: #include "table.h" names no folder'])

    def test_a_source_folder_without_a_row_is_refused(self):
        self.tree.put("extra/CMakeLists.txt", "")
        self.tree.put("extra/x.cpp", '#include "base/state.h"\n')
        self.assertEqual(self.tree.problems(), ["extra/ has no row in the rules table of ARCHITECTURE.md"])

    def test_rules_that_allow_a_cycle_are_refused(self):
        tree = Tree(RULES.replace("| `maths/` | calculations | `base/` |", "| `maths/` | calculations | `base/`, `front/` |"))
        try:
            self.assertEqual(
                tree.problems(), ["rules: the allowed includes go round in a cycle: front/ -> maths/ -> front/"]
            )
        finally:
            tree.dir.cleanup()

    def test_code_whose_folders_include_each_other_in_a_cycle_is_refused(self):
        self.tree.put("maths/moon.cpp", '#include "front/table.h"\n')
        problems = self.tree.problems()
        self.assertIn("the folders include each other in a cycle: front/ -> maths/ -> front/", problems)

    def test_a_rule_naming_a_folder_without_a_row_is_refused(self):
        tree = Tree(RULES.replace("| `base/` | the bottom | nothing |", "| `base/` | the bottom | `lost/` |"))
        try:
            self.assertEqual(tree.problems(), ["rules: base/ may include lost/, which has no row of its own"])
        finally:
            tree.dir.cleanup()

    def test_a_missing_table_is_refused(self):
        tree = Tree("# Architecture\n\nNo rules here.\n")
        try:
            self.assertEqual(len(tree.problems()), 1)
            self.assertIn("no rules table", tree.problems()[0])
        finally:
            tree.dir.cleanup()


if __name__ == "__main__":
    unittest.main()
