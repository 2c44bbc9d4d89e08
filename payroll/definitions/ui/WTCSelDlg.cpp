/*
 * Builds a modal dialog that loads one month's table of constants, lets the user narrow, sort or
 * step through it, and hands back the numbers of the chosen lines. The constants sit in List, and
 * the list box shows a rendering of them. Each constant's Visible flag and ListIndex tie the two
 * together, and fillList is what brings them back in step after a load, sort or filter. Reload
 * must clear List before LoadConstantsForMonth, which only appends. Searching, number entry and
 * the final result all go from a line to its constant through ListIndex.
 */
#include "payroll/definitions/ui/WTCSelDlg.h"

#include "client/AccHU.h"
#include "client/TextFilters.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/OrvaFormatter.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/data/Field.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TWTCSelDlg, TForm, nullptr, [](TClassBuilder<TWTCSelDlg>&) {})

namespace {

constexpr int kTcsWidth = 454, kTcsHeight = 510;
constexpr quint16 kTcsDown = 40, kTcsEnter = 13;

QString tcs(const char* s) { return QString::fromUtf8(s); }

// Throws when there is no application object, so callers can use the reference without a check.
TAccCltApp& tcsApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

QString tcsLine(const TTCInf& c) {
  // The three texts go into one arg call, which substitutes them in a single pass; chained calls
  // would let a name containing "%3" swallow the next value.
  return QStringLiteral("%1 - %2 (%3 - %4)").arg(c.Num).arg(c.Name, WFieldValueKindName(c.Type), WTCValueText(c));
}

}  // namespace

// Type 5 reads Val_I, while the other handled types read Val_D, dates and durations included. A
// type without a case gives an empty text.
QString WTCValueText(const TWConst& c) {
  QString text;
  switch (c.Type) {
    case 4: FormatNumberText(9, true, dsNeutral, text, false, c.Val_D); break;
    case 5: FormatNumberText(0, true, dsNeutral, text, false, c.Val_I); break;
    case 10: text = FormatDateTime(QStringLiteral("ddddd"), c.Val_D); break;
    case 11: text = FormatDateTime(QStringLiteral("t"), c.Val_D); break;
    case 12: text = FormatDateTime(QStringLiteral("ddddd\" - \"t"), c.Val_D); break;
    case 13: FormatDurationText(QStringLiteral("hh:mm:ss"), true, false, text, c.Val_D); break;
    default: break;
  }
  return text;
}

// The sort is stable: going from number order to name order keeps constants of equal name in
// number order. Only the owning pointers move, so each ListIndex still describes the old order
// until fillList runs.
void TTCList::Sort(bool byName) {
  std::stable_sort(items_.begin(), items_.end(), [byName](const auto& a, const auto& b) {
    if (byName)
      return QString::localeAwareCompare(a->Name.toLower(), b->Name.toLower()) < 0;
    return a->Num < b->Num;
  });
}

void TWTCSelDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int w = kTcsWidth, h = kTcsHeight;
  SetName(QStringLiteral("WTCSelDlg"));
  SetDialogFrame(this, w, h);
  SetPosition(poMainFormCenter);
  SetText(tcs(SWTCSelCaption));
  lbl_Num = PlaceCaptioned<TLabel>(this, this, "lbl_Num", "شماره مقدار ثابت", w - 130, 12, 120);
  edt_Num = PlaceControl<TZfdNumEdit>(this, this, "edt_Num", w - 250, 10, 110, 24);
  lbl_NotFound = PlaceCaptioned<TLabel>(this, this, "lbl_NotFound", SWTCNotFound, 10, 12, 140);
  lbl_NotFound->Font()->SetColor(clRed);
  lbl_NotFound->Font()->SetStyle(1u << fsBold);
  lbl_NotFound->SetVisible(false);
  lbl_SrchStr = PlaceCaptioned<TLabel>(this, this, "lbl_SrchStr", "جستجو در نام", w - 130, 44, 120);
  edt_SrchStr = PlaceControl<TEdit>(this, this, "edt_SrchStr", 94, 42, w - 234, 24);
  const std::pair<TSpeedButton**, std::pair<const char*, const char*>> finds[] = {
      {&btn_FindTop, {"btn_FindTop", "جستجو از ابتدا"}},
      {&btn_FindPrior, {"btn_FindPrior", "جستجوی قبلی"}},
      {&btn_FindNext, {"btn_FindNext", "جستجوی بعدی"}}};
  // Tags run 3, 2, 1 for top, prior and next, at left positions 66, 38 and 10; btn_FindNameClick
  // tells the buttons apart by these tags. They start disabled because the incremental search box
  // starts checked.
  int left = 66, tag = 3;
  for (const auto& [button, names] : finds) {
    *button = PlaceControl<TSpeedButton>(this, this, names.first, left, 42, 26, 24);
    (*button)->SetHint(tcs(names.second));
    (*button)->Tag = tag--;
    (*button)->SetEnabled(false);
    (*button)->OnClick = [this](TObject* s) { btn_FindNameClick(s); };
    left -= 28;
  }
  cb_IncSrch = PlaceCaptioned<TCheckBox>(this, this, "cb_IncSrch", "جستجوي بلادرنگ", w - 150, 74, 140);
  cb_IncSrch->SetChecked(true);
  rg_Order = PlaceControl<TRadioGroup>(this, this, "rg_Order", 10, 70, 200, 44);
  rg_Order->SetCaption(tcs("ترتيب"));
  rg_Order->SetColumns(2);
  rg_Order->Items()->Add(tcs("شماره"));
  rg_Order->Items()->Add(tcs("نام"));
  rg_Order->SetItemIndex(0);
  lbl_Month = PlaceCaptioned<TLabel>(this, this, "lbl_Month", "مقادیر ثابت تعریف شده در", w - 160, 124, 150);
  cb_Month = PlaceControl<TComboBox>(this, this, "cb_Month", 10, 122, w - 180, 24);
  cb_Month->SetStyle(csDropDownList);
  lbl_Res = PlaceCaptioned<TLabel>(this, this, "lbl_Res", "يافتهها", w - 130, 154, 120);
  lb_Res = PlaceControl<TListBox>(this, this, "lb_Res", 10, 176, w - 20, h - 226);
  AddOkCancel(this, w, h, btn_OK, btn_Cancel);
  SetActiveControl(edt_Num);

  // The handlers are attached after the controls have their starting values, so setting those
  // values cannot run a search or a reload on a dialog that has no data yet.
  edt_Num->OnChange = [this](TObject* s) { edt_NumChange(s); };
  edt_SrchStr->OnChange = [this](TObject* s) { edt_SrchStrChange(s); };
  edt_SrchStr->OnKeyDown = [this](TObject* s, quint16& key, TShiftState shift) { edt_SrchStrKeyDown(s, key, shift); };
  // While the name is searched Enter steps to the next match, not OK.
  edt_SrchStr->OnEnter = [this](TObject*) { btn_OK->SetDefault(false); };
  edt_SrchStr->OnExit = [this](TObject*) { btn_OK->SetDefault(true); };
  cb_IncSrch->OnClick = [this](TObject* s) { cb_IncSrchClick(s); };
  cb_Month->OnChange = [this](TObject* s) { cb_MonthChange(s); };
  rg_Order->OnClick = [this](TObject* s) { rg_OrderClick(s); };
  // A click in the list turns on multiple selection, and typing a number turns it off again in
  // edt_NumChange; SelectedNumbers therefore handles both modes.
  lb_Res->OnClick = [this](TObject*) { lb_Res->SetMultiSelect(true); };
  lb_Res->OnDblClick = [this](TObject*) { SetModalResult(mrOk); };
  OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
}

// Takes the latest table at or before the month: with tables for months 3 and 7, asking for 5
// loads 3. A month of 0 or less takes the latest table of all.
void TWTCSelDlg::LoadConstantsForMonth(int month) {
  TAccCltApp& a = tcsApp();
  // The month goes in as a number; "top 1" is the portable limit.
  if (month > 0)
    a.OpenReqSQL(QStringLiteral("sp_Month, sp_TC from _WSysPrgs where (sp_TC is not null) and (sp_Month <= ?) "
                                "order by sp_Month desc limit 1"),
                 {QVariant(month)});
  else
    a.OpenReqSQL(
        QStringLiteral("sp_Month, sp_TC from _WSysPrgs where (sp_TC is not null) order by sp_Month desc limit 1"));
  TOrvaCDS* ds = a.ReqCDS();
  if (ds->IsEmpty()) {
    ds->Close();
    if (month <= 0)
      throw Exception(tcs(SWTCNoTableAtAll));
    throw Exception(tcs(SWTCNoTableForMonth).replace(QStringLiteral("%s"), a.GetWageMonthText(month)));
  }
  // Month becomes the month of the table found, which may be earlier than the one asked for;
  // fillMonths relies on this to select the right line.
  Month = ds->GetFieldInt(QStringLiteral("sp_Month"));
  const QString text = ds->GetFieldStr(QStringLiteral("sp_TC"));
  ds->Close();
  TWConsts consts;
  consts.LoadFromXMLText(text);
  for (int i = 0; i < consts.Count(); ++i)
    List.Add(std::make_unique<TTCInf>(*consts.Items(i), i));
}

