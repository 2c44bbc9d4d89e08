// The temporary-receipt import of the receipt sheet editor: the inspected
// lines of one temporary receipt (mode 0, mi_ImportInvQrtArt) or the lines
// picked in the temporary-receipt line list (mode 1,
// mi_ImportInvQrtTranses). Each receipt line names its temporary-receipt
// line and keeps its request link; a line already received, in inspection,
// rejected or moved to the next year is counted and left. Nothing is
// stored until the user saves the sheet.
//
//   TInvArtQrtArtImporter(editor, 0).Execute();
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "inventory/documents/ui/InvArtMatSetCopier.h"

class TInvQrtArtListParams;
class TInvQrtTransListParams;

inline constexpr char SIQAImportNoLines[] = "برگه رسيد موقت انتخاب شده فاقد سطر ميباشد.";
inline constexpr char SIQAImportNotChosen[] = "برگه رسيد موقت انتخاب نشده است.";
inline constexpr char SIQAImportImported[] = "%d رخداد فراخواني شدند.";
// The facility of the temporary receipts' import.
inline constexpr int facInvQrtImport = 497;

class TInvArtQrtArtImporter : public TInvArtBaseCopier {
 public:
  TInvArtQrtArtImporter(TBaseInvArtCDSFrame* editor, int mode) : TInvArtBaseCopier(editor), Mode(mode) {}

  const int Mode;  // 0 one temporary receipt, 1 chosen lines
  TField *itr_InvQrtTransKey = nullptr, *itr_InvPreTransKey = nullptr, *itr_PriceRefKey = nullptr,
         *itr_MinorUnit = nullptr, *itr_MinorAmount = nullptr, *itr_MatSpec = nullptr, *itr_SerialNum = nullptr,
         *itr_InvBatchKey = nullptr;

  QString SheetCaption;
  uint64_t AllowedKinds = 0;
  QList<int> ChosenKeys;  // mode 1: temporary-receipt line keys from the list

  // The counters of the report, in its order.
  int NoFinPatCount = 0, UnrelatedCount = 0, PendingCount = 0, RejectedCount = 0, MovedCount = 0, ReceivedCount = 0,
      KindCount = 0, NoRefCount = 0, ImportedCount = 0;

  // The sheet dialog and the line picker; the menu items start them, a
  // test may answer in their place. True on OK.
  static bool (*SheetDialog)(TInvArtQrtArtImporter* importer);
  static bool (*PickLines)(QList<int>* keys, const TInvQrtTransListParams& params);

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

  // A current-period return the sheet does not take becomes the previous
  // period's (kind + 12); -1 when not taken either way.
  int TargetKind(int kind) const;
  QString Report() const;
  // The line list's preset of mode 1.
  void PresetLineList(TInvQrtTransListParams& params) const;

 private:
  bool refused_ = false;
};

// The choice of one temporary receipt and the values its lines share.
class TInvQrtArtImportDlg : public TForm {
  VIVUR_CLASS(TInvQrtArtImportDlg)
 public:
  explicit TInvQrtArtImportDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_InvQrtArt = nullptr, *lbl_TransInfMsg = nullptr;
  TEdit* edt_InvQrtArtDesc = nullptr;
  TSpeedButton* btn_InvQrtArt = nullptr;
  TCopyOptionControls Options;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // The temporary receipts' list as a picker; a test may answer in its
  // place.
  static bool (*PickSheet)(const TInvQrtArtListParams& params, int& key, QString& text);

  void Start(TInvArtQrtArtImporter* importer);
  void Save(TInvArtQrtArtImporter* importer);
  void btn_InvQrtArtClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  // The picker's preset: the sheet's fiscal year, department and centre,
  // only sheets still needing a warehouse receipt, neither widened.
  void PresetSheetList(TInvQrtArtListParams& params) const;

 private:
  void checkChoices();
  int sheetKey_ = 0, dept_ = 0;
  TDateTime fyStart_ = 0;
  QString centerCode_;
};

bool ExecQrtArtImportDlg(TInvArtQrtArtImporter* importer);

// The receipt editor's menu items reach the importer through this.
void RegisterInvArtQrtArtImporter();
