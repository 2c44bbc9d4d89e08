/*
 * Collects print choices in dialogs and turns them into report data. For the calendar body,
 * PrintCalendarBody makes a template and a dialog; the dialog takes its defaults from the calling
 * form and hands the chosen range and options to the template, which builds its rows from year
 * objects and sets page breaks as the report moves from row to row. The notes and occasions
 * dialogs make no rows: they turn check boxes and dates into a WHERE text for the template's
 * dataset. In each dialog ApplySetup runs CheckSetup first, so an invalid choice throws before the
 * template is touched.
 */
#include "office/calendar/ui/CalenPrint.h"

#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "office/calendar/ui/CalenLists.h"
#include "office/calendar/ui/CalenYear.h"
#include "office/calendar/ui/CalenderForm.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"

VIVUR_DEFINE_CLASS(TCalBodyPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TCalBodyPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TCalBodyPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TCalBodyPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TCalNotesPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TCalNotesPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TCalOccPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TCalOccPrnDlg>&) {})

namespace {

// The page of a print dialog's own conditions, first and shown.
TTabSheet* conditionsPage(TZpdPrintDlg* dlg) {
  // The dialog owns the page. The page joins its page control before it gets an index, since the
  // index is a position within that control.
  auto* page = Create<TTabSheet>(dlg);
  page->SetName(QStringLiteral("ts_Conditions"));
  page->SetPageControl(dlg->PageCtrl);
  page->SetPageIndex(0);
  page->SetCaption(QStringLiteral("شرايط"));
  dlg->PageCtrl->SetActivePage(page);
  return page;
}

// The owner is the parent's owner, not the parent itself. A box inside a group box therefore still
// belongs to the dialog, so the parent passed in must have an owner.
TCheckBox* checkBox(TWinControl* parent, const QString& name, const QString& caption, int top, bool checked) {
  auto* b = Create<TCheckBox>(parent->Owner());
  b->SetName(name);
  b->SetParent(parent);
  b->SetBounds(16, top, 330, 20);
  b->SetCaption(caption);
  b->SetChecked(checked);
  return b;
}

// Makes a label and its edit as a pair: the label starts at left, the edit 84 to the right of it.
// The label sits 3 lower so that its text lines up with the edit's. Only the edit is named and
// returned.
TZfdDateEdit* dateEdit(TWinControl* parent, const QString& name, const QString& caption, int left, int top) {
  auto* l = Create<TLabel>(parent->Owner());
  l->SetParent(parent);
  l->SetBounds(left, top + 3, 80, 20);
  l->SetCaption(caption);
  auto* e = Create<TZfdDateEdit>(parent->Owner());
  e->SetName(name);
  e->SetParent(parent);
  e->SetBounds(left + 84, top, 100, 24);
  return e;
}

// The date an edit holds, 0 when it is empty.
TDateTime editDate(TZfdDateEdit* e) { return e->GetText().trimmed().isEmpty() ? 0 : std::trunc(e->GetDate()); }

// Parts joined by a separator, the leading one cut off.
QString joined(const QStringList& parts, const char* separator) { return parts.join(QString::fromLatin1(separator)); }

}  // namespace

// ---- the body template ----

TCalBodyPrnTmpl::TCalBodyPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, false, 1, CalenApp().GetCalenBodyMDDef(), CalenApp().SingleMDCDS(), CalenApp().SingleZpdCDS(),
                      nullptr, CalenApp().dd_CalenBody) {
  // No table: the dataset is made on the client from its definition.
  DynCDS->ProviderName.clear();
}

// The last date comes before the first one, and both have the same type, so a swap compiles; fill
// would then find first_ after last_ and produce no rows. Call this before the data is opened,
// because an open dataset is not filled again.
void TCalBodyPrnTmpl::SetBodyOptions(bool onlyDaysWithNotes, bool weeklyPages, TDateTime lastDate,
                                     TDateTime firstDate) {
  onlyNotes_ = onlyDaysWithNotes;
  // Days with notes can lie weeks apart, so weekly paging is dropped when only they are printed,
  // even if the caller asks for both.
  weekly_ = weeklyPages && !onlyDaysWithNotes;
  first_ = std::trunc(firstDate);
  last_ = std::trunc(lastDate);
}

