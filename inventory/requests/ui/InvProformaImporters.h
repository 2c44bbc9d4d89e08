// The imports from sales proformas and contracts. A request sheet takes
// the goods lines of one proforma or contract (an adjunct contract's lines
// with its contract's) for what no request asks yet; an issue sheet takes
// the open request lines made from one proforma or contract for what no
// inventory line delivered yet, each line naming its request line. Both
// post into the editor's lines only; nothing is stored until the user
// saves. They run only where the proforma module keeps its tables.
//
//   TInvPreArtProformaImporter(requestEditor).Execute();  // mi_ImportProformaTrans
//   TInvArtProformaImporter(issueEditor).Execute();       // mi_ImportProformaInvPreTrans
#pragma once

#include <QString>
#include <cstdint>

#include "inventory/documents/ui/InvArtMatSetCopier.h"
#include "inventory/requests/ui/InvPreArtCopiers.h"
#include "platform/rtl/DateTime.h"

class TAccCltApp;
struct TProformaListParams;

inline constexpr char SPreProformaNoKinds[] =
    "فقط رخدادهاي \"فروش\" و \"مصرف\" قابل فراخواني از پيشفاكتور يا قرارداد ميباشند. هيچيك از اين دو نوع رخداد در "
    "اين برگه درخواست قابل درج نميباشند.";
inline constexpr char SInvProformaNoKinds[] =
    "فقط رخدادهاي \"فروش\" و \"مصرف\" قابل فراخواني از پيشفاكتور يا قرارداد ميباشند. هيچيك از اين دو نوع رخداد در "
    "اين برگه انبار قابل درج نميباشند.";
inline constexpr char SProformaImportNotChosen[] = "پيشفاکتور يا قرارداد انتخاب نشده است.";
inline constexpr char SProformaNoGoodsLines[] = "پيشفاکتور انتخاب شده فاقد سطر حاوي کالا ميباشد.";
inline constexpr char SProformaNoRequestLines[] = "پيشفاکتور يا قرارداد انتخاب شده فاقد سطر درخواست مرتبط ميباشد.";
inline constexpr char SProformaImportConfirm[] =
    "درخواست فراخواني پيشفاکتور يا قرارداد با پارامترهاي زير: \r\r%s\r\rآيا تاييد ميكنيد؟";
inline constexpr char SProformaImportChooserTitle[] = "انتخاب پيشفاکتور يا قرارداد";
inline constexpr char SProformaCopyDelivAddr[] = "نشاني محل تحويل در صورت وجود کپي شود.";

// A centre the system settings give a kind of proforma line must exist, be
// a leaf and hold the first centre role; each failure raises the settings'
// heading and what is wrong, under the kind's caption.
void CheckSettingsInvCenter(TAccCltApp& app, int key, const QString& caption);

// The proforma's (or its contract's) goods lines into the request sheet:
// a main line as a sale (6), an auxiliary line as a consumption (7), for
// its amount with its adjustments less what current and finished requests
// ask of it.
class TInvPreArtProformaImporter : public TInvPreArtBaseCopier {
 public:
  explicit TInvPreArtProformaImporter(TInvPreArtCDSFrame* editor) : TInvPreArtBaseCopier(editor) {}

  TField *iptr_ProformaTransKey = nullptr, *iptr_MinorUnit = nullptr, *iptr_MatSpec = nullptr;
  QString DescTemplate, ProformaCaption;
  bool CopyDelivAddr = false, NoDelivAddrField = false;
  int StockKey = 0;
  // The skip counters, in the report's order.
  int NotConfirmedCount = 0, EndedCount = 0, NothingLeftCount = 0, UnrelatedCount = 0, ContractedCount = 0;

  // The proforma choice; the editor's menu item shows the dialog, a test
  // may answer in its place. True on OK.
  static bool (*ImportDialog)(TInvPreArtProformaImporter* importer);

  void BindLineFields() override;
  QString GetSelectList() override;
  QString GetFromClause() override;
  QString GetWhereClause() override;
  QString GetOrderByClause() override;
  void SetSourceParams() override;
  void CopyLine() override;
  bool AcceptRow() override;
  void AfterCopy() override;
  QString GetCaption() override;
  void Execute() override;

  // The lines' kind condition the sheet kind allows: sale lines (0),
  // consumption lines (1) or both.
  QString KindCondition() const;
  // The goods lines of the proforma and its adjuncts of the allowed kinds.
  int CountLines() const;
  // The confirmation's parameter text.
  QString ConfirmText(int count) const;
  // The skip report; empty when nothing was skipped.
  QString Report() const;

 private:
  // The centre of a consumption line of the auxiliary kind, and of a sale:
  // from the system settings (checked once in the run), else the customer.
  int auxCenter(int auxKind);
  int saleCenter();
  bool sale_ = false, consumption_ = false;
  bool auxChecked_[11] = {};
  bool saleChecked_ = false;
};

