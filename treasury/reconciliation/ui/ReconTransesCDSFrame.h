// The voucher lines of the reconciled account ("رخدادها") in the
// reconciliation workspace: one row a line of the account (and detail, and
// currency) in the chosen voucher range, with what the matching needs
// computed on the client from the stored columns (the emphasised number by
// the number kind, the amounts in the reconciled currency, the cleared
// state under the clearing kind, the position in the server's order).
// Clearing by hand or automatically writes only the clearing bit, the check
// reference and the emphasised number's column; the lines of one action are
// stored together or not at all (TReconGroupApply).
//
//   auto* lines = Create<TReconTransesCDSFrame>(window, &params);
//   lines->ApplyReconParams();   // whenever the parameters change
#pragma once

#include "platform/data/FieldRefs.h"
#include "treasury/reconciliation/ui/ReconMatching.h"
#include "ui/framework/MasterCDSFrame.h"

#include <functional>
#include <map>

class TDataSetDef;
class TLabel;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TReconParams;

extern const char* const SReconTransesSumsDiffer;
extern const char* const SReconTransesNumsDiffer;
extern const char* const SReconTransesNoneMarked;
extern const char* const SReconTransesNoNumber;
extern const char* const SReconTransesNoAutoCheck;
extern const char* const SReconTransesGroupQuestion;

class TReconTransesCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TReconTransesCDSFrame)
 public:
  TReconTransesCDSFrame(TComponent* owner, const TReconParams* params);
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  bool SetFocusControl(TWinControl* control) override;
  void GridToExcelRow(bool& Export, TColor& Color) override;
  void UpdateOnIdle() override;
  // Voucher lines are not made here: an insert is refused silently.
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  // The save button drops its menu: it stays enabled.
  void AttachConsumer() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  TToolButton *btn_Check = nullptr, *btn_Locate = nullptr, *btn_Filter = nullptr, *btn_Tile = nullptr;
  TPopupMenu *CheckMenu = nullptr, *SaveMenu = nullptr;
  TMenuItem *mi_Check = nullptr, *mi_UnCheck = nullptr, *mi_MultiCheck = nullptr, *mi_FocusedNum = nullptr,
            *mi_DueNum = nullptr, *mi_RefNum = nullptr, *mi_OtherNum = nullptr, *mi_AutoCheck = nullptr,
            *mi_Order = nullptr, *mi_OriginalOrder = nullptr, *mi_NumAmountOrder = nullptr, *mi_AmountOrder = nullptr,
            *mi_XMLSave = nullptr, *mi_ReconSave = nullptr;
  TPanel* pnl_Bottom = nullptr;
  TLabel* lbl_MultiSel = nullptr;

  // Reads the parameters' lines: their condition and show state, their
  // order, then date, voucher number and line order, from the range's row
  // source, with the amounts in the reconciled currency.
  void ApplyReconParams();
  // 0 due number, 1 reference number, 2 referral number.
  void SetFocusedNumKind(int kind);
  // The calculated columns of every row again (only the emphasised
  // number: onlyNum), nothing stored.
  void RecalcLines(bool onlyNum);
  // The client order of mi_Order's chosen item: the server's, by number
  // and amount, or by absolute amount; the marks go first.
  void ApplyOrderMenu();
  int FocusedNumKind() const { return numKind_; }
  static QString FocusedNumKindName(int kind);
  // The calculated columns of the current row of `ds` (the list's and its
  // print's): the emphasised number of the kind, the amounts in the
  // reconciled currency, the cleared state under the clearing kind and
  // the voucher's number; columns the dataset lacks are left out. The
  // columns are looked up once for the dataset's list of fields (kept in
  // `fields`, made by LineFields()).
  using TLineFields = TFieldRefs<26>;
  static TLineFields LineFields();
  static void CalcLineFields(TDataSet* ds, const TReconParams& params, int numKind, TLineFields& fields);
  // 0 without rows; the cursor stays where it was.
  TDateTime LastArtDate();
  // The marked rows of the grid, as record numbers in marking order.
  std::vector<int> MarkedRecNos() const;
  TReconSelection GetSelectionTotals(const std::vector<int>& marked);
  // The summary line of marked rows; empty for none.
  QString SelectionText(const std::vector<int>& marked);

  // The listed lines as a statement XML file (asks for its name).
  void SaveXML();
  // The discrepancy statement's dialog over the workspace's state (the
  // statement lines' definition and last date from OnExtTransesInfo).
  void SaveRecon();
  // The current line's state, stored when the row was browsing.
  void SetLineChecked(bool checked);
  // The rules of clearing marked lines by hand (with unify, the first
  // number above 0 goes to the lines without one); false for no marked
  // line. All the marked lines are stored together.
  bool CheckSelected(bool checked, bool unify, const std::vector<int>& marked);
  // Voucher lines of one number that balance each other, after the
  // question; each group stored as one.
  void AutoCheckTranses();
  // The lines with the emphasised number: their count, balance and
  // uncleared count; with clear, every uncleared one is cleared and gets
  // the reference (none: it is emptied). False when no line has it.
  bool MatchFocusedGroup(int num, const QString* ref, bool clear, int& count, Currency& balance, int& unchecked);
  // The rows as the matching plans take them: Row is the record number.
  std::vector<TReconLine> MatchLines();
  // Stands on the first line with the emphasised number (false: none).
  bool LocateFocusedNum(int num);
  // Stands on the line of the record number and changes its state and,
  // with a reference, its check reference (empty clears it); posted, not
  // stored while a group holds the list.
  void SetRowChecked(int recNo, bool checked, const QString* ref);
  // Whether the current row is cleared under the clearing kind.
  bool CurrentChecked() const;
  // The record number of the row with tr_Key (0 none).
  int RecNoOfKey(int key) const;

  // The workspace's share.
  std::function<void()> OnLocateExtLine, OnChangeParams, OnCaptionChanged;
  std::function<void(bool tiled)> OnTile;
  std::function<void(TChildFrame*)> OnActivated;
  std::function<void(TDataSetDef*& dsd, TDateTime& lastDate)> OnExtTransesInfo;

 private:
  void calcFields();
  void checkCommand(bool checked);
  void numKindClick(int kind);
  void viewCurrentArt();
  void setStoredInt(const char* name, int value);
  int bit() const;
  const TReconParams* params_ = nullptr;
  TDataSetDef* dsd_ = nullptr;
  int numKind_ = 0;
  int lastMarked_ = -1;
  bool formApplied_ = false;
  TReconLoadOrder loadOrder_;  // tr_OrgOrder by tr_Key
  TLineFields lineFields_ = LineFields();
};