// The flag is ignored and false is passed on in every case.
void TCalBodyPrnTmpl::PrepareTheReport(bool) {
  // The rows come from the client's years: they are there before a
  // background run starts.
  TSimpleTemplate::PrepareTheReport(false);
}

// Fills once: a call from a thread or with the dataset already open does nothing. The order
// matters, as the fields must be marked as used before the dataset is created from the definition,
// and the validators must be gone before fill writes the first date.
void TCalBodyPrnTmpl::OpenData(bool inThread) {
  if (inThread || DynCDS->Active())
    return;
  // Every field of a day is filled, whatever the column set shows.
  TDataSetDef* def = DynCDS->RuntimeDataDef()->_DataSetDef();
  for (int i = 0; i < def->Fields()->Count(); ++i)
    def->UseFieldByName(def->Fields()->GetItem(i)->FieldName, true);
  DynCDS->OpenOrCreate();
  // The rows are the calendar's own days: a date field's holiday question
  // has nothing to ask of them.
  for (int i = 0; i < DynCDS->Fields().Count(); ++i)
    DynCDS->Fields()[i]->OnValidate = nullptr;
  fill();
}

// Appends one row per day from first_ to last_, both included. With only days with notes chosen,
// the other days leave no row, so the result can be empty.
void TCalBodyPrnTmpl::fill() {
  TOrvaCltApp& app = CalenApp();
  // The list is chosen in order: the one set on the template, the application's, then a temporary
  // one. The temporary list needs its user number handler because loading a year reads that user's
  // notes, and it must live until the loop ends since year points into it.
  TCalenYearList* years = Years ? Years : dynamic_cast<TCalenYearList*>(app.CalenYearList);
  std::unique_ptr<TCalenYearList> own;
  if (!years) {
    own = std::make_unique<TCalenYearList>(&app);
    own->OnGetUserNum = [&app] { return app.GetUserInf().Num; };
    years = own.get();
  }
  const bool latin = years->IsLatin();
  const QStringList& lunarMonths = LunarMonthNames();
  auto set = [this](const char* name, const QVariant& v) { DynCDS->FieldByName(QString::fromLatin1(name))->SetAsVariant(v); };
  TCalenYear* year = nullptr;
  int index = 0;
  // The year number follows the display calendar, Christian or solar, because the list stores its
  // years by that number.
  for (TDateTime d = first_; d <= last_; d += 1) {
    int y = 0, m = 0, dd = 0;
    if (latin)
      DecodeDate(d, y, m, dd);
    else
      y = SolarYearOf(DateTimeToSolar(d));
    // The year and the day index are looked up only when the year number changes; within a year
    // the index just moves on by one. In a Christian calendar 31 December 2023 has index 365, and
    // the next day brings year 2024 and a fresh index of 1.
    if (!year || year->Year != y) {
      year = years->GetYear(y);
      index = year->DayIndexOfDate(d);
    } else {
      ++index;
    }
    // The index has already moved on at this point, so skipping a day below does not put later
    // days out of step.
    const TCalenDay& day = year->Day(index);
    // NoteKind is tested rather than the text, so a day whose note has no text is still printed.
    if (onlyNotes_ && day.NoteKind == 0)
      continue;
    DynCDS->Append();
    set("cb_DayNum", index);
    set("cb_SolarDate", double(d));
    set("cb_ChristianDate", double(d));
    set("cb_IsHoliday", year->IsHolidayDay(index));
    set("cb_IsToday", year->IsToday(index));
    set("cb_Occasions", day.Occasions);
    set("cb_Notes", day.Notes);
    // Without lunar data, or with a month outside 1 to 12, the lunar fields stay unset. Months
    // count from 1 and the name list from 0, hence the minus one.
    if (year->HasLunar && day.LunarMonth >= 1 && day.LunarMonth <= 12) {
      set("cb_LunarDay", day.LunarDay);
      set("cb_LunarMonth", day.LunarMonth);
      set("cb_LunarYear", day.LunarYear);
      set("cb_LunarDate", FormatV(QStringLiteral("%d %s %d"), day.LunarDay, lunarMonths.value(day.LunarMonth - 1),
                                  day.LunarYear));
    }
    DynCDS->Post();
  }
  // Appending leaves the dataset on its last row; the report has to start from the first.
  DynCDS->First();
}

