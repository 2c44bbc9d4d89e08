// The calendar's lists (notes, occasions, lunar years) and prints, offscreen,
// over a real server module on both backends, locally and over HTTP.
#include "office/calendar/ui/CalenLists.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "office/calendar/ui/CalenPrint.h"
#include "office/calendar/ui/CalenderForm.h"
#include "office/calendar/ui/tests/CalenFixture.h"
#include "platform/print/Printers.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/ParentMainForm.h"
#include "ui/main/MainCommands.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>

namespace {

class CalenListsTest : public CalenYearsTest {
 protected:
  void TearDown() override {
    for (TComponent* c : made)
      c->Free();
    made.clear();
    TCalenderForm::ShowDayNotesEditor = {};
    TCalenderForm::PrintCalendar = {};
    CalenYearsTest::TearDown();
  }
  template <typename T>
  T* keep(T* c) {
    made.push_back(c);
    return c;
  }
  TCalNotesFrame* notesOf(int y, int m, int d) {
    auto* f = keep(Create<TCalNotesFrame>(nullptr, nullptr, 0, EncodeSolarDate(y, m, d)));
    f->OpenData();
    return f;
  }
  static QStringList texts(TOrvaCDS* ds, const char* fieldName) {
    QStringList all;
    for (ds->First(); !ds->Eof(); ds->Next())
      all << ds->FieldByName(QString::fromLatin1(fieldName))->AsString();
    all.sort();
    return all;
  }
  static bool locate(TOrvaCDS* ds, const char* fieldName, const QString& value) {
    for (ds->First(); !ds->Eof(); ds->Next())
      if (ds->FieldByName(QString::fromLatin1(fieldName))->AsString() == value)
        return true;
    return false;
  }
  QStringList select(const QString& sql) {
    QStringList rows;
    list->ForEachRow(sql, {}, [&](TOrvaCDS& ds) { rows << ds.Fields()[0]->AsString(); });
    rows.sort();
    return rows;
  }
  // Answers the next message dialog with the given button.
  static ModalScript::Step answer(int result, QStringList* seen = nullptr) {
    return [result, seen](QWidget* w) {
      if (auto* m = dynamic_cast<TMessageForm*>(w)) {
        if (seen)
          *seen << m->Message->GetText();
        m->SetModalResult(result);
      }
    };
  }
  std::vector<TComponent*> made;
};

}  // namespace

// The day editor: the user's own notes and those for all users of the day,
// the day buttons across the year's start, a new note filled from the day
// and unchanged until typed in, and the owner rule without facility 2.
TEST_P(CalenListsTest, DayNotesEditor) {
  note(1403, 1, 1, me, 0, "من");
  note(QVariant(), 1, 1, QVariant(), 1, "همه");
  note(1403, 1, 1, other, 0, "ديگري");
  note(1403, 1, 2, me, 0, "فردا");
  note(1402, 12, 29, me, 0, "پارسال");
  TCalNotesFrame* f = notesOf(1403, 1, 1);
  TOrvaCDS* ds = f->DynCDS.get();
  EXPECT_EQ(texts(ds, "cn_Desc"), QStringList({t("من"), t("همه")}));
  EXPECT_EQ(f->NotesStatusText(), t("يادداشتها و هشدارهاي 1403/01/01"));
  EXPECT_FALSE(f->btn_FloatDock->Visible()) << "no main window";
  f->btn_PrevDay->Click();
  EXPECT_EQ(SolarDateToStr(f->Day()), QStringLiteral("1402/12/29"));
  EXPECT_EQ(f->NotesStatusText(), t("يادداشتها و هشدارهاي 1402/12/29"));
  EXPECT_EQ(texts(ds, "cn_Desc"), QStringList({t("پارسال")}));
  f->btn_NextDay->Click();
  f->btn_LastDay->Click();
  EXPECT_EQ(SolarDateToStr(f->Day()), QStringLiteral("1403/12/30"));
  f->btn_FirstDay->Click();
  EXPECT_EQ(SolarDateToStr(f->Day()), QStringLiteral("1403/01/01"));

  // A new row: the day's date, the user's own, a plain note, not changed.
  ds->Append();
  const struct {
    const char* field;
    int value;
  } filled[] = {{"cn_Year", 1403}, {"cn_Month", 1}, {"cn_Day", 1}, {"cn_AlertKind", 0}};
  for (const auto& c : filled)
    EXPECT_EQ(ds->FieldByName(QString::fromLatin1(c.field))->AsInteger(), c.value) << c.field;
  EXPECT_EQ(ds->FieldByName(QStringLiteral("cn_AlertUserNum"))->AsInteger(), me);
  EXPECT_FALSE(ds->Modified());
  ds->FieldByName(QStringLiteral("cn_Desc"))->SetAsString(t("تازه"));
  ds->Post();
  f->ApplyUpdates();
  EXPECT_EQ(ds->ChangeCount(), 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select cn_AlertUserNum from _CalenNotes where cn_Desc = ?"), {DbValue(t("تازه"))}).toInt(),
            me);

  // Without facility 2: a note for all users is neither changed nor deleted.
  cal->Denied = {2};
  ASSERT_TRUE(locate(ds, "cn_Desc", t("همه")));
  {
    ModalScript script;
    script.ThenMessage().ThenMessage();
    EXPECT_THROW(ds->Edit(), EAbort);
    EXPECT_THROW(ds->Delete(), EAbort);
    EXPECT_TRUE(script.Done());
  }
  // His own note: the question, No keeps it, Yes deletes it.
  ASSERT_TRUE(locate(ds, "cn_Desc", t("من")));
  EXPECT_NO_THROW(ds->Edit());
  ds->Cancel();
  for (int result : {mrNo, mrYes}) {
    QStringList seen;
    ModalScript script;
    script.Then(answer(result, &seen));
    if (result == mrNo)
      EXPECT_THROW(ds->Delete(), EAbort);
    else
      EXPECT_NO_THROW(ds->Delete());
    EXPECT_EQ(seen, QStringList({t(SDeleteNoteQuestion)}));
  }
  f->ApplyUpdates();
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _CalenNotes where cn_Desc = ?"), {DbValue(t("من"))}).toInt(), 0);
}

