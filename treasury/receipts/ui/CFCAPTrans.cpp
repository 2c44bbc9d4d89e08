/*
 * Shows, and prints, the detailed operations of a receipt and payment entity. The screen frame
 * owns a TCFCAPTransParams, which its report dialog loads into the pages and fills again once the
 * checks pass. For printing, the screen passes its parameters to a template that has its own
 * parameter object; the print dialog edits that object and then has the template prepare its
 * query. The static openers check the facility right first, then set the entity and run the frame.
 * During a print, each move to a master is followed by a calculation for that master.
 */
#include "treasury/receipts/ui/CFCAPTrans.h"

#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/CnvCurrDlg.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "core/ui/DynamicCDS.h"
#include "treasury/receipts/ui/CFCAPTransMDRepsDD_DM.h"
#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TCFCAPTransCDSFrame, TTransMDRepCDSFrame, nullptr, [](TClassBuilder<TCFCAPTransCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAPTransContentFrame, TFrame, nullptr, [](TClassBuilder<TCFCAPTransContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAPTransDlg, TReportDlg, nullptr, [](TClassBuilder<TCFCAPTransDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCAPTransPrnContentFrame, TCFCAPPrnRangeFrame, nullptr,
                   [](TClassBuilder<TCFCAPTransPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAPTransPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TCFCAPTransPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCAPTransPrnTmpl, TBaseTransMDRepPrnTmpl, nullptr, [](TClassBuilder<TCFCAPTransPrnTmpl>&) {})

namespace {

constexpr int CFCAPTransImage = 42;

// The dialog finds its parameters through the frame that runs it, so any other kind of frame
// raises instead of being misread.
TTransMDRepParams& cfcapTransParamsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TCFCAPTransCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the entity operations' dialog is not run by its report"));
  return f->GetParams();
}

// Called while the base constructor's arguments are evaluated, so a missing right stops the
// template before its base is built.
TDataSetDef* cfcapTransLinesWithRights() {
  transmdreps::app().RequireRight(FacCFCAPTrans);
  transmdreps::app().RequireRight(FacPrintLedgers);
  return RequireCFCAPTransMDRepsDD().dsd_Transes;
}

}  // namespace

// ---- parameters ----

TCFCAPTransParams::TCFCAPTransParams()
    : TTransMDRepParams(RequireCFCAPTransMDRepsDD().dd_CFCAPTrans, RequireCFCAPTransMDRepsDD().dsd_Transes, false,
                        CFCAPTransImage, CFCAPTransFormKind) {
  // The masters filtered here are entities, so the filter gets their kind.
  MstFilter()->Kind = AccPacksFilterKind;
}

// CFCAPMaster depends on this type: its cast raises for any other master class.
std::unique_ptr<TBaseMstParams> TCFCAPTransParams::CreateMasterParams() { return std::make_unique<TMstCFCAPParams>(); }

// ---- the screen ----

TCFCAPTransCDSFrame::TCFCAPTransCDSFrame() : TTransMDRepCDSFrame(std::make_unique<TCFCAPTransParams>()) {}

void TCFCAPTransCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TTransMDRepCDSFrame::DoCreate();
  // A design-time instance stops here and gets neither the caption nor the button hints.
  if (DesignInstance)
    return;
  SetCaption(u(SCFCAPTransCaption));
  SetCFCAPStepHints(this);
}

void TCFCAPTransCDSFrame::ApplyParams() {
  // The command fields are set on both definitions before the base applies the parameters, so that
  // they are in place when it works with those definitions.
  transmdreps::useCommandFields(masterDef(), linesDef(), "cfcap_");
  TTransMDRepCDSFrame::ApplyParams();
}

TReportDlg* TCFCAPTransCDSFrame::CreateReportDlg() { return Create<TCFCAPTransDlg>(nullptr); }

TPrnTemplate* TCFCAPTransCDSFrame::CreatePrnTemplate() { return Create<TCFCAPTransPrnTmpl>(nullptr); }

void TCFCAPTransCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // The template's Params is a separate object from the screen's, so what the print dialog saves
  // goes to the template.
  if (auto* t = dynamic_cast<TCFCAPTransPrnTmpl*>(tmpl))
    t->Params->AssignParams(GetParams());
}

TZpdPrintDlg* TCFCAPTransCDSFrame::CreatePrnDlg() { return Create<TCFCAPTransPrnDlg>(nullptr); }

