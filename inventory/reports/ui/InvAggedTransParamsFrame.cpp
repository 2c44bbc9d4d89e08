/*
 * Builds the entry controls for the history and totals options of the transaction reports and
 * moves their values to and from a TInvAggedTransParams. The kind of total chosen decides which of
 * four overlaid panels is seen, and small change handlers enable or disable the entries that
 * depend on a choice. Loading fills the controls first and then runs those handlers by hand, so
 * the couplings match the loaded values. Saving checks nothing itself, so Validate has to run
 * before it. List positions are stored as the parameter values, which makes the order of the list
 * items part of the data.
 */
#include "inventory/reports/ui/InvAggedTransParamsFrame.h"

#include "controls/ZfdBaseEdit.h"
#include "inventory/reports/ui/InvVQAggedParams.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TInvAggedTransParamsFrame, TInvParamsFrame, CreatableFactory<TInvAggedTransParamsFrame>(),
                   [](TClassBuilder<TInvAggedTransParamsFrame>& b) {
                     b.Method("cb_IncludeHistoryClick", &TInvAggedTransParamsFrame::cb_IncludeHistoryClick);
                     b.Method("cb_AggKindChange", &TInvAggedTransParamsFrame::cb_AggKindChange);
                     b.Method("cb_MatModeChange", &TInvAggedTransParamsFrame::cb_MatModeChange);
                     b.Method("cb_ICModeChange", &TInvAggedTransParamsFrame::cb_ICModeChange);
                     b.Method("cb_DateLedgerKindChange", &TInvAggedTransParamsFrame::cb_DateLedgerKindChange);
                     b.Method("cb_GroupByUnitClick", &TInvAggedTransParamsFrame::cb_GroupByUnitClick);
                   })

namespace {

QString atfText(const char* s) { return QString::fromUtf8(s); }

// The highest level a centre or goods tree has.
constexpr int kAtfMaxLevel = 20;

// Builds a list the user can pick from but not type into, so ItemIndex is either one of the given
// items or -1 for no choice. The items are added in the order given, and the callers store that
// index.
TComboBox* atfCombo(TComponent* owner, TWinControl* parent, const char* name, std::initializer_list<const char*> items,
                    int left, int top, int width) {
  auto* c = PlaceControl<TComboBox>(owner, parent, name, left, top, width, 24);
  c->SetStyle(csDropDownList);
  for (const char* item : items)
    c->Items()->Add(atfText(item));
  return c;
}

// The length limit of 5 only bounds the typing: 99999 still fits, so the real range is checked in
// Validate.
TZfdNumEdit* atfNum(TComponent* owner, TWinControl* parent, const char* name, int left, int top) {
  auto* e = PlaceControl<TZfdNumEdit>(owner, parent, name, left, top, 60, 24);
  e->SetMaxLength(5);
  return e;
}

}  // namespace

