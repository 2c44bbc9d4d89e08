/*
 * Feeds payroll prints from the data-definition manager held by their parameters, and lets a
 * stored template or an Excel table comment attach a further program. The layer borrows the
 * manager and hooks its name lookup into the template. Loading a stored template reads the program
 * key and binds the program's columns, and opening the dataset then runs the program over the
 * rows. The Excel path gets the same key from the comment's WP code. PrgKey must therefore be set
 * before the columns are bound, and the columns bound before the data is opened.
 */
#include "payroll/screens/ui/WPrnTmpl.h"

#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WScreensQuery.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/sheet/XlsxEditor.h"
#include "report/ui/BRCustomBand.h"
#include "ui/framework/WaitForm.h"

#include <QRegularExpression>

VIVUR_DEFINE_CLASS(TWPrnTmpl, TPrnTemplate, nullptr, [](TClassBuilder<TWPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWSimpleTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TWSimpleTmpl>&) {})
VIVUR_DEFINE_CLASS(TWMDTmpl, TMDTemplate, nullptr, [](TClassBuilder<TWMDTmpl>&) {})

namespace {

QString wpt(const char* s) { return QString::fromUtf8(s); }

// Throws instead of returning null, so the accessors below use the result without a test.
TOrvaCltApp& wptApp() {
  TOrvaCltApp* app = AccCltApp();
  if (!app)
    throw Exception(QStringLiteral("Sys Error: a payroll print without an application object"));
  return *app;
}

}  // namespace

TOrvaCDS* WPrnMDDataSet() { return wptApp().SingleMDCDS(); }
TOrvaCDS* WPrnTemplateDataSet() { return wptApp().SingleZpdCDS(); }
IAppServer* WPrnBroker() { return static_cast<IAppServer*>(wptApp().DCOMConn()); }

// ---- the payroll layer ----

TWPrnLayer::TWPrnLayer(TPrnTemplate* tmpl, std::unique_ptr<TWRepParams> params)
    : RepParams(std::move(params)), tmpl_(tmpl) {
  // A design over a bare data definition comes without parameters. DDMngr then stays null, which
  // is why the methods below test it or RepParams first.
  if (!RepParams)
    return;
  // Borrowed: RepParams owns the manager, so this pointer and the one captured below are valid
  // only as long as RepParams lives.
  DDMngr = RepParams->DDMngr.get();
  // Stored print texts name the manager's definitions.
  TWDDMngr* m = DDMngr;
  tmpl_->FindComponentInstance = [m](const QString& name) { return m->ResolveStoredName(name); };
}

// In TWPrnTmplT the layer is the second base, so it is destroyed before the template base and
// tmpl_ can still be written here.
TWPrnLayer::~TWPrnLayer() {
  // The resolver and the manager go before the parameters that own it.
  tmpl_->FindComponentInstance = nullptr;
  DDMngr = nullptr;
  RepParams.reset();
  XLMonths.reset();
}

int TWPrnLayer::GetStartMonth() { return RepParams ? RepParams->Month : 0; }

void TWPrnLayer::SetStartMonth(int month) {
  if (RepParams)
    RepParams->Month = month;
}

TDataSetDef* TWPrnLayer::boundMaster() const {
  return DDMngr && tmpl_->DynCDS ? tmpl_->DynCDS->GetDataSetDef(DDMngr->MstDSD()) : nullptr;
}

// Null also when the manager has no effective detail, so having a manager is no promise of a
// result.
TDataSetDef* TWPrnLayer::boundDetail() const {
  return DDMngr && DDMngr->EffDetDSD() && tmpl_->DynCDS ? tmpl_->DynCDS->GetDataSetDef(DDMngr->EffDetDSD()) : nullptr;
}

void TWPrnLayer::addProgramColumns() {
  if (!DDMngr || !tmpl_->DynCDS)
    return;
  DDMngr->BindReportProgram(PrgKey, dynamic_cast<TWDataSetDef*>(tmpl_->DynCDS->GetDataSetDef(DDMngr->VarsDef())));
  // The bound columns may have changed, so XML built from the former ones must not be reused.
  tmpl_->DynCDS->MarkXMLStale();
}

void TWPrnLayer::loadTemplatePrg(int templateNum) {
  TOrvaCDS* ds = tmpl_->TemplateDataSet;
  if (!ds || templateNum == 0)
    return;
  // Closes the dataset on every way out, exceptions included. The template constructor hands over
  // the application's dataset, not one of the print's own.
  struct Close {
    TOrvaCDS* ds;
    ~Close() { ds->Close(); }
  } close{ds};
  ds->Close();
  ds->Params().ParamByName(QStringLiteral("ANum")).Value = templateNum;
  ds->Open();
  if (ds->IsEmpty())
    return;
  TField* prg = ds->FindField(QStringLiteral("pt_PrgKey"));
  // A missing column and a null both mean that no program is attached.
  PrgKey = prg && !prg->IsNull() ? prg->AsInteger() : 0;
  addProgramColumns();
}

// The form made here stays in the template, where dynCDSAfterOpen hands it to the program run.
void TWPrnLayer::beginWait() {
  tmpl_->WaitForm = TWBasePrgRunner::CreateWaitForm(nullptr);
  tmpl_->SetTempCursor(crHourGlass);
}

