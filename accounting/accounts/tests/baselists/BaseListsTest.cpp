// The units, currency units and departments screens: a new row's code,
// the codes refused, the confirmation of a delete, the application's cached
// list kept current, and the read-only list of a user without full use of
// any software kind. The projects' server side is in ProjectsServerTest.
#include "AccountsFixture.h"

#include "accounting/accounts/ui/UnitsCDSFrame.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/OrvaCltApp.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ToolBar.h"

#include <functional>

namespace {

// Runs one set of checks over the three code-list screens, each described by an entry that
// listCase returns. The checks seed a table, open the screen through the entry's show function and
// work on the frame's DynCDS, then read the outcome back with SQL and from the application's own
// list. Rows are written before the screen is shown, so that the list it opens already holds them.
// Message boxes are answered by ModalSteps, which also records their texts. The open screen is
// kept in the fixture's frame, so that a check that stops halfway still has it freed.
QString q(const char* s) { return QString::fromUtf8(s); }

// The texts are plain pointers to literals; the messages go through q, since they are UTF-8, while
// table and field names are converted as Latin-1.
struct ListCase {
  const char* what;
  const char* table;
  const char* codeField;
  const char* nameField;
  const char* positive;
  const char* duplicate;
  const char* deleteConfirm;
  std::function<TCodeListCDSFrame*()> show;
  // Takes the application as an argument instead of capturing it, because the entries are static
  // and live longer than the fixture of one test.
  std::function<TOrvaCDS*(TOrvaCltApp&)> cache;
};

// The entries are built once, on the first call, and shared by the tests of this suite. The index
// is not checked and must be 0, 1 or 2, the bound both loops below use. Units and currency units
// share one delete question, so only departments prove a text of their own.
const ListCase& listCase(int i) {
  static const ListCase cases[] = {
      {"units", "_Units", "ut_Code", "ut_Name", SUnitCodePositive, SUnitCodeDuplicate, SUnitDeleteConfirm,
       [] { return ShowUnits([](TComponent* o) { return Create<TAccUnitsCDSFrame>(o); }, 0); },
       [](TOrvaCltApp& a) { return a.UnitsDS(); }},
      {"currency units", "_CurrUnits", "cu_Code", "cu_Name", SCurrCodePositive, SCurrCodeDuplicate, SUnitDeleteConfirm,
       [] { return ShowCurrUnits(nullptr, nullptr, 59, 0); }, [](TOrvaCltApp& a) { return a.CurrUnitsDS(); }},
      {"departments", "_Depts", "dpt_Code", "dpt_Name", SDeptCodePositive, SDeptCodeDuplicate, SDeptDeleteConfirm,
       [] { return ShowDepts(nullptr, nullptr, 60, 0); }, [](TOrvaCltApp& a) { return a.DeptsDS(); }},
  };
  return cases[i];
}

class BaseLists : public AccountsTest {
 protected:
  // Frees the screen before the fixture it was opened on is taken down. A test that frees the
  // screen itself must also set frame to nullptr, or it would be freed twice here.
  void TearDown() override {
    if (frame)
      frame->Free();
    frame = nullptr;
    AccountsTest::TearDown();
  }
  // The list's table holding exactly the codes 1, 2 and 7 (the fixture's
  // departments, which the users name, are 1 and 2).
  void seed(const ListCase& c) {
    const QString table = QString::fromLatin1(c.table);
    const bool depts = table == QLatin1String("_Depts");
    // Departments cannot be emptied because user rows refer to them, so only code 7 is added
    // beside the fixture's 1 and 2. The other tables are emptied first and get all three codes.
    if (!depts)
      conn->execute(QStringLiteral("delete from %1").arg(table));
    for (int code : depts ? QList<int>{7} : QList<int>{1, 2, 7})
      conn->execute(QStringLiteral("insert into %1 (%2, %3) values (?, ?)")
                        .arg(table, QString::fromLatin1(c.codeField), QString::fromLatin1(c.nameField)),
                    {DbValue(code), DbValue(QStringLiteral("n%1").arg(code))});
  }
  // Gives a new row the values it needs besides its code, which the caller has set already.
  // FindField returns null for a field the list lacks, so one helper serves all three: a unit gets
  // a fraction count of 0, a currency unit also a rate of 1, a department only its name.
  void fillRequired(TDataSet& ds, const ListCase& c) {
    ds.FieldByName(QString::fromLatin1(c.nameField))->SetAsString(QStringLiteral("new"));
    for (const char* f : {"ut_FracCount", "cu_FracCount"})
      if (TField* field = ds.FindField(QString::fromLatin1(f)))
        field->SetAsInteger(0);
    if (TField* rate = ds.FindField(QStringLiteral("cu_CnvToMain")))
      rate->SetAsFloat(1);
  }
  TCodeListCDSFrame* frame = nullptr;
};

}  // namespace

