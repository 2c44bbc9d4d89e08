/*
 * Runs and prints the ledger of receipt and payment entities on top of the shared ledger report
 * classes. The parameter object is the shared state: the dialog pages load from it, check the
 * input, then write back to it, and the screen frame, the print templates and the calculator read
 * it. The calculation kind, 0 or 1, picks the data definition, the line definition and the form
 * kind, and these three must change together. Checking has to come before saving, because the
 * check resolves the entity code into the key that saving stores.
 */
#include "treasury/receipts/ui/CFCAPLedger.h"

#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "client/Settings.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/ui/ExtCtrls.h"
#include "treasury/receipts/ui/CFCAPTransMDRepsDD_DM.h"
#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TCFCAPLedgerCDSFrame, TLedgerMDRepCDSFrame, nullptr, [](TClassBuilder<TCFCAPLedgerCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAPLedgerContentFrame, TFrame, nullptr, [](TClassBuilder<TCFCAPLedgerContentFrame>& b) {
  // The two handlers are registered under their names here, while AfterConstruction connects them
  // to the controls through lambdas.
  b.Method("cb_KindChange", &TCFCAPLedgerContentFrame::cb_KindChange);
  b.Method("rg_TillSumStateClick", &TCFCAPLedgerContentFrame::rg_TillSumStateClick);
})
VIVUR_DEFINE_CLASS(TCFCAPLedgerDlg, TReportDlg, nullptr, [](TClassBuilder<TCFCAPLedgerDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCAPLedgerPrnContentFrame, TCFCAPPrnRangeFrame, nullptr,
                   [](TClassBuilder<TCFCAPLedgerPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAPLedgerPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TCFCAPLedgerPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TBaseCFCAPLedgerPrnTmpl, TLedgerMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TBaseCFCAPLedgerPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TCFCAPLedgerPrnTmpl, TBaseCFCAPLedgerPrnTmpl, nullptr, [](TClassBuilder<TCFCAPLedgerPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TCFCAPArtLedgerPrnTmpl, TBaseCFCAPLedgerPrnTmpl, nullptr,
                   [](TClassBuilder<TCFCAPArtLedgerPrnTmpl>&) {})

namespace {

constexpr int CFCAPLedgerImage = 28;

// Falls back to 0 while there is no client application or no settings object, and counts a stored
// value other than 1 as 0.
int cfcapSettingsKind() {
  using namespace transmdreps;
  TAccCltApp* a = AccCltApp();
  return a && a->GetSettings() && a->GetSettings()->LedgerKind == 1 ? 1 : 0;
}

// Brings a requested kind down to 0 or 1: a negative one asks the user's setting, the rest is
// compared with 1. With the setting at 1, -1 gives 1, while 2 gives 0 without reading the setting.
int cfcapLedgerKind(int kind) { return kind < 0 ? cfcapSettingsKind() : (kind == 1 ? 1 : 0); }

// Expects a kind already resolved by cfcapLedgerKind. A raw -1 would pick the line by line
// definition here even when the user's setting is 1.
TDataDef* cfcapLedgerDD(int kind) {
  using namespace transmdreps;
  TCFCAPTransMDRepsDD_DM& dm = RequireCFCAPTransMDRepsDD();
  return kind == 1 ? dm.dd_CFCAPArtLedger : dm.dd_CFCAPLedger;
}

// Must get the same kind as cfcapLedgerDD, or the lines would not belong to the report's data
// definition.
TDataSetDef* cfcapLedgerLines(int kind) {
  using namespace transmdreps;
  TCFCAPTransMDRepsDD_DM& dm = RequireCFCAPTransMDRepsDD();
  return kind == 1 ? dm.dsd_ArtLedgerLines : dm.dsd_LedgerLines;
}

int cfcapLedgerFormKind(int kind) { return kind == 1 ? CFCAPArtLedgerFormKind : CFCAPLedgerFormKind; }

TCFCAPLedgerCDSFrame& cfcapLedgerOf(TComponent* reportFrame) {
  using namespace transmdreps;
  // The dialog receives its report as a plain component. A null pointer or a frame of another type
  // ends in the exception, so callers can use the reference without a test.
  auto* f = dynamic_cast<TCFCAPLedgerCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the entity ledger's dialog is not run by an entity ledger"));
  return *f;
}

}  // namespace

// ---- parameters ----

TCFCAPLedgerParams::TCFCAPLedgerParams(int ledgerKind)
    : TLedgerMDRepParams(cfcapLedgerDD(cfcapLedgerKind(ledgerKind)), cfcapLedgerLines(cfcapLedgerKind(ledgerKind)),
                         CFCAPLedgerImage, cfcapLedgerFormKind(cfcapLedgerKind(ledgerKind)),
                         cfcapLedgerKind(ledgerKind)) {
  // The entity conditions are edited and stored under this filter kind, which can be set only once
  // the base has been constructed.
  MstFilter()->Kind = AccPacksFilterKind;
}

std::unique_ptr<TBaseMstParams> TCFCAPLedgerParams::CreateMstParams() { return std::make_unique<TMstCFCAPParams>(); }

// Calls the TTransMDRepParams version by name, passing over whatever TLedgerMDRepParams does for
// its own master.
void TCFCAPLedgerParams::SetDetailTableSQL(TDataSetDef* linesDef) { TTransMDRepParams::SetDetailTableSQL(linesDef); }

std::unique_ptr<TBaseLedgerCalcer> MakeCFCAPLedgerCalcer(TLedgerMDRepParams& p, TWaitForm* wait, TDataSet* lines,
                                                         TDataSet* master) {
  // The range and the two sum settings are taken from the parameters at this moment, so the
  // dialog's values must be saved before a calculator is made. Screen and prints both come through
  // here.
  return std::make_unique<TCFCAPLedgerCalcer>(wait, lines, master, p.ArtParams(), p.TillSumStDate, p.TillSumState);
}

// ---- the screen ----

TCFCAPLedgerCDSFrame::TCFCAPLedgerCDSFrame() : TLedgerMDRepCDSFrame(std::make_unique<TCFCAPLedgerParams>()) {}

void TCFCAPLedgerCDSFrame::DoCreate() {
  using namespace transmdreps;
  TLedgerMDRepCDSFrame::DoCreate();
  // A design instance keeps the base caption and gets no step hints.
  if (DesignInstance)
    return;
  SetCaption(u(SCFCAPLedgerCaption));
  SetCFCAPStepHints(this);
}

TReportDlg* TCFCAPLedgerCDSFrame::CreateReportDlg() { return Create<TCFCAPLedgerDlg>(nullptr); }

TPrnTemplate* TCFCAPLedgerCDSFrame::CreatePrnTemplate() {
  using namespace transmdreps;
  // The template's kind is fixed by its class, so it is chosen from the kind the report has now,
  // not from the user's setting.
  if (LedgerParams().LedgerKind == 1)
    return Create<TCFCAPArtLedgerPrnTmpl>(nullptr);
  return Create<TCFCAPLedgerPrnTmpl>(nullptr);
}

TZpdPrintDlg* TCFCAPLedgerCDSFrame::CreatePrnDlg() { return Create<TCFCAPLedgerPrnDlg>(nullptr); }

void TCFCAPLedgerCDSFrame::SetLedgerKind(int kind) {
  using namespace transmdreps;
  TLedgerMDRepParams& p = LedgerParams();
  // Normalised before the comparison, so that asking for 2 while the ledger is at 0 counts as no
  // change.
  kind = kind == 1 ? 1 : 0;
  if (kind == p.LedgerKind)
    return;
  // The parameters are brought to the new kind as a whole before the frame is told, so nothing
  // that reacts to the two change calls finds a mix of the old and new kinds.
  p.LedgerKind = kind;
  p.DataDef = cfcapLedgerDD(kind);
  p.DetailDSD = cfcapLedgerLines(kind);
  p.SetFormIndex(cfcapLedgerFormKind(kind));
  DataDefChanged(p.DataDef);
  DetailDSDChanged(p.DetailDSD);
  // A per-voucher row is a group of lines: the entity's rows are read whole.
  Paged = kind == 0;
}

int TCFCAPLedgerCDSFrame::GetCurrentAccKey() { return CFCAPCurrentAccKey(DynCDS.get()); }

int TCFCAPLedgerCDSFrame::GetCurrentDetKey() { return CFCAPCurrentDetKey(DynCDS.get()); }

// Goes straight to the general report's handler and leaves out the one of TLedgerMDRepCDSFrame.
void TCFCAPLedgerCDSFrame::WndProc(TMessage& message) { TTransMDRepCDSFrame::WndProc(message); }

std::unique_ptr<TBaseLedgerCalcer> TCFCAPLedgerCDSFrame::CreateCalcer(TOrvaCDS* lines) {
  using namespace transmdreps;
  std::unique_ptr<TBaseLedgerCalcer> c = MakeCFCAPLedgerCalcer(LedgerParams(), WaitForm, lines, DynCDS.get());
  // Set on the screen only: the calculator gets the entity data set as its sums data set too. The
  // prints' CreateCalcer leaves this member alone.
  c->SumsDataSet = DynCDS.get();
  return c;
}

TCFCAPLedgerCDSFrame* TCFCAPLedgerCDSFrame::ShowWithDialog(int accPackKey) {
  using namespace transmdreps;
  // Asked before the frame is created, so a refusal leaves no frame behind.
  app().RequireRight(FacCFCAPLedger);
  return runFrame(
      Create<TCFCAPLedgerCDSFrame>(),
      [accPackKey](TCFCAPLedgerCDSFrame* f) {
        if (accPackKey > 0)
          SetCFCAPMaster(f->LedgerParams(), accPackKey);
      },
      true, false);
}

void TCFCAPLedgerCDSFrame::OpenForAccPack(int accPackKey) {
  using namespace transmdreps;
  app().RequireRight(FacCFCAPLedger);
  auto* f = Create<TCFCAPLedgerCDSFrame>();
  // The entity is handed over by key, and no dialog page runs, so the other parameters stay as the
  // constructor made them.
  RunCFCAPReportModal(f, f->LedgerParams(), accPackKey);
}

TCFCAPLedgerCDSFrame* TCFCAPLedgerCDSFrame::ShowForAccPack(int accPackKey, const TArtParams* artParams, int transKey,
                                                           bool floating) {
  using namespace transmdreps;
  app().RequireRight(FacCFCAPLedger);
  TCFCAPLedgerCDSFrame* f = runFrame(
      Create<TCFCAPLedgerCDSFrame>(),
      [&](TCFCAPLedgerCDSFrame* frame) {
        // Unlike ShowWithDialog, the key is passed on without a test for being positive, since no
        // dialog follows in which an entity could be chosen.
        SetCFCAPMaster(frame->LedgerParams(), accPackKey);
        TLedgerMDRepParams& p = frame->LedgerParams();
        // Without given parameters the new frame keeps its own range. With them the range is
        // assigned first, and the sum's start date is then adjusted while its place, TillSumState,
        // stays as it was.
        if (artParams) {
          p.ArtParams().Assign(*artParams);
          // All fiscal years from a chosen one: the sum before the range
          // from the first date given.
          if (!artParams->SingleFY && artParams->MultiYearStart == 1)
            p.SetTillSum(p.TillSumState, artParams->FromDate);
        }
      },
      false, floating);
  // The line can be located only after the report has run. If that fails the frame is freed and
  // the error passed on, so the caller gets either a usable frame or an exception, not both.
  try {
    f->LocateTrans(transKey);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// ---- the dialog ----

void TCFCAPLedgerContentFrame::AfterConstruction() {
  using namespace transmdreps;
  TFrame::AfterConstruction();
  SetBounds(0, 0, kWidth, kHeight);
  lbl_AccPackCode = label(this, this, "lbl_AccPackCode", "دفتر نهاد - كد", 10);
  edt_AccPackCode = CFCAPCodeEdit(this, this, "edt_AccPackCode", 10);
  lbl_Kind = label(this, this, "lbl_Kind", "نحوه محاسبه", 44);
  cb_Kind = choices(this, this, "cb_Kind", 44, 240);
  // The order matters: Kind() reads the item's index as the calculation kind, so index 1 must
  // remain the per-voucher choice.
  for (const char* k : {"بدون اخذ سرجمع", "اخذ سرجمع برحسب اسناد"})
    cb_Kind->Items()->Add(u(k));
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", 76);
  cb_Zfd = choices(this, this, "cb_Zfd", 76, 240);
  BuildLedgerTillSum(this, this, 112, rg_TillSumState, lbl_TillSumStDate, edt_TillSumStDate);
  // Connected after the controls are built, because each handler reaches other controls of the
  // page.
  cb_Kind->OnChange = [this](TObject* s) { cb_KindChange(s); };
  rg_TillSumState->OnClick = [this](TObject* s) { rg_TillSumStateClick(s); };
}

void TCFCAPLedgerContentFrame::cb_KindChange(TObject*) {
  using namespace transmdreps;
  // Each kind has its own forms, so the list is refilled for the new kind. The saved form number
  // belongs to the previous kind, hence -1 here where Load passes p.ZfdNum.
  app().FillFormDefCombo(cfcapLedgerFormKind(Kind()), cb_Zfd, -1);
}

void TCFCAPLedgerContentFrame::rg_TillSumStateClick(TObject*) {
  using namespace transmdreps;
  EnableLedgerTillSumDate(rg_TillSumState, lbl_TillSumStDate, edt_TillSumStDate);
}

// No selection, index -1, counts as 0.
int TCFCAPLedgerContentFrame::Kind() const { return cb_Kind->ItemIndex() == 1 ? 1 : 0; }

// A negative key from the combo becomes 0, so the parameters do not receive a negative form
// number.
int TCFCAPLedgerContentFrame::FormNumber() const { return std::max(0, transmdreps::comboKey(cb_Zfd)); }

void TCFCAPLedgerContentFrame::Load(TLedgerMDRepParams& p, bool reportCreated) {
  using namespace transmdreps;
  TMstCFCAPParams& m = CFCAPMaster(p);
  key_ = m.MstKey;
  // The code is shown only for a chosen entity. With a key of 0 or less the edit is emptied,
  // whatever code the parameters still hold.
  code_ = m.MstKey > 0 ? m.FromCode : QString();
  edt_AccPackCode->SetCode(code_);
  // Set before the form list is filled, since the next call reads the kind back from this combo.
  cb_Kind->SetItemIndex(p.LedgerKind == 1 ? 1 : 0);
  app().FillFormDefCombo(cfcapLedgerFormKind(Kind()), cb_Zfd, p.ZfdNum);
  // Kind and form are fixed once the report exists. ControlsToParams skips both in that case, so
  // an enabled control would accept a choice that has no effect.
  for (TControl* c : {static_cast<TControl*>(lbl_Kind), static_cast<TControl*>(cb_Kind),
                      static_cast<TControl*>(lbl_Zfd), static_cast<TControl*>(cb_Zfd)})
    c->SetEnabled(!reportCreated);
  LoadLedgerTillSum(rg_TillSumState, edt_TillSumStDate, p);
  // Called directly so that the date's enabled state follows the value just loaded, without
  // relying on a click event.
  rg_TillSumStateClick(nullptr);
}

void TCFCAPLedgerContentFrame::Check() {
  using namespace transmdreps;
  // Key and code are kept in members for Save, which does not look at the edit again. Saving
  // without this check would write the values of the last Load or Check.
  key_ = ResolveCFCAPCode(edt_AccPackCode);
  code_ = edt_AccPackCode->GetCode();
  // A form is demanded only when there is something to choose: a locked combo or an empty list
  // passes.
  if (cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SNoTransRepForm));
  // Called for its check alone; the returned date is not used here.
  LedgerTillSumDate(rg_TillSumState, edt_TillSumStDate);
}

void TCFCAPLedgerContentFrame::Save(TLedgerMDRepParams& p) const {
  using namespace transmdreps;
  TMstCFCAPParams& m = CFCAPMaster(p);
  m.MstKey = key_;
  // One entity is stored as a range with equal ends: code 12 becomes from 12 to 12.
  m.FromCode = m.ToCode = code_;
  SaveLedgerTillSum(rg_TillSumState, edt_TillSumStDate, p);
}

void TCFCAPLedgerDlg::AfterConstruction() {
  using namespace transmdreps;
  TReportDlg::AfterConstruction();
  SetCaption(u(SCFCAPLedgerCaption));
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  ts_Content = sheet(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = embed<TCFCAPLedgerContentFrame>(this, ts_Content, "ContentFrame");
  ts_Range = sheet(this, PageCtrl, "ts_Range", "محدوده");
  RangeFrame = embed<TBal4RangeFrame>(this, ts_Range, "RangeFrame");
  PageCtrl->SetActivePage(ts_Content);
  SetActiveControl(ContentFrame->edt_AccPackCode);
}

void TCFCAPLedgerDlg::CheckParams() {
  using namespace transmdreps;
  // The order decides which fault the user sees first: the base checks, then the entity page, then
  // the range page.
  TReportDlg::CheckParams();
  ContentFrame->Check();
  RangeFrame->ValidateRange();
}

void TCFCAPLedgerDlg::ParamsToControls(TComponent* reportFrame) {
  using namespace transmdreps;
  TLedgerMDRepParams& p = cfcapLedgerOf(reportFrame).LedgerParams();
  ContentFrame->Load(p, ReportCreated);
  RangeFrame->LoadRange(p.ArtParams());
}

void TCFCAPLedgerDlg::ControlsToParams(TComponent* reportFrame) {
  using namespace transmdreps;
  TCFCAPLedgerCDSFrame& f = cfcapLedgerOf(reportFrame);
  TLedgerMDRepParams& p = f.LedgerParams();
  ContentFrame->Save(p);
  RangeFrame->SaveRange(p.ArtParams());
  // For an existing report only the entity, the sum and the range may change.
  if (ReportCreated)
    return;
  // The kind is switched before the form number is stored, because the number was chosen from the
  // new kind's list and SetLedgerKind resets the form index.
  if (ContentFrame->Kind() != p.LedgerKind)
    f.SetLedgerKind(ContentFrame->Kind());
  p.ZfdNum = ContentFrame->FormNumber();
}

// ---- the print dialog ----

void TCFCAPLedgerPrnContentFrame::AfterConstruction() {
  using namespace transmdreps;
  TCFCAPPrnRangeFrame::AfterConstruction();
  // Returns the height at which the range controls end, and the sum's group is placed 6 below it.
  const int top = buildRange(true);
  BuildLedgerTillSum(this, this, top + 6, rg_TillSumState, lbl_TillSumStDate, edt_TillSumStDate);
  rg_TillSumState->OnClick = [this](TObject*) {
    EnableLedgerTillSumDate(rg_TillSumState, lbl_TillSumStDate, edt_TillSumStDate);
  };
}

void TCFCAPLedgerPrnContentFrame::Load(TLedgerMDRepParams& p) {
  using namespace transmdreps;
  LoadRange(p);
  LoadLedgerTillSum(rg_TillSumState, edt_TillSumStDate, p);
  // Loading does not go through the click handler, so the date's enabled state is set here.
  EnableLedgerTillSumDate(rg_TillSumState, lbl_TillSumStDate, edt_TillSumStDate);
}

void TCFCAPLedgerPrnContentFrame::Check() const {
  using namespace transmdreps;
  // The code range is checked before the sum's date, so a fault in the codes is the one reported
  // first.
  CheckRange();
  LedgerTillSumDate(rg_TillSumState, edt_TillSumStDate);
}

void TCFCAPLedgerPrnContentFrame::Save(TLedgerMDRepParams& p) const {
  using namespace transmdreps;
  SaveRange(p);
  SaveLedgerTillSum(rg_TillSumState, edt_TillSumStDate, p);
}

void TCFCAPLedgerPrnDlg::AfterConstruction() {
  using namespace transmdreps;
  TZpdPrintDlg::AfterConstruction();
  ts_AccPacks = sheet(this, PageCtrl, "ts_AccPacks", "نهادها");
  pc_AccPacks = embed<TPageControl>(this, ts_AccPacks, "pc_AccPacks");
  ts_Content = sheet(this, pc_AccPacks, "ts_Content", "محدوده");
  ContentFrame = embed<TCFCAPLedgerPrnContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = sheet(this, pc_AccPacks, "ts_Filter", "شرايط");
  AccPackFilterFrame = embed<TFilterCDSFrame>(this, ts_Filter, "AccPackFilterFrame");
  ts_Sort = sheet(this, pc_AccPacks, "ts_Sort", "ترتيب");
  AccPackSortFrame = embed<TSortOrderFrame>(this, ts_Sort, "AccPackSortFrame");
  ts_Range = sheet(this, PageCtrl, "ts_Range", "محدوده عمليات");
  RangeFrame = embed<TBal4RangeFrame>(this, ts_Range, "RangeFrame");
  // The printer page stays last.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  pc_AccPacks->SetActivePage(ts_Content);
  PageCtrl->SetActivePage(ts_AccPacks);
  SetActiveControl(ContentFrame->edt_StCode);
}

void TCFCAPLedgerPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  using namespace transmdreps;
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TBaseCFCAPLedgerPrnTmpl*>(tpl);
  // A template of another type, or one built for design only and so without parameters, leaves
  // these pages unfilled.
  if (!t || !t->Params || !t->DynCDS)
    return;
  TLedgerMDRepParams& p = t->LedgerParams();
  SetCaption(u(p.LedgerKind == 1 ? SCFCAPArtLedgerPrnCaption : SCFCAPLedgerPrnCaption));
  // The conditions and the order are both offered over the fields of this entity definition, which
  // is why the template's data set must exist by now.
  TDataSetDef* master = t->DynCDS->GetDataSetDef(nullptr);
  ContentFrame->Load(p);
  AccPackFilterFrame->LoadFilterDef(master, p.MstFilter(), true);
  AccPackSortFrame->LoadFields(p.MstSort(), master, true, true);
  RangeFrame->LoadRange(p.ArtParams());
  if (t->ForExcel)
    ContentFrame->SetExcelMode();
}

void TCFCAPLedgerPrnDlg::CheckSetup() {
  using namespace transmdreps;
  // The dialog's own pages are checked before the printer page's base checks.
  ContentFrame->Check();
  RangeFrame->ValidateRange();
  TZpdPrintDlg::CheckSetup();
}

void TCFCAPLedgerPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  using namespace transmdreps;
  // The same condition as in LoadSetup, so pages that were not filled are not written back either.
  if (auto* t = dynamic_cast<TBaseCFCAPLedgerPrnTmpl*>(tpl); t && t->Params && t->DynCDS) {
    TLedgerMDRepParams& p = t->LedgerParams();
    p.MstSort()->SetSortList(AccPackSortFrame->GetSortList(), t->DynCDS->GetDataSetDef(nullptr));
    RangeFrame->SaveRange(p.ArtParams());
    ContentFrame->Save(p);
    // Comes after the order, the operation range and the entity range are stored, since the query
    // is prepared from these parameters. The base then applies its own setup.
    t->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

// ---- the prints ----

namespace {

// Both rights are needed, the ledger's and the one for printing ledgers. CheckRight reports a
// refusal as an exception for the spreadsheet path, RequireRight serves the interactive one.
void cfcapLedgerRights(bool asException) {
  using namespace transmdreps;
  TAccCltApp& a = app();
  if (asException) {
    a.CheckRight(FacCFCAPLedger);
    a.CheckRight(FacPrintLedgers);
  } else {
    a.RequireRight(FacCFCAPLedger);
    a.RequireRight(FacPrintLedgers);
  }
}

// Lets the constructor ask the rights inside its initialiser list: arguments are evaluated before
// the base constructor runs, so a refusal stops the template before its base is built.
TDataSetDef* cfcapLedgerLinesWithRights(int kind) {
  using namespace transmdreps;
  cfcapLedgerRights(false);
  return cfcapLedgerLines(kind);
}

}  // namespace

TBaseCFCAPLedgerPrnTmpl::TBaseCFCAPLedgerPrnTmpl(TComponent* owner, bool byVoucher)
    : TLedgerMDRepPrnTmpl(owner, cfcapLedgerFormKind(byVoucher ? 1 : 0), cfcapLedgerLinesWithRights(byVoucher ? 1 : 0),
                          cfcapLedgerDD(byVoucher ? 1 : 0)),
      byVoucher_(byVoucher) {
  // Has to stand in the body, because CreateParams() reads byVoucher_, which is initialised only
  // after the base. Called from a constructor, it runs this class's version, not one of a derived
  // class.
  Params = CreateParams();
}

TBaseCFCAPLedgerPrnTmpl::TBaseCFCAPLedgerPrnTmpl(TComponent* owner, bool byVoucher, TDataDef* dataDef)
    : TLedgerMDRepPrnTmpl(owner, cfcapLedgerLines(byVoucher ? 1 : 0), dataDef), byVoucher_(byVoucher) {}

void TBaseCFCAPLedgerPrnTmpl::CreateParams(TDataDef* dataDef) {
  using namespace transmdreps;
  // Asked first, so a refused user gets no parameters created.
  cfcapLedgerRights(true);
  TLedgerMDRepPrnTmpl::CreateParams(dataDef);
}

std::unique_ptr<TBaseTransMDRepParams> TBaseCFCAPLedgerPrnTmpl::CreateParams() {
  using namespace transmdreps;
  // Passes an explicit 0 or 1, never -1, so the user's ledger setting cannot turn the parameters
  // to a kind other than the template's definitions.
  return std::make_unique<TCFCAPLedgerParams>(byVoucher_ ? 1 : 0);
}

std::unique_ptr<TBaseLedgerCalcer> TBaseCFCAPLedgerPrnTmpl::CreateCalcer(TDataSet* lines) {
  using namespace transmdreps;
  // Uses the template's entity data set as master, so DynCDS must exist before the lines are
  // calculated.
  return MakeCFCAPLedgerCalcer(LedgerParams(), WaitForm, lines, DynCDS.get());
}
