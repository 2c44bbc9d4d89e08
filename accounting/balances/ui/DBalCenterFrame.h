// The detail balance window: the one place every detail trial balance is
// opened from, the account balance window's twin over detail accounts. Its
// voucher choice adds one account (or all) and the detail numbers of the
// voucher lines that count; its balance dataset has one row per
// operational detail (det_Code and the money sums), where a line counts
// for every detail that stands in a chosen detail number, once per detail.
//
//   ShowDetBalances();    // facility 226, the range dialog, the read, docked
//   ShowDetBalances8();   // facility 228
//
// Its report list starts at kind 1 (item i is kind i + 1); the reports
// register their openers by kind (RegisterDetBalanceOpener).
#pragma once

#include "accounting/balances/ui/BalCenterFrame.h"

inline constexpr char SDBal4Caption[] = "گزارشهاي 4 ستوني تفصيليها";
inline constexpr char SDBal8Caption[] = "گزارشهاي 8 ستوني و تغييرات وضعيت مالي تفصيليها";

class TDBalCenterFrame : public TBalCenterFrame {
  VIVUR_CLASS(TDBalCenterFrame)
 public:
  // cols8 0 four columns, 1 eight.
  TDBalCenterFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame, int cols8);

  bool IsDetail() const override { return true; }
  int ItemKind(int item) const override { return item + 1; }
  // 139 or 140; the code-set report 197 or 198.
  int FormKindOf(int item) const override;
  int ItemFacility(int item) const override;
  void ShowParams() override;

  // The flat reports' settings with the root group (first-level detail
  // group, negative all) they were last opened with.
  void StoreRepSettings(const QString& startCode, const QString& endCode, const QString& nameSearch,
                        const QString& codePattern, int showMode, bool keepZeroed, int treeCtrl, int level,
                        bool earlierLevels, int setKey, const QString& sort, int rootGroup,
                        const QString& rootGroupName);

 protected:
  QStringList CategoryItems() const override;
  std::vector<int> UnusableItems() const override;
  QString BalanceStatement() override;
  QString BalanceCodeField() const override { return QStringLiteral("det_Code"); }
  TBal4Dlg* CreateParamsDlg() override;
};

// The main window's entries: facility 226 or 228, then the window.
void ShowDetBalances();
void ShowDetBalances8();
void ShowDetBalanceCenter(int cols8);
void RegisterDetBalanceCommands();
