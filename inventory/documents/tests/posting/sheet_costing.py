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
voucher. It prints "I key price" for every goods line, "T key debit
credit" for every voucher line that carries an amount of a goods line, and
"E source taker kind price" for every effect line a sheet's change of an
incoming line writes on a line that had taken from it (the taker's price
falls by price; kind 43 of a price correction, 48 of a return, 51 of an
adjustment).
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


def takes_effect(kind):
    """The lines that leave the stock with what they took: issues, returns
    of the previous period's receipts, end stock, count shortage."""
    return 6 <= kind <= 11 or 24 <= kind <= 29 or kind in (36, 38)


def effect_kind(kind):
    return kind in (43, 48, 51)


class Goods:
    """What is in stock of one goods: totals over all warehouses and per
    warehouse, and per warehouse the remainders of the incoming lines in the
    order they came in, each with the lines that took from it (for LIFO,
    FIFO and price reference)."""

    def __init__(self, method, frac, effects):
        self.method = method
        self.frac = frac
        self.effects = effects  # where the effects go: [source, taker, kind, price]
        self.qty = 0
        self.value = 0
        self.by_stock = {}  # warehouse -> [qty, value]
        self.layers = {}  # warehouse -> list of layers in the order they came in
        self.by_key = {}  # line key -> its layer
        self.taken_from = {}  # line key -> the reference it took from

    def stock(self, st):
        return self.by_stock.setdefault(st, [0, 0])

    def take(self, st, amount, latest_first, taker=None, strict=True):
        """Takes an amount from the remainders; its value."""
        layers = [l for l in self.layers.get(st, []) if l["qty"] > 0]
        if latest_first:
            layers.reverse()
        if strict and sum(l["qty"] for l in layers) < amount:
            raise Refused("stock short")
        value, left = 0, amount
        for layer in layers:
            if left == 0:
                break
            part_qty = min(left, layer["qty"])
            part = share(self.frac, layer["value"], layer["qty"], part_qty, False)
            layer["qty"] -= part_qty
            layer["value"] -= part
            value += part
            left -= part_qty
            if taker is not None and takes_effect(taker["kind"]):
                layer["takers"].append([taker["key"], part_qty])
        return value

    def take_reference(self, line, strict):
        """Takes the line's amount from what is left of its price reference;
        None when the reference is no line of the walk."""
        layer = self.by_key.get(line["pref"])
        if layer is None:
            return None
        if strict and (line["amount"] > layer["qty"] or layer["qty"] <= 0):
            raise Refused("reference short")
        price = share(self.frac, layer["value"], layer["qty"], line["amount"], False)
        layer["qty"] -= line["amount"]
        layer["value"] -= price
        if takes_effect(line["kind"]):
            layer["takers"].append([line["key"], line["amount"]])
        self.taken_from[line["key"]] = line["pref"]
        return price

    def spread(self, layer, fall, source, kind, whole):
        """Shares a fall of the takers' prices among them by what they took,
        over what the layer holds and they took (all of it when the layer
        holds nothing or whole: the last takes what the shares leave); the
        total given."""
        if not layer["takers"] or fall == 0:
            return 0
        base = (layer["qty"] if layer["qty"] > 0 and not whole else 0) + sum(t[1] for t in layer["takers"])
        if base <= 0:
            return 0
        whole = whole or layer["qty"] <= 0
        given = 0
        for i, (key, qty) in enumerate(layer["takers"]):
            if whole and i == len(layer["takers"]) - 1:
                part = fall - given
            else:
                part = mul_div(self.frac + 2, fall, base, qty)
            given += part
            if part != 0:
                self.effects.append([source["key"], key, kind, part])
        return given

    def price(self, line):
        if self.method == 0:
            return share(self.frac, self.value, self.qty, line["amount"], True) if self.qty > 0 else refuse()
        if self.method == 1:
            q, v = self.stock(line["stock"])
            if q <= 0:
                refuse()
            return share(self.frac, v, q, line["amount"], True)
        return self.take(line["stock"], line["amount"], self.method == 2, line)

    def decrease(self, layer, line):
        """A return or a decrease of an incoming line: more than is left of it
        is taken from the other remainders, its takers carry the
        difference."""
        if line["amount"] <= layer["qty"] or line["amount"] <= 0:
            layer["qty"] -= line["amount"]
            layer["value"] -= line["price"]
            return
        if self.method == 4:
            raise Refused("reference short")
        rest, shortfall = layer["value"], line["amount"] - max(layer["qty"], 0)
        layer["qty"] = layer["value"] = 0
        elsewhere = self.take(line["stock"], shortfall, self.method == 2)
        fall = line["price"] - rest - elsewhere
        layer["value"] -= fall - self.spread(layer, fall, line, 51 if line["kind"] == 49 else 48, True)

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
        if self.method not in (2, 3, 4) or taken or effect_kind(line["kind"]):
            return
        if value_only(line["kind"]):
            layer = self.by_key.get(line["diff"])
            if layer is not None:
                layer["value"] += v + self.spread(layer, -v, line, 43, False)
        elif not outgoing(line["kind"]):
            if self.method == 4 and 18 <= line["kind"] <= 23 and line["diff"] in self.taken_from:
                layer = self.by_key[self.taken_from[line["diff"]]]
                layer["qty"] += line["amount"]
                layer["value"] += line["price"]
                for t in layer["takers"]:
                    if t[0] == line["diff"]:
                        t[1] -= line["amount"]
            elif line["amount"] > 0:
                layer = {"key": line["key"], "qty": line["amount"], "value": line["price"], "takers": []}
                self.layers.setdefault(line["stock"], []).append(layer)
                self.by_key[line["key"]] = layer
        elif from_reference(line["kind"]):
            layer = self.by_key.get(line["diff"])
            if layer is None:
                raise Refused("returned line has no remainder")
            self.decrease(layer, line)
        else:
            raise Refused("an outgoing line the walk does not price")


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
    effects = []
    goods = {m: Goods(method, frac, effects) for m, (method, _) in d["goods"].items()}
    done = {}  # line key -> (amount, price) of the lines posted so far
    prices, amounts, made = {}, {}, []
    for art in d["arts"]:
        lines = sorted((l for l in d["lines"] if l["art"] == art["art"]), key=lambda l: (l["order"], l["key"]))
        transfer_left = {}
        del effects[:]
        for l in lines:
            g = goods[l["mat"]]
            taken = False
            if by_method(l["kind"]) and g.method == 4:
                l["price"] = g.take_reference(l, True)
                taken = l["price"] is not None
                if not taken:
                    ref = done[l["pref"]]
                    l["price"] = share(frac, ref[1], ref[0], l["amount"], False)
            elif by_method(l["kind"]):
                l["price"] = g.price(l)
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
        made.extend(effects)
    return prices, amounts, made


def draft(d):
    prices, amounts = {}, {}
    for art in d["arts"]:
        lines = [dict(l) for l in d["lines"] if l["art"] == art["art"]]
        for l in lines:
            if computed(l["kind"]):
                l["price"] = 0
            prices[l["key"]] = l["price"]
        amounts.update(voucher(d, art["art"], lines, art["date"]))
    return prices, amounts, []


def main():
    d = read(sys.argv[1])
    prices, amounts, effects = post(d) if sys.argv[2] == "post" else draft(d)
    for key in sorted(prices):
        print("I", key, prices[key])
    for key in sorted(amounts):
        print("T", key, *amounts[key])
    for source, taker, kind, price in sorted(effects):
        print("E", source, taker, kind, price)


if __name__ == "__main__":
    main()