// Clears a break left by an earlier pass, so the first row does not open a new page whatever its
// weekday.
void TCalBodyPrnTmpl::DSFirst(TDataSet* dataSet) {
  TSimpleTemplate::DSFirst(dataSet);
  if (DetailBand)
    DetailBand->ForceNewPage = false;
}

// Sets the break for the row just reached, after the base class has handled the move. With weekly
// pages and a range starting on a Wednesday, the first page holds the days up to the end of that
// week and the next page opens with the new week's first day.
void TCalBodyPrnTmpl::DSNext(TDataSet* dataSet) {
  TSimpleTemplate::DSNext(dataSet);
  if (!DetailBand || dataSet != DynCDS.get())
    return;
  // Starts as false for each row, so the band drops the break again on the second day of a week
  // and at the end of the data.
  bool newPage = false;
  if (weekly_ && !dataSet->Eof()) {
    const TDateTime d = dataSet->FieldByName(QStringLiteral("cb_SolarDate"))->AsDateTime();
    // Saturday opens the solar week, Sunday the Christian one.
    newPage = CalenApp().IsLatinCalendar() ? DayOfWeek(d) == 1 : SolarDayOfWeek(DateTimeToSolar(d)) == 1;
  }
  DetailBand->ForceNewPage = newPage;
}

// ---- the body dialog ----

TCalBodyPrnDlg::TCalBodyPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

// Builds the controls in code. The first check box gets an empty caption here; LoadSetup supplies
// its text.
void TCalBodyPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetCaption(QStringLiteral("چاپ تقويم"));
  ts_Conditions = conditionsPage(this);
  edt_From = dateEdit(ts_Conditions, QStringLiteral("edt_From"), QStringLiteral("محدوده تاريخ - از"), 16, 16);
  edt_To = dateEdit(ts_Conditions, QStringLiteral("edt_To"), QStringLiteral("تا"), 210, 16);
  cb_OnlyDaysWithNotesZrd = checkBox(ts_Conditions, QStringLiteral("cb_OnlyDaysWithNotesZrd"), QString(), 56, false);
  cb_Weekly = checkBox(ts_Conditions, QStringLiteral("cb_Weekly"), QStringLiteral("هر هفته در يك صفحه چاپ شود"), 84,
                       false);
  // Choosing only days with notes unticks and disables the weekly box, so the dialog shows the
  // same exclusion that SetBodyOptions enforces.
  cb_OnlyDaysWithNotesZrd->OnClick = [this](TObject*) {
    if (cb_OnlyDaysWithNotesZrd->Checked())
      cb_Weekly->SetChecked(false);
    cb_Weekly->SetEnabled(!cb_OnlyDaysWithNotesZrd->Checked());
  };
}

// Falls back to the current year when the caller is not a calendar form or has no year loaded.
// Both edits are switched to the display calendar before they get their dates.
void TCalBodyPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TOrvaCltApp& app = CalenApp();
  const bool latin = app.IsLatinCalendar();
  auto* form = dynamic_cast<TCalenderForm*>(callingFrame);
  int year = form && form->Year() ? form->Year()->Year : app.GetCalenYear(Date());
  for (TZfdDateEdit* e : {edt_From, edt_To})
    e->SetLatinDate(latin);
  if (latin) {
    edt_From->SetDate(EncodeDate(year, 1, 1));
    edt_To->SetDate(EncodeDate(year, 12, 31));
  } else {
    edt_From->SetDate(SolarToDateTime(StartOfSolarYear(year)));
    edt_To->SetDate(SolarToDateTime(EndOfSolarYear(year)));
  }
  cb_OnlyDaysWithNotesZrd->SetCaption(FormatV(QStringLiteral("فقط روزهايي كه %s دارند چاپ شوند"),
                                              QStringLiteral("يادداشت يا هشدار")));
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
}

