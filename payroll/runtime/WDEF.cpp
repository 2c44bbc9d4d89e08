/*
 * Reduces the program kind to post (0) or other for the symbol check.
 */
#include "payroll/runtime/WDEF.h"

#include "payroll/language/WSymbols.h"

bool TWDEF::CheckSymbols(const QString& symbols, int prgKind, const TWFieldMngrSet& mngrs) {
  return TWSymbols::ValidateSymbols(symbols, prgKind != 0, mngrs.Trans, mngrs.Main, mngrs.WR, mngrs.Fix);
}
