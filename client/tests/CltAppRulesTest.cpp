// Rules of the application object that need no server: coordinates, jump
// codes, holidays, check-mark positions and the calendar operations.
#include "client/tests/CltAppFixture.h"
#include "client/tests/RowsDataSet.h"
#include "core/SolarDate.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The calendar's years: holidays by day of the year, each question counted.
struct StandInYears : ICalenYearList {
  // Each flag sits at the day of the year less one, so index 0 is the first day.
  std::map<int, std::vector<bool>> Years;
  int Questions = 0;
  // The pointer leads into Years itself, so the entry must stay in the map while the caller reads
  // it. Null means a year without a calendar, which IsHoliday has to answer with false. The second
  // argument plays no part here.
  const std::vector<bool>* FindYear(int year, bool) override {
    ++Questions;
    auto it = Years.find(year);
    return it == Years.end() ? nullptr : &it->second;
  }
  int Clears = 0;
  void Clear() override { ++Clears; }
};

// The answers are plain fields so that a test can switch them between two calls on the same
// object. Both start false: the solar calendar, and holidays refused outright.
class RulesApp : public TTestCltApp {
 public:
  using TTestCltApp::TTestCltApp;
  bool Latin = false, MaySelectHoliday = false;
  bool IsLatinCalendar() override { return Latin; }
  bool CanSelectHoliday(TField*) override { return MaySelectHoliday; }
};

// Lets the tests write solar dates, while the application's methods take a TDateTime.
TDateTime solar(int y, int m, int d) { return SolarToDateTime(EncodeSolarDate(y, m, d)); }

// Every test gets a new application. The years are a member of the fixture and so outlive the
// application, which TearDown frees first. A test that frees app itself must put another one in
// its place.
class CltAppRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = Create<RulesApp>(nullptr);
    app->CalenYearList = &years;
  }
  void TearDown() override { app->Free(); }
  RulesApp* app = nullptr;
  StandInYears years;
};

}  // namespace

// Blank text counts as valid. Otherwise two numbers parted by one comma are needed, the first
// within 90 either way and the second within 180, with spaces allowed around them. "91,10" fails
// on the first and "10,181" on the second, while -90, 180 and -180 themselves pass.
TEST_F(CltAppRulesTest, Coordinates) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"", true},         {"   ", true},        {"35.7", false},     {"91,10", false},   {"10,181", false},
      {"-90, 180", true}, {" 35.69 , 51.38 ", true}, {"-90.1,0", false}, {"a,b", false}, {"35.7,", false},
      {",51", false},     {"0,-180", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(app->TryParseCoordinates(QString::fromUtf8(c.text)), c.valid) << c.text;
  EXPECT_NO_THROW(app->RequireValidCoordinates(QStringLiteral(" ")));
  try {
    app->RequireValidCoordinates(QStringLiteral("91,10"));
    ADD_FAILURE() << "invalid coordinates taken";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.message().startsWith(QStringLiteral("مختصات وارد شده (91,10) نادرست است.\r\r")));
    // The check after this one takes what follows the last ": " of the message and drops U+200E,
    // the left-to-right mark, before parsing it.
    EXPECT_TRUE(e.message().contains(QStringLiteral("نمونه مختصات صحيح: ")));
    // The example itself is valid.
    EXPECT_TRUE(app->TryParseCoordinates(e.message().section(QStringLiteral(": "), -1).remove(QChar(0x200E))));
  }
}

// A part ends at a slash or when its length is used up: "1234" read in twos gives 12, then 34,
// then nothing. Leading slashes are skipped, so "//7" gives 7. A part that is no number fails but
// is still passed over, so "1a/2" fails once and then gives 2.
TEST_F(CltAppRulesTest, JumpCodes) {
  const struct {
    const char* code;
    std::vector<int> lengths;
    std::vector<std::pair<bool, int>> parts;
  } cases[] = {
      {"12/3/45", {2, 2, 2}, {{true, 12}, {true, 3}, {true, 45}}},
      {"1234", {2, 2, 2}, {{true, 12}, {true, 34}, {false, 0}}},
      {"//7", {3}, {{true, 7}}},
      {"1a/2", {2, 2}, {{false, 0}, {true, 2}}},
      {"", {2}, {{false, 0}}},
  };
  for (const auto& c : cases) {
    // The parser keeps its place between calls, so each code needs its own.
    TJumpCodeParser parser(QString::fromUtf8(c.code));
    for (size_t i = 0; i < c.lengths.size(); ++i) {
      // The value is compared only for a part that was read; what a failed call leaves in it is
      // not laid down here.
      int value = -1;
      const bool ok = parser.NextPart(c.lengths[i], value);
      EXPECT_EQ(ok, c.parts[i].first) << c.code << " part " << i;
      if (ok) {
        EXPECT_EQ(value, c.parts[i].second) << c.code << " part " << i;
      }
    }
  }
}

