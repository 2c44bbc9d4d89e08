// The print dialog of the inventory sheet editor: the sheets themselves
// (the sheet print) and, when the editor offers one, the accounting
// vouchers of those sheets (a voucher print) from one dialog. Its pages:
// the content (the sheet range and the page options of sheets and
// vouchers), the conditions and the order over the print's sheet
// definition, and the printer with a second column-set choice for the
// vouchers.
//
//   dlg->VoucherTmpl = voucherTmpl;            // or none
//   dlg->LoadSetup(editor, sheetTmpl);
//   if (dlg->ShowModal() != mrCancel) dlg->ApplySetup(sheetTmpl);
//
// Without a voucher print the vouchers option is off and disabled and the
// voucher column set is hidden and never asked for.
#pragma once

#include "inventory/documents/ui/InvArtParamsFrames.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/ZpdPrintDlg.h"

class TBaseArtPrnTmpl;
class TBaseInvArtsPrnTmpl;
class TEdit;
class TFilterCDSFrame;
class TSortOrderFrame;
class TTabSheet;
struct TInvPrnArtParams;

inline constexpr char SInvArtPrintCaption[] = "چاپ برگه و سند انبار";
inline constexpr char SInvArtPrnNoKind[] = "يکي از انواع چاپ برگه يا سند انتخاب شود.";
inline constexpr char SInvArtPrnIndentRange[] = "ميزان فرورفتگي بايد بين %d و %d ميليمتر باشد.";
inline constexpr char SInvArtPrnNoArtMD[] = "فرم گزارش چاپي سند انبار انتخاب نشده است.";
inline constexpr int InvArtPrnMaxIndent = 50;

// The content page: the sheet range without the opening's special
// processing, and the options of the sheets' and the vouchers' pages.
class TInvArtPrnParamsFrame : public TBaseInvArtParamsFrame {
  VIVUR_CLASS(TInvArtPrnParamsFrame)
 public:
  explicit TInvArtPrnParamsFrame(TComponent* owner) : TBaseInvArtParamsFrame(owner) {}
  void AfterConstruction() override;

  TCheckBox *cb_PrintInvArts = nullptr, *cb_EachInvArtInNewPage = nullptr, *cb_InvArtsResetPageNum = nullptr;
  TCheckBox *cb_PrintArts = nullptr, *cb_EachArtInNewPage = nullptr, *cb_ArtsResetPageNum = nullptr;
  TLabel* lbl_CreLineIndent = nullptr;
  TEdit* edt_CreLineIndent = nullptr;

  // After a print choice changed, for the printer page's column sets.
  TNotifyEvent OnPrintChoiceChange;

  // The range, the six options and the indent; the vouchers option only
  // with a voucher print.
  void LoadPrnParams(TInvPrnArtParams& params, bool withVouchers);
  void SavePrnParams(TInvPrnArtParams& params);
  // The range's check, then a print choice and the indent.
  void ValidateInput() override;
  // The indent typed, in millimetres; raises the range message outside 0
  // to 50.
  double CreIndent() const;
  void UpdateOptions();
  void cb_OptionClick(TObject* Sender);

 private:
  bool withVouchers_ = false;
};

// The printer page with the voucher print's column set.
class TInvArtPrinterSetupFrame : public TPrinterSetupFrame {
  VIVUR_CLASS(TInvArtPrinterSetupFrame)
 public:
  explicit TInvArtPrinterSetupFrame(TComponent* owner) : TPrinterSetupFrame(owner) {}
  void Loaded() override;

  TLabel* lbl_ArtMD = nullptr;
  TComboBox* cb_ArtMD = nullptr;
  // The voucher print's column-set kind; 0 or less without a voucher print.
  int ArtKind = 0;

  // The column sets of the voucher print's kind at its current one; none
  // clears and hides the choice.
  void LoadArtSetup(int kind, int number);
  // The chosen voucher column set's number, 0 when none.
  int ArtMDNum() const;
  void CheckSetup() override;
  void cb_ArtMDChange(TObject* Sender);
};

class TInvArtPrintDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TInvArtPrintDlg)
 public:
  explicit TInvArtPrintDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TInvArtPrnParamsFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;
  TInvArtPrinterSetupFrame* InvArtPrnSetupFrame = nullptr;
  // The vouchers' print beside the sheets' one; not owned.
  TBaseArtPrnTmpl* VoucherTmpl = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 private:
  void printChoiceChanged();
};
