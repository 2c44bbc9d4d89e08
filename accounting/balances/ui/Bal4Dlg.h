// The balance windows' voucher-range dialogs: a range page (four- or
// eight-column range frame) and the voucher lines' conditions. The window
// keeps the parameters and the filter; the dialog edits them.
//
//   auto* d = Create<TBal8Dlg>(nullptr);
//   d->LoadRange(params, filter);
//   if (d->ShowModal() == mrOk) d->SaveRange(params);
//   d->Free();
//
// Closing with anything but Cancel validates the range; a fault keeps the
// dialog open.
#pragma once

#include "platform/ui/Forms.h"

class TArtParams;
class TBal4RangeFrame;
class TBitBtn;
class TFilterCDSFrame;
class TFilterDef;
class TPageControl;
class TTabSheet;

class TBal4Dlg : public TForm {
  VIVUR_CLASS(TBal4Dlg)
 public:
  explicit TBal4Dlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Bounds = nullptr, *ts_Filter = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // The filter is the window's voucher-line filter, edited in place.
  void LoadRange(const TArtParams& params, TFilterDef* filter);
  void SaveRange(TArtParams& params);
  void ValidateRange();
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 protected:
  // The pages with the dialog's range frame.
  virtual void buildPages();
  template <class Range>
  void build(const char* caption);
};

class TBal8Dlg : public TBal4Dlg {
  VIVUR_CLASS(TBal8Dlg)
 public:
  explicit TBal8Dlg(TComponent* owner) : TBal4Dlg(owner) {}

 protected:
  void buildPages() override;
};

class TDBal4Dlg : public TBal4Dlg {
  VIVUR_CLASS(TDBal4Dlg)
 public:
  explicit TDBal4Dlg(TComponent* owner) : TBal4Dlg(owner) {}

 protected:
  void buildPages() override;
};

class TDBal8Dlg : public TBal4Dlg {
  VIVUR_CLASS(TDBal8Dlg)
 public:
  explicit TDBal8Dlg(TComponent* owner) : TBal4Dlg(owner) {}

 protected:
  void buildPages() override;
};
