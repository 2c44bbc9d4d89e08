#!/usr/bin/env python3
"""Builds the tables of the database error translators.

Input (a path argument, or stdin): text that holds
  - the name lists, one line each: 1 "CK__A_B", 2 "IX__C_D", ...
    (the general check list, the accounting check list with "deadlock victim",
    the accounting foreign-key list of FK__ names);
  - Markdown tables whose header row begins "| Number | Name |": the fixed
    messages (check sentences, foreign-key kinds and delete messages, named
    errors);
  - the message formats in backquotes and the numbers that keep a default.
Every message the input does not fix is phrased by srv_errors_fa.py.

Output: core/OrvaSrvErrorsTables.inc and core/AccSrvErrorsTables.inc under
the directory given by --out (default: the repository root), C++ included by
the translators. A name the dictionary cannot phrase stops the run.
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import srv_errors_fa as fa_words  # noqa: E402
from numbered_texts import cxx_literal  # noqa: E402

LIST_LINE = re.compile(r'^\d+ "[^"]+"(?:, \d+ "[^"]+")+\.?\s*$')
ITEM = re.compile(r'(\d+) "([^"]+)"')


def parse_lists(text):
    lists = {}
    for line in text.splitlines():
        if not LIST_LINE.match(line):
            continue
        items = [(int(n), s) for n, s in ITEM.findall(line)]
        names = [s for _, s in items]
        if "deadlock victim" in names:
            key = "acc_check"
        elif all(s.startswith("FK__") for s in names):
            key = "acc_fk"
        else:
            key = "orva_check"
        if key in lists:
            sys.exit("two lists of the same kind: " + key)
        lists[key] = items
    for key in ("orva_check", "acc_check", "acc_fk"):
        if key not in lists:
            sys.exit("missing list: " + key)
    return lists


def cell_text(cell):
    """The text of a table cell: `"..." ...` stands as it is, "..." loses its quotes."""
    cell = cell.strip()
    if cell.startswith("`") and cell.endswith("`"):
        return cell[1:-1]
    if cell.startswith('"') and cell.endswith('"'):
        return cell[1:-1]
    return None


def parse_tables(text):
    """Yields (header cells, rows of cells) of every table that starts | Number | Name |."""
    lines = text.splitlines()
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("| Number | Name |"):
            header = [c.strip() for c in line.strip().strip("|").split("|")]
            rows = []
            i += 2
            while i < len(lines) and lines[i].startswith("|"):
                # A cell may hold "|" only inside quotes; none of ours does.
                rows.append([c for c in lines[i].strip()[1:-1].split(" | ")])
                i += 1
            yield header, rows
        else:
            i += 1


PAIR = re.compile(r'conflict format with "([^"]*)" and "([^"]*)"')


def delete_cell(cell):
    """('pair', a, b) | ('sentence', s) | ('none',) | ('own',)."""
    cell = cell.strip()
    m = PAIR.search(cell)
    if m:
        return ("pair", m.group(1), m.group(2))
    if cell.startswith("the default text") or cell.startswith("the two default texts"):
        return ("none",)
    if cell.startswith("its own sentence"):
        return ("own",)
    t = cell_text(cell)
    if t is None:
        sys.exit("unreadable delete cell: " + cell)
    return ("sentence", t)


def number_list(text, lead):
    m = re.search(lead + r"((?:\d+(?: to \d+)?, )*\d+(?: to \d+)?)", text)
    if not m:
        sys.exit("missing number list after: " + lead)
    out = []
    for part in m.group(1).split(", "):
        if " to " in part:
            a, b = map(int, part.split(" to "))
            out.extend(range(a, b + 1))
        else:
            out.append(int(part))
    return out


def one(pattern, text, what):
    m = re.search(pattern, text)
    if not m:
        sys.exit("missing " + what)
    return m.group(1)


def build(text):
    lists = parse_lists(text)
    orva_check = dict((n, None) for n, _ in lists["orva_check"])
    acc_check = dict((n, None) for n, _ in lists["acc_check"])
    orva_names = dict((s, n) for n, s in lists["orva_check"])
    acc_names = dict((s, n) for n, s in lists["acc_check"])
    orva_fk_rows = []
    orva_fk = {}
    acc_fk = {}
    acc_fk_names = dict((s, n) for n, s in lists["acc_fk"])
    named_rows = []
    named = {}
    acc_fk_own = {}

    for header, rows in parse_tables(text):
        cols = header[2:]
        for r in rows:
            num = int(r[0].strip())
            name = cell_text(r[1])
            if cols == ["Message"]:
                if orva_names.get(name) == num:
                    orva_check[num] = cell_text(r[2])
                elif acc_names.get(name) == num:
                    acc_check[num] = cell_text(r[2])
                else:
                    sys.exit("message of an unknown row: %d %s" % (num, name))
            elif cols and cols[0].startswith("Referenced record"):
                orva_fk_rows.append((num, name))
                orva_fk[num] = (cell_text(r[2]), delete_cell(r[3]))
            elif cols == ["First line", "Third line"]:
                named_rows.append((num, name))
                named[num] = (cell_text(r[2]), cell_text(r[3]))
            elif cols == ["Referenced kind", "Delete conflict"]:
                if acc_fk_names.get(name) != num:
                    sys.exit("kind of an unknown foreign key: %d %s" % (num, name))
                acc_fk[num] = (cell_text(r[2]), delete_cell(r[3]))
            elif cols == ["Sentence"]:
                acc_fk_own[num] = cell_text(r[2])

    keep_default = set(number_list(text, r"except the \d+ numbers "))
    no_pair = set(number_list(text, r"no pair: the \d+ numbers "))

    # Check sentences: given ones stand; the rest are phrased.
    for table, names in ((orva_check, lists["orva_check"]), (acc_check, lists["acc_check"])):
        for n, s in names:
            if table[n] is None and not (table is acc_check and n in keep_default):
                table[n] = fa_words.check_text(s)
    for n in keep_default:
        acc_check[n] = None

    # Accounting foreign keys.
    fk_out = {}
    for n, s in lists["acc_fk"]:
        kind, pair = fa_words.fk_texts(s)
        sentence = None
        if n in acc_fk:
            kind, given = acc_fk[n]
            if given[0] == "pair":
                pair = (given[1], given[2])
            elif given[0] == "none":
                pair = None
        if n in acc_fk_own:
            sentence, pair = acc_fk_own[n], None
        if n in no_pair:
            pair = None
        fk_out[n] = (kind, sentence, pair)

    formats = {
        "NotFound": one(r"format text `([^`]+)` filled", text, "not-found format"),
        "Conflict": one(r"conflict format, the text `([^`]+)`", text, "conflict format"),
        "NamedSecond": one(r'second line of every message is "([^"]+)"', text, "named second line"),
        "WTransNotNullArt": one(r'"_NotNullArtKey" becomes "([^"]+)"', text, "payroll event sentence"),
        "WTransReferring": one(r'conflict format filled with that kind and "([^"]+)"', text,
                               "payroll event referring kind"),
    }
    wtrans_parts = re.findall(r'"(__\w+)" "([^"]+)"', one(r"tried in this order: (.+?)\. With none", text,
                                                        "payroll event parts"))
    return dict(lists=lists, orva_check=orva_check, acc_check=acc_check, orva_fk_rows=orva_fk_rows,
                orva_fk=orva_fk, acc_fk=fk_out, named_rows=named_rows, named=named, formats=formats,
                wtrans_parts=wtrans_parts)


def lit(s):
    return "nullptr" if s is None else cxx_literal(s)


def emit_rows(var, rows):
    out = ["static const TSrvErrorRec %s[] = {" % var]
    out += ['    {"%s", %d},' % (s, n) for n, s in rows]
    out.append("};")
    return out


def emit_texts(var, texts):
    out = ["static const TSrvErrorText %s[] = {" % var]
    out += ["    {%d, %s}," % (n, lit(t)) for n, t in sorted(texts.items()) if t is not None]
    out.append("};")
    return out


def emit_fk(var, fks):
    out = ["static const TSrvFKText %s[] = {" % var]
    for n in sorted(fks):
        kind, sentence, pair = fks[n]
        a, b = pair if pair else (None, None)
        out.append("    {%d, %s, %s, %s, %s}," % (n, lit(kind), lit(sentence), lit(a), lit(b)))
    out.append("};")
    return out


HEAD = "// Generated by scripts/gen/srv_errors.py; do not edit by hand."


def write(path, lines):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join([HEAD] + lines) + "\n")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("input", nargs="?")
    ap.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    args = ap.parse_args()
    text = open(args.input, encoding="utf-8").read() if args.input else sys.stdin.read()
    try:
        d = build(text)
    except fa_words.UnknownWord as e:
        sys.exit("no wording for: %s" % e)

    orva_fk = {}
    for n, (kind, dele) in d["orva_fk"].items():
        sentence = dele[1] if dele[0] == "sentence" else None
        pair = (dele[1], dele[2]) if dele[0] == "pair" else None
        orva_fk[n] = (kind, sentence, pair)
    f = d["formats"]
    orva = emit_rows("OrvaCheckRows", d["lists"]["orva_check"])
    orva += emit_texts("OrvaCheckTexts", d["orva_check"])
    orva += emit_rows("OrvaFKRows", d["orva_fk_rows"])
    orva += emit_fk("OrvaFKTexts", orva_fk)
    orva.append("static const char16_t* const kNotFoundFormat = %s;" % lit(f["NotFound"]))
    orva.append("static const char16_t* const kConflictFormat = %s;" % lit(f["Conflict"]))
    write(os.path.join(args.out, "core", "OrvaSrvErrorsTables.inc"), orva)

    acc = emit_rows("AccCheckRows", d["lists"]["acc_check"])
    acc += emit_texts("AccCheckTexts", d["acc_check"])
    acc += emit_rows("AccFKRows", d["lists"]["acc_fk"])
    acc += emit_fk("AccFKTexts", d["acc_fk"])
    acc += emit_rows("AccNamedRows", d["named_rows"])
    acc.append("static const TSrvNamedText AccNamedTexts[] = {")
    acc += ["    {%d, %s, %s}," % (n, lit(a), lit(b)) for n, (a, b) in sorted(d["named"].items())]
    acc.append("};")
    acc.append("static const TSrvFKPart WTransInfParts[] = {")
    acc += ['    {"%s", %s},' % (p, lit(k)) for p, k in d["wtrans_parts"]]
    acc.append("};")
    acc.append("static const char16_t* const kNamedSecondLine = %s;" % lit(f["NamedSecond"]))
    acc.append("static const char16_t* const kWTransNotNullArt = %s;" % lit(f["WTransNotNullArt"]))
    acc.append("static const char16_t* const kWTransReferring = %s;" % lit(f["WTransReferring"]))
    write(os.path.join(args.out, "core", "AccSrvErrorsTables.inc"), acc)
    return 0


if __name__ == "__main__":
    sys.exit(main())