// Both ends are required because fill walks from one to the other. Equal dates pass and give a
// single day.
void TCalBodyPrnDlg::CheckSetup() {
  const TDateTime from = editDate(edt_From), to = editDate(edt_To);
  if (from == 0 || to == 0 || from > to)
    throw Exception(u(SCalenBodyDatesError));
  TZpdPrintDlg::CheckSetup();
}

void TCalBodyPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  CheckSetup();
  // A target of another type gets no body options, but the base class still applies its own setup
  // to it.
  if (auto* body = dynamic_cast<TCalBodyPrnTmpl*>(tpl))
    body->SetBodyOptions(cb_OnlyDaysWithNotesZrd->Checked(), cb_Weekly->Checked(), editDate(edt_To),
                         editDate(edt_From));
  TZpdPrintDlg::ApplySetup(tpl);
}

// ---- the notes dialog ----

TCalNotesPrnDlg::TCalNotesPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

// All boxes start ticked, so the dialog passes its user and kind checks without any change.
void TCalNotesPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetCaption(QStringLiteral("چاپ يادداشتها و هشدارهاي تقويم"));
  ts_Conditions = conditionsPage(this);
  cb_SingleUser = checkBox(ts_Conditions, QStringLiteral("cb_SingleUser"),
                           QStringLiteral("يادداشتهاي شخصي (مربوط به يك كاربر) چاپ شوند"), 12, true);
  cb_AllUsers = checkBox(ts_Conditions, QStringLiteral("cb_AllUsers"),
                         QStringLiteral("يادداشتهاي عمومي (مربوط به تمام كاربران) چاپ شوند"), 36, true);
  edt_From = dateEdit(ts_Conditions, QStringLiteral("edt_From"), QStringLiteral("محدوده تاريخ - از"), 16, 66);
  edt_To = dateEdit(ts_Conditions, QStringLiteral("edt_To"), QStringLiteral("تا"), 210, 66);
  auto* group = Create<TGroupBox>(this);
  group->SetParent(ts_Conditions);
  group->SetBounds(8, 100, 360, 160);
  group->SetCaption(QStringLiteral(" نوع و اولويت "));
  const char* kinds[] = {"يادداشت عادي", "هشدار - اولويت كم", "هشدار - اولويت متوسط", "هشدار - اولويت زياد",
                         "هشدار - اولويت خيلي زياد"};
  TCheckBox** boxes[] = {&cb_0, &cb_1, &cb_2, &cb_3, &cb_4};
  // The position in the array is the cn_AlertKind value that WhereText tests, so the order of
  // boxes and captions must not change. The tops run from 20 to 124 in steps of 26.
  for (int k = 0; k < 5; ++k)
    *boxes[k] = checkBox(group, QStringLiteral("cb_%1").arg(k), u(kinds[k]), 20 + 26 * k, true);
}

// Without a notes frame, or with a frame whose day is 0, both edits are emptied, which WhereText
// reads as no date limit.
void TCalNotesPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  auto* frame = dynamic_cast<TCalNotesFrame*>(callingFrame);
  for (TZfdDateEdit* e : {edt_From, edt_To}) {
    if (frame && frame->Day() != 0)
      e->SetDate(SolarToDateTime(frame->Day()));
    else
      e->SetText(QString());
  }
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
}

// Either date may be empty here, giving a range open at that end; the order is checked only when
// both are set. At least one user box and one kind box must be ticked, since WhereText would
// otherwise join an empty condition into its text.
void TCalNotesPrnDlg::CheckSetup() {
  const TDateTime from = editDate(edt_From), to = editDate(edt_To);
  if (from != 0 && to != 0 && from > to)
    throw Exception(u(SCalenNotesDatesError));
  if (!cb_SingleUser->Checked() && !cb_AllUsers->Checked())
    throw Exception(u(SCalenNotesNoUsers));
  if (!cb_0->Checked() && !cb_1->Checked() && !cb_2->Checked() && !cb_3->Checked() && !cb_4->Checked())
    throw Exception(u(SCalenNotesNoKinds));
  TZpdPrintDlg::CheckSetup();
}

