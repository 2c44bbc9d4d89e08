/*
 * Prints the posting patterns as a master list with two details, the main accounts and the
 * counterparty rules. TMatFinPatsParams holds the choices and turns them into filter and order
 * texts, which the template's ApplyParams puts on DynCDS. The dialog copies the choices into its
 * pages, writes them back and calls ApplyParams again, so data must be read after that call to
 * match them. Hiding a detail list does not touch the query; it only switches bands off in
 * PrepareTheReport.
 */
#include "inventory/base/ui/MatFinPatsMDPrnTmpl.h"

#include "client/Settings.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/MatFinPatsCDSFrame.h"
#include "inventory/base/ui/MatFinPatsDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

// Only the bands of the rules are bound here, by the names they have in the form text; renaming
// one means changing both places.
VIVUR_DEFINE_CLASS(TMatFinPatsMDPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TMatFinPatsMDPrnTmpl>& b) {
  b.MemberField("RulesHdrBnd", &TMatFinPatsMDPrnTmpl::RulesHdrBnd);
  b.MemberField("RulesBnd", &TMatFinPatsMDPrnTmpl::RulesBnd);
  b.MemberField("RulesFtrBnd", &TMatFinPatsMDPrnTmpl::RulesFtrBnd);
})
VIVUR_DEFINE_CLASS(TMatFinPatsPrnContentFrame, TFrame, CreatableFactory<TMatFinPatsPrnContentFrame>(),
                   [](TClassBuilder<TMatFinPatsPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TMatFinPatPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TMatFinPatPrnDlg>&) {})

namespace {

QString fa(const char* s) { return QString::fromUtf8(s); }

// Checked before a print is built and again in the template's constructor, so a template
// constructed directly with its data needs the right too.
constexpr int FacViewMatFinPats = 384;

// A band with the bands chained to it (child bands).
void enableChain(TBRCustomBand* band, bool on) {
  // A null band is an empty chain and nothing happens.
  for (TBRCustomBand* b = band; b; b = b->GetChildBand())
    b->SetEnabled(on);
}

}  // namespace

// ---- the parameters ----

TMatFinPatsParams::TMatFinPatsParams()
    : TReportParams(RequireMatFinPatsDD().dd_MatFinPats, MatFinPatsFormKind, 3, false,
                    RequireMatFinPatsDD().dsd_MatFinPatStock) {
  // Both definitions are created without an owner, so this object must free them itself in its
  // destructor.
  FilterDef = Create<TFilterDef>(nullptr);
  FilterDef->Kind = MatFinPatsFilterGroup;
  SortDef = Create<TSortDef>(nullptr);
}

TMatFinPatsParams::~TMatFinPatsParams() {
  FilterDef->Free();
  SortDef->Free();
}

QString TMatFinPatsParams::WhereText(TDataSetDef* dsd) const {
  QString where = dsd ? FilterDef->AsWhereStr(dsd, false) : QString();
  // Bits outside the known methods are dropped first. With every method chosen no condition is
  // added, so patterns with no method at all are printed as well.
  const int methods = PriceMethods & FullPriceMethods;
  // Bit n stands for method n. Methods 0 and 2 give the mask 5: a pattern of method 2 gives 4, and
  // 4 & 5 is 4, so it is printed; one of method 1 gives 2, and 2 & 5 is 0, so it is left out. An
  // empty mask would match no pattern, which is why CheckSetup insists on a choice.
  if (methods != FullPriceMethods)
    TOrvaVQParams::AddAndCondition(
        where, FormatV(QStringLiteral("power(2,%s) & %d <> 0"), QStringLiteral("mfp_PriceMethod"), methods));
  // mfsBoth adds no condition.
  if (StdFilter == mfsStdOnly)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("mfp_HasStd = 1"));
  else if (StdFilter == mfsNonStdOnly)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("mfp_HasStd = 0"));
  return where;
}

QString TMatFinPatsParams::OrderText(TDataSetDef* dsd) const {
  QString order = dsd ? SortDef->AsOrderStr(dsd, false, true) : QString();
  // The code is added to the user's sort, so that patterns equal in the chosen fields still have a
  // settled order, and so that there is an order when nothing was chosen.
  AddOrderByField(order, QStringLiteral("mfp_Code"), false);
  return order;
}

// ---- the template ----

TMatFinPatsMDPrnTmpl::TMatFinPatsMDPrnTmpl(TComponent* owner, bool showWait, int mdNum, TOrvaCDS* mdDataSet,
                                           TOrvaCDS* templateDataSet, IAppServer* broker, TDataDef* dataDef)
    : TMDTemplate(owner, showWait, MatFinPatsFormKind, mdNum, mdDataSet, templateDataSet, broker, dataDef),
      Params(std::make_unique<TMatFinPatsParams>()) {
  RequireInvApp().RequireRight(FacViewMatFinPats);
  // The patterns with all their lines in one packet.
  DynCDS->PacketRecords = -1;
  // Puts the default choices on the dataset, so the template has its filter and order even when no
  // dialog is shown.
  ApplyParams();
}

