// The selection of lines the batch modification of vouchers sends with
// request 153: "from _Transes " + joins + "where " + conditions, in the
// definitions' SQL (the server translates it for its backend). Codes,
// patterns and prefixes typed by the user enter it only as quoted
// literals: a quote cannot end a literal, and in a pattern only "*" (any
// text) and "?" (one character) are wildcards, every other character
// matching itself.
//
//   TArtsBatchChoice c;               // the dialog's choices
//   TArtsBatchConds parts;            // what the range and the conditions frame gave
//   const QString sql = ArtsBatchSelection(c, parts);
#pragma once

#include <QString>

struct TArtsBatchChoice {
  QString AccPattern, DetPattern;
  int PatternLevels = 31;  // bit n - 1 for level n
  int Op = 0;
  int TargetLevel = 1;
  bool NullOnly = false;
  QString AccPrefix{}, DetPrefix{};
};

// The parts that come ready made: the free conditions over the line list
// and the joins and detail levels (bit n - 1) they need, the voucher
// range's condition, and the protection date's condition ("art_Date > ...";
// empty when no date is set).
struct TArtsBatchConds {
  QString Conditions;
  QString ConditionJoins;
  int ConditionDetLevels = 0;
  QString RangeCondition;
  QString ProtectionCondition;
};

QString ArtsBatchSelection(const TArtsBatchChoice& choice, const TArtsBatchConds& parts);
