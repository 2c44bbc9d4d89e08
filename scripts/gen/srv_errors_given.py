#!/usr/bin/env python3
"""Collects the messages that screens' descriptions fix for database names.

Input: the paths of text files. Picks up
  - table rows "| ... | "NAME" | "MESSAGE" |" (names in backquotes too, and
    cells listing several names against as many messages, in order);
  - inline pairs "NAME": "MESSAGE") and list items `NAME` ...: "MESSAGE";
and writes srv_errors_given.txt beside this script: NAME "MESSAGE" per line,
read by srv_errors_fa.py before any rule. Only names of the translators'
lists are kept: --lists names the text that srv_errors.py reads.
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from srv_errors import parse_lists  # noqa: E402

NAME = r'[`"]((?:CK__|IX__|PK__|Check|CHK_|_)[A-Za-z0-9_]+)[`"]'
PERSIAN = re.compile("[\u0600-\u06ff]")


def collect(text, names, out):
    def add(n, t):
        if n in names and PERSIAN.search(t):
            out.setdefault(n, t)

    for line in text.splitlines():
        if line.startswith("|"):
            cells = [c.strip() for c in line.strip()[1:-1].split(" | ")]
            for i, c in enumerate(cells[:-1]):
                ns = re.findall(NAME, c)
                if not ns or re.sub(NAME, "", c).strip(" ,"):
                    continue
                nxt = cells[i + 1]
                m = re.fullmatch(r'"(.*)"(?:\s*\([^"]*\))?', nxt)
                if len(ns) == 1 and m:
                    add(ns[0], m.group(1))
                elif len(ns) > 1:
                    ts = re.findall(r'"((?:[^"\\]|\\.)*)"', nxt)
                    if len(ts) == len(ns):
                        for n, t in zip(ns, ts):
                            add(n, t)
            continue
        for m in re.finditer(NAME + r'\)?:\s*"(.*?)"(?=\)|;|$)', line):
            add(m.group(1), m.group(2))
        m = re.match(r"^\s*-\s.*?" + NAME + r'[^"`:]{0,120}?:\s*"(.*)"[;.]?\s*$', line)
        if m and "`" not in m.group(2):
            add(m.group(1), m.group(2))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--lists", required=True)
    ap.add_argument("inputs", nargs="+")
    args = ap.parse_args()
    lists = parse_lists(open(args.lists, encoding="utf-8").read())
    names = {name for items in lists.values() for _, name in items}
    out = {}
    for p in args.inputs:
        collect(open(p, encoding="utf-8").read(), names, out)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "srv_errors_given.txt")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for n in sorted(out):
            f.write('%s "%s"\n' % (n, out[n]))
    print("%d messages" % len(out), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