void TWPrnLayer::dynCDSAfterOpen() {
  tmpl_->RestoreCursor();
  if (!DDMngr)
    return;
  TWRepPrgRunner::RunOnData(PrgRunnerClass(), tmpl_->WaitForm, GetStartMonth(), PrgKey, DDMngr, tmpl_->DynCDS.get());
}

// The first entry with the name wins, and its value starts after the first "=". With "WTK=12;
// WP=3", asking for "wp" gives "3"; a line without "=" or without a name is passed over.
QString TWPrnLayer::xlValueOf(const QString& comment, const char* name) {
  QString text = comment;
  text.replace(QLatin1Char(';'), QLatin1Char('\n'));
  for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts)) {
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq > 0 && line.left(eq).trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
      return line.mid(eq + 1).trimmed();
  }
  return {};
}

int TWPrnLayer::GetXLTransKindKey() { return XLTransKindKeyOf(XLComment); }

// Returns the row's trk_Key, not the code written in the comment. A missing entry, a value that is
// no integer and a code without a row each raise their own message.
int TWPrnLayer::XLTransKindKeyOf(const QString& comment) {
  const QString value = xlValueOf(comment, "WTK");
  if (value.isEmpty())
    throw Exception(wpt(SWXLNoTransKind));
  bool ok = false;
  const int code = value.toInt(&ok);
  if (!ok)
    throw Exception(FormatV(wpt(SWXLBadTransKind), value));
  int key = 0;
  if (!WFirstFreeRow(QStringLiteral("trk_Key from _WTransKinds where trk_Code = ?"), {code},
                     [&](TOrvaCDS& ds) { key = ds.Fields()[0]->AsInteger(); }))
    throw Exception(FormatV(wpt(SWXLTransKindNotFound), code));
  return key;
}

int TWPrnLayer::GetXLPrgKey() {
  const QString value = xlValue("WP");
  // Unlike the event kind, the program is optional; but an entry that is present must be an
  // integer and name an existing program.
  if (value.isEmpty())
    return 0;
  bool ok = false;
  const int code = value.toInt(&ok);
  if (!ok)
    throw Exception(FormatV(wpt(SWXLBadPrgCode), value));
  int key = 0;
  if (!WFirstFreeRow(QStringLiteral("op_Key, op_Name from _WOtherPrgs where op_Code = ?"), {code},
                     [&](TOrvaCDS& ds) { key = ds.Fields()[0]->AsInteger(); }))
    throw Exception(FormatV(wpt(SWXLPrgNotFound), code));
  return key;
}

void TWPrnLayer::PrepareForExcel(const QString& comment) {
  tmpl_->ForExcel = true;
  // The comment must be stored before GetXLPrgKey, which reads it through xlValue, and the key
  // must be known before the columns are bound.
  XLComment = comment;
  XLMonths = std::make_unique<TWXLMonths>(this);
  PrgKey = GetXLPrgKey();
  addProgramColumns();
}

QString TWPrnLayer::XLTableComment(const QString& baseName, const std::vector<TXlsxTable*>& tables) {
  if (baseName.isEmpty())
    return {};
  for (TXlsxTable* t : tables) {
    QString name = t->Name();
    // "Rows12" is compared as "Rows" and so matches the base name "rows". A base name must not
    // itself end in a digit.
    while (!name.isEmpty() && name.back().isDigit())
      name.chop(1);
    if (name.compare(baseName, Qt::CaseInsensitive) == 0)
      return t->Comment();
  }
  return {};
}

// ---- band layouts ----

void TWSimpleTmpl::BindDataDef(TDataDef* dataDef) {
  if (DDMngr)
    DetailBand->SetDataSetDef(DDMngr->MstDSD());
  else
    TSimpleTemplate::BindDataDef(dataDef);
}

void TWMDTmpl::BindDataDef(TDataDef* dataDef) {
  if (DDMngr) {
    MasterBnd->SetDataSetDef(DDMngr->MstDSD());
    if (DDMngr->EffDetDSD())
      DetailBnd->SetDataSetDef(DDMngr->EffDetDSD());
    return;
  }
  if (!dataDef)
    return;
  TDataSetDef* main = dataDef->_DataSetDef();
  MasterBnd->SetDataSetDef(main);
  // Only the first detail definition is printed, as the layout has a single detail band.
  if (main && main->DetailCount() > 0)
    DetailBnd->SetDataSetDef(main->GetDetailDef(0));
}

// ---- months ----

void TWXLMonths::SetStartMonth(int m) {
  // With a template the month is kept there alone; start_ is neither written nor read.
  if (Template)
    Template->SetStartMonth(m);
  else
    start_ = m;
}

void TWXLMonths::SetEndMonth(int m) {
  if (Template)
    Template->SetEndMonth(m);
  else
    end_ = m;
}

void TWXLMonths::Assign(const TWXLMonths& source) {
  // Both months are read before either is written, since source and target may share a template. A
  // source of 5 and 0 gives 5 to 5. A template that does not override SetEndMonth drops the end.
  const int start = source.StartMonth();
  const int end = source.EndMonth();
  SetStartMonth(start);
  SetEndMonth(end == 0 ? start : end);
}
