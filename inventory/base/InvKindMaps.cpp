/*
 * Translates between transaction kinds and their positions in several lists, in both directions.
 * The tables are built once, on first use, and then only read; a number outside a table, or
 * without an entry, gives -1.
 */
#include "inventory/base/InvKindMaps.h"

#include <cstddef>

namespace InvKindMaps {

namespace {

using Map = std::array<int, KindCount>;

// A list given by its blocks of kinds, position by position.
struct Lists {
  Map rcvByIndex, rcvIndex, extByIndex, extIndex, ruleByItem, ruleItem;
  Lists() {
    for (Map* m : {&rcvByIndex, &rcvIndex, &extByIndex, &extIndex, &ruleByItem, &ruleItem})
      m->fill(-1);
    const int rcvStarts[] = {0, 18, 30};
    const int extStarts[] = {6, 12, 24};
    for (int block = 0; block < 3; ++block)
      for (int i = 0; i < 6; ++i) {
        // Each block holds six kinds in a row. Position 7 is block 1, i = 1: receipt kind 19 and
        // issue kind 13.
        const int pos = block * 6 + i;
        rcvByIndex[std::size_t(pos)] = rcvStarts[block] + i;
        rcvIndex[std::size_t(rcvStarts[block] + i)] = pos;
        extByIndex[std::size_t(pos)] = extStarts[block] + i;
        extIndex[std::size_t(extStarts[block] + i)] = pos;
      }
    // Items are numbered in the order added: kinds 0 to 17 keep their number, 24 to 29 become 18
    // to 23, and 40 to 39 in the last list become 24 to 30. Reordering shifts every later item.
    int item = 0;
    auto add = [&](int kind) {
      ruleByItem[std::size_t(item)] = kind;
      ruleItem[std::size_t(kind)] = item++;
    };
    for (int k = 0; k <= 17; ++k)
      add(k);
    for (int k = 24; k <= 29; ++k)
      add(k);
    for (int k : {40, 41, 42, 45, 49, 38, 39})
      add(k);
  }
};

const Lists& lists() {
  static const Lists l;
  return l;
}

int at(const Map& m, int i) { return i >= 0 && i < KindCount ? m[std::size_t(i)] : -1; }

}  // namespace

int RcvKindByIndex(int position) { return at(lists().rcvByIndex, position); }
int RcvKindIndex(int kind) { return at(lists().rcvIndex, kind); }
int ExtKindByIndex(int position) { return at(lists().extByIndex, position); }
int ExtKindIndex(int kind) { return at(lists().extIndex, kind); }
int PreKindByIndex(int position) { return position >= 0 && position <= 23 ? position : -1; }
int PreKindIndex(int kind) { return kind >= 0 && kind <= 23 ? kind : -1; }

int RuleItemKind(int item) { return item >= 0 && item < RuleItemCount ? at(lists().ruleByItem, item) : -1; }

int TransKindRuleBit(int kind) {
  // Folds two ranges onto kinds 6 to 11, which have items of their own: 18 and 30 both become 6,
  // 23 and 35 both become 11.
  if ((kind >= 18 && kind <= 23) || (kind >= 30 && kind <= 35))
    kind = 6 + (kind - 18) % 12;
  return at(lists().ruleItem, kind);
}

}  // namespace InvKindMaps
