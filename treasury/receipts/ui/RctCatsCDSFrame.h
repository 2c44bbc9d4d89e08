// The receipt categories: the list of _RctCats in code order (one window,
// brought forward when opened again), each category with its nature, the
// column set its receipts print with and its default series; and the print
// of the list. Editing needs facility 336 and full use of receipts and
// payments; the module's cached categories follow every save.
//
//   TRctCatsCDSFrame::ShowAndLocate(key);   // 336 first
#pragma once

#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

class TToolButton;
class TZfdDBGrid;

inline constexpr char SRctCatsTitle[] = "انواع رسيد";
inline constexpr char SRctCatDeleteConfirm[] = "تاييد حذف نوع رسيد تحت مكاننما؟";

class TRctCatsCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TRctCatsCDSFrame)
 public:
  explicit TRctCatsCDSFrame(bool selectMode);
  ~TRctCatsCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_List = nullptr;
  TToolButton* btn_Select = nullptr;
  bool SelectMode = false;

  // Facility 336; the open list brought forward, else a new floating one;
  // a key above 0 located.
  static TRctCatsCDSFrame* ShowAndLocate(int Key);

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  void DoCreate() override;
  void GetCloseAction(TCloseAction& action) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;

  // ---- handlers ----
  void DynCDSAfterInsert(TDataSet* DataSet);
  void btn_SelectClick(TObject* Sender);
};

// The print of the category list (kind 228); making it needs 336.
class TRctCatsPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TRctCatsPrnTmpl)
 public:
  explicit TRctCatsPrnTmpl(TComponent* owner);
  TRctCatsPrnTmpl(TComponent* owner, TDataDef* dataDef);
  void CreateParams(TDataDef* dataDef) override;
};