int TCFCAPTransCDSFrame::GetCurrentAccKey() { return CFCAPCurrentAccKey(DynCDS.get()); }

// The entity's own details come before those of the current line. If all five entity fields are 0
// and the line has tr_Det2Key 18, the answer is 18; with nothing positive on either side it is 0.
int TCFCAPTransCDSFrame::GetCurrentDetKey() {
  if (const int key = CFCAPCurrentDetKey(DynCDS.get()); key > 0)
    return key;
  for (const char* name : {"tr_Det1Key", "tr_Det2Key", "tr_Det3Key", "tr_Det4Key", "tr_Det5Key"})
    if (const int key = transmdreps::currentInt(LinesCDS(), name); key > 0)
      return key;
  return 0;
}

TCFCAPTransCDSFrame* TCFCAPTransCDSFrame::ShowWithDialog(int accPackKey) {
  transmdreps::app().RequireRight(FacCFCAPTrans);
  return transmdreps::runFrame(
      Create<TCFCAPTransCDSFrame>(),
      [accPackKey](TCFCAPTransCDSFrame* f) {
        // A key of 0 or less opens the report without a preset entity, leaving the choice to the
        // user; a positive key must exist or SCFCAPGone is raised.
        if (accPackKey > 0)
          SetCFCAPMaster(f->GetParams(), accPackKey);
      },
      true, false);
}

void TCFCAPTransCDSFrame::OpenForAccPack(int accPackKey) {
  transmdreps::app().RequireRight(FacCFCAPTrans);
  auto* f = Create<TCFCAPTransCDSFrame>();
  // The frame is handed over here and freed by the callee, so it must not be touched afterwards.
  RunCFCAPReportModal(f, f->GetParams(), accPackKey);
}

