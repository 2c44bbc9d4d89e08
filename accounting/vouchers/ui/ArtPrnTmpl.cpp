/*
 * Turns a voucher print request into the data selection, order and layout of a master-detail
 * report, with the voucher header as master and its lines as detail. SetPrintParams copies a
 * request into the Prn* fields; BuildWhere and ApplyOrder then render those fields, with FilterDef
 * and SortDef, into the clauses of the header's definition. PrepareTheReport applies the page
 * options, after which the handlers hooked by hookReport indent lines, fill the calculated number
 * and name the HTML files. Page options travel through the application settings and not through
 * the request, so they must be stored before SetPrintParams runs. The derived accounting template
 * supplies the definitions, the default request and the order of the lines.
 */
#include "accounting/vouchers/ui/ArtPrnTmpl.h"

#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/AccHU.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/SysUtils.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdLabel.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

// Registers the handlers by name; hookReport also attaches the same ones directly, so a change of
// signature touches both places.
VIVUR_DEFINE_CLASS(TBaseArtPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TBaseArtPrnTmpl>& b) {
  b.Method("DetailBndBeforePrint", &TBaseArtPrnTmpl::DetailBndBeforePrint);
  b.Method("DynCDSCalcFields", &TBaseArtPrnTmpl::DynCDSCalcFields);
  b.Method("ReportZpdGetStatMsg", &TBaseArtPrnTmpl::ReportZpdGetStatMsg);
  b.Method("ReportGetHTMLFileName", &TBaseArtPrnTmpl::ReportGetHTMLFileName);
  b.Method("ReportGetHTMLFileNameModes", &TBaseArtPrnTmpl::ReportGetHTMLFileNameModes);
  b.Method("ReportValidateHtmlFileMode", &TBaseArtPrnTmpl::ReportValidateHtmlFileMode);
})
VIVUR_DEFINE_CLASS(TAccArtPrnTmpl, TBaseArtPrnTmpl, nullptr, [](TClassBuilder<TAccArtPrnTmpl>&) {})

namespace {

// The header fields the naming modes of per-voucher files read.
const char* const kNamingFields[] = {"art_BaseNum", "art_Key", "art_CalcNum", "art_Date"};

// A date as the definitions' SQL writes it: the stored form, which the
// server's translation turns into the backend's date literal.
QString aptDateText(TDateTime d) {
  // The opening quote is added here and the closing one belongs to the time suffix, so the result
  // is a complete quoted literal, such as '2024-03-20 00:00:00.000'.
  return QLatin1Char('\'') + FormatDateTime(QStringLiteral("yyyy-mm-dd"), d) + QStringLiteral(" 00:00:00.000'");
}

}  // namespace

// ---- TBaseArtPrnTmpl

TBaseArtPrnTmpl::TBaseArtPrnTmpl(TComponent* owner, int kind, int mdNum, TDataDef* dataDef, TDataSetDef* linesDef)
    : TMDTemplate(owner, true, kind, mdNum, app().SingleMDCDS(), app().SingleZpdCDS(),
                  static_cast<IAppServer*>(app().DCOMConn()), dataDef),
      linesDsgnDef_(linesDef) {
  FilterDef = Create<TFilterDef>(this);
  FilterDef->Kind = 3;
  SortDef = Create<TSortDef>(this);
  PrnAllOpCenters = true;
}

TBaseArtPrnTmpl::TBaseArtPrnTmpl(TComponent* owner, TDataDef* dataDef, TDataSetDef* linesDef)
    : TMDTemplate(owner, dataDef), linesDsgnDef_(linesDef) {
  FilterDef = Create<TFilterDef>(this);
  FilterDef->Kind = 3;
  SortDef = Create<TSortDef>(this);
}

TBaseArtPrnTmpl::~TBaseArtPrnTmpl() = default;

// Binds the bands to the definitions given and captions them. A null dataDef leaves everything as
// it was, and the handlers are attached only when DynCDS exists, because hookReport writes to it.
void TBaseArtPrnTmpl::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  MasterBnd->SetDataSetDef(dataDef->_DataSetDef());
  if (linesDsgnDef_)
    DetailBnd->SetDataSetDef(linesDsgnDef_);
  MasterBnd->Desc = QStringLiteral("اطلاعات عمومي سند حسابداري");
  DetailBnd->Desc = QStringLiteral("سطرهاي سند");
  DetailHdrBnd->Desc = QStringLiteral("سرنويس سطرهاي سند");
  DetailFtrBnd->Desc = QStringLiteral("پانويس سطرهاي سند");
  if (DynCDS)
    hookReport();
}