// Makes a template without parameters: ApplyParams then does nothing and PrepareTheReport raises.
// A null definition falls back to the module's own.
TMatFinPatsMDPrnTmpl::TMatFinPatsMDPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TMDTemplate(owner, dataDef ? dataDef : RequireMatFinPatsDD().dd_MatFinPats) {}

TMatFinPatsMDPrnTmpl::~TMatFinPatsMDPrnTmpl() = default;

QStringList TMatFinPatsMDPrnTmpl::DfmResources() const {
  return TMDTemplate::DfmResources() << InvBaseFormText("TMatFinPatsMDPrnTmpl");
}

void TMatFinPatsMDPrnTmpl::BindDataDef(TDataDef* dataDef) {
  // The argument only tells whether to bind; the three definitions come from the shared module.
  if (!dataDef)
    return;
  TMatFinPatsDD_DM& m = RequireMatFinPatsDD();
  MasterBnd->SetDataSetDef(m.dsd_MatFinPats);
  DetailBnd->SetDataSetDef(m.dsd_MatFinPatStock);
  RulesBnd->SetDataSetDef(m.dsd_MatFinPatOppRules);
}

// Filter, sort and dialog pages all take the patterns' definition from here, so their field
// choices refer to the same one.
TDataSetDef* TMatFinPatsMDPrnTmpl::PatsDSD() const {
  return PrintedDataSetDef(DynCDS.get(), RequireMatFinPatsDD().dsd_MatFinPats);
}

void TMatFinPatsMDPrnTmpl::ApplyParams() {
  if (!DynCDS || !Params)
    return;
  TMatFinPatsDD_DM& m = RequireMatFinPatsDD();
  TDataSetDef* pats = PatsDSD();
  // The texts replace the earlier ones, so the call can be repeated after each change of the
  // parameters.
  DynCDS->SetWhereStr(Params->WhereText(pats));
  DynCDS->SetOrderByStr(Params->OrderText(pats));
  if (TDataSetDef* stock = DynCDS->GetDataSetDef(m.dsd_MatFinPatStock)) {
    // The warehouse's code comes from its join, read whether the column
    // set prints it or not.
    stock->UseFieldByName(QStringLiteral("mfpst_StockCode"), true);
    // Accounts are grouped by purpose, and by warehouse code within it.
    stock->OrderByClause = QStringLiteral("mfpst_Kind, mfpst_StockCode");
  }
  // The same order field that MoveOppRule swaps, so the print shows the rules in the sequence set
  // on the screen.
  if (TDataSetDef* rules = DynCDS->GetDataSetDef(m.dsd_MatFinPatOppRules))
    rules->OrderByClause = QStringLiteral("mfpor_Order");
}

void TMatFinPatsMDPrnTmpl::PrepareTheReport(bool background) {
  if (!Params)
    throw Exception(QStringLiteral("The print of the posting patterns has no parameters"));
  // The base prepares the report first; the title and the band settings below are then laid over
  // it.
  TMDTemplate::PrepareTheReport(background);
  Report->ReportTitle = fa("الگوهاي عمليات مالي كالاها (انبار)");
  DetailBnd->SetReprintHeaderState(rhsPage);
  RulesBnd->SetReprintHeaderState(rhsPage);
  // A pattern without rules gets no empty rule line.
  RulesBnd->SetPrintIfEmpty(false);
  // Header, lines and footer are switched together, so a hidden list leaves no heading behind.
  // Both states are set each time, so preparing again with other choices brings the bands back.
  for (TBRCustomBand* b : {static_cast<TBRCustomBand*>(DetailHdrBnd), static_cast<TBRCustomBand*>(DetailBnd),
                           static_cast<TBRCustomBand*>(DetailFtrBnd)})
    enableChain(b, !Params->HideMainAccs);
  for (TBRCustomBand* b : {static_cast<TBRCustomBand*>(RulesHdrBnd), static_cast<TBRCustomBand*>(RulesBnd),
                           static_cast<TBRCustomBand*>(RulesFtrBnd)})
    enableChain(b, !Params->HideOppRules);
}

TMatFinPatsMDPrnTmpl* CreateMatFinPatsPrnTmpl() {
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(FacViewMatFinPats);
  // The template is created without an owner, so whoever receives it is responsible for freeing
  // it.
  return Create<TMatFinPatsMDPrnTmpl>(nullptr, true, a.GetSettings()->GetMDDefNum(MatFinPatsFormKind), a.SingleMDCDS(),
                                      a.SingleZpdCDS(), static_cast<IAppServer*>(a.DCOMConn()),
                                      RequireMatFinPatsDD().dd_MatFinPats);
}

// ---- the content page ----

void TMatFinPatsPrnContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  auto* methods = PlaceControl<TLabel>(this, this, "lbl_PriceMethods", 10, 10, 200, 20);
  methods->SetCaption(fa("روشهاي تعيين بها"));
  // An item's position is the bit of its method in PriceMethods, so the items must stay in
  // pick-list order and unsorted.
  clb_PriceMethods = PlaceControl<TCheckListBox>(this, this, "clb_PriceMethods", 10, 32, 200, 110);
  // The methods as the pattern's field lists them.
  if (const TDDField* f = RequireMatFinPatsDD().dsd_MatFinPats->FindField(QStringLiteral("mfp_PriceMethod")))
    for (int i = 0; i < f->PickList()->Count(); ++i)
      clb_PriceMethods->Items()->Add(f->PickList()->Strings(i));
  // LoadFrom uses StdFilter directly as the item index, so these captions must stay in the order
  // of the mfs values.
  rg_StdFilter = PlaceControl<TRadioGroup>(this, this, "rg_StdFilter", 220, 10, 200, 100);
  rg_StdFilter->SetCaption(fa(" چاپ "));
  for (const char* item : {"فقط الگوهاي استاندارد", "فقط الگوهاي غيراستاندارد", "هر دو"})
    rg_StdFilter->Items()->Add(fa(item));
  cb_HideMainAccs =
      PlaceCaptioned<TCheckBox>(this, this, "cb_HideMainAccs", "حساب و تفصيليهاي اصلي چاپ نشوند", 220, 118, 250);
  cb_HideOppRules =
      PlaceCaptioned<TCheckBox>(this, this, "cb_HideOppRules", "قوانين طرف حساب چاپ نشوند", 220, 144, 250);
}

void TMatFinPatsPrnContentFrame::LoadFrom(const TMatFinPatsParams& p) {
  // A mask of 5 checks items 0 and 2.
  for (int i = 0; i < clb_PriceMethods->Items()->Count(); ++i)
    clb_PriceMethods->SetChecked(i, (p.PriceMethods >> i) & 1);
  rg_StdFilter->SetItemIndex(p.StdFilter);
  cb_HideMainAccs->SetChecked(p.HideMainAccs);
  cb_HideOppRules->SetChecked(p.HideOppRules);
}

void TMatFinPatsPrnContentFrame::CheckSetup() const {
  // One checked method is enough. An empty list raises too, as nothing in it can be checked.
  for (int i = 0; i < clb_PriceMethods->Items()->Count(); ++i)
    if (clb_PriceMethods->Checked(i))
      return;
  throw Exception(fa(SNoPriceMethodChosen));
}

void TMatFinPatsPrnContentFrame::ApplyTo(TMatFinPatsParams& p) const {
  int methods = 0;
  for (int i = 0; i < clb_PriceMethods->Items()->Count(); ++i)
    if (clb_PriceMethods->Checked(i))
      methods |= 1 << i;
  p.PriceMethods = methods;
  // Anything but the first two choices, including -1 for no selection, is taken as both.
  const int std = rg_StdFilter->ItemIndex();
  p.StdFilter = std == mfsStdOnly ? mfsStdOnly : std == mfsNonStdOnly ? mfsNonStdOnly : mfsBoth;
  p.HideMainAccs = cb_HideMainAccs->Checked();
  p.HideOppRules = cb_HideOppRules->Checked();
}

// ---- the dialog ----

void TMatFinPatPrnDlg::AfterConstruction() {
  // The base has to run first, because the pages are added to its PageCtrl.
  TZpdPrintDlg::AfterConstruction();
  SetText(fa(SMatFinPatsPrintTitle));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TMatFinPatsPrnContentFrame>(this, ts_Content, "ContentFrame");
  const TInvPrnPages p = AddInvPrnPages(this, ts_Content);
  ts_Filter = p.ts_Filter;
  ts_SortOrder = p.ts_SortOrder;
  FilterFrame = p.FilterFrame;
  SortFrame = p.SortFrame;
}

void TMatFinPatPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  // Another kind of target, or a template without parameters, leaves these pages as they are and
  // gets only the base's setup.
  if (auto* t = dynamic_cast<TMatFinPatsMDPrnTmpl*>(tpl); t && t->Params) {
    ContentFrame->LoadFrom(*t->Params);
    LoadInvPrnPages({ts_Filter, ts_SortOrder, FilterFrame, SortFrame}, t->PatsDSD(), t->Params->FilterDef,
                    t->Params->SortDef);
  }
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
}

void TMatFinPatPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  // The content is checked after the base's own checks, and a missing price method raises from
  // here.
  ContentFrame->CheckSetup();
}

void TMatFinPatPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TMatFinPatsMDPrnTmpl*>(tpl); t && t->Params) {
    ContentFrame->ApplyTo(*t->Params);
    t->Params->SortDef->SetSortList(SortFrame->GetSortList(), t->PatsDSD());
    // Called once the content and the sort list are both stored, since it builds the query texts
    // from them; any earlier and the print would use the old choices.
    t->ApplyParams();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}
