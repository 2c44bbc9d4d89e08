// What the balance reports with a parameter class and dialog pages of
// their own share (the grouped balance, the balance by operation patterns,
// the comprehensive trial balance): the report's dialog and the print's
// dialog over the report's pages, the print template holding its own copy
// of the screen's parameters, and the opener.
//
// A pages type has Build(owner, pageControl, contentTop), Load(params,
// print), Check() and Save(params), and ts_Content, the page the form
// combo stands on; a parameter type has Assign and GetVirtualValue.
//
//   class TXDlg : public TBalPagesDlg<TXPages, TXParams> { ... };
//   class TXPrnTmpl : public TBalParamsPrnTmpl<TXParams> { ... };
//   TXCDSFrame* ShowXReport() { return ShowBalPagesReport<TXCDSFrame>(FacX); }
#pragma once

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/balances/ui/BalRowsReport.h"
#include "accounting/balances/ui/MLBalDD_DM.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <functional>
#include <memory>

class TComboBox;
class TDataSet;
class TLabel;
class TPageControl;
class TPopupMenu;
class TTabSheet;

// ---- the print ----

template <class TParams>
class TBalParamsPrnTmpl : public TBalRowsPrnTmpl, public IGroupedBalHeader {
 public:
  // The dataset goes before the parameters its handlers use.
  ~TBalParamsPrnTmpl() override { DropData(); }

  TParams& Params() const { return *params_; }
  void BeginWait() override { WaitForm = ShowTemplateReadingWait(this); }
  void GetGroupedBalValue(int contentId, QVariant& value) const override {
    params_->GetVirtualValue(contentId, value);
  }
  // After the print dialog wrote the parameters.
  virtual void SetupApplied() {}

 protected:
  // After the facility's check: the template of the report kind.
  TBalParamsPrnTmpl(TComponent* owner, int facility, int kind, TDataDef* dataDef)
      : TBalRowsPrnTmpl(owner, facility, kind, dataDef), params_(std::make_unique<TParams>()) {}
  TBalParamsPrnTmpl(TComponent* owner, int kind, TDataDef* dataDef, ForExport)
      : TBalRowsPrnTmpl(owner, kind, dataDef, ForExport{}), params_(std::make_unique<TParams>()) {}
  // The design only.
  TBalParamsPrnTmpl(TComponent* owner, TDataDef* dataDef)
      : TBalRowsPrnTmpl(owner, dataDef), params_(std::make_unique<TParams>()) {}

  std::unique_ptr<TParams> params_;
};

// The screen's parameters copied to its print template; nothing for a
// template of another report.
template <class TParams>
void CopyParamsToPrint(TPrnTemplate* tmpl, const TParams& params) {
  if (auto* t = dynamic_cast<TBalParamsPrnTmpl<TParams>*>(tmpl))
    t->Params().Assign(params);
}

// ---- the dialogs ----

// The report's dialog: the pages in a page control, the report form's combo
// on the content page (fixed once the report is shown).
class TBalPagesDlgBase : public TReportDlg {
 public:
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;

 protected:
  // extraHeight: the room the pages need over the common height.
  TBalPagesDlgBase(TComponent* owner, const char* caption, int extraHeight);
  // Builds the pages; their content page.
  virtual TTabSheet* BuildPages() = 0;
  void LoadForm(const TReportParams& params);
  // No form chosen while the report is not shown: "فرم گزارش انتخاب نشده است.".
  void CheckForm() const;
  void SaveForm(TReportParams& params) const;
  // The parameters of the frame the dialog runs for; a frame of another
  // report is a fault of the caller.
  static TReportParams* ParamsOfFrame(TComponent* reportFrame);
  [[noreturn]] static void NotItsReport();

 private:
  const char* caption_;
  int extraHeight_;
};

template <class TPages, class TParams>
class TBalPagesDlg : public TBalPagesDlgBase {
 public:
  TPages Pages;

  void CheckParams() override {
    TBalPagesDlgBase::CheckParams();
    Pages.Check();
    CheckForm();
  }
  void ParamsToControls(TComponent* reportFrame) override {
    TParams& p = paramsOf(reportFrame);
    Pages.Load(p, false);
    LoadForm(p);
  }
  void ControlsToParams(TComponent* reportFrame) override {
    TParams& p = paramsOf(reportFrame);
    Pages.Save(p);
    SaveForm(p);
  }

 protected:
  TBalPagesDlg(TComponent* owner, const char* caption, int extraHeight = 0)
      : TBalPagesDlgBase(owner, caption, extraHeight) {}
  TTabSheet* BuildPages() override {
    Pages.Build(this, PageCtrl, 34);
    return Pages.ts_Content;
  }

 private:
  static TParams& paramsOf(TComponent* reportFrame) {
    auto* p = dynamic_cast<TParams*>(ParamsOfFrame(reportFrame));
    if (!p)
      NotItsReport();
    return *p;
  }
};

// The print's dialog: the pages before the print setup.
class TBalPagesPrnDlgBase : public TZpdPrintDlg {
 public:
  void AfterConstruction() override;

 protected:
  TBalPagesPrnDlgBase(TComponent* owner, const char* caption);
  virtual TTabSheet* BuildPages() = 0;

 private:
  const char* caption_;
};

template <class TPages, class TParams>
class TBalPagesPrnDlg : public TBalPagesPrnDlgBase {
 public:
  TPages Pages;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override {
    TBalPagesPrnDlgBase::LoadSetup(callingFrame, tpl);
    if (auto* t = dynamic_cast<TBalParamsPrnTmpl<TParams>*>(tpl))
      Pages.Load(t->Params(), true);
  }
  void CheckSetup() override {
    TBalPagesPrnDlgBase::CheckSetup();
    Pages.Check();
  }
  void ApplySetup(IZpdPrintTarget* tpl) override {
    TBalPagesPrnDlgBase::ApplySetup(tpl);
    if (auto* t = dynamic_cast<TBalParamsPrnTmpl<TParams>*>(tpl)) {
      Pages.Save(t->Params());
      t->SetupApplied();
    }
  }

 protected:
  TBalPagesPrnDlg(TComponent* owner, const char* caption) : TBalPagesPrnDlgBase(owner, caption) {}
  TTabSheet* BuildPages() override {
    Pages.Build(this, PageCtrl, 0);
    return Pages.ts_Content;
  }
};

// ---- the screen ----

// A report screen over rows the user only reads: the editing buttons
// hidden; the view button drops the details menu down, shows `viewHint`
// and, as a double click on the grid does, runs `view`; the menu's items
// follow the user's modules. After the frame's own DoCreate.
void PrepareBalRowsScreen(TReportCDSFrame* frame, TPopupMenu* menu, const char* viewHint,
                          std::function<void(TObject*)> view);

// ---- the calculation ----

// The rows a calculator writes (`write`) into a dataset the user only reads:
// without a change log and writable while written, read-only after, also
// on failure.
void WriteBalRows(TDataSet* dataSet, const std::function<void()>& write);

// ---- the opener ----

// The facility of the client's user (raising the no-right message).
void RequireBalReportRight(int facility);

// The facility, the dialog, then the report docked; a cancelled dialog
// frees the frame and aborts silently.
template <class TFrame>
TFrame* ShowBalPagesReport(int facility) {
  RequireBalReportRight(facility);
  auto* f = Create<TFrame>();
  try {
    f->RunReport(true, false);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}