TEST_F(CltAppRulesTest, HolidaysComeFromTheCalendarYears) {
  // 366 flags, because 1403 is a leap year.
  std::vector<bool> flags(366, false);
  flags[0] = true;                                         // 1 Farvardin
  // SolarDayOfYear counts from 1 and the flags from 0: the 14th of the third month is day 31 + 31
  // + 14 = 76, stored at index 75.
  flags[size_t(SolarDayOfYear(EncodeSolarDate(1403, 3, 14)) - 1)] = true;
  years.Years[1403] = flags;
  // Asked before all other dates, since the counter only grows and must still be 0 in the next
  // check.
  EXPECT_FALSE(app->IsHoliday(0));
  EXPECT_EQ(years.Questions, 0) << "day 0 reads no calendar";
  // The added half day is noon: a time of day must not change the answer.
  EXPECT_TRUE(app->IsHoliday(solar(1403, 1, 1) + 0.5));
  EXPECT_TRUE(app->IsHoliday(solar(1403, 3, 14)));
  EXPECT_FALSE(app->IsHoliday(solar(1403, 3, 15)));
  EXPECT_FALSE(app->IsHoliday(solar(1404, 1, 1))) << "a year the calendar lacks";
  // Under the Christian calendar the year and the day are Christian ones.
  app->Latin = true;
  years.Years[2024] = std::vector<bool>(366, false);
  // January fills indexes 0 to 30. This date lies in solar 1402, which the map lacks, so a true
  // answer can only come from looking up the Christian year.
  years.Years[2024][31] = true;  // 1 February
  EXPECT_TRUE(app->IsHoliday(EncodeDate(2024, 2, 1)));
  EXPECT_FALSE(app->IsHoliday(EncodeDate(2024, 1, 1)));
}

TEST_F(CltAppRulesTest, AHolidayDateIsRefusedOrConfirmed) {
  std::vector<bool> flags(366, false);
  flags[0] = true;
  years.Years[1403] = flags;
  RowsDataSet ds(1);
  // The first row is the holiday and the second an ordinary day. The check reads the field in the
  // current row, so Last and First choose the case.
  ds.rows = {{QVariant(double(solar(1403, 1, 1)))}, {QVariant(double(solar(1403, 1, 2)))}};
  ds.Open();
  TField* field = ds.Fields()[0];
  ds.Last();
  EXPECT_NO_THROW(app->ValidateHolidayDate(field));
  ds.First();
  {
    // The script must stand before the call, which does not return until its message box has been
    // answered.
    ModalScript script;
    script.ThenMessage();
    // EAbort is the silent exception: it stops the edit without a second message after the one
    // already shown.
    EXPECT_THROW(app->ValidateHolidayDate(field), EAbort);
    ASSERT_EQ(script.Messages.size(), 1);
    EXPECT_EQ(script.Messages[0], QStringLiteral("تاريخ \"1403/01/01\" مربوط به يك روز تعطيل است و قابل قبول نيست."));
  }
  app->MaySelectHoliday = true;
  // With the right to select holidays the refusal becomes a question: Yes lets the date through,
  // No aborts as before.
  for (int answer : {mrYes, mrNo}) {
    ModalScript script;
    QString question;
    script.Then([&](QWidget* w) {
      auto* f = dynamic_cast<TMessageForm*>(w);
      ASSERT_NE(f, nullptr);
      question = f->Message->GetText();
      f->SetModalResult(answer);
    });
    if (answer == mrYes)
      EXPECT_NO_THROW(app->ValidateHolidayDate(field));
    else
      EXPECT_THROW(app->ValidateHolidayDate(field), EAbort);
    // This text has two spaces after the date, where the refusal has one.
    EXPECT_EQ(question, QStringLiteral("تاريخ \"1403/01/01\"  مربوط به يك روز تعطيل است. آيا تاييد ميكنيد؟"));
  }
}

namespace {
// A component and a notes frame in one, so that it can own the control from which the search
// starts.
class NotesFrame : public TComponent, public ICalenNotesFrame {
 public:
  using TComponent::TComponent;
  QString NotesStatusText() const override { return QStringLiteral("يادداشتهاي امروز"); }
};
class RemindingApp : public RulesApp {
 public:
  using RulesApp::RulesApp;
  bool UsesReminders() override { return true; }
};
}  // namespace

// The notes' status field shows the text of the notes frame holding the
// control, unless the program keeps its reminders elsewhere.
TEST_F(CltAppRulesTest, NotesStatusComesFromTheNotesFrame) {
  TVirtualField* status = app->dd_CalenNotes->FindVirtualField(1);
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->Desc, "پيغام وضعيت");
  NotesFrame frame(nullptr);
  auto* inner = Create<TComponent>(&frame);
  TComponent other(nullptr);
  QVariant v;
  // Called through the event here, which also proves that the handler is connected; the later
  // calls go to the handler directly.
  app->dd_CalenNotes->OnGetVDataInFrame(app, inner, status, v);
  EXPECT_EQ(v.toString(), "يادداشتهاي امروز");
  // Emptied so that a text left from the call before cannot pass for an answer.
  v = QVariant();
  app->dd_CalenNotesGetVDataInFrame(app, &other, status, v);
  EXPECT_FALSE(v.isValid());
  // TearDown frees whatever app points to, so the new object takes the old one's place. The status
  // field went with the old one and is looked up again below.
  app->Free();
  app = Create<RemindingApp>(nullptr);
  app->dd_CalenNotesGetVDataInFrame(app, inner, app->dd_CalenNotes->FindVirtualField(1), v);
  EXPECT_FALSE(v.isValid());
}

