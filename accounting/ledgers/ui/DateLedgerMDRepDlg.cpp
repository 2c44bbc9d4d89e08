/*
 * Builds the settings dialogs of the two date ledgers, for the screen and for print, and moves
 * their values between the controls and a TDateLedgerMDRepParams. The period kind, day count, date
 * display and row appearance live in one TDateLedgerKindControls block that every content page
 * embeds; the dialogs reach it through KindControls, which must be set during construction. The
 * screen dialog loads in ParamsToControls, validates in CheckParams and stores in
 * ControlsToParams, all on the parameters of the running report frame. The print dialog follows
 * the same path in LoadSetup, CheckSetup and ApplySetup, on the parameters of the print template,
 * and then has the template prepare its query. Saving does not validate, so the checks have to
 * pass first.
 */
#include "accounting/ledgers/ui/DateLedgerMDRepDlg.h"

#include "accounting/ledgers/ui/DateLedgerPrnDlg_p.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"

#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "accounting/ledgers/ui/LedgerCalcer.h"
#include "accounting/ledgers/ui/SWArtParamsFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TAccDateLedgerArtRangeFrame, TBal4RangeFrame, nullptr,
                   [](TClassBuilder<TAccDateLedgerArtRangeFrame>&) {})
VIVUR_DEFINE_CLASS(TDetDateLedgerArtRangeFrame, TDBal4RangeFrame, nullptr,
                   [](TClassBuilder<TDetDateLedgerArtRangeFrame>&) {})