TEST_P(BaseLists, ANewRowTakesTheNextCodeAndTheCodesAreChecked) {
  for (int i = 0; i < 3; ++i) {
    const ListCase& c = listCase(i);
    seed(c);
    frame = c.show();
    TDynamicCDS& ds = *frame->DynCDS;
    // Append itself proposes the code: one above the highest, 7 + 1 = 8, and not the first gap,
    // which would be 3.
    ds.Append();
    EXPECT_EQ(ds.FieldByName(QString::fromLatin1(c.codeField))->AsInteger(), 8) << c.what << ": after 1, 2 and 7";
    EXPECT_FALSE(ds.Modified()) << c.what << ": an untouched new row asks nothing";
    // The accepted code comes last on purpose, because the value left in the field is the one
    // posted below. 0 and -3 are not positive, and 7 was seeded.
    const struct {
      int code;
      const char* refusal;
    } codes[] = {{0, c.positive}, {-3, c.positive}, {7, c.duplicate}, {9, ""}};
    for (const auto& k : codes) {
      QString refusal;
      // The refusal is raised by the assignment, not by the later Post. Catching it for each code
      // keeps the row in insertion and lets the loop go on.
      try {
        ds.FieldByName(QString::fromLatin1(c.codeField))->SetAsInteger(k.code);
      } catch (const Exception& e) {
        refusal = e.message();
      }
      EXPECT_EQ(refusal, q(k.refusal)) << c.what << " " << k.code;
    }
    fillRequired(ds, c);
    // Post alone brings the row to the database: no separate apply follows, and the count below
    // reads the table directly.
    ds.Post();
    EXPECT_EQ(number(QStringLiteral("select count(*) from %1 where %2 = 9")
                         .arg(QString::fromLatin1(c.table), QString::fromLatin1(c.codeField))),
              1)
        << c.what;
    // The pointer is fetched once and used again after the delete, so both Locate calls look at
    // the same cached list and show that it follows an insertion as well as a deletion.
    TOrvaCDS* cache = c.cache(*app);
    EXPECT_TRUE(cache->Locate(QString::fromLatin1(c.codeField), 9)) << c.what << ": the cached list is read again";

    // Deleting asks first; No keeps the row.
    {
      ModalSteps steps;
      steps.Answer(mrNo);
      // Answering No ends Delete with EAbort, so the row is never taken out of the dataset and the
      // second attempt still stands on it.
      EXPECT_THROW(ds.Delete(), EAbort);
      EXPECT_EQ(steps.Messages, QStringList{q(c.deleteConfirm)}) << c.what;
    }
    EXPECT_EQ(number(QStringLiteral("select count(*) from %1 where %2 = 9")
                         .arg(QString::fromLatin1(c.table), QString::fromLatin1(c.codeField))),
              1);
    {
      ModalSteps steps;
      steps.Answer(mrYes);
      ds.Delete();
    }
    EXPECT_EQ(number(QStringLiteral("select count(*) from %1 where %2 = 9")
                         .arg(QString::fromLatin1(c.table), QString::fromLatin1(c.codeField))),
              0);
    EXPECT_FALSE(cache->Locate(QString::fromLatin1(c.codeField), 9)) << c.what;
    // Freed at the end of each pass, since TearDown knows only the last screen stored in frame.
    frame->Free();
    frame = nullptr;
  }
}