// The lambdas capture this, so the template has to outlive any use of them by the band, the
// dataset and the report.
void TBaseArtPrnTmpl::hookReport() {
  DetailBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { DetailBndBeforePrint(band, print); };
  DynCDS->OnCalcFields = [this](TDataSet* ds) { DynCDSCalcFields(ds); };
  Report->ZpdGetStatMsg = [this](TDataSet* ds, bool& update, QString& msg) { ReportZpdGetStatMsg(ds, update, msg); };
  Report->OnGetHTMLFileName = [this](QString& name, bool& done, int mode) { ReportGetHTMLFileName(name, done, mode); };
  Report->OnGetHTMLFileNameModes = [this](QStringList& list) { ReportGetHTMLFileNameModes(list); };
  Report->OnValidateHtmlFileMode = [this](int mode) { ReportValidateHtmlFileMode(mode); };
  // The header dataset reads its vouchers 20 at a time.
  DynCDS->PacketRecords = 20;
}

// Null until DynCDS exists. BuildWhere and ApplyOrder write through the result unchecked, so call
// them only after the dataset has been created.
TDataSetDef* TBaseArtPrnTmpl::HeaderDef() { return DynCDS ? DynCDS->GetDataSetDef(nullptr) : nullptr; }

TDataSetDef* TBaseArtPrnTmpl::LinesDef() {
  return DynCDS && linesDsgnDef_ ? DynCDS->GetDataSetDef(linesDsgnDef_) : nullptr;
}

// Starts again with an empty filter and sort. The new SortDef must exist before SetDefaultRequest,
// which can reach SetPrintParams and write the sort list into it. Pointers to the old two objects
// are no longer valid after this call.
void TBaseArtPrnTmpl::CreateParams(TDataDef*) {
  FilterDef->Free();
  SortDef->Free();
  FilterDef = Create<TFilterDef>(this);
  FilterDef->Kind = 3;
  SortDef = Create<TSortDef>(this);
  PrnAllOpCenters = true;
  SetDefaultRequest();
}

// Copies the range only: the WHERE and ORDER BY texts stay as they were until BuildWhere and
// ApplyOrder run. The conditions in FilterDef are not part of a request and are kept.
void TBaseArtPrnTmpl::SetPrintParams(const TArtPrnRequest& r) {
  PrnSW = r.SW;
  PrnByNumber = r.ByNumber;
  PrnFromNum = r.FromNum;
  PrnToNum = r.ToNum;
  PrnFromDate = r.FromDate;
  PrnToDate = r.ToDate;
  PrnFYStart = r.FYStart;
  PrnAllDepts = r.AllDepts;
  PrnDept = r.Dept;
  PrnKinds = r.Kinds;
  PrnStates = r.States;
  PrnAllOpCenters = r.AllOpCenters;
  PrnOpCenterKey = r.OpCenterKey;
  PrnOpCenterCode = r.OpCenterCode;
  SortDef->SetIndexList(r.SortText);
  // Page options are read from the settings, so each call replaces the template's current ones
  // with the stored values.
  const TSettings* s = app().GetSettings();
  PrnNewPage = s->ArtPrnForceNewPage;
  PrnResetPageNum = s->ArtPrnResetPageNum;
  PrnCreIndent = s->ArtPrnCreIndent;
}

// The inverse of SetPrintParams for the range and the sort list; page options and filter
// conditions are not carried.
TArtPrnRequest TBaseArtPrnTmpl::PrintRequest() const {
  TArtPrnRequest r;
  r.SW = PrnSW;
  r.ByNumber = PrnByNumber;
  r.FromNum = PrnFromNum;
  r.ToNum = PrnToNum;
  r.FromDate = PrnFromDate;
  r.ToDate = PrnToDate;
  r.FYStart = PrnFYStart;
  r.AllDepts = PrnAllDepts;
  r.Dept = PrnDept;
  r.Kinds = PrnKinds;
  r.States = PrnStates;
  r.AllOpCenters = PrnAllOpCenters;
  r.OpCenterKey = PrnOpCenterKey;
  r.OpCenterCode = PrnOpCenterCode;
  r.SortText = SortDef->IndexList();
  return r;
}

