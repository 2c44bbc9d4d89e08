// The receipt and payment instruments: the list of _CFCDocs with the
// remainders of the chosen scope, entered, edited, voided, deleted and
// printed in its grid or in the dialog of one instrument; also the picker
// of the voucher screens and the list of one voucher's instruments.
// Editing needs full use of receipts and payments and its facilities.
//
//   TCFCDocsCDSFrame::ShowWithParams(nullptr, true, 0, false);   // the main menu
//   int key = 0, num = 0;
//   if (TCFCDocsCDSFrame::SelectDoc(key, num, &params, false)) ...
#pragma once

#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/CFCDocsParams.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QVariant>

#include <functional>
#include <memory>

class TCFCDocsSlvFrame;
class TMenuItem;
class TPopupMenu;
class TZfdDBGrid;

inline constexpr char SCFCDocsTitle[] = "مدارك دريافت و پرداخت";
inline constexpr char SCFCDocsOneArtSuffix[] = " - مدارک موجود در يک سند";
inline constexpr char SCFCDocsPrintTitle[] = "چاپ فهرست مدارك دريافت و پرداخت";
inline constexpr char SCFCDocsPrintMarked[] = "چاپ مدارك انتخاب شده";
inline constexpr char SCFCNoCurrency[] = "واحد پول (ارز) تعيين نشده است.";
inline constexpr char SCFCBankChequeReceivable[] = "\"چك پول\" حتما بايد \"دريافتني\" باشد.";
inline constexpr char SCFCIssuedNeedsBook[] = "براي چكهاي صادره، تعيين \"دسته چك\" الزامي است.";
inline constexpr char SCFCBookDisabled[] = "دسته چك، غيرفعال است. صدور چك جديد از آن ميسر نيست.";
inline constexpr char SCFCNoteNature[] = "\"سفته\" بايد حتما داراي ماهيت \"دريافتني\" يا \"پرداختني\" باشد.";
inline constexpr char SCFCDeleteOne[] = "تاييد حذف مدرك تحت مكاننما.\rتوجه: اطلاعات حذف شده قابل بازگشت نخواهد بود.";
inline constexpr char SCFCDeleteMarked[] =
    "تاييد حذف %d مدرك علامتگذاري شده.\rتوجه: اطلاعات حذف شده قابل بازگشت نخواهد بود.";
inline constexpr char SCFCDupTitle[] = "مدارک داراي شماره تکراري (با توجه به نوع و ماهيت)";
inline constexpr char SCFCDupHeading[] = "از بين %d مدرک بازنمايي شده، شمارههاي زير تکراري است:";
inline constexpr char SCFCDupLine[] = "%s %s شماره %d (تعداد: %d)";
inline constexpr char SCFCDupNone[] =
    "شماره هيچيک از %d مدرک بازنمايي شده در فهرست (با توجه به نوع و ماهيت) تکراري نيست.";
inline constexpr char SCFCNotIssuedCheque[] = "مدرك، از انواع چكهاي صادره نيست.";

// The cheque sheet of one issued cheque (given by the cheque print; until
// then the command stays disabled).
using TCFCChequePrinter = std::function<void(TComponent* caller, int docKey)>;
TCFCChequePrinter& CFCChequePrinter();
// The events report of one instrument, with the list's department and
// fiscal-year choice (given by the events screen).
using TCFCDocEventsOpener = std::function<void(int docKey, bool allDepts, int dept, bool allFYs, TDateTime fyStart)>;
TCFCDocEventsOpener& CFCDocEventsOpener();

// Whoever holds instrument list parameters (the list and its print).
class ICFCDocsParamsHolder {
 public:
  virtual ~ICFCDocsParamsHolder() = default;
  virtual TCFCDocsParams* CFCDocsParams() const = 0;
};

