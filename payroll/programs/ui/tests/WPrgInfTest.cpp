// The program kinds as the screens see them, and the program module's
// lookups, on both backends, in process and over vivur-server: a
// program's identity, title and description by kind; the editor bound to
// one of a method's two programs writes only that one's columns, which
// the server compiles; the lists of programs, processes and event kinds;
// the program variables of a symbol list.
#include "client/AccHU.h"
#include "client/tests/AccAppServerFixture.h"
#include "controls/ZfdDBEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/language/WSymbols.h"
#include "payroll/programs/WPrgKinds.h"
#include "payroll/programs/ui/WPrgInf.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Strings.h"

namespace {

QString fa(const char* s) { return QString::fromUtf8(s); }

class WPrgInfTest : public AccAppServerTest {
 protected:
  // Runs once before the suite's tests. Registration comes before CreateDDModules, and the tests
  // then reach the module through WPrgsDD(), so the definitions it holds are shared by them: a
  // test that changes one must mind the tests that follow.
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterWPrgsDDModules();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    AccAppServerTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // asked for here before conn and app are used.
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("update _Users set u_SWCtrl4 = 3"));
    // Both updates touch every row, and both come before RefreshUserInf, so that the application
    // reads the user again with the new value in place.
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // Inserts one row and returns its key. The key is found again by code, so a test must not use a
  // code twice in the same table. With "op" and code 3 the columns become op_Code, op_Name and
  // op_Src; any other prefix takes pd_PrgSrc as its source column.
  int row(const char* table, const char* prefix, int code, const char* name, const QString& src = QString()) {
    const QString p = QString::fromLatin1(prefix);
    const QString srcCol = p == QLatin1String("op") ? QStringLiteral("op_Src") : QStringLiteral("pd_PrgSrc");
    // Table and column names can't be bound as parameters, so they are put into the text, while
    // the values are bound. A src left at its default is a null QString and is passed as an empty
    // DbValue, not as empty text.
    conn->execute(
        QStringLiteral("insert into %1 (%2_Code, %2_Name, %3) values (?, ?, ?)").arg(QLatin1String(table), p, srcCol),
        {DbValue(code), DbValue(fa(name)), src.isNull() ? DbValue() : DbValue(src)});
    return number(QStringLiteral("select %2_Key from %1 where %2_Code = ?").arg(QLatin1String(table), p),
                  {DbValue(code)});
  }
};

}  // namespace

TEST_P(WPrgInfTest, AProgramIsKnownByItsKindAndRow) {
  const int other = row("_WOtherPrgs", "op", 3, "گزارش حقوق", QStringLiteral("A0 = 1 ;"));
  const int process = row("_WProcessDef", "pd", 4, "افزايش");
  // Kind 5 reads _WOtherPrgs. Its title joins the kind's name and the code, and the description
  // adds the row's name after the code in brackets.
  TWPrgInf o(5, other);
  EXPECT_EQ(o.Code, 3);
  EXPECT_EQ(o.Caption, fa("گزارش حقوق"));
  // No salary was ever posted: the newest constants hold.
  EXPECT_EQ(o.Month, 0);
  EXPECT_EQ(o.GetTitle(), fa("ساير برنامهها - 3"));
  EXPECT_EQ(o.GetDescription(), fa("يکي از ساير برنامهها - (3) گزارش حقوق"));
  EXPECT_EQ(o.SourceColumn, QStringLiteral("op_Src"));
  QString src, symbols;
  o.ReadSourceAndSymbols(src, symbols);
  EXPECT_EQ(src, QStringLiteral("A0 = 1 ;"));
  TWPrgInf p(2, process);
  EXPECT_EQ(p.GetTitle(), fa("پردازه اضافي - 4"));
  EXPECT_EQ(p.TableName, QStringLiteral("_WProcessDef"));

  // A method's row has a month and no code or name here, so Code stays 0 and the month's text
  // serves as the caption.
  conn->execute(QStringLiteral("insert into _WSysPrgs (sp_Month) values (7)"));
  const int method = number(QStringLiteral("select sp_Key from _WSysPrgs"));
  // Both objects load the same row: kind 0 is its post program and kind 1 its depost program, so
  // only the kind tells them apart.
  TWPrgInf post(0, method), depost(1, method);
  EXPECT_EQ(post.Month, 7);
  // Checked first, because the comparison below would also hold if both texts were empty.
  EXPECT_FALSE(post.Caption.isEmpty());
  EXPECT_EQ(post.Caption, app->GetWageMonthText(7));
  EXPECT_EQ(post.GetTitle(), fa("ثبت حقوق - ") + post.Caption);
  EXPECT_EQ(depost.GetDescription(), fa("برنامه حذف حقوق ") + post.Caption);
  EXPECT_EQ(post.Code, 0);

  // A deleted row is told; a kind outside the six reads nothing.
  conn->execute(QStringLiteral("delete from _WOtherPrgs"));
  // ADD_FAILURE is reached only if the constructor returns; the expected way out is the exception
  // with the not-found message.
  try {
    TWPrgInf gone(5, other);
    ADD_FAILURE() << "a deleted program was loaded";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), fa(SWPrgNotFound));
  }
  // The key is that of the deleted row, yet nothing is thrown: kind 6 leaves the title and table
  // name empty without looking for a row.
  TWPrgInf none(6, other);
  EXPECT_TRUE(none.GetTitle().isEmpty());
  EXPECT_TRUE(none.TableName.isEmpty());
}