// Stores the options first, because SetPrintParams reads them back from the settings, then
// rebuilds both clauses from the new range.
void TBaseArtPrnTmpl::ApplyPrintSetup(const TArtPrnRequest& request, const TArtPrnPageOptions& options) {
  TSettings* s = app().GetSettings();
  s->ArtPrnForceNewPage = options.NewPage;
  s->ArtPrnResetPageNum = options.ResetPageNum;
  s->ArtPrnCreIndent = options.CreIndent;
  TArtPrnRequest r = request;
  // Module and fiscal year start are kept from the template, so whatever the request holds in
  // these two has no effect here.
  r.SW = PrnSW;
  r.FYStart = PrnFYStart;
  SetPrintParams(r);
  BuildWhere();
  ApplyOrder();
}

// Joins the conditions with AND. Kinds and states are bit masks in which value n has the bit 2^n:
// a kinds mask of 5 (1 + 4) keeps kinds 0 and 2, while 15 covers 0 to 3 and adds no condition. A
// mask of 0 matches no voucher.
QString TBaseArtPrnTmpl::WhereText() {
  TDataSetDef* header = HeaderDef();
  QString where;
  // 1. The user's conditions (rendered from their typed values).
  AppendAndCond(where, FilterDef->AsWhereStr(header, false));
  // 2. Numbers within one fiscal year ...
  if (PrnByNumber) {
    // Across all departments the range applies to art_Num, within one department to art_NumInDept.
    // DynCDSCalcFields makes the same choice, so the number shown is the one selected by; change
    // both together.
    const QString column = PrnAllDepts ? QStringLiteral("art_Num") : QStringLiteral("art_NumInDept");
    // Zero means an open bound: from 5 to 0 gives only "art_Num >= 5".
    if (PrnFromNum != 0)
      AppendAndCond(where, QStringLiteral("%1 >= %2").arg(column).arg(PrnFromNum));
    if (PrnToNum != 0)
      AppendAndCond(where, QStringLiteral("%1 <= %2").arg(column).arg(PrnToNum));
    const TSysInf& inf = app().SysInf();
    // Without a fiscal year start in the request the current year is used. The last day is the one
    // before the next year's start.
    const TDateTime start = PrnFYStart > 0 ? PrnFYStart : inf.CurFYStart;
    AppendAndCond(where, QStringLiteral("(art_Date >= %1) and (art_Date <= %2)")
                             .arg(aptDateText(start), aptDateText(inf.NextFiscalYearStart(start) - 1)));
  } else {
    // 3. ... or dates across the years.
    if (PrnFromDate != 0)
      AppendAndCond(where, QStringLiteral("art_Date >= %1").arg(aptDateText(PrnFromDate)));
    if (PrnToDate != 0)
      AppendAndCond(where, QStringLiteral("art_Date <= %1").arg(aptDateText(PrnToDate)));
  }
  // 4. One department.
  if (!PrnAllDepts)
    AppendAndCond(where, QStringLiteral("art_Dept = %1").arg(PrnDept));
  // 5. The owning module.
  AppendAndCond(where, QStringLiteral("art_OwnerSW = %1").arg(PrnSW));
  // 6. Kinds and states.
  if (PrnKinds != 15)
    AppendAndCond(where, QStringLiteral("Power(2, art_Kind) & %1 <> 0").arg(PrnKinds));
  // 14 is 2 + 4 + 8, all states but 0, and gets the plainer comparison; 6, for example, goes
  // through the mask and keeps states 1 and 2.
  if (PrnStates == 14)
    AppendAndCond(where, QStringLiteral("art_State <> %1").arg(0));
  else if (PrnStates != 15)
    AppendAndCond(where, QStringLiteral("Power(2, art_State) & %1 <> 0").arg(PrnStates));
  // 7. One operation centre of the receipts and payments.
  if (PrnSW == 1 && !PrnAllOpCenters)
    AppendAndCond(where, QStringLiteral("art_OpCenterKey = %1").arg(PrnOpCenterKey));
  return where;
}

void TBaseArtPrnTmpl::BuildWhere() {
  const QString where = WhereText();
  HeaderDef()->WhereClause = where;
}

