#!/usr/bin/python3
"""Writes the table's row constants and the program's name of each row into
src/sim/sky_table.h from bodies.NAMES, so that the order of the rows stands in one place;
make_sky_table.py calls it, and so may a person:
    /usr/bin/python3 tools/sky_table/row_constants.py [HEADER]
The constants stand between the lines "// BEGIN rows" and "// END rows" of the header."""

import os
import sys

import bodies

REPOSITORY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
DEFAULT_HEADER = os.path.join(REPOSITORY, "src", "sim", "sky_table.h")
BEGIN = "// BEGIN rows (written by tools/sky_table/row_constants.py from bodies.NAMES)\n"
END = "// END rows\n"


def constants():
    """The header's lines between the markers."""
    lines = []
    for row, name in enumerate(bodies.NAMES):
        note = bodies.ROW_NOTES.get(name)
        if note:
            lines.append(f"// {note}")
        lines.append(f"inline constexpr int kSkyRow{name} = {row};")
    lines.append(f"inline constexpr int kSkyBodyCount = {len(bodies.NAMES)};")
    # A row's name is the program's text of its body (texts/text_names.h), kBody and the
    # row's name; one entry a line, the constant beside it, as clang-format leaves it.
    lines.append("// The program's name of each row's body.")
    lines.append("inline constexpr TextName kSkyRowName[kSkyBodyCount] = {")
    entries = [f"TextName::kBody{name}," for name in bodies.NAMES]
    width = max(len(entry) for entry in entries)
    for entry, name in zip(entries, bodies.NAMES):
        lines.append(f"    {entry.ljust(width)}  // kSkyRow{name}")
    lines.append("};")
    return "".join(line + "\n" for line in lines)


def written(text):
    """The header's text with its rows as bodies.NAMES has them."""
    begin = text.index(BEGIN) + len(BEGIN)
    end = text.index(END, begin)
    return text[:begin] + constants() + text[end:]


def main():
    header = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_HEADER
    with open(header, encoding="utf-8") as f:
        text = f.read()
    with open(header, "w", encoding="utf-8") as f:
        f.write(written(text))


if __name__ == "__main__":
    main()
