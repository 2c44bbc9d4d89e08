#include "treasury/receipts/ui/CFCAPDateLedger.h"

#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "core/ui/DynamicCDS.h"
#include "treasury/receipts/ui/CFCAPTrans.h"
#include "treasury/receipts/ui/CFCAPTransMDRepsDD_DM.h"
#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TCFCAPDateLedgerCDSFrame, TDateLedgerMDRepCDSFrame, nullptr,
                   [](TClassBuilder<TCFCAPDateLedgerCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAPDateLedgerContentFrame, TFrame, nullptr, [](TClassBuilder<TCFCAPDateLedgerContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAPDateLedgerDlg, TReportDlg, nullptr, [](TClassBuilder<TCFCAPDateLedgerDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCAPDateLedgerPrnContentFrame, TCFCAPPrnRangeFrame, nullptr,
                   [](TClassBuilder<TCFCAPDateLedgerPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAPDateLedgerPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TCFCAPDateLedgerPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCAPDateLedgerPrnTmpl, TDateLedgerMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TCFCAPDateLedgerPrnTmpl>&) {})

namespace {

constexpr int CFCAPDateLedgerImage = 28;

TDateLedgerMDRepParams& cfcapDateParamsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TCFCAPDateLedgerCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the entity summary's dialog is not run by its report"));
  return f->DateParams();
}

TDataSetDef* cfcapTransList() { return TransListBaseDD_DM ? TransListBaseDD_DM->dsd_TransList : nullptr; }

TDataSetDef* cfcapDateLedgerWithRights() {
  transmdreps::app().RequireRight(FacCFCAPDateLedger);
  transmdreps::app().RequireRight(FacPrintDateLedgers);
  return RequireCFCAPTransMDRepsDD().dsd_Ledger;
}

}  // namespace

// ---- parameters ----

TCFCAPDateLedgerParams::TCFCAPDateLedgerParams()
    : TDateLedgerMDRepParams(false, RequireCFCAPTransMDRepsDD().dd_CFCAPDateLedger,
                             RequireCFCAPTransMDRepsDD().dsd_Ledger, CFCAPDateLedgerImage, CFCAPDateLedgerFormKind) {
  MstFilter()->Kind = AccPacksFilterKind;
}

std::unique_ptr<TBaseMstParams> TCFCAPDateLedgerParams::CreateMstParams() {
  return std::make_unique<TMstCFCAPParams>();
}

TDataSetDef* TCFCAPDateLedgerParams::LedgerDataSetDef() const { return RequireCFCAPTransMDRepsDD().dsd_DayLedger; }

// ---- the screen ----

TCFCAPDateLedgerCDSFrame::TCFCAPDateLedgerCDSFrame()
    : TDateLedgerMDRepCDSFrame(std::make_unique<TCFCAPDateLedgerParams>()) {}

void TCFCAPDateLedgerCDSFrame::DoCreate() {
  TDateLedgerMDRepCDSFrame::DoCreate();
  SetCFCAPStepHints(this);
  if (!DesignInstance)
    SetCaption(u(SCFCAPDateLedgerCaption));
}

void TCFCAPDateLedgerCDSFrame::ApplyParams() {
  TDateLedgerMDRepCDSFrame::ApplyParams();
  LinkCalculatedRowsTo(linesDef(), QStringLiteral("cfcap_Key"), QStringLiteral("tr_AccKey"));
}

TReportDlg* TCFCAPDateLedgerCDSFrame::CreateReportDlg() { return Create<TCFCAPDateLedgerDlg>(nullptr); }

TPrnTemplate* TCFCAPDateLedgerCDSFrame::CreatePrnTemplate() { return Create<TCFCAPDateLedgerPrnTmpl>(nullptr); }

TZpdPrintDlg* TCFCAPDateLedgerCDSFrame::CreatePrnDlg() { return Create<TCFCAPDateLedgerPrnDlg>(nullptr); }

int TCFCAPDateLedgerCDSFrame::GetCurrentAccKey() { return CFCAPCurrentAccKey(DynCDS.get()); }

int TCFCAPDateLedgerCDSFrame::GetCurrentDetKey() { return CFCAPCurrentDetKey(DynCDS.get()); }

void TCFCAPDateLedgerCDSFrame::WndProc(TMessage& message) { TBaseTransMDRepCDSFrame::WndProc(message); }

void TCFCAPDateLedgerCDSFrame::ShowPeriodOperations(const TArtParams& period, const TFilterDef* filter) {
  const int key = transmdreps::currentInt(DynCDS.get(), "cfcap_Key");
  if (key > 0)
    TCFCAPTransCDSFrame::ShowForAccPack(key, &period, -1, Floating, filter);
}

QString TCFCAPDateLedgerCDSFrame::MasterName() {
  TDataSet* m = DynCDS.get();
  const TField* f = m && m->Active() && !m->IsEmpty() ? m->FindField(QStringLiteral("cfcap_Name")) : nullptr;
  return f ? f->AsString() : QString();
}

TCFCAPDateLedgerCDSFrame* TCFCAPDateLedgerCDSFrame::ShowWithDialog(int accPackKey) {
  transmdreps::app().RequireRight(FacCFCAPDateLedger);
  return transmdreps::runFrame(
      Create<TCFCAPDateLedgerCDSFrame>(),
      [accPackKey](TCFCAPDateLedgerCDSFrame* f) {
        if (accPackKey > 0)
          SetCFCAPMaster(f->DateParams(), accPackKey);
      },
      true, false);
}

void TCFCAPDateLedgerCDSFrame::OpenForAccPack(int accPackKey) {
  transmdreps::app().RequireRight(FacCFCAPDateLedger);
  auto* f = Create<TCFCAPDateLedgerCDSFrame>();
  RunCFCAPReportModal(f, f->DateParams(), accPackKey);
}

TCFCAPDateLedgerCDSFrame* TCFCAPDateLedgerCDSFrame::ShowForAccPack(int accPackKey, const TArtParams* artParams,
                                                                   bool floating, const TFilterDef* linesFilter) {
  transmdreps::app().RequireRight(FacCFCAPDateLedger);
  return transmdreps::runFrame(
      Create<TCFCAPDateLedgerCDSFrame>(),
      [&](TCFCAPDateLedgerCDSFrame* frame) {
        SetCFCAPMaster(frame->DateParams(), accPackKey);
        if (artParams)
          frame->DateParams().ArtParams().Assign(*artParams);
        if (linesFilter)
          frame->DateParams().DetFilter()->Assign(linesFilter);
      },
      false, floating);
}

// ---- the dialog ----

void TCFCAPDateLedgerContentFrame::AfterConstruction() {
  using namespace transmdreps;
  TFrame::AfterConstruction();
  SetBounds(0, 0, kWidth, kHeight);
  lbl_AccPackCode = label(this, this, "lbl_AccPackCode", "خلاصه عمليات نهاد - كد", 10);
  edt_AccPackCode = CFCAPCodeEdit(this, this, "edt_AccPackCode", 10);
  if (TZfdNoDataEllipsisBtn* b = edt_AccPackCode->EllipsisBtn())
    b->SetHint(u("انتخاب نهاد"));
  Kind.Build(this, this, 44);
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", 176);
  cb_Zfd = choices(this, this, "cb_Zfd", 176, 240);
}

void TCFCAPDateLedgerContentFrame::Load(TDateLedgerMDRepParams& p, bool reportCreated) {
  TMstCFCAPParams& m = CFCAPMaster(p);
  key_ = m.MstKey;
  code_ = m.MstKey > 0 ? m.FromCode : QString();
  edt_AccPackCode->SetCode(code_);
  Kind.Load(p);
  transmdreps::app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
  cb_Zfd->SetEnabled(!reportCreated);
  lbl_Zfd->SetEnabled(!reportCreated);
}

void TCFCAPDateLedgerContentFrame::Check() {
  key_ = ResolveCFCAPCode(edt_AccPackCode);
  code_ = edt_AccPackCode->GetCode();
  if (cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    transmdreps::fail(u(SNoTransRepForm));
  Kind.Check();
}

void TCFCAPDateLedgerContentFrame::Save(TDateLedgerMDRepParams& p, bool reportCreated) const {
  if (!reportCreated)
    p.ZfdNum = std::max(0, transmdreps::comboKey(cb_Zfd));
  TMstCFCAPParams& m = CFCAPMaster(p);
  m.MstKey = key_;
  m.FromCode = m.ToCode = code_;
  Kind.Save(p);
}

void TCFCAPDateLedgerDlg::AfterConstruction() {
  using namespace transmdreps;
  TReportDlg::AfterConstruction();
  SetCaption(u(SCFCAPDateLedgerCaption));
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  ts_Content = sheet(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = embed<TCFCAPDateLedgerContentFrame>(this, ts_Content, "ContentFrame");
  ts_Range = sheet(this, PageCtrl, "ts_Range", "محدوده");
  RangeFrame = embed<TAccDateLedgerArtRangeFrame>(this, ts_Range, "RangeFrame");
  ts_Filter = sheet(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = embed<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  PageCtrl->SetActivePage(ts_Content);
  SetActiveControl(ContentFrame->edt_AccPackCode);
}

void TCFCAPDateLedgerDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->Check();
  RangeFrame->ValidateRange();
}

void TCFCAPDateLedgerDlg::ParamsToControls(TComponent* reportFrame) {
  TDateLedgerMDRepParams& p = cfcapDateParamsOf(reportFrame);
  ContentFrame->Load(p, ReportCreated);
  if (TDataSetDef* list = cfcapTransList())
    FilterFrame->LoadFilterDef(list, p.DetFilter(), false);
  RangeFrame->LoadRange(p.ArtParams());
}

void TCFCAPDateLedgerDlg::ControlsToParams(TComponent* reportFrame) {
  TDateLedgerMDRepParams& p = cfcapDateParamsOf(reportFrame);
  ContentFrame->Save(p, ReportCreated);
  RangeFrame->SaveRange(p.ArtParams());
}

// ---- the print dialog ----

void TCFCAPDateLedgerPrnContentFrame::AfterConstruction() {
  TCFCAPPrnRangeFrame::AfterConstruction();
  const int top = buildRange(false);
  Kind.Build(this, this, top + 6);
}

void TCFCAPDateLedgerPrnDlg::AfterConstruction() {
  using namespace transmdreps;
  TZpdPrintDlg::AfterConstruction();
  SetCaption(u(SCFCAPDateLedgerPrnCaption));
  ts_AccPacks = sheet(this, PageCtrl, "ts_AccPacks", "نهادها");
  ContentFrame = embed<TCFCAPDateLedgerPrnContentFrame>(this, ts_AccPacks, "ContentFrame");
  ts_Range = sheet(this, PageCtrl, "ts_Range", "اسناد");
  RangeFrame = embed<TAccDateLedgerArtRangeFrame>(this, ts_Range, "RangeFrame");
  ts_Filter = sheet(this, PageCtrl, "ts_Filter", "شرايط");
  pc_Filter = embed<TPageControl>(this, ts_Filter, "pc_Filter");
  ts_AccPackFilter = sheet(this, pc_Filter, "ts_AccPackFilter", "نهادها");
  AccPackFilterFrame = embed<TFilterCDSFrame>(this, ts_AccPackFilter, "AccPackFilterFrame");
  ts_ArtFilter = sheet(this, pc_Filter, "ts_ArtFilter", "اسناد");
  ArtFilterFrame = embed<TFilterCDSFrame>(this, ts_ArtFilter, "ArtFilterFrame");
  ts_Sort = sheet(this, PageCtrl, "ts_Sort", "ترتيب نهادها");
  AccPackSortFrame = embed<TSortOrderFrame>(this, ts_Sort, "AccPackSortFrame");
  // The printer page stays last.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_AccPacks);
  SetActiveControl(ContentFrame->edt_StCode);
}

void TCFCAPDateLedgerPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TCFCAPDateLedgerPrnTmpl*>(tpl);
  if (!t || !t->Params || !t->DynCDS)
    return;
  TDateLedgerMDRepParams& p = t->DateParams();
  TDataSetDef* master = t->DynCDS->GetDataSetDef(nullptr);
  ContentFrame->LoadRange(p);
  ContentFrame->Kind.Load(p);
  RangeFrame->LoadRange(p.ArtParams());
  AccPackFilterFrame->LoadFilterDef(master, p.MstFilter(), true);
  if (TDataSetDef* list = cfcapTransList())
    ArtFilterFrame->LoadFilterDef(list, p.DetFilter(), true);
  AccPackSortFrame->LoadFields(p.MstSort(), master, true, true);
  if (t->ForExcel)
    ContentFrame->SetExcelMode();
}

void TCFCAPDateLedgerPrnDlg::CheckSetup() {
  ContentFrame->CheckRange();
  ContentFrame->Kind.Check();
  RangeFrame->ValidateRange();
  TZpdPrintDlg::CheckSetup();
}

void TCFCAPDateLedgerPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TCFCAPDateLedgerPrnTmpl*>(tpl); t && t->Params && t->DynCDS) {
    TDateLedgerMDRepParams& p = t->DateParams();
    ContentFrame->SaveRange(p);
    ContentFrame->Kind.Save(p);
    RangeFrame->SaveRange(p.ArtParams());
    p.MstSort()->SetSortList(AccPackSortFrame->GetSortList(), t->DynCDS->GetDataSetDef(nullptr));
    t->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

// ---- the print ----

TCFCAPDateLedgerPrnTmpl::TCFCAPDateLedgerPrnTmpl(TComponent* owner)
    : TDateLedgerMDRepPrnTmpl(owner, false, CFCAPDateLedgerFormKind, cfcapDateLedgerWithRights(),
                              RequireCFCAPTransMDRepsDD().dd_CFCAPDateLedger) {
  Params = CreateParams();
}

TCFCAPDateLedgerPrnTmpl::TCFCAPDateLedgerPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TDateLedgerMDRepPrnTmpl(owner, false, RequireCFCAPTransMDRepsDD().dsd_Ledger, dataDef) {}

void TCFCAPDateLedgerPrnTmpl::CreateParams(TDataDef* dataDef) {
  LinesDataSetDef = RequireCFCAPTransMDRepsDD().dsd_Ledger;
  transmdreps::app().CheckRight(FacCFCAPDateLedger);
  transmdreps::app().CheckRight(FacPrintDateLedgers);
  TBaseTransMDRepPrnTmpl::CreateParams(dataDef);
}

std::unique_ptr<TBaseTransMDRepParams> TCFCAPDateLedgerPrnTmpl::CreateParams() {
  return std::make_unique<TCFCAPDateLedgerParams>();
}

void TCFCAPDateLedgerPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TBaseTransMDRepPrnTmpl::BindDataDef(dataDef);
  if (DynCDS && dataDef)
    transmdreps::bindPrint(this, "cfcap_Name");
}