// The base step runs first, then the controls are created, and the events are connected last.
// Since the handlers use controls from several panels, none can run before all of them exist.
void TInvAggedTransParamsFrame::AfterConstruction() {
  TInvParamsFrame::AfterConstruction();
  SetBounds(0, 0, 600, 250);
  cb_IncludeHistory = PlaceCaptioned<TCheckBox>(this, this, "cb_IncludeHistory",
                                                "جمع عمليات تا ابتداي محدوده در گزارش بازنمايي شود", 140, 10, 455);
  edt_HistoryStDate = PlaceControl<TZfdDateEdit>(this, this, "edt_HistoryStDate", 10, 8, 115, 24);
  lbl_AggKind = PlaceCaptioned<TLabel>(this, this, "lbl_AggKind", "نحوه محاسبه سرجمع", 470, 44, 125);
  // The item order is the AggKind code: 0 no totals, 1 centre, 2 goods, 3 batch, 4 date ranges.
  // The panels, Validate and SaveToParams test these numbers, so a new item belongs at the end.
  cb_AggKind = atfCombo(this, this, "cb_AggKind",
                        {"بدون اخذ سرجمع", "اخذ سرجمع برحسب مركز", "اخذ سرجمع برحسب كالا", "اخذ سرجمع برحسب بچ",
                         "اخذ سرجمع در محدودههاي زماني"},
                        200, 42, 265);
  cb_GroupByUnit = PlaceCaptioned<TCheckBox>(this, this, "cb_GroupByUnit", "سرجمع مقادير نيز محاسبه شود", 10, 76, 585);
  cb_HideNoRemains =
      PlaceCaptioned<TCheckBox>(this, this, "cb_HideNoRemains", "سطرهاي فاقد مانده بازنمايي نشوند", 10, 100, 585);

  // Every panel gets the same place, so only one may be visible at a time; cb_AggKindChange sees
  // to that. The frame owns the controls put on a panel, while the panel is their parent, so they
  // are hidden along with it.
  auto panel = [this](const char* name) {
    auto* p = PlaceControl<TPanel>(this, this, name, 0, 128, 600, 110);
    p->SetCaption(QString());
    return p;
  };
  pnl_Center = panel("pnl_Center");
  PlaceCaptioned<TLabel>(this, pnl_Center, "lbl_ICMode", "اخذ سرجمع برحسب", 470, 10, 125);
  cb_ICMode = atfCombo(this, pnl_Center, "cb_ICMode", {"مراكز عملياتي", "مراكز يك سطح خاص"}, 290, 8, 175);
  lbl_ICLevel = PlaceCaptioned<TLabel>(this, pnl_Center, "lbl_ICLevel", "مراكز سطح", 200, 10, 80);
  edt_ICLevel = atfNum(this, pnl_Center, "edt_ICLevel", 130, 8);
  cb_ICIPL = PlaceCaptioned<TCheckBox>(this, pnl_Center, "cb_ICIPL", "به علاوه مراكز عملياتي سطوح قبل", 10, 40, 585);
  cb_HideNoCenters = PlaceCaptioned<TCheckBox>(this, pnl_Center, "cb_HideNoCenters",
                                               "عمليات فاقد مركز در گزارش ظاهر نشوند", 10, 64, 585);

  pnl_Mat = panel("pnl_Mat");
  PlaceCaptioned<TLabel>(this, pnl_Mat, "lbl_MatMode", "اخذ سرجمع برحسب", 470, 10, 125);
  cb_MatMode = atfCombo(this, pnl_Mat, "cb_MatMode", {"كالاهاي عملياتي", "كالاهاي يك سطح خاص"}, 290, 8, 175);
  lbl_MatLevel = PlaceCaptioned<TLabel>(this, pnl_Mat, "lbl_MatLevel", "كالاهاي سطح", 200, 10, 80);
  edt_MatLevel = atfNum(this, pnl_Mat, "edt_MatLevel", 130, 8);
  cb_MatIPL = PlaceCaptioned<TCheckBox>(this, pnl_Mat, "cb_MatIPL", "به علاوه كالاهاي عملياتي سطوح قبل", 10, 40, 585);

  pnl_Batch = panel("pnl_Batch");
  cb_HideNoBatches =
      PlaceCaptioned<TCheckBox>(this, pnl_Batch, "cb_HideNoBatches", "عمليات فاقد بچ در گزارش ظاهر نشوند", 10, 10, 585);

  pnl_Day = panel("pnl_Day");
  PlaceCaptioned<TLabel>(this, pnl_Day, "lbl_DateLedgerKind", "اخذ سرجمع برحسب", 470, 10, 125);
  cb_DateLedgerKind = PlaceControl<TComboBox>(this, pnl_Day, "cb_DateLedgerKind", 200, 8, 265, 24);
  cb_DateLedgerKind->SetStyle(csDropDownList);
  // The index 0 to 8 is itself the DateKind, with the texts taken from the parameter class so that
  // both sides agree on the numbering.
  for (int k = 0; k <= 8; ++k)
    cb_DateLedgerKind->Items()->Add(TInvAggedTransParams::DateKindItem(k));
  cb_ShowDates =
      PlaceCaptioned<TCheckBox>(this, pnl_Day, "cb_ShowDates", "محدوده تاريخ در شرح عمليات بازنمايي شود", 10, 40, 585);
  lbl_DayCount = PlaceCaptioned<TLabel>(this, pnl_Day, "lbl_DayCount", "تعداد روزهاي هر محدوده", 440, 70, 155);
  edt_DayCount = atfNum(this, pnl_Day, "edt_DayCount", 370, 68);

  cb_IncludeHistory->OnClick = [this](TObject* s) { cb_IncludeHistoryClick(s); };
  cb_AggKind->OnChange = [this](TObject* s) { cb_AggKindChange(s); };
  cb_MatMode->OnChange = [this](TObject* s) { cb_MatModeChange(s); };
  cb_ICMode->OnChange = [this](TObject* s) { cb_ICModeChange(s); };
  cb_DateLedgerKind->OnChange = [this](TObject* s) { cb_DateLedgerKindChange(s); };
  cb_GroupByUnit->OnClick = [this](TObject* s) { cb_GroupByUnitClick(s); };
}

