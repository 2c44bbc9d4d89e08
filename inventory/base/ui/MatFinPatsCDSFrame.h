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

#include "ui/framework/ReportCDSFrame.h"

class TClientDataSet;
class TPageControl;
class TTabSheet;
class TToolBar;
class TToolButton;
class TZfdDBGrid;

inline constexpr char SUseStockDetNoLevel[] =
    "استفاده از تفصيلي انبار انتخاب شده ولي شماره تفصيلي براي درج انبار تعيين نشده است.";
inline constexpr char SUseCenterDetNoLevel[] =
    "استفاده از تفصيلي مرکز انتخاب شده ولي شماره تفصيلي براي درج مرکز تعيين نشده است.";

// The designable number of the list.
inline constexpr int MatFinPatsFormKind = 306;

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

  bool SelectMode() const { return selectMode_; }
  // The main accounts and the rules of the current pattern.
  TClientDataSet* StockCDS() const;
  TClientDataSet* RulesCDS() const;
  void LocateNearestCode(int code);

  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool ExecuteReportDlg() override { return false; }
  void DoCreate() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void GetCloseAction(TCloseAction& action) override;

  void btn_SelectClick(TObject* Sender);
  void btn_ORMoveUpClick(TObject* Sender);
  void btn_ORMoveDownClick(TObject* Sender);
  // The events of the two lists, set when the patterns are read.
  void DynCDSSetUpRunTime();

 private:
  bool selectMode_ = false;
};

TMatFinPatsCDSFrame* OpenMatFinPatsList(int key);
bool SelectMatFinPatByDlg(int& key, int& code);
