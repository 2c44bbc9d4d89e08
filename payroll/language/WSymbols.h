// The symbol list of a compiled program: every field, constant and
// variable it names, in the order of first use, and whether it writes them;
// with Ref when the program uses REF. Kept as XML in the program's Symbols
// column and checked against the current field definitions before a run.
#pragma once

#include "payroll/language/WConsts.h"

#include <QString>
#include <memory>
#include <vector>

class TWFieldMngr;

enum TWSymbolTag : int {
  wstConst = 0,
  wstFix = 1,
  wstWR = 2,
  wstMain = 3,
  wstMainOther = 4,
  wstMainDiff = 5,
  wstMainNM = 6,
  wstTrans = 7,
  wstVar = 8,
};

class TWSymbol {
 public:
  // "TC%d", "FI%d", ... by tag; a variable is its letter and digit (A0..Z9),
  // empty outside 0..259.
  QString GetTokenText() const;

  int Tag = 0;
  int Num = 0;
  QString Desc;
  bool Changed = false;
};

class TWSymbols : public TXMLObjectList {
 public:
  int Count() const { return int(items_.size()); }
  TWSymbol* Items(int i) const { return items_.at(size_t(i)).get(); }
  // A symbol already listed keeps its place: a variable takes the longer
  // description, and Changed once set stays set.
  TWSymbol* Add(int tag, int num, bool changed, const QString& desc);
  TWSymbol* Find(int tag, int num) const;
  void Clear() {
    items_.clear();
    Ref = false;
  }
  void LoadFromXML(TDOMDocument& doc) override;
  void SaveToXML(TDOMDocument& doc) override;

  // Whether every symbol of the text still names a usable field (true for
  // an empty text); a changed main field that now takes its value by
  // reference is usable only when referenced writes are allowed.
  static bool ValidateSymbols(const QString& symbolText, bool allowRefWrites, TWFieldMngr* trans, TWFieldMngr* main,
                              TWFieldMngr* wr, TWFieldMngr* fix);

  bool Ref = false;

 protected:
  // A program that uses only REF still has a list to keep.
  bool IsBlank() const override { return items_.empty() && !Ref; }
  void ClearItems() override { Clear(); }

 private:
  std::vector<std::unique_ptr<TWSymbol>> items_;
};
