"""Tests of scripts/check-includes.py on small trees laid out under the project's own rule tables."""

import importlib.util
import io
import os
import shutil
import tempfile
import unittest
from contextlib import redirect_stdout

PROJECT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
module_spec = importlib.util.spec_from_file_location("check_includes", os.path.join(PROJECT, "scripts", "check-includes.py"))
check_includes = importlib.util.module_from_spec(module_spec)
module_spec.loader.exec_module(check_includes)


class TreeTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="check-includes-")
        os.makedirs(os.path.join(self.root, "docs"))
        shutil.copy(os.path.join(PROJECT, "docs", "architecture.md"), os.path.join(self.root, "docs"))

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, path, *includes):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write("#pragma once\n" + "".join(f'#include "{i}"\n' for i in includes))

    def run_check(self):
        out = io.StringIO()
        with redirect_stdout(out):
            code = check_includes.main(["--root", self.root])
        return code, out.getvalue()


class CheckIncludesTest(TreeTest):
    def test_an_include_against_the_order_is_refused_with_its_file_line_and_rule(self):
        self.write("src/platform/ui/Canvas.h")
        self.write("src/platform/input/TouchInput.h", "platform/math/Vector2.h", "platform/ui/Canvas.h")
        self.write("src/platform/input/Finger.h")
        with open(os.path.join(self.root, "src/platform/input/Finger.h"), "a", encoding="utf-8") as f:
            f.write("#include <vector>\n#include <platform/ui/Canvas.h>\n")
        self.write("src/platform/math/Vector2.h")
        code, out = self.run_check()
        self.assertEqual(code, 1)
        self.assertIn("src/platform/input/TouchInput.h:3: includes src/platform/ui/Canvas.h: "
                      "layer platform.input may not include layer platform.ui", out)
        self.assertIn("src/platform/input/Finger.h:3: includes src/platform/ui/Canvas.h", out)
        self.assertNotIn("Vector2", out)

    def test_includes_down_the_order_pass_through_every_layer_between(self):
        self.write("src/platform/math/Vector2.h")
        self.write("src/platform/input/TouchInput.h", "platform/math/Vector2.h")
        self.write("src/platform/ui/EventSystem.h", "platform/input/TouchInput.h")
        self.write("src/framework/ISavable.h", "platform/math/Vector2.h")
        self.write("src/persistence/SaveSystem.h", "framework/ISavable.h")
        self.write("src/board/Grid.h", "persistence/SaveSystem.h", "platform/ui/EventSystem.h")
        self.write("app/commands/Run.h", "board/Grid.h")
        self.write("tests/support/FrameworkTest.h", "persistence/SaveSystem.h")
        self.write("tests/platform/input/TouchInputTest.cpp", "platform/input/TouchInput.h", "support/FrameworkTest.h")
        self.write("tests/app/RunTest.cpp", "commands/Run.h")
        self.assertEqual(self.run_check(), (0, "check-includes: 10 files keep the layer order\n"))

    def test_the_framework_may_not_include_the_save_system_nor_the_game_the_app(self):
        self.write("src/persistence/SaveSystem.h")
        self.write("src/framework/BaseSystem.h", "persistence/SaveSystem.h")
        self.write("app/commands/Hud.h")
        self.write("src/ui/Hud.h", "commands/Hud.h")
        code, out = self.run_check()
        self.assertEqual(code, 1)
        self.assertIn("layer framework may not include layer persistence", out)
        self.assertIn("src/ui/Hud.h:2: includes app/commands/Hud.h: layer game may not include layer app", out)

    def test_test_folders_mirror_their_layer_and_only_tests_include_tests(self):
        self.write("src/board/Grid.h")
        self.write("tests/platform/ui/UiTestScene.h")
        self.write("tests/platform/input/TouchInputTest.cpp", "platform/ui/UiTestScene.h")
        self.write("src/platform/ui/Canvas.h", "platform/ui/UiTestScene.h")
        code, out = self.run_check()
        self.assertEqual(code, 1)
        self.assertIn("tests/platform/input/TouchInputTest.cpp:2: includes tests/platform/ui/UiTestScene.h: "
                      "layer platform.input may not include layer platform.ui", out)
        self.assertIn("src/platform/ui/Canvas.h:2: includes tests/platform/ui/UiTestScene.h: only tests", out)

    def test_a_folder_without_a_layer_is_refused(self):
        self.write("src/gadgets/Gadget.h")
        code, out = self.run_check()
        self.assertEqual(code, 1)
        self.assertIn("src/gadgets/Gadget.h:1: the folder src/gadgets has no layer", out)


class RuleTableTest(TreeTest):
    def write_rules(self, rows):
        with open(os.path.join(self.root, "docs", "architecture.md"), "w", encoding="utf-8") as f:
            f.write("<!-- include-rules: layers -->\n| Layer | Folders | May include |\n|---|---|---|\n")
            f.write("".join(rows) + "\n<!-- include-rules: tests -->\n| Test folder | May include as well |\n"
                    "|---|---|\n| `tests/x` | `a` |\n")

    def test_rules_that_name_no_layer_or_go_round_in_a_circle_stop_the_check(self):
        cases = {
            "unknown": ["| `a` | `src/a` | `b` |\n"],
            "circle": ["| `a` | `src/a` | `b` |\n", "| `b` | `src/b` | `c` |\n", "| `c` | `src/c` | `a` |\n"],
        }
        expected = {"unknown": "may include 'b', which is no layer", "circle": "include each other"}
        for name, rows in cases.items():
            with self.subTest(name):
                self.write_rules(rows)
                with self.assertRaises(check_includes.RuleError) as raised:
                    check_includes.Rules(os.path.join(self.root, "docs", "architecture.md"))
                self.assertIn(expected[name], str(raised.exception))


if __name__ == "__main__":
    unittest.main()