// The user's sort list comes first, and art_Date and then art_Num are merged into it.
void TBaseArtPrnTmpl::ApplyOrder() {
  TDataSetDef* header = HeaderDef();
  QString order = SortDef->AsOrderStr(header, false, true);
  for (const char* f : {"art_Date", "art_Num"})
    order = MergeOrderByLists(order, QString::fromLatin1(f));
  header->OrderByClause = order;
}

void TBaseArtPrnTmpl::PrepareTheReport(bool background) {
  TMDTemplate::PrepareTheReport(background);
  // Collects the controls showing the account names once per preparation, so that IndentAccNames
  // need not search for them at every line.
  AccNameCtrls = FieldPrintables(this, {"tr_AccName", "tr_AccOtherName"});
  // A voucher without lines still prints its header and footers.
  DetailBnd->SetPrintIfEmpty(true);
  MasterBnd->ForceNewPage = PrnNewPage;
  // Page numbers restart with a voucher only when it starts a page.
  const bool reset = PrnResetPageNum && PrnNewPage;
  // Walks the footer band and its chain of child bands, so that each gets the same page settings.
  for (TBRCustomBand* b = DetailFtrBnd; b; b = b->GetChildBand()) {
    b->PageBreak = false;
    b->ZpdResetPageNum = reset;
  }
}

// Looks at the current line. A missing dataset or field, a null, a zero and a negative amount all
// count as not credit.
bool TBaseArtPrnTmpl::LineIsCredit() {
  TDataSet* lines = DetailBnd->DataSet();
  TField* cre = lines ? lines->FindField(QStringLiteral("tr_Cre")) : nullptr;
  return cre && !cre->IsNull() && cre->AsCurrency() > Currency(0);
}

void TBaseArtPrnTmpl::IndentAccNames(double mm) {
  for (TBRPrintable* c : AccNameCtrls)
    SetTextIndent(c, mm);
}

void TBaseArtPrnTmpl::DetailBndBeforePrint(TBRCustomBand*, bool&) {
  TDataSet* lines = DetailBnd->DataSet();
  if (!lines || !lines->FindField(QStringLiteral("tr_Cre")))
    return;
  IndentAccNames(LineIsCredit() ? PrnCreIndent + 1 : 1);
}

void TBaseArtPrnTmpl::DynCDSCalcFields(TDataSet* DataSet) {
  TField* calc = DataSet->FindField(QStringLiteral("art_CalcNum"));
  if (!calc)
    return;
  TField* num = DataSet->FindField(PrnAllDepts ? QStringLiteral("art_Num") : QStringLiteral("art_NumInDept"));
  // An absent or null source number gives an empty value, not 0.
  ForceFieldValue(calc, num && !num->IsNull() ? QVariant(num->AsInteger()) : QVariant());
}

// Answers only for the header dataset; for others, and when no number field is found, the
// arguments stay untouched and the message is not replaced.
void TBaseArtPrnTmpl::ReportZpdGetStatMsg(TDataSet* ADataSet, bool& UpdateMsg, QString& AMsg) {
  if (ADataSet != DynCDS.get())
    return;
  TField* num = ADataSet->FindField(QStringLiteral("art_CalcNum"));
  if (!num)
    num = ADataSet->FindField(QStringLiteral("art_Num"));
  if (!num)
    return;
  AMsg = FormatV(QString::fromUtf8(SArtPrnStatMsg), num->AsInteger());
  UpdateMsg = true;
}

void TBaseArtPrnTmpl::ReportGetHTMLFileNameModes(QStringList& AList) {
  AList = {QStringLiteral("شماره رديف"), QStringLiteral("شماره مبنا"), QStringLiteral("شماره توالي"),
           QStringLiteral("ترکيب شماره و تاريخ")};
}

// Checks the header fields that ReportGetHTMLFileName will read in the same mode, so the two
// switches must agree. A field that is missing or not used is reported as unavailable, under its
// description or, lacking one, its name. Other modes need no field.
void TBaseArtPrnTmpl::ReportValidateHtmlFileMode(int AMode) {
  TDataSetDef* header = HeaderDef();
  auto require = [&](const char* name) {
    TDDField* f = header ? header->FindField(QString::fromLatin1(name)) : nullptr;
    app().RequireFileNameField(f && !f->Desc.isEmpty() ? f->Desc : QString::fromLatin1(name), f && f->Used());
  };
  switch (AMode) {
    case fnBaseNum: require(kNamingFields[0]); break;
    case fnKey: require(kNamingFields[1]); break;
    case fnNumDate:
      require(kNamingFields[2]);
      require(kNamingFields[3]);
      break;
    default: break;
  }
}

