// The print dialogs of the flat balance prints: the content frame of the
// report kind, the order and the account and amount conditions before the
// printer page, so that a print can take other conditions than its screen.
// TBalPrnDlg serves the account templates and the account code-set print,
// TDBalPrnDlg the detail ones and the detail code-set print.
//
//   TBalPrnDlg* d = TBalPrnDlg::Create(kind, window);
//   d->LoadSetup(window, tmpl);
//   const int r = d->ShowModal();
//   if (r != mrCancel) d->ApplySetup(tmpl);   // the template's SetConditions
//   d->Free();
//
// Invalid conditions keep the dialog open with their message.
#pragma once

#include "platform/rtl/Exception.h"
#include "ui/framework/ZpdPrintDlg.h"

class TAccCSPrnTmpl;
class TBalCenterFrame;
class TBalContentFrame;
class TDataSetDef;
class TDetCSPrnTmpl;
class TFilterCDSFrame;
class TPageControl;
class TRep4PrnTmpl;
class TRep8PrnTmpl;
class TBalFlatPrnTmpl;
class TSortOrderFrame;
class TTabSheet;

// What every balance print dialog has: its window and report kind, its
// size around the content frame, and the titles over its filter frames.
class TBalPrnDlgBase : public TZpdPrintDlg {
  VIVUR_CLASS(TBalPrnDlgBase)
 public:
  explicit TBalPrnDlgBase(TComponent* owner) : TZpdPrintDlg(owner) {}

  TBalCenterFrame* Window() const { return window_; }
  int Kind() const { return kind_; }
  // The window's balance width, 0 four columns, 1 eight.
  int ColumnsKind() const;

  // The dialog grown around the 540-wide content frame, its buttons moved
  // with it.
  void SizeAroundContent();
  // A static title over a filter frame.
  void TitleFilterFrame(TFilterCDSFrame* frame, const char* caption);

 protected:
  // Made for `window`: the pages built, then the dialog's FormCreate.
  template <class Dlg>
  static Dlg* createAs(int kind, TBalCenterFrame* window);
  virtual void build() = 0;
  int kind_ = 0;
  TBalCenterFrame* window_ = nullptr;
};

class TBalPrnDlg : public TBalPrnDlgBase {
  VIVUR_CLASS(TBalPrnDlg)
 public:
  explicit TBalPrnDlg(TComponent* owner) : TBalPrnDlgBase(owner) {}

  static TBalPrnDlg* Create(int kind, TBalCenterFrame* window);

  TTabSheet *ts_Content = nullptr, *ts_Order = nullptr, *ts_Filter = nullptr;
  TPageControl* pc_Filter = nullptr;
  TTabSheet *ts_AccFilter = nullptr, *ts_AmountFilter = nullptr;
  // Nil where the kind's layout removed them.
  TBalContentFrame* ContentFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;
  TFilterCDSFrame *AccFilterFrame = nullptr, *AmountFilterFrame = nullptr;

  void CheckSetup() override;
  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

  void LoadFromRep4Tmpl(TRep4PrnTmpl* tmpl);
  void ApplyToRep4Tmpl(TRep4PrnTmpl* tmpl);
  void LoadFromRep8Tmpl(TRep8PrnTmpl* tmpl);
  void ApplyToRep8Tmpl(TRep8PrnTmpl* tmpl);
  void LoadFromCodeSetTmpl(TAccCSPrnTmpl* tmpl);
  void ApplyToCodeSetTmpl(TAccCSPrnTmpl* tmpl);

  void FormCreate(TObject* Sender);

 protected:
  void build() override;
  virtual QString kindCaption() const;
  // The account (detail) definition the row conditions work on.
  virtual TDataSetDef* baseDef() const;
  virtual bool isDetail() const { return false; }
  void loadFromFlat(TBalFlatPrnTmpl* tmpl);
  void applyToFlat(TBalFlatPrnTmpl* tmpl);
};

class TDBalPrnDlg : public TBalPrnDlg {
  VIVUR_CLASS(TDBalPrnDlg)
 public:
  explicit TDBalPrnDlg(TComponent* owner) : TBalPrnDlg(owner) {}

  static TDBalPrnDlg* Create(int kind, TBalCenterFrame* window);

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

  void LoadFromRep4Tmpl(TBalFlatPrnTmpl* tmpl) { loadFromFlat(tmpl); }
  void ApplyToRep4Tmpl(TBalFlatPrnTmpl* tmpl) { applyToFlat(tmpl); }
  void LoadFromRep8Tmpl(TBalFlatPrnTmpl* tmpl) { loadFromFlat(tmpl); }
  void ApplyToRep8Tmpl(TBalFlatPrnTmpl* tmpl) { applyToFlat(tmpl); }
  void LoadFromCodeSetTmpl(TDetCSPrnTmpl* tmpl);
  void ApplyToCodeSetTmpl(TDetCSPrnTmpl* tmpl);

 protected:
  friend class TBalPrnDlg;
  void build() override;
  QString kindCaption() const override;
  TDataSetDef* baseDef() const override;
  bool isDetail() const override { return true; }
};

template <class Dlg>
Dlg* TBalPrnDlgBase::createAs(int kind, TBalCenterFrame* window) {
  if (!window)
    throw Exception(QStringLiteral("Sys Error: a balance print dialog without its window"));
  auto* d = ::Create<Dlg>(nullptr);
  d->kind_ = kind;
  d->window_ = window;
  static_cast<TBalPrnDlgBase*>(d)->build();
  d->FormCreate(d);
  return d;
}
