"""Prints every filled cell of the named sheets of an .xls file, one per line:
sheet!row,column<TAB>value, rows and columns counted from 1, numbers with 7 significant digits.
Usage: filled_cells.py book.xls ＩＰ座標入力 横断ｼｰﾄ ...
"""
import sys

import xlrd

book = xlrd.open_workbook(sys.argv[1])
for name in sys.argv[2:]:
    sheet = book.sheet_by_name(name)
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype == xlrd.XL_CELL_NUMBER:
                print("%s!%d,%d\t%.7g" % (name, r + 1, c + 1, cell.value))
            elif cell.ctype == xlrd.XL_CELL_TEXT and cell.value:
                print("%s!%d,%d\t%s" % (name, r + 1, c + 1, cell.value))
