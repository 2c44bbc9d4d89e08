/*
 * Prints a breakdown report for a range of subjects, accounts or details, each with its own lines.
 * The dialog loads the template's choices into its pages, checks them, writes them back and calls
 * PrepareQuery, which sets the clauses of both definitions and marks the data stale. Once the data
 * opens, the family's afterOpen works on the lines. PrepareTheReport then puts the page options on
 * the bands, and while printing masterPrinted_ carries the master band's decision to its child
 * bands. The params must exist before the dialog loads, or it leaves the template alone.
 */
#include "accounting/breakdowns/ui/BreakdownPrn.h"

#include "accounting/accounts/DetHTMLFileMngr.h"
#include "accounting/breakdowns/ui/AccDetNContent_p.h"
#include "accounting/breakdowns/ui/TagsAggFrame.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"

using namespace accdetn;

VIVUR_DEFINE_CLASS(TBreakdownPrnContentFrame, TFrame, nullptr, [](TClassBuilder<TBreakdownPrnContentFrame>& b) {
  b.Method("cb_ForceNewPageClick", &TBreakdownPrnContentFrame::cb_ForceNewPageClick);
})
VIVUR_DEFINE_CLASS(TDetNPrnContentFrame, TBreakdownPrnContentFrame, nullptr,
                   [](TClassBuilder<TDetNPrnContentFrame>& b) {
                     b.Method("cb_DetModeChange", &TDetNPrnContentFrame::cb_DetModeChange);
                     b.Method("cb_DetNumChange", &TDetNPrnContentFrame::cb_DetNumChange);
                   })
VIVUR_DEFINE_CLASS(TBreakdownPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TBreakdownPrnTmpl>& b) {
  b.Method("MasterBndBeforePrint", &TBreakdownPrnTmpl::MasterBndBeforePrint);
})
VIVUR_DEFINE_CLASS(TBreakdownPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TBreakdownPrnDlg>&) {})

namespace {

// The saved-condition groups of the subjects' filter.
constexpr int AccFilterKind = 1, DetFilterKind = 8;
// The subjects come in pages of 200, each subject with its rows: every page
// is a request, and over HTTP pages of ten made a 2,000-subject print wait
// on 200 round trips. A page is still small enough for a preview's first
// page to come quickly.
constexpr int MasterPacket = 200;

bool bpIsAccount(TBreakdownSubject s) { return s == TBreakdownSubject::Account; }

// The rights of a print, checked before anything is made.
TDataDef* withPrintRights(const TBreakdownPrnTmpl::TKind& kind) {
  // Runs as an argument of the base constructor, so an exception here keeps the template from
  // being built. The data definition is asked for after both rights.
  TAccCltApp& a = app();
  a.RequireRight(kind.Facility);
  a.RequireRight(FacBreakdownPrint);
  return kind.DataDef(kind.Grouped);
}

// Without an application or its settings the answer is 0.
int columnSetOf(int kind) {
  TAccCltApp* a = AccCltApp();
  return a && a->GetSettings() ? a->GetSettings()->GetMDDefNum(kind) : 0;
}

}  // namespace

// ---- the subjects' part of the content page ----

