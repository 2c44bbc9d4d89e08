#!/usr/bin/python3
"""Works out, apart from the server, what turning inventory sheets
operational writes: the computed price of each line and the debit and credit
of each voucher line of the sheets.

    sheet_costing.py DUMP post|draft

DUMP is a tab-separated file of the stored rows (amounts in ten-thousandths,
dates as day numbers):

    F  frac                                    decimals of the main currency
    G  goods  method  hasStd                   the goods' costing method
    S  goods  date  unitPrice                  standard prices
    A  art  date  number                       sheets, posted in this order
    L  key art order kind goods stock amount price diffRef priceRef oppRef
       oppKind transKey                         goods lines (0: no reference,
                                                -1: no counterparty kind)
    T  key  art  invKind  oppTransKey           the sheets' voucher lines

"post" walks the sheets in the order given, each one priced over the lines
of the sheets before it and its own earlier lines; "draft" gives what the
sheets hold once turned back: no computed price, the entered ones on the
voucher. It prints "I key price" for every goods line and "T key debit
credit" for every voucher line that carries an amount of a goods line.
"""

import sys
from decimal import Decimal, ROUND_HALF_EVEN

UNIT = 10000  # ten-thousandths in one


def outgoing(kind):
    return (6 <= kind <= 17 or 24 <= kind <= 29 or kind in (36, 38, 40, 41, 42, 44, 45, 49))


def by_method(kind):
    return 6 <= kind <= 11 or 24 <= kind <= 29 or kind in (36, 38, 44, 45)


def from_reference(kind):
    return 12 <= kind <= 23 or kind in (49, 50)


def value_only(kind):
    return 40 <= kind <= 43 or kind in (48, 51)


def computed(kind):
    return by_method(kind) or from_reference(kind) or kind == 46


class Refused(Exception):
    pass


def round_to(count, decimals):
    """An amount in ten-thousandths rounded to a number of decimals, ties to
    even."""
    step = 10 ** (4 - decimals)
    return int((Decimal(count) / step).quantize(Decimal(1), rounding=ROUND_HALF_EVEN)) * step


def mul_div(decimals, a, b, c):
    """a * c / b in ten-thousandths, rounded to four decimals and then to
    the decimals given; 0 when any of them is 0."""
    if a == 0 or b == 0 or c == 0:
        return 0
    exact = Decimal(a) * Decimal(c) / Decimal(b)
    four = int(exact.quantize(Decimal(1), rounding=ROUND_HALF_EVEN))
    return round_to(four, decimals)


def share(frac, price, qty, amount, refuse_over):
    """The part of a price over a quantity that belongs to an amount: the
    last amount takes the whole remainder, neither part is left empty."""
    if amount == qty:
        return price
    if price == 0 or amount == 0:
        return 0
    if refuse_over and amount > qty:
        raise Refused("share over the total")
    unit = 10 ** (4 - (frac + 2))
    r = mul_div(frac + 2, price, qty, amount)
    if amount > qty:
        return r
    if r + unit > price:
        r -= unit
    elif r == 0:
        r = unit
    if r == 0 or r + unit > price:
        raise Refused("no share")
    return r


class Goods:
    """What is in stock of one goods: totals over all warehouses and per
    warehouse, and per warehouse the remainders of the incoming lines in the
    order they came in."""

    def __init__(self, method):
        self.method = method
        self.qty = 0
        self.value = 0
        self.by_stock = {}  # warehouse -> [qty, value]
        self.layers = {}  # warehouse -> list of [line key, qty, value]

    def stock(self, st):
        return self.by_stock.setdefault(st, [0, 0])

    def layer_of(self, st, key):
        for layer in self.layers.get(st, []):
            if layer[0] == key:
                return layer
        return None

    def take(self, frac, st, amount, latest_first):
        """Takes an amount from the remainders; its value."""
        layers = [l for l in self.layers.get(st, []) if l[1] > 0]
        if latest_first:
            layers.reverse()
        if sum(l[1] for l in layers) < amount:
            raise Refused("stock short")
        value, left = 0, amount
        for layer in layers:
            if left == 0:
                break
            part_qty = min(left, layer[1])
            part = share(frac, layer[2], layer[1], part_qty, False)
            layer[1] -= part_qty
            layer[2] -= part
            value += part
            left -= part_qty
        return value

    def price(self, frac, line):
        if self.method == 0:
            return share(frac, self.value, self.qty, line["amount"], True) if self.qty > 0 else refuse()
        if self.method == 1:
            q, v = self.stock(line["stock"])
            if q <= 0:
                refuse()
            return share(frac, v, q, line["amount"], True)
        return self.take(frac, line["stock"], line["amount"], self.method == 2)

    def add(self, line, taken):
        """Counts an operational line in; taken: the line already took its
        value from the remainders."""
        sign = -1 if outgoing(line["kind"]) else 1
        q, v = sign * line["amount"], sign * line["price"]
        self.qty += q
        self.value += v
        s = self.stock(line["stock"])
        s[0] += q
        s[1] += v
        if self.method not in (2, 3) or taken:
            return
        layers = self.layers.setdefault(line["stock"], [])
        if value_only(line["kind"]):
            layer = self.layer_of(line["stock"], line["diff"])
            if layer is not None:
                layer[2] += v
        elif from_reference(line["kind"]) and outgoing(line["kind"]):
            layer = self.layer_of(line["stock"], line["diff"])
            if layer is None:
                raise Refused("returned line has no remainder")
            layer[1] -= line["amount"]
            layer[2] -= line["price"]
        elif not outgoing(line["kind"]) and line["amount"] > 0:
            layers.append([line["key"], line["amount"], line["price"]])


