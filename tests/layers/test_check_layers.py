#!/usr/bin/env python3
"""The layer checker on small trees: each forbidden include is named, the allowed ones pass."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layers.py")

# Headers the includes below point at.
TREE = [
    "engine/base/Log.h",
    "engine/render/Renderer.h",
    "engine/platform/SettingsStore.h",
    "engine/scene/Node.h",
    "engine/core/Director.h",
    "src/core/VeskUtil.h",
    "src/bridge/VeskWebView.h",
    "src/ui/ViewHelper.h",
    "src/shell/BaseScene.h",
    "src/hire/HireScene.h",
    "src/hunt/HuntScene.h",
    "src/recipe/RecipeScene.h",
    "src/city/CityScene.h",
    "src/company/MyCompanyView.h",
    "src/info/InfoScene.h",
    "src/root/RootScene.h",
    "app/AppRuntime.h",
]

# (file, include line, the problem's words or None when allowed)
CASES = [
    ("engine/scene/Label.cpp", "#include <SDL_ttf.h>", "engine/scene may not include the SDL"),
    ("engine/core/Director.cpp", "#include <SDL.h>", "engine/core may not include the SDL"),
    ("engine/render/Renderer.cpp", "#include <SDL.h>", None),
    ("engine/render/Texture.cpp", "#include <sqlite3.h>", "engine/render may not include the SQLite"),
    ("engine/platform/SettingsStore.cpp", "#include <sqlite3.h>", None),
    ("engine/platform/HttpClient.cpp", "#include <curl/curl.h>", None),
    ("engine/platform/JvmHost.cpp", "#include <jni.h>", None),
    ("engine/base/Clock.cpp", '#include "engine/scene/Node.h"', "engine/base may not include"),
    ("engine/render/Texture.cpp", '#include "engine/scene/Node.h"', "engine/render may not include"),
    ("engine/platform/AudioEngine.cpp", '#include "engine/render/Renderer.h"', "engine/platform"),
    ("engine/scene/Node.cpp", '#include "engine/platform/SettingsStore.h"', "engine/scene"),
    ("engine/scene/Node.cpp", '#include "engine/core/Director.h"', None),
    ("engine/core/Director.cpp", '#include "engine/render/Renderer.h"', None),
    ("engine/scene/Node.cpp", '#include "src/core/VeskUtil.h"', "the engine may not include src/"),
    ("engine/base/Log.cpp", '#include "app/AppRuntime.h"', "the engine may not include app/"),
    ("src/core/VeskUtil.cpp", "#include <SDL.h>", "the game may not include the SDL"),
    ("src/ui/ViewHelper.cpp", "#include <sqlite3.h>", "the game may not include the SQLite"),
    ("src/bridge/VeskWebView.cpp", "#include <curl/curl.h>", "the game may not include the curl"),
    ("src/bridge/VeskWebView.cpp", "#include <jni.h>", "the game may not include the JNI"),
    ("src/core/VeskUtil.cpp", '#include "src/root/RootScene.h"', "(a higher floor)"),
    ("src/core/VeskUtil.cpp", '#include "src/ui/ViewHelper.h"', "(a higher floor)"),
    ("src/ui/ViewHelper.cpp", '#include "src/shell/BaseScene.h"', "(a higher floor)"),
    ("src/shell/BaseScene.cpp", '#include "src/hire/HireScene.h"', "(a higher floor)"),
    ("src/hire/HireScene.cpp", '#include "src/root/RootScene.h"', "(a higher floor)"),
    ("src/hire/HireScene.cpp", '#include "src/hunt/HuntScene.h"', "(another tab)"),
    ("src/hunt/HuntScene.cpp", '#include "src/recipe/RecipeScene.h"', "(another tab)"),
    ("src/company/MyCompanyView.cpp", '#include "src/city/CityScene.h"', "(another tab)"),
    ("src/info/InfoScene.cpp", '#include "src/city/CityScene.h"', "(another tab)"),
    ("src/recipe/RecipeScene.cpp", '#include "src/hire/HireScene.h"', None),
    ("src/recipe/RecipeScene.cpp", '#include "src/hunt/HuntScene.h"', None),
    ("src/company/MyCompanyView.cpp", '#include "src/hunt/HuntScene.h"', None),
    ("src/city/CityScene.cpp", '#include "src/company/MyCompanyView.h"', None),
    ("src/info/InfoScene.cpp", '#include "src/hire/HireScene.h"', None),
    ("src/root/RootScene.cpp", '#include "src/city/CityScene.h"', None),
    ("src/shell/BaseScene.cpp", '#include "src/bridge/VeskWebView.h"', None),
    ("src/shell/BaseScene.cpp", '#include "../root/RootScene.h"', "(a higher floor)"),
    ("src/core/VeskUtil.cpp", '#include "app/AppRuntime.h"', "the game may not include app/"),
    ("examples/demo/DemoScene.cpp", '#include "src/ui/ViewHelper.h"', "an example may not"),
    ("examples/demo/DemoScene.cpp", '#include "engine/scene/Node.h"', None),
    ("app/DesktopLoop.cpp", "#include <SDL.h>", None),
    ("app/AppRuntime.cpp", '#include "src/root/RootScene.h"', None),
]


class LayerCheckerTest(unittest.TestCase):
    def run_checker(self, files):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as out:
                    out.write(text)
            done = subprocess.run([sys.executable, CHECKER, "--root", root],
                                  capture_output=True, text=True)
            return done.returncode, done.stdout

    def test_each_case(self):
        for path, line, words in CASES:
            with self.subTest(path=path, line=line):
                files = {header: "#pragma once\n" for header in TREE}
                files[path] = "// a source\n" + line + "\n"
                code, out = self.run_checker(files)
                if words is None:
                    self.assertEqual((code, out), (0, ""))
                else:
                    self.assertEqual(code, 1)
                    self.assertIn(f"{path}:2: ", out)
                    self.assertIn(words, out)

    def test_reports_every_problem_of_a_file(self):
        files = {header: "#pragma once\n" for header in TREE}
        files["src/core/VeskUtil.cpp"] = ('#include "src/root/RootScene.h"\n#include <SDL.h>\n'
                                          '#include "engine/scene/Node.h"\n')
        code, out = self.run_checker(files)
        self.assertEqual(code, 1)
        self.assertEqual(len(out.splitlines()), 2)


if __name__ == "__main__":
    unittest.main()
