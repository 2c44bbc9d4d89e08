// A print template's report data written into the tables (list objects) of
// a workbook the user prepared. The tables are found by name: the data
// definition's base name for the main rows, base name + "Det" for detail
// rows, base name + "P" for the report's parameters (trailing digits and
// case do not matter). A table's columns are bound by name: "XKEY" (the
// row's number), "XMKEY" (its master row's number) or the field the dataset
// definition gives that spreadsheet column; options come from the comment
// of the column's header cell, one "KEY=value" a line (DF, TF, DTF, LD, SV,
// AC, BD).
//
//   TXlsxEditor book; book.Open(path);
//   auto x = CreateForExcel<TMDTemplate>(dataDef, book.Tables());
//   try { x->XL_Export(nullptr); } catch (const EAbort&) { book.Save(); throw; }
//   book.Save();
//
// The export empties the tables, writes every master row followed by its
// detail rows, then the parameters, while TXLWaitForm shows the progress
// and offers a stop. A confirmed stop (or a cancelled print dialog) ends it
// with a silent abort; the rows written so far stay in the tables.
//
// Amounts: a Currency field is written at the scale it is stored and shown
// at (the same rule as the grid export).
#pragma once

#include "platform/ui/Forms.h"
#include "ui/framework/PrnTemplate.h"

#include <functional>
#include <memory>
#include <vector>

class TBitBtn;
class TDataDef;
class TDataSetDef;
class TDDField;
class TGuageFrame;
class TLabel;
class TPanel;
class TVirtualField;
class TXlsxTable;
class TXLTemplateExport;

inline constexpr char SXLWaitCaption[] = "سيستم در حال صدور اطلاعات است - لطفا صبر كنيد";
inline constexpr char SXLStopQuestion[] = "تاييد توقف عمليات صدور.";
inline constexpr char SXLGuageCount[] = " - تعداد: %d";
inline constexpr char SNotAZpdPrintDlg[] = "Sys Error: Not a TZpdPrintDlg in TPrnTemplate.XL_DoDlg";

// The workbook's tables as the export sees them.
using TXLListObjects = std::vector<TXlsxTable*>;
// Makes the print dialog to show first (none: no dialog).
using TXLDialogClass = std::function<TForm*()>;

// One column of a table.
class TXL_LO_Col {
 public:
  QString Name;  // upper case
  TDDField* Field = nullptr;
  bool IsKey = false, IsMasterKey = false;
  QString DateFormat = QStringLiteral("yyyy/mm/dd");
  QString TimeFormat = QStringLiteral("hh:nn");
  QString DateTimeFormat = QStringLiteral("yyyy/mm/dd - hh:nn");
  bool LatinDates = false;
  QString FormatText;  // SV
  bool AsCode = false;  // AC
  QString BoolTexts;    // BD, "true|false"
  // Takes the options of a header cell's comment; lines without "=" (the
  // author line a spreadsheet program adds) are ignored.
  void ReadOptions(const QString& comment);
};

// One dataset definition of the report, its table and its details.
class TXL_LO_DSD {
 public:
  TXL_LO_DSD(TXLTemplateExport* owner, TDataSetDef* designDef);
  TXLTemplateExport* Template;
  TDataSetDef* RunTimeDef = nullptr;
  TXlsxTable* ListObject = nullptr;
  std::vector<std::unique_ptr<TXL_LO_Col>> Columns;
  std::vector<std::unique_ptr<TXL_LO_DSD>> Details;
  int RowCount = 0;
};