// Joins up to three conditions with "and": whose notes, which dates and which kinds. The date part
// is left out when both edits are empty.
QString TCalNotesPrnDlg::WhereText() const {
  // Derived from the row: month-day, and the full date of a dated note
  // (null for a yearly one).
  const QString md = QStringLiteral("(cn_Month * 100 + cn_Day)");
  // In SQL a sum with a null in it is null, so a note without a year makes this whole expression
  // null. That one test tells yearly notes from dated ones.
  const QString ymd = QStringLiteral("(cn_Year * 10000 + cn_Month * 100 + cn_Day)");
  const QString owner = QStringLiteral("cn_AlertUserNum");
  QStringList users;
  if (cb_AllUsers->Checked())
    users << FormatV(QStringLiteral("(%s is Null)"), owner);
  if (cb_SingleUser->Checked())
    users << FormatV(QStringLiteral("(%s = %d)"), owner, CalenApp().GetUserInf().Num);
  // Two user conditions need brackets around their "or", because "and" binds tighter and more
  // conditions follow.
  QString where = users.size() == 2 ? QStringLiteral("(") + joined(users, " or ") + QStringLiteral(")") : users.value(0);

  const TDateTime from = editDate(edt_From), to = editDate(edt_To);
  if (from != 0 || to != 0) {
    // Gives both codes of a date in the solar calendar, in which the notes are stored. For 15 Mehr
    // 1402 (month 7) they are 715 and 14020715. An empty date gives 0 for both, which means no
    // limit at that end.
    auto codes = [](TDateTime d, int& mdCode, int& ymdCode) {
      mdCode = ymdCode = 0;
      if (d == 0)
        return;
      int y = 0, m = 0, day = 0;
      DecodeSolarDate(DateTimeToSolar(d), y, m, day);
      mdCode = m * 100 + day;
      ymdCode = y * 10000 + mdCode;
    };
    int md1, ymd1, md2, ymd2;
    codes(from, md1, ymd1);
    codes(to, md2, ymd2);
    QString yearly = FormatV(QStringLiteral("(%s is Null)"), ymd);
    // A closed range of 365 days or more takes every yearly note, so month and day are not
    // compared. An open range does not count as long and keeps its one limit.
    if (!(from != 0 && to != 0 && to - from + 1 >= 365)) {
      QStringList mds;
      if (md1 != 0)
        mds << FormatV(QStringLiteral("(%s >= %d)"), md, md1);
      if (md2 != 0)
        mds << FormatV(QStringLiteral("(%s <= %d)"), md, md2);
      // A range that crosses the new year has an end code below its start code. From 20 Esfand to
      // 10 Farvardin the codes are 1220 and 110, and a yearly note fits if it is at or after 1220
      // or at or before 110; "and" would match nothing. Within one year, say 110 to 220, both
      // limits must hold.
      yearly = QStringLiteral("(") + yearly + QStringLiteral(" and (") + joined(mds, md2 < md1 ? " or " : " and ") +
               QStringLiteral("))");
    }
    // Full dates keep their order across the new year, so these limits are always joined with
    // "and".
    QStringList dated;
    if (ymd1 != 0)
      dated << FormatV(QStringLiteral("(%s >= %d)"), ymd, ymd1);
    if (ymd2 != 0)
      dated << FormatV(QStringLiteral("(%s <= %d)"), ymd, ymd2);
    where += QStringLiteral(" and (") + yearly + QStringLiteral(" or (") + joined(dated, " and ") + QStringLiteral("))");
  }

  QStringList kinds;
  const TCheckBox* boxes[] = {cb_0, cb_1, cb_2, cb_3, cb_4};
  for (int k = 0; k < 5; ++k)
    if (boxes[k]->Checked())
      kinds << FormatV(QStringLiteral("(%s = %d)"), QStringLiteral("cn_AlertKind"), k);
  return where + QStringLiteral(" and (") + joined(kinds, " or ") + QStringLiteral(")");
}

