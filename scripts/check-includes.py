#!/usr/bin/env python3
"""Refuses an #include that runs against the layer order of docs/architecture.md.

The rule tables of that document are read as they stand, so the document and the check cannot disagree:
the layer table names each layer, its folders and the layers it may include (and, through them, what those
may include); the test table lets a test folder include more than the folder it mirrors. Every include of
src/, app/, tests/ and bench/ is resolved the way the compiler finds it (a quoted one in the including
file's folder first, then src/, app/ and tests/) and checked; one found in none of them is not ours.
Prints one line per refusal, "file:line: ...", and exits 1 when there is any.

    scripts/check-includes.py [--root DIR]
"""

import argparse
import fnmatch
import os
import re
import sys

SCANNED = ("src", "app", "tests", "bench")
INCLUDE_ROOTS = ("src", "app", "tests")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")
INCLUDE_LINE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
TABLE_MARK = re.compile(r"<!--\s*include-rules:\s*(layers|tests)\s*-->")
CODE = re.compile(r"`([^`]+)`")
SUPPORT = "tests/support"


class RuleError(Exception):
    """The rule tables themselves are wrong: the check cannot run."""


def read_tables(doc_path):
    """Rows of the tables that follow an include-rules mark, by kind; each row a list of cells."""
    tables = {"layers": [], "tests": []}
    kind = None
    with open(doc_path, encoding="utf-8") as doc:
        for line in doc:
            mark = TABLE_MARK.search(line)
            if mark:
                kind = mark.group(1)
                continue
            if kind is None:
                continue
            stripped = line.strip()
            if not stripped.startswith("|"):
                if tables[kind] and stripped == "":
                    kind = None  # the blank line after a table ends it
                continue
            cells = [cell.strip() for cell in stripped.strip("|").split("|")]
            if all(set(cell) <= set("-: ") for cell in cells):
                continue  # the line under the header
            tables[kind].append(cells)
    for kind, rows in tables.items():
        if not rows:
            raise RuleError(f"{doc_path}: no '{kind}' rule table (a table after <!-- include-rules: {kind} -->)")
        del rows[0]  # the header
    return tables


def names_in(cell):
    """The `code` names of a cell; a cell without any (e.g. "nothing") names none."""
    return CODE.findall(cell)


class Rules:
    def __init__(self, doc_path):
        tables = read_tables(doc_path)
        self.folders = {}  # folder -> layer
        self.direct = {}  # layer -> the layers it names
        for cells in tables["layers"]:
            if len(cells) < 3:
                raise RuleError(f"{doc_path}: a layer row needs a name, folders and what it may include: {cells}")
            layer_names = names_in(cells[0])
            if len(layer_names) != 1:
                raise RuleError(f"{doc_path}: a layer row names one layer: {cells[0]}")
            layer = layer_names[0]
            if layer in self.direct:
                raise RuleError(f"{doc_path}: layer {layer} is listed twice")
            self.direct[layer] = names_in(cells[2])
            for folder in names_in(cells[1]):
                self.folders[folder.rstrip("/")] = layer
        self.test_extras = {}  # test folder -> layers it may include as well
        for cells in tables["tests"]:
            for folder in names_in(cells[0]):
                self.test_extras[folder.rstrip("/")] = names_in(cells[1])
        for layer, named in list(self.direct.items()):
            self.direct[layer] = [self.expand(name, f"layer {layer}", doc_path) for name in named]
        for folder, named in self.test_extras.items():
            self.test_extras[folder] = [self.expand(name, f"test folder {folder}", doc_path) for name in named]
        self.allowed = {layer: self.closure(layer, doc_path) for layer in self.direct}

    def expand(self, name, where, doc_path):
        """A named layer, or a pattern such as `platform.*` for a family of layers, as a list of layers."""
        found = [layer for layer in self.direct if fnmatch.fnmatchcase(layer, name)]
        if not found:
            raise RuleError(f"{doc_path}: {where} may include '{name}', which is no layer")
        return found

    def closure(self, layer, doc_path):
        """Every layer `layer` may include: the ones it names and, in turn, theirs."""
        seen = set()
        stack = [(layer, (layer,))]
        while stack:
            current, path = stack.pop()
            for named_list in self.direct[current]:
                for named in named_list:
                    if named == layer:
                        raise RuleError(f"{doc_path}: the layers include each other: {' -> '.join(path + (named,))}")
                    if named not in seen:
                        seen.add(named)
                        stack.append((named, path + (named,)))
        return seen

    def folder_of(self, path):
        """The longest listed folder that holds `path` (a path relative to the root), or None."""
        parts = path.split("/")
        for end in range(len(parts) - 1, 0, -1):
            folder = "/".join(parts[:end])
            if folder in self.folders:
                return folder
        return None

    def layer_of(self, path):
        """The layer of a file, tests taking the layer of the src/ folder they mirror."""
        folder = self.folder_of(path)
        if folder is not None:
            return self.folders[folder]
        if path.startswith("tests/"):
            rest = path[len("tests/"):]
            for mirrored in (self.folder_of("src/" + rest), self.folder_of(rest)):  # tests/app mirrors app/
                if mirrored is not None:
                    return self.folders[mirrored]
        return None