void TInvAggedTransParamsFrame::cb_IncludeHistoryClick(TObject*) {
  edt_HistoryStDate->SetEnabled(cb_IncludeHistory->Checked());
}

// Shows the one panel of the chosen kind. With kind 0, or -1 when nothing is chosen, all four are
// hidden and both check boxes are disabled. Hiding rows without a remainder also needs the amounts
// to be totalled, hence the second condition.
void TInvAggedTransParamsFrame::cb_AggKindChange(TObject*) {
  const int k = cb_AggKind->ItemIndex();
  cb_GroupByUnit->SetEnabled(k >= 1 && k <= 4);
  cb_HideNoRemains->SetEnabled(k > 0 && cb_GroupByUnit->Checked());
  pnl_Center->SetVisible(k == 1);
  pnl_Mat->SetVisible(k == 2);
  pnl_Batch->SetVisible(k == 3);
  pnl_Day->SetVisible(k == 4);
}

// The level, its label and the earlier-levels option only matter for item 1, the totals by one
// particular level.
void TInvAggedTransParamsFrame::cb_MatModeChange(TObject*) {
  const bool level = cb_MatMode->ItemIndex() == 1;
  lbl_MatLevel->SetEnabled(level);
  edt_MatLevel->SetEnabled(level);
  cb_MatIPL->SetEnabled(level);
}

void TInvAggedTransParamsFrame::cb_ICModeChange(TObject*) {
  const bool level = cb_ICMode->ItemIndex() == 1;
  lbl_ICLevel->SetEnabled(level);
  edt_ICLevel->SetEnabled(level);
  cb_ICIPL->SetEnabled(level);
}

// Only kind 8 has a range length in days, so the day count is open for it alone. The option to
// show the dates is closed for kinds 4 and 8.
void TInvAggedTransParamsFrame::cb_DateLedgerKindChange(TObject*) {
  const int k = cb_DateLedgerKind->ItemIndex();
  cb_ShowDates->SetEnabled(k != 4 && k != 8);
  lbl_DayCount->SetEnabled(k == 8);
  edt_DayCount->SetEnabled(k == 8);
}

// Reads the enabled state of cb_GroupByUnit as well as its tick, so cb_AggKindChange must have set
// that state beforehand.
void TInvAggedTransParamsFrame::cb_GroupByUnitClick(TObject*) {
  cb_HideNoRemains->SetEnabled(cb_GroupByUnit->Enabled() && cb_GroupByUnit->Checked());
}

// Fills all panels, including those of kinds not chosen, so switching the kind afterwards shows
// the stored values.
void TInvAggedTransParamsFrame::LoadFromParams(TInvAggedTransParams& p) {
  cb_IncludeHistory->SetChecked(p.PrePeriod);
  edt_HistoryStDate->SetDate(p.PrePeriodStDate);
  cb_AggKind->SetItemIndex(p.AggKind);
  cb_GroupByUnit->SetChecked(p.GroupByUnit);
  cb_HideNoRemains->SetChecked(p.HideNoRemains);
  cb_HideNoBatches->SetChecked(p.HideNoBatches);
  cb_MatMode->SetItemIndex(p.MatLevelMode);
  edt_MatLevel->SetAsInteger(p.MatLevel);
  cb_MatIPL->SetChecked(p.MatIPL);
  cb_ICMode->SetItemIndex(p.ICLevelMode);
  edt_ICLevel->SetAsInteger(p.ICLevel);
  cb_ICIPL->SetChecked(p.ICIPL);
  cb_HideNoCenters->SetChecked(p.HideNoCenters);
  cb_DateLedgerKind->SetItemIndex(p.DateKind);
  edt_DayCount->SetAsInteger(p.DayCount);
  cb_ShowDates->SetChecked(p.ShowDates);
  // The handlers are called directly so that the couplings do not depend on whether setting a
  // value raises an event. cb_GroupByUnitClick comes after cb_AggKindChange because it relies on
  // the state set there.
  cb_IncludeHistoryClick(this);
  cb_AggKindChange(this);
  cb_MatModeChange(this);
  cb_ICModeChange(this);
  cb_DateLedgerKindChange(this);
  cb_GroupByUnitClick(this);
}