// The calendar window's F9: the modal editor of the selected day, whose
// new note the window shows at once with its marker; another user's
// window and select do not see it.
TEST_P(CalenListsTest, WindowReloadsTheEditedDay) {
  RegisterCalendarCommands(nullptr);
  ASSERT_TRUE(TCalenderForm::ShowDayNotesEditor);
  auto* form = keep(Create<TCalenderForm>(nullptr, false));
  form->Show();
  form->GoToSolarDay(EncodeSolarDate(1403, 2, 10));
  const int index = form->SelectedIndex();
  ModalScript script;
  script.Then([&](QWidget* w) {
    auto* host = dynamic_cast<TFloatChildForm*>(w);
    auto* f = host ? dynamic_cast<TCalNotesFrame*>(host->Frame) : nullptr;
    if (!f) {
      if (auto* form = dynamic_cast<TCustomForm*>(w))
        form->SetModalResult(mrCancel);
      return;
    }
    EXPECT_EQ(f->NotesStatusText(), t("يادداشتها و هشدارهاي 1403/02/10"));
    f->DynCDS->Append();
    f->DynCDS->FieldByName(QStringLiteral("cn_Desc"))->SetAsString(t("قرار"));
    f->DynCDS->Post();
    f->ApplyUpdates();
    EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
    host->SetModalResult(mrOk);
  });
  EXPECT_TRUE(form->GridKey(120, 0));  // F9
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(form->Year()->Day(index).Notes, t("يادداشت: قرار"));
  EXPECT_EQ(form->Year()->Day(index).NoteKind, 1);
  // The other user reads only notes of his own or for all users.
  conn->execute(QStringLiteral("update _CalenNotes set cn_AlertUserNum = ?"), {DbValue(other)});
  EXPECT_EQ(select(QStringLiteral("cn_Desc from _CalenNotes")), QStringList());
  EXPECT_EQ(select(QStringLiteral("x.cn_Desc from _CalenNotes x where x.cn_Num in (select cn_Num from _CalenNotes)")),
            QStringList());
}

