// The receipt and payment entities: the list of _CFCAccPacks (all of them,
// or those of one centre with the centre fixed), edited in its grid or in
// the dialog of one entity, printed, and asked by the main window for its
// current account and detail account. Editing needs full use of receipts
// and payments and its facilities.
//
//   TCFCAccPacksCDSFrame::ShowForOpCenter(QStringLiteral("12"));   // that centre's entities
#pragma once

#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"
#include "treasury/receipts/ui/CFCAccPacksParams.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QVariant>

#include <memory>

class TCFCAccPacksSlvCDSFrame;
class TMenuItem;
class TPopupMenu;
class TZfdDBGrid;

inline constexpr char SAccPacksTitle[] = "نهادهاي دريافت و پرداخت";
inline constexpr char SAccPacksPrintTitle[] = "چاپ فهرست نهادهاي دريافت و پرداخت";
inline constexpr char SAccPackDeleteConfirm[] = "تاييد حذف نهاد دريافت و پرداخت تحت مکاننما.";
inline constexpr char SAccPackCodeIncomplete[] = "کد نهاد کامل وارد نشده است.";
inline constexpr char SAccPackCentreRequired[] = "تعيين يا انتخاب \"مرکز عمليات\" در نهاد دريافت و پرداخت الزامي است.";
inline constexpr char SAccPackAccRequired[] = "تعيين يا انتخاب \"حساب\" در نهاد دريافت و پرداخت الزامي است.";

// The main window's questions to the active frame.
enum : unsigned { AccPacksAskAccKey = 0x8067, AccPacksAskDetKey = 0x8068 };

class TCFCAccPacksCDSFrame : public TReportCDSFrame, public IAccPacksParamsHolder {
  VIVUR_CLASS(TCFCAccPacksCDSFrame)
 public:
  TCFCAccPacksCDSFrame();
  ~TCFCAccPacksCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_List = nullptr;
  TPopupMenu* InsertMenu = nullptr;
  TMenuItem *mi_Insert = nullptr, *mi_Copy = nullptr;
  TCFCAccPacksSlvCDSFrame* DlgFrame = nullptr;

  TCFCAccPacksParams& PackParams() const { return static_cast<TCFCAccPacksParams&>(*Params); }
  TCFCAccPacksParams* AccPacksParams() const override { return &PackParams(); }

  // ---- entry points (facility 327 first; a failure frees the frame) ----
  // With a centre's code: that centre's entities, floating, without the
  // dialog (an unknown code raises); without: the list with its dialog,
  // docked.
  static TCFCAccPacksCDSFrame* ShowForOpCenter(const QString& OpCenterCode);
  // The list without its dialog, docked, on the entity of the key.
  static TCFCAccPacksCDSFrame* ShowAndLocate(int Key);

  // ---- overrides ----
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void WndProc(TMessage& m) override;

  // ---- handlers ----
  void DynCDSAfterInsert(TDataSet* DataSet);
  void DynCDSBeforePost(TDataSet* DataSet);
  void btn_EditByDlgClick(TObject* Sender);
  void mi_CopyClick(TObject* Sender);

 private:
  void rememberPrevRow();
  bool hasPrev_ = false;
  // The copied columns of the row above a new one, by name.
  std::vector<std::pair<QString, QVariant>> prev_;
};

// The dialog of one entity, on the list's dataset.
class TCFCAccPacksSlvCDSFrame : public TMstDlgFrame {
  VIVUR_CLASS(TCFCAccPacksSlvCDSFrame)
 public:
  explicit TCFCAccPacksSlvCDSFrame(TCFCAccPacksCDSFrame* list);
  QStringList DfmResources() const override;
  void DoCreate() override;
  static TCFCAccPacksSlvCDSFrame* CreateForDefinitions();
};

// The print of the list (the entity list's kind); making it needs 327.
class TCFCAccPacksPrnTmpl : public TSimpleTemplate, public IAccPacksParamsHolder {
  VIVUR_CLASS(TCFCAccPacksPrnTmpl)
 public:
  explicit TCFCAccPacksPrnTmpl(TComponent* owner);
  TCFCAccPacksPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TCFCAccPacksPrnTmpl() override;
  void CreateParams(TDataDef* dataDef) override;
  // The clauses and captions of the template's own dataset definition.
  void PrepareQuery();
  TCFCAccPacksParams* AccPacksParams() const override { return Params.get(); }
  std::unique_ptr<TCFCAccPacksParams> Params;
};