def refuse():
    raise Refused("stock short")


def read(path):
    d = {"frac": 0, "goods": {}, "std": [], "arts": [], "lines": [], "trans": []}
    for row in open(path, encoding="utf-8"):
        f = row.rstrip("\n").split("\t")
        tag, v = f[0], [int(x) for x in f[1:]]
        if tag == "F":
            d["frac"] = min(v[0], 2)
        elif tag == "G":
            d["goods"][v[0]] = (v[1], v[2] != 0)
        elif tag == "S":
            d["std"].append(tuple(v))
        elif tag == "A":
            d["arts"].append({"art": v[0], "date": v[1], "num": v[2]})
        elif tag == "L":
            names = ("key", "art", "order", "kind", "mat", "stock", "amount", "price", "diff", "pref", "oref",
                     "opp", "trans")
            d["lines"].append(dict(zip(names, v)))
        elif tag == "T":
            d["trans"].append({"key": v[0], "art": v[1], "kind": v[2], "of": v[3]})
    return d


def std_price(d, mat, date):
    best = None
    for m, day, price in d["std"]:
        if m == mat and day <= date and (best is None or day > best[0]):
            best = (day, price)
    return None if best is None else best[1]


def voucher(d, art, lines, date):
    """The debit and credit of the sheet's voucher lines from its lines'
    prices."""
    frac = d["frac"]
    trans = [t for t in d["trans"] if t["art"] == art]
    general = next((t["key"] for t in trans if t["kind"] == 0), None)
    dedicated = {t["of"]: t["key"] for t in trans if t["kind"] == 2}
    deviation = {t["of"]: t["key"] for t in trans if t["kind"] in (3, 4)}
    out, total = {}, 0

    def sides(x):
        return (x, 0) if x > 0 else (0, -x)

    for l in lines:
        value = -l["price"] if outgoing(l["kind"]) else l["price"]
        on_stock = value
        if l["trans"] in deviation:
            dev = 0
            unit_price = std_price(d, l["mat"], date) if d["goods"][l["mat"]][1] else None
            if unit_price is not None:
                s = mul_div(frac, l["amount"], UNIT, unit_price)
                on_stock = -s if outgoing(l["kind"]) else s
                dev = value - on_stock
            out[deviation[l["trans"]]] = sides(dev)
        out[l["trans"]] = sides(on_stock)
        if l["opp"] == 1:
            total -= value
        elif l["opp"] == 2 and l["trans"] in dedicated:
            out[dedicated[l["trans"]]] = sides(-value)
    if general is not None:
        out[general] = sides(total)
    return out


def post(d):
    frac = d["frac"]
    goods = {m: Goods(method) for m, (method, _) in d["goods"].items()}
    done = {}  # line key -> (amount, price) of the lines posted so far
    prices, amounts = {}, {}
    for art in d["arts"]:
        lines = sorted((l for l in d["lines"] if l["art"] == art["art"]), key=lambda l: (l["order"], l["key"]))
        transfer_left = {}
        for l in lines:
            g = goods[l["mat"]]
            taken = False
            if by_method(l["kind"]) and g.method == 4:
                ref = done[l["pref"]]
                l["price"] = share(frac, ref[1], ref[0], l["amount"], False)
            elif by_method(l["kind"]):
                l["price"] = g.price(frac, l)
                taken = g.method in (2, 3)
            elif from_reference(l["kind"]):
                ref = done[l["diff"]]
                l["price"] = share(frac, ref[1], ref[0], l["amount"], False)
            elif l["kind"] == 46:
                left = transfer_left[l["oref"]]
                l["price"] = share(frac, left[1], left[0], l["amount"], False)
                left[0] -= l["amount"]
                left[1] -= l["price"]
            if l["kind"] in (44, 45):
                transfer_left[l["key"]] = [l["amount"], l["price"]]
            g.add(l, taken)
            done[l["key"]] = (l["amount"], l["price"])
            prices[l["key"]] = l["price"]
        amounts.update(voucher(d, art["art"], lines, art["date"]))
    return prices, amounts


def draft(d):
    prices, amounts = {}, {}
    for art in d["arts"]:
        lines = [dict(l) for l in d["lines"] if l["art"] == art["art"]]
        for l in lines:
            if computed(l["kind"]):
                l["price"] = 0
            prices[l["key"]] = l["price"]
        amounts.update(voucher(d, art["art"], lines, art["date"]))
    return prices, amounts


def main():
    d = read(sys.argv[1])
    prices, amounts = post(d) if sys.argv[2] == "post" else draft(d)
    for key in sorted(prices):
        print("I", key, prices[key])
    for key in sorted(amounts):
        print("T", key, *amounts[key])


if __name__ == "__main__":
    main()