TBreakdownPrnContentFrame::TMasterControls TBreakdownPrnContentFrame::placeMaster(bool accounts) {
  accounts_ = accounts;
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, kWidth, kHeight + 120);
  TMasterControls& m = m_;
  if (accounts) {
    m.StLabel = label(this, this, "lbl_StAccCode", "محدوده كد حساب - از", 10);
    m.StCode = codeEdit(this, this, "edt_StAccCode", 10, true);
    m.EndLabel = label(this, this, "lbl_EndAccCode", "تا", 40);
    m.EndCode = codeEdit(this, this, "edt_EndAccCode", 40, true);
    m.ModeLabel = label(this, this, "lbl_AccMode", "درحين چاپ حسابها", 74);
    m.Mode = choices(this, this, "cb_AccMode", 74, 320);
    // The position in this list is the value stored in mst.Mode: 0 last level, 1 main accounts, 2
    // one level. MstModeChanged and MasterWhere test these numbers, so reordering the strings
    // changes what is printed.
    m.Mode->Items()->SetStrings({u("فقط حسابهاي عملياتي (سطح آخر) چاپ شوند"), u("فقط حسابهاي كل چاپ شوند"),
                                 u("فقط حسابهاي يك سطح خاص چاپ شوند")});
    m.LevelLabel = label(this, this, "lbl_AccLevel", "چاپ حسابهاي سطح ", 104);
    m.Level = PlaceControl<TZfdNumEdit>(this, this, "edt_AccLevel", kWidth - 300, 104, 80, 24);
    m.IPL = check(this, this, "cb_AccIPL", "به علاوه حسابهاي عملياتي سطوح قبل", 134);
    m.HideEmpty = check(this, this, "cb_HideEmptyAccs", "حسابهاي فاقد عمليات چاپ نشوند", 166);
    cb_ForceNewPage = check(this, this, "cb_ForceNewPage", "هر حساب در يك صفحه جداگانه چاپ شود", 192);
    cb_ResetPageNum = check(this, this, "cb_ResetPageNum", "شماره صفحه در هر حساب از يك آغاز شود", 218);
  } else {
    m.StLabel = label(this, this, "lbl_StCode", "محدوده كد تفصيلي - از", 10);
    m.StCode = codeEdit(this, this, "edt_StCode", 10, false);
    m.EndLabel = label(this, this, "lbl_EndCode", "تا", 40);
    m.EndCode = codeEdit(this, this, "edt_EndCode", 40, false);
    m.ModeLabel = label(this, this, "lbl_MstMode", "درحين چاپ تفصيليها", 74);
    m.Mode = choices(this, this, "cb_MstMode", 74, 320);
    // Details have no main-level choice, so printing one level is mode 1 here and not 2 as for
    // accounts.
    m.Mode->Items()->SetStrings(
        {u("فقط تفصيليهاي عملياتي (سطح آخر) چاپ شوند"), u("فقط تفصيليهاي يك سطح خاص چاپ شوند")});
    m.LevelLabel = label(this, this, "lbl_MstLevel", "چاپ تفصيليهاي سطح ", 104);
    m.Level = PlaceControl<TZfdNumEdit>(this, this, "edt_MstLevel", kWidth - 300, 104, 80, 24);
    m.IPL = check(this, this, "cb_MstIPL", "به علاوه تفصيليهاي عملياتي سطوح قبل", 134);
    m.HideEmpty = check(this, this, "cb_HideEmptyDets", "تفصيليهاي فاقد عمليات چاپ نشوند", 166);
    cb_ForceNewPage = check(this, this, "cb_ForceNewPage", "هر تفصيلي در يك صفحه جداگانه چاپ شود", 192);
    cb_ResetPageNum = check(this, this, "cb_ResetPageNum", "شماره صفحه در هر تفصيلي از يك آغاز شود", 218);
  }
  m.Mode->OnChange = [this](TObject*) { MstModeChanged(); };
  cb_ForceNewPage->OnClick = [this](TObject* s) { cb_ForceNewPageClick(s); };
  return m;
}

void TBreakdownPrnContentFrame::MstModeChanged() {
  // The subjects of one level: the third account mode, the second detail mode.
  const bool level = m_.Mode->ItemIndex() == (accounts_ ? 2 : 1);
  for (TControl* c : std::initializer_list<TControl*>{m_.LevelLabel, m_.Level, m_.IPL})
    c->SetEnabled(level);
}

// Restarting page numbers needs a new page per subject, so the second box follows the first.
// Testing Enabled as well keeps it off for a spreadsheet, where the first box may be ticked but
// disabled.
void TBreakdownPrnContentFrame::cb_ForceNewPageClick(TObject*) {
  cb_ResetPageNum->SetEnabled(cb_ForceNewPage->Enabled() && cb_ForceNewPage->Checked());
}

void TBreakdownPrnContentFrame::checkLevel() const {
  const int level = m_.Level->GetAsInteger();
  if (level < 1 || level > kMaxLevel)
    fail(u(SBreakdownBadLevel));
}

// Codes are compared as text, character by character, not as numbers: from "10" to "9" passes,
// while from "9" to "10" fails. Equal codes pass and select one code. An empty end leaves its side
// open, and MasterWhere then adds no bound for it.
void TBreakdownPrnContentFrame::checkRange() const {
  const QString st = m_.StCode->GetCode(), end = m_.EndCode->GetCode();
  if (!st.isEmpty() && !end.isEmpty() && QString::compare(st, end, Qt::CaseSensitive) > 0)
    fail(u(accounts_ ? SBreakdownBadAccRange : SBreakdownBadDetRange));
}

