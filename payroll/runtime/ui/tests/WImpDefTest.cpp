// The payroll import definitions on both backends, in process and over
// vivur-server, with field definitions loaded by a login: the source and
// mapping checks as a table of cases with their messages, the Yes/No walk
// through every problem (rows 1-based, the import never runs on a faulty
// definition), binding and the required columns, and a stored definition
// read back through its named instance.
#include "client/tests/AccAppServerFixture.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/runtime/ui/WImpDef.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DfmStream.h"
#include "ui/framework/tests/ModalSteps.h"

#include <functional>

namespace {

// Exercises the payroll import definitions with a fixture that seeds one or two field definitions
// per target kind, lets the login load them into the shared field managers, and then builds
// definitions in memory. Tests take a definition from make, add mappings with map, and run a
// validation, binding or streaming call on it. Validation results come back through wimpProblem as
// plain text, so a table row can compare them with an expected message. The managers must be
// filled before a mapping is checked, since field numbers are looked up there, and the definitions
// live until TearDown frees them.
QString wit(const char* s) { return QString::fromUtf8(s); }

// The message a check raises; empty when it passes.
QString wimpProblem(const std::function<void()>& check) {
  try {
    // EAbort is a kind of Exception, so its handler has to stand first; after the general one it
    // would never be reached and a silent abort would come back as an ordinary message.
    check();
  } catch (const EAbort&) {
    return QStringLiteral("<abort>");
  } catch (const Exception& e) {
    return e.Message;
  }
  return {};
}

class WImpDefTest : public AccAppServerTest {
 protected:
  void prepareDatabase() override {
    // The tests rely on these numbers: 3 is a personnel field, 7 a monthly variable, and the
    // fixture defines no field 4 or 9, which serve as unknown ones.
    conn->executeBatch(
        "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (1, 3, 'rate', 0); "
        "insert into _WWRDef (wrd_Order, wrd_Num, wrd_Name, wrd_DataType) values (1, 7, 'hours', 0); "
        "insert into _WTransKinds (trk_Code, trk_Name) values (1, 'leave'); "
        "insert into _WTransKinds (trk_Code, trk_Name) values (2, 'mission')");
    // The reference needs the key of personnel field 3, so this runs after the batch above. If
    // that row were absent, the select would yield nothing and the insert would add no row without
    // raising an error.
    conn->execute(
        "insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType, md_RefKind, md_RefFixFieldKey) "
        "select 1, 20, 'ref', 0, 1, fd_Key from _WFixDef where fd_Num = 3");
    conn->execute("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (2, 21, 'plain', 0)");
    // Each event field hangs on its own transaction kind: 5 on kind 1, 6 on kind 2. That split is
    // what lets a mapping to 6 be refused for a definition of kind 1.
    conn->execute(
        "insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_TransKindKey) "
        "select 1, 5, 'days', 0, trk_Key from _WTransKinds where trk_Code = 1");
    conn->execute(
        "insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_TransKindKey) "
        "select 2, 6, 'trips', 0, trk_Key from _WTransKinds where trk_Code = 2");
  }
  // The field managers load at the login.
  void prepareApp(TTestAccApp& a) override {
    AccAppServerTest::prepareApp(a);
    // The managers are shared and outlive a single test, so fields left from an earlier one are
    // dropped before this login loads its own.
    WCltFieldMngrs().Clear();
    RegisterWCltFieldMngrTasks(a);
  }
  void SetUp() override {
    AccAppServerTest::SetUp();
    // A failed ASSERT or a skip in the base SetUp leaves only that function, so without this test
    // the code below would go on with an app that may not exist.
    if (IsSkipped() || HasFatalFailure())
      return;
    ASSERT_TRUE(app->IsLoggedIn());
    // Finding field 6 proves that the login filled the event fields; otherwise the mapping checks
    // would report unknown fields and hide the real cause.
    ASSERT_NE(WCltFieldMngrs().Trans.FindByNum(6), nullptr);
    leave = conn->scalar("select trk_Key from _WTransKinds where trk_Code = 1").toInt();
  }
  void TearDown() override {
    // The definitions were created without an owner, so nobody else frees them; they go while the
    // managers and the application are still up.
    for (TWBaseImpDef* d : defs)
      d->Free();
    WCltFieldMngrs().Clear();
    AccAppServerTest::TearDown();
  }
  // Every definition gets the key of transaction kind 1, though just the event mapping cases
  // depend on it. The fixture keeps the pointer for TearDown, so a test must not free the result
  // itself.
  template <class D>
  D* make(int sourceKind) {
    D* d = Create<D>(nullptr);
    d->SourceKind = sourceKind;
    d->TransKindKey = leave;
    defs.push_back(d);
    return d;
  }
  // Appends a mapping; the collection owns the returned item. Zero stands for not set: dBase and
  // delimited sources need a column index from 1 on, fixed text needs a start and a width.
  static TWImpDefField* map(TWBaseImpDef* d, int num, int index, int start = 0, int len = 0) {
    auto* f = static_cast<TWImpDefField*>(d->Fields()->Add());
    f->WFieldNum = num;
    f->SrcIndex = index;
    f->SrcStart = start;
    f->SrcLen = len;
    return f;
  }
  std::vector<TWBaseImpDef*> defs;
  int leave = 0;
};

}  // namespace