TEST_P(BaseLists, WithoutFullUseTheListsAreReadOnly) {
  // Written straight to the tables for every user, so the version is raised too and the
  // application told to refresh before a screen opens. The screens are shown only afterwards, with
  // the reduced rights in force.
  conn->execute(QStringLiteral("update _Users set u_SWCtrl0 = 2, u_SWCtrl4 = 2"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  app->RefreshUserInf();
  for (int i = 0; i < 3; ++i) {
    frame = listCase(i).show();
    EXPECT_TRUE(frame->DynCDS->ReadOnly) << listCase(i).what;
    EXPECT_FALSE(frame->btn_Insert->Enabled()) << listCase(i).what;
    EXPECT_FALSE(frame->btn_Delete->Enabled()) << listCase(i).what;
    frame->Free();
    frame = nullptr;
  }
}

// A goods item with a main and a minor unit, and a unit nobody uses.
class UsedUnits : public BaseLists {
 protected:
  // Adds its rows to what the base class prepares, before any test body runs. Goods refer to a
  // unit by ut_Num and not by its code, so the statements look the number up by ut_Code.
  void prepareDatabase() override {
    BaseLists::prepareDatabase();
    conn->execute(QStringLiteral("delete from _Units"));
    conn->execute(
        QStringLiteral("insert into _Units (ut_Code, ut_Name) values (1, 'main'), (2, 'minor'), (3, 'free')"));
    conn->execute(
        QStringLiteral("insert into _Mats (mat_Code, mat_Name, mat_Unit) "
                       "select 'M-7', 'bolt', ut_Num from _Units where ut_Code = 1"));
    // The two tables are joined without a condition between them, which gives a single row only
    // while _Mats holds a single item. A second item would receive the minor unit too.
    conn->execute(
        QStringLiteral("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_Factor) "
                       "select mat_Key, ut_Num, 10000 from _Mats, _Units where ut_Code = 2"));
  }
};

TEST_P(UsedUnits, AUnitGoodsUseIsChangedOnlyWith563) {
  withoutFacilities({563});
  frame = ShowUnits([](TComponent* o) { return Create<TAccUnitsCDSFrame>(o); }, 0);
  TDynamicCDS& ds = *frame->DynCDS;
  // The end shared by both refusals: the missing right, the user and the name of the facility.
  // Only the first part differs, naming the item that uses the unit.
  const QString tail = QStringLiteral("\r\r") + q(SNoRightForThis) + QStringLiteral("\r\r") + app->GetUserText() +
                       QStringLiteral("\r") + FormatV(q(SMissingRight), q(SUsedUnitsFacilityName));
  const struct {
    int code;
    QString refusal;
  } cases[] = {{1, FormatV(q(SUnitMainInMat), QStringLiteral("M-7")) + tail},
               {2, FormatV(q(SUnitMinorInMat), QStringLiteral("M-7")) + tail},
               {3, QString()}};
  for (const auto& c : cases) {
    ASSERT_TRUE(ds.Locate(QStringLiteral("ut_Code"), c.code));
    QString refusal;
    try {
      // The refusal comes from Edit, so Cancel runs only where editing was allowed and returns the
      // dataset to browsing for the next Locate.
      ds.Edit();
      ds.Cancel();
    } catch (const Exception& e) {
      refusal = e.message();
    }
    EXPECT_EQ(refusal, c.refusal) << c.code;
  }
  withoutFacilities({});
  ds.Edit();
  EXPECT_EQ(ds.State(), TDataSetState::dsEdit) << "with 563";
  ds.Cancel();
}

VIVUR_ACC_ROADS(BaseLists);
// Derived fixtures do not inherit the instantiation of their base, so UsedUnits is named
// separately.
VIVUR_ACC_ROADS(UsedUnits);
