#!/usr/bin/env python3
"""Checks that the build graph is explicit: every module, game folder and source is part of it for good.

    check_build_graph.py --source <repo>
    check_build_graph.py --self-test

In the CMake files (CMakeLists.txt and *.cmake, scripts run with `cmake -P` aside) it refuses:
  - an include() marked OPTIONAL: a missing or renamed file must fail the configure step;
  - a condition on whether a target exists (if(TARGET x), if(NOT TARGET x), elseif(... TARGET x));
  - a condition on whether a file of the source tree exists;
  - file(GLOB ...) and file(GLOB_RECURSE ...): sources are listed by name.
In the CMake files and the C++ sources it refuses ZV_HAS_* switches: a module is either linked or not.
Build settings (tests, benchmarks, fuzzers, sanitizers, warnings) stay free to switch parts on and off.
Standard library only.
"""

import argparse
import os
import re
import sys

SKIP_DIRS = {'.git', 'build'}
CPP_EXT = ('.cpp', '.cc', '.h', '.hpp')

# (pattern, what is wrong), matched against CMake text with comments removed.
CMAKE_RULES = (
    (re.compile(r'\binclude\s*\([^)]*\bOPTIONAL\b', re.I), 'optional include'),
    (re.compile(r'\b(?:else)?if\s*\([^)]*\bTARGET\b', re.I), 'condition on a target'),
    (re.compile(r'\b(?:else)?if\s*\([^)]*\bEXISTS\s+"?\$\{(?:CMAKE_SOURCE_DIR|CMAKE_CURRENT_SOURCE_DIR|'
                r'CMAKE_CURRENT_LIST_DIR|PROJECT_SOURCE_DIR)\}', re.I), 'condition on a source file'),
    (re.compile(r'\bfile\s*\(\s*GLOB(?:_RECURSE)?\b', re.I), 'globbed sources'),
    (re.compile(r'\bZV_HAS_\w+'), 'module switch'),
)
CPP_RULE = (re.compile(r'\bZV_HAS_\w+'), 'module switch')


def strip_cmake_comments(text):
    """CMake text with every '#' comment blanked (a '#' inside a quoted argument is kept)."""
    out = []
    for line in text.split('\n'):
        quoted = False
        cut = len(line)
        for i, c in enumerate(line):
            if c == '"' and (i == 0 or line[i - 1] != '\\'):
                quoted = not quoted
            elif c == '#' and not quoted:
                cut = i
                break
        out.append(line[:cut])
    return '\n'.join(out)


def is_script(text):
    """A file run with `cmake -P` (it says so in its first comment lines) is no part of the graph."""
    head = '\n'.join(text.split('\n')[:6])
    return 'Called by CTest with' in head or 'cmake -P' in head


def findings(path, text):
    """(line, what) for each refused form in one file."""
    found = []
    if path.endswith('.cmake') or os.path.basename(path) == 'CMakeLists.txt':
        if is_script(text):
            return found
        body = strip_cmake_comments(text)
        for pattern, what in CMAKE_RULES:
            for m in pattern.finditer(body):
                found.append((body.count('\n', 0, m.start()) + 1, what))
    elif path.endswith(CPP_EXT):
        pattern, what = CPP_RULE
        for m in pattern.finditer(text):
            found.append((text.count('\n', 0, m.start()) + 1, what))
    return sorted(found)


def scan(source):
    problems = []
    for root, dirs, files in os.walk(source):
        dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS and not d.startswith('build'))
        for name in sorted(files):
            path = os.path.join(root, name)
            if not (name.endswith('.cmake') or name == 'CMakeLists.txt' or name.endswith(CPP_EXT)):
                continue
            with open(path, encoding='utf-8', errors='replace') as f:
                text = f.read()
            for line, what in findings(path, text):
                problems.append(f'{os.path.relpath(path, source)}:{line}: {what}')
    return problems


def self_test():
    cases = (
        ('a.cmake', 'include(core/core.cmake)\n', []),
        ('a.cmake', 'include(core/core.cmake OPTIONAL)\n', ['optional include']),
        ('a.cmake', 'include(\n    x.cmake\n    OPTIONAL)\n', ['optional include']),
        ('a.cmake', 'install(DIRECTORY d/ DESTINATION share OPTIONAL)\n', []),
        ('a.cmake', 'if(TARGET eng_physics)\nendif()\n', ['condition on a target']),
        ('a.cmake', 'if(NOT TARGET PkgConfig::SDL2)\n', ['condition on a target']),
        ('a.cmake', 'if(ZV_BUILD_TESTS AND TARGET x)\n', ['condition on a target']),
        ('a.cmake', 'elseif(TARGET x)\n', ['condition on a target']),
        ('a.cmake', 'add_test(NAME t COMMAND $<TARGET_FILE:zorvel>)\n', []),
        ('a.cmake', 'if(ZV_BUILD_TESTS)\n', []),
        ('a.cmake', 'if(EXISTS ${CMAKE_SOURCE_DIR}/core/core.cmake)\n', ['condition on a source file']),
        ('a.cmake', 'if(EXISTS "${CMAKE_CURRENT_LIST_DIR}/x.cpp")\n', ['condition on a source file']),
        ('a.cmake', 'if(NOT EXISTS ${shot})\n', []),
        ('a.cmake', 'file(GLOB srcs src/*.cpp)\n', ['globbed sources']),
        ('a.cmake', 'file(GLOB_RECURSE srcs src/*.cpp)\n', ['globbed sources']),
        ('a.cmake', 'target_compile_definitions(x PRIVATE ZV_HAS_PHYSICS)\n', ['module switch']),
        ('a.cmake', '# if(TARGET x) is not how we do it\n', []),
        ('a.cmake', 'set(X "a#b") # include(x OPTIONAL)\n', []),
        ('CMakeLists.txt', 'include(game.cmake OPTIONAL)\n', ['optional include']),
        ('s.cmake', '# Runs it. Called by CTest with\n# -DX=...\nif(NOT EXISTS ${CMAKE_CURRENT_LIST_DIR}/a)\n', []),
        ('a.cpp', '#ifdef ZV_HAS_PHYSICS\n#endif\n', ['module switch']),
        ('a.h', '#include "eng/physics/PhysicsWorld.h"\n', []),
        ('a.py', 'ZV_HAS_X = 1\n', []),
    )
    failed = 0
    for path, text, expected in cases:
        got = [what for _, what in findings(path, text)]
        if got != expected:
            failed += 1
            print(f'FAIL {path} {text!r}: expected {expected}, got {got}')
    print(f'{len(cases) - failed} passed, {failed} failed')
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--source')
    parser.add_argument('--self-test', action='store_true')
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if not args.source:
        parser.error('--source is needed')
    problems = scan(args.source)
    for p in problems:
        print(p)
    if problems:
        print(f'{len(problems)} place(s) make the build graph depend on what happens to be there; '
              'include, link and list every part unconditionally')
        return 1
    print('build graph: explicit')
    return 0


if __name__ == '__main__':
    sys.exit(main())