// The occasions list: an untouched new row goes without a question; a
// deletion asks, No keeps the row. The lunar list: Esc stays, cancel drops
// only the current row's edit.
TEST_P(CalenListsTest, OccasionsAndLunarLists) {
  occasion(0, 1, 1, true, "نوروز");
  auto* occ = keep(Create<TCalOccListFrame>(nullptr, nullptr, 0));
  occ->OpenData();
  TOrvaCDS* ds = occ->DynCDS.get();
  ds->Append();
  EXPECT_FALSE(ds->FieldByName(QStringLiteral("co_IsHoliday"))->AsBoolean());
  ds->CheckBrowseMode();
  EXPECT_EQ(ds->ChangeCount(), 0);
  EXPECT_EQ(ds->RecordCount(), 1);
  ds->First();
  {
    QStringList seen;
    ModalScript script;
    script.Then(answer(mrNo, &seen));
    EXPECT_THROW(ds->Delete(), EAbort);
    EXPECT_EQ(seen, QStringList({t(SDeleteOccasionQuestion)}));
  }
  EXPECT_EQ(ds->RecordCount(), 1);

  lunarRow(1402, 1444, 8, 27, 29);
  lunarRow(1403, 1445, 9, 9, 30);
  auto* lunar = keep(Create<TCalLunarFrame>(nullptr, nullptr, 0));
  lunar->OpenData();
  EXPECT_FALSE(lunar->EscCloses);
  ds = lunar->DynCDS.get();
  ds->First();
  ds->Edit();
  ds->FieldByName(QStringLiteral("cl_BaseDay"))->SetAsInteger(28);
  ds->Post();
  ds->Next();
  ds->Edit();
  ds->FieldByName(QStringLiteral("cl_BaseDay"))->SetAsInteger(10);
  EXPECT_TRUE(lunar->CancelUpdates(false));
  EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(ds->FieldByName(QStringLiteral("cl_BaseDay"))->AsInteger(), 9);
  lunar->ApplyUpdates();
  EXPECT_EQ(conn->scalar(QStringLiteral("select cl_BaseDay from _CalenLunar where cl_Year = 1402")).toInt(), 28)
      << "the first row's change stays";
  EXPECT_EQ(conn->scalar(QStringLiteral("select cl_BaseDay from _CalenLunar where cl_Year = 1403")).toInt(), 9);
}

// The list commands of the main window need their facilities; without one
// nothing opens.
TEST_P(CalenListsTest, ListsNeedTheirFacilities) {
  const struct {
    int facility;
    std::function<TChildFrame*()> show;
  } lists[] = {
      {1, [] { return ShowCalenNotesFrame(nullptr, nullptr, 21); }},
      {3, [] { return ShowCalOccListFrame(nullptr, nullptr, 20); }},
      {4, [] { return ShowCalLunarFrame(nullptr, nullptr, 22); }},
  };
  for (const auto& l : lists) {
    cal->Denied = {l.facility};
    {
      ModalScript script;
      script.ThenMessage();
      EXPECT_THROW(l.show(), EAbort) << l.facility;
    }
    cal->Denied.clear();
    TChildFrame* f = l.show();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Floating) << l.facility;
    keep(f);
  }
  cal->Denied = {1};
  {
    ModalScript script;
    script.ThenMessage();
    EXPECT_THROW(ShowDayNotesEditor(EncodeSolarDate(1403, 1, 1)), EAbort);
  }
  // Printing needs facility 5: the calendar's print and the lists' prints.
  cal->Denied = {5};
  {
    ModalScript script;
    script.ThenMessage().ThenMessage();
    EXPECT_THROW(PrintCalendarBody(nullptr), EAbort);
    EXPECT_THROW(dynamic_cast<TCalenListFrame*>(made.back())->CreatePrnTemplate(), EAbort);
    EXPECT_TRUE(script.Done());
  }
  cal->Denied.clear();
  // The main window's items: one list of each kind, activated when open.
  struct Main : TParentMainForm {
    explicit Main(TComponent* owner) : TParentMainForm(owner) { NoAppUtils = true; }
  };
  auto* main = keep(Create<Main>(nullptr));
  RegisterCalendarCommands(main);
  for (const char* item : {"mi_CalenOcc", "mi_CalenNotes", "mi_CalenLunar"}) {
    const TMainCommand* command = FindMainCommand(QString::fromLatin1(item));
    ASSERT_NE(command, nullptr) << item;
    (*command)();
    (*command)();
  }
  std::vector<TChildFrame*> frames;
  for (const TClassInfo* cls : {&TCalOccListFrame::StaticClassInfo(), &TCalNotesFrame::StaticClassInfo(),
                                &TCalLunarFrame::StaticClassInfo()}) {
    frames.clear();
    main->FindFrames(frames, cls, QVariant());
    EXPECT_EQ(frames.size(), 1u) << cls->Name.toStdString();
  }
  for (const char* item : {"mi_Calender", "btn_Calender", "mi_CalenOcc", "mi_CalenNotes", "mi_CalenLunar"})
    UnregisterMainCommand(QString::fromLatin1(item));
}

