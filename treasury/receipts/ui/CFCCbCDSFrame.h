// The cheque books: the list of _CFCChequeBooks by bank, series and start
// (a maintenance list, or the modal picker of the cheque-book fields), the
// dialog of one book on the list's dataset, the issued cheques and the
// status summary of a book, and the print of the list. Editing needs full
// use of receipts and payments and its facilities; the picker reads for
// everyone who may see the list.
//
//   int key = 0;
//   QString desc;
//   if (TCFCCbCDSFrame::SelectChequeBook(key, desc, CbStatusUnfinished, bankCode)) ...
#pragma once

#include "treasury/receipts/ui/CFCCbsDD_DM.h"
#include "treasury/receipts/ui/ChequeBooksParams.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

class TCFCCbSlvCDSFrame;
class TMenuItem;
class TPopupMenu;
class TToolButton;
class TZfdDBGrid;

inline constexpr char SCbListTitle[] = "دسته چكها";
inline constexpr char SCbPrintTitle[] = "چاپ فهرست دسته چكها";
inline constexpr char SCbDeleteConfirm[] = "تاييد حذف دسته چک تحت مکان نما.";

class TCFCCbCDSFrame : public TReportCDSFrame, public IChequeBooksParamsHolder {
  VIVUR_CLASS(TCFCCbCDSFrame)
 public:
  explicit TCFCCbCDSFrame(bool selectMode);
  ~TCFCCbCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_List = nullptr;
  TToolButton* btn_Select = nullptr;
  TPopupMenu *InsertMenu = nullptr, *ViewMenu = nullptr;
  TMenuItem *mi_Insert = nullptr, *mi_Copy = nullptr, *mi_IssuedCheques = nullptr, *mi_Status = nullptr;
  TCFCCbSlvCDSFrame* DlgFrame = nullptr;

  bool SelectMode = false;
  TChequeBooksParams& CbParams() const { return static_cast<TChequeBooksParams&>(*Params); }
  TChequeBooksParams* ChequeBooksParams() const override { return &CbParams(); }

  // ---- entry points (facility 337 first; a failure frees the frame) ----
  // With a key above 0: the list without its dialog, every book, on that
  // one; else the list with its dialog.
  static TCFCCbCDSFrame* ShowAndLocate(int Key);
  // One bank's books, disabled ones too, without the dialog; an unknown
  // code raises.
  static TCFCCbCDSFrame* ShowForBank(const QString& BankCode, bool Floating);
  // The modal picker: a status other than 2 is set and fixed, a bank code
  // fixes the bank. OK gives the book's key and text and true.
  static bool SelectChequeBook(int& Key, QString& Desc, int Status, const QString& BankCode);

  // ---- overrides ----
  void DoCreate() override;
  void GetCloseAction(TCloseAction& action) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TReportDlg* CreateReportDlg() override;
  void ApplyParams() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;

  // ---- handlers ----
  void DynCDSAfterInsert(TDataSet* DataSet);
  void DynCDSBeforePost(TDataSet* DataSet);
  void btn_EditByDlgClick(TObject* Sender);
  void btn_SelectClick(TObject* Sender);
  void mi_CopyClick(TObject* Sender);
  void mi_IssuedChequesClick(TObject* Sender);
  void mi_StatusClick(TObject* Sender);

 private:
  void rememberPrevRow();
  bool hasPrev_ = false;
  std::vector<std::pair<QString, QVariant>> prev_;
};

// The dialog of one book, on the list's dataset.
class TCFCCbSlvCDSFrame : public TMstDlgFrame {
  VIVUR_CLASS(TCFCCbSlvCDSFrame)
 public:
  explicit TCFCCbSlvCDSFrame(TCFCCbCDSFrame* list);
  QStringList DfmResources() const override;
  void DoCreate() override;
  static TCFCCbSlvCDSFrame* CreateForDefinitions();
};

// The print of the list (kind 223); making it needs facility 337.
class TCFCCbPrnTmpl : public TSimpleTemplate, public IChequeBooksParamsHolder {
  VIVUR_CLASS(TCFCCbPrnTmpl)
 public:
  explicit TCFCCbPrnTmpl(TComponent* owner);
  TCFCCbPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TCFCCbPrnTmpl() override;
  void CreateParams(TDataDef* dataDef) override;
  // The clauses and captions of the template's own dataset definition.
  void PrepareQuery();
  TChequeBooksParams* ChequeBooksParams() const override { return Params.get(); }
  std::unique_ptr<TChequeBooksParams> Params;
};

// The cheque-book pickers of the instruments and of the common definition
// module, and the centre list's view of a bank's books.
void InstallChequeBookPickers();