TEST_P(WPrgInfTest, TheEditorBoundToOneOfAMethodsProgramsWritesOnlyItsColumns) {
  // Only the depost source is filled, so the post source starts as null and the loop has to
  // replace one and create the other.
  conn->execute(QStringLiteral("insert into _WSysPrgs (sp_Month, sp_DepostSrc) values (8, 'A0 = 2 ;')"));
  const int method = number(QStringLiteral("select sp_Key from _WSysPrgs"));
  for (int kind : {0, 1}) {
    SCOPED_TRACE(kind);
    TWPrgInf inf(kind, method);
    auto* ds = new TDynamicCDS();
    ds->SetDataDef(WPrgsDD().dd_WEditor);
    ds->ProviderName = QString::fromLatin1(TheDSPName);
    ds->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds->Host = app;
    // The binding must come before OpenOrCreate, since it decides which source column the opened
    // data set has.
    inf.BindEditorDefinition(ds);
    ds->OpenOrCreate();
    ASSERT_EQ(ds->RecordCount(), 1);
    // Stops the test here if the column is missing, as FieldByName below relies on it.
    ASSERT_NE(ds->FindField(inf.SourceColumn), nullptr);
    // The other program's column must not be in the data set at all, so that saving this editor
    // can't overwrite it.
    EXPECT_EQ(ds->FindField(kind == 0 ? QStringLiteral("sp_DepostSrc") : QStringLiteral("sp_PostSrc")), nullptr);
    ds->Edit();
    // The text differs by kind: kind 0 writes "A3 = 5 ;" and kind 1 writes "A4 = 5 ;", so a source
    // saved to the wrong column shows below.
    ds->FieldByName(inf.SourceColumn)->SetValue(QStringLiteral("A%1 = 5 ;").arg(kind + 3));
    ds->Post();
    EXPECT_EQ(ds->ApplyUpdates(0), 0);
    delete ds;
  }
  // Each program has the source its editor wrote and the server's code.
  EXPECT_EQ(conn->scalar(QStringLiteral("select sp_PostSrc from _WSysPrgs")).toString(), QStringLiteral("A3 = 5 ;"));
  EXPECT_EQ(conn->scalar(QStringLiteral("select sp_DepostSrc from _WSysPrgs")).toString(), QStringLiteral("A4 = 5 ;"));
  // The test never writes the Zex columns itself, so a value in them comes from applying the
  // updates.
  EXPECT_FALSE(conn->scalar(QStringLiteral("select sp_PostZex from _WSysPrgs")).isNull());
  EXPECT_FALSE(conn->scalar(QStringLiteral("select sp_DepostZex from _WSysPrgs")).isNull());
  // Two different sources must give different bytes; equal ones would mean that one program's code
  // went to both columns.
  EXPECT_NE(conn->scalar(QStringLiteral("select sp_PostZex from _WSysPrgs")).toBytes(),
            conn->scalar(QStringLiteral("select sp_DepostZex from _WSysPrgs")).toBytes());
}

