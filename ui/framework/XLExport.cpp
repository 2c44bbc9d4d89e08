/*
 * Fills the tables of an Excel workbook from a report template's data. CreateForExcel pairs a
 * template with an exporter; XL_Export then builds a tree of TXL_LO_DSD nodes, one for each data
 * set definition, runs the optional dialog, reads the column options from the header comments,
 * opens the data and writes the rows recursively, master before details. Tables are found by name:
 * the definition's base name, with "Det" for details and "P" for the parameters. The wait form and
 * the node tree live only during one XL_Export call, and a confirmed stop leaves it through Abort.
 */
#include "ui/framework/XLExport.h"

#include <QRegularExpression>
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/OrvaFormatter.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "ui/framework/FrameworkForms.h"
#include "ui/framework/GridToExcel.h"
#include "ui/framework/WaitForm.h"
#include "ui/framework/ZpdPrintDlg.h"

namespace {

// The name without the digits Excel numbers its tables with.
QString baseOfName(const QString& name) {
  // Only trailing digits go: "Sales2Det13" gives "Sales2Det". A name of digits alone gives an
  // empty text, which XL_FindLO does not search for.
  int n = name.size();
  while (n > 0 && name[n - 1].isDigit()) --n;
  return name.left(n);
}

}  // namespace

// ---- TXL_LO_Col ----

void TXL_LO_Col::ReadOptions(const QString& comment) {
  // The options are "key=value" lines. Keys are trimmed and match in any case; format values are
  // kept as typed, so "df= yyyy" keeps its leading space. If a key comes twice, the last one wins.
  const QStringList lines = QString(comment).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QRegularExpression(QStringLiteral("[\r\n]")));
  for (const QString& line : lines) {
    const int eq = line.indexOf(u'=');
    // Lines without "=" are ordinary comment text and are passed over. Only the first "=" splits,
    // so a value may hold more of them.
    if (eq < 0) continue;
    const QString key = line.left(eq).trimmed().toUpper();
    const QString value = line.mid(eq + 1);
    if (key == QLatin1String("DF")) DateFormat = value;
    else if (key == QLatin1String("TF")) TimeFormat = value;
    else if (key == QLatin1String("DTF")) DateTimeFormat = value;
    else if (key == QLatin1String("LD")) LatinDates = value.trimmed() == QLatin1String("1");
    else if (key == QLatin1String("SV")) FormatText = value;
    else if (key == QLatin1String("AC")) AsCode = value.trimmed() == QLatin1String("1");
    else if (key == QLatin1String("BD")) BoolTexts = value;
  }
}

// ---- TXL_LO_DSD ----

TXL_LO_DSD::TXL_LO_DSD(TXLTemplateExport* owner, TDataSetDef* designDef) : Template(owner) {
  // The lookup goes through the template's DynCDS, which must already have its data definition.
  // The result may be null, which readColumns and writeRows check for.
  RunTimeDef = owner->Template->DynCDS->GetDataSetDef(designDef);
  // Null when the workbook has no table for this definition; the node is kept all the same, since
  // its details may have one.
  ListObject = owner->XL_GetDSDLO(designDef);
  for (int i = 0; i < designDef->DetailCount(); ++i)
    if (TDataSetDef* d = designDef->GetDetailDef(i)) Details.push_back(std::make_unique<TXL_LO_DSD>(owner, d));
}

// ---- TXLWaitForm ----

VIVUR_DEFINE_CLASS(TXLWaitForm, TForm, nullptr, [](TClassBuilder<TXLWaitForm>& b) {
  b.MemberField("pnl_StdMsg", &TXLWaitForm::pnl_StdMsg);
  b.MemberField("lbl_StdMsg", &TXLWaitForm::lbl_StdMsg);
  b.MemberField("pnl_StatMsg", &TXLWaitForm::pnl_StatMsg);
  b.MemberField("lbl_StatMsg", &TXLWaitForm::lbl_StatMsg);
  b.MemberField("pnl_Bottom", &TXLWaitForm::pnl_Bottom);
  b.MemberField("btn_Stop", &TXLWaitForm::btn_Stop);
  b.Method("btn_StopClick", &TXLWaitForm::btn_StopClick);
  b.Method("FormCloseQuery", &TXLWaitForm::FormCloseQuery);
  b.Method("FormDeactivate", &TXLWaitForm::FormDeactivate);
})