void TBreakdownPrnContentFrame::masterToParams(TMstAccDefRec& mst) const {
  mst.StartCode = m_.StCode->GetCode();
  mst.EndCode = m_.EndCode->GetCode();
  mst.Mode = uint8_t(std::max(0, m_.Mode->ItemIndex()));
  mst.Level = m_.Level->GetAsInteger();
  mst.WithUpperLeaves = m_.IPL->Checked();
  // The box says hide and the record says print, so the value is inverted here and again in
  // paramsToMaster.
  mst.PrintEmpty = !m_.HideEmpty->Checked();
  // Without pages (a spreadsheet) the stored page options stay.
  if (cb_ForceNewPage->Enabled()) {
    mst.ForceNewPage = cb_ForceNewPage->Checked();
    mst.ResetPageNum = cb_ResetPageNum->Checked();
  }
}

void TBreakdownPrnContentFrame::paramsToMaster(const TMstAccDefRec& mst) {
  m_.StCode->SetCode(mst.StartCode);
  m_.EndCode->SetCode(mst.EndCode);
  // A mode beyond the list falls back to its last entry: 2 on the two-item detail list selects 1.
  m_.Mode->SetItemIndex(std::clamp(int(mst.Mode), 0, m_.Mode->Items()->Count() - 1));
  m_.Level->SetAsInteger(mst.Level);
  m_.IPL->SetChecked(mst.WithUpperLeaves);
  m_.HideEmpty->SetChecked(!mst.PrintEmpty);
  cb_ForceNewPage->SetChecked(mst.ForceNewPage);
  cb_ResetPageNum->SetChecked(mst.ResetPageNum);
  // The enabled states depend on the mode and ticks just set, so they are worked out last. The
  // click handler ignores its sender, hence the null.
  MstModeChanged();
  cb_ForceNewPageClick(nullptr);
}

// Disabling cb_ForceNewPage is also the signal masterToParams reads to leave both stored page
// options untouched.
void TBreakdownPrnContentFrame::SetExcelMode() {
  cb_ForceNewPage->SetEnabled(false);
  cb_ResetPageNum->SetEnabled(false);
}

// ---- the detail number's part ----

TBreakdownPrnContentFrame::TMasterControls TDetNPrnContentFrame::placeAll(bool accounts) {
  const TMasterControls m = placeMaster(accounts);
  PlaceDetailControls(this, 256);
  return m;
}

void TDetNPrnContentFrame::cb_DetModeChange(TObject*) { DetModeChanged(this); }

void TDetNPrnContentFrame::cb_DetNumChange(TObject*) { DetNumChanged(this); }

void TDetNPrnContentFrame::CheckParams() const {
  checkLevel();
  CheckDetailControls(this);
  checkRange();
}

void TDetNPrnContentFrame::ControlsToParams(TMstAccDefRec& mst, TDetNLevelDefRec& lvl) const {
  masterToParams(mst);
  ControlsToDetail(this, lvl);
}

void TDetNPrnContentFrame::ParamsToControls(const TMstAccDefRec& mst, const TDetNLevelDefRec& lvl) {
  paramsToMaster(mst);
  DetailToControls(this, lvl);
}

// ---- the template ----

TBreakdownPrnTmpl::TKind TBreakdownPrnTmpl::KindOf(const TBreakdownPrnFamily& family, bool grouped) {
  TKind k;
  k.Grouped = grouped;
  k.Subject = family.Subject;
  k.Kind = family.Kind[grouped];
  k.DDId = family.DDId[grouped];
  k.Facility = family.Facility;
  k.DataDef = family.DataDef;
  k.LinesDef = family.LinesDef;
  k.MstGauge = family.MstGauge[grouped];
  k.LinesGauge = family.LinesGauge[grouped];
  return k;
}

TBreakdownPrnTmpl::TBreakdownPrnTmpl(TComponent* owner, const TKind& kind)
    : TMDTemplate(owner, true, kind.Kind, columnSetOf(kind.Kind), app().SingleMDCDS(), app().SingleZpdCDS(),
                  static_cast<IAppServer*>(app().DCOMConn()), withPrintRights(kind)),
      Grouped(kind.Grouped),
      Kind(kind) {
  DynCDS->PacketRecords = MasterPacket;
}