TEST_P(WPrgInfTest, TheListsOfProgramsProcessesAndEventKinds) {
  TWPrgsDD_DM& m = WPrgsDD();
  TStrings list;
  // An empty table gives index 0 and an empty list, so an index of 0 alone doesn't prove that
  // there is an item to select.
  EXPECT_EQ(m.FillOtherPrgList(&list, 5), 0);
  EXPECT_EQ(list.Count(), 0);
  // Code 7 is inserted before 2, so the expected lists, which begin with 2, show order by code and
  // not by insertion.
  const int k7 = row("_WOtherPrgs", "op", 7, "هفت");
  const int k2 = row("_WOtherPrgs", "op", 2, "دو");
  conn->execute(QStringLiteral("insert into _WTransKinds (trk_Code, trk_Name) values (9, 'مرخصي')"));
  const int kind = number(QStringLiteral("select trk_Key from _WTransKinds"));
  // Mode 0 shows "(code)  name", mode 1 the name and mode 2 the code. wanted is a row's key unless
  // byCode is set: k7 by key and 7 by code both give index 1 in the list of 2 and 7.
  const struct {
    int listKind, mode, wanted;
    bool byCode;
    int index;
    const char* captions;
  } cases[] = {
      {wclOtherPrgs, 0, k7, false, 1, "(2)  دو|(7)  هفت"},
      {wclOtherPrgs, 1, k2, false, 0, "دو|هفت"},
      {wclOtherPrgs, 2, 7, true, 1, "2|7"},
      // A value no row has selects the first item.
      {wclOtherPrgs, 0, 999, false, 0, "(2)  دو|(7)  هفت"},
      {wclProcesses, 0, 1, false, 0, ""},
      {wclTransKinds, 0, kind, false, 0, "(9)  مرخصي"},
      {3, 0, 0, false, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.listKind << "/" << c.mode << "/" << c.wanted);
    // The same list is filled in each round, so FillCodeList must drop the earlier items;
    // leftovers would show in the joined captions.
    EXPECT_EQ(m.FillCodeList(c.listKind, c.mode, c.wanted, c.byCode, &list), c.index);
    QStringList got;
    for (int i = 0; i < list.Count(); ++i)
      got << list.Strings(i);
    EXPECT_EQ(got.join(QLatin1Char('|')), fa(c.captions));
  }
  int code = 0, key = 0;
  QString name;
  EXPECT_TRUE(m.GetOtherPrgByKey(k7, code, name));
  EXPECT_EQ(code, 7);
  EXPECT_EQ(name, fa("هفت"));
  EXPECT_TRUE(m.GetOtherPrgByCode(2, key, name));
  EXPECT_EQ(key, k2);
  // Lookups by key and by code report a missing row by returning false.
  EXPECT_FALSE(m.GetOtherPrgByKey(0, code, name));
  EXPECT_FALSE(m.GetOtherPrgByCode(99, key, name));
  EXPECT_TRUE(m.GetTransKindKeyByCode(9, key));
  EXPECT_EQ(key, kind);
  EXPECT_FALSE(m.GetTransKindKeyByCode(-1, key));
}

TEST_P(WPrgInfTest, TheVariablesOfAProgram) {
  TDataSetDef* def = WPrgsDD().dsd_WOtherPrgs;
  TDDField* f = def->FindField(QStringLiteral("op_Note"));
  ASSERT_NE(f, nullptr);
  // Joins the two lists by index as value=caption. The count comes from ValueList alone, so
  // PickList must have a caption for each value.
  auto entries = [&] {
    QStringList out;
    for (int i = 0; i < f->ValueList()->Count(); ++i)
      out << f->ValueList()->Strings(i) + QLatin1Char('=') + f->PickList()->Strings(i);
    return out.join(QLatin1Char('|'));
  };
  // Empty text gives a single entry with the value -1, unlike a symbol list without variables,
  // which leaves the lists empty.
  TWPrgsDD_DM::FillProgramVariableList(QString(), def, QStringLiteral("op_Note"));
  EXPECT_EQ(entries(), fa("-1=فاقد متغير برنامه"));
  // Symbols without a variable: nothing to choose.
  TWSymbols fieldsOnly;
  fieldsOnly.Add(wstMain, 1, false, QString());
  QString text;
  fieldsOnly.SaveToXMLText(text);
  TWPrgsDD_DM::FillProgramVariableList(text, def, QStringLiteral("op_Note"));
  EXPECT_EQ(entries(), QString());
  TWSymbols vars;
  // The number gives the name: tens pick the letter and units the digit, so 12 is B2 and 0 is A0.
  // The caption is added after a dash if there is one. Variables keep the order in which they were
  // added, and the wstMain symbol is left out.
  vars.Add(wstVar, 12, true, fa("ماليات"));
  vars.Add(wstMain, 1, false, QString());
  vars.Add(wstVar, 0, true, QString());
  vars.SaveToXMLText(text);
  TWPrgsDD_DM::FillProgramVariableList(text, def, QStringLiteral("op_Note"));
  EXPECT_EQ(entries(), fa("12=B2 - ماليات|0=A0"));

  // The field belongs to the shared definition, so its style is kept here and put back at the end
  // of the test.
  const TDDFieldEditStyle style = f->GetEditStyle();
  f->SetEditStyle(desPickList);
  const struct {
    int number;
    // 5 isn't in the filled list but still gets its name, A5. 259 is the last number with a name
    // (25 is Z, then 9); 260 and negative numbers come out as plain digits.
    const char* text;
  } cases[] = {{12, "B2 - ماليات"}, {0, "A0"}, {5, "A5"}, {259, "Z9"}, {260, "260"}, {-3, "-3"}};
  for (const auto& c : cases) {
    QString out;
    TWPrgsDD_DM::FormatProgramVariable(f, c.number, 0, 0, out);
    EXPECT_EQ(out, fa(c.text)) << c.number;
  }
  f->SetEditStyle(style);
}