TEST_P(WImpDefTest, TheSourceChecksNameTheFirstMissingValue) {
  // The definition is built by a function, so each is made only when its row is reached. An empty
  // problem means the check must pass.
  struct Case {
    const char* what;
    std::function<TWBaseImpDef*()> make;
    QString problem;
  };
  // The wording follows the source kind: a missing position for fixed text, a missing column for
  // the other kinds.
  const QString pos = wit(SWImpDefNoPos), col = wit(SWImpDefNoColumn);
  const std::vector<Case> cases{
      {"fixed text, start without width",
       [&] {
         auto* d = make<TWWRImpDef>(iskFixedText);
         d->SNSrcStart = 5;
         return d;
       },
       FormatV(pos, wit(SWImpDefPersonNum))},
      {"fixed text by card number",
       [&] {
         // The same gap as above, a start of 5 with no width, but the message must now name the
         // card number instead of the personnel number.
         auto* d = make<TWWRImpDef>(iskFixedText);
         d->SNSrcStart = 5;
         d->UseCardNum = true;
         return d;
       },
       FormatV(pos, wit(SWImpDefCardNum))},
      {"dBase without a column", [&] { return make<TWBPWRImpDef>(iskDBF); }, FormatV(col, wit(SWImpDefPersonNum))},
      {"fixed text, key set",
       [&] {
         auto* d = make<TWWRImpDef>(iskFixedText);
         d->SNSrcStart = 1;
         d->SNSrcLen = 4;
         return d;
       },
       QString()},
      {"name before surname",
       [&] {
         // Both name and surname lack a column; naming the name shows that the check stops at the
         // first gap.
         auto* d = make<TWFixImpDef>(iskDelimitedText);
         d->SNSrcIndex = 1;
         d->HasName = d->HasSurname = true;
         return d;
       },
       FormatV(col, wit(SWImpDefName))},
      {"surname by position",
       [&] {
         // Key (1, 1) and name (2, 2) are complete, while the surname has start 3 and width 0, so
         // the check has to get past the first two to report it.
         auto* d = make<TWFixImpDef>(iskFixedText);
         d->SNSrcStart = d->SNSrcLen = 1;
         d->HasName = d->HasSurname = true;
         d->NameSrcStart = d->NameSrcLen = 2;
         d->SurnameSrcStart = 3;
         return d;
       },
       FormatV(pos, wit(SWImpDefSurname))},
      {"name not asked for",
       [&] {
         auto* d = make<TWFixImpDef>(iskDBF);
         d->SNSrcIndex = 1;
         d->HasName = false;
         return d;
       },
       QString()},
      {"event date, series, number",
       [&] {
         // The date has column 2, while series and number have none; the series is checked first
         // and is the one reported.
         auto* d = make<TWTRImpDef>(iskDelimitedText);
         d->SNSrcIndex = 1;
         d->HasDate = d->HasSeries = d->HasNum = true;
         d->DateSrcIndex = 2;
         return d;
       },
       FormatV(col, wit(SWImpDefSeries))},
      {"event number by position",
       [&] {
         // The reverse of a start without width: width 3 with start 0 is refused as well, so both
         // halves are required.
         auto* d = make<TWTRImpDef>(iskFixedText);
         d->SNSrcStart = d->SNSrcLen = 1;
         d->HasNum = true;
         d->NumSrcLen = 3;
         return d;
       },
       FormatV(pos, wit(SWImpDefNum))},
  };
  for (const Case& c : cases) {
    TWBaseImpDef* d = c.make();
    EXPECT_EQ(wimpProblem([&] { d->ValidateSource(); }), c.problem) << c.what;
  }
}