// Takes a ready data definition: kind.DataDef is not called and no packet size is set. The rights
// are still looked at when CreateParams runs.
TBreakdownPrnTmpl::TBreakdownPrnTmpl(TComponent* owner, TDataDef* dataDef, const TKind& kind)
    : TMDTemplate(owner, dataDef), Grouped(kind.Grouped), Kind(kind) {}

TBreakdownPrnTmpl::~TBreakdownPrnTmpl() {
  // MstFilter and MstSort were created with holder_ as owner, so freeing it frees them too.
  if (holder_)
    holder_->Free();
}

const TA_StatusRec& TBreakdownPrnTmpl::BreakdownStatus() const {
  // The caller gets a reference, so the empty record used before the params exist has to outlive
  // this call.
  static const TA_StatusRec none;
  return params_ ? params_->Status : none;
}

void TBreakdownPrnTmpl::CreateParams(TDataDef*) {
  TAccCltApp& a = app();
  a.CheckRight(Kind.Facility);
  a.CheckRight(FacBreakdownPrint);
  // The subjects' filter and order are made once and survive a second call, while params_ is
  // replaced by each call. A reference taken from BaseParams earlier must not be used after it.
  if (!holder_) {
    holder_ = Create<TComponent>(nullptr);
    MstFilter = Create<TFilterDef>(holder_);
    MstFilter->Kind = bpIsAccount(Kind.Subject) ? AccFilterKind : DetFilterKind;
    MstSort = Create<TSortDef>(holder_);
  }
  params_ = makeParams();
  // The print reads every line of its subjects.
  params_->LineLimit = 0;
  LoadAccBreakdownPrintOptions(params_->Mst);
}

void TBreakdownPrnTmpl::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  const bool acc = bpIsAccount(Kind.Subject);
  MasterBnd->SetDataSetDef(dataDef->_DataSetDef());
  DetailBnd->SetDataSetDef(Kind.LinesDef(Grouped));
  MasterBnd->Desc = u(acc ? "اطلاعات عمومي حساب" : "اطلاعات عمومي تفصيلي موضوع گزارش");
  DetailBnd->Desc = u("اطلاعات تفصيليها و مبالغ");
  DetailHdrBnd->Desc = u("سرنويس سطرهاي گزارش");
  DetailFtrBnd->Desc = u("پانويس سطرهاي گزارش");
  // While printing: a gauge over the subjects with the current one's name
  // below it, and a gauge over the rows of each.
  if (Kind.MstGauge) {
    MasterBnd->SetZpdGuageLabel(u(Kind.MstGauge));
    MasterBnd->SetZpdProgressOptions(ProgressOption(npoPrnGuage) | ProgressOption(npoStatMsg));
  }
  if (Kind.LinesGauge)
    DetailBnd->SetZpdGuageLabel(u(Kind.LinesGauge));
  // Without a data set, the template gets just its definitions, captions and gauges, and none of
  // the handlers below.
  if (!DynCDS)
    return;
  // The master's own header and footer never print.
  for (TBRCustomBand* b : {static_cast<TBRCustomBand*>(MasterHdrBnd), static_cast<TBRCustomBand*>(MasterFtrBnd)})
    b->BeforePrint = [](TBRCustomBand*, bool& print) { print = false; };
  MasterBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { MasterBndBeforePrint(band, print); };
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  // Captured by value below, since the handler runs long after this call has ended. When the data
  // set lacks the field, update is false and the message is not set.
  const QString nameField = acc ? QStringLiteral("acc_Name") : QStringLiteral("det_Name");
  Report->ZpdGetStatMsg = [nameField](TDataSet* ds, bool& update, QString& msg) {
    const TField* f = ds ? ds->FindField(nameField) : nullptr;
    update = f != nullptr;
    if (f)
      msg = f->AsString();
  };
  if (acc)
    return;
  // One file or message per subject detail, named and addressed by it.
  TCustomBandReport* r = Report;
  r->OnGetHTMLFileNameModes = [this](QStringList& list) {
    TDetHTMLFileMngr::ListNamingKinds(DynCDS->GetDataSetDef(nullptr), list);
  };
  r->OnValidateHtmlFileMode = [](int mode) { TDetHTMLFileMngr::UseNamingFields(mode); };
  r->OnGetHTMLFileName = [](QString& name, bool& finalized, int mode) {
    TDetHTMLFileMngr::AppendFileName(name, finalized, mode);
  };
  r->OnGetEmailAddr = [this](bool validate, QString& address, QString& identification) {
    TDetHTMLFileMngr::MailInfo(DynCDS->GetDataSetDef(nullptr), validate, identification, address);
  };
}