// The notes print's conditions: users, dated and yearly parts of a range
// over the year's end, kinds; the checks in order; the text run on the
// server selects the notes it names.
TEST_P(CalenListsTest, NotesPrintConditions) {
  auto* dlg = keep(Create<TCalNotesPrnDlg>(nullptr));
  dlg->edt_From->SetDate(solar(1402, 12, 20));
  dlg->edt_To->SetDate(solar(1403, 1, 10));
  const QString md = QStringLiteral("(cn_Month * 100 + cn_Day)"), ymd = QStringLiteral("(cn_Year * 10000 + cn_Month * 100 + cn_Day)");
  EXPECT_EQ(dlg->WhereText(),
            QStringLiteral("((cn_AlertUserNum is Null) or (cn_AlertUserNum = %1)) and (((%2 is Null) and ((%3 >= 1220) or "
                           "(%3 <= 110))) or ((%2 >= 14021220) and (%2 <= 14030110))) and ((cn_AlertKind = 0) or "
                           "(cn_AlertKind = 1) or (cn_AlertKind = 2) or (cn_AlertKind = 3) or (cn_AlertKind = 4))")
                .arg(me)
                .arg(ymd, md));
  const struct {
    QVariant year;
    int month, day;
    bool selected;
  } notes[] = {{QVariant(), 12, 20, true},  {QVariant(), 12, 19, false}, {QVariant(), 1, 10, true},
               {QVariant(), 1, 11, false},  {1402, 12, 20, true},        {1402, 12, 19, false},
               {1403, 1, 10, true},         {1403, 1, 11, false},        {1401, 12, 25, false}};
  QStringList wanted;
  for (const auto& n : notes) {
    const QString name = QStringLiteral("%1-%2-%3").arg(n.year.isNull() ? QStringLiteral("y") : n.year.toString()).arg(n.month).arg(n.day);
    note(n.year, n.month, n.day, me, 0, name.toUtf8().constData());
    if (n.selected)
      wanted << name;
  }
  wanted.sort();
  EXPECT_EQ(select(QStringLiteral("cn_Desc from _CalenNotes where ") + dlg->WhereText()), wanted);

  // Kinds 1 and 3 only, one user kind, no dates; a range of a whole year has no month-day part.
  dlg->cb_AllUsers->SetChecked(false);
  for (TCheckBox* b : {dlg->cb_0, dlg->cb_2, dlg->cb_4})
    b->SetChecked(false);
  dlg->edt_From->SetText(QString());
  dlg->edt_To->SetText(QString());
  EXPECT_EQ(dlg->WhereText(), QStringLiteral("(cn_AlertUserNum = %1) and ((cn_AlertKind = 1) or (cn_AlertKind = 3))").arg(me));
  dlg->edt_From->SetDate(solar(1403, 1, 1));
  dlg->edt_To->SetDate(solar(1403, 12, 30));
  EXPECT_EQ(dlg->WhereText(), QStringLiteral("(cn_AlertUserNum = %1) and ((%2 is Null) or ((%2 >= 14030101) and (%2 <= 14031230))) "
                                             "and ((cn_AlertKind = 1) or (cn_AlertKind = 3))")
                                  .arg(me)
                                  .arg(ymd));

  // The checks in order: dates, users, kinds.
  dlg->edt_From->SetDate(solar(1403, 2, 1));
  dlg->edt_To->SetDate(solar(1403, 1, 1));
  dlg->cb_SingleUser->SetChecked(false);
  for (TCheckBox* b : {dlg->cb_1, dlg->cb_3})
    b->SetChecked(false);
  const char* errors[] = {SCalenNotesDatesError, SCalenNotesNoUsers, SCalenNotesNoKinds};
  for (int step = 0; step < 3; ++step) {
    try {
      dlg->CheckSetup();
      ADD_FAILURE() << "no error at step " << step;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, t(errors[step]));
    }
    if (step == 0)
      dlg->edt_To->SetDate(solar(1403, 3, 1));
    if (step == 1)
      dlg->cb_SingleUser->SetChecked(true);
  }
}