void TBaseArtPrnTmpl::ReportGetHTMLFileName(QString& AFileName, bool& AFinalizedFileName, int AMode) {
  // Modes outside this range leave the name and the finalized flag as they came.
  if (AMode < fnBaseNum || AMode > fnNumDate)
    return;
  auto text = [&](const char* name) {
    TField* f = DynCDS->FindField(QString::fromLatin1(name));
    return f ? f->AsString() : QString();
  };
  QString part;
  // Reads the header's current record. With a base number of 120, "Report" becomes "Report - 120";
  // the combined mode joins the calculated number and the solar date, which is left blank when
  // null.
  switch (AMode) {
    case fnBaseNum: part = text(kNamingFields[0]); break;
    case fnKey: part = text(kNamingFields[1]); break;
    default: {
      TField* date = DynCDS->FindField(QString::fromLatin1(kNamingFields[3]));
      const QString day = date && !date->IsNull() ? SolarDateToStr(DateTimeToSolar(date->AsDateTime())) : QString();
      part = text(kNamingFields[2]) + QStringLiteral(" - ") + day;
      break;
    }
  }
  // The date's "/" and any other character of a path stay out of the name,
  // so the file is written in the chosen folder.
  AFileName += QStringLiteral(" - ") + CleanFileNamePart(part);
  AFinalizedFileName = true;
}

// ---- TAccArtPrnTmpl

TAccArtPrnTmpl::TAccArtPrnTmpl(TComponent* owner, int mdNum)
    : TBaseArtPrnTmpl((app().CheckRight(FacPrintArts), owner), AccDDId(ArtPrnTmplDDIdSlot), mdNum, ArtMD_DD_DM->dd_Art,
                      ArtMD_DD_DM->dsd_Transes) {}

// The constructor evaluates the print right check among its base class arguments, before the base
// is built. The default range is set as a second step, on the finished object.
TAccArtPrnTmpl* TAccArtPrnTmpl::Make(TComponent* owner) {
  auto* t = Create<TAccArtPrnTmpl>(owner, app().GetSettings()->GetArtPrnTmplMDDef());
  t->SetDefaultRequest();
  return t;
}

void TAccArtPrnTmpl::SetDefaultRequest() { SetPrintParams(AccArtDefaultRequest()); }

TArtPrnRequest AccArtDefaultRequest() {
  // Accounting vouchers 1 to 1 of the current year: operational, verified
  // and final ones of every kind and department.
  TArtPrnRequest r;
  r.SW = 0;
  r.ByNumber = true;
  r.FromNum = 1;
  r.ToNum = 1;
  // 14 is 2 + 4 + 8, states 1, 2 and 3; the 15 for kinds is 1 + 2 + 4 + 8, kinds 0 to 3.
  r.States = 14;
  r.Kinds = 15;
  r.AllDepts = true;
  r.AllOpCenters = true;
  r.FYStart = app().SysInf().CurFYStart;
  return r;
}

// The lines get a fixed order by tr_Order, which the user's sort list does not affect.
void TAccArtPrnTmpl::ApplyOrder() {
  TBaseArtPrnTmpl::ApplyOrder();
  if (TDataSetDef* lines = LinesDef())
    lines->OrderByClause = QStringLiteral("tr_Order");
}

// Selects one voucher by using its number as both bounds. The number must not be 0, which
// WhereText takes as open bounds and would widen the range to the whole fiscal year.
TArtPrnRequest SingleArtPrnRequest(int sw, int num, bool allDepts, int dept, TDateTime fyStart, int state) {
  TArtPrnRequest r;
  r.SW = sw;
  r.ByNumber = true;
  r.FromNum = num;
  r.ToNum = num;
  r.FYStart = fyStart;
  r.AllDepts = allDepts;
  r.Dept = dept;
  r.Kinds = 15;
  // A voucher in state 0 would be excluded by mask 14, so its own state widens the mask to 15.
  r.States = state == 0 ? 15 : 14;
  return r;
}
