// The prints of the centre, batch, goods-set and account-detail cards:
// their templates (every master of the ranges, or the one goods set or
// account combination, over its lines, summed rows or date ledger), their
// print dialogs and the content pages of the centre and batch prints.
//
//   auto* t = Create<TICTransPrnTmpl>(nullptr);   // facilities 224 and 397
//   t->ICParams().ICMaster().StCode = "3";
//   RunPrnTemplate(tmpl, PrnModePrint);
//
// Each template refuses (the message and a silent abort) a user without
// the print facility 224 or its family's facility; the account-detail one
// also without 378. The centre print names its HTML files and e-mails
// after each centre.
#pragma once

#include "inventory/base/ui/MatListPrnTmpls.h"
#include "inventory/reports/ui/InvTransMDRepPrnDlg.h"
#include "inventory/reports/ui/InvTransMDRepPrnTmpl.h"

class TICTransParams;
class TInvTransMDRepCDSFrame;
class TBatchTransParams;
class TMatSetTransParams;
class TInvAccDetsTransParams;
class TMatSetMDRepContentFrame;
class TInvAccDetsMDRepContentFrame;
class TMstBatchParams;
class TMstICParams;

inline constexpr char SICCodeRangeOrder[] = "\"کد مرکز\" شروع بايد کوچکتر يا مساوي \"کد مرکز\" خاتمه باشد.";
inline constexpr char SBatchCodeRangeOrder[] = "کد بچ شروع بايد کوچکتر يا مساوي کد بچ خاتمه باشد.";

class TICTransPrnTmpl : public TInvTransMDRepPrnTmpl {
  VIVUR_CLASS(TICTransPrnTmpl)
 public:
  // Needs facilities 224 and 397.
  explicit TICTransPrnTmpl(TComponent* owner);
  TICTransPrnTmpl(TComponent* owner, TDataDef* dataDef);
  void AfterConstruction() override;
  std::unique_ptr<TInvTransMDRepParams> NewReportParams() override;
  TICTransParams& ICParams() const;
  // The export into the workbook's tables of a definition of the card.
  static std::unique_ptr<TXLTemplateExport> CreateForExcel(TDataDef* dataDef,
                                                           const std::vector<TXlsxTable*>& listObjects);

 protected:
  // Then the HTML files and e-mails split by centre.
  void BindDataDef(TDataDef* dataDef) override;
  TDataSetDef* RowsDSDOfKind(int aggKind) const override;
  const char* MasterNameField() const override { return "ic_Name"; }
};

class TBatchTransPrnTmpl : public TInvTransMDRepPrnTmpl {
  VIVUR_CLASS(TBatchTransPrnTmpl)
 public:
  // Needs facilities 224 and 398.
  explicit TBatchTransPrnTmpl(TComponent* owner);
  TBatchTransPrnTmpl(TComponent* owner, TDataDef* dataDef);
  void AfterConstruction() override;
  std::unique_ptr<TInvTransMDRepParams> NewReportParams() override;
  TBatchTransParams& BatchParams() const;
  // The export into the workbook's tables of a definition of the card.
  static std::unique_ptr<TXLTemplateExport> CreateForExcel(TDataDef* dataDef,
                                                           const std::vector<TXlsxTable*>& listObjects);

 protected:
  void BindDataDef(TDataDef* dataDef) override;
  TDataSetDef* RowsDSDOfKind(int aggKind) const override;
  const char* MasterNameField() const override { return "ib_Name"; }
};

class TMatSetTransPrnTmpl : public TInvTransMDRepPrnTmpl {
  VIVUR_CLASS(TMatSetTransPrnTmpl)
 public:
  // Needs facilities 224 and 399.
  explicit TMatSetTransPrnTmpl(TComponent* owner);
  TMatSetTransPrnTmpl(TComponent* owner, TDataDef* dataDef);
  void AfterConstruction() override;
  std::unique_ptr<TInvTransMDRepParams> NewReportParams() override;
  TMatSetTransParams& MatSetParams() const;
  // The export into the workbook's tables of a definition of the card.
  static std::unique_ptr<TXLTemplateExport> CreateForExcel(TDataDef* dataDef,
                                                           const std::vector<TXlsxTable*>& listObjects);

 protected:
  void BindDataDef(TDataDef* dataDef) override;
  TDataSetDef* RowsDSDOfKind(int aggKind) const override;
  const char* MasterNameField() const override { return "ms_Name"; }
};

// The progress window shows no master's name.
class TInvAccDetsTransPrnTmpl : public TInvTransMDRepPrnTmpl {
  VIVUR_CLASS(TInvAccDetsTransPrnTmpl)
 public:
  // Needs facilities 378, 224 and 400.
  explicit TInvAccDetsTransPrnTmpl(TComponent* owner);
  TInvAccDetsTransPrnTmpl(TComponent* owner, TDataDef* dataDef);
  void AfterConstruction() override;
  std::unique_ptr<TInvTransMDRepParams> NewReportParams() override;
  TInvAccDetsTransParams& AccDetsParams() const;
  // The export into the workbook's tables of a definition of the card.
  static std::unique_ptr<TXLTemplateExport> CreateForExcel(TDataDef* dataDef,
                                                           const std::vector<TXlsxTable*>& listObjects);

 protected:
  void BindDataDef(TDataDef* dataDef) override;
  TDataSetDef* RowsDSDOfKind(int aggKind) const override;
};

