// The posting-pattern screen: the patterns in code order, and under the
// current one its main accounts per purpose and warehouse and its ordered
// counterparty rules. A maintenance list for users with full use of
// inventory (patterns 385 to 387, main accounts 388, rules 389) and the
// pattern picker of the goods and the inventory definitions. A rule moves
// up or down with its neighbour in one save (MoveOppRule).
//
//   int key = 0, code = 12;
//   if (SelectMatFinPatByDlg(key, code)) ...   // starts on 12, else 1
#pragma once

#include "inventory/base/ui/InvDlgFrame.h"
#include "ui/framework/ReportCDSFrame.h"

class TClientDataSet;
class TMatFinPatSlvCDSFrame;
class TMatFinPatStockSlvCDSFrame;
class TMatFinPatOppRulesSlvCDSFrame;
class TMenuItem;
class TRecNumLocateDlg;
class TSearchDlg;
class TPageControl;
class TTabSheet;
class TToolBar;
class TToolButton;
class TZfdDBGrid;

inline constexpr char SUseStockDetNoLevel[] =
    "استفاده از تفصيلي انبار انتخاب شده ولي شماره تفصيلي براي درج انبار تعيين نشده است.";
inline constexpr char SUseCenterDetNoLevel[] =
    "استفاده از تفصيلي مرکز انتخاب شده ولي شماره تفصيلي براي درج مرکز تعيين نشده است.";

// The designable numbers of the list (its print too) and of the dialogs
// of a pattern, a main account and a rule.
inline constexpr int MatFinPatsFormKind = 306;
inline constexpr int MatFinPatDlgFormKind = 307;
inline constexpr int MatFinPatStockDlgFormKind = 308;
inline constexpr int MatFinPatRuleDlgFormKind = 309;
inline constexpr char SOppRuleItem[] = "قانون طرف حساب";

class TMatFinPatsCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TMatFinPatsCDSFrame)
 public:
  explicit TMatFinPatsCDSFrame(bool selectMode);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_Pats = nullptr;
  TZfdDBGrid* dbg_Stock = nullptr;
  TZfdDBGrid* dbg_Rules = nullptr;
  TPageControl* pc_Details = nullptr;
  TTabSheet *ts_Stock = nullptr, *ts_Rules = nullptr;
  TToolBar* tb_Rules = nullptr;
  TToolButton *btn_Select = nullptr, *btn_ORMoveUp = nullptr, *btn_ORMoveDown = nullptr;
  TToolButton *btn_ORFirst = nullptr, *btn_ORPrev = nullptr, *btn_ORNext = nullptr, *btn_ORLast = nullptr,
              *btn_ORJump = nullptr, *btn_ORInsert = nullptr, *btn_ORDelete = nullptr, *btn_ORGridEdit = nullptr,
              *btn_OREditByDlg = nullptr;
  TMatFinPatSlvCDSFrame* DlgFrame = nullptr;
  TMatFinPatStockSlvCDSFrame* StockDlgFrame = nullptr;
  TMatFinPatOppRulesSlvCDSFrame* RulesDlgFrame = nullptr;

  bool SelectMode() const { return selectMode_; }
  // The main accounts and the rules of the current pattern.
  TClientDataSet* StockCDS() const;
  TClientDataSet* RulesCDS() const;
  void LocateNearestCode(int code);

  void ApplyParams() override;
  // Both keep the current main account of the pattern.
  bool PrepareReport(bool askParams) override;
  void RefreshData(bool closeOnFail) override;
  // A grid bound to the definition in the frame, else a designed one
  // bound to it anywhere among the dataset's controls.
  TZfdDBGrid* FindGrid(TDataSetDef* dataSetDef) override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool ExecuteReportDlg() override { return false; }
  void DoCreate() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void GetCloseAction(TCloseAction& action) override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;

  void btn_SelectClick(TObject* Sender);
  void btn_EditByDlgClick(TObject* Sender);
  void btn_DetEditByDlgClick(TObject* Sender);
  void btn_OREditByDlgClick(TObject* Sender);
  // ---- the rules' operations ----
  void btn_ORFirstClick(TObject* Sender);
  void btn_ORPrevClick(TObject* Sender);
  void btn_ORNextClick(TObject* Sender);
  void btn_ORLastClick(TObject* Sender);
  // "تعداد سطرها: %d": an absolute number, one from the end (negative) or a
  // move from the current rule; 0 and numbers outside the rules are ignored.
  void btn_ORJumpClick(TObject* Sender);
  void mi_ORFindClick(TObject* Sender);
  void mi_ORFindNextClick(TObject* Sender);
  // From the tool bar outside grid edit the rule's dialog opens at once.
  void btn_ORInsertClick(TObject* Sender);
  void btn_ORDeleteClick(TObject* Sender);
  void btn_ORGridEditClick(TObject* Sender);
  void btn_ORMoveUpClick(TObject* Sender);
  void btn_ORMoveDownClick(TObject* Sender);
  // The events of the two lists, set when the patterns are read.
  void DynCDSSetUpRunTime();

 private:
  bool rulesEditable() const;
  int currentStockKey() const;
  void restoreStockRow(int key);
  bool selectMode_ = false;
  TRecNumLocateDlg* rulesLocateDlg_ = nullptr;
  TSearchDlg* rulesSearchDlg_ = nullptr;
  TOrvaCDSLocateInf rulesLocateInf_;
};

// The dialog of one pattern, on the list's current row.
class TMatFinPatSlvCDSFrame : public TInvDlgFrame {
  VIVUR_CLASS(TMatFinPatSlvCDSFrame)
 public:
  explicit TMatFinPatSlvCDSFrame(TMatFinPatsCDSFrame* list);
  QStringList DfmResources() const override;
  static TMatFinPatSlvCDSFrame* CreateForDefinitions();
};

// The dialog of the current pattern's current main account.
class TMatFinPatStockSlvCDSFrame : public TDetDlgFrame {
  VIVUR_CLASS(TMatFinPatStockSlvCDSFrame)
 public:
  explicit TMatFinPatStockSlvCDSFrame(TMatFinPatsCDSFrame* list, bool ownsList = false);
  ~TMatFinPatStockSlvCDSFrame() override;
  QStringList DfmResources() const override;
  void DoCreate() override;
  static TMatFinPatStockSlvCDSFrame* CreateForDefinitions();

 private:
  TMatFinPatsCDSFrame* ownedList_ = nullptr;
};

// The dialog of the current pattern's current rule; its tool bar drives
// the list's rule operations. A modal close with Cancel drops the rule's
// edit, any other close posts it (a refused post keeps it open).
class TMatFinPatOppRulesSlvCDSFrame : public TDetDlgFrame {
  VIVUR_CLASS(TMatFinPatOppRulesSlvCDSFrame)
 public:
  explicit TMatFinPatOppRulesSlvCDSFrame(TMatFinPatsCDSFrame* list, bool ownsList = false);
  ~TMatFinPatOppRulesSlvCDSFrame() override;
  QStringList DfmResources() const override;
  void DoCreate() override;
  // The dialog's detail is the rules, not the main accounts.
  TOrvaCDS* GetDetCDS() override;
  TDataSetDef* GetDetDSD() override;
  bool CanClose() override;
  static TMatFinPatOppRulesSlvCDSFrame* CreateForDefinitions();

 private:
  TMatFinPatsCDSFrame* list_ = nullptr;
  TMatFinPatsCDSFrame* ownedList_ = nullptr;
};

TMatFinPatsCDSFrame* OpenMatFinPatsList(int key);
bool SelectMatFinPatByDlg(int& key, int& code);