QStringList TXLWaitForm::DfmResources() const { return {FrameworkFormText("TXLWaitForm")}; }

void TXLWaitForm::Loaded() {
  TForm::Loaded();
  // The two gauges sit between the messages and the stop button.
  int top = pnl_StatMsg->Top() + pnl_StatMsg->Height();
  // Both strips are of one class, so each gets its own name and is stored through the address of
  // its member.
  for (TGuageFrame** g : {&MstGuageFrame, &DetGuageFrame}) {
    *g = Create<TGuageFrame>(this);
    (*g)->SetName(g == &MstGuageFrame ? QStringLiteral("MstGuageFrame") : QStringLiteral("DetGuageFrame"));
    (*g)->SetParent(this);
    (*g)->SetTop(top + 2);
    (*g)->SetAlign(alTop);
    // The next strip is placed from the bottom of this one.
    top = (*g)->Top() + (*g)->Height();
  }
}

void TXLWaitForm::SetGuageLabel(bool detail, const QString& text) {
  (detail ? DetGuageFrame : MstGuageFrame)->lbl_Guage->SetCaption(text);
}

void TXLWaitForm::SetStatMsg(const QString& text) { lbl_StatMsg->SetCaption(text); }

void TXLWaitForm::SetProgress(bool detail, int total, int count) {
  // The first two cases keep the division away from a total of 0: count 1 of 0 gives 100.
  // Otherwise it rounds down, so 7 of 300 gives 2.
  const int percent = count <= 0 ? 0 : count >= total ? 100 : int(qint64(count) * 100 / total);
  (detail ? DetGuageFrame : MstGuageFrame)->SetPercent(percent);
}

