// The goods search by name: the words typed, in the chosen text of the
// goods (name, other name, part number, description, other description or
// bar code), every word required in any order, the best matches first (the
// whole text at the start, then anywhere, then the words in order, then the
// rest, each by code), at most 100 rows. While the user types, the search
// runs again by itself on a worker thread (ui/framework/SelectByNameFrame.h).
// The caller's kind, warehouse and sellability narrow the rows.
//
//   QString code;
//   int key = -1;
//   if (SelectMatByName(MatPickLeaf, code, false, MatSrchName, stockKey, MatKindGoods, key)) ...
#pragma once

#include "ui/framework/SelectByNameFrame.h"

class TComboBox;
class TToolButton;
class TZfdColumn;

// The searchable texts of a goods item.
enum : int { MatSrchName, MatSrchOName, MatSrchPartNum, MatSrchDesc, MatSrchODesc, MatSrchBarCode, MatSrchCount };
inline constexpr int MatByNameFormKind = 332;
inline constexpr int FacViewMats = 432;

// The where text and the rank of a goods search; the texts typed reach
// the where text as parameters and the rank as quoted literals.
struct TMatSearchOptions {
  int Column = MatSrchName;
  QString Text;
  QString CodePattern;  // "*" and "?" the only wildcards
  bool LeavesOnly = false;
  int StockKey = -1;
  int Kind = 0;
  bool SellableOnly = false;
  bool StockRestricted() const { return StockKey > 0 || SellableOnly; }
};
QString MatSearchColumn(int column);
TSqlCond MatSearchWhere(const TMatSearchOptions& o);
// "null" without a text.
QString MatSearchRank(const TMatSearchOptions& o);

class TMatStrSrchThread : public TNameSrchThread {
 public:
  using TNameSrchThread::TNameSrchThread;
};

class TSelectMatByNameFrame : public TSelectByNameFrame {
  VIVUR_CLASS(TSelectMatByNameFrame)
 public:
  // Facility 432.
  TSelectMatByNameFrame(int leafMode, bool sellableOnly, int column, int stockKey, int kind);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TComboBox* cb_SearchIn = nullptr;
  TToolButton *btn_MatTrans = nullptr, *btn_MatDL = nullptr, *btn_MatInfo = nullptr;

  int LeafMode = 0;
  bool SellableOnly = false;
  int Column = MatSrchName;
  int StockKey = -1;
  int Kind = 0;

  TNameSearchMemory& Memory() override;
  TSqlCond BuildWhere() override;
  TSqlCond BuildOrder() override;
  QString OptionsState() override;
  QString CheckRow() override;
  TMsgDlgType RefusalType() const override { return mtError; }
  std::unique_ptr<TNameSrchThread> NewThread(std::unique_ptr<TDynamicCDS> ds, std::shared_ptr<IAppServer> connection,
                                             std::unique_ptr<IOrvaCDSHost> host) override;
  QString KeyField() const override { return QStringLiteral("mat_Key"); }
  QString CodeField() const override { return QStringLiteral("mat_Code"); }
  QStringList UsedFields() const override { return {KeyField(), CodeField(), QStringLiteral("mat_CDC")}; }

  void DoCreate() override;
  void cb_SearchInChange(TObject* Sender);
  // The grid's column of the searched text.
  TZfdColumn* searchInColumn() const;

 private:
  TMatSearchOptions options() const;
  // The searched column, the joins, distinct rows and the rank on the
  // run-time definition.
  void prepareDefinition(const TMatSearchOptions& o);
  void applyDirection();
};

bool SelectMatByName(int leafMode, QString& code, bool sellableOnly, int column, int stockKey, int kind, int& key);
// The name search on the bar code (column 5); on a choice the bar code
// becomes the chosen item's.
bool SelectMatByBarCode(int leafMode, QString& barCode, bool sellableOnly, int stockKey, int kind, int& key,
                        QString& code);
// One item by bar code that fits the warehouse and sellability, else the
// bar-code search; a cancelled pick aborts silently.
void ValidateMatBarCode(int leafMode, QString& barCode, bool sellableOnly, int stockKey, int kind, int& key,
                        QString& code);
// The text the search of each column last ran with, for the whole run.
QString MatSearchRememberedText(int column);
// Forgets every remembered text and choice (a new session of the program).
void ClearMatSearchMemory();

// The name and bar-code openers of the inventory definitions (InvPickers).
void RegisterMatNamePickers();