TCFCAPTransCDSFrame* TCFCAPTransCDSFrame::ShowForAccPack(int accPackKey, const TArtParams* artParams, int transKey,
                                                         bool floating, const TFilterDef* linesFilter) {
  transmdreps::app().RequireRight(FacCFCAPTrans);
  TCFCAPTransCDSFrame* f = transmdreps::runFrame(
      Create<TCFCAPTransCDSFrame>(),
      [&](TCFCAPTransCDSFrame* frame) {
        // The entity is set first, so an unknown key raises before the range or the filter is
        // assigned.
        SetCFCAPMaster(frame->GetParams(), accPackKey);
        // The voucher range and the lines filter are optional: null keeps what the new frame's
        // parameters already hold.
        if (artParams)
          frame->GetParams().ArtParams().Assign(*artParams);
        if (linesFilter)
          frame->GetParams().DetFilter()->Assign(linesFilter);
      },
      false, floating);
  // The frame is already running at this point. If the line cannot be located because of an
  // exception, the frame is freed and the exception passed on, so the caller gets either a usable
  // frame or the error.
  try {
    f->LocateTrans(transKey);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// ---- the dialog ----

void TCFCAPTransContentFrame::AfterConstruction() {
  using namespace transmdreps;
  TFrame::AfterConstruction();
  SetBounds(0, 0, kWidth, kHeight);
  lbl_AccPackCode = label(this, this, "lbl_AccPackCode", "ريز عمليات نهاد - كد", 10);
  edt_AccPackCode = CFCAPCodeEdit(this, this, "edt_AccPackCode", 10);
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", 44);
  cb_Zfd = choices(this, this, "cb_Zfd", 44, 240);
  cb_CnvCurr = check(this, this, "cb_CnvCurr", "مبالغ ارزي به واحد پول زير تبديل شوند", 80);
  cb_CurrUnits = choices(this, this, "cb_CurrUnits", 108, 240);
  // The currency list can be used only while conversion is ticked.
  cb_CnvCurr->OnClick = [this](TObject*) { cb_CurrUnits->SetEnabled(cb_CnvCurr->Checked()); };
}

void TCFCAPTransContentFrame::Load(TTransMDRepParams& p, bool reportCreated) {
  using namespace transmdreps;
  TMstCFCAPParams& m = CFCAPMaster(p);
  key_ = m.MstKey;
  // The code is shown only with a valid key, because a range saved by the print page leaves its
  // start in FromCode with the key at 0.
  code_ = m.MstKey > 0 ? m.FromCode : QString();
  edt_AccPackCode->SetCode(code_);
  app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
  // Once the report exists its form is fixed; Check then skips the form test and Save keeps
  // ZfdNum.
  cb_Zfd->SetEnabled(!reportCreated);
  lbl_Zfd->SetEnabled(!reportCreated);
  loadCnvCurr(cb_CnvCurr, cb_CurrUnits, p.ArtParams());
}

void TCFCAPTransContentFrame::Check() {
  using namespace transmdreps;
  // Updates the key and code that Save writes, so Check must come before Save whenever the edit
  // has changed. The code is read after resolving because the lookup may have replaced it.
  key_ = ResolveCFCAPCode(edt_AccPackCode);
  code_ = edt_AccPackCode->GetCode();
  if (cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SNoTransRepForm));
  checkCnvCurr(cb_CnvCurr, cb_CurrUnits);
}

void TCFCAPTransContentFrame::Save(TTransMDRepParams& p, bool reportCreated) const {
  using namespace transmdreps;
  // Before creation the chosen form is stored, with a negative combo key turned into 0.
  if (!reportCreated)
    p.ZfdNum = std::max(0, comboKey(cb_Zfd));
  TMstCFCAPParams& m = CFCAPMaster(p);
  m.MstKey = key_;
  // Equal ends keep the code range down to the one entity in MstKey.
  m.FromCode = m.ToCode = code_;
  saveCnvCurr(cb_CnvCurr, cb_CurrUnits, p.ArtParams());
}

void TCFCAPTransDlg::AfterConstruction() {
  using namespace transmdreps;
  TReportDlg::AfterConstruction();
  SetCaption(u(SCFCAPTransDlgCaption));
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  ts_CFCAP = sheet(this, PageCtrl, "ts_CFCAP", "نهاد");
  // The content frame builds its controls in AfterConstruction, so its code edit exists when it is
  // made the active control below.
  CFCAPFrame = embed<TCFCAPTransContentFrame>(this, ts_CFCAP, "CFCAPFrame");
  ts_Art = sheet(this, PageCtrl, "ts_Art", "اسناد");
  ArtFrame = embed<TBal4RangeFrame>(this, ts_Art, "ArtFrame");
  ts_CnvCurr = sheet(this, PageCtrl, "ts_CnvCurr", "نرخهای ارز");
  CnvCurrCDSFrame = embed<TCnvCurrCDSFrame>(this, ts_CnvCurr, "CnvCurrCDSFrame");
  ts_Filter = sheet(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = embed<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Sort = sheet(this, PageCtrl, "ts_Sort", "ترتيب");
  SortFrame = embed<TSortOrderFrame>(this, ts_Sort, "SortFrame");
  PageCtrl->SetActivePage(ts_CFCAP);
  SetActiveControl(CFCAPFrame->edt_AccPackCode);
}

void TCFCAPTransDlg::CheckParams() {
  TReportDlg::CheckParams();
  // The entity is resolved before the voucher range is checked, so an empty code is reported ahead
  // of a bad range.
  CFCAPFrame->Check();
  ArtFrame->ValidateRange();
}

void TCFCAPTransDlg::ParamsToControls(TComponent* reportFrame) {
  TTransMDRepParams& p = cfcapTransParamsOf(reportFrame);
  // The filter, and the rate list further down, are handed over as pointers into the parameters;
  // ControlsToParams has no save step of its own for either.
  FilterFrame->LoadFilterDef(p.DetailDSD, p.DetFilter(), false);
  SortFrame->LoadFields(p.DetSort(), p.DetailDSD, true, false);
  // ReportCreated decides whether the form can still be changed, and ControlsToParams passes the
  // same flag to Save.
  CFCAPFrame->Load(p, ReportCreated);
  ArtFrame->LoadRange(p.ArtParams());
  CnvCurrCDSFrame->LoadList(&p.CnvCurrList);
}

void TCFCAPTransDlg::ControlsToParams(TComponent* reportFrame) {
  TTransMDRepParams& p = cfcapTransParamsOf(reportFrame);
  CFCAPFrame->Save(p, ReportCreated);
  ArtFrame->SaveRange(p.ArtParams());
  p.DetSort()->SetSortList(SortFrame->GetSortList(), p.DetailDSD);
}

// ---- the print dialog ----

void TCFCAPTransPrnContentFrame::AfterConstruction() {
  using namespace transmdreps;
  TCFCAPPrnRangeFrame::AfterConstruction();
  // The range page answers 194 with the indentation row, so the conversion box stands at 200 and
  // its list at 228. A row added in buildRange moves both down by itself.
  const int top = buildRange(true);
  cb_CnvCurr = check(this, this, "cb_CnvCurr", "مبالغ ارزي به واحد پول زير تبديل شوند", top + 6);
  cb_CurrUnits = choices(this, this, "cb_CurrUnits", top + 34, 240);
  cb_CnvCurr->OnClick = [this](TObject*) { cb_CurrUnits->SetEnabled(cb_CnvCurr->Checked()); };
}

void TCFCAPTransPrnContentFrame::Load(TTransMDRepParams& p) {
  // The entity range is loaded by the base page; only the currency conversion is added here, and
  // Check and Save are split the same way.
  LoadRange(p);
  transmdreps::loadCnvCurr(cb_CnvCurr, cb_CurrUnits, p.ArtParams());
}

void TCFCAPTransPrnContentFrame::Check() const {
  CheckRange();
  transmdreps::checkCnvCurr(cb_CnvCurr, cb_CurrUnits);
}

void TCFCAPTransPrnContentFrame::Save(TTransMDRepParams& p) const {
  SaveRange(p);
  transmdreps::saveCnvCurr(cb_CnvCurr, cb_CurrUnits, p.ArtParams());
}

void TCFCAPTransPrnDlg::AfterConstruction() {
  using namespace transmdreps;
  // The base has to run first: PageCtrl, on which the sheets are placed, is not made here.
  TZpdPrintDlg::AfterConstruction();
  SetCaption(u(SCFCAPTransPrnCaption));
  ts_CFCAP = sheet(this, PageCtrl, "ts_CFCAP", "نهادها");
  CFCAPFrame = embed<TCFCAPTransPrnContentFrame>(this, ts_CFCAP, "CFCAPFrame");
  ts_Art = sheet(this, PageCtrl, "ts_Art", "اسناد");
  ArtRangeFrame = embed<TBal4RangeFrame>(this, ts_Art, "ArtRangeFrame");
  ts_CnvCurr = sheet(this, PageCtrl, "ts_CnvCurr", "نرخهای ارز");
  CnvCurrCDSFrame = embed<TCnvCurrCDSFrame>(this, ts_CnvCurr, "CnvCurrCDSFrame");
  ts_Filter = sheet(this, PageCtrl, "ts_Filter", "شرايط");
  // Filters and sorts each need one page for the entities and one for the lines, hence a nested
  // page control inside the sheet.
  pc_Filter = embed<TPageControl>(this, ts_Filter, "pc_Filter");
  ts_CFCAPFilter = sheet(this, pc_Filter, "ts_CFCAPFilter", "نهادها");
  CFCAPFilterFrame = embed<TFilterCDSFrame>(this, ts_CFCAPFilter, "CFCAPFilterFrame");
  ts_TransFilter = sheet(this, pc_Filter, "ts_TransFilter", "اسناد");
  TransFilterFrame = embed<TFilterCDSFrame>(this, ts_TransFilter, "TransFilterFrame");
  ts_Sort = sheet(this, PageCtrl, "ts_Sort", "ترتيب");
  pc_Sort = embed<TPageControl>(this, ts_Sort, "pc_Sort");
  ts_CFCAPSort = sheet(this, pc_Sort, "ts_CFCAPSort", "نهادها");
  CFCAPSortFrame = embed<TSortOrderFrame>(this, ts_CFCAPSort, "CFCAPSortFrame");
  ts_TransSort = sheet(this, pc_Sort, "ts_TransSort", "اسناد");
  TransSortFrame = embed<TSortOrderFrame>(this, ts_TransSort, "TransSortFrame");
  // The printer page stays last.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_CFCAP);
  SetActiveControl(CFCAPFrame->edt_StCode);
}

void TCFCAPTransPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TCFCAPTransPrnTmpl*>(tpl);
  // The two tests on the template matter as well as its type: one made from a data definition does
  // not get its Params in this class's constructor.
  if (!t || !t->Params || !t->DynCDS)
    return;
  TTransMDRepParams& p = t->TransParams();
  // A null argument asks for the definition of the master dataset; the lines have their own in
  // LinesDataSetDef.
  TDataSetDef* master = t->DynCDS->GetDataSetDef(nullptr);
  CFCAPFrame->Load(p);
  ArtRangeFrame->LoadRange(p.ArtParams());
  CnvCurrCDSFrame->LoadList(&p.CnvCurrList);
  CFCAPFilterFrame->LoadFilterDef(master, p.MstFilter(), true);
  TransFilterFrame->LoadFilterDef(t->LinesDataSetDef, p.DetFilter(), true);
  CFCAPSortFrame->LoadFields(p.MstSort(), master, true, true);
  TransSortFrame->LoadFields(p.DetSort(), t->LinesDataSetDef, true, true);
  // Comes after Load, so the stored values are already shown in the boxes when they are disabled.
  if (t->ForExcel)
    CFCAPFrame->SetExcelMode();
}

void TCFCAPTransPrnDlg::CheckSetup() {
  // The voucher range is checked first here, then the entity range, the indentation and the
  // currency conversion, and the base last.
  ArtRangeFrame->ValidateRange();
  CFCAPFrame->Check();
  TZpdPrintDlg::CheckSetup();
}

void TCFCAPTransPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  // Anything but a complete template of this report skips the saving and goes straight to the base
  // step.
  if (auto* t = dynamic_cast<TCFCAPTransPrnTmpl*>(tpl); t && t->Params && t->DynCDS) {
    TTransMDRepParams& p = t->TransParams();
    CFCAPFrame->Save(p);
    ArtRangeFrame->SaveRange(p.ArtParams());
    // Each sort list is stored against the definition it was loaded with: the lines' here, the
    // masters' next.
    p.DetSort()->SetSortList(TransSortFrame->GetSortList(), t->LinesDataSetDef);
    p.MstSort()->SetSortList(CFCAPSortFrame->GetSortList(), t->DynCDS->GetDataSetDef(nullptr));
    // Must follow the saves above, since the query depends on the parameters they store.
    t->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

// ---- the print ----

TCFCAPTransPrnTmpl::TCFCAPTransPrnTmpl(TComponent* owner)
    : TBaseTransMDRepPrnTmpl(owner, CFCAPTransFormKind, cfcapTransLinesWithRights(),
                             RequireCFCAPTransMDRepsDD().dd_CFCAPTrans) {
  // A virtual call from a constructor reaches this class's version at most, so a class derived
  // from this one would have to set its own parameters.
  Params = CreateParams();
}

// This form checks no rights and sets no Params itself; the rights are checked in
// CreateParams(dataDef).
TCFCAPTransPrnTmpl::TCFCAPTransPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TBaseTransMDRepPrnTmpl(owner, RequireCFCAPTransMDRepsDD().dsd_Transes, dataDef) {}

void TCFCAPTransPrnTmpl::CreateParams(TDataDef* dataDef) {
  // Both the entity report's right and the ledger printing right are checked before the base makes
  // any parameters.
  transmdreps::app().CheckRight(FacCFCAPTrans);
  transmdreps::app().CheckRight(FacPrintLedgers);
  TBaseTransMDRepPrnTmpl::CreateParams(dataDef);
}

// Chosen by its empty argument list; the overload above takes a data definition and adds the
// rights checks.
std::unique_ptr<TBaseTransMDRepParams> TCFCAPTransPrnTmpl::CreateParams() {
  return std::make_unique<TCFCAPTransParams>();
}

void TCFCAPTransPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TBaseTransMDRepPrnTmpl::BindDataDef(dataDef);
  // Binding can happen before the data exists, so the entity name field is bound only when DynCDS
  // is there.
  if (DynCDS)
    transmdreps::bindPrint(this, "cfcap_Name");
}

void TCFCAPTransPrnTmpl::DSFirst(TDataSet* dataSet) {
  TBaseTransMDRepPrnTmpl::DSFirst(dataSet);
  // The base handles the move first, so the calculation works on the master that is now current.
  // DSNext repeats this for each later master; without it the figures would still belong to the
  // previous one.
  transmdreps::calcCurrentMaster(this, dataSet, TransParams());
}

void TCFCAPTransPrnTmpl::DSNext(TDataSet* dataSet) {
  TBaseTransMDRepPrnTmpl::DSNext(dataSet);
  transmdreps::calcCurrentMaster(this, dataSet, TransParams());
}
