#!/usr/bin/env python3
"""Draws the main window's toolbar pictures as 16 x 16 XPM files.

Each picture is what the button does (a tree, a list of transactions, a
book, a balance, a calendar, a clock, ...) with, in its lower corners, small
marks of what it is done to (account, detail account, goods, inventory
centre, receipts-and-payments institution, sales, tag). The order of
BUTTONS is the order of the toolbar: picture n is ImageIndex n; 0 and 1 are
back and forward.

    scripts/gen-toolbar-images.py   # rewrites ui/main/forms/toolbar/*.xpm
"""
import os
import sys

SIZE = 16
PALETTE = {
    '.': 'None',
    'k': '#303030',  # outline
    'w': '#FFFFFF',
    'g': '#A0A0A0',
    'a': '#1F3F8F',  # account
    'd': '#1F7F3F',  # detail account
    'm': '#8F5F1F',  # goods
    'i': '#8F2F1F',  # inventory centre
    'c': '#C09000',  # receipts and payments
    's': '#7F1F8F',  # sales
    't': '#D04080',  # tag
    'p': '#1F6F7F',  # payroll
    'r': '#C02020',  # clock hands, marks
    'y': '#F0E070',  # paper
}


class Pic:
    def __init__(self):
        self.px = [['.'] * SIZE for _ in range(SIZE)]

    def set(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = c

    def hline(self, x0, x1, y, c):
        for x in range(x0, x1 + 1):
            self.set(x, y, c)

    def vline(self, x, y0, y1, c):
        for y in range(y0, y1 + 1):
            self.set(x, y, c)

    def rect(self, x0, y0, x1, y1, c, fill=None):
        if fill:
            for y in range(y0, y1 + 1):
                self.hline(x0, x1, y, fill)
        self.hline(x0, x1, y0, c)
        self.hline(x0, x1, y1, c)
        self.vline(x0, y0, y1, c)
        self.vline(x1, y0, y1, c)

    def line(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for k in range(n + 1):
            self.set(round(x0 + (x1 - x0) * k / n), round(y0 + (y1 - y0) * k / n), c)

    def circle(self, cx, cy, r, c, fill=None):
        for y in range(SIZE):
            for x in range(SIZE):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if fill and d < r - 0.5:
                    self.set(x, y, fill)
                elif abs(d - r) < 0.55:
                    self.set(x, y, c)

    def xpm(self):
        used = sorted({c for row in self.px for c in row})
        lines = ['/* XPM */', 'static char *img[] = {', '"%d %d %d 1",' % (SIZE, SIZE, len(used))]
        lines += ['"%s c %s",' % (c, PALETTE[c]) for c in used]
        rows = ['"%s"' % ''.join(r) for r in self.px]
        lines += [r + ',' for r in rows[:-1]] + [rows[-1], '};', '']
        return '\n'.join(lines)


# ---- what a button does: drawn over the whole picture ----

def arrow(p, right):
    """A thick arrow; the window reads right to left, so back points right."""
    for k in range(7):
        x = 8 + k if right else 7 - k
        p.vline(x, 1 + k, 14 - k, 'a')
    p.rect(1 if right else 8, 5, 7 if right else 14, 10, 'a', 'a')


def tree(p):
    p.rect(1, 1, 5, 4, 'k', 'w')
    p.vline(3, 5, 12, 'k')
    p.hline(4, 7, 8, 'k')
    p.hline(4, 7, 12, 'k')
    p.rect(8, 6, 12, 9, 'k', 'w')
    p.rect(8, 10, 12, 13, 'k', 'w')


def sheet(p, fill='w'):
    p.rect(3, 1, 12, 14, 'k', fill)
    p.line(10, 1, 12, 3, 'k')


def lines(p):
    sheet(p)
    for y in (4, 7, 10):
        p.hline(5, 10, y, 'g')


def sheets(p):
    p.rect(5, 0, 14, 11, 'k', 'w')
    p.rect(3, 2, 12, 13, 'k', 'w')
    p.rect(1, 4, 10, 15, 'k', 'y')
    for y in (7, 10, 13):
        p.hline(3, 8, y, 'g')


def book(p):
    p.rect(2, 1, 13, 14, 'k', 'y')
    p.vline(4, 1, 14, 'k')
    for y in (4, 6):
        p.hline(6, 11, y, 'g')


def journal(p):
    book(p)
    p.hline(6, 11, 9, 'k')
    p.hline(6, 11, 11, 'k')


def balance(p, columns):
    p.rect(1, 1, 14, 14, 'k', 'w')
    step = 13 // columns
    for k in range(1, columns):
        p.vline(1 + k * step, 1, 14, 'g')
    p.hline(1, 14, 4, 'k')


def bars(p):
    p.hline(1, 14, 14, 'k')
    for x, h in ((2, 6), (6, 10), (10, 4)):
        p.rect(x, 14 - h, x + 2, 14, 'k', 'g')


def calendar(p):
    p.rect(1, 2, 14, 14, 'k', 'w')
    p.rect(1, 2, 14, 4, 'k', 'r')
    for y in (7, 10, 13):
        for x in (3, 6, 9, 12):
            p.set(x, y, 'g')
    p.vline(4, 0, 2, 'k')
    p.vline(11, 0, 2, 'k')


def clock(p):
    p.circle(7.5, 7.5, 6, 'k', 'w')
    p.vline(7, 3, 8, 'r')
    p.hline(7, 11, 8, 'r')


def clock_lines(p):
    lines(p)
    p.circle(10.5, 5.5, 4, 'k', 'w')
    p.vline(10, 3, 6, 'r')
    p.hline(10, 12, 6, 'r')


def clock_calendar(p):
    calendar(p)
    p.circle(10.5, 10.5, 4, 'k', 'w')
    p.vline(10, 8, 11, 'r')
    p.hline(10, 12, 11, 'r')


def split(p):
    p.rect(1, 6, 4, 9, 'k', 'w')
    p.hline(5, 8, 7, 'k')
    p.vline(8, 2, 13, 'k')
    for y in (2, 7, 13):
        p.hline(9, 10, y, 'k')
        p.rect(11, y - 1, 14, y + 1, 'k', 'y')


def magnifier(p, under=None):
    if under:
        under(p)
    p.circle(6, 6, 4, 'k', 'w')
    p.line(9, 9, 14, 14, 'k')
    p.line(10, 9, 14, 13, 'k')


def cheque(p):
    p.rect(0, 4, 15, 12, 'k', 'y')
    p.hline(2, 9, 7, 'g')
    p.hline(2, 12, 10, 'k')


def coin(p):
    p.circle(7.5, 7.5, 6, 'k', 'c')
    p.vline(7, 4, 11, 'k')
    p.vline(8, 4, 11, 'k')


def database(p):
    p.rect(2, 3, 13, 13, 'k', 'w')
    p.hline(3, 12, 2, 'k')
    p.hline(3, 12, 14, 'k')
    p.hline(3, 12, 6, 'g')
    p.hline(3, 12, 9, 'g')


def change(p, under):
    under(p)
    p.line(9, 13, 15, 13, 'r')
    p.line(13, 11, 15, 13, 'r')
    p.line(13, 15, 15, 13, 'r')


def calculator(p):
    p.rect(2, 0, 13, 15, 'k', 'g')
    p.rect(4, 2, 11, 5, 'k', 'w')
    for y in (8, 11, 14):
        for x in (4, 7, 10):
            p.rect(x, y - 1, x + 1, y, 'k', 'w')


def person(p, x0=4, color='p'):
    p.circle(x0 + 3.5, 4, 2.5, 'k', color)
    p.rect(x0, 8, x0 + 7, 14, 'k', color)


def users(p):
    person(p, 7, 'd')
    person(p, 1, 'a')


def person_card(p):
    p.rect(0, 2, 15, 13, 'k', 'w')
    p.circle(4.5, 6, 2, 'k', 'p')
    p.rect(2, 9, 7, 11, 'k', 'p')
    for y in (5, 8, 11):
        p.hline(9, 13, y, 'g')


def person_calendar(p):
    calendar(p)
    p.circle(10.5, 9, 2, 'k', 'p')
    p.rect(8, 11, 13, 14, 'k', 'p')


def report(p):
    sheet(p, 'y')
    p.rect(5, 4, 10, 11, 'g')
    p.vline(7, 4, 11, 'g')
    p.hline(5, 10, 6, 'k')


def sigma(p):
    sheet(p, 'y')
    p.hline(5, 10, 3, 'k')
    p.line(5, 3, 8, 7, 'k')
    p.line(8, 8, 5, 11, 'k')
    p.hline(5, 10, 11, 'k')


def pay_slip(p):
    p.rect(1, 1, 14, 14, 'k', 'w')
    p.hline(1, 14, 4, 'k')
    p.circle(10.5, 10, 3, 'k', 'c')
    for y in (7, 10, 12):
        p.hline(3, 6, y, 'g')


def record(p, fill):
    p.rect(0, 3, 15, 12, 'k', 'w')
    p.rect(0, 3, 4, 12, 'k', fill)
    for y in (5, 8, 10):
        p.hline(6, 13, y, 'g')


def credit(p):
    p.rect(0, 3, 15, 12, 'k', 'w')
    p.rect(0, 5, 15, 7, 'k', 'k')
    p.hline(2, 7, 10, 'g')


# ---- what it is done to: small marks in the lower corners ----

def mark(p, corner, what):
    # Three marks share their borders: left, right, middle.
    x = (0, SIZE - 6, 5)[corner]
    y = SIZE - 6
    color = {'acc': 'a', 'det': 'd', 'mat': 'm', 'ic': 'i', 'cfc': 'c', 'sales': 's', 'tag': 't'}[what]
    p.rect(x, y, x + 5, y + 5, 'k', color)
    if what == 'acc':
        p.hline(x + 2, x + 4, y + 3, 'w')
    elif what == 'det':
        p.set(x + 3, y + 2, 'w')
        p.hline(x + 2, x + 4, y + 4, 'w')
    elif what == 'mat':
        p.rect(x + 2, y + 2, x + 4, y + 4, 'w')
    elif what == 'ic':
        p.set(x + 3, y + 2, 'w')
        p.hline(x + 2, x + 4, y + 3, 'w')
        p.vline(x + 2, y + 3, y + 4, 'w')
        p.vline(x + 4, y + 3, y + 4, 'w')
    elif what == 'cfc':
        p.vline(x + 3, y + 2, y + 4, 'k')
    elif what == 'sales':
        p.hline(x + 2, x + 4, y + 2, 'w')
        p.set(x + 2, y + 3, 'w')
        p.hline(x + 2, x + 4, y + 4, 'w')
    elif what == 'tag':
        p.set(x + 3, y + 3, 'w')


def icon(action, *marks):
    def draw(p):
        action(p)
        for corner, what in enumerate(marks):
            mark(p, corner, what)
    return draw


# Picture n is ImageIndex n, in the toolbar's order.
BUTTONS = [
    ('btn_Back', lambda p: arrow(p, True)),
    ('btn_Forward', lambda p: arrow(p, False)),
    ('btn_AccTree', icon(tree, 'acc')),
    ('btn_DetTree', icon(tree, 'det')),
    ('btn_MatTree', icon(tree, 'mat')),
    ('btn_ICTree', icon(tree, 'ic')),
    ('btn_CFCAP', icon(coin)),
    ('btn_Arts', icon(lambda p: sheet(p, 'y'))),
    ('btn_ArtList', icon(sheets)),
    ('btn_CFCDocs', icon(cheque, 'cfc')),
    ('btn_AccTrans', icon(lines, 'acc')),
    ('btn_DetTrans', icon(lines, 'det')),
    ('btn_AccDetTrans', icon(lines, 'acc', 'det')),
    ('btn_AccDetTagTrans', icon(lines, 'acc', 'det', 'tag')),
    ('btn_MatTrans', icon(lines, 'mat')),
    ('btn_ICTrans', icon(lines, 'ic')),
    ('btn_MatSalesTrans', icon(lines, 'mat', 'sales')),
    ('btn_ICSalesTrans', icon(lines, 'ic', 'sales')),
    ('btn_SalesDetTrans', icon(lines, 'det', 'sales')),
    ('btn_CFCAPTrans', icon(lines, 'cfc')),
    ('btn_Jrnl', icon(journal)),
    ('btn_AccLedger', icon(book, 'acc')),
    ('btn_DetLedger', icon(book, 'det')),
    ('btn_CFCAPLedger', icon(book, 'cfc')),
    ('btn_TransSrch', icon(lambda p: magnifier(p, lines))),
    ('btn_AccBal4', icon(lambda p: balance(p, 4), 'acc')),
    ('btn_AccBal8', icon(lambda p: balance(p, 8), 'acc')),
    ('btn_DetBal4', icon(lambda p: balance(p, 4), 'det')),
    ('btn_DetBal8', icon(lambda p: balance(p, 8), 'det')),
    ('btn_MatBal', icon(bars, 'mat')),
    ('btn_ICBal', icon(bars, 'ic')),
    ('btn_MatSalesBal', icon(bars, 'mat', 'sales')),
    ('btn_ICSalesBal', icon(bars, 'ic', 'sales')),
    ('btn_CFCAPBal', icon(lambda p: balance(p, 4), 'cfc')),
    ('btn_AccDateLedger', icon(calendar, 'acc')),
    ('btn_DetDateLedger', icon(calendar, 'det')),
    ('btn_AccDetDateLedger', icon(calendar, 'acc', 'det')),
    ('btn_AccDetTagDateLedger', icon(calendar, 'acc', 'det', 'tag')),
    ('btn_MatDL', icon(calendar, 'mat')),
    ('btn_ICDL', icon(calendar, 'ic')),
    ('btn_MatSalesDL', icon(calendar, 'mat', 'sales')),
    ('btn_ICSalesDL', icon(calendar, 'ic', 'sales')),
    ('btn_ICSalesCreRep', icon(credit, 'ic', 'sales')),
    ('btn_CFCAPDateLedger', icon(calendar, 'cfc')),
    ('btn_AccDueLedger', icon(clock_lines, 'acc')),
    ('btn_DetDueLedger', icon(clock_lines, 'det')),
    ('btn_CFCAPDueLedger', icon(clock_lines, 'cfc')),
    ('btn_AccDueDateLedger', icon(clock_calendar, 'acc')),
    ('btn_DetDueDateLedger', icon(clock_calendar, 'det')),
    ('btn_CFCAPDueDateLedger', icon(clock_calendar, 'cfc')),
    ('btn_AccDoc', icon(split, 'acc')),
    ('btn_DetDoc', icon(split, 'det')),
    ('btn_CFCAPDoc', icon(split, 'cfc')),
    ('btn_TBChangeFY', icon(lambda p: change(p, calendar))),
    ('btn_TBChangeDB', icon(lambda p: change(p, database))),
    ('btn_Calculator', icon(calculator)),
    ('btn_Calender', icon(calendar)),
    ('btn_Users', icon(users)),
    ('btn_SrchAll', icon(magnifier)),
    ('btn_WFixInf', icon(person_card)),
    ('btn_WWRInf', icon(person_calendar)),
    ('btn_WMainRep', icon(report)),
    ('btn_WAggedRep', icon(sigma)),
    ('btn_WFixMainRep', icon(lambda p: (report(p), person(p, 8, 'p')))),
    ('btn_WPayBill', icon(pay_slip)),
    ('btn_WFixRec', icon(lambda p: record(p, 'p'))),
    ('btn_WWRRec', icon(lambda p: record(p, 'c'))),
    ('btn_WMainRec', icon(lambda p: record(p, 'a'))),
]


def table_order(root):
    """The buttons of the command table, in its order."""
    names = []
    with open(os.path.join(root, 'ui', 'main', 'MainCommands.inc'), encoding='utf-8') as f:
        for line in f:
            if line.startswith('{mcButton,'):
                names.append(line.split('"')[1])
    return names


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    # The window gives the buttons their pictures in the table's order.
    if [name for name, _ in BUTTONS[2:]] != table_order(root):
        sys.exit('BUTTONS is not in the order of the command table')
    out = os.path.join(root, 'ui', 'main', 'forms', 'toolbar')
    os.makedirs(out, exist_ok=True)
    seen = {}
    for n, (name, draw) in enumerate(BUTTONS):
        p = Pic()
        draw(p)
        text = p.xpm()
        if text in seen:
            sys.exit('%s draws the same picture as %s' % (name, seen[text]))
        seen[text] = name
        with open(os.path.join(out, '%02d.xpm' % n), 'w') as f:
            f.write(text)


if __name__ == '__main__':
    main()