// The occasions print: the ticked types, holidays only.
TEST_P(CalenListsTest, OccasionsPrintConditions) {
  occasion(0, 1, 1, true, "a");
  occasion(2, 13, 7, true, "b");
  occasion(2, 14, 7, false, "c");
  occasion(1, 25, 12, true, "d");
  auto* dlg = keep(Create<TCalOccPrnDlg>(nullptr));
  EXPECT_EQ(dlg->WhereText(), QStringLiteral("(co_CalenType = 0) or (co_CalenType = 1) or (co_CalenType = 2)"));
  dlg->cb_Solar->SetChecked(false);
  dlg->cb_Christian->SetChecked(false);
  dlg->cb_Holiday->SetChecked(true);
  EXPECT_EQ(dlg->WhereText(), QStringLiteral("((co_CalenType = 2)) and (co_IsHoliday = 1)"));
  EXPECT_EQ(select(QStringLiteral("co_Desc from _CalenOccasions where ") + dlg->WhereText()), QStringList({QStringLiteral("b")}));
  dlg->cb_Lunar->SetChecked(false);
  try {
    dlg->CheckSetup();
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, t(SCalenOccNoTypes));
  }
}

// The calendar body across a year's end: a row per day with the day
// numbers restarting at 1, both years loaded; only days with notes; weekly
// pages from Saturday; the dialog's checks; a PDF with the occasions.
TEST_P(CalenListsTest, BodyPrint) {
  occasion(0, 1, 1, true, "عيد نوروز");
  occasion(0, 28, 12, false, "روز ملي");
  note(1403, 1, 3, me, 2, "هشدار");
  auto* tmpl = keep(Create<TCalBodyPrnTmpl>(nullptr));
  tmpl->Years = list;
  tmpl->SetBodyOptions(false, true, solar(1403, 1, 5), solar(1402, 12, 25));
  // Preparing fills the rows at once.
  tmpl->PrepareTheReport(true);
  TOrvaCDS* ds = tmpl->DynCDS.get();
  QStringList days, saturdays;
  for (ds->First(); !ds->Eof(); ds->Next())
    days << ds->FieldByName(QStringLiteral("cb_DayNum"))->AsString();
  EXPECT_EQ(days, QStringList({"361", "362", "363", "364", "365", "1", "2", "3", "4", "5"}));
  EXPECT_NE(list->FindYear(1402), nullptr);
  EXPECT_NE(list->FindYear(1403), nullptr);
  ds->First();
  EXPECT_EQ(ds->FieldByName(QStringLiteral("cb_SolarDate"))->AsDateTime(), solar(1402, 12, 25));
  // Weekly pages: a new page before each Saturday but the first row.
  for (tmpl->DSFirst(ds); !ds->Eof(); tmpl->DSNext(ds))
    if (tmpl->DetailBand->ForceNewPage)
      saturdays << SolarDateToStr(DateTimeToSolar(ds->FieldByName(QStringLiteral("cb_SolarDate"))->AsDateTime()));
  EXPECT_EQ(saturdays, QStringList({QStringLiteral("1402/12/26"), QStringLiteral("1403/01/04")})) << "25 Esfand 1402 is a Friday";

  // The Christian display: its own day numbers across 1 January.
  cal->Latin = true;
  list->Clear();
  auto* christian = keep(Create<TCalBodyPrnTmpl>(nullptr));
  christian->Years = list;
  christian->SetBodyOptions(false, false, EncodeDate(2024, 1, 2), EncodeDate(2023, 12, 30));
  christian->OpenData(false);
  days.clear();
  for (christian->DynCDS->First(); !christian->DynCDS->Eof(); christian->DynCDS->Next())
    days << christian->DynCDS->FieldByName(QStringLiteral("cb_DayNum"))->AsString();
  EXPECT_EQ(days, QStringList({"364", "365", "1", "2"}));
  cal->Latin = false;
  list->Clear();

  // Only the days with notes: the alert's day; weekly pages go off.
  auto* notesOnly = keep(Create<TCalBodyPrnTmpl>(nullptr));
  notesOnly->Years = list;
  notesOnly->SetBodyOptions(true, true, solar(1403, 1, 5), solar(1402, 12, 25));
  EXPECT_FALSE(notesOnly->WeeklyPages());
  notesOnly->OpenData(false);
  EXPECT_EQ(notesOnly->DynCDS->RecordCount(), 1);
  EXPECT_EQ(notesOnly->DynCDS->FieldByName(QStringLiteral("cb_DayNum"))->AsInteger(), 3);

  // The dialog: the window's year, the checks, the options applied.
  auto* dlg = keep(Create<TCalBodyPrnDlg>(nullptr));
  auto* form = keep(Create<TCalenderForm>(nullptr, false));
  form->GoToSolarDay(EncodeSolarDate(1402, 5, 5));
  auto* applied = keep(Create<TCalBodyPrnTmpl>(nullptr));
  {
    ModalScript noPrinter;  // the base dialog's notice on a machine without printers
    noPrinter.ThenMessage();
    dlg->LoadSetup(form, applied);
  }
  EXPECT_EQ(dlg->edt_From->GetDate(), solar(1402, 1, 1));
  EXPECT_EQ(dlg->edt_To->GetDate(), solar(1402, 12, 29));
  dlg->cb_Weekly->SetChecked(true);
  dlg->cb_OnlyDaysWithNotesZrd->SetChecked(true);
  dlg->cb_OnlyDaysWithNotesZrd->OnClick(dlg->cb_OnlyDaysWithNotesZrd);
  EXPECT_FALSE(dlg->cb_Weekly->Checked());
  EXPECT_FALSE(dlg->cb_Weekly->Enabled());
  dlg->edt_To->SetText(QString());
  try {
    dlg->CheckSetup();
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, t(SCalenBodyDatesError));
  }
}

