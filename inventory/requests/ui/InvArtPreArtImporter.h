// The request import of the receipt and issue sheet editors: the open
// remainders of one request sheet's lines (mode 0, mi_ImportInvPreArt) or
// of the request lines picked in the request-line list (mode 1,
// mi_ImportInvPreTranses), each together with the pending temporary-receipt
// lines made from them as lines of their own. Every inventory line names
// its request line, and a temporary-receipt line's copy names that line
// too. Nothing is stored until the user saves the sheet.
//
//   TInvArtPreArtImporter(editor, 0).Execute();
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "inventory/documents/ui/InvArtMatSetCopier.h"

class TInvPreArtListParams;
class TInvPreTransListParams;

inline constexpr char SIPAImportNoLines[] = "برگه درخواست انتخاب شده فاقد سطر ميباشد.";
inline constexpr char SIPAImportNotChosen[] = "برگه درخواست انتخاب نشده است.";
inline constexpr char SIPAImportImported[] = "%d رخداد فراخواني شدند.";

class TInvArtPreArtImporter : public TInvArtBaseCopier {
 public:
  TInvArtPreArtImporter(TBaseInvArtCDSFrame* editor, int mode) : TInvArtBaseCopier(editor), Mode(mode) {}

  const int Mode;  // 0 one request sheet, 1 chosen request lines
  TField *itr_InvQrtTransKey = nullptr, *itr_InvPreTransKey = nullptr, *itr_InvBatchKey = nullptr,
         *itr_PriceRefKey = nullptr, *itr_MinorUnit = nullptr, *itr_MinorAmount = nullptr, *itr_MatSpec = nullptr;

  int CenterKey = 0, StockKey = 0;
  QString SheetCaption;
  bool CopyDelivAddr = false, NoDelivAddrField = false;
  uint64_t AllowedKinds = 0;
  QList<int> ChosenKeys;  // mode 1: request line keys from the list

  // The counters of the report, in its order.
  int ImportedCount = 0;
  int NoFinPatCount = 0, UnrelatedCount = 0, NotConfirmedCount = 0, EndedCount = 0, KindCount = 0, PreNoRefCount = 0,
      QrtNoRefCount = 0, MovedCount = 0, PendingCount = 0;

  // The source choices and the line picker; the editor's menu items start
  // them, a test may answer in their place. True on OK.
  static bool (*SheetDialog)(TInvArtPreArtImporter* importer);
  static bool (*LinesDialog)(TInvArtPreArtImporter* importer);
  static bool (*PickLines)(QList<int>* keys, const TInvPreTransListParams* params);

  void BindLineFields() override;
  QString GetSelectList() override;
  QString GetFromClause() override { return QString(); }
  QString GetWhereClause() override { return QString(); }
  QString GetOrderByClause() override;
  void SetSourceParams() override;
  void CopyLine() override;
  void AfterCopy() override;
  bool AcceptRow() override;
  QString GetCaption() override;
  void Execute() override;

  // The kind a line takes: a current-period return the sheet does not
  // allow becomes the previous period's (kind + 12); -1 when the kind is
  // not allowed either way.
  int TargetKind(int kind) const;
  // The report of the run; empty when nothing was skipped or imported.
  QString Report() const;
  // The common part of the confirmation.
  QString ConfirmTail() const;
  // The request-line list's preset of mode 1.
  void PresetLineList(TInvPreTransListParams& params) const;

 private:
  // The rows' condition: the sheet (mode 0) or the chosen keys in batches.
  QString condition() const;
  bool skipped_ = false;
};

// What the request import dialogs share: the warehouse and centre of the
// request lines without their own, and the values every line takes.
class TInvPreImportOptionsDlg : public TForm {
  VIVUR_CLASS(TInvPreImportOptionsDlg)
 public:
  explicit TInvPreImportOptionsDlg(TComponent* owner) : TForm(owner) {}

  TLabel *lbl_Stock = nullptr, *lbl_Center = nullptr, *lbl_TransInfMsg = nullptr;
  TComboBox* cb_Stock = nullptr;
  TZfdCodeEdit* edt_Center = nullptr;
  TCopyOptionControls Options;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void edt_CenterElpBtnClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 protected:
  // The controls from top down.
  void placeOptions(int top);
  void startOptions(const TInvArtPreArtImporter& importer);
  void saveOptions(TInvArtPreArtImporter& importer) const;
  // The OK's checks; the centre code becomes its key (an empty one none
  // unless required).
  virtual void checkChoices(bool centerRequired);
  bool centerRequired_ = false;

 private:
  int side_ = -1, centerKey_ = 0;
};

// The options of a request sheet's import: the sheet, the common values
// and the delivery address.
class TInvPreArtImportDlg : public TInvPreImportOptionsDlg {
  VIVUR_CLASS(TInvPreArtImportDlg)
 public:
  explicit TInvPreArtImportDlg(TComponent* owner) : TInvPreImportOptionsDlg(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_InvPreArt = nullptr;
  TEdit* edt_InvPreArtDesc = nullptr;
  TSpeedButton* btn_InvPreArt = nullptr;
  TCheckBox* cb_CopyDelivAddr = nullptr;

  // The request sheet list as a picker; a test may answer in its place.
  static bool (*PickSheet)(const TInvPreArtListParams& params, int& key, QString& text);

  void Start(TInvArtPreArtImporter* importer);
  void Save(TInvArtPreArtImporter* importer);
  void btn_InvPreArtClick(TObject* Sender);

  int ChosenKey() const { return sheetKey_; }
  // The picker's preset: the sheet's fiscal year (locked), only sheets
  // with undelivered lines, temporary receipts not counted as delivered,
  // the sheet's department and centre.
  void PresetSheetList(TInvPreArtListParams& params) const;

 protected:
  void checkChoices(bool centerRequired) override;

 private:
  int dept_ = 0, sheetKey_ = 0;
  TDateTime fyStart_ = 0;
  QString centerCode_;
};

bool ExecInvPreArtImportDlg(TInvArtPreArtImporter* importer);

// The options of chosen request lines' import, the centre required.
class TInvArtImportInvPreTransesDlg : public TInvPreImportOptionsDlg {
  VIVUR_CLASS(TInvArtImportInvPreTransesDlg)
 public:
  explicit TInvArtImportInvPreTransesDlg(TComponent* owner) : TInvPreImportOptionsDlg(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_TransCount = nullptr;

  void Start(TInvArtPreArtImporter* importer, int count);
  void Save(TInvArtPreArtImporter* importer);
};

bool ExecInvPreTransesImportDlg(TInvArtPreArtImporter* importer, int count);

// The editors' menu items reach the importer through this.
void RegisterInvArtPreArtImporter();