VIVUR_DEFINE_CLASS(TAccDateLedgerMDRepContentFrame, TAccTransMDRepContentFrame, nullptr,
                   [](TClassBuilder<TAccDateLedgerMDRepContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDetDateLedgerMDRepContentFrame, TDetTransMDRepContentFrame, nullptr,
                   [](TClassBuilder<TDetDateLedgerMDRepContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDateLedgerMDRepDlg, TReportDlg, nullptr, [](TClassBuilder<TDateLedgerMDRepDlg>&) {})
VIVUR_DEFINE_CLASS(TAccDateLedgerMDRepDlg, TDateLedgerMDRepDlg, nullptr, [](TClassBuilder<TAccDateLedgerMDRepDlg>&) {})
VIVUR_DEFINE_CLASS(TDetDateLedgerMDRepDlg, TDateLedgerMDRepDlg, nullptr, [](TClassBuilder<TDetDateLedgerMDRepDlg>&) {})
VIVUR_DEFINE_CLASS(TAccDateLedgerMDRepPrnContentFrame, TAccTransMDRepPrnContentFrame, nullptr,
                   [](TClassBuilder<TAccDateLedgerMDRepPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDetDateLedgerMDRepPrnContentFrame, TDetTransMDRepPrnContentFrame, nullptr,
                   [](TClassBuilder<TDetDateLedgerMDRepPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDateLedgerMDRepPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TDateLedgerMDRepPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccDateLedgerMDRepPrnDlg, TDateLedgerMDRepPrnDlg, nullptr,
                   [](TClassBuilder<TAccDateLedgerMDRepPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetDateLedgerMDRepPrnDlg, TDateLedgerMDRepPrnDlg, nullptr,
                   [](TClassBuilder<TDetDateLedgerMDRepPrnDlg>&) {})

using namespace transmdreps;

namespace {

// Returns the frame's live parameters, not a copy, so what the dialog writes through the reference
// takes effect in the report itself. A null frame fails the cast as well and raises the same
// exception.
TDateLedgerMDRepParams& dlmrdParamsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TDateLedgerMDRepCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the date ledger dialog is not run by a date ledger"));
  return f->DateParams();
}

// The choice and the fiscal years go to the modules' page: opening
// vouchers apart are always taken; across the years the closing kinds
// never count.
template <class Range>
void passOpeningChoice(Range* r) {
  const bool apart = r->cb_ProcessInitArts->Checked();
  r->SWsFrame->LockOpeningKind(apart);
  r->SWsFrame->EnableClosingKinds(!r->rb_AllFYs->Checked());
}

// The inherited pages create these controls as members, so they are hidden rather than freed and
// the pointers stay valid for the base class's code.
void hideCurrency(TTransMDRepContentFrame* c) {
  for (TControl* ctl : std::initializer_list<TControl*>{c->cb_CnvCurr, c->cb_CurrUnits})
    ctl->SetVisible(false);
}

}  // namespace

// ---- range pages ----

#define VIVUR_DATE_LEDGER_RANGE_IMPL(Name, Base)                                                  \
  void Name::AfterConstruction() {                                                                \
    Base::AfterConstruction();                                                                    \
    cb_ProcessInitArts = PlaceCaptioned<TCheckBox>(this, pnl_Top, "cb_ProcessInitArts",           \
                                                   "پردازش ويژه اسناد افتتاحيه انجام شود", 10, \
                                                   NextTop + 4, 300);                             \
    NextTop += 28;                                                                                \
    pnl_Top->SetHeight(NextTop);                                                                  \
    cb_ProcessInitArts->OnClick = [this](TObject*) { passOpeningChoice(this); };                  \
  }                                                                                               \
  void Name::rb_FYClick(TObject* Sender) {                                                        \
    Base::rb_FYClick(Sender);                                                                     \
    if (cb_ProcessInitArts)                                                                       \
      passOpeningChoice(this);                                                                    \
  }                                                                                               \
  void Name::SaveRange(TArtParams& params) {                                                      \
    Base::SaveRange(params);                                                                      \
    params.OpeningSpecial = cb_ProcessInitArts->Checked();                                        \
  }                                                                                               \
  void Name::LoadRange(const TArtParams& params) {                                                \
    cb_ProcessInitArts->SetChecked(params.OpeningSpecial);                                        \
    Base::LoadRange(params);                                                                      \
    cb_ProcessInitArts->SetChecked(params.OpeningSpecial);                                        \
    passOpeningChoice(this);                                                                      \
  }

// Both range pages get the same four methods and differ only in their base. LoadRange sets the
// check box before the inherited load, so that an rb_FYClick raised during it already passes the
// right choice, and again afterwards in case the load changed the box; the final passOpeningChoice
// then brings the modules' page in line. The null test in rb_FYClick covers a click that arrives
// while the inherited AfterConstruction is still running, before the box exists.
VIVUR_DATE_LEDGER_RANGE_IMPL(TAccDateLedgerArtRangeFrame, TBal4RangeFrame)
VIVUR_DATE_LEDGER_RANGE_IMPL(TDetDateLedgerArtRangeFrame, TDBal4RangeFrame)
#undef VIVUR_DATE_LEDGER_RANGE_IMPL

// ---- the period choices ----

void TDateLedgerKindControls::Build(TComponent* owner, TWinControl* parent, int top) {
  lbl_Kind = PlaceCaptioned<TLabel>(owner, parent, "lbl_Kind", "نحوه محاسبه", kWidth - 210, top + 2, 200);
  cb_Kind = PlaceControl<TComboBox>(owner, parent, "cb_Kind", kWidth - 540, top, 320, 24);
  cb_Kind->SetStyle(csDropDownList);
  // An item's position in the list is its period kind: Save stores the index as DateLedgerKind and
  // UpdateControls compares it with the dlk constants. Items must therefore be added in the order
  // of the kinds, without gaps or sorting.
  for (int k = dlkSolarMonths; k < dlkDayRuns; ++k)
    cb_Kind->Items()->Add(GetPeriodKindCaption(k, 0));
  // Has to be the last item: with kinds 0 to 7 before it, its index is 8, which is dlkDayRuns, the
  // kind that uses the day count.
  cb_Kind->Items()->Add(u("سرجمع برحسب محدوده دلخواه"));
  cb_ShowDates = PlaceCaptioned<TCheckBox>(owner, parent, "cb_ShowDates", "محدوده تاريخ در شرح عمليات بازنمايي شود", 10,
                                           top + 30, kWidth - 20);
  lbl_DayCount =
      PlaceCaptioned<TLabel>(owner, parent, "lbl_DayCount", "تعداد روزهاي هر محدوده", kWidth - 210, top + 62, 200);
  edt_DayCount = PlaceControl<TZfdNumEdit>(owner, parent, "edt_DayCount", kWidth - 300, top + 60, 80, 22);
  // Five digits cap the count at 99999; the lower bound of 1 is enforced in Check.
  edt_DayCount->SetMaxLength(5);
  lbl_AppCtrl = PlaceCaptioned<TLabel>(owner, parent, "lbl_AppCtrl", "نحوه ظهور سطرها", kWidth - 210, top + 94, 200);
  cb_AppCtrl = PlaceControl<TComboBox>(owner, parent, "cb_AppCtrl", kWidth - 540, top + 92, 320, 24);
  cb_AppCtrl->SetStyle(csDropDownList);
  // The position is stored as DateLedgerAppCtrl: 0 shows rows with a balance, 1 rows with a
  // turnover, 2 all rows. Reordering the texts would change the meaning of stored settings.
  for (const char* a : {"فقط سطرهاي داراي مانده در گزارش ظاهر شوند", "فقط سطرهاي داراي گردش در گزارش ظاهر شوند",
                        "تمامي سطرها در گزارش ظاهر شوند"})
    cb_AppCtrl->Items()->Add(u(a));
  // The handler keeps the address of this block, so the block must stay where it is for as long as
  // the combo box lives; as a member of its content page it does.
  cb_Kind->OnChange = [this](TObject*) { UpdateControls(); };
}

void TDateLedgerKindControls::UpdateControls() {
  const int k = cb_Kind->ItemIndex();
  // Disabling the box does not clear it, so its state is still saved and is back in use when
  // another kind is chosen. With no kind selected (index -1) the box stays enabled and the day
  // count is disabled.
  cb_ShowDates->SetEnabled(k != dlkDays && k != dlkDayRuns);
  lbl_DayCount->SetEnabled(k == dlkDayRuns);
  edt_DayCount->SetEnabled(k == dlkDayRuns);
}

void TDateLedgerKindControls::Check() const {
  // The count matters for day runs alone: 0 is refused with kind 8 but passes with kind 3, where
  // Save discards it anyway.
  if (cb_Kind->ItemIndex() == dlkDayRuns && edt_DayCount->GetAsInteger() < 1)
    throw Exception(u(SDateLedgerNoDayCount));
}

void TDateLedgerKindControls::Save(TDateLedgerMDRepParams& p) const {
  // An empty selection gives index -1, which is stored as 0, the first kind.
  p.DateLedgerKind = std::max(0, cb_Kind->ItemIndex());
  // The count is kept for day runs only. With 10 in the edit, kind 8 stores 10 while kind 3 stores
  // 0, so a later Load shows 0 and the user has to enter the days again.
  p.DateLedgerDayCount = p.DateLedgerKind == dlkDayRuns ? edt_DayCount->GetAsInteger() : 0;
  p.DateLedgerShowDates = cb_ShowDates->Checked();
  p.DateLedgerAppCtrl = std::max(0, cb_AppCtrl->ItemIndex());
}

void TDateLedgerKindControls::Load(const TDateLedgerMDRepParams& p) {
  // Clamping keeps an out-of-range setting from selecting a missing item: 12 shows as 8 and -1 as
  // 0. The parameters themselves are unchanged until the next Save.
  cb_Kind->SetItemIndex(std::clamp(p.DateLedgerKind, 0, int(dlkDayRuns)));
  edt_DayCount->SetAsInteger(p.DateLedgerDayCount);
  cb_ShowDates->SetChecked(p.DateLedgerShowDates);
  cb_AppCtrl->SetItemIndex(std::clamp(p.DateLedgerAppCtrl, 0, int(dlaAll)));
  // Called explicitly so that the enabled states match the loaded kind whether or not setting the
  // index from code fires OnChange.
  UpdateControls();
}

// ---- content pages ----

void TAccDateLedgerMDRepContentFrame::AfterConstruction() {
  // The inherited call comes first because it creates the labels and currency controls changed
  // below.
  TAccTransMDRepContentFrame::AfterConstruction();
  lbl_Code->SetCaption(u("خلاصه عمليات حساب - كد"));
  lbl_LedgerMode->SetCaption(u("در حركت بين حسابها"));
  hideCurrency(this);
  Kind.Build(this, this, 112);
  // The period controls reach down to 112 + 92 + 24 = 228, so the form choice moves below them. A
  // change to the block's height or top must be carried over here.
  lbl_Zfd->SetTop(250);
  cb_Zfd->SetTop(248);
}

void TDetDateLedgerMDRepContentFrame::AfterConstruction() {
  TDetTransMDRepContentFrame::AfterConstruction();
  lbl_Code->SetCaption(u("خلاصه عمليات تفصيلي - كد"));
  lbl_LedgerMode->SetCaption(u("در حركت بين تفصيليها"));
  hideCurrency(this);
  // This page has no form choice of its own; TDetDateLedgerMDRepDlg places one at 250, below the
  // end of the period controls at 228.
  Kind.Build(this, this, 112);
}

// ---- the dialogs ----

template <class ContentFrame, class Range>
void TDateLedgerMDRepDlg::build(const char* caption, const char* contentCaption) {
  SetCaption(u(caption));
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  ts_Content = sheet(this, PageCtrl, "ts_Content", contentCaption);
  auto* content = embed<ContentFrame>(this, ts_Content, "ContentFrame");
  Content = content;
  // Taken here, while the page's concrete type is known; later code sees the page through Content,
  // whose type lacks Kind. The pointer is valid as long as the page is.
  KindControls = &content->Kind;
  ts_Range = sheet(this, PageCtrl, "ts_Range", "محدوده");
  RangeFrame = embed<Range>(this, ts_Range, "RangeFrame");
  ts_Filter = sheet(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = embed<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TAccDateLedgerMDRepDlg::AfterConstruction() {
  TDateLedgerMDRepDlg::AfterConstruction();
  build<TAccDateLedgerMDRepContentFrame, TAccDateLedgerArtRangeFrame>(SAccDateLedgerCaption, "محتوي");
  // The cast holds because build has just embedded a page of exactly this type. The dialog shares
  // that page's form choice, and the common methods use lbl_Zfd and cb_Zfd without a null test, so
  // both must be set here.
  auto* c = static_cast<TAccDateLedgerMDRepContentFrame*>(Content);
  lbl_Zfd = c->lbl_Zfd;
  cb_Zfd = c->cb_Zfd;
}

void TDetDateLedgerMDRepDlg::AfterConstruction() {
  TDateLedgerMDRepDlg::AfterConstruction();
  build<TDetDateLedgerMDRepContentFrame, TDetDateLedgerArtRangeFrame>(SDetDateLedgerCaption, "محتوي");
  // Placed by the dialog on the content page, since the detail page brings no form choice to
  // share.
  lbl_Zfd = PlaceCaptioned<TLabel>(this, Content, "lbl_Zfd", "فرم گزارش ", kWidth - 210, 252, 200);
  cb_Zfd = PlaceControl<TComboBox>(this, Content, "cb_Zfd", kWidth - 460, 250, 240, 24);
  cb_Zfd->SetStyle(csDropDownList);
}

void TDateLedgerMDRepDlg::CheckParams() {
  // The checks run page by page and the first failure throws, so the user gets one message at a
  // time and the later checks are not reached.
  TReportDlg::CheckParams();
  Content->Check();
  // A form is demanded only when there are some to choose from; an empty list passes.
  if (cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    throw Exception(u(SNoTransRepForm));
  KindControls->Check();
  RangeFrame->ValidateRange();
}

void TDateLedgerMDRepDlg::ParamsToControls(TComponent* reportFrame) {
  TDateLedgerMDRepParams& p = dlmrdParamsOf(reportFrame);
  // The filter page works on the fields of the voucher-line list, not on those of the day totals.
  // While that list's module or definition is absent, the page is left unloaded and the rest of
  // the dialog still works.
  if (TransListBaseDD_DM && TransListBaseDD_DM->dsd_TransList)
    FilterFrame->LoadFilterDef(TransListBaseDD_DM->dsd_TransList, p.DetFilter(), false);
  Content->Load(p);
  KindControls->Load(p);
  app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
  // The form can be chosen only until the report exists. ControlsToParams tests the same flag, so
  // a later run of the dialog keeps ZfdNum as it was.
  cb_Zfd->SetEnabled(!ReportCreated);
  lbl_Zfd->SetEnabled(!ReportCreated);
  RangeFrame->LoadRange(p.ArtParams());
}

void TDateLedgerMDRepDlg::ControlsToParams(TComponent* reportFrame) {
  TDateLedgerMDRepParams& p = dlmrdParamsOf(reportFrame);
  Content->Save(p);
  KindControls->Save(p);
  if (!ReportCreated)
    p.ZfdNum = std::max(0, comboKey(cb_Zfd));
  RangeFrame->SaveRange(p.ArtParams());
}

// ---- the print content pages ----

// The period choices stand where the detailed operations' page has its
// indentation and currency.
void TAccDateLedgerMDRepPrnContentFrame::AfterConstruction() {
  TAccTransMDRepPrnContentFrame::AfterConstruction();
  useLedgerNames();
  dropIndent();
  // The block occupies 256 to 256 + 92 + 24 = 372, room that is available only after dropIndent.
  Kind.Build(this, this, 256);
}

void TDetDateLedgerMDRepPrnContentFrame::AfterConstruction() {
  TDetTransMDRepPrnContentFrame::AfterConstruction();
  useLedgerNames();
  dropIndent();
  Kind.Build(this, this, 256);
}

// ---- the print dialogs ----

TDateLedgerMDRepPrnTmpl* TDateLedgerMDRepPrnDlg::templateOf(IZpdPrintTarget* tpl) const {
  // Null stands for a target of another class and also for a template that has no parameters or no
  // dataset yet. LoadSetup and ApplySetup then do the inherited part alone.
  auto* t = dynamic_cast<TDateLedgerMDRepPrnTmpl*>(tpl);
  return t && t->Params && t->DynCDS ? t : nullptr;
}

// This and the two methods below go through KindControls without a null test, so a concrete dialog
// has to set it in its AfterConstruction.
void TDateLedgerMDRepPrnDlg::loadKind(TDateLedgerMDRepPrnTmpl& t) { KindControls->Load(t.DateParams()); }

void TDateLedgerMDRepPrnDlg::checkKind() { KindControls->Check(); }

void TDateLedgerMDRepPrnDlg::saveKind(TDateLedgerMDRepPrnTmpl& t) { KindControls->Save(t.DateParams()); }

void TDateLedgerMDRepPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  TDateLedgerMDRepPrnTmpl* t = templateOf(tpl);
  if (!t)
    return;
  TDateLedgerMDRepParams& p = t->DateParams();
  // This one definition serves both the master filter and the sort fields, and ApplySetup resolves
  // the chosen sort against it again.
  TDataSetDef* master = t->DynCDS->GetDataSetDef(nullptr);
  Content->Load(p);
  loadKind(*t);
  RangeFrame->LoadRange(p.ArtParams());
  MstFilterFrame->LoadFilterDef(master, p.MstFilter(), true);
  if (TransListBaseDD_DM && TransListBaseDD_DM->dsd_TransList)
    ArtFilterFrame->LoadFilterDef(TransListBaseDD_DM->dsd_TransList, p.DetFilter(), true);
  SortFrame->LoadFields(p.MstSort(), master, true, true);
  // Comes after Content->Load, so that loading the values cannot undo the mode.
  if (t->ForExcel)
    Content->SetExcelMode();
}

void TDateLedgerMDRepPrnDlg::CheckSetup() {
  // Nothing is written to the template here, so a failed check leaves its parameters as they were.
  Content->Check();
  checkKind();
  RangeFrame->ValidateRange();
  TZpdPrintDlg::CheckSetup();
}

void TDateLedgerMDRepPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (TDateLedgerMDRepPrnTmpl* t = templateOf(tpl)) {
    TDateLedgerMDRepParams& p = t->DateParams();
    p.MstSort()->SetSortList(SortFrame->GetSortList(), t->DynCDS->GetDataSetDef(nullptr));
    RangeFrame->SaveRange(p.ArtParams());
    Content->Save(p);
    saveKind(*t);
    // Must follow every save above, because the clauses are built from the stored sort, range,
    // content and period settings; it also precedes the inherited step, which thus finds the query
    // ready.
    t->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

void TAccDateLedgerMDRepPrnDlg::AfterConstruction() {
  TDateLedgerMDRepPrnDlg::AfterConstruction();
  // The inherited build returns the page it created, and the address of its period block is kept
  // for loadKind, checkKind and saveKind. The page must outlive those calls.
  KindControls =
      &build<TAccDateLedgerMDRepPrnContentFrame, TAccDateLedgerArtRangeFrame>(SAccDateLedgerPrnCaption, true, "RangeFrame")
           ->Kind;
}

void TDetDateLedgerMDRepPrnDlg::AfterConstruction() {
  TDateLedgerMDRepPrnDlg::AfterConstruction();
  KindControls =
      &build<TDetDateLedgerMDRepPrnContentFrame, TDetDateLedgerArtRangeFrame>(SDetDateLedgerPrnCaption, false, "RangeFrame")
           ->Kind;
}