TEST_P(WPrgInfTest, TheListsReadTheirSizesUsersAndMonths) {
  // The source has 8 characters, the size expected below. It is inserted by plain SQL and not
  // through the provider, so no code is made and op_ZexSize stays null.
  const int other = row("_WOtherPrgs", "op", 1, "يک", fa("A0 = 1 ;"));
  // The lowest user number is taken from the table itself, so the inserter is sure to exist and
  // its name can be compared.
  conn->execute(QStringLiteral("update _WOtherPrgs set op_Inserter = (select min(u_Num) from _Users) where op_Key = ?"),
                {DbValue(other)});
  const QString userName =
      conn->scalar(QStringLiteral("select u_Name from _Users where u_Num = (select min(u_Num) from _Users)"))
          .toString();
  conn->execute(
      QStringLiteral("insert into _WSysPrgs (sp_Month, sp_DepostSrc, sp_DepostInserter) "
                     "values (9, 'A0 = 1 ;', (select min(u_Num) from _Users))"));
  // Opens a data set on the given definition with extra fields. The caller owns the result.
  auto open = [&](TDataDef* dd, const QStringList& fields) {
    auto ds = std::make_unique<TDynamicCDS>();
    ds->SetDataDef(dd);
    ds->ProviderName = QString::fromLatin1(TheDSPName);
    ds->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds->Host = app;
    TDataSetDef* def = ds->GetDataSetDef(nullptr);
    // The fields are asked for before OpenOrCreate, so that they are part of what is opened.
    for (QString name : fields)
      def->UseField(name, nullptr, QString());
    ds->OpenOrCreate();
    return ds;
  };
  auto list = open(WPrgsDD().dd_WOtherPrgs,
                   {QStringLiteral("op_SrcSize"), QStringLiteral("op_ZexSize"), QStringLiteral("op_InserterName")});
  ASSERT_EQ(list->RecordCount(), 1);
  EXPECT_EQ(list->FieldByName(QStringLiteral("op_SrcSize"))->AsInteger(), 8);
  EXPECT_TRUE(list->FieldByName(QStringLiteral("op_ZexSize"))->IsNull());
  EXPECT_EQ(list->FieldByName(QStringLiteral("op_InserterName"))->AsString(), userName);
  // The depost name fields keep the kasra of their names.
  const QString depostName = QStringLiteral("sp_") + QChar(0x0650) + QStringLiteral("DepostInserterName");
  auto methods = open(WPrgsDD().dd_WSysPrgs, {QStringLiteral("sp_MonthStr"), QStringLiteral("sp_DepostSrcSize"),
                                              QStringLiteral("sp_TCExists"), depostName});
  ASSERT_EQ(methods->RecordCount(), 1);
  EXPECT_EQ(methods->FieldByName(QStringLiteral("sp_MonthStr"))->AsString(), app->GetWageMonthText(9));
  EXPECT_EQ(methods->FieldByName(QStringLiteral("sp_DepostSrcSize"))->AsInteger(), 8);
  EXPECT_FALSE(methods->FieldByName(QStringLiteral("sp_TCExists"))->AsBoolean());
  EXPECT_EQ(methods->FieldByName(depostName)->AsString(), userName);
}

namespace {

// A screen that answers the month text and the caret of the virtual fields.
class WpiScreen : public TComponent, public IWTCMonthText, public IWEditorCaret {
 public:
  // It has no owner, so a test can keep it on the stack.
  WpiScreen() : TComponent(nullptr) {}
  QString WTCMonthText() const override { return QStringLiteral("month"); }
  int CaretLine() const override { return 3; }
  // Line and column differ, so a mix-up of the two would show in the caret texts.
  int CaretColumn() const override { return 14; }
};

}  // namespace

