#!/usr/bin/env python3
"""Fails when a .cpp file under src/, tests/ or fuzz/ is compiled by no target.

The layers take every .cpp file of their folder, but a file in a folder that
no CMakeLists.txt reads (a new layer without its add_subdirectory line, a
subfolder) would silently never be built or tested. The compile commands of
the build folder list every file some target compiles.

Usage: sources_in_targets_test.py SOURCE_DIR BUILD_DIR
"""

import json
import pathlib
import sys


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    build = pathlib.Path(sys.argv[2]).resolve()
    commands = json.loads((build / "compile_commands.json").read_text(encoding="utf-8"))
    compiled = {(pathlib.Path(c["directory"]) / c["file"]).resolve() for c in commands}
    missing = []
    for folder in ("src", "tests", "fuzz"):
        for source in sorted((root / folder).rglob("*.cpp")):
            if source.resolve() not in compiled:
                missing.append(source.relative_to(root))
    for source in missing:
        print("%s: in no target" % source)
    print("%d files compiled, %d in no target" % (len(compiled), len(missing)))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