TEST_P(WImpDefTest, TheMappingChecksFollowTheTargetKind) {
  struct Case {
    const char* what;
    int kind, sourceKind, num, index, start, len;
    const char* problem;
  };
  // In the "no width" row the column index 1 does not help, because fixed text goes by start 4 and
  // width 0. Number 3 is valid for personnel but unknown among the monthly variables, since each
  // target kind looks in its own fields. Main field 21 has no reference and is refused for back
  // pay, while 20 refers to personnel field 3 and passes.
  const Case cases[] = {
      {"no target", witFix, iskDBF, 0, 1, 0, 0, SWImpDefNoDst},
      {"no column", witFix, iskDBF, 3, 0, 0, 0, SWImpDefNoSrc},
      {"no width", witFix, iskFixedText, 3, 1, 4, 0, SWImpDefNoSrc},
      {"unknown field", witFix, iskDBF, 4, 1, 0, 0, SWImpDefDstNotFound},
      {"personnel field", witFix, iskDBF, 3, 1, 0, 0, ""},
      {"a personnel number is no monthly variable", witWR, iskDBF, 3, 1, 0, 0, SWImpDefDstNotFound},
      {"monthly variable by position", witWR, iskFixedText, 7, 0, 4, 2, ""},
      {"back pay into a plain main field", witBPWR, iskDBF, 21, 1, 0, 0, SWImpDefDstNotRef},
      {"back pay into a reference field", witBPWR, iskDBF, 20, 1, 0, 0, ""},
      {"event field of another kind", witTrans, iskDBF, 6, 1, 0, 0, SWImpDefDstOtherKind},
      {"event field of the kind", witTrans, iskDBF, 5, 1, 0, 0, ""},
  };
  for (const Case& c : cases) {
    TWBaseImpDef* d = nullptr;
    if (c.kind == witFix)
      d = make<TWFixImpDef>(c.sourceKind);
    else if (c.kind == witWR)
      d = make<TWWRImpDef>(c.sourceKind);
    else if (c.kind == witBPWR)
      d = make<TWBPWRImpDef>(c.sourceKind);
    else
      d = make<TWTRImpDef>(c.sourceKind);
    EXPECT_EQ(d->GetTargetKind(), c.kind);
    TWImpDefField* f = map(d, c.num, c.index, c.start, c.len);
    // An expected "" becomes an empty string and a passed check returns a null one; QString
    // compares the two as equal.
    EXPECT_EQ(wimpProblem([&] { d->ValidateField(*f); }), wit(c.problem)) << c.what;
  }
}

// Two faulty mappings after a sound one: two questions, rows 2 and 3; Yes
// to both and the definition still aborts. No to the first stops there.
TEST_P(WImpDefTest, EveryProblemIsAskedAboutAndAnyAbortsTheImport) {
  auto* d = make<TWFixImpDef>(iskDBF);
  d->SNSrcIndex = 1;
  // Field 3 from column 2 is sound, so the faults sit at indexes 1 and 2, which the messages count
  // as rows 2 and 3.
  map(d, 3, 2);
  map(d, 0, 3);
  map(d, 4, 4);
  const QString ask = wit(SWImpDefAskGoOn);
  const QString row = wit(SWImpDefFieldRow);
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrYes);
    EXPECT_EQ(wimpProblem([&] { d->ValidateAll(); }), QStringLiteral("<abort>"));
    EXPECT_EQ(steps.Messages, (QStringList{FormatV(ask, wit(SWImpDefNoDst) + FormatV(row, 2)),
                                           FormatV(ask, wit(SWImpDefDstNotFound) + FormatV(row, 3))}));
  }
  {
    // A source problem is asked about first.
    d->SNSrcIndex = 0;
    ModalSteps steps;
    // The two faulty mappings are still there, yet a single message is expected: No ends the walk
    // at the source problem.
    steps.Answer(mrNo);
    EXPECT_EQ(wimpProblem([&] { d->ValidateAll(); }), QStringLiteral("<abort>"));
    EXPECT_EQ(steps.Messages, QStringList{FormatV(ask, FormatV(wit(SWImpDefNoColumn), wit(SWImpDefPersonNum)))});
  }
  // Sound: no question, no abort.
  d->SNSrcIndex = 1;
  // The higher index goes first; deleting 1 first would move the last mapping down to 1 and leave
  // no index 2.
  d->Fields()->Delete(2);
  d->Fields()->Delete(1);
  EXPECT_EQ(wimpProblem([&] { d->ValidateAll(); }), QString());
}