// Called after each record. A refusal clears the request so that the work goes on and a later
// press asks again; a confirmed stop keeps it set.
bool TXLWaitForm::ConfirmStop() {
  if (!StopRequested) return false;
  if (ShowMessageDlg(u(SXLStopQuestion), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes)
    return true;
  StopRequested = false;
  return false;
}

void TXLWaitForm::btn_StopClick(TObject*) { StopRequested = true; }
void TXLWaitForm::FormCloseQuery(TObject*, bool& CanClose) { CanClose = false; }
void TXLWaitForm::FormDeactivate(TObject*) {
  if (isVisible() && isEnabled()) activateWindow();
}

TXLWaitForm* ShowXLWaitForm(bool showDetailGuage, bool showStatus, const QString& message) {
  auto* form = Create<TXLWaitForm>(nullptr);
  try {
    form->DetGuageFrame->SetVisible(showDetailGuage);
    form->pnl_StatMsg->SetVisible(showStatus);
    form->lbl_StdMsg->SetCaption(message);
    // The height is summed from the same two flags that set the visibility, so a panel added to
    // the form has to be added here as well.
    int height = 3 + form->pnl_StdMsg->Height() + form->pnl_Bottom->Height() + form->MstGuageFrame->Height();
    if (showStatus) height += form->pnl_StatMsg->Height();
    if (showDetailGuage) height += form->DetGuageFrame->Height();
    form->SetClientHeight(height);
    form->setWindowModality(Qt::ApplicationModal);
    form->Show();
  } catch (...) {
    form->Free();
    throw;
  }
  return form;
}

// ---- TXLTemplateExport ----

TXLTemplateExport::TXLTemplateExport(TPrnTemplate* tmpl, TDataDef* dataDef, const TXLListObjects& listObjects)
    : Template(tmpl), DataDef(dataDef), ListObjects(listObjects) {
  // The tables are borrowed: the exporter keeps the pointers and does not free them, so they must
  // outlive it.
  QStringList names;
  for (TXlsxTable* t : ListObjects) names << t->Name();
  ListObjectNames = names.join(u';');
}

// The exporter owns the template from construction on.
TXLTemplateExport::~TXLTemplateExport() {
  if (ExportWaitForm) ExportWaitForm->Free();
  if (Template) Template->Free();
}

QString TXLTemplateExport::XL_GetLOName(TDataSetDef* dataSetDef) {
  QString name = DataDef ? DataDef->XL_BaseLOName : QString();
  // Any definition with a master gets the same suffix, whatever its depth.
  if (dataSetDef && dataSetDef->MasterDataSetDef()) name += QStringLiteral("Det");
  return name;
}

// Returns the first table whose name matches once its trailing digits are cut, in any letter case:
// "Bill" finds "bill3" but not "BillDet1". Since the digits are cut from the table names only, a
// searched name that itself ends in a digit finds nothing.
TXlsxTable* TXLTemplateExport::XL_FindLO(const QString& name) {
  if (name.isEmpty()) return nullptr;
  for (TXlsxTable* t : ListObjects)
    if (baseOfName(t->Name()).compare(name, Qt::CaseInsensitive) == 0) return t;
  return nullptr;
}

TXlsxTable* TXLTemplateExport::XL_GetParamsLO() {
  return DataDef && !DataDef->XL_BaseLOName.isEmpty() ? XL_FindLO(DataDef->XL_BaseLOName + QStringLiteral("P"))
                                                      : nullptr;
}

TXlsxTable* TXLTemplateExport::XL_GetDSDLO(TDataSetDef* dataSetDef) { return XL_FindLO(XL_GetLOName(dataSetDef)); }

bool TXLTemplateExport::IsExportedComponent(TVirtualField* field) {
  // The page number and the print-time contents mean nothing in a table.
  return field->ContentId != 60007 && (field->ContentId < 60100 || field->ContentId > 60106);
}

// Compares whole names and cuts no digits, unlike XL_FindLO, so "Bill1" is not recognized for the
// base name "Bill".
bool TXLTemplateExport::XL_IsLOName(TDataDef* dataDef, const QString& name) {
  if (!dataDef || dataDef->XL_BaseLOName.isEmpty()) return false;
  const QString base = dataDef->XL_BaseLOName;
  for (const QString& n : {base, base + QStringLiteral("P"), base + QStringLiteral("DET")})
    if (name.compare(n, Qt::CaseInsensitive) == 0) return true;
  return false;
}

TForm* TXLTemplateExport::XL_GetDlg(const TXLDialogClass& dialogClass) {
  return dialogClass ? dialogClass() : nullptr;
}

// True means that the export may go on, which includes having no dialog to show. False comes only
// from a cancelled dialog, and XL_Export turns it into Abort.
bool TXLTemplateExport::XL_DoDlg(const TXLDialogClass& dialogClass) {
  if (!dialogClass) return true;
  TForm* form = XL_GetDlg(dialogClass);
  if (!form) return true;
  auto* dlg = dynamic_cast<TZpdPrintDlg*>(form);
  if (!dlg) {
    // The raise below leaves the function, so the unsuitable form has to be freed first.
    form->Free();
    throw Exception(u(SNotAZpdPrintDlg));
  }
  // The dialog reads and sets the template itself: a report's dialog
  // takes the report's parameters from its own template class.
  bool ok = false;
  try {
    dlg->LoadSetup(Template, Template);
    dlg->SetExcelMode();
    ok = dlg->ShowModal() != mrCancel;
    if (ok) dlg->ApplySetup(Template);
  } catch (...) {
    dlg->Free();
    throw;
  }
  dlg->Free();
  return ok;
}

// Matches each table column to a run-time field, then does the same for the detail nodes. Columns
// named XKEY and XMKEY take row numbers instead of fields.
void TXLTemplateExport::readColumns(TXL_LO_DSD* node) {
  if (!node->RunTimeDef) return;
  if (TXlsxTable* lo = node->ListObject) {
    for (int i = 0; i < lo->ColumnCount(); ++i) {
      auto col = std::make_unique<TXL_LO_Col>();
      col->Name = lo->ColumnName(i).toUpper();
      col->IsKey = col->Name == QLatin1String("XKEY");
      col->IsMasterKey = col->Name == QLatin1String("XMKEY");
      col->ReadOptions(lo->HeaderComment(i));
      if (!col->IsKey && !col->IsMasterKey) {
        col->Field = node->RunTimeDef->XLUseField(lo->ColumnName(i));
        // A field that may not be printed is dropped but its column stays, and writeRow leaves
        // those cells empty.
        if (col->Field && !CanPrint(col->Field, node->RunTimeDef)) col->Field = nullptr;
        if (col->Field && !col->BoolTexts.isEmpty()) {
          // The option separates its texts with "|" while the field takes ";", so "yes|no" becomes
          // "yes;no". Only the first bar is replaced.
          QString texts = col->BoolTexts;
          const int bar = texts.indexOf(u'|');
          if (bar >= 0) texts[bar] = u';';
          col->Field->BoolDisplayVals = texts;
        }
      }
      // Each table column gets an entry, even without a field, because writeRow builds its values
      // by position.
      node->Columns.push_back(std::move(col));
    }
  }
  for (const auto& d : node->Details) readColumns(d.get());
}

// Details are visited even when this node has no table of its own.
void TXLTemplateExport::emptyTables(TXL_LO_DSD* node) {
  if (node->ListObject && node->ListObject->RowCount() > 0) node->ListObject->ClearRows();
  node->RowCount = 0;
  for (const auto& d : node->Details) emptyTables(d.get());
}

// Adds one table row from the current record. rowNum goes into XKEY and parentRow into XMKEY,
// which is how a detail row is tied to its master's row.
void TXLTemplateExport::writeRow(TXL_LO_DSD* node, int rowNum, int parentRow) {
  if (!node->ListObject || node->Columns.empty()) return;
  TDataSet* ds = node->RunTimeDef->BoundDataSet();
  QVector<QVariant> values;
  values.reserve(int(node->Columns.size()));
  for (const auto& c : node->Columns) {
    if (c->IsKey) {
      values << rowNum;
      continue;
    }
    if (c->IsMasterKey) {
      values << parentRow;
      continue;
    }
    TField* f = c->Field && ds ? ds->FindField(c->Field->FieldName) : nullptr;
    if (!f || f->IsNull()) {
      // A missing field or a null gives an empty cell, not a zero or an empty text.
      values << QVariant();
      continue;
    }
    const TDDField* fd = c->Field;
    const TDDFieldDataType type = fd->DataType();
    const TDDFieldEditStyle style = fd->GetEditStyle();
    // Fields with a pick list or check list are exported as their display text, even if the stored
    // type is a number, unless the column has AC=1.
    const bool listed = (style == desPickListOnly || style == desCheckList) && !c->AsCode;
    // Plain numbers go in as numbers, so the sheet can calculate with them. Large integers keep
    // their own branch and do not pass through SheetNumber.
    if (IsSheetNumberType(type) && c->FormatText.isEmpty() && !listed) {
      if (type == dftLargeInt)
        values << qlonglong(f->AsLargeInt());
      else if (type == dftInteger)
        values << f->AsInteger();
      else
        values << SheetNumber(f, fd);
      continue;
    }
    // With an SV format the cell receives the formatted text instead of the number.
    if (IsSheetNumberType(type) && !c->FormatText.isEmpty() && !listed) {
      // A display format of the user's for a number.
      values << FormatFloat(c->FormatText, SheetNumber(f, fd));
      continue;
    }
    // Stays empty for types other than dates and times, and for columns whose comment sets no
    // format.
    QString dateFormat;
    if (type == dftDate) dateFormat = c->DateFormat;
    else if (type == dftTime || type == dftDuration) dateFormat = c->TimeFormat;
    else if (type == dftDateTime) dateFormat = c->DateTimeFormat;
    int decimals = 0;
    QString text;
    FormatFieldText(f, node->RunTimeDef, decimals, text, false, c->AsCode, true, QString(), c->LatinDates, dateFormat,
                    nnMinusSign, QString(), dsLatin, false, cfNone, c->Field, ntNone, true, false);
    text.remove(DirMarkTail);
    values << text;
  }
  ++node->RowCount;
  node->ListObject->AddRow(values);
}

// Walks all records of one data set and calls itself for the details of each accepted one.
void TXLTemplateExport::writeRows(TXL_LO_DSD* node, int parentRow) {
  TDataSet* ds = node->RunTimeDef ? node->RunTimeDef->BoundDataSet() : nullptr;
  // A node without a table is still walked if it has details, because their rows depend on its
  // records.
  if (!ds || (!node->ListObject && node->Details.empty())) return;
  const int total = Template->DSRecordCount(ds);
  // Row numbers start at 1, so a parentRow of 0 marks the main level.
  const bool detail = parentRow > 0;
  ExportWaitForm->SetGuageLabel(detail, node->RunTimeDef->Desc + FormatV(u(SXLGuageCount), total));
  Template->DSFirst(ds);
  // rowNum counts the records read, not those written: if the second of three is refused, the keys
  // are 1 and 3. It starts again at 1 for each master row, so a detail row is identified only by
  // XMKEY and XKEY together.
  int rowNum = 1, counter = 0;
  while (!Template->DSEof(ds)) {
    if (!detail && Template->Report && Template->Report->ZpdGetStatMsg) {
      bool show = true;
      QString message;
      Template->Report->ZpdGetStatMsg(ds, show, message);
      if (show && !message.isEmpty()) ExportWaitForm->SetStatMsg(message);
    }
    bool accept = true;
    Template->AcceptMasterRecord(parentRow, node->RunTimeDef, accept);
    if (accept) {
      writeRow(node, rowNum, parentRow);
      // The details are written before DSNext, while the master still stands on their record.
      for (const auto& d : node->Details) writeRows(d.get(), rowNum);
    }
    Template->DSNext(ds);
    ++rowNum;
    ++counter;
    // Abort raises, which unwinds every level of the recursion into XL_Export's cleanup. Rows
    // already written stay in the tables.
    if (ExportWaitForm->ConfirmStop()) Abort();
    // Without details the gauge moves on records 1, 6, 11 and so on; with details, after each
    // record. ProcessMessages is what lets the form paint and the stop click arrive, since the
    // loop runs on the window's own thread.
    if (counter % 5 == 1 || !node->Details.empty()) {
      ExportWaitForm->SetProgress(detail, total, counter);
      ProcessMessages();
    }
  }
}

void TXLTemplateExport::XL_FillParams() {
  TXlsxTable* lo = XL_GetParamsLO();
  if (!lo || lo->ColumnCount() == 0) return;
  if (lo->RowCount() > 0) lo->ClearRows();
  // The columns may stand in any order. One that is absent keeps -1 and is skipped when the rows
  // are built.
  int idCol = -1, descCol = -1, valueCol = -1;
  TXL_LO_Col valueOptions;
  for (int i = 0; i < lo->ColumnCount(); ++i) {
    const QString name = lo->ColumnName(i).toUpper();
    if (name == QLatin1String("ID")) idCol = i;
    else if (name == QLatin1String("DESC")) descCol = i;
    else if (name == QLatin1String("VALUE")) {
      valueCol = i;
      // Only the header comment of the VALUE column sets the date options for this table.
      valueOptions.ReadOptions(lo->HeaderComment(i));
    }
  }
  TOrvaCltApp* app = OrvaCltApp();
  auto addRow = [&](TVirtualField* vf) {
    QVariant value;
    // The data definition's handler is asked first; the application supplies the value only if
    // that leaves it null.
    if (DataDef->OnGetVDataInTmpl) DataDef->OnGetVDataInTmpl(Template, nullptr, vf, value);
    if ((value.isNull() || !value.isValid()) && app) app->GetPrnVirtualFieldValue(vf, nullptr, nullptr, nullptr, value);
    // Dates and times as the column's options say, in the user's calendar.
    const TDDFieldDataType type = vf->DataType();
    if (!value.isNull() && value.isValid() &&
        (type == dftDate || type == dftTime || type == dftDateTime || type == dftDuration)) {
      // Durations share the time format with times.
      const QString& pattern = type == dftDate       ? valueOptions.DateFormat
                               : type == dftDateTime ? valueOptions.DateTimeFormat
                                                     : valueOptions.TimeFormat;
      QString text;
      if (type == dftDuration)
        FormatDurationText(pattern, valueOptions.LatinDates, false, text, value.toDouble());
      else
        FormatDateText(pattern, valueOptions.LatinDates, false, text, value.toDouble());
      // Dates and times go in as text; values of other types are passed on as they came.
      value = text;
    }
    QVector<QVariant> row(lo->ColumnCount());
    if (idCol >= 0) row[idCol] = vf->ContentId;
    if (descCol >= 0) row[descCol] = vf->Desc;
    if (valueCol >= 0) row[valueCol] = value;
    lo->AddRow(row);
  };
  TVirtualFields* own = DataDef->VirtualFields();
  for (int i = 0; i < own->Count(); ++i) {
    TVirtualField* vf = own->GetItem(i);
    // The definition's own fields must be visible and usable for printing; the application's
    // fields below are filtered by IsExportedComponent alone.
    if (vf->Visible && (vf->UsageCtrl == ducFree || vf->UsageCtrl == ducPrnOnly) && IsExportedComponent(vf)) addRow(vf);
  }
  if (app)
    for (int i = 0; i < app->PrnVirtualFields()->Count(); ++i) {
      TVirtualField* vf = app->PrnVirtualFields()->GetItem(i);
      if (IsExportedComponent(vf)) addRow(vf);
    }
}

void TXLTemplateExport::XL_Export(const TXLDialogClass& dialogClass) {
  TDataSetDef* main = DataDef ? DataDef->_DataSetDef() : nullptr;
  if (!main) throw Exception(QStringLiteral("DataDef with no DataSetDef!"));
  // Declared before the tree is built, so it runs on each way out: normal end, cancelled dialog,
  // confirmed stop or exception. ExportRoot points into root_ and is cleared before the tree goes.
  struct Cleanup {
    TXLTemplateExport* x;
    ~Cleanup() {
      if (x->ExportWaitForm) {
        x->ExportWaitForm->Free();
        x->ExportWaitForm = nullptr;
      }
      x->ExportRoot = nullptr;
      x->root_.reset();
    }
  } cleanup{this};
  root_ = std::make_unique<TXL_LO_DSD>(this, main);
  ExportRoot = root_.get();
  // The dialog comes before OpenData, so the parameters it applies to the template are in place
  // when the data is read.
  if (!XL_DoDlg(dialogClass)) Abort();
  // The columns ask for their fields through XLUseField before the data is opened.
  readColumns(ExportRoot);
  // A negative PacketRecords means fetching everything at once; paging replaces it only then, and
  // a size already set is kept.
  if (Template->DynCDS->PacketRecords < 0 && PageRecords > 0)
    Template->DynCDS->PacketRecords = PageRecords;
  Template->OpenData(false);
  ExportWaitForm = ShowXLWaitForm(!ExportRoot->Details.empty(), Template->Report && bool(Template->Report->ZpdGetStatMsg),
                                  DataDef->DescZpd);
  ProcessMessages();
  // The tables are emptied only once the data is open, so a cancelled dialog or a failed open
  // leaves their earlier rows in place.
  emptyTables(ExportRoot);
  writeRows(ExportRoot, 0);
  // Runs last, so after a confirmed stop the parameters table keeps its earlier content.
  XL_FillParams();
}

std::unique_ptr<TXLTemplateExport> CreateForExcel(
    const std::function<TPrnTemplate*(IAppServer* broker, TDataDef* dataDef)>& make, TDataDef* dataDef,
    const TXLListObjects& listObjects, const TXLExportClass& exportClass) {
  TOrvaCltApp* app = OrvaCltApp();
  IAppServer* broker = app ? static_cast<IAppServer*>(app->DCOMConn()) : nullptr;
  // Without an application object make receives a null broker. Its result is used at once, so it
  // must not return null.
  TPrnTemplate* t = make(broker, dataDef);
  t->ForExcel = true;
  t->ShowWait = true;
  std::unique_ptr<TXLTemplateExport> x;
  try {
    x = exportClass ? exportClass(t, dataDef, listObjects)
                    : std::make_unique<TXLTemplateExport>(t, dataDef, listObjects);
  } catch (...) {
    // Until an exporter exists nothing else owns the template. From then on x frees it, also when
    // one of the calls below raises.
    t->Free();
    throw;
  }
  t->CreateParams(dataDef);
  // This must be done before XL_Export, whose nodes look up their run-time definitions in DynCDS.
  t->DynCDS->SetDataDef(t->AdjustDataDef(dataDef));
  return x;
}
