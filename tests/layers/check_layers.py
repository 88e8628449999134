#!/usr/bin/env python3
"""Checks that every include of engine/, src/ and examples/ points down the floors.

engine/   base <- render, platform <- the scene room (scene action input ui core); only render and
          platform see SDL, only platform sees SQLite, curl and JNI; nothing of src/ or app/.
src/      core <- bridge <- ui <- shell <- the tabs <- root; a tab uses another only where the
          table below allows it; no SDL, SQLite, curl or JNI header, nothing of app/.
examples/ the engine only.
app/, tests/, bench/, fuzz/ and tools/ may include what they need.

Prints one line per forbidden include and exits 1 when there is any.
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")

# The engine's floors: the folders each folder may include besides itself.
SCENE_ROOM = {"scene", "action", "input", "ui", "core"}
ENGINE_ALLOWED = {
    "base": {"base"},
    "render": {"base", "render"},
    "platform": {"base", "platform"},
}
for folder in SCENE_ROOM:
    ENGINE_ALLOWED[folder] = {"base", "render"} | SCENE_ROOM

# The outside libraries and which engine folders may see them.
LIBRARIES = {
    "SDL": (re.compile(r"^SDL2?[/_.]|^SDL$"), {"render", "platform"}),
    "SQLite": (re.compile(r"^sqlite3"), {"platform"}),
    "curl": (re.compile(r"^curl/"), {"platform"}),
    "JNI": (re.compile(r"^jni(_md)?\.h$"), {"platform"}),
}

# The game's floors, lowest first; the tabs share one floor.
TABS = ("hire", "hunt", "recipe", "city", "company", "info")
GAME_RANK = {"core": 0, "bridge": 1, "ui": 2, "shell": 3, "root": 5}
GAME_RANK.update({tab: 4 for tab in TABS})
# The shared views one tab may use from another.
SIDEWAYS = {
    "recipe": {"hire", "hunt"},
    "company": {"hunt"},
    "city": {"company"},
    "info": {"hire", "hunt"},
}


def included_path(root, including, target):
    """The repository path of a quoted include, or None for a header from elsewhere."""
    if target.split("/")[0] in ("engine", "src", "app", "examples"):
        return target
    local = os.path.normpath(os.path.join(os.path.dirname(including), target))
    if os.path.exists(os.path.join(root, local)):
        return local.replace(os.sep, "/")
    return None


def library_of(target):
    for name, (pattern, _) in LIBRARIES.items():
        if pattern.search(target):
            return name
    return None


def engine_problem(folder, target, path):
    library = library_of(target)
    if library:
        if folder not in LIBRARIES[library][1]:
            return f"engine/{folder} may not include the {library} header {target}"
        return None
    if path is None:
        return None
    parts = path.split("/")
    if parts[0] != "engine":
        return f"the engine may not include {path}"
    if len(parts) > 2 and parts[1] not in ENGINE_ALLOWED.get(folder, {folder}):
        return f"engine/{folder} may not include {path} (a floor above or beside it)"
    return None


def game_problem(folder, target, path):
    library = library_of(target)
    if library:
        return f"the game may not include the {library} header {target}; use the engine"
    if path is None:
        return None
    parts = path.split("/")
    if parts[0] in ("app", "examples"):
        return f"the game may not include {path}"
    if parts[0] != "src" or len(parts) < 3 or parts[1] == folder:
        return None
    other = parts[1]
    if other not in GAME_RANK or folder not in GAME_RANK:
        return f"src/{folder} includes {path} of an unknown floor"
    if GAME_RANK[other] < GAME_RANK[folder]:
        return None
    if GAME_RANK[other] == GAME_RANK[folder] and other in SIDEWAYS.get(folder, set()):
        return None
    if GAME_RANK[other] == GAME_RANK[folder]:
        return f"src/{folder} may not include {path} (another tab)"
    return f"src/{folder} may not include {path} (a higher floor)"


def example_problem(target, path):
    library = library_of(target)
    if library:
        return f"an example may not include the {library} header {target}; use the engine"
    if path is not None and path.split("/")[0] in ("src", "app"):
        return f"an example may not include {path}; it shows the engine alone"
    return None


def problem(root, relative, target, quoted):
    path = included_path(root, relative, target) if quoted else None
    parts = relative.split("/")
    if parts[0] == "engine" and len(parts) > 2:
        return engine_problem(parts[1], target, path)
    if parts[0] == "src" and len(parts) > 2:
        return game_problem(parts[1], target, path)
    if parts[0] == "examples":
        return example_problem(target, path)
    return None


def check(root):
    problems = []
    for top in ("engine", "src", "examples"):
        for folder, _, files in sorted(os.walk(os.path.join(root, top))):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                full = os.path.join(folder, name)
                relative = os.path.relpath(full, root).replace(os.sep, "/")
                with open(full, encoding="utf-8") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        found = problem(root, relative, match.group(2), match.group(1) == '"')
                        if found:
                            problems.append(f"{relative}:{number}: {found}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="the repository")
    problems = check(parser.parse_args().root)
    for line in problems:
        print(line)
    if problems:
        print(f"{len(problems)} forbidden include(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