// The content page of the centre print: the code range, the level mode
// and level, and the three print options (the restart of page numbers
// only with a new page per centre), and the indent.
class TICMDRepPrnContentFrame : public TInvTreeMDRepPrnContentFrame {
  VIVUR_CLASS(TICMDRepPrnContentFrame)
 public:
  explicit TICMDRepPrnContentFrame(TComponent* owner);
  void AfterConstruction() override;

  TCheckBox *cb_HideEmptyICs = nullptr, *cb_EachICInNewPage = nullptr;

  void btn_ICCodeClick(TObject* Sender);

 protected:
  void PickCode(TZfdCodeEdit* edit) override;
};

// The content page of the batch print: the range of batch numbers, the
// three print options and the indent.
class TBatchMDRepPrnContentFrame : public TFrame {
  VIVUR_CLASS(TBatchMDRepPrnContentFrame)
 public:
  explicit TBatchMDRepPrnContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TZfdCodeEdit *edt_StCode = nullptr, *edt_EndCode = nullptr;
  TCheckBox *cb_HideEmptyBatches = nullptr, *cb_EachBatchInNewPage = nullptr, *cb_ResetPageNum = nullptr;
  TZfdNumEdit* edt_CreLineIndent = nullptr;

  void LoadFrom(const TMstBatchParams& mst, bool printEmpty, bool eachInNewPage, bool resetPageNum);
  // The numbers' order (when both are given) and the indent.
  void CheckSetup() const;
  void ApplyTo(TMstBatchParams& mst, bool& printEmpty, bool& eachInNewPage, bool& resetPageNum) const;
  void UpdateControls();
  void btn_BatchCodeClick(TObject* Sender);
};

class TICTransPrnDlg : public TInvTransMDRepPrnDlg {
  VIVUR_CLASS(TICTransPrnDlg)
 public:
  explicit TICTransPrnDlg(TComponent* owner) : TInvTransMDRepPrnDlg(owner) {}
  void AfterConstruction() override;

  TICMDRepPrnContentFrame* ContentFrame = nullptr;

  int FormSettingIndex(int aggKind) const override;
  TDataSetDef* DetailDataSetDef(int aggKind) const override;
  TDataDef* DataDefOfKind(int aggKind) const override;

 protected:
  void CheckContent() override;
  void LoadContent(TInvTransMDRepParams& p) override;
  void SaveContent(TInvTransMDRepParams& p) override;
  TDataSetDef* MasterFilterDSD() const override;
  const char* MasterPagesCaption() const override { return "مراكز"; }
};

class TBatchTransPrnDlg : public TInvTransMDRepPrnDlg {
  VIVUR_CLASS(TBatchTransPrnDlg)
 public:
  explicit TBatchTransPrnDlg(TComponent* owner) : TInvTransMDRepPrnDlg(owner) {}
  void AfterConstruction() override;

  TBatchMDRepPrnContentFrame* ContentFrame = nullptr;

  int FormSettingIndex(int aggKind) const override;
  TDataSetDef* DetailDataSetDef(int aggKind) const override;
  TDataDef* DataDefOfKind(int aggKind) const override;

 protected:
  void CheckContent() override;
  void LoadContent(TInvTransMDRepParams& p) override;
  void SaveContent(TInvTransMDRepParams& p) override;
  TDataSetDef* MasterFilterDSD() const override;
  const char* MasterPagesCaption() const override { return "بچها"; }
};

// The one goods set of the report's content page; of the print options
// only the indent. A set prints no row before the range: the option is off
// and locked.
class TMatSetTransPrnDlg : public TInvTransMDRepPrnDlg {
  VIVUR_CLASS(TMatSetTransPrnDlg)
 public:
  explicit TMatSetTransPrnDlg(TComponent* owner) : TInvTransMDRepPrnDlg(owner) {}
  void AfterConstruction() override;
  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;

  TMatSetMDRepContentFrame* ContentFrame = nullptr;

  int FormSettingIndex(int aggKind) const override;
  TDataSetDef* DetailDataSetDef(int aggKind) const override;
  TDataDef* DataDefOfKind(int aggKind) const override;

 protected:
  void CheckContent() override;
  void LoadContent(TInvTransMDRepParams& p) override;
  void SaveContent(TInvTransMDRepParams& p) override;
};

// The one account combination of the report's content page; of the print
// options only the indent.
class TInvAccDetsTransPrnDlg : public TInvTransMDRepPrnDlg {
  VIVUR_CLASS(TInvAccDetsTransPrnDlg)
 public:
  explicit TInvAccDetsTransPrnDlg(TComponent* owner) : TInvTransMDRepPrnDlg(owner) {}
  void AfterConstruction() override;

  TInvAccDetsMDRepContentFrame* ContentFrame = nullptr;

  int FormSettingIndex(int aggKind) const override;
  TDataSetDef* DetailDataSetDef(int aggKind) const override;
  TDataDef* DataDefOfKind(int aggKind) const override;

 protected:
  void CheckContent() override;
  void LoadContent(TInvTransMDRepParams& p) override;
  void SaveContent(TInvTransMDRepParams& p) override;
};

// A card's parameters and kind into its family's print template.
void PrepareInvTransPrint(TInvTransMDRepCDSFrame* frame, TPrnTemplate* tmpl, TDataDef* dataDef, TDataSetDef* detailDSD);

// The print kinds of the four cards (415-423, the quantity-only 427-432,
// the batch card's 442-447) for the designers and the column-set dialog.
void RegisterInvTransFamilyPrintKinds();