// The body printed to PDF through a column set of day numbers and
// occasions: the Persian occasions read back.
TEST_P(CalenListsTest, BodyPrintToPdf) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  occasion(0, 1, 1, true, "عيد نوروز");
  occasion(0, 28, 12, false, "روز ملي");
  RegisterZpdMetaDataClasses();
  auto* md = Create<TZpdMetaData>(nullptr, false);
  md->SetName(QStringLiteral("MD"));
  for (double w : {20.0, 90.0})
    md->AppendColumn()->SetWidth(w);
  TZpdRow* row = md->Rows()->Add();
  for (int i = 0; i < 2; ++i)
    row->Cells()->Add();
  row->SetBandName(QStringLiteral("DetailBand"));
  row->SetBandType(btSubDet);
  row->SetHeight(6);
  const char* fields[] = {"cb_DayNum", "cb_Occasions"};
  for (int i = 0; i < 2; ++i) {
    row->Cell(i)->SetCellContentKind(ckField);
    row->Cell(i)->SetDataSetDef(app->dsd_CalenBody);
    row->Cell(i)->SetFieldName(QString::fromLatin1(fields[i]));
  }
  const QString text = TDfmWriter().WriteRoot(md, nullptr);
  md->Free();
  conn->execute(QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order, pt_Dfm) values ('page', 1, 1, ?)"),
                {DbValue(QStringLiteral("inherited PrnTemplate: TSimpleTemplate\nend\n"))});
  conn->execute(QStringLiteral("insert into _PrnMetaData (pmd_OrvaId, pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, pmd_Dfm) "
                               "select 27, max(pt_Num), 'body', 1, 1, ? from _PrnTemplate"),
                {DbValue(text)});
  // In the foreground, and in the background, where the template reads
  // nothing on the print thread and releases itself when the run ends.
  for (int mode : {PrnModePrint, PrnModeBackground}) {
    TPrnTemplate* printed = Create<TCalBodyPrnTmpl>(nullptr);
    static_cast<TCalBodyPrnTmpl*>(printed)->Years = list;
    static_cast<TCalBodyPrnTmpl*>(printed)->SetBodyOptions(false, false, solar(1403, 1, 5), solar(1402, 12, 25));
    const QString pdf = testkit::tempDir() + QStringLiteral("/calendar-body-%1.pdf").arg(mode);
    printed->Report->PrinterSettings()->PrinterIndex = int(PrinterNames().indexOf(qEnvironmentVariable("VIVUR_CUPS_PRINTER")));
    printed->Report->PrinterSettings()->PrintToFile = true;
    printed->Report->PrinterSettings()->OutputFileName = pdf;
    QPointer<TPrnTemplate> alive(printed);
    RunPrnTemplate(printed, mode);
    if (printed)
      printed->Free();
    QElapsedTimer waited;
    waited.start();
    while (alive && waited.elapsed() < 60000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      QThread::msleep(5);
    }
    EXPECT_FALSE(alive) << "mode " << mode;
    const QString body = cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')).normalized(QString::NormalizationForm_KC);
    for (const char* s : {"عيد نوروز", "روز ملي", "تعطيل"})
      EXPECT_TRUE(body.contains(t(s).normalized(QString::NormalizationForm_KC))) << s << ", mode " << mode << "\n"
                                                                                  << body.toStdString();
  }
}

VIVUR_CLTAPP_ROADS(CalenListsTest);
