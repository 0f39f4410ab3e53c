#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every relative link and image in the README and in docs/ points at a file
that exists. Usage: check_links.py [SOURCE_DIR]"""
import pathlib
import re
import sys
import urllib.parse

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
pages = [root / "README.md", *sorted((root / "docs").glob("*.md"))]
broken, checked = [], 0
for page in pages:
    # Code is not prose: its brackets are no links.
    text = re.sub(r"```.*?```|`[^`\n]*`", "", page.read_text(), flags=re.S)
    for target in re.findall(r"\]\(<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\)", text):
        if re.match(r"[a-z][a-z0-9+.-]*:", target) or target.startswith("#"):
            continue
        checked += 1
        if not (page.parent / urllib.parse.unquote(target.split("#")[0])).exists():
            broken.append(f"{page.relative_to(root)}: {target}")
print("\n".join(f"BROKEN: {link}" for link in broken))
print(f"{checked} relative links in {len(pages)} pages, {len(broken)} broken")
sys.exit(1 if broken else 0)
