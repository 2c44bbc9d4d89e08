// The editor of one named, ordered set of members (goods, accounts, details)
// as the goods screens know it: the set editor's numbering, sorting,
// renumbering, bulk appending and check of repeated codes, under the names
// the goods editor calls them by. A kind of set supplies its field names,
// texts, server reorder, the copy of a bulk row and its edit right.
//
//   f->NewSet();                        // or f->LoadSet(key)
//   f->AppendLine(matKey, 1024);
//   f->AddLinesFromQuery(sql, {});      // numbered last + 1024 × n
#pragma once

#include "accounting/accounts/ui/AccSetLinesCDSFrame.h"

class TBaseSetLinesCDSFrame : public TSetLinesCDSFrame {
  VIVUR_CLASS(TBaseSetLinesCDSFrame)
 public:
  TBaseSetLinesCDSFrame(const TSetLinesSpec& spec, TDataDef* dataDef, TDataSetDef* linesDef, bool newSet);
  ~TBaseSetLinesCDSFrame() override;

  // A fresh header named by GetText(0), unmodified; a stored set.
  void NewSet() { OpenNewSet(); }
  void LoadSet(int key) { OpenSet(key); }
  // A line of the member at that order, appended and posted.
  void AppendLine(int memberKey, int order);
  // The rows of a statement (member key, code, name, other name, level, and
  // what the kind copies further) appended 1024 apart after the last line;
  // the count.
  virtual int AddLinesFromQuery(const QString& sql, const QVariantList& params, const char* readText,
                                const QString& caption);
  // The order of the last line, 0 in an empty set.
  int LastOrder() const;

  // The names the derived editors call the base's operations by.
  void BeforeLineChange() { CheckEditRight(); }
  void CopyRowToLine(TDataSet* rows, TDataSet* line) { CopyQueryRow(rows, line); }

  // Every set kind's member columns are its own; no accounts' module.
  void BeginBulkAdd() override {}
  void EndBulkAdd() override {}
};
