#!/usr/bin/env python3
"""Makes a database as older versions of the program left it: the current schema
script without what the schema upgrade adds (the print history's LINKID column and
its index, the operation-log table PP_Log with its index and generator, the area
generators GEN_PP_COUNTY and GEN_PP_CITY) and without the upgrade marks.

    make_old_schema.py SCHEMA_SQL DATABASE          creates DATABASE with isql-fb
    make_old_schema.py SCHEMA_SQL --print           writes the script to stdout

DATABASE must not exist. Exits 1 when a piece to take out is not found in the script,
so that a changed schema cannot pass for an old one unnoticed.
"""
import os
import re
import subprocess
import sys
import tempfile

# Lines taken out whole: (pattern, what it is).
REMOVED_LINES = [
    (r"^CREATE SEQUENCE GEN_PP_LOG;$", "generator GEN_PP_LOG"),
    (r"^CREATE SEQUENCE GEN_PP_CITY;$", "generator GEN_PP_CITY"),
    (r"^CREATE SEQUENCE GEN_PP_COUNTY;$", "generator GEN_PP_COUNTY"),
    (r"^ALTER SEQUENCE GEN_PP_COUNTY RESTART WITH \d+;$", "restart of GEN_PP_COUNTY"),
    (r"^ALTER SEQUENCE GEN_PP_CITY RESTART WITH \d+;$", "restart of GEN_PP_CITY"),
    (r"^CREATE TABLE PP_Log \(.*\);$", "table PP_Log"),
    (r"^CREATE ASC INDEX PP_Log_Index_1 .*;$", "index PP_Log_Index_1"),
    (r"^CREATE INDEX PP_PRINTHISTORY_LINKID .*;$", "index PP_PRINTHISTORY_LINKID"),
]
MARK_IDS = [18, 28, 29, 30, 31, 32, 37, 38, 40]


def remove_once(lines, pattern, what):
    hits = [i for i, line in enumerate(lines) if re.match(pattern, line.strip())]
    if len(hits) != 1:
        sys.exit("make_old_schema: %s not found once in the schema" % what)
    del lines[hits[0]]


def old_script(text):
    lines = text.split("\n")
    for pattern, what in REMOVED_LINES:
        remove_once(lines, pattern, what)
    for mark in MARK_IDS:
        pattern = r"^INSERT INTO PP_CONFIG .*VALUES \(GEN_ID\(GEN_PP_CONFIG_ID, 1\), %d, '', 1\);" % mark
        remove_once(lines, pattern, "upgrade mark %d" % mark)
    text = "\n".join(lines)
    # The link column is the last of PP_PrintHistory: drop it with the comma before it.
    column = re.compile(r",\s*\n\s*LINKID UINT64\s*\n\);", re.M)
    text, n = column.subn("\n);", text)
    if n != 1:
        sys.exit("make_old_schema: column PP_PrintHistory.LINKID not found once in the schema")
    return isql_terminators(text)


def isql_terminators(text):
    """isql ends a statement at the first terminator: a trigger body written with ";"
    goes between SET TERM lines."""
    body = re.compile(r"^(CREATE TRIGGER .*?^END);$", re.M | re.S)
    return body.sub(lambda m: "SET TERM ^ ;\n" + m.group(1) + "^\nSET TERM ; ^", text)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as f:
        script = old_script(f.read())
    if sys.argv[2] == "--print":
        sys.stdout.write(script)
        return
    db = os.path.abspath(sys.argv[2])
    if os.path.exists(db):
        sys.exit("make_old_schema: %s exists already" % db)
    head = ("SET SQL DIALECT 3;\nCREATE DATABASE '%s' USER 'SYSDBA' PAGE_SIZE 16384 "
            "DEFAULT CHARACTER SET UTF8;\n" % db.replace("'", "''"))
    with tempfile.NamedTemporaryFile("w", suffix=".sql", encoding="utf-8", delete=False) as f:
        f.write(head + script)
        name = f.name
    try:
        run = subprocess.run(["isql-fb", "-q", "-b", "-ch", "UTF8", "-i", name],
                             capture_output=True, text=True)
    finally:
        os.unlink(name)
    if run.returncode != 0 or run.stderr.strip():
        sys.exit("make_old_schema: isql-fb failed: " + (run.stderr or run.stdout))


if __name__ == "__main__":
    main()