def resolve(root, including, target, quoted):
    """Where the compiler finds an include, relative to the root; None for a header not of ours."""
    candidates = [os.path.join(os.path.dirname(including), target)] if quoted else []
    candidates += [os.path.join(base, target) for base in INCLUDE_ROOTS]
    for candidate in candidates:
        normal = os.path.normpath(candidate)
        if os.path.isfile(os.path.join(root, normal)):
            return normal.replace(os.sep, "/")
    return None


def check_file(root, rules, path):
    """The refused includes of one file, as printable lines."""
    problems = []
    layer = rules.layer_of(path)
    is_test = path.startswith("tests/")
    if layer is None:
        return [f"{path}:1: the folder {os.path.dirname(path)} has no layer in docs/architecture.md: add it to the "
                f"layer table"]
    allowed = {layer} | rules.allowed[layer]
    if is_test:
        for folder, extras in rules.test_extras.items():
            if path.startswith(folder + "/"):
                for family in extras:
                    for extra in family:
                        allowed |= {extra} | rules.allowed[extra]
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE_LINE.match(line)
            if not match:
                continue
            target = resolve(root, path, match.group(2), match.group(1) == '"')
            if target is None:
                continue
            if target.startswith("tests/") and not is_test and not path.startswith("bench/"):
                problems.append(f"{path}:{number}: includes {target}: only tests and benchmarks may include tests/")
                continue
            if is_test and target.startswith(SUPPORT + "/"):
                continue  # every test may use the shared fixtures
            target_layer = rules.layer_of(target)
            if target_layer is None:
                continue  # refused where that file itself is checked
            if target_layer not in allowed:
                problems.append(f"{path}:{number}: includes {target}: layer {layer} may not include "
                                f"layer {target_layer} (docs/architecture.md)")
    return problems


def sources(root):
    for top in SCANNED:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def main(argv):
    parser = argparse.ArgumentParser(description="Refuses includes against the layer order of docs/architecture.md.")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."),
                        help="the project folder (default: the one holding this script)")
    args = parser.parse_args(argv)
    root = os.path.abspath(args.root)
    try:
        rules = Rules(os.path.join(root, "docs", "architecture.md"))
    except (RuleError, OSError) as e:
        print(f"check-includes: {e}", file=sys.stderr)
        return 2
    problems = []
    count = 0
    for path in sources(root):
        count += 1
        problems += check_file(root, rules, path)
    for problem in problems:
        print(problem)
    if problems:
        print(f"check-includes: {len(problems)} refused in {count} files", file=sys.stderr)
        return 1
    print(f"check-includes: {count} files keep the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
