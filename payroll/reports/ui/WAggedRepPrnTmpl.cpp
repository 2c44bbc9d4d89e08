// The aggregated salary report's print template and print dialog.
#include "payroll/reports/ui/WAggedRepPrnTmpl.h"

#include "payroll/reports/ui/WARCalcer.h"
#include "payroll/reports/ui/WARLevelsCDSFrame.h"
#include "payroll/reports/ui/WAggedRepDD_DM.h"
#include "payroll/reports/ui/WAggedRepDlgs_p.h"
#include "payroll/reports/ui/WMainRepPrnTmpl.h"

#include "client/BaseSettings.h"
#include "client/WARLevels.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WMainParamsFrame.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WMMParamsFrames.h"
#include "payroll/worksheets/ui/WTransListDlgs.h"
#include "payroll/worksheets/ui/WTransParamsFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "ui/framework/CodeListFrames.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/VivURParams.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TWAggedRepPrnTmpl, TWSimpleTmpl, nullptr, [](TClassBuilder<TWAggedRepPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWAggedRepPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TWAggedRepPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TWTRAggedRepPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TWTRAggedRepPrnDlg>&) {})

namespace {

QString warp(const char* s) { return QString::fromUtf8(s); }
TAccCltApp& warpApp() { return TVivURParams::App(); }

constexpr TColor kWarpTotalColor = 0xC0DCC0;  // clMoneyGreen
constexpr TColor kWarpTitleColor = 0xAAFFFF;

// The template's rights first (the report's facility, then the payroll
// prints'), then the kind's effective column set.
int warpColumnSet(int transKindKey) {
  // This runs while the constructor's base arguments are being worked out, so the two rights are
  // asked for before the base template is built.
  TAccCltApp& a = warpApp();
  a.RequireRight(transKindKey > 0 ? WTRAggedRepFacility : WAggedRepFacility);
  a.RequireRight(WPayrollPrintFacility);
  // Without settings the column set is 0, and the lookups below, which go through the settings,
  // are not reached.
  if (!a.Settings)
    return 0;
  return transKindKey > 0 ? a.GetSettings()->GetWTRMDDef(transKindKey, WTRAggedRepFormKind)
                          : a.Settings->GetMDDefNum(WAggedRepFormKind);
}

}  // namespace

// ---- the template ----

TWAggedRepPrnTmpl::TWAggedRepPrnTmpl(TComponent* owner, int transKindKey)
    : TWSimpleTmpl(owner, transKindKey > 0 ? WTRAggedRepFormKind : WAggedRepFormKind, warpColumnSet(transKindKey),
                   [transKindKey] { return std::make_unique<TWAggedRepParams>(transKindKey); }),
      TransKindKey(transKindKey > 0 ? transKindKey : 0) {
  // The hooks are set on DynCDS without a null test, so the base constructor must have made it by
  // now. The constructor over a data definition does not call this.
  hookDataSet();
}

// TransKindKey stays 0 here and no hooks are set. The variant is decided later by CreateParams
// from the data definition or the workbook.
TWAggedRepPrnTmpl::TWAggedRepPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWSimpleTmpl(owner, dataDef) {}

// The callbacks ask AggedRepParams() when they fire instead of keeping its pointer, so they still
// work after RepParams is replaced. The parameters must exist by then, because the callbacks use
// them untested.
void TWAggedRepPrnTmpl::hookDataSet() {
  // The columns of the column set go through the report's columns, and the
  // (empty) read is filled by the calculator.
  DynCDS->OnUseField = [this](QString& name, QString& sql, const TDDField* fd, TDataSetDef*, TObject*,
                              const QString& xml,
                              bool& changed) { AggedRepParams()->UseField(name, sql, fd, xml, changed); };
  // A workbook's column of a payroll value keeps its field's name.
  DynCDS->OnXLUseField = [this](TDataSetDef*, const QString&, QString& name, QString&, QString&, bool&) {
    // An empty name stands for no field, so no column is written for it into the report's columns.
    if (!name.isEmpty())
      WARXLUseField(*AggedRepParams()->Conds, name);
  };
  // The calculator runs after each open, so a refreshed read is filled again. The program key has
  // to be handed over before Execute, since a later assignment would miss this run.
  DynCDS->AfterOpen = [this](TDataSet*) {
    TWAggedRepParams* p = AggedRepParams();
    p->ReportPrgKey = PrgKey;
    TWARCalcer::Execute(*p, *DynCDS, nullptr);
  };
}

