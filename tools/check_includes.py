#!/usr/bin/env python3
"""Checks the include lines of the product folders: every include goes down the
subsystem order (foundation < elements < printing < records < designer < app; the
barcode engine stands alone), and no two folders include each other, directly or
round a loop. Prints each offence and exits 1 when there is any.

    check_includes.py [SOURCE_ROOT]
"""
import os
import re
import sys

ORDER = ["foundation", "elements", "printing", "records", "designer", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def subsystem(path):
    if path.startswith("elements/barcode/"):
        return "elements/barcode"
    return path.split("/", 1)[0]


def allowed(src, dst):
    if src == dst:
        return True
    if src == "elements/barcode":
        return False  # the engine knows nothing of ours
    if dst == "elements/barcode":
        return ORDER.index(subsystem_root(src)) >= ORDER.index("elements")
    return ORDER.index(dst) < ORDER.index(src)


def subsystem_root(s):
    return "elements" if s == "elements/barcode" else s


def cycles(edges):
    index, low, stack, on, found, counter = {}, {}, [], set(), [], [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on.discard(w)
                comp.append(w)
                if w == v:
                    break
            if len(comp) > 1:
                found.append(sorted(comp))

    sys.setrecursionlimit(10000)
    for v in sorted(set(edges) | {w for ws in edges.values() for w in ws}):
        if v not in index:
            visit(v)
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    os.chdir(root)
    files = [os.path.join(d, n) for top in ORDER if os.path.isdir(top)
             for d, _, names in os.walk(top) for n in names if n.endswith((".h", ".cpp"))]
    known = {os.path.normpath(f) for f in files}
    edges, offences = {}, []
    for f in sorted(files):
        with open(f, encoding="utf-8", errors="replace") as text:
            for inc in INCLUDE.findall(text.read()):
                target = next((c for c in (os.path.normpath(inc),
                                           os.path.normpath(os.path.join(os.path.dirname(f), inc)))
                               if c in known), None)
                if not target:
                    continue
                a, b = os.path.dirname(os.path.normpath(f)), os.path.dirname(target)
                if a != b:
                    edges.setdefault(a, set()).add(b)
                if not allowed(subsystem(os.path.normpath(f)), subsystem(target)):
                    offences.append(f"{f} includes {target}: against the subsystem order")
    for loop in cycles(edges):
        offences.append("folders include each other: " + " <-> ".join(loop))
    for o in offences:
        print(o)
    print(f"{len(known)} files, {len(offences)} offences")
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main())
