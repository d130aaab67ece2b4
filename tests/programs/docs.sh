#!/usr/bin/env bash
# The code in docs/hosting.md is the examples' own: each block after a line
# "<!-- snippet: FILE NAME -->" holds exactly the lines between the two "// [NAME]" lines of FILE
# (both without their common indentation), so the page cannot drift from code that builds.
set -euo pipefail
source_dir=${VEMO_SOURCE_DIR:?VEMO_SOURCE_DIR names the source tree}
exec python3 - "$source_dir" <<'PY'
import pathlib, re, sys, textwrap

root = pathlib.Path(sys.argv[1])
page = root / "docs/hosting.md"
lines = page.read_text().splitlines()
failures = 0
snippets = 0
for number, line in enumerate(lines):
    found = re.fullmatch(r"<!-- snippet: (\S+) (\S+) -->", line.strip())
    if not found:
        continue
    snippets += 1
    source, name = found.groups()
    code = (root / source).read_text().splitlines()
    marks = [i for i, text in enumerate(code) if text.strip() == f"// [{name}]"]
    if len(marks) != 2:
        print(f"FAIL: {source} has {len(marks)} '// [{name}]' lines, not 2")
        failures += 1
        continue
    wanted = textwrap.dedent("\n".join(code[marks[0] + 1 : marks[1]]))
    if number + 1 >= len(lines) or not lines[number + 1].startswith("```"):
        print(f"FAIL: hosting.md line {number + 1}: no code block after the snippet mark")
        failures += 1
        continue
    end = next((i for i in range(number + 2, len(lines)) if lines[i].startswith("```")), None)
    shown = textwrap.dedent("\n".join(lines[number + 2 : end]))
    if shown != wanted:
        print(f"FAIL: hosting.md line {number + 1}: the block differs from {source} [{name}]; it is:")
        print(wanted)
        failures += 1
if snippets == 0:
    print("FAIL: hosting.md takes no code from the examples")
    failures += 1
if failures == 0:
    print(f"docs: the {snippets} blocks of hosting.md are the examples' code")
sys.exit(1 if failures else 0)
PY
