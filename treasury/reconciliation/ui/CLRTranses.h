// The two lists of the clearing worksheet: the voucher lines with their
// clearing number and their number's totals (TCLRTransesCDSFrame), where
// lines get a number and are cleared, and one row per number built on the
// client from the lines (TCLRFocusedNumsCDSFrame), where numbers are merged
// and their lines cleared. Every operation stores its rows in one apply: a
// refused row leaves every row as it was. Renumbering rewrites the totals
// the lines carry on the client (TFNumProcessor), without reading again.
//
//   lines->AssignNumber(7);       // the marked lines (or the current one)
//   nums->MergeSelectedNumbers(); // after its question
#pragma once

#include "platform/rtl/Currency.h"
#include "ui/framework/MasterCDSFrame.h"

#include <functional>
#include <vector>

class TCLRTransParams;
class TClientDataSet;
class TLabel;
class TMenuItem;
class TPanel;
class TPopupMenu;

extern const char* const SCLRSumsDiffer;
extern const char* const SCLRNumsDiffer;
extern const char* const SCLRNoSuitableNum;
extern const char* const SCLRMergeRemNotZero;
extern const char* const SCLRCheckRemNotZero;
extern const char* const SCLRCheckNumZero;
extern const char* const SCLRNoneSettled;
extern const char* const SCLRAllSettled;

// The totals of the numbers of lines being renumbered: what each old
// number gives away, and what the target number had. Rewrite writes the
// new totals into the lines of the numbers involved, locally.
class TFNumProcessor {
 public:
  explicit TFNumProcessor(TClientDataSet* lines) : lines_(lines) {}
  void Clear();
  // Adds a line's amounts to what its old number gives away.
  void Record(int oldNum, Currency deb, Currency cre);
  void SetTarget(int num, Currency prevDeb, Currency prevCre);
  // Rewrites the totals of every recorded number and of the target, with
  // change logging off (nothing is sent).
  void Rewrite();

 private:
  struct Entry {
    int Num;
    Currency Deb, Cre;
  };
  void writeNumber(int num, Currency deb, Currency cre);
  TClientDataSet* lines_;
  std::vector<Entry> entries_;
  int target_ = 0;
  Currency targetDeb_, targetCre_;
};

class TCLRTransesCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TCLRTransesCDSFrame)
 public:
  TCLRTransesCDSFrame(TComponent* owner, TCLRTransParams* params, bool selectionMode);
  ~TCLRTransesCDSFrame() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  bool SetFocusControl(TWinControl* control) override;
  void GridToExcelRow(bool& Export, TColor& Color) override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  TToolButton *btn_Check = nullptr, *btn_Locate = nullptr, *btn_Filter = nullptr;
  TPopupMenu* CheckMenu = nullptr;
  TMenuItem *mi_SelFNum = nullptr, *mi_SetFNum = nullptr, *mi_FNumFollow = nullptr, *mi_Check = nullptr,
            *mi_UnCheck = nullptr;
  TPanel* pnl_Bottom = nullptr;
  TLabel* lbl_MultiSel = nullptr;

  // The parameters' lines read again, in the client order of their numbers.
  void ApplyCLRParams();
  // Changes are allowed (full use of receipts and payments).
  bool CanChange() const;
  // The current line's voucher (btn_View; the double click when
  // read-only).
  void ViewCurrentArt();
  void SetLinesChecked(bool checked);
  void AssignNumber(int num);
  void MergeNumbers(const std::vector<int>& nums, int target);
  void SetNumbersChecked(const std::vector<int>& nums, bool checked, const QString& question);
  int CountNumberLines(int num);
  void FindNumberForLines();
  void InsertCurrentNumber();
  bool LocateNumber(int num);
  // The marked rows (record numbers, marking order), or the current one.
  std::vector<int> ChosenRecNos() const;
  QString SelectionText();

  // The worksheet's share: the numbers list rebuilt, its current number,
  // a suitable number for an amount, the numbers list followed, the
  // parameters dialog again.
  std::function<void()> OnNumbersChanged, OnChangeParams;
  std::function<int()> CurrentFNum;
  std::function<int(Currency amount, bool& found)> FindSuitable;
  std::function<void(int num)> OnFollow;
  std::function<void(TChildFrame*)> OnActivated;
  bool FollowSuppressed = false;

 private:
  void storeRows(const std::function<void()>& edits, const std::function<void()>& shown);
  void setMarks(const std::vector<int>& keys, bool checked, bool shown);
  void setRowNum(int num);
  void assignTo(const std::vector<int>& recNos, int num);
  void updateMenus();
  TCLRTransParams* params_;
  bool selectionMode_;
  bool rewriting_ = false, checking_ = false, reassigning_ = false;
  TFNumProcessor processor_;
};

class TCLRFocusedNumsCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TCLRFocusedNumsCDSFrame)
 public:
  TCLRFocusedNumsCDSFrame(TComponent* owner, TCLRTransParams* params, TCLRTransesCDSFrame* lines, bool selectionMode);
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  bool SetFocusControl(TWinControl* control) override;
  void GridToExcelRow(bool& Export, TColor& Color) override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  TToolButton *btn_Check = nullptr, *btn_Locate = nullptr, *btn_Select = nullptr;
  TPopupMenu* CheckMenu = nullptr;
  TMenuItem *mi_AutoClear = nullptr, *mi_Check = nullptr, *mi_Uncheck = nullptr, *mi_CheckClearedTRs = nullptr,
            *mi_UncheckUnclearedTRs = nullptr, *mi_TransFollow = nullptr;

  // The numbers list made again from the lines, in their order.
  void BuildNumbers();
  // The number for an amount (debit positive): the first whose remainder
  // equals it, else the first on its side larger than it; the list stands
  // on it. -1 and not found without one.
  int FindSuitableNumber(Currency amount, bool& found);
  void MergeSelectedNumbers();
  void CheckSelectedNumbers(bool checked);
  void CheckAllSettled(bool settled);
  bool LocateNumber(int num);
  int CurrentNumber() const;
  // The numbers a voucher being edited uses: shown pink.
  void SetCurrentArtNums(const std::vector<int>& nums);
  std::vector<int> ChosenNumbers() const;
  std::function<void(int num)> OnFollow, OnSelect;
  std::function<void(TChildFrame*)> OnActivated;
  // Run each time the list has been built (the picker's own lines).
  std::function<void()> AfterBuild;
  bool FollowSuppressed = false;

 private:
  bool canChange() const;
  TCLRTransParams* params_;
  TCLRTransesCDSFrame* lines_;
  bool selectionMode_;
  std::vector<int> curArtNums_;
};

// Builds the numbers dataset from the lines in their client order: one row
// at each change of tr_CLRNum (the first line always), in one pass over
// them. With `inCurArt`, each number is marked in clr_IncludedInCurArt by
// whether it is one of those.
struct TFocusedNum {
  static void BuildNumbers(TClientDataSet* lines, TClientDataSet* nums, const std::vector<int>* inCurArt = nullptr);
};