class TXLWaitForm : public TForm {
  VIVUR_CLASS(TXLWaitForm)
 public:
  explicit TXLWaitForm(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;
  void Loaded() override;

  TPanel* pnl_StdMsg = nullptr;
  TLabel* lbl_StdMsg = nullptr;
  TPanel* pnl_StatMsg = nullptr;
  TLabel* lbl_StatMsg = nullptr;
  TGuageFrame* MstGuageFrame = nullptr;
  TGuageFrame* DetGuageFrame = nullptr;
  TPanel* pnl_Bottom = nullptr;
  TBitBtn* btn_Stop = nullptr;
  bool StopRequested = false;

  void SetGuageLabel(bool detail, const QString& text);
  void SetStatMsg(const QString& text);
  void SetProgress(bool detail, int total, int count);
  // False unless stop was pressed; then the user confirms (true) or not
  // (the press is forgotten).
  bool ConfirmStop();

  void btn_StopClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormDeactivate(TObject* Sender);
};

// Shows the form without blocking (freed again when that fails).
TXLWaitForm* ShowXLWaitForm(bool showDetailGuage, bool showStatus, const QString& message);

// The spreadsheet side of a print template: it owns the template and
// stands in for the template's own Excel slots, which descendants
// override here.
class TXLTemplateExport {
 public:
  // Takes the template over; the template was made with data.
  TXLTemplateExport(TPrnTemplate* tmpl, TDataDef* dataDef, const TXLListObjects& listObjects);
  virtual ~TXLTemplateExport();
  TXLTemplateExport(const TXLTemplateExport&) = delete;
  TXLTemplateExport& operator=(const TXLTemplateExport&) = delete;

  TPrnTemplate* Template;
  TDataDef* DataDef;
  TXLListObjects ListObjects;
  QString ListObjectNames;
  TXL_LO_DSD* ExportRoot = nullptr;
  TXLWaitForm* ExportWaitForm = nullptr;
  // A list the template reads in one packet is read this many records at a
  // time instead: each row is written once and left, so memory does not
  // grow with a long list (a year's ledger).
  int PageRecords = 5000;

  // ---- slots ----
  // Base name, plus "Det" for a definition with a master.
  virtual QString XL_GetLOName(TDataSetDef* dataSetDef);
  virtual TXlsxTable* XL_FindLO(const QString& name);
  virtual TXlsxTable* XL_GetParamsLO();
  virtual TXlsxTable* XL_GetDSDLO(TDataSetDef* dataSetDef);
  virtual bool IsExportedComponent(TVirtualField* field);
  virtual void XL_FillParams();
  virtual TForm* XL_GetDlg(const TXLDialogClass& dialogClass);
  virtual bool XL_DoDlg(const TXLDialogClass& dialogClass);
  // The template's parameter objects (its voucher range, its report
  // parameters) that the workbook export as a whole carries from one table
  // group to the next: it copies what an earlier group took into them
  // before XL_Export and keeps what they hold after. Each is the object the
  // template reads, not a copy; the base adds none.
  virtual void AddExtraDataSets(std::vector<TObject*>& list) {}
  // The template's field check (the template's own slot takes components,
  // which field definitions are not): descendants refuse fields the user
  // may not see; those columns are written empty.
  virtual bool CanPrint(TDDField* field, TDataSetDef* dataSetDef) { return true; }

  // Fills the tables; see the file's comment.
  void XL_Export(const TXLDialogClass& dialogClass);

  static bool XL_IsLOName(TDataDef* dataDef, const QString& name);

 private:
  void readColumns(TXL_LO_DSD* node);
  void emptyTables(TXL_LO_DSD* node);
  void writeRows(TXL_LO_DSD* node, int parentRow);
  void writeRow(TXL_LO_DSD* node, int rowNum, int parentRow);
  std::unique_ptr<TXL_LO_DSD> root_;
};

// Makes the spreadsheet side of a template whose report overrides its
// Excel slots (none: the base's).
using TXLExportClass =
    std::function<std::unique_ptr<TXLTemplateExport>(TPrnTemplate*, TDataDef*, const TXLListObjects&)>;

// A template of class T (its data constructor) prepared for an export:
// no owner, wait forms shown, the application's connection.
std::unique_ptr<TXLTemplateExport> CreateForExcel(
    const std::function<TPrnTemplate*(IAppServer* broker, TDataDef* dataDef)>& make, TDataDef* dataDef,
    const TXLListObjects& listObjects, const TXLExportClass& exportClass = {});

template <class T>
std::unique_ptr<TXLTemplateExport> CreateForExcel(TDataDef* dataDef, const TXLListObjects& listObjects) {
  return CreateForExcel(
      [](IAppServer* broker, TDataDef* def) -> TPrnTemplate* {
        return Create<T>(nullptr, true, 0, 0, nullptr, nullptr, broker, def);
      },
      dataDef, listObjects);
}
