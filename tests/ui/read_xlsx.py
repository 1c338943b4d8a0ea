#!/usr/bin/env python3
"""Prints the first sheet of an .xlsx workbook as JSON, as a spreadsheet
reads it (openpyxl): the frozen cell, each column's width and every cell,
a text as {"s": text}, a number as {"n": its shortest text, "f": its number
format}, an empty cell as null. A text's escapes of characters ("_x0001_")
are read as Excel reads them, which openpyxl leaves to its caller.

    read_xlsx.py WORKBOOK
"""
import json
import re
import sys

import openpyxl
from openpyxl.utils import get_column_letter


ESCAPE = re.compile(r"_x([0-9A-Fa-f]{4})_")


def unescaped(text):
    return ESCAPE.sub(lambda found: chr(int(found.group(1), 16)), text)


def cell_of(cell):
    value = cell.value
    if value is None:
        return None
    if isinstance(value, bool):
        return {"b": value}
    if isinstance(value, (int, float)):
        return {"n": repr(value), "f": cell.number_format}
    return {"s": unescaped(str(value))}


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    book = openpyxl.load_workbook(sys.argv[1])
    sheet = book.worksheets[0]
    rows = [[cell_of(cell) for cell in row] for row in sheet.iter_rows()]
    widths = [sheet.column_dimensions[get_column_letter(column)].width
              for column in range(1, sheet.max_column + 1)]
    json.dump({"sheet": sheet.title, "freeze": sheet.freeze_panes, "widths": widths,
               "bold": [bool(cell.font and cell.font.b) for cell in sheet[1]],
               "rows": rows}, sys.stdout, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
