// The ledger of one receipt and payment entity ("دفتر يك نهاد دريافت و
// پرداخت", facility 346): every voucher line of the entity in date order
// with running debit, credit and remainders, and the sum of the operations
// before the range as a row at the start or the end (or not at all). Line
// by line (dd_CFCAPLedger) or totalled per voucher and side
// (dd_CFCAPArtLedger); shown for one entity, printed for a code range.
//
//   TCFCAPLedgerCDSFrame::ShowWithDialog(-1);      // the main window
//   TCFCAPLedgerCDSFrame::OpenForAccPack(key);     // modal, no dialog
//   TCFCAPLedgerCDSFrame::ShowForAccPack(key, &art, lineKey, false);
#pragma once

#include "accounting/ledgers/ui/LedgerMDRep.h"
#include "accounting/ledgers/ui/LedgerMDRepDlg.h"
#include "accounting/ledgers/ui/LedgerMDRepPrn.h"
#include "treasury/receipts/ui/CFCAPRepBase.h"

class TBal4RangeFrame;
class TFilterCDSFrame;
class TSortOrderFrame;

inline constexpr char SCFCAPLedgerCaption[] = "دفتر يك نهاد دريافت و پرداخت";
inline constexpr char SCFCAPLedgerPrnCaption[] = "چاپ دفتر نهادهاي دريافت و پرداخت";
inline constexpr char SCFCAPArtLedgerPrnCaption[] = "چاپ دفتر نهاد - سرجمع برحسب اسناد";

class TCFCAPLedgerParams : public TLedgerMDRepParams {
 public:
  // ledgerKind -1: the user's setting.
  explicit TCFCAPLedgerParams(int ledgerKind = -1);
  std::unique_ptr<TBaseMstParams> CreateMstParams() override;
  // The definitions join what the entity's condition reads.
  void SetDetailTableSQL(TDataSetDef* linesDef) override;
};

// The calculator of an entity ledger over its lines and entities.
std::unique_ptr<TBaseLedgerCalcer> MakeCFCAPLedgerCalcer(TLedgerMDRepParams& p, TWaitForm* wait, TDataSet* lines,
                                                         TDataSet* master);

class TCFCAPLedgerCDSFrame : public TLedgerMDRepCDSFrame {
  VIVUR_CLASS(TCFCAPLedgerCDSFrame)
 public:
  TCFCAPLedgerCDSFrame();

  // With the dialog, docked; a key of 0 or less leaves the entity empty.
  static TCFCAPLedgerCDSFrame* ShowWithDialog(int accPackKey);
  // Without the dialog, modal; an unknown key raises SCFCAPGone.
  static void OpenForAccPack(int accPackKey);
  // Without the dialog with the voucher choice given, standing on the line.
  static TCFCAPLedgerCDSFrame* ShowForAccPack(int accPackKey, const TArtParams* artParams, int transKey, bool floating);

  void DoCreate() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void SetLedgerKind(int kind) override;
  int GetCurrentAccKey() override;
  int GetCurrentDetKey() override;
  // The account and detail ledgers open from here as from any report.
  void WndProc(TMessage& message) override;
  std::unique_ptr<TBaseLedgerCalcer> CreateCalcer(TOrvaCDS* lines) override;
};

// The content page of the dialog: the entity, the calculation kind and its
// form, the place and start date of the sum before the range.
class TCFCAPLedgerContentFrame : public TFrame {
  VIVUR_CLASS(TCFCAPLedgerContentFrame)
 public:
  explicit TCFCAPLedgerContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_AccPackCode = nullptr, *lbl_Kind = nullptr, *lbl_Zfd = nullptr;
  TZfdCodeEdit* edt_AccPackCode = nullptr;
  TComboBox *cb_Kind = nullptr, *cb_Zfd = nullptr;
  TRadioGroup* rg_TillSumState = nullptr;
  TLabel* lbl_TillSumStDate = nullptr;
  TZfdDateEdit* edt_TillSumStDate = nullptr;