void TWTCSelDlg::fillMonths() {
  TAccCltApp& a = tcsApp();
  a.OpenReqSQL(QStringLiteral("sp_Month from _WSysPrgs where sp_TC is not null order by sp_Month"));
  TOrvaCDS* ds = a.ReqCDS();
  std::vector<int> months;
  for (ds->First(); !ds->Eof(); ds->Next())
    months.push_back(ds->GetFieldInt(QStringLiteral("sp_Month")));
  ds->Close();
  cb_Month->Items()->Clear();
  int index = 0;
  for (size_t i = 0; i < months.size(); ++i) {
    // The object slot carries the month number itself, cast to a pointer, so it must not be
    // dereferenced or freed. cb_MonthChange casts it back.
    cb_Month->Items()->AddObject(a.GetWageMonthText(months[i]), reinterpret_cast<TObject*>(qintptr(months[i])));
    if (months[i] == Month)
      index = int(i);
  }
  // The handler is detached while the line is set, so that showing the loaded month cannot start
  // another reload through cb_MonthChange.
  const TNotifyEvent change = cb_Month->OnChange;
  cb_Month->OnChange = nullptr;
  cb_Month->SetItemIndex(months.empty() ? -1 : index);
  cb_Month->OnChange = change;
}

// Rebuilds the box in List order and renumbers the constants. With showAll the filter is dropped
// first; otherwise hidden constants are skipped.
void TWTCSelDlg::fillList(bool showAll) {
  lb_Res->Items()->BeginUpdate();
  lb_Res->Clear();
  int next = 0;
  for (int i = 0; i < List.Count(); ++i) {
    TTCInf* c = List.Items(i);
    if (showAll)
      c->Visible = true;
    if (!c->Visible) {
      c->ListIndex = -1;
      continue;
    }
    // The counter advances only with a line added, so ListIndex equals the line in the box: three
    // constants with the second hidden get 0, -1 and 1.
    c->ListIndex = next++;
    lb_Res->Items()->Add(tcsLine(*c));
  }
  lb_Res->Items()->EndUpdate();
}

void TWTCSelDlg::Reload(bool monthChanged) {
  List.Clear();
  LoadConstantsForMonth(Month);
  fillList(true);
  // The width is measured while every constant is listed, so the scroll range also suits any
  // filtered subset shown later.
  int widest = 0;
  for (int i = 0; i < lb_Res->Count(); ++i)
    widest = std::max(widest, lb_Res->fontMetrics().horizontalAdvance(lb_Res->Items()->Strings(i)));
  lb_Res->SetScrollWidth(widest + 12);
  // The months are read once, and only after the load, since that settles Month. A later change of
  // month brings constants in table order and unfiltered, so the chosen order and the typed search
  // are applied again.
  if (firstLoad_) {
    firstLoad_ = false;
    fillMonths();
  } else if (monthChanged) {
    rg_OrderClick(rg_Order);
    edt_SrchStrChange(edt_SrchStr);
  }
}

// The typed text is read as the names are, keheh and yeh in their Arabic
// forms: typed on a Persian keyboard it would otherwise never match a name
// holding either letter.
QString TWTCSelDlg::mask() const {
  QString m = ArabicizeKafYeh(edt_SrchStr->GetText());
  // Spaces become wildcards, so "ab cd" gives "*ab*cd*" and finds both parts in that order with
  // anything between them. A * or ? typed by the user also acts as a wildcard.
  m.replace(QLatin1Char(' '), QLatin1Char('*'));
  return QLatin1Char('*') + m + QLatin1Char('*');
}

// Matches the typed digits as a prefix and takes the lowest visible number, whatever the sort
// order: among 21, 2 and 20, typing "2" picks 2 and "21" picks 21. Hidden constants are passed
// over because they have no line to select.
void TWTCSelDlg::edt_NumChange(TObject*) {
  lbl_NotFound->SetVisible(false);
  lb_Res->SetMultiSelect(false);
  const QString text = edt_Num->GetText().trimmed();
  if (text.isEmpty())
    return;
  const TTCInf* best = nullptr;
  for (int i = 0; i < List.Count(); ++i) {
    const TTCInf* c = List.Items(i);
    if (c->Visible && QString::number(c->Num).startsWith(text) && (!best || c->Num < best->Num))
      best = c;
  }
  if (best)
    lb_Res->SetItemIndex(best->ListIndex);
  else
    lbl_NotFound->SetVisible(true);
}