// Looked up again at each prepare and open instead of being trusted to persist. A null argument
// asks for the subjects' definition; the family's lines definition is used to find the data set's
// own one. Without a data set both become null, and callers test for that.
void TBreakdownPrnTmpl::findDefs() {
  MasterDef = DynCDS ? DynCDS->GetDataSetDef(nullptr) : nullptr;
  LinesDef = DynCDS ? DynCDS->GetDataSetDef(Kind.LinesDef(Grouped)) : nullptr;
}

// Joins the subjects' filter, the code range and the mode's rule with "and". Both code bounds are
// inclusive, and an empty one is dropped. The prefix acc or det picks the columns for the kind of
// subject.
QString TBreakdownPrnTmpl::MasterWhere() const {
  const TMstAccDefRec& m = params_->Mst;
  const QString pre = bpIsAccount(Kind.Subject) ? QStringLiteral("acc") : QStringLiteral("det");
  QString where = MasterDef ? MstFilter->AsWhereStr(MasterDef, false) : QString();
  if (!m.StartCode.isEmpty())
    TOrvaVQParams::AddAndCondition(where, pre + QStringLiteral("_Code >= ") + TVivURParams::SqlText(m.StartCode));
  if (!m.EndCode.isEmpty())
    TOrvaVQParams::AddAndCondition(where, pre + QStringLiteral("_Code <= ") + TVivURParams::SqlText(m.EndCode));
  // Takes the subjects of one level plus those of upper levels that have no children, so a branch
  // ending early is not lost. For accounts at level 3 this gives (acc_Level = 3) or ((acc_Level <
  // 3) and (acc_ChildrenDigitCount = 0)).
  const auto levelOrLeaf = [&pre](int level) {
    return QStringLiteral("(%1_Level = %2) or ((%1_Level < %2) and (%1_ChildrenDigitCount = 0))").arg(pre).arg(level);
  };
  const auto byLevel = [&](int level) {
    return m.WithUpperLeaves ? levelOrLeaf(level) : QStringLiteral("%1_Level = %2").arg(pre).arg(level);
  };
  // Mode 0 takes subjects without children at whatever level. Mode 1 for accounts uses the
  // system's main level and includes the upper leaves whatever WithUpperLeaves says. What remains
  // is one chosen level, mode 2 for accounts and 1 for details, where WithUpperLeaves decides.
  if (m.Mode == 0)
    TOrvaVQParams::AddAndCondition(where, pre + QStringLiteral("_ChildrenDigitCount = 0"));
  else if (bpIsAccount(Kind.Subject) && m.Mode == 1)
    TOrvaVQParams::AddAndCondition(where, levelOrLeaf(app().SysInf().AccMainLevel));
  else
    TOrvaVQParams::AddAndCondition(where, byLevel(m.Level));
  return where;
}

QString TBreakdownPrnTmpl::MasterOrder() const {
  QString order = MasterDef ? MstSort->AsOrderStr(MasterDef, false, true) : QString();
  // The code goes last: it breaks ties in the chosen order and is the whole order when none was
  // chosen.
  AddOrderByField(order, bpIsAccount(Kind.Subject) ? QStringLiteral("acc_Code") : QStringLiteral("det_Code"), false);
  return order;
}

void TBreakdownPrnTmpl::PrepareQuery() {
  if (!params_)
    CreateParams(nullptr);
  findDefs();
  if (!MasterDef || !LinesDef)
    throw Exception(u("Sys Error: the breakdown print has no subject or line definition"));
  TBreakdownParams& p = *params_;
  // Apply has to come first. It writes the clauses of both definitions, and the assignments below
  // then replace the master's condition and order with those of the whole subject range. Calling
  // it later would overwrite them.
  p.Apply(MasterDef, LinesDef);
  MasterDef->UseFieldByName(bpIsAccount(Kind.Subject) ? QStringLiteral("acc_Level") : QStringLiteral("det_Level"),
                            true);
  MasterDef->WhereClause = MasterWhere();
  MasterDef->OrderByClause = MasterOrder();
  // Comes after the last change to the definitions, so the data is rebuilt from the final clauses.
  DynCDS->MarkXMLStale();
}