class TCFCDocsCDSFrame : public TReportCDSFrame, public ICFCDocsParamsHolder, public ICFCDocsList {
  VIVUR_CLASS(TCFCDocsCDSFrame)
 public:
  TCFCDocsCDSFrame();
  ~TCFCDocsCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_List = nullptr;
  TPopupMenu *InsertMenu = nullptr, *PrintMenu = nullptr, *FilterMenu = nullptr, *ViewMenu = nullptr;
  TMenuItem *mi_Insert = nullptr, *mi_Copy = nullptr;
  TMenuItem *mi_PrintList = nullptr, *mi_PrintCheque = nullptr, *mi_PrintMarked = nullptr;
  TMenuItem *mi_AllFYs = nullptr, *mi_OneFY = nullptr, *mi_AllDepts = nullptr, *mi_OneDept = nullptr,
            *mi_ChangeParams = nullptr;
  TMenuItem *mi_Events = nullptr, *mi_Duplicates = nullptr;
  TToolButton *btn_Select = nullptr, *btn_Events = nullptr;
  TCFCDocsSlvFrame* DlgFrame = nullptr;

  TCFCDocsParams& DocParams() const { return static_cast<TCFCDocsParams&>(*Params); }
  TCFCDocsParams* CFCDocsParams() const override { return &DocParams(); }

  // ---- entry points (facility 340 first; a failure frees the list) ----
  static TCFCDocsCDSFrame* ShowWithParams(const TCFCDocsParams* params, bool showDlg, int docKey, bool floating);
  static bool SelectDoc(int& docKey, int& docNum, const TCFCDocsParams* params, bool showDlg);
  void Reapply(int docNum, const TCFCDocsParams* params);
  int GetMarkedCount() const;
  // The keys of the marked rows, the current row's when none is marked.
  QList<int> MarkedKeys();

  // ---- ICFCDocsList ----
  int ListKinds() const override { return DocParams().Kinds; }
  int ListChequeBook() const override;
  int ListBank(QString& code) const override;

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
  bool DeleteRecord() override;
  void GetCloseAction(TCloseAction& action) override;
  void RefreshData(bool closeOnFail) override;

  // ---- handlers ----
  void DynCDSAfterInsert(TDataSet* DataSet);
  void DynCDSBeforePost(TDataSet* DataSet);
  void btn_EditByDlgClick(TObject* Sender);
  void btn_SelectClick(TObject* Sender);
  void mi_CopyClick(TObject* Sender);
  void mi_PrintListClick(TObject* Sender);
  void mi_PrintChequeClick(TObject* Sender);
  void mi_PrintMarkedClick(TObject* Sender);
  void mi_EventsClick(TObject* Sender);
  void mi_DuplicatesClick(TObject* Sender);
  // The lines of the duplicate-number report over the rows on screen.
  QStringList DuplicateLines();
  // The delete button's hint by the marks.
  void UpdateDeleteHint();

 private:
  void rememberPrevRow();
  void updateFilterMenu();
  void updatePrintItems();
  void setScopeFlag(bool fy, bool all);
  bool hasPrev_ = false;
  bool markedPrint_ = false;
  bool deletingMarked_ = false;
  std::vector<std::pair<QString, QVariant>> prev_;
};

// The dialog of one instrument, on the list's dataset.
class TCFCDocsSlvFrame : public TMstDlgFrame {
  VIVUR_CLASS(TCFCDocsSlvFrame)
 public:
  explicit TCFCDocsSlvFrame(TCFCDocsCDSFrame* list);
  QStringList DfmResources() const override;
  void DoCreate() override;
  static TCFCDocsSlvFrame* CreateForDefinitions();

  TToolButton* btn_StdTexts = nullptr;
  void btn_StdTextsClick(TObject* Sender);

 private:
  TCFCDocsCDSFrame* list_ = nullptr;
};

// The print of the list (kind 225), or of the marked instruments only;
// making it needs 340.
class TCFCDocsPrnTmpl : public TSimpleTemplate, public ICFCDocsParamsHolder {
  VIVUR_CLASS(TCFCDocsPrnTmpl)
 public:
  explicit TCFCDocsPrnTmpl(TComponent* owner);
  TCFCDocsPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TCFCDocsPrnTmpl() override;
  void CreateParams(TDataDef* dataDef) override;
  // The remainder join, the clauses and captions of the template's own
  // dataset definition; in marked mode only the marked keys.
  void ApplyParams();
  TCFCDocsParams* CFCDocsParams() const override { return Params.get(); }
  std::unique_ptr<TCFCDocsParams> Params;
  bool MarkedMode = false;
  QList<int> MarkedKeys;
};

// The virtual values 240-247 answered from the asker's parameters.
void InstallCFCDocsVirtualSource();
