#!/usr/bin/env python3
"""Runs the content checker on a copy of a fixture tree broken by one case file.

A case file holds tab-separated directives, one a line ("#" starts a comment):
  replace FILE LINE TEXT   the line (1-based) of FILE becomes TEXT
  append  FILE TEXT        TEXT is added as a new last line of FILE (empty TEXT: an empty line)
  remove  FILE             FILE is deleted
  expect  TEXT             the checker must fail and print TEXT
Without a case the fixture itself must pass.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile


def apply(root, directive):
    op, *args = directive.split("\t")
    path = os.path.join(root, args[0])
    if op == "remove":
        os.remove(path)
        return
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if op == "replace":
        lines[int(args[1]) - 1] = args[2]
    elif op == "append":
        lines.append(args[1] if len(args) > 1 else "")
    else:
        raise SystemExit(f"unknown directive '{op}'")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--checker", required=True)
    parser.add_argument("--base", required=True)
    parser.add_argument("--case")
    args = parser.parse_args()
    expected = []
    with tempfile.TemporaryDirectory() as tmp:
        root = os.path.join(tmp, "csv")
        shutil.copytree(args.base, root)
        if args.case:
            with open(args.case, encoding="utf-8") as f:
                for line in f.read().splitlines():
                    if not line or line.startswith("#"):
                        continue
                    if line.startswith("expect\t"):
                        expected.append(line.split("\t", 1)[1])
                    else:
                        apply(root, line)
        result = subprocess.run([sys.executable, args.checker, "--root", root, "--quiet"],
                                capture_output=True, text=True)
    output = result.stdout + result.stderr
    if not args.case:
        if result.returncode != 0:
            print(output)
            print("FAIL: the fixture should pass")
            return 1
        return 0
    if result.returncode != 1:
        print(output)
        print(f"FAIL: exit code {result.returncode}, expected 1")
        return 1
    missing = [text for text in expected if text not in output]
    if missing or not expected:
        print(output)
        print(f"FAIL: expected message(s) not printed: {missing or 'none given'}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
