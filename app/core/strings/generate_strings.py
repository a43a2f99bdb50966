#!/usr/bin/env python3
"""Turns the strings table (strings.tsv) into C++ at build time.

The table has one row per text: key, kind, English, Hindi, Telugu. Kind "t" is a text with three
versions; kind "e" is English in every language (its Hindi and Telugu cells stay empty). A cell
writes a line break as \\n and a backslash as \\\\. An empty Hindi or Telugu cell of a "t" row
shows the English text at run time.

  generate_strings.py TABLE OUT_DIR QML_TEMPLATE   writes the generated sources into OUT_DIR
  generate_strings.py --missing TABLE              lists the keys still missing a translation
"""

import os
import re
import sys

KEY = re.compile(r"^[a-z][A-Za-z0-9]*$")
# Keys that are C++ keywords get a trailing underscore in C++; QML keeps the key itself.
CPP_KEYWORDS = {
    "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch", "char", "class",
    "compl", "concept", "const", "continue", "default", "delete", "do", "double", "else", "enum",
    "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int",
    "long", "mutable", "namespace", "new", "not", "not_eq", "operator", "or", "or_eq", "private",
    "protected", "public", "register", "requires", "return", "short", "signed", "sizeof", "static",
    "struct", "switch", "template", "this", "throw", "true", "try", "typedef", "typeid", "typename",
    "union", "unsigned", "using", "virtual", "void", "volatile", "while", "xor", "xor_eq",
    # Qt's own macros
    "signals", "slots", "emit", "foreach", "forever",
}


def cpp_name(key):
    return key + "_" if key in CPP_KEYWORDS else key


def unescape(cell):
    out, i = [], 0
    while i < len(cell):
        c = cell[i]
        if c == "\\" and i + 1 < len(cell):
            nxt = cell[i + 1]
            out.append({"n": "\n", "\\": "\\", "t": "\t"}.get(nxt, "\\" + nxt))
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def read_table(path):
    rows, seen = [], set()
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    header = lines[0].split("\t")
    if header != ["key", "kind", "en", "hi", "te"]:
        sys.exit(f"{path}: the first line must be: key kind en hi te (tab-separated)")
    for number, line in enumerate(lines[1:], start=2):
        if not line.strip():
            continue
        cells = line.split("\t")
        if len(cells) != 5:
            sys.exit(f"{path}:{number}: expected 5 tab-separated cells, found {len(cells)}")
        key, kind, en, hi, te = cells[0], cells[1], *map(unescape, cells[2:])
        if not KEY.match(key):
            sys.exit(f"{path}:{number}: '{key}' is not a lower camel case key")
        if key in seen:
            sys.exit(f"{path}:{number}: key '{key}' appears twice")
        if kind not in ("t", "e"):
            sys.exit(f"{path}:{number}: kind must be t or e, not '{kind}'")
        if not en:
            sys.exit(f"{path}:{number}: '{key}' has no English text")
        if kind == "e" and (hi or te):
            sys.exit(f"{path}:{number}: '{key}' is English-only and must leave Hindi and Telugu empty")
        seen.add(key)
        rows.append((key, kind, en, hi, te))
    return rows


def cpp_literal(text):
    if not text:
        return "nullptr"
    out = []
    for ch in text:
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\t":
            out.append("\\t")
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def write(path, content):
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


def generate(table, out_dir, qml_template):
    rows = read_table(table)
    os.makedirs(out_dir, exist_ok=True)
    banner = "// Generated from strings.tsv by generate_strings.py. Do not edit.\n"

    getters = [banner]
    for key, kind, en, _, _ in rows:
        first_line = en.split("\n")[0]
        note = "English in every language" if kind == "e" else "three languages"
        getters.append(f"  // {first_line} ({note})\n  static QString {cpp_name(key)}();\n")
    write(os.path.join(out_dir, "app_strings_getters.inc"), "".join(getters))

    table_cpp = [banner, '#include "app/core/strings/app_strings.h"\n\n', "namespace velmora {\n\n"]
    table_cpp.append("namespace {\nconstexpr AppStrings::Row kRows[] = {\n")
    for key, kind, en, hi, te in rows:
        english_only = "true" if kind == "e" else "false"
        table_cpp.append(
            f'    {{"{key}", {english_only}, {cpp_literal(en)}, {cpp_literal(hi)}, {cpp_literal(te)}}},\n')
    table_cpp.append("};\n}  // namespace\n\n")
    table_cpp.append("std::span<const AppStrings::Row> AppStrings::rows() { return kRows; }\n\n")
    for index, (key, _, _, _, _) in enumerate(rows):
        table_cpp.append(f"QString AppStrings::{cpp_name(key)}() {{ return pick(kRows[{index}]); }}\n")
    table_cpp.append("\n}  // namespace velmora\n")
    write(os.path.join(out_dir, "app_strings_table.cpp"), "".join(table_cpp))

    with open(qml_template, encoding="utf-8") as f:
        template = f.read()
    properties = "".join(
        f"  Q_PROPERTY(QString {key} READ {cpp_name(key)} NOTIFY languageChanged FINAL)\n" for key, *_ in rows)
    readers = "".join(
        f"  QString {cpp_name(key)}() const {{ return AppStrings::{cpp_name(key)}(); }}\n" for key, *_ in rows)
    qml = template.replace("@PROPERTIES@\n", properties).replace("@READERS@\n", readers)
    qml = banner + qml
    write(os.path.join(out_dir, "app_strings_qml.h"), qml)


def missing(table):
    rows = read_table(table)
    count = 0
    for key, kind, _, hi, te in rows:
        if kind != "t":
            continue
        lacking = [name for name, cell in (("hi", hi), ("te", te)) if not cell]
        if lacking:
            count += 1
            print(f"{key}\t{' '.join(lacking)}")
    print(f"{count} of {sum(1 for r in rows if r[1] == 't')} texts still lack a translation",
          file=sys.stderr)


def main(argv):
    if len(argv) == 3 and argv[1] == "--missing":
        missing(argv[2])
    elif len(argv) == 4:
        generate(argv[1], argv[2], argv[3])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
