// The base of every print dialog: printer settings and the print form on
// the "تنظيمات" page, descendants add pages for the print's own options.
// Its modal result is what the caller hands to the template's run: print
// (1) or preview (6); the background-print button (7) stays disabled, so a
// background print starts only from code. Cancel (2) stops.
//
//   dlg->LoadSetup(frame, tpl);
//   const TModalResult r = dlg->ShowModal();
//   if (r != mrCancel) dlg->ApplySetup(tpl);
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TCustomBandReport;
class TPageControl;
class TPrinterSetupFrame;
class TTabSheet;

// What a print dialog reads and sets of a print template.
class IZpdPrintTarget {
 public:
  virtual ~IZpdPrintTarget() = default;
  virtual TCustomBandReport* TargetReport() const = 0;
  virtual int TargetKind() const = 0;
  virtual int TargetMDNum() const = 0;
  virtual void SetMDNum(int num) = 0;
};

inline constexpr char SExcelModeSuffix[] = " (براي صدور به Excel)";

class TZpdPrintDlg : public TForm {
  VIVUR_CLASS(TZpdPrintDlg)
 public:
  explicit TZpdPrintDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;
  void Loaded() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet* ts_PrintSetup = nullptr;
  TPrinterSetupFrame* PrnSetupFrame = nullptr;
  TBitBtn* btn_Print = nullptr;
  TBitBtn* btn_BGPrint = nullptr;
  TBitBtn* btn_Preview = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  virtual void CheckSetup();
  virtual void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl);
  virtual void ApplySetup(IZpdPrintTarget* tpl);
  // The dialog chooses what goes to a spreadsheet instead of a printer.
  virtual void SetExcelMode();

  void FormCloseQuery(TObject* Sender, bool& CanClose);
};