void TInvAggedTransParamsFrame::Validate() {
  // A malformed history date is refused by the edit.
  edt_HistoryStDate->GetDate();
  const int k = cb_AggKind->ItemIndex();
  // The upper limit is also written out in the text of SInvAggLevelRange, so the two must change
  // together. Levels 1 and 20 pass, 0 and 21 are refused.
  auto badLevel = [](const TZfdNumEdit* e) {
    const int level = e->GetAsInteger();
    return level < 1 || level > kAtfMaxLevel;
  };
  // A level is checked only if its kind and its level mode are both chosen. With totals by goods,
  // a centre level of 21 left on the hidden panel does not stop the user.
  if ((k == 1 && cb_ICMode->ItemIndex() == 1 && badLevel(edt_ICLevel)) ||
      (k == 2 && cb_MatMode->ItemIndex() == 1 && badLevel(edt_MatLevel)))
    Refuse(SInvAggLevelRange);
  if (k == 4 && cb_DateLedgerKind->ItemIndex() == 8 && edt_DayCount->GetAsInteger() <= 0)
    Refuse(SInvAggNoDayCount);
}

// Check boxes are stored by their tick even while disabled, so a reader of HideNoRemains must also
// look at AggKind and GroupByUnit.
void TInvAggedTransParamsFrame::SaveToParams(TInvAggedTransParams& p) {
  p.PrePeriod = cb_IncludeHistory->Checked();
  p.PrePeriodStDate = edt_HistoryStDate->GetDate();
  p.AggKind = cb_AggKind->ItemIndex();
  p.GroupByUnit = cb_GroupByUnit->Checked();
  p.HideNoRemains = cb_HideNoRemains->Checked();
  p.HideNoBatches = cb_HideNoBatches->Checked();
  // Options of the other kinds keep the values already in the parameters. With kind 1, for
  // example, an earlier MatLevel of 3 stays 3. Kind 3 has no case because its single option is
  // stored above for every kind.
  switch (p.AggKind) {
    case 1:
      p.ICLevelMode = cb_ICMode->ItemIndex();
      p.ICLevel = edt_ICLevel->GetAsInteger();
      p.ICIPL = cb_ICIPL->Checked();
      p.HideNoCenters = cb_HideNoCenters->Checked();
      break;
    case 2:
      p.MatLevelMode = cb_MatMode->ItemIndex();
      p.MatLevel = edt_MatLevel->GetAsInteger();
      p.MatIPL = cb_MatIPL->Checked();
      break;
    case 4:
      p.ShowDates = cb_ShowDates->Checked();
      p.DateKind = cb_DateLedgerKind->ItemIndex();
      // For the other date kinds the day count entry is disabled, so the previous DayCount is
      // kept.
      if (p.DateKind == 8)
        p.DayCount = edt_DayCount->GetAsInteger();
      break;
    default: break;
  }
}

// Entry point for callers that know only the base class. The cast result has the derived type, so
// the call below picks the other overload and does not recurse.
void TInvAggedTransParamsFrame::SaveToParams(TVivURParams& params) {
  auto* p = dynamic_cast<TInvAggedTransParams*>(&params);
  if (!p)
    throw Exception(QStringLiteral("Sys Error: the frame's parameters are of another class"));
  SaveToParams(*p);
}

void TInvAggedTransParamsFrame::LoadFromParams(TVivURParams& params) {
  auto* p = dynamic_cast<TInvAggedTransParams*>(&params);
  if (!p)
    throw Exception(QStringLiteral("Sys Error: the frame's parameters are of another class"));
  LoadFromParams(*p);
}
