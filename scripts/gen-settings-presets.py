#!/usr/bin/env python3
"""Writes client/SettingsPresets.inc: the shipped form definition and column
set that each screen and report kind of the accounting client uses when
neither the user nor the system chose one. Each preset is the negation of
the maker identifier of a shipped definition row; the rows shipped with the
system later take their identifiers from this same table.

Run from the repository's root: scripts/gen-settings-presets.py
"""
import sys

FORM_KINDS = """2-14, 23-24, 104-113, 116, 119-122, 124-134, 139-140, 145-180, 182-184, 186, 188, 193-226,
228-230, 233-261, 264-274, 277, 279-304, 306-327, 329-344, 346-432, 436-531, 533-605, 607-608, 610-617,
619-620, 622-772, 779-803, 805-822, 825-826, 837-838, 840-847, 849-852, 854, 860-876, 878-880, 882-883,
885-887, 889-890, 893-929, 931-932, 934-954, 967-968"""
MD_KINDS = """1-4, 9, 12, 106-107, 109, 114-115, 117-118, 121, 124-129, 134-141, 145-167, 174-180, 182-184,
186, 188, 190-192, 195-201, 205, 209, 213, 215-219, 221, 223, 225, 228-229, 233-252, 255-258, 260, 264-268,
271, 273, 277, 279-281, 284-304, 306, 310, 312, 314, 316, 318, 320, 322, 324, 326-327, 329, 333, 335,
338-339, 342, 345-346, 348, 353, 356-358, 361, 365, 368, 371, 375, 379, 383, 387, 390, 393, 396, 400, 403,
409-410, 412-432, 436, 439, 442-457, 461, 465, 467, 473, 476, 479, 482, 486, 489, 492, 495, 498, 501, 504,
507, 511, 514, 517, 520, 523-528, 531-533, 535, 538, 540, 542, 544, 546, 548, 550, 552, 555, 557, 559, 561,
563, 568, 570, 572, 575-577, 580-584, 599-605, 623-627, 631, 635, 639-742, 746, 753-754, 763-764, 779-784,
786, 788, 792, 796, 800, 802, 806, 808, 810, 812, 815, 817-819, 821, 825, 837, 840-847, 849, 860-861, 865,
869, 873, 878, 883, 885, 890, 893-895, 899, 903-904, 907-908, 910, 912, 915, 919-922, 927, 931-932,
935-937, 940-943, 945, 949, 953-954, 967"""
# Kinds that have no preset of that sort (listed to check the tables above).
FORM_NONE = """181, 185, 187, 189, 227, 231-232, 278, 305, 328, 345, 532, 606, 609, 618, 621, 773-778,
823-824, 827-836, 839, 848, 855-859, 891-892, 933, 955-966, 969-970"""
MD_NONE = """112, 142-144, 181, 185, 187, 189, 193-194, 202-204, 206-208, 210-212, 214, 220, 222, 224,
226-227, 230-232, 253-254, 259, 261, 269-270, 272, 274, 278, 282-283, 305, 406, 823, 827-828, 830, 832,
835, 839, 848, 855-859, 891-892, 933, 955, 957, 961, 965-966, 969"""

# Identifiers fixed by name: the calendar and base screens the base settings
# already preset, the voucher, the account operations, the voucher list and
# the comprehensive trial balances.
FORM_FIXED = {2: 62, 3: 91, 4: 93, 5: 105, 6: 109, 7: 120, 8: 121, 9: 816, 108: 112, 110: 114,
              182: 195, 459: 521, 460: 523}
MD_FIXED = {1: 27, 2: 23, 3: 25, 4: 24, 9: 356, 182: 119}
# Shipped forms that are not the preset of a kind in this table: the local
# mode's voucher and account operations, and the form of the kind kept in a
# helper variable.
FORM_RESERVED = {1035, 1036, 1199}
# A shipped form of a kind that has no preset (its screen's dialog offers
# the first form of the kind) takes an identifier above FORM_RANGE.
FORM_RANGE = (62, 1220)
# Likewise a shipped print (template and column set) of a kind without a
# column-set preset: its print dialog offers the first column set of its kind.
# Taken above both ranges: 1221-1223 (the lists of 834, 827, 839), 1224 and
# 1225 (the prints of 827 and 839), 1226 and 1227 (the lists of 856 and
# 848), 1228 and 1229 (their prints), 1230 and 1231 (the lists of 835 and
# 857), 1240 (the list of 855), 1241 and 1242 (the prints of 835 and 855),
# 1236 (the list of 891), 1237 and 1238 (the prints of 857 and 891), 1239 kept,
# 1243 (the print of 847), 1244 and 1245 (the lists of 859 and 892, copied
# to each event kind as it is made).
# 1232 (the print of 823), 1233 to 1235 (the prints of 830, 858 and 832,
# copied to each event kind as it is made), 1248 and 1249 (the prints of 859
# and 892, copied likewise).
MD_RANGE = (23, 676)


def kinds(text):
    out = []
    for part in text.replace("\n", " ").split(","):
        part = part.strip()
        if "-" in part:
            a, b = part.split("-")
            out.extend(range(int(a), int(b) + 1))
        else:
            out.append(int(part))
    assert len(out) == len(set(out)), "a kind is listed twice"
    return out


def assign(kind_list, fixed, reserved, lo, hi):
    taken = set(fixed.values()) | reserved
    assert len(set(fixed.values())) == len(fixed)
    ids, nxt = {}, lo
    for k in kind_list:
        if k in fixed:
            ids[k] = fixed[k]
            continue
        while nxt in taken:
            nxt += 1
        ids[k] = nxt
        taken.add(nxt)
        nxt += 1
    assert all(lo <= v <= hi for v in ids.values()), "identifier out of range"
    assert len(set(ids.values())) == len(ids)
    return ids


def main():
    forms, mds = kinds(FORM_KINDS), kinds(MD_KINDS)
    assert len(forms) == 794 and len(mds) == 468
    assert not set(forms) & set(kinds(FORM_NONE)) and not set(mds) & set(kinds(MD_NONE))
    f = assign(forms, FORM_FIXED, FORM_RESERVED, *FORM_RANGE)
    m = assign(mds, MD_FIXED, set(), *MD_RANGE)
    lines = ["// Generated by scripts/gen-settings-presets.py; do not edit.",
             "// {kind, maker identifier}: the preset is the identifier's negation.",
             "// Form definitions (%d kinds)." % len(f),
             "static const TSettingsPreset kFormPresets[] = {"]
    lines += ["    {%d, %d}," % (k, f[k]) for k in forms]
    lines += ["};", "// Column sets (%d kinds)." % len(m), "static const TSettingsPreset kMDPresets[] = {"]
    lines += ["    {%d, %d}," % (k, m[k]) for k in mds]
    lines += ["};", ""]
    with open("client/SettingsPresets.inc", "w") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    sys.exit(main())
