// The financial operation centres: the list of _OpCenters in code order
// (a maintenance list, or the modal picker of the centre code fields), the
// dialog of one centre on the list's dataset, and the print of the list.
// Editing needs full use of receipts and payments and its facilities; the
// picker reads for everyone who may see the list.
//
//   int key = 0;
//   QString code = QStringLiteral("1234");
//   if (TOpCentersCDSFrame::SelectOpCenter(key, code, OpKindBank)) ...
#pragma once

#include "treasury/receipts/ui/OpCentersParams.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

#include <functional>
#include <memory>

class TMenuItem;
class TOpCentersSlvCDSFrame;
class TPopupMenu;
class TToolButton;
class TZfdDBGrid;

inline constexpr char SOpCentersTitle[] = "مراکز عمليات مالي";
inline constexpr char SOpCenterDeleteConfirm[] = "تاييد حذف مرکز عمليات مالي تحت مکاننما.";
inline constexpr char SOpCentersPrintTitle[] = "چاپ فهرست مراکز عمليات مالي";

// What the view commands of the list open for a centre's code: its
// entities and its cheque books. Each is installed by the screens it opens;
// a command without one stays hidden.
using TOpCenterViewOpener = std::function<void(const QString& centreCode, bool floating)>;
void SetOpCenterEntitiesOpener(TOpCenterViewOpener opener);
void SetOpCenterChequeBooksOpener(TOpCenterViewOpener opener);

class TOpCentersCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TOpCentersCDSFrame)
 public:
  explicit TOpCentersCDSFrame(bool selectMode);
  ~TOpCentersCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_List = nullptr;
  TToolButton* btn_Select = nullptr;
  TPopupMenu *InsertMenu = nullptr, *ViewMenu = nullptr;
  TMenuItem *mi_Insert = nullptr, *mi_Copy = nullptr, *mi_AccPacks = nullptr, *mi_ChequeBooks = nullptr;
  TOpCentersSlvCDSFrame* DlgFrame = nullptr;

  bool SelectMode = false;
  TOpCentersParams& OpParams() const { return static_cast<TOpCentersParams&>(*Params); }

  // The first row whose code begins with Code; failing that, with Code less
  // its last character, and so on. Nothing found leaves the cursor.
  void LocateCodePrefix(const QString& Code);

  // ---- entry points (facility 324 first; a failure frees the frame) ----
  // The list with its report dialog, floating.
  static TOpCentersCDSFrame* ShowList();
  // The list without its dialog, floating, on the centre of the key.
  static TOpCentersCDSFrame* ShowAndLocate(int Key);
  // The modal picker of a kind (-1: any), standing on Code; on OK the row's
  // key and code and true.
  static bool SelectOpCenter(int& Key, QString& Code, int Kind);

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
  void btn_EditByDlgClick(TObject* Sender);
  void btn_SelectClick(TObject* Sender);
  void btn_ViewClick(TObject* Sender);
  void mi_CopyClick(TObject* Sender);
  void mi_ChequeBooksClick(TObject* Sender);

 private:
  // The row above a new one, remembered before the insert.
  struct TPrevRow {
    QString Code, Name, OName, Note;
    int Kind = 0;
  };
  void rememberPrevRow();
  bool hasPrev_ = false;
  TPrevRow prev_;
};

// The dialog of one centre, on the list's dataset.
class TOpCentersSlvCDSFrame : public TMstDlgFrame {
  VIVUR_CLASS(TOpCentersSlvCDSFrame)
 public:
  explicit TOpCentersSlvCDSFrame(TOpCentersCDSFrame* list);
  QStringList DfmResources() const override;
  void DoCreate() override;
  // The dialog of the definition dialogs' default form, on a list of its
  // own that it frees.
  static TOpCentersSlvCDSFrame* CreateForDefinitions();
};

// The print of the list (kind 219); making it needs facility 324.
class TOpCentersPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TOpCentersPrnTmpl)
 public:
  explicit TOpCentersPrnTmpl(TComponent* owner);
  // The designer's and the spreadsheet's path: the facility as an error.
  TOpCentersPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TOpCentersPrnTmpl() override;
  void CreateParams(TDataDef* dataDef) override;
  // The kinds and the order of the template's own dataset definition.
  void PrepareQuery();
  std::unique_ptr<TOpCentersParams> Params;
};