TEST_P(WImpDefTest, MappingsBindToTheKindsColumns) {
  auto* d = make<TWTRImpDef>(iskDBF);
  map(d, 5, 1);
  map(d, 9, 2);
  TClientDataSet ds;
  // The column fi_FI9 carries the number 9 but belongs to personnel, so the event mapping to 9
  // must stay unbound.
  for (const char* name : {"wtr_TR5", "wtr_EffDate", "wtr_FixKey", "fi_FI9"})
    ds.AddField<TIntegerField>(QString::fromLatin1(name));
  ds.CreateDataSet();
  d->BindFields(ds);
  EXPECT_EQ(d->Field(0)->DataSetField, ds.FindField(QStringLiteral("wtr_TR5")));
  EXPECT_EQ(d->Field(1)->DataSetField, nullptr);
  EXPECT_EQ(d->EffDateField, ds.FindField(QStringLiteral("wtr_EffDate")));
  EXPECT_EQ(d->FixKeyField, ds.FindField(QStringLiteral("wtr_FixKey")));
  EXPECT_EQ(d->NumField, nullptr);
  EXPECT_EQ(TWBaseImpDef::ClassNameOfKind(witBPWR), QStringLiteral("TWBPWRImpDef"));
  EXPECT_EQ(TWBaseImpDef::ClassNameOfKind(4), QString());
  // The manager comes back as its base type, so the cast makes both addresses comparable.
  EXPECT_EQ(&d->FieldMngr(), static_cast<TWFieldMngr*>(&WCltFieldMngrs().Trans));
  // The mapped column a definition holds is always used; field 9 has none.
  auto* def = Create<TWDataSetDef>(nullptr);
  for (const char* name : {"wtr_TR5", "wtr_TR6"})
    static_cast<TDDField*>(def->Fields()->Add())->FieldName = QString::fromLatin1(name);
  // Only wtr_TR5 is both mapped and present: wtr_TR6 has no mapping, and the mapping to 9 finds no
  // column and must be passed over.
  d->MarkRequiredColumns(def);
  EXPECT_TRUE(def->FindField(QStringLiteral("wtr_TR5"))->AlwaysUsed);
  EXPECT_FALSE(def->FindField(QStringLiteral("wtr_TR6"))->AlwaysUsed);
  def->Free();
}

TEST_P(WImpDefTest, AStoredDefinitionKeepsItsFieldNumbersButNotItsTargetNames) {
  auto* d = make<TWTRImpDef>(iskFixedText);
  d->UseCardNum = true;
  d->SNSrcStart = 2;
  d->SNSrcLen = 6;
  d->LastFileName = QStringLiteral("/tmp/events.txt");
  d->HasDate = true;
  d->DateSrcStart = 9;
  d->DateSrcLen = 10;
  d->LatinDate = true;
  TWImpDefField* f = map(d, 5, 0, 20, 3);
  // The target name and data type are filled in here so that their absence from the written text
  // shows they are left out, not merely empty.
  f->DstFieldName = QStringLiteral("wtr_TR5");
  f->DataType = TFieldType::ftInteger;
  const QString text = TDfmWriter().WriteRoot(d, nullptr);
  EXPECT_FALSE(text.contains(QStringLiteral("DstFieldName")));
  EXPECT_FALSE(text.contains(QStringLiteral("DataType")));
  const int key = app->InsertInstance(0, wit("مرخصي"), QStringLiteral("TWTRImpDef"), text, 0, 0);
  // Starts as a dBase definition, so reading fixed text back proves that the load replaced the
  // source kind.
  auto* back = make<TWTRImpDef>(iskDBF);
  back->LoadFromInstance(key);
  EXPECT_EQ(back->InstanceName, wit("مرخصي"));
  EXPECT_EQ(back->SourceKind, iskFixedText);
  EXPECT_TRUE(back->UseCardNum);
  EXPECT_EQ(back->SNSrcStart, 2);
  EXPECT_EQ(back->SNSrcLen, 6);
  EXPECT_EQ(back->LastFileName, QStringLiteral("/tmp/events.txt"));
  EXPECT_TRUE(back->HasDate);
  EXPECT_EQ(back->DateSrcLen, 10);
  EXPECT_TRUE(back->LatinDate);
  // Fatal on purpose, because the lines below index the first mapping.
  ASSERT_EQ(back->Fields()->Count(), 1);
  EXPECT_EQ(back->Field(0)->WFieldNum, 5);
  EXPECT_EQ(back->Field(0)->SrcStart, 20);
  EXPECT_EQ(back->Field(0)->SrcLen, 3);
  EXPECT_EQ(back->Field(0)->DstFieldName, QString());
  EXPECT_EQ(back->Field(0)->DataType, TFieldType::ftUnknown);
  EXPECT_EQ(back->GetInstanceTypeName(), wit(SWImpDefTypeName));
  // Assign copies the kind's own values and the mappings' numbers.
  auto* copy = make<TWTRImpDef>(iskDBF);
  copy->Assign(back);
  // Start 9 was set on the first definition alone, so it has come through the stored text and then
  // through Assign.
  EXPECT_EQ(copy->DateSrcStart, 9);
  EXPECT_TRUE(copy->UseCardNum);
  ASSERT_EQ(copy->Fields()->Count(), 1);
  EXPECT_EQ(copy->Field(0)->WFieldNum, 5);
}

// TEST_P only declares test patterns; they run once the suite is instantiated with its parameters.
VIVUR_ACC_ROADS(WImpDefTest);