namespace {

// The facilities of the variant, raised as errors.
void warpCheckRights(int transKindKey) {
  TAccCltApp& a = warpApp();
  a.CheckRight(transKindKey > 0 ? WTRAggedRepFacility : WAggedRepFacility);
  a.CheckRight(WPayrollPrintFacility);
}

// The pointer test is quick, and the DDId test lets another definition object with the salary
// report's id count as well. Null gives false, so the callers then take the kind from the
// workbook.
bool warpIsSalaryDef(const TDataDef* dataDef) {
  const TDataDef* salary = WAggedRepDD().dd_WAggedRepPat;
  return dataDef && (dataDef == salary || dataDef->DDId == salary->DDId);
}

// The workbook's side: the filters and the month range carried on, and
// the frame's print dialog.
class TWAggedRepXLExport : public TXLTemplateExport {
 public:
  using TXLTemplateExport::TXLTemplateExport;
  // The list gets bare pointers, while the template's parameters and XLMonths go on owning the
  // objects. The entries therefore hold only as long as RepParams is not replaced.
  void AddExtraDataSets(std::vector<TObject*>& list) override {
    TXLTemplateExport::AddExtraDataSets(list);
    // The unchecked cast rests on CreateForExcel, whose factory makes a TWAggedRepPrnTmpl for this
    // export.
    auto* t = static_cast<TWAggedRepPrnTmpl*>(Template);
    TWAggedRepParams* p = t->AggedRepParams();
    list.push_back(p->FixParams.get());
    list.push_back(p->DeptOUParams.get());
    list.push_back(p->MainParams.get());
    list.push_back(p->BPParams.get());
    list.push_back(p->TransParams.get());
    if (t->XLMonths)
      list.push_back(t->XLMonths.get());
  }
  // The test is the same as in TWAggedRepCDSFrame::CreatePrnDlg. Keep the two in step, so that a
  // variant shows one dialog from the frame and from the workbook.
  TForm* XL_GetDlg(const TXLDialogClass&) override {
    if (static_cast<TWAggedRepPrnTmpl*>(Template)->TransKindKey > 0)
      return Create<TWTRAggedRepPrnDlg>(nullptr);
    return Create<TWAggedRepPrnDlg>(nullptr);
  }
};

}  // namespace

void TWAggedRepPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The salary definition decides by itself and gives kind 0, whatever the workbook names. With
  // another definition, or none, the kind comes from GetXLTransKindKey.
  const int kind = warpIsSalaryDef(dataDef) ? 0 : GetXLTransKindKey();
  warpCheckRights(kind);
  // A template made with data for this same kind leaves here with its parameters and the choices
  // in them. If it was made for kind 7 and gets the salary definition, kind is 0, so it goes on
  // and builds new parameters.
  if (DynCDS && AggedRepParams() && TransKindKey == kind)
    return;
  TWSimpleTmpl::CreateParams(dataDef);
  TransKindKey = kind;
  RepParams = std::make_unique<TWAggedRepParams>(kind);
  // DDMngr and the name resolver both point into RepParams without owning the manager. They must
  // be set again whenever RepParams is replaced, or they would point to a destroyed manager.
  TWDDMngr* m = DDMngr = RepParams->DDMngr.get();
  FindComponentInstance = [m](const QString& name) { return m->ResolveStoredName(name); };
}

std::unique_ptr<TXLTemplateExport> TWAggedRepPrnTmpl::CreateForExcel(TDataDef* dataDef,
                                                                     const TXLListObjects& listObjects) {
  // No template exists yet, so the kind is read here from the table's comment. That lets the
  // rights be checked before the shared helper makes anything.
  const QString comment = XLTableComment(dataDef ? dataDef->XL_BaseLOName : QString(), listObjects);
  const int kind = warpIsSalaryDef(dataDef) ? 0 : XLTransKindKeyOf(comment);
  warpCheckRights(kind);
  auto x = ::CreateForExcel(
      [kind, comment](IAppServer*, TDataDef*) -> TPrnTemplate* {
        // Making the template with its kind takes the constructor that sets the dataset hooks and
        // builds the parameters. A later CreateParams for the same kind then finds them and
        // returns early.
        auto* t = Create<TWAggedRepPrnTmpl>(nullptr, kind);
        t->XLComment = comment;
        return t;
      },
      dataDef, listObjects,
      [](TPrnTemplate* t, TDataDef* def, const TXLListObjects& objects) {
        // The export must be this subclass, because the added filters, the month range and the
        // choice of dialog come from its overrides.
        return std::make_unique<TWAggedRepXLExport>(t, t->AdjustDataDef(def), objects);
      });
  static_cast<TWAggedRepPrnTmpl*>(x->Template)->PrepareForExcel(comment);
  return x;
}