// The WHERE text is set before the base class applies its part, and only on a print template.
void TCalNotesPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  CheckSetup();
  if (auto* t = dynamic_cast<TPrnTemplate*>(tpl))
    t->DynCDS->SetWhereStr(WhereText());
  TZpdPrintDlg::ApplySetup(tpl);
}

// ---- the occasions dialog ----

TCalOccPrnDlg::TCalOccPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

// The three type boxes sit in the group, while the holiday box stands outside it because it
// narrows the result instead of adding a type.
void TCalOccPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetCaption(QStringLiteral("چاپ فهرست مناسبتهاي تقويم"));
  ts_Conditions = conditionsPage(this);
  auto* group = Create<TGroupBox>(this);
  group->SetParent(ts_Conditions);
  group->SetBounds(8, 8, 360, 110);
  group->SetCaption(QStringLiteral(" انواع مناسبت "));
  cb_Solar = checkBox(group, QStringLiteral("cb_Solar"), QStringLiteral("شمسي"), 20, true);
  cb_Christian = checkBox(group, QStringLiteral("cb_Christian"), QStringLiteral("ميلادي"), 46, true);
  cb_Lunar = checkBox(group, QStringLiteral("cb_Lunar"), QStringLiteral("قمري"), 72, true);
  cb_Holiday = checkBox(ts_Conditions, QStringLiteral("cb_Holiday"), QStringLiteral("فقط مناسبتهاي تعطيل چاپ شوند"), 130,
                        false);
}

// With no type ticked, WhereText would have no type condition to build on.
void TCalOccPrnDlg::CheckSetup() {
  if (!cb_Solar->Checked() && !cb_Christian->Checked() && !cb_Lunar->Checked())
    throw Exception(u(SCalenOccNoTypes));
  TZpdPrintDlg::CheckSetup();
}

// The array position is the co_CalenType value: 0 solar, 1 Christian, 2 lunar. With solar and
// lunar ticked the text is "(co_CalenType = 0) or (co_CalenType = 2)".
QString TCalOccPrnDlg::WhereText() const {
  QStringList types;
  const TCheckBox* boxes[] = {cb_Solar, cb_Christian, cb_Lunar};
  for (int t = 0; t < 3; ++t)
    if (boxes[t]->Checked())
      types << FormatV(QStringLiteral("(%s = %d)"), QStringLiteral("co_CalenType"), t);
  QString where = joined(types, " or ");
  // The types are bracketed before the holiday test is added; without brackets "and" would bind to
  // the last type only and let the other types' ordinary days through.
  if (cb_Holiday->Checked())
    where = QStringLiteral("(") + where + QStringLiteral(")") +
            FormatV(QStringLiteral(" and (%s = 1)"), QStringLiteral("co_IsHoliday"));
  return where;
}

void TCalOccPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  CheckSetup();
  if (auto* t = dynamic_cast<TPrnTemplate*>(tpl))
    t->DynCDS->SetWhereStr(WhereText());
  TZpdPrintDlg::ApplySetup(tpl);
}

// ---- the calendar window's print ----

void PrintCalendarBody(TCalenderForm* form) {
  CalenApp().RequireRight(5);
  TPrnTemplate* tmpl = Create<TCalBodyPrnTmpl>(nullptr);
  // The guard holds a reference to the pointer, not a copy, so on leaving it looks at the current
  // value of tmpl and frees nothing if that is null. It covers a cancelled dialog and an exception
  // alike.
  struct Guard {
    TPrnTemplate*& t;
    ~Guard() {
      if (t)
        t->Free();
    }
  } guard{tmpl};
  auto* dlg = Create<TCalBodyPrnDlg>(nullptr);
  int mode = PrnModeCancel;
  // The dialog has no guard of its own, so it is freed here on an exception and below on the
  // normal path. ApplySetup belongs inside the block because its check can throw.
  try {
    dlg->LoadSetup(form, tmpl);
    mode = dlg->ShowModal();
    if (mode != PrnModeCancel)
      dlg->ApplySetup(tmpl);
  } catch (...) {
    dlg->Free();
    throw;
  }
  dlg->Free();
  if (mode == PrnModeCancel)
    return;
  // A preview or a background print takes the template over.
  RunPrnTemplate(tmpl, mode);
}