void TBreakdownPrnTmpl::DynCDSAfterOpen(TDataSet*) {
  RestoreCursor();
  findDefs();
  TDynamicCDS* master = DynCDS.get();
  auto* lines = LinesDef ? dynamic_cast<TClientDataSet*>(LinesDef->BoundDataSet()) : nullptr;
  if (!lines || !params_)
    return;
  // An existing handler is kept, so a reopen does not install a second time and a handler set
  // elsewhere wins.
  if (Grouped && !lines->OnCalcFields)
    lines->OnCalcFields = [this](TDataSet* ds) { LinesCalcFields(ds); };
  afterOpen(master, lines);
  // The family's pass may have moved through the subjects, and printing has to start at the first.
  master->First();
}

void TBreakdownPrnTmpl::LinesCalcFields(TDataSet* DataSet) {
  const int num = params_ ? CurrentArtNumOf(DataSet, params_->Art()) : 0;
  // A row whose number comes out as 0 or less keeps art_CalcNum as it was.
  if (TField* calc = DataSet->FindField(QStringLiteral("art_CalcNum")); calc && num > 0)
    calc->SetAsInteger(num);
}

// Gives a caption to the lines without a detail key. A positive detNum is put into the caption,
// while 0 uses the general wording. The lines are reached subject by subject, and the walk leaves
// the master at its end; DynCDSAfterOpen returns it to the first subject after afterOpen.
void TBreakdownPrnTmpl::nameNoDetailGroups(TClientDataSet* master, TClientDataSet* lines, int detNum) {
  TField* key = lines->FindField(QStringLiteral("ad_DetKey"));
  TField* name = lines->FindField(QStringLiteral("ad_DetName"));
  if (!key || !name)
    return;
  const QString caption = detNum > 0 ? FormatV(u(SBreakdownNoDetailName), detNum) : u(SBreakdownNoDetailsName);
  const bool log = lines->LogChanges();
  // Captions are for display, so they are posted without being logged as changes. MergeChangeLog
  // then folds in whatever was logged before, and the former setting is put back.
  lines->SetLogChanges(false);
  for (master->First(); !master->Eof(); master->Next())
    for (lines->First(); !lines->Eof(); lines->Next())
      if (key->IsNull()) {
        lines->Edit();
        name->SetAsString(caption);
        lines->Post();
      }
  lines->MergeChangeLog();
  lines->SetLogChanges(log);
}

void TBreakdownPrnTmpl::PrepareTheReport(bool background) {
  TMDTemplate::PrepareTheReport(background);
  if (!params_)
    CreateParams(nullptr);
  const TMstAccDefRec& m = params_->Mst;
  // With empty subjects wanted, the lines band has to print even without rows, in step with
  // CheckHasData letting the master band through.
  DetailBnd->SetPrintIfEmpty(m.PrintEmpty);
  MasterBnd->ForceNewPage = m.ForceNewPage;
  // Page numbers restart with a subject only when it starts a page.
  const bool reset = m.ForceNewPage && m.ResetPageNum;
  // The footer's child bands get the flag as well. It is written when false too, so a choice from
  // an earlier preparation does not linger.
  for (TBRCustomBand* b = DetailFtrBnd; b; b = b->GetChildBand())
    b->ZpdResetPageNum = reset;
  Report->ReportTitle = reportTitle();
  followMasterWithChildren();
}

// The engine prints a band's child bands whatever the band decided, so a
// subject left out would still leave its column-set rows on the page.
void TBreakdownPrnTmpl::followMasterWithChildren() {
  // Starts as true, so child bands are not held back before the master band has decided for the
  // first time.
  masterPrinted_ = true;
  for (TBRCustomBand* b = MasterBnd ? MasterBnd->GetChildBand() : nullptr; b; b = b->GetChildBand()) {
    // The band's former handler still runs, but only for a printed subject: it can suppress the
    // band, never bring it back for a subject left out. Preparing again wraps the wrapper, which
    // gives the same result because both read masterPrinted_.
    auto own = b->BeforePrint;
    b->BeforePrint = [this, own](TBRCustomBand* band, bool& print) {
      print = masterPrinted_;
      if (print && own)
        own(band, print);
    };
  }
}

// With PrintEmpty set, a subject prints whatever its lines hold. Otherwise the bound lines must be
// open and have at least one record; a missing or closed data set counts as empty.
bool TBreakdownPrnTmpl::CheckHasData() {
  if (!params_ || params_->Mst.PrintEmpty)
    return true;
  TDataSet* lines = LinesDef ? LinesDef->BoundDataSet() : nullptr;
  return lines && lines->Active() && lines->RecordCount() > 0;
}

