#!/usr/bin/env python3
"""Checks that the figures the tests copied from tools/season_reference.py are
still what the tool gives.

A copy is marked in a test source by a comment line followed by the block
that holds it (from the first opening brace after it to the brace that closes
it):

  // tools/season_reference.py DESIGN: LABEL...
      the figures of DESIGN as the tool prints them, for each LABEL in turn:
      a whole label (T(1,2), AverageFlow), a group (SP, T, Q, P, V) for all
      of its figures in the tool's order, Summary for the four summary
      figures, or all for every figure. The block's string literals that are
      figures (digits with a point, or n/a) must be exactly those.

  // tools/season_reference.py --screen DESIGN, rows A to B.
      the block's string literals must be rows A to B of the tool's screen.

Usage: season_reference_copies_test.py SOURCE_DIR
"""

import pathlib
import re
import subprocess
import sys

FIGURE_MARK = re.compile(r"//\s*tools/season_reference\.py ([a-z0-9_]+): ([A-Za-z0-9(), ]+)$")
SCREEN_MARK = re.compile(r"//\s*tools/season_reference\.py --screen ([a-z0-9_]+), rows (\d+) to (\d+)\.$")
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
FIGURE = re.compile(r"^(-?[0-9]+\.[0-9]+|n/a)$")


def block_after(lines, start):
    """The text from line `start` to the end of the first balanced {...}."""
    depth = 0
    seen = False
    text = []
    for line in lines[start:]:
        code = LITERAL.sub('""', line).split("//")[0]
        text.append(line)
        for ch in code:
            if ch == "{":
                depth += 1
                seen = True
            elif ch == "}" and seen:
                depth -= 1
        if seen and depth <= 0:
            break
    return "\n".join(text)


def tool(root, args):
    out = subprocess.run([sys.executable, str(root / "tools" / "season_reference.py")] + args,
                         check=True, capture_output=True, text=True).stdout
    return out.splitlines()


def figures_of(root, design):
    figures = []
    for line in tool(root, [design])[1:]:
        label, value = line.split(None, 1)
        figures.append((label, value.strip()))
    return figures


GROUPS = {"SP", "T", "Q", "P", "V"}
SUMMARY = ["AverageFlow", "OverallDuty", "YearlyCost", "AverageVer"]


def wanted(figures, labels):
    values = []
    for label in labels:
        if label == "all":
            values += [v for _, v in figures]
        elif label == "Summary":
            values += wanted(figures, SUMMARY)
        elif label in GROUPS:
            values += [v for name, v in figures if name.split("(")[0] == label]
        else:
            values += [v for name, v in figures if name == label]
    return values


def main():
    root = pathlib.Path(sys.argv[1])
    failures = 0
    checked = 0
    for source in sorted((root / "tests").rglob("*.cpp")):
        lines = source.read_text(encoding="utf-8").splitlines()
        for number, line in enumerate(lines):
            place = "%s:%d" % (source.relative_to(root), number + 1)
            figure = FIGURE_MARK.search(line.strip())
            screen = SCREEN_MARK.search(line.strip())
            if not figure and not screen:
                continue
            block = block_after(lines, number + 1)
            literals = [bytes(m, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")
                        for m in LITERAL.findall(block)]
            if figure:
                design, labels = figure.group(1), figure.group(2).split()
                expected = wanted(figures_of(root, design), labels)
                got = [text for text in literals if FIGURE.match(text)]
            else:
                design = screen.group(1)
                first, last = int(screen.group(2)), int(screen.group(3))
                rows = tool(root, ["--screen", design])
                rows = rows[len(rows) - 25:]
                expected = rows[first - 1:last]
                got = literals
            checked += 1
            if got != expected:
                failures += 1
                print("%s: the copy of %s differs from the tool" % (place, design))
                for g, e in zip(got + [None] * len(expected), expected + [None] * len(got)):
                    if g != e:
                        print("  copied %r, the tool gives %r" % (g, e))
    if checked == 0:
        print("no copies of the tool's figures found")
        return 1
    print("%d copies checked, %d differ" % (checked, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
