// The stock-taking editor's two prints: the sheet's lines under its header
// (report kind 348 for the first counts, 410 for the final count) and the
// count tags (kind 345), one tag per line or per goods item. Each template
// keeps its own copy of the editor's parameters and rebuilds the lines'
// query from it, with the print-only conditions on each count's state.
//
//   auto* t = Create<TInvCntArtPrnTmpl>(nullptr, mode);   // facility 525 or raises
//   t->Params->Assign(editorParams);
//   t->PrepareQuery();
//   RunPrnTemplate(p, PrnModePrint);
#pragma once

#include "inventory/stocktaking/ui/InvCntArtCDSFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>

class TCheckBox;
class TCheckListBox;
class TDataSetDef;
class TEdit;
class TFilterCDSFrame;
class TInvCntArtErrorCalcer;
class TSortOrderFrame;
class TTabSheet;
class TZfdCodeEdit;

inline constexpr int FacInvCntPrint = 525;
inline constexpr int InvCntTagsPrnKind = 345;
inline constexpr char SInvCntArtPrnCaption[] = "چاپ سطرهاي برگه";
inline constexpr char SInvCntTagsPrnCaption[] = "چاپ تگهاي انبارگرداني";
inline constexpr char SInvCntNoDiffChoice[] = "هيچيك از گزينههاي وضعيت تناقض انتخاب نشدهاند.";
inline constexpr char SInvCntNoCnt1Choice[] = "هيچيك از گزينههاي شمارش اول انتخاب نشدهاند.";
inline constexpr char SInvCntNoCnt2Choice[] = "هيچيك از گزينههاي شمارش دوم انتخاب نشدهاند.";
inline constexpr char SInvCntNoCnt3Choice[] = "هيچيك از گزينههاي شمارش سوم انتخاب نشدهاند.";
inline constexpr char SInvCntNoFinalChoice[] = "هيچيك از گزينههاي شمارش نهايي انتخاب نشدهاند.";

// The print's copy of the editor's parameters: the sheet (its warehouse
// and date read again when the key differs), the conditions, the print
// options, the mode, the grid of the marked rows, the error rows' goods,
// the user's conditions and sort.
void AssignInvCntArtParams(TInvCntArtParams& to, const TInvCntArtParams& from);
// The lines' order: the user's sort over the lines, then goods code, batch
// code and price reference, each unless the sort holds it already.
void SetInvCntDetOrderBy(const TInvCntArtParams& p, TDataSetDef* lines);

// The lines of one sheet under its header (kinds 348, 410).
class TInvCntArtPrnTmpl : public TMDTemplate {
  VIVUR_CLASS(TInvCntArtPrnTmpl)
 public:
  // Raises the application's refusal without facility 525.
  TInvCntArtPrnTmpl(TComponent* owner, int mode);
  // Unbound: the design only (the print designer).
  TInvCntArtPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TInvCntArtPrnTmpl() override;

  // The report kind of an editor's mode (0 for an unknown one).
  static int KindOf(int mode);

  std::unique_ptr<TInvCntArtParams> Params;
  // Built from the server's check in mode 2; writes the lines' errors.
  std::unique_ptr<TInvCntArtErrorCalcer> ErrorCalcer;

  TDataSetDef* HeaderDef() const;
  TDataSetDef* LinesDef() const;
  // In mode 2 the server's check again; then the sheet's condition, the
  // lines' joins, condition and order.
  void PrepareQuery();
  void PrepareTheReport(bool background) override;
  void OpenData(bool inThread) override;

 protected:
  void BindDataDef(TDataDef* dataDef) override;

 private:
  int lastMat_ = 0;
};

// The count tags (kind 345): a tag a line, or a goods item's first line.
class TInvCntTagsPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TInvCntTagsPrnTmpl)
 public:
  explicit TInvCntTagsPrnTmpl(TComponent* owner);
  TInvCntTagsPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TInvCntTagsPrnTmpl() override;

  std::unique_ptr<TInvCntArtParams> Params;

  TDataSetDef* LinesDef() const;
  void PrepareQuery();
  void PrepareTheReport(bool background) override;

 protected:
  void BindDataDef(TDataDef* dataDef) override;

 private:
  int lastMat_ = 0;
};

// The content page of the print dialog.
class TInvCntArtPrnContentFrame : public TFrame {
  VIVUR_CLASS(TInvCntArtPrnContentFrame)
 public:
  explicit TInvCntArtPrnContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TZfdCodeEdit *edt_StMatCode = nullptr, *edt_EndMatCode = nullptr;
  TEdit* edt_MatCodePat = nullptr;
  TCheckListBox *clb_Batch = nullptr, *clb_MFPSpecialDetect = nullptr, *clb_DiffCount = nullptr, *clb_Count1 = nullptr,
                *clb_Count2 = nullptr, *clb_Count3 = nullptr, *clb_FinalCount = nullptr;
  TCheckBox *cb_PrnSelRows = nullptr, *cb_PrnPerMat = nullptr;

  void FromParams(const TInvCntArtParams& p);
  // Nothing when only the marked rows print; else the checks in order,
  // each raising its message.
  void Validate() const;
  void ToParams(TInvCntArtParams& p) const;
  // The conditions are off while only the marked rows print.
  void cb_PrnSelRowsClick(TObject* Sender);
  void edt_MatCodeButtonClick(TObject* Sender);

 private:
  std::vector<TCheckListBox*> lists() const;
};

class TInvCntArtPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TInvCntArtPrnDlg)
 public:
  // `kind` 0 the sheet's lines, 1 the tags.
  TInvCntArtPrnDlg(TComponent* owner, int kind) : TZpdPrintDlg(owner), kind_(kind) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TInvCntArtPrnContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 private:
  int kind_ = 0;
};