TEST_P(WPrgInfTest, TheConstantsTypesTheirValueFieldAndTheVirtualFields) {
  TWPrgsDD_DM& dm = WPrgsDD();
  ASSERT_NE(dm.dd_WTC, nullptr);
  EXPECT_EQ(dm.dd_WTC->DDId, 414);
  TDDField* type = dm.dsd_WTC->FindField(QStringLiteral("tc_DataType"));
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->ValueList()->ToStringList(), (QStringList{"4", "5", "10", "11", "12", "13"}));
  // Index 2 is the third value, 10, so captions and values must run in the same order.
  EXPECT_EQ(type->PickList()->Strings(2), WFieldValueKindName(10));

  // Only the value field of the chosen type is open for input.
  auto* form = Create<TForm>(nullptr);
  auto* panel = Create<TPanel>(form);
  panel->SetParent(form);
  // The position in this array is the index that the cases below name as open, so the two must be
  // kept in step.
  const char* values[] = {"tc_DataFloat", "tc_DataInteger",  "tc_DataDate",
                          "tc_DataTime",  "tc_DataDateTime", "tc_DataDuration"};
  std::vector<TZfdDBEdit*> edits;
  for (const char* v : values) {
    auto* e = Create<TZfdDBEdit>(form);
    e->SetDataSetDef(dm.dsd_WTC);
    e->SetFieldName(QString::fromLatin1(v));
    e->SetParent(panel);
    edits.push_back(e);
  }
  {
    // The inner block ends the data set's life before the form with the registered panel is freed.
    TDynamicCDS ds;
    ds.SetDataDef(dm.dd_WTC);
    ds.RegisterFrame(panel);
    ds.OpenOrCreate();
    ds.Append();
    const struct {
      int type;
      int open;
    } cases[] = {{4, 0}, {5, 1}, {10, 2}, {11, 3}, {12, 4}, {13, 5}, {7, -1}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.type);
      // Setting the type on the appended row is the only trigger; the edits are expected to follow
      // at once, without a Post.
      ds.FieldByName(QStringLiteral("tc_DataType"))->SetAsInteger(c.type);
      for (int i = 0; i < 6; ++i)
        EXPECT_EQ(edits[size_t(i)]->Enabled(), i == c.open) << values[i];
    }
    // The new row is dropped, so nothing of it is saved.
    ds.Cancel();
  }
  form->Free();

  // The virtual fields ask the screen they are shown on.
  WpiScreen screen;
  QVariant v;
  // Virtual field ids belong to their definition: 101 is the month text here, but in dd_WEditor it
  // is the caret as "column : line".
  dm.dd_WTCGetVDataInFrame(nullptr, &screen, dm.dd_WTC->FindVirtualField(101), v);
  EXPECT_EQ(v.toString(), QStringLiteral("month"));
  const struct {
    int id;
    QVariant value;
  } caret[] = {{101, QStringLiteral("14 : 3")}, {102, 3}, {103, 14}};
  for (const auto& c : caret) {
    // Cleared each round, so that an answer left from the round before can't pass for a new one.
    v = QVariant();
    dm.dd_WEditorGetVDataInFrame(nullptr, &screen, dm.dd_WEditor->FindVirtualField(c.id), v);
    EXPECT_EQ(v, c.value) << c.id;
  }
  // A component without the caret interface gets no answer, and the variant stays invalid.
  TComponent plain(nullptr);
  v = QVariant();
  dm.dd_WEditorGetVDataInFrame(nullptr, &plain, dm.dd_WEditor->FindVirtualField(102), v);
  EXPECT_FALSE(v.isValid());

  EXPECT_EQ(TWPrgsDD_DM::GetFinPatKindCaption(1), fa("سند معوقه"));
  EXPECT_EQ(TWPrgsDD_DM::GetContentKindCaption(6), fa("يکي از متغيرهاي برنامه"));
  // Numbers outside the known kinds, such as 7 and -1, give an empty caption and no error.
  EXPECT_TRUE(TWPrgsDD_DM::GetContentKindCaption(7).isEmpty());
  EXPECT_TRUE(TWPrgsDD_DM::GetFinPatKindCaption(-1).isEmpty());
}

// TEST_P cases run only when instantiated with parameters, so this line must name the fixture.
VIVUR_ACC_ROADS(WPrgInfTest);
