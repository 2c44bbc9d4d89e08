// The client's check that a compiled wage program still matches the field
// definitions it was compiled against.
#pragma once

#include <QString>

class TWFieldMngr;

// The four field managers a check reads.
struct TWFieldMngrSet {
  TWFieldMngr* Fix = nullptr;
  TWFieldMngr* WR = nullptr;
  TWFieldMngr* Main = nullptr;
  TWFieldMngr* Trans = nullptr;
};

class TWDEF {
 public:
  // True when every field the program's symbol text names still exists
  // usable (an empty text passes). The post program (kind 0) must not
  // write a main field that now takes its value by reference; every other
  // kind may.
  static bool CheckSymbols(const QString& symbols, int prgKind, const TWFieldMngrSet& mngrs);
};