void TWTCSelDlg::edt_SrchStrChange(TObject*) {
  const QString text = edt_SrchStr->GetText();
  if (text.isEmpty()) {
    fillList(true);
    return;
  }
  // Without incremental search, typing leaves the list as it is and FindName does the searching on
  // request.
  if (!cb_IncSrch->Checked())
    return;
  const QString m = mask();
  for (int i = 0; i < List.Count(); ++i)
    List.Items(i)->Visible = MatchWildcard(ArabicizeKafYeh(List.Items(i)->Name), m, QLatin1Char('?'), QLatin1Char('*'));
  fillList(false);
}

void TWTCSelDlg::FindName(bool forward) {
  const int count = lb_Res->Count();
  if (count == 0 || edt_SrchStr->GetText().isEmpty())
    return;
  const QString m = mask();
  const int current = lb_Res->ItemIndex();
  int line = current < 0 ? 0 : current + (forward ? 1 : -1);
  for (; line >= 0 && line < count; line += forward ? 1 : -1)
    for (int i = 0; i < List.Count(); ++i) {
      const TTCInf* c = List.Items(i);
      if (c->ListIndex == line && MatchWildcard(ArabicizeKafYeh(c->Name), m, QLatin1Char('?'), QLatin1Char('*'))) {
        lb_Res->SetItemIndex(line);
        return;
      }
    }
}

void TWTCSelDlg::btn_FindNameClick(TObject* Sender) {
  const auto* b = dynamic_cast<TComponent*>(Sender);
  const int tag = b ? b->Tag : 1;
  if (tag == 3)
    lb_Res->SetItemIndex(-1);
  FindName(tag != 2);
}

void TWTCSelDlg::edt_SrchStrKeyDown(TObject*, quint16& key, TShiftState shift) {
  if (shift != 0)
    return;
  // Enter is consumed here only in stepping mode. Down moves to the list in both modes, but picks
  // the first line only in incremental mode, so a match found by stepping is kept.
  if (key == kTcsEnter && !cb_IncSrch->Checked()) {
    FindName(true);
    key = 0;
  } else if (key == kTcsDown) {
    if (cb_IncSrch->Checked() && lb_Res->Count() > 0)
      lb_Res->SetItemIndex(0);
    lb_Res->SetFocus();
    key = 0;
  }
}

void TWTCSelDlg::cb_IncSrchClick(TObject*) {
  const bool stepping = !cb_IncSrch->Checked();
  for (TSpeedButton* b : {btn_FindTop, btn_FindPrior, btn_FindNext})
    b->SetEnabled(stepping);
  // Switching incremental search on filters by the text already typed; switching it off leaves the
  // lines as they are.
  if (!edt_SrchStr->GetText().isEmpty())
    edt_SrchStrChange(edt_SrchStr);
}

void TWTCSelDlg::cb_MonthChange(TObject*) {
  const int i = cb_Month->ItemIndex();
  if (i < 0)
    return;
  Month = int(reinterpret_cast<qintptr>(cb_Month->Items()->Objects(i)));
  Reload(true);
}

// The refill has to follow the sort to renumber the lines, and it keeps the current filter. Item 1
// of the group is the name order.
void TWTCSelDlg::rg_OrderClick(TObject*) {
  List.Sort(rg_Order->ItemIndex() == 1);
  fillList(false);
}

// Goes line by line rather than through List, so the numbers follow the displayed order: lines
// showing 12 and then 1 give {12, 1}.
QList<int> TWTCSelDlg::SelectedNumbers() const {
  QList<int> out;
  for (int line = 0; line < lb_Res->Count(); ++line) {
    const bool chosen = lb_Res->MultiSelect() ? lb_Res->Selected(line) : line == lb_Res->ItemIndex();
    if (!chosen)
      continue;
    for (int i = 0; i < List.Count(); ++i)
      if (List.Items(i)->ListIndex == line)
        out << List.Items(i)->Num;
  }
  return out;
}

// Only a close with mrOk is checked; it is refused, with a message, when there is neither a
// current line nor a selected one.
void TWTCSelDlg::FormCloseQuery(TObject*, bool& canClose) {
  if (ModalResult() != mrOk)
    return;
  const int current = lb_Res->ItemIndex();
  if ((current >= 0 && current < lb_Res->Count()) || lb_Res->SelCount() > 0)
    return;
  canClose = false;
  ShowMessageDlg(tcs(SWTCNothingChosen), mtError, MsgBtn(mbOK));
}

// Month must be set before Reload, which loads by it. The chosen numbers are appended to result,
// so entries already there stay in front.
bool TWTCSelDlg::SelectConstants(int month, QList<int>& result) {
  return RunDialog<TWTCSelDlg>(
      [&](TWTCSelDlg* d) {
        d->Month = month;
        d->Reload(false);
      },
      [&](TWTCSelDlg* d) { result << d->SelectedNumbers(); });
}