// A master band without a data set keeps the decision it came with. Either way the result is
// recorded, since the child bands' handlers read it next.
void TBreakdownPrnTmpl::MasterBndBeforePrint(TBRCustomBand*, bool& printIt) {
  if (MasterBnd->DataSet())
    printIt = CheckHasData();
  masterPrinted_ = printIt;
}

// ---- the print dialog ----

namespace {

// Null for a template of another class and for one whose params or data set are not made yet.
// LoadSetup and ApplySetup then do the base dialog's part alone.
TBreakdownPrnTmpl* templateOf(IZpdPrintTarget* tpl) {
  auto* t = dynamic_cast<TBreakdownPrnTmpl*>(tpl);
  return t && t->BaseParams() && t->DynCDS ? t : nullptr;
}

}  // namespace

void TBreakdownPrnDlg::beginPages(const char* title, const char* contentCaption) {
  SetCaption(u(title));
  ts_Content = sheet(this, PageCtrl, "ts_Content", contentCaption);
  ts_Range = sheet(this, PageCtrl, "ts_Range", "محدوده اسناد");
}

void TBreakdownPrnDlg::endPages(TBreakdownPrnContentFrame* content, TBal4RangeFrame* range, bool grouped,
                                bool itemsAreAccounts, const char* mstCaption) {
  // Loading, checking and saving use these pointers without a null test, so endPages has to run
  // before them.
  content_ = content;
  content_->Grouped = grouped;
  range_ = range;
  const TBreakdownPages g = AddBreakdownPages(this, PageCtrl, grouped, itemsAreAccounts);
  AdoptPages(this, g);
  // The subjects' tabs join the items' and vouchers' tabs in the same nested page controls, so
  // they can be made only after AddBreakdownPages.
  MstFilterFrame =
      embed<TFilterCDSFrame>(this, sheet(this, g.FilterPages, "ts_MstFilter", mstCaption), "MstFilterFrame");
  MstSortFrame = embed<TSortOrderFrame>(this, sheet(this, g.SortPages, "ts_MstSort", mstCaption), "MstSortFrame");
  // The printer page stays last.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TBreakdownPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  TBreakdownPrnTmpl* t = templateOf(tpl);
  if (!t)
    return;
  TBreakdownParams& p = *t->BaseParams();
  // The definitions come from the template's own data set, the same pair findDefs uses, so the
  // filters and orders name the fields the query will run on.
  TDataSetDef* master = t->DynCDS->GetDataSetDef(nullptr);
  TDataSetDef* lines = t->DynCDS->GetDataSetDef(t->Kind.LinesDef(t->Grouped));
  paramsToContent(p);
  range_->LoadRange(p.Art());
  MstFilterFrame->LoadFilterDef(master, t->MstFilter, true);
  MstSortFrame->LoadFields(t->MstSort, master, true, true);
  LoadBreakdownPages(PagesOf(this), p, lines, true);
  if (t->ForExcel)
    content_->SetExcelMode();
}

// Checks without writing anything to the template; the choices are stored in ApplySetup.
void TBreakdownPrnDlg::CheckSetup() {
  checkContent();
  range_->ValidateRange();
  checkRangeChoices();
  TZpdPrintDlg::CheckSetup();
}

void TBreakdownPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (TBreakdownPrnTmpl* t = templateOf(tpl)) {
    // The choices are written into the template's own params, so PrepareQuery must follow the last
    // of them: it builds the clauses from the range, orders and masks stored here. The subjects'
    // filter has no save step, as its frame was handed t->MstFilter itself at load.
    TBreakdownParams& p = *t->BaseParams();
    TDataSetDef* master = t->DynCDS->GetDataSetDef(nullptr);
    TDataSetDef* lines = t->DynCDS->GetDataSetDef(t->Kind.LinesDef(t->Grouped));
    contentToParams(p);
    // The user's choice of the print options is kept for the next print;
    // preparing a template's query alone stores nothing.
    SaveAccBreakdownPrintOptions(p.Mst);
    range_->SaveRange(p.Art());
    t->MstSort->SetSortList(MstSortFrame->GetSortList(), master);
    SaveBreakdownPages(PagesOf(this), p, lines);
    t->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}