// The proforma choice of the request-sheet import: the proforma, the
// warehouse of the lines, the description template and the address.
class TInvPreArtProformaImportDlg : public TForm {
  VIVUR_CLASS(TInvPreArtProformaImportDlg)
 public:
  explicit TInvPreArtProformaImportDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Proforma = nullptr, *lbl_StockCode = nullptr, *lbl_Desc = nullptr, *lbl_TransInfMsg = nullptr;
  TEdit *edt_ProformaDesc = nullptr, *edt_Desc = nullptr;
  TSpeedButton* btn_Proforma = nullptr;
  TZfdNumEdit* edt_StockCode = nullptr;
  TCheckBox* cb_CopyDelivAddr = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Start(TInvPreArtProformaImporter* importer);
  void Save(TInvPreArtProformaImporter* importer);
  void btn_ProformaClick(TObject* Sender);
  void edt_StockCodeBtnClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  // The chooser's filter: the sheet's fiscal year, department and centre,
  // documents with lines not yet requested in full.
  void PresetChooser(TProformaListParams& params) const;
  int ChosenKey() const { return proformaKey_; }

  // The dialog as the menu item shows it.
  static bool Execute(TInvPreArtProformaImporter* importer);

 private:
  void checkChoices();
  int proformaKey_ = 0, stockKey_ = 0, dept_ = 0;
  TDateTime fyStart_ = 0;
  QString centerCode_;
};

// The open request lines of one proforma or contract (with its adjuncts)
// into the issue sheet, each for what inventory lines did not yet deliver.
class TInvArtProformaImporter : public TInvArtBaseCopier {
 public:
  explicit TInvArtProformaImporter(TBaseInvArtCDSFrame* editor) : TInvArtBaseCopier(editor) {}

  TField *itr_InvPreTransKey = nullptr, *itr_InvBatchKey = nullptr, *itr_MinorUnit = nullptr,
         *itr_MinorAmount = nullptr, *itr_MatSpec = nullptr;
  QString ProformaCaption;
  int StockKey = 0, CenterKey = 0;
  bool CopyDelivAddr = false, NoDelivAddrField = false;
  uint64_t AllowedKinds = 0;
  // The skip counters, in the report's order.
  int NotConfirmedCount = 0, EndedCount = 0, NothingLeftCount = 0, NoFinPatCount = 0, UnrelatedCount = 0, KindCount = 0;

  // The options dialog; a test may answer in its place. True on OK.
  static bool (*ImportDialog)(TInvArtProformaImporter* importer);

  void BindLineFields() override;
  QString GetSelectList() override;
  QString GetFromClause() override;
  QString GetWhereClause() override;
  QString GetOrderByClause() override;
  void SetSourceParams() override;
  void CopyLine() override;
  void AfterCopy() override;
  bool AcceptRow() override;
  QString GetCaption() override;
  void Execute() override;

  // The request lines linked to the proforma and its adjuncts.
  int CountRequestLines() const;
  QString ConfirmText(int count) const;
  // The skip report; empty when nothing was skipped.
  QString Report() const;
};

// The options of the issue sheet's proforma import.
class TInvArtProformaImportDlg : public TForm {
  VIVUR_CLASS(TInvArtProformaImportDlg)
 public:
  explicit TInvArtProformaImportDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Proforma = nullptr, *lbl_Stock = nullptr, *lbl_Center = nullptr, *lbl_OppKind = nullptr,
         *lbl_Desc = nullptr, *lbl_TransInfMsg = nullptr;
  TEdit *edt_ProformaDesc = nullptr, *edt_Desc = nullptr;
  TSpeedButton* btn_Proforma = nullptr;
  TComboBox *cb_Stock = nullptr, *cb_OppKind = nullptr;
  TZfdCodeEdit* edt_Center = nullptr;
  TCheckBox* cb_CopyDelivAddr = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Start(TInvArtProformaImporter* importer);
  void Save(TInvArtProformaImporter* importer);
  void btn_ProformaClick(TObject* Sender);
  void edt_CenterBtnClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  // The chooser's filter: the sheet's fiscal year, department and centre,
  // documents with request lines still open.
  void PresetChooser(TProformaListParams& params) const;
  int ChosenKey() const { return proformaKey_; }

  static bool Execute(TInvArtProformaImporter* importer);

 private:
  void checkChoices();
  int proformaKey_ = 0, centerKey_ = 0, side_ = -1, dept_ = 0;
  TDateTime fyStart_ = 0;
  QString centerCode_;
};

// The proforma a choice names, or its contract when it is an adjunct.
int MainProformaKey(int key);
// The issue editors' menu item reaches the importer through this.
void RegisterInvArtProformaImporter();
