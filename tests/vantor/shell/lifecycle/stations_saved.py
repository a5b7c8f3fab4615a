"""Checks that every value of a station saved by the program lies on that station's row or block:
the ground height, the widths, the block names and shoulder widths of each station tell the
station they were typed at (see stations_saved_test.cpp). Prints one line per value found
elsewhere, then the number of stations checked.
Usage: stations_saved.py book.xls
"""
import sys

import xlrd

book = xlrd.open_workbook(sys.argv[1])
profile = book.sheet_by_name("縦断ｼｰﾄ")
slopes = book.sheet_by_name("横断ｼｰﾄ")
shoulders = book.sheet_by_name("路肩ｼｰﾄ")
ground_points = book.sheet_by_name("現況横断ｼｰﾄ")


def number(sheet, row, column):
    cell = sheet.cell(row - 1, column - 1)
    return cell.value if cell.ctype == xlrd.XL_CELL_NUMBER else None


def text(sheet, row, column):
    if row > sheet.nrows or column > sheet.ncols:
        return ""
    cell = sheet.cell(row - 1, column - 1)
    return "%g" % round(cell.value, 4) if cell.ctype == xlrd.XL_CELL_NUMBER else str(cell.value)


def near(a, b):
    return a is not None and abs(a - b) < 1e-4 * max(1.0, abs(b))


checked = 0
for i in range(1, 501):
    row = i + 4
    if row > profile.nrows or number(profile, row, 1) is None:
        break
    s = number(profile, row, 1)
    checked += 1
    name = "%g" % round(s, 2)
    ground = number(profile, row, 2)
    typed = ground is not None
    expected = {
        "ground": (ground, 100 + s / 100) if typed else None,
        "left width": (number(slopes, row, 2), 3 + s / 1000),
        "right width": (number(slopes, row, 9), 4 + s / 1000),
        "L1 left": (number(shoulders, row, 4), 1 + s / 1000),
        "L1 right": (number(shoulders, row, 6), 2 + s / 1000),
    }
    if not typed:  # a station the rebuild added: nothing typed at it
        for what, cell in (("left width", number(slopes, row, 2)), ("L1 left", number(shoulders, row, 4))):
            if cell not in (None, 0):
                print("station %s: %s %r where nothing was typed" % (name, what, cell))
        continue
    for what, pair in expected.items():
        if pair and not near(*pair):
            print("station %s: %s %r, typed %r" % (name, what, pair[0], pair[1]))
    if number(shoulders, row, 5) is None or not near(number(shoulders, row, 5), s):
        print("station %s: shoulder row of station %r" % (name, number(shoulders, row, 5)))
    if text(slopes, row, 11) != "G" + name:
        print("station %s: block name %r" % (name, text(slopes, row, 11)))
    if i <= 50 and text(ground_points, 8, 4 * i - 2) != name:
        print("station %s: section point height %r" % (name, text(ground_points, 8, 4 * i - 2)))
print("%d stations" % checked)