TEST_F(CltAppRulesTest, CheckMarkNamesStandKindAfterKind) {
  // The names form one flat list with 30 places for each kind, so the index is (kind - 1) * 30 +
  // position: kind 2 at position 0 gives 30, just past the names added here.
  for (int n = 0; n < 30; ++n)
    app->CheckMarkNames.Add(QStringLiteral("n%1").arg(n));
  EXPECT_EQ(app->GetCheckMarkIndex(1, 0), 0);
  EXPECT_EQ(app->GetCheckMarkIndex(1, 29), 29);
  EXPECT_EQ(app->GetCheckMarkIndex(2, 0), 30);
  // One call writes both sides of a relation: the name at position 3 and its reverse 15 places on,
  // at 18.
  app->SetAddrBookRelName(3, QStringLiteral("مدير"), QStringLiteral("زيردست"));
  EXPECT_EQ(app->GetCheckMarkName(1, 3), "مدير");
  EXPECT_EQ(app->GetCheckMarkName(1, 18), "زيردست");
  EXPECT_EQ(app->GetCheckMarkName(2, 0), "") << "a kind the object does not know";
  auto* form = Create<TForm>(nullptr);
  auto* combo = Create<TComboBox>(form);
  app->FillCheckMarkCombo(1, combo, 18);
  EXPECT_EQ(combo->Items()->Count(), 30);
  EXPECT_EQ(combo->ItemIndex(), 18);
  // An index outside the list falls back to the first item rather than to no selection.
  app->FillCheckMarkCombo(1, combo, 99);
  EXPECT_EQ(combo->ItemIndex(), 0);
  form->Free();
}

TEST_F(CltAppRulesTest, CalendarOperationsFollowTheCalendarSetting) {
  const TDateTime d = solar(1403, 12, 30);  // 20 March 2025, a leap Esfand
  EXPECT_EQ(app->GetCalenYear(d), 1403);
  EXPECT_EQ(app->GetCalenMonth(d), 12);
  EXPECT_EQ(app->GetCalenDay(d), 30);
  // Six months of 31 days, five of 30 and the 30 days of this one: 186 + 150 + 30 = 366.
  EXPECT_EQ(app->GetCalenDayOfYear(d), 366);
  // The seventh month has 30 days, so day 31 is cut back to its last day.
  EXPECT_EQ(app->IncCalenMonth(solar(1403, 6, 31), 1), solar(1403, 7, 30));
  EXPECT_EQ(app->DateToText(d), "1403/12/30");
  EXPECT_EQ(app->GetDateFormatSettings().LongMonthNames.value(0), "فروردين");
  // The week runs from Saturday as 1 to Friday as 7. The method is static and so is asked under
  // both calendar settings.
  EXPECT_EQ(TOrvaCltApp::GetSolarWeekDay(solar(1403, 1, 4)), 1);  // a Saturday
  app->Latin = true;
  EXPECT_EQ(app->GetCalenYear(d), 2025);
  EXPECT_EQ(app->GetCalenMonth(d), 3);
  EXPECT_EQ(app->GetCalenDay(d), 20);
  // 31 + 28 + 20 = 79, as 2025 is not a leap year.
  EXPECT_EQ(app->GetCalenDayOfYear(d), 79);
  EXPECT_EQ(app->IncCalenMonth(EncodeDate(2024, 1, 31), 1), EncodeDate(2024, 2, 29));
  // Two months back from January crosses into the year before, and the day is cut to November's
  // 30.
  EXPECT_EQ(app->IncCalenMonth(EncodeDate(2024, 1, 31), -2), EncodeDate(2023, 11, 30));
  EXPECT_EQ(app->DateToText(d), "2025/03/20");
  EXPECT_EQ(TOrvaCltApp::GetSolarWeekDay(solar(1403, 1, 3)), 7);  // a Friday
  int digits = -1;
  bool fixed = false;
  app->GetGeoLocLevelDigits(2, digits, fixed);
  EXPECT_TRUE(fixed);
  EXPECT_EQ(digits, 3);
  // The 3 left from level 2 must be overwritten: a level without a fixed length reports 0 digits.
  app->GetGeoLocLevelDigits(3, digits, fixed);
  EXPECT_FALSE(fixed);
  EXPECT_EQ(digits, 0);
}