// An ordinary print does not prepare here. It relies on PreparePrnTemplate or the dialog's
// ApplySetup having called PrepareQuery.
void TWAggedRepPrnTmpl::OpenData(bool inThread) {
  if (ForExcel)
    PrepareQuery();
  TWSimpleTmpl::OpenData(inThread);
}

// Without parameters both month getters answer 0 and both setters do nothing. The setters store
// the month alone, and PrepareQuery must run afterwards to carry the parameters to the dataset
// definition.
int TWAggedRepPrnTmpl::GetStartMonth() { return AggedRepParams() ? AggedRepParams()->StMonth : 0; }

void TWAggedRepPrnTmpl::SetStartMonth(int month) {
  if (AggedRepParams())
    AggedRepParams()->StMonth = month;
}

int TWAggedRepPrnTmpl::GetEndMonth() { return AggedRepParams() ? AggedRepParams()->EndMonth : 0; }

void TWAggedRepPrnTmpl::SetEndMonth(int month) {
  if (AggedRepParams())
    AggedRepParams()->EndMonth = month;
}

// Call this after each change of the parameters and before the read. Without a dataset or
// parameters, as in an unbound template, it does nothing.
void TWAggedRepPrnTmpl::PrepareQuery() {
  if (DynCDS && AggedRepParams())
    AggedRepParams()->Prepare(DynCDS->GetDataSetDef());
}

void TWAggedRepPrnTmpl::GetReportVariable(int contentId, QVariant& value) {
  if (AggedRepParams())
    AggedRepParams()->GetReportVariable(contentId, value);
}

// The handler goes on after the base step, and a template without a detail band or parameters
// prints its rows without it.
void TWAggedRepPrnTmpl::PrepareTheReport(bool background) {
  TWSimpleTmpl::PrepareTheReport(background);
  if (DetailBand && AggedRepParams())
    DetailBand->BeforePrint = [this](TBRCustomBand* band, bool& print) { DetailBandBeforePrint(band, print); };
}

void TWAggedRepPrnTmpl::DetailBandBeforePrint(TBRCustomBand* band, bool&) {
  TDataSet* rows = DetailBand ? DetailBand->DataSet() : nullptr;
  // A closed dataset, an absent "agr_Kind" field and a null value all give kind 0, which prints as
  // a plain white row with its labels on.
  TField* kindField = rows && rows->Active() ? rows->FindField(QStringLiteral("agr_Kind")) : nullptr;
  const int kind = kindField && !kindField->IsNull() ? kindField->AsInteger() : 0;
  // The kind is a set of flags, and total is tested before title, so a row with both is green.
  // White is set explicitly because the band object is used again for the next row and would keep
  // the last colour.
  const TColor color = (kind & warkTotal) ? kWarpTotalColor : (kind & warkTitle) ? kWarpTitleColor : clWhite;
  // Cancelling does not affect the colour: a row flagged as total and cancelling is a green band
  // with its labels off.
  const bool cancelling = kind & warkCancel;
  // The child bands are walked too, so that a row spread over several bands has one look.
  // SetEnabled is called in both cases, which turns the labels on again after a cancelling row.
  for (TBRCustomBand* b = band; b; b = b->GetChildBand()) {
    b->SetColor(color);
    for (TBRPrintable* c : b->Printables())
      c->SetEnabled(!cancelling);
  }
}

// ---- the print dialog ----

void TWAggedRepPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  int top = 6;
  // Puts a frame at the running top and moves the top on by the frame's height plus a gap of 4.
  // Height 0 keeps the frame's own: a frame 40 high placed at 6 puts the next one at 50.
  auto stack = [&](auto* frame, int height) {
    frame->SetBounds(10, top, 500, height > 0 ? height : frame->Height());
    top += frame->Height() + 4;
    return frame;
  };
  MonthFrame = stack(MakeControl<TWMonthFrame>(this, ts_Content, QStringLiteral("MonthFrame")), 0);
  EndMonthFrame = stack(MakeControl<TWEndMonthFrame>(this, ts_Content, QStringLiteral("EndMonthFrame")), 0);
  MainParamsFrame = stack(MakeControl<TWMMMainParamsFrame>(this, ts_Content, QStringLiteral("MainParamsFrame")), 0);
  BPParamsFrame = stack(MakeControl<TWMMBPParamsFrame>(this, ts_Content, QStringLiteral("BPParamsFrame")), 0);
  LevelsFrame = stack(MakeControl<TWARLevelsCDSFrame>(this, ts_Content, QStringLiteral("LevelsFrame")), 110);
  cb_AddGroupTitle = stack(MakeControl<TCheckBox>(this, ts_Content, QStringLiteral("cb_AddGroupTitle")), 20);
  cb_AddGroupTitle->SetCaption(warp("اسامي سطوح قبل به عنوان سرگروه بازنمايي شوند"));
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "پرسنل، بخش و سازمان");
  DeptOUParamsFrame = PlaceControl<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUParamsFrame", 10, 6, 500, 300);
  FixParamsFrame = PlaceControl<TWFixParamsFrame>(this, ts_DeptOU, "FixParamsFrame", 10, 310, 500, 100);
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  // PageCount() - 1 is the last index, so the printer setup page comes after the pages added
  // above.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
  // The second page reaches down to 310 + 100 = 410, so at least 420 is kept even when the stacked
  // frames of the first page end higher.
  top = std::max(top, 420);
  // The dialog can grow here but not shrink. A page control 500 wide gives dw = 40, and one 600
  // wide gives 0.
  const int dw = std::max(0, 540 - PageCtrl->Width()), dh = std::max(0, top + 40 - PageCtrl->Height());
  SetClientWidth(ClientWidth() + dw);
  SetClientHeight(ClientHeight() + dh);
  PageCtrl->SetBounds(PageCtrl->Left(), PageCtrl->Top(), PageCtrl->Width() + dw, PageCtrl->Height() + dh);
  // The buttons move by the same dw and dh as the dialog grows, which keeps their distance from
  // its right and bottom edges.
  for (TControl* b : std::initializer_list<TControl*>{btn_Print, btn_BGPrint, btn_Preview, btn_Cancel})
    if (b)
      b->SetBounds(b->Left() + dw, b->Top() + dh, b->Width(), b->Height());
}

void TWAggedRepPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  // For another kind of target the dialog stays unfilled and Levels stays null. CheckSetup and
  // ApplySetup use that null as the sign that nothing was loaded.
  auto* t = dynamic_cast<TWAggedRepPrnTmpl*>(tpl);
  if (!t || !t->AggedRepParams())
    return;
  TWAggedRepParams& p = *t->AggedRepParams();
  SetText(warp(SWAggedRepPrnTitle));
  // The levels are edited in a copy, so closing the dialog without applying leaves the template's
  // levels alone. sourceMngr_ is kept as a member because the filter frame was loaded from its
  // dataset definition.
  WARLoadSalaryControls(*this, p, sourceMngr_, true);
}

void TWAggedRepPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  if (Levels)
    WARValidateSalaryControls(*this, TWARContext::FromApp());
}

void TWAggedRepPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TWAggedRepPrnTmpl*>(tpl);
  if (!t || !t->AggedRepParams() || !Levels)
    return;
  WARStoreSalaryControls(*this, *t->AggedRepParams());
  // The query is prepared after the controls are stored, since it works from the parameters as
  // they stand at the call.
  t->PrepareQuery();
}

// ---- the report's print ----

TPrnTemplate* TWAggedRepCDSFrame::CreatePrnTemplate() { return Create<TWAggedRepPrnTmpl>(nullptr, TransKindKey); }

void TWAggedRepCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  TWRepCDSFrame::PreparePrnTemplate(tmpl);
  auto* t = dynamic_cast<TWAggedRepPrnTmpl*>(tmpl);
  if (!t || !t->AggedRepParams())
    return;
  // The print works on its own copy, so changes in the print dialog do not reach the parameters of
  // the open report. The copy must be made before PrepareQuery uses it.
  t->AggedRepParams()->Assign(*GetAggedRepParams());
  t->PrepareQuery();
  PreviewOverList(t, this);
}

// ---- the event variant's print dialog ----

void TWTRAggedRepPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(warp(SWTRAggedRepPrnTitle));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  // The positions are fixed: the event filter ends at 6 + 200 = 206, the levels run from 210 to
  // 320 and the check box stands at 324. Changing a height means moving what lies below.
  TransParamsFrame = PlaceControl<TWTransParamsFrame>(this, ts_Content, "TransParamsFrame", 10, 6, 500, 200);
  LevelsFrame = PlaceControl<TWARLevelsCDSFrame>(this, ts_Content, "LevelsFrame", 10, 210, 500, 110);
  cb_AddGroupTitle = PlaceCaptioned<TCheckBox>(this, ts_Content, "cb_AddGroupTitle",
                                               "اسامي سطوح قبل به عنوان سرگروه بازنمايي شوند", 10, 324, 500);
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "پرسنل، بخش و سازمان");
  DeptOUParamsFrame = PlaceControl<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUParamsFrame", 10, 6, 500, 300);
  FixParamsFrame = PlaceControl<TWFixParamsFrame>(this, ts_DeptOU, "FixParamsFrame", 10, 310, 500, 100);
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TWTRAggedRepPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  auto* t = dynamic_cast<TWAggedRepPrnTmpl*>(tpl);
  TWAggedRepParams* p = t ? t->AggedRepParams() : nullptr;
  // The print forms are the event kind's own column sets.
  if (p && PrnSetupFrame) {
    // The key is copied into the handler, which therefore does not depend on the parameters still
    // existing when the combo is filled.
    const int key = p->TransKindKey;
    PrnSetupFrame->OnFillPrintForms = [key](TComboBox* combo, int kind, int number) {
      FillWTRMDDefCombo(key, kind, combo, number);
    };
  }
  // The base step comes after the handler is set, so that a fill of the print forms during loading
  // already uses the event kind's column sets.
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  if (!p)
    return;
  // The levels are made with true, the flag that the salary dialog takes from FromTranses. The
  // same value must go to LoadLevels below.
  Levels = std::make_unique<TWARLevels>(nullptr, true);
  Levels->Assign(p->Levels.get());
  LevelsFrame->LoadLevels(Levels.get(), true);
  cb_AddGroupTitle->SetChecked(p->AddNamePathTitle);
  TransParamsFrame->SetParams(*p->TransParams);
  FixParamsFrame->SetParams(*p->FixParams);
  DeptOUParamsFrame->SetParams(*p->DeptOUParams);
  sourceMngr_ = p->MakeSourceMngr();
  FilterFrame->LoadFilterDef(sourceMngr_->MstDSD(), p->FilterDef, true);
}

void TWTRAggedRepPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  // The levels are checked only when LoadSetup filled them. The frames exist from
  // AfterConstruction on, so they are validated in either case.
  if (Levels)
    WARCheckLevels(*Levels, TWARContext::FromApp());
  TransParamsFrame->Validate();
  FixParamsFrame->Validate();
  DeptOUParamsFrame->Validate();
}

void TWTRAggedRepPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TWAggedRepPrnTmpl*>(tpl);
  if (!t || !t->AggedRepParams() || !Levels)
    return;
  TWAggedRepParams& p = *t->AggedRepParams();
  p.Levels->Assign(Levels.get());
  p.AddNamePathTitle = cb_AddGroupTitle->Checked();
  TransParamsFrame->GetParams(*p.TransParams);
  FixParamsFrame->GetParams(*p.FixParams);
  DeptOUParamsFrame->GetParams(*p.DeptOUParams);
  // This comes last because the preparation reads what the lines above have just stored.
  t->PrepareQuery();
}

TZpdPrintDlg* TWAggedRepCDSFrame::CreatePrnDlg() {
  if (TransKindKey > 0)
    return Create<TWTRAggedRepPrnDlg>(nullptr);
  return Create<TWAggedRepPrnDlg>(nullptr);
}
