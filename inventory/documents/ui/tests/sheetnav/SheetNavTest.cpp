// The sheet editor's context on both backends, in process and over
// vivur-server: a kind's reading (default warehouse, line kinds,
// counterparty kinds, warehouse range), the sheet's fiscal year, and the
// steps between sheets of a kind in date, warehouse code, series and
// number order within one fiscal year and department.
#include "client/AccHU.h"
#include "client/SysInf.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvArtKindsDD_DM.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/documents/ui/BaseInvArtParams.h"
#include "inventory/documents/ui/InvArtRights.h"
#include "inventory/documents/ui/tests/sheetdefs/SheetDefModules.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/tests/ModalSteps.h"

#include <bit>
#include <functional>
#include <memory>

namespace {

QString navFa(const char* text) { return QString::fromUtf8(text); }

// Builds a small set of sheets over two kinds, two years, two warehouses and two departments.
// Tests get a context from params(), which loads a kind and a fiscal year, and then ask it for
// neighbouring sheets; the expected answers are the keys kept in s1 to s5, b12 and b15.
class SheetNav : public InvSheetServedTest {
 protected:
  // The definition modules are made once for the suite, after the base's own suite set-up, and not
  // again for each test.
  static void SetUpTestSuite() {
    InvSheetServedTest::SetUpTestSuite();
    MakeSheetDefModules();
  }
  void SetUp() override {
    InvSheetServedTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The rights checks take no application argument, so the global one must be the fixture's;
    // otherwise withoutFacilities would change one application and the checks could read another.
    ASSERT_EQ(AccCltApp(), app);
    // Fills in the two warehouse keys and the centre key, which the sheets below refer to, so it
    // has to run before them.
    insertSheetPlaces(st12, st15, center);
    // Class 1, not numbered by warehouse, with both range bounds 0 (open) and default warehouse
    // code 12.
    plain = kind(900, 1, false, 0, 0, 12);
    // Numbered by warehouse, with codes 10 to 20 allowed; the default 12 lies inside that range,
    // so it is accepted.
    byStock = kind(901, 1, true, 10, 20, 12);
    // Kind plain: four sheets of 2024 in the order s1..s4 (s3 of the
    // second department) and one of 2025; kind byStock: two sheets of one
    // day and series, in warehouse code order b12, b15.
    s1 = sheet(plain, EncodeDate(2024, 3, 1), 1, st15, 1, 1);
    // Same day as s1 but in warehouse 12 against 15. This kind is not numbered by warehouse, so
    // the number decides and 1/1 comes before 1/2; sorting by warehouse code would wrongly put s2
    // first.
    s2 = sheet(plain, EncodeDate(2024, 3, 1), 1, st12, 1, 2);
    s3 = sheet(plain, EncodeDate(2024, 3, 5), 2, st12, 1, 3);
    s4 = sheet(plain, EncodeDate(2024, 4, 10), 1, st12, 2, 1);
    // Repeats s1's series and number in the next year, so a search that ignored the year could
    // find the wrong one of the two.
    s5 = sheet(plain, EncodeDate(2025, 1, 10), 1, st12, 1, 1);
    // Inserted before b12, so that key order and warehouse code order disagree and a step that
    // followed the keys would fail.
    b15 = sheet(byStock, EncodeDate(2024, 5, 1), 1, st15, 1, 1);
    b12 = sheet(byStock, EncodeDate(2024, 5, 1), 1, st12, 1, 1);
  }
  // Runs an insert that ends in a returning clause and gives back the new row's key; the values
  // bind to the question marks in order.
  int key(const char* sql, const QVector<DbValue>& params = {}) {
    DbCommand cmd(*conn, QString::fromUtf8(sql));
    cmd.bindAll(params);
    return int(cmd.executeReturningKey());
  }
  // The warehouse arguments are codes, not keys. The fixed values serve the defaults test: line
  // kinds 5 sets bits 0 and 2, the default line kind is position 2, and counterparty kinds 6 sets
  // bits 1 and 2 but not bit 0, the free one.
  int kind(int code, int cls, bool byStockNum, int st, int end, int defStock) {
    return key(
        "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_NumberByStock, iak_StStockCode, "
        "iak_EndStockCode, iak_DefaultStockCode, iak_TransKinds, iak_DefaultTransKind, iak_OppKinds) "
        "values (?, 'kind', ?, ?, ?, ?, ?, 5, 2, 6) returning iak_Key",
        {DbValue(code), DbValue(cls), DbValue(byStockNum), DbValue(st), DbValue(end), DbValue(defStock)});
  }
  // The running number rises with every sheet whatever its kind or year, so no two sheets of a
  // test share it, even where series and number repeat.
  int sheet(int kindKey, TDateTime date, int dept, int stock, int series, int num) {
    ++artNum;
    return insertSheet({kindKey, date, dept, stock, center, series, num, artNum, artNum, 0});
  }
  // A context for one kind in fiscal year 2024, which is taken from the date given. Department 0
  // means any department.
  std::unique_ptr<TBaseInvArtParams> params(int kindKey, int dept = 0) {
    auto p = std::make_unique<TBaseInvArtParams>(nullptr, 0, 0, false, nullptr);
    p->LoadKind(kindKey);
    p->Dept = dept;
    p->SetFYRange(EncodeDate(2024, 6, 1));
    return p;
  }
  // Gives the message of a platform exception, or an empty string when nothing is thrown. Other
  // exception types pass through and fail the test.
  static QString raised(const std::function<void()>& f) {
    try {
      f();
    } catch (const Exception& e) {
      return e.Message;
    }
    return QString();
  }
  int artNum = 0;
  int st12 = 0, st15 = 0, center = 0, plain = 0, byStock = 0;
  int s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, b12 = 0, b15 = 0;
};

TEST_P(SheetNav, StepsFollowDateWarehouseSeriesNumberWithinTheYear) {
  auto p = params(plain);
  EXPECT_EQ(p->FYStart, EncodeDate(2024, 1, 1));
  EXPECT_EQ(p->FYEnd, EncodeDate(2024, 12, 31));
  int k = 0;
  // The first argument picks the end to look at: false for the first sheet, true for the last.
  ASSERT_TRUE(p->FindFirstLast(false, 0, k));
  EXPECT_EQ(k, s1);
  ASSERT_TRUE(p->FindFirstLast(true, 0, k));
  EXPECT_EQ(k, s4) << "the next year's sheet is not the last one";
  struct Step {
    bool next;
    int series, num;
    TDateTime date;
    int want;  // 0: none
  };
  // The position is given by its values and not by a sheet key. Forward it runs s1, s2, s3, s4 and
  // then stops, although s5 follows in 2025; backward it goes from s4 to s3, from s2 to s1, and
  // finds nothing before s1.
  const Step steps[] = {
      {true, 1, 1, EncodeDate(2024, 3, 1), s2},   {true, 1, 2, EncodeDate(2024, 3, 1), s3},
      {true, 1, 3, EncodeDate(2024, 3, 5), s4},   {true, 2, 1, EncodeDate(2024, 4, 10), 0},
      {false, 2, 1, EncodeDate(2024, 4, 10), s3}, {false, 1, 2, EncodeDate(2024, 3, 1), s1},
      {false, 1, 1, EncodeDate(2024, 3, 1), 0},
  };
  for (const Step& s : steps) {
    // `k` still holds an earlier answer when nothing is found, so it is compared only after a hit.
    const bool found = p->FindNextPrev(s.next, 0, s.num, s.series, s.date, k);
    EXPECT_EQ(found, s.want != 0) << s.next << " " << s.series << "/" << s.num;
    if (found)
      EXPECT_EQ(k, s.want) << s.next << " " << s.series << "/" << s.num;
  }
  // Within the first department the second department's sheet is passed.
  auto d1 = params(plain, kUserDept);
  // From 1/2 on 1 March the next sheet of the kind is s3, but that belongs to department 2, so the
  // step lands on s4.
  ASSERT_TRUE(d1->FindNextPrev(true, 0, 2, 1, EncodeDate(2024, 3, 1), k));
  EXPECT_EQ(k, s4);
  // Numbered by warehouse: one day and series, in warehouse code order.
  auto w = params(byStock);
  ASSERT_TRUE(w->FindFirstLast(false, 0, k));
  EXPECT_EQ(k, b12);
  // Both sheets are 1/1 on the same day, so the warehouse code alone separates them: after 12
  // comes 15, and after 15 nothing.
  ASSERT_TRUE(w->FindNextPrev(true, 12, 1, 1, EncodeDate(2024, 5, 1), k));
  EXPECT_EQ(k, b15);
  EXPECT_FALSE(w->FindNextPrev(true, 15, 1, 1, EncodeDate(2024, 5, 1), k));
  // This call takes the warehouse's key, where FindNextPrev above takes its code.
  ASSERT_TRUE(w->FindBySeriesNum(st15, 1, 1, k));
  EXPECT_EQ(k, b15);
}

TEST_P(SheetNav, SeriesAndNumberFindTheSheetOrTheYearsLast) {
  auto p = params(plain);
  int k = 0;
  ASSERT_TRUE(p->FindBySeriesNum(0, 1, 2, k));
  EXPECT_EQ(k, s2);
  // There is no 1/4, so the search goes on to the first sheet after it in series and number order,
  // which is 2/1.
  ASSERT_TRUE(p->FindBySeriesNum(0, 1, 4, k));
  EXPECT_EQ(k, s4) << "the next series";
  p->GoToSeriesNum(0, 9, 9, EncodeDate(2024, 8, 1));
  EXPECT_EQ(p->ArtKey, s4) << "beyond the last sheet lands on the last";
  // The date picks the year: 1/1 exists in both years, and a date in 2025 must find s5 and not s1.
  p->GoToSeriesNum(0, 1, 1, EncodeDate(2025, 2, 1));
  EXPECT_EQ(p->ArtKey, s5);
  EXPECT_EQ(raised([&] { p->GoToSeriesNum(0, 3, 7, EncodeDate(2023, 5, 1)); }),
            navFa("برگه انبار با شماره/سري 3/7 يافت نشد."));
  EXPECT_EQ(p->ArtKey, s5) << "a failed search keeps the sheet";
}

TEST_P(SheetNav, AKindGivesItsDefaultsAndTheSheetItsYear) {
  auto p = params(byStock);
  EXPECT_EQ(p->Class, 1);
  EXPECT_TRUE(p->NumberByStock);
  // The kind stores the warehouse code 12; loading turns it into the warehouse's key.
  EXPECT_EQ(p->DefaultStockKey, st12);
  p->LoadKind(byStock);
  EXPECT_EQ(p->DefaultStockKey, st12) << "a second load of the kind keeps its warehouse";
  // The stored default is a position in the list of line kinds, not a kind number, so it has to go
  // through ExtKindByIndex.
  EXPECT_EQ(p->DefaultTransKind, RequireInvArtKindsDD().ExtKindByIndex(2));
  // The stored bits count positions, while the returned mask counts kind numbers: 5 means
  // positions 0 and 2, and their two kinds set two bits. The mask has 64 bits because kind numbers
  // go above 31, such as 48.
  const uint64_t allowed = p->AllowedTransKinds();
  EXPECT_EQ(std::popcount(allowed), 2);
  for (int pos : {0, 2})
    EXPECT_TRUE(allowed & (uint64_t(1) << RequireInvArtKindsDD().ExtKindByIndex(pos))) << pos;
  EXPECT_EQ(p->DefaultOppKind(), 1);
  EXPECT_FALSE(p->FreeOppAllowed());
  // A default warehouse outside the range, or a class other than 0 and 1,
  // gives none.
  for (auto [code, cls] : {std::pair{902, 1}, std::pair{903, 2}}) {
    // Each kind fails for one reason: 902 is of class 1 but its range starts at 13, above 12,
    // while 903 has an open range but is of class 2.
    const int k = kind(code, cls, false, cls == 1 ? 13 : 0, 0, 12);
    p->LoadKind(k);
    EXPECT_EQ(p->DefaultStockKey, 0) << code;
    EXPECT_EQ(p->Class, cls);
  }
  EXPECT_EQ(raised([&] { p->LoadKind(999999); }), navFa(SInvArtKindNotFound));
  // The sheet's year; a sheet of another kind is not found.
  TBaseInvArtParams other(nullptr, 0, 0, false, nullptr);
  other.LoadKind(plain);
  other.ArtKey = s5;
  other.Dept = 2;
  // Besides the kind and department, this reads the year from the other context's sheet: s5 is
  // dated 10 January 2025, so the 2024 range that params() had set is replaced.
  p->AssignFrom(other);
  EXPECT_EQ(p->KindKey, plain);
  EXPECT_EQ(p->Dept, 2);
  EXPECT_EQ(p->FYStart, EncodeDate(2025, 1, 1));
  // The context now holds kind plain, while b12 belongs to byStock, so an existing key is still
  // refused.
  p->ArtKey = b12;
  EXPECT_EQ(raised([&] { p->ReadArtDate(); }), navFa(SInvArtNotFound));
  p->ArtKey = -1;
  EXPECT_TRUE(p->IsNewArt());
}

// Each check against the user's facilities (his department is the first):
// a missing facility shows its refusal and aborts; an unknown class and a
// closing sheet's edit abort without a word.
TEST_P(SheetNav, EachSheetRightNeedsItsClasssFacilities) {
  enum Op { View, New, Edit, Delete };
  // One row is a check with some facilities taken away. In `messages`, -1 means the check passes,
  // 0 an abort without a message and 1 an abort after one message.
  const struct Case {
    Op op;
    int cls, dept;
    std::initializer_list<int> without;
    // Rows come in pairs that differ in one point. Without 504, viewing class 1 passes for
    // department 1 but not for 2 or 0, so 504 matters only beyond the user's own department; 506
    // and 507 do the same for edit and delete. Without 497, a class 1 insert is refused and a
    // class 6 one passes.
    int messages;  // -1: passes
  } cases[] = {
      {View, 1, 1, {504}, -1},   {View, 1, 1, {467}, 1},   {View, 1, 2, {504}, 1},       {View, 1, 0, {504}, 1},
      {View, 8, 1, {}, 0},       {View, 7, 1, {471}, 1},   {New, 1, 0, {505}, -1},       {New, 1, 0, {497}, 1},
      {New, 6, 0, {497}, -1},    {New, 6, 0, {476}, 1},    {New, 2, 0, {484}, 1},        {Edit, 3, 1, {}, 0},
      {Edit, 4, 1, {492}, 1},    {Edit, 1, 2, {506}, 1},   {Edit, 1, 1, {506, 497}, -1}, {Delete, 0, 1, {466}, 1},
      {Delete, 6, 1, {497}, -1}, {Delete, 5, 1, {497}, 1}, {Delete, 3, 2, {507}, 1},     {Delete, 3, 1, {507}, -1},
  };
  for (const Case& c : cases) {
    withoutFacilities(c.without);
    ModalSteps steps;
    // An answer is queued just for the rows that expect a message, since the box is modal and
    // would wait for one.
    if (c.messages > 0)
      steps.Answer(mrOk);
    // Stays -1 unless the check aborts, so passing is told apart from aborting in silence, which
    // gives 0. Other exceptions are not caught and fail the test.
    int got = -1;
    try {
      switch (c.op) {
        case View: RequireInvArtViewRight(c.cls, c.dept); break;
        // Insert takes no department, so that column has no effect in the New rows.
        case New: RequireInvArtInsertRight(c.cls); break;
        case Edit: RequireInvArtEditRight(c.cls, c.dept); break;
        case Delete: RequireInvArtDeleteRight(c.cls, c.dept); break;
      }
    } catch (const EAbort&) {
      got = int(steps.Messages.size());
    }
    EXPECT_EQ(got, c.messages) << c.op << " class " << c.cls << " dept " << c.dept;
  }
  // A user who holds the facilities only through his groups may look but
  // not make, change or delete.
  withoutFacilities({});
  // A reference into the application, so changing the type affects the checks at once; the old
  // type is put back at the end for whatever runs on the same application afterwards.
  TUserInf& user = app->GetUserInf();
  const int type = user.Type;
  user.Type = 2;
  EXPECT_NO_THROW(RequireInvArtViewRight(1, kUserDept));
  // Each action is paired with the facility whose name its refusal must show.
  const std::pair<int, std::function<void()>> ops[] = {{468, [] { RequireInvArtInsertRight(1); }},
                                                       {469, [] { RequireInvArtEditRight(1, kUserDept); }},
                                                       {470, [] { RequireInvArtDeleteRight(1, kUserDept); }}};
  for (const auto& [facility, op] : ops) {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(op(), EAbort) << facility;
    ASSERT_EQ(steps.Messages.size(), 1);
    // Compares just the beginning, because the message also carries the facility's name, which the
    // next check looks for.
    EXPECT_TRUE(steps.Messages[0].startsWith(navFa(SNotIndependentUser).left(40))) << facility;
    EXPECT_TRUE(steps.Messages[0].contains(app->GetFacilityName(facility)))
        << facility << steps.Messages[0].toStdString();
  }
  user.Type = type;
}

TEST_P(SheetNav, TheYearsLastSheetDateCountsEveryKind) {
  TBaseInvArtParams p(nullptr, 0, 0, false, nullptr);
  // The context has no fiscal range and no kind of its own here; the year comes from the session's
  // current one. For all departments the last date is 1 May, from the byStock sheets and not from
  // plain's 10 April; department 2 has s3 alone.
  app->SysInf().SetCurrentFiscalYear(EncodeDate(2024, 1, 1));
  EXPECT_EQ(p.LastArtDate(0), EncodeDate(2024, 5, 1));
  EXPECT_EQ(p.LastArtDate(2), EncodeDate(2024, 3, 5));
  app->SysInf().SetCurrentFiscalYear(EncodeDate(2023, 1, 1));
  EXPECT_EQ(p.LastArtDate(0), 0) << "a year without sheets";
}

// The range text names open bounds; codes inside pass.
TEST(SheetNavRange, AWarehouseCodeOutsideTheKindsRangeIsRefused) {
  // A bound of 0 is open and the others are inclusive: 20 passes in 0 to 20, and 21 does not.
  struct Case {
    int st, end, code;
    const char* range;  // nullptr: passes
  } cases[] = {
      {0, 0, 999, nullptr},         {0, 20, 20, nullptr},  {0, 20, 21, "از ابتدا تا 20"},
      {10, 0, 9, "از 10 تا انتها"}, {10, 20, 15, nullptr}, {10, 20, 9, "از 10 تا 20"},
  };
  TBaseInvArtParams p(nullptr, 0, 0, false, nullptr);
  for (const Case& c : cases) {
    // The bounds are set directly on the context, so this check needs no loaded kind and no
    // database.
    p.StStockCode = c.st;
    p.EndStockCode = c.end;
    QString got;
    try {
      p.CheckStockCode(c.code);
    } catch (const Exception& e) {
      got = e.Message;
    }
    // The refusal names the code first and then the range in words, which is how an open bound can
    // be shown as the beginning or the end.
    const QString want = c.range ? navFa(SStockCodeOutOfRange).arg(c.code).arg(navFa(c.range)) : QString();
    EXPECT_EQ(got, want) << c.st << ".." << c.end << " " << c.code;
  }
}

// The line-kind choices are the allowed kinds, with the effect of a
// return once a current-period return is allowed; the counterparty
// choices keep the allowed kinds only; other classes change nothing.
TEST(SheetNavRange, TheLinePickListsOfferWhatTheKindAllows) {
  // These tests have no fixture to make the modules, so it is done here before the definitions are
  // asked for.
  MakeSheetDefModules();
  const TInvArtKindsDD_DM& kinds = RequireInvArtKindsDD();
  int returnPos = -1;
  // Looks for the first position whose kind number lies between 12 and 23, the current-period
  // returns, so the test doesn't depend on where the list puts them.
  for (int pos = 0; pos < 18 && returnPos < 0; ++pos)
    if (kinds.ExtKindByIndex(pos) >= 12 && kinds.ExtKindByIndex(pos) <= 23)
      returnPos = pos;
  // Fatal because the position is used as a shift count further down, and -1 would be an invalid
  // one.
  ASSERT_GE(returnPos, 0);
  TDataSetDef* lines = RequireInvArtsDD().dsd_InHandTransesTmpl;
  TDDField* trans = lines->FindField(QStringLiteral("itr_TransKind"));
  TDDField* opp = lines->FindField(QStringLiteral("itr_OppKind"));
  ASSERT_TRUE(trans && opp);
  // The template is the module's own, which the sheets opened after this
  // test copy: its lists are put back as they were.
  struct KeptLists {
    // Copies a field's texts and values when built and writes them back when destroyed, so the
    // shared template is restored on an early return from a failed assertion as well.
    TDDField* field;
    QStringList picks, values;
    explicit KeptLists(TDDField* f) : field(f) {
      for (int i = 0; i < f->PickList()->Count(); ++i)
        picks << f->PickList()->Strings(i);
      for (int i = 0; i < f->ValueList()->Count(); ++i)
        values << f->ValueList()->Strings(i);
    }
    ~KeptLists() {
      field->PickList()->Clear();
      field->ValueList()->Clear();
      for (const QString& s : picks)
        field->PickList()->Add(s);
      for (const QString& s : values)
        field->ValueList()->Add(s);
    }
  } keptTrans(trans), keptOpp(opp);
  const auto values = [](TDDField* f) {
    QStringList v;
    for (int i = 0; i < f->ValueList()->Count(); ++i)
      v << f->ValueList()->Strings(i);
    return v.join(QLatin1Char(','));
  };
  // The expected texts are kind numbers, while the bits set on the context below are positions.
  const QString k0 = QString::number(kinds.ExtKindByIndex(0)), kr = QString::number(kinds.ExtKindByIndex(returnPos));
  TBaseInvArtParams p(nullptr, 0, 0, false, nullptr);
  // Bit 0 alone allows the kind at position 0, so one choice is expected; 7 sets all three
  // counterparty bits, giving 0, 1 and 2.
  p.Class = 1;
  p.TransKinds = 1;
  p.OppKinds = 7;
  p.FillKindPickLists(lines);
  EXPECT_EQ(values(trans), k0);
  // Text and value share an index in the two lists, so the first text must name the first value's
  // kind.
  EXPECT_EQ(trans->PickList()->Strings(0), InvArtKindName(kinds.ExtKindByIndex(0), true));
  EXPECT_EQ(values(opp), QStringLiteral("0,1,2"));
  // Adding the return's position also brings in kind 48, which has no bit of its own here.
  // Counterparty bits of 4 mean bit 2 alone, so the earlier 0 and 1 must disappear.
  p.TransKinds = 1 | (1 << returnPos);
  p.OppKinds = 4;
  p.FillKindPickLists(lines);
  EXPECT_EQ(values(trans), k0 + QLatin1Char(',') + kr + QStringLiteral(",48")) << "filled anew, with kind 48 last";
  EXPECT_EQ(values(opp), QStringLiteral("2"));
  EXPECT_EQ(opp->PickList()->Count(), 1);
  // With no line kinds allowed, a refill would empty the list; class 2 must leave the earlier
  // three values standing.
  p.Class = 2;
  p.TransKinds = 0;
  p.FillKindPickLists(lines);
  EXPECT_EQ(values(trans), k0 + QLatin1Char(',') + kr + QStringLiteral(",48"));
}

// Counterparty kinds: general before dedicated, else free.
TEST(SheetNavRange, TheDefaultCounterpartyKindPrefersGeneral) {
  TBaseInvArtParams p(nullptr, 0, 0, false, nullptr);
  // The bits are 1 for free, 2 for general and 4 for dedicated. 7 and 6 both hold the general bit
  // and give 1, 4 gives 2, and 1 gives 0. With no bits the default is also 0, though free is not
  // allowed, so the two answers have to be read separately.
  const std::pair<int, int> cases[] = {{7, 1}, {6, 1}, {4, 2}, {1, 0}, {0, 0}};
  for (auto [bits, want] : cases) {
    p.OppKinds = bits;
    EXPECT_EQ(p.DefaultOppKind(), want) << bits;
    EXPECT_EQ(p.FreeOppAllowed(), (bits & 1) != 0) << bits;
  }
}

VIVUR_ACC_ROADS(SheetNav);

}  // namespace