  void cb_KindChange(TObject* Sender);
  void rg_TillSumStateClick(TObject* Sender);

  void Load(TLedgerMDRepParams& p, bool reportCreated);
  // The entity, the form, the date; raises the first fault.
  void Check();
  // The entity and the sum before the range.
  void Save(TLedgerMDRepParams& p) const;
  int Kind() const;
  int FormNumber() const;

 private:
  int key_ = 0;
  QString code_;
};

class TCFCAPLedgerDlg : public TReportDlg {
  VIVUR_CLASS(TCFCAPLedgerDlg)
 public:
  explicit TCFCAPLedgerDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr;
  TCFCAPLedgerContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TCFCAPLedgerPrnContentFrame : public TCFCAPPrnRangeFrame {
  VIVUR_CLASS(TCFCAPLedgerPrnContentFrame)
 public:
  explicit TCFCAPLedgerPrnContentFrame(TComponent* owner) : TCFCAPPrnRangeFrame(owner) {}
  void AfterConstruction() override;

  TRadioGroup* rg_TillSumState = nullptr;
  TLabel* lbl_TillSumStDate = nullptr;
  TZfdDateEdit* edt_TillSumStDate = nullptr;

  void Load(TLedgerMDRepParams& p);
  void Check() const;
  void Save(TLedgerMDRepParams& p) const;
};

// "نهادها" (the range, the entities' conditions and order), "محدوده عمليات",
// the printer page.
class TCFCAPLedgerPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TCFCAPLedgerPrnDlg)
 public:
  explicit TCFCAPLedgerPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_AccPacks = nullptr, *ts_Range = nullptr;
  TPageControl* pc_AccPacks = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TCFCAPLedgerPrnContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* AccPackFilterFrame = nullptr;
  TSortOrderFrame* AccPackSortFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// The rights (346 and 224) and the parameters of the two prints.
class TBaseCFCAPLedgerPrnTmpl : public TLedgerMDRepPrnTmpl {
  VIVUR_CLASS(TBaseCFCAPLedgerPrnTmpl)
 public:
  // byVoucher: totalled per voucher and side.
  TBaseCFCAPLedgerPrnTmpl(TComponent* owner, bool byVoucher);
  // The design only: no rights asked, no parameters.
  TBaseCFCAPLedgerPrnTmpl(TComponent* owner, bool byVoucher, TDataDef* dataDef);
  using TBaseTransMDRepPrnTmpl::CreateParams;
  // The spreadsheet path: the rights as an exception, then the parameters.
  void CreateParams(TDataDef* dataDef) override;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;
  std::unique_ptr<TBaseLedgerCalcer> CreateCalcer(TDataSet* lines) override;

 protected:
  // Each entity's sums before the range are read with it.
  QString OpeningMastersSelect() override { return QString(); }
  const char* MasterNameField(TDataDef*) const override { return "cfcap_Name"; }

 private:
  bool byVoucher_;
};

class TCFCAPLedgerPrnTmpl : public TBaseCFCAPLedgerPrnTmpl {
  VIVUR_CLASS(TCFCAPLedgerPrnTmpl)
 public:
  explicit TCFCAPLedgerPrnTmpl(TComponent* owner) : TBaseCFCAPLedgerPrnTmpl(owner, false) {}
  TCFCAPLedgerPrnTmpl(TComponent* owner, TDataDef* dataDef) : TBaseCFCAPLedgerPrnTmpl(owner, false, dataDef) {}
};

class TCFCAPArtLedgerPrnTmpl : public TBaseCFCAPLedgerPrnTmpl {
  VIVUR_CLASS(TCFCAPArtLedgerPrnTmpl)
 public:
  explicit TCFCAPArtLedgerPrnTmpl(TComponent* owner) : TBaseCFCAPLedgerPrnTmpl(owner, true) {}
  TCFCAPArtLedgerPrnTmpl(TComponent* owner, TDataDef* dataDef) : TBaseCFCAPLedgerPrnTmpl(owner, true, dataDef) {}
};
