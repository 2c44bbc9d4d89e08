// The voucher patterns' definitions of the program definition module on
// both backends, in process and over vivur-server: the definitions as made
// at start (merged lists, read-only single headers, the prints' copies, the
// lines' pick lists), a pattern's lines read and written through its
// definition with the header left alone, the payroll field picker of each
// column, the display texts of the chosen fields, the enabling handlers and
// the account handlers.
#include "accounting/accounts/ui/SelectByTree.h"
#include "client/tests/AccAppServerFixture.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/programs/PayrollProgramsServer.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/runtime/ui/WFieldDefDD_DM.h"
#include "payroll/vouchers/ui/WageDescMngr.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/BaseTreeFrame.h"
#include "ui/framework/tests/ModalSteps.h"

#include <map>

namespace {

// The captions and messages are UTF-8 literals, so fromLatin1, which serves for the field names
// here, would garble them.
QString wfpFa(const char* s) { return QString::fromUtf8(s); }

// Records which field controls the enabling handlers open and close.
class TWfpEnableRecorder : public TOrvaCDS {
 public:
  void EnableFieldCtrls(const QString& FieldName, bool Enabled, TDataSetDef*, bool) override {
    // A later call for the same field overwrites the earlier one, so a test sees the final state.
    // A field the handler never mentions has no entry, which is different from one it closed.
    seen[FieldName] = Enabled;
  }
  std::map<QString, bool> seen;
};

// Each test gets a small database with one row of each kind it needs, and reaches it through the
// module's definitions. The definition modules are made once for the suite, the rows afresh in
// SetUp.
class WFinPatDefsTest : public AccAppServerTest {
 protected:
  // The dataset classes and modules must be registered before CreateDDModules, which makes the
  // registered modules.
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterWDataSetDefClasses();
    RegisterWFieldDefDDModule();
    RegisterWPrgsDDModules();
    RegisterWageDescEditor();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    RegisterPayrollServer();
    RegisterPayrollProgramsServer();
    AccAppServerTest::SetUp();
    // The base set-up may skip or fail, and the connection and application can't be counted on
    // then. Returning here keeps the inserts below from running.
    if (IsSkipped() || HasFatalFailure())
      return;
    // The user's control value and the version number are both written before the refresh, so that
    // the application reads its user information with the new value in place.
    conn->execute(QStringLiteral("update _Users set u_SWCtrl4 = 3"));
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
    // Field number 1 named a; the tests expect it on screen as "(1) a". Its key is read back
    // because the database assigns it.
    conn->execute(QStringLiteral("insert into _WFixDef (fd_Num, fd_Name, fd_DataType) values (1, 'a', 0)"));
    fixField = number(QStringLiteral("select fd_Key from _WFixDef"));
    conn->execute(QStringLiteral("insert into _WTransKinds (trk_Code, trk_Name) values (1, 'k')"));
    kind = number(QStringLiteral("select trk_Key from _WTransKinds"));
    // An event field numbered 4 under the kind above; it serves later as the determinant field of
    // the apportionment.
    conn->execute(QStringLiteral("insert into _WTransDef (trd_TransKindKey, trd_Num, trd_Name, trd_DataType) "
                                 "values (?, 4, 't', 0)"),
                  {DbValue(kind)});
    conn->execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (1, '1', 1, 'x')"));
    acc = number(QStringLiteral("select acc_Key from _Accs"));
    // The program text is eight characters long with its blanks, which is the fp_PrgSrcSize one of
    // the tests expects.
    conn->execute(
        QStringLiteral("insert into _WFinPats (fp_Code, fp_Kind, fp_Name, fp_PrgSrc) values (3, 1, 'p', "
                       "'A0 = 1 ;')"));
    pat = number(QStringLiteral("select fp_Key from _WFinPats"));
    // The only line of the salary pattern: content kind 1, the personnel field above and the one
    // account. The event pattern below gets no line, so a test that needs one adds it.
    conn->execute(QStringLiteral("insert into _WFinPatLines (fpl_FinPatKey, fpl_ContentType, fpl_ContentFixFieldKey, "
                                 "fpl_IsCredit, fpl_AccKey, fpl_StaffDetNum, fpl_DTRDetNum, fpl_Enum1DetNum, "
                                 "fpl_Enum2DetNum, fpl_TransDesc) values (?, 1, ?, 0, ?, 1, 1, 1, 1, 'd')"),
                  {DbValue(pat), DbValue(fixField), DbValue(acc)});
    conn->execute(QStringLiteral("insert into _WTransFinPats (trfp_TransKindKey, trfp_Code, trfp_Name) "
                                 "values (?, 4, 'e')"),
                  {DbValue(kind)});
    // The managers hold the field definitions as they were when loaded, so this follows the
    // inserts. A test that adds a field has to load them again.
    WCltFieldMngrs().Load();
  }
  void TearDown() override {
    // The chooser is shared by the whole process and a test's lambda captures its locals by
    // reference, so it is taken back even when a test stopped early at an assertion.
    SetWFieldChooser({});
    WCltFieldMngrs().Clear();
    AccAppServerTest::TearDown();
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // Makes an open dataset over a definition through the application's own connection, as a screen
  // would. The caller owns it, and the nested datasets found by lines() are good only while it
  // lives.
  std::unique_ptr<TDynamicCDS> open(TDataDef* dd) {
    auto ds = std::make_unique<TDynamicCDS>();
    ds->SetDataDef(dd);
    ds->ProviderName = QString::fromLatin1(TheDSPName);
    ds->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds->Host = app;
    // Every screen column of the header and of its lines.
    TWPrgsDD_DM& m = WPrgsDD();
    // The list covers several definitions at once: GetDataSetDef gives null for a design that
    // isn't part of this dataset, and that one is passed over. Fields meant only for print and
    // order fields aren't asked for. All this must come before OpenOrCreate, since the columns in
    // use decide what is fetched.
    for (TDataSetDef* design : {m.dsd_SingleWFinPat, m.dsd_WFinPatLines, m.dsd_WTransFinPats, m.dsd_SingleWTransFinPat,
                                m.dsd_WTransFinPatLines, m.dsd_PrnWFinPats, m.dsd_PrnWFinPatLines,
                                m.dsd_PrnWTransFinPats, m.dsd_PrnWTransFinPatLines})
      if (TDataSetDef* def = ds->GetDataSetDef(design))
        for (int i = 0; i < def->Fields()->Count(); ++i)
          if (TDDField* f = def->Fields()->GetItem(i); f->UsageCtrl != ducPrnOnly && f->Kind() != dfkOrder)
            def->UseFieldByName(f->FieldName, true);
    ds->OpenOrCreate();
    return ds;
  }
  // Null when the named field isn't a nested dataset, so that callers can assert on it instead of
  // crashing.
  static TClientDataSet* lines(TDynamicCDS& ds, const char* name) {
    auto* f = dynamic_cast<TDataSetField*>(ds.FieldByName(QString::fromLatin1(name)));
    return f ? f->NestedDataSet() : nullptr;
  }
  // Keys of the inserted rows, read back in SetUp.
  int fixField = 0, kind = 0, acc = 0, pat = 0;
};

}  // namespace

TEST_P(WFinPatDefsTest, TheDefinitionsAsMadeAtStart) {
  TWPrgsDD_DM& m = WPrgsDD();
  // A print definition has the same id as the single one, 434 for salary patterns and 435 for
  // event patterns, so an id alone doesn't tell the two apart.
  const std::pair<TDataDef*, int> ids[] = {{m.dd_WFinPats, 433},           {m.dd_SingleWFinPat, 434},
                                           {m.dd_PrnWFinPats, 434},        {m.dd_WTransFinPats, 468},
                                           {m.dd_SingleWTransFinPat, 435}, {m.dd_PrnWTransFinPats, 435}};
  for (const auto& [dd, id] : ids) {
    ASSERT_NE(dd, nullptr) << id;
    EXPECT_EQ(dd->DDId, id);
  }
  // The lists took the headers' fields while still editable.
  const struct {
    // The name is read-only in the single header but open in the list and in the print, so the
    // three must not share one field object. The program size stays read-only even in the list.
    TDataSetDef* def;
    const char* field;
    bool readOnly;
  } flags[] = {{m.dsd_WFinPats, "fp_Name", false},
               {m.dsd_SingleWFinPat, "fp_Name", true},
               {m.dsd_PrnWFinPats, "fp_Name", false},
               {m.dsd_WTransFinPats, "trfp_Name", false},
               {m.dsd_SingleWTransFinPat, "trfp_Name", true},
               {m.dsd_PrnWTransFinPats, "trfp_Name", false},
               {m.dsd_WFinPats, "fp_PrgSrcSize", true},
               {m.dsd_PrnWFinPatLines, "fpl_TransDesc", false},
               {m.dsd_PrnWTransFinPatLines, "trfpl_TransDesc", false}};
  for (const auto& f : flags) {
    TDDField* d = f.def->FindField(QString::fromLatin1(f.field));
    ASSERT_NE(d, nullptr) << f.def->Name().toStdString() << " " << f.field;
    EXPECT_EQ(d->ReadOnly, f.readOnly) << f.def->Name().toStdString() << " " << f.field;
  }
  // The merge brings in the header's fields but no entry named after the header definition itself.
  EXPECT_EQ(m.dsd_WFinPats->FindField(QStringLiteral("dsd_SingleWFinPat")), nullptr);
  // The order field has the fp_ prefix in the event list too, where the other fields begin with
  // trfp_.
  EXPECT_NE(m.dsd_WTransFinPats->FindField(QStringLiteral("fp_DisplayOrder")), nullptr);
  EXPECT_NE(m.dsd_PrnWFinPats->FindField(QStringLiteral("fp_DisplayOrder")), nullptr);
  // The event print fetches only what a print uses, but for the hidden keys.
  EXPECT_FALSE(m.dsd_PrnWTransFinPats->FindField(QStringLiteral("trfp_Code"))->AlwaysUsed);
  EXPECT_TRUE(m.dsd_PrnWTransFinPats->FindField(QStringLiteral("trfp_Key"))->AlwaysUsed);
  // The code is still always fetched in the list: the flag cleared for the print must not reach
  // the list's own field.
  EXPECT_TRUE(m.dsd_WTransFinPats->FindField(QStringLiteral("trfp_Code"))->AlwaysUsed);
  // The lines' pick lists from their caption routines.
  const struct {
    // An item's stored value is its index, so a list of seven must end with value "6". Checking
    // the count together with the last value and caption catches a kind that was added, dropped or
    // moved at the end.
    TDataSetDef* def;
    const char* field;
    int count;
    QString last;
  } lists[] = {{m.dsd_WFinPatLines, "fpl_AmntContentType", 7, wfpFa("يکي از متغيرهاي برنامه")},
               {m.dsd_WFinPatLines, "fpl_UseEnum2", 5, wfpFa("مقدار يکي از فيلدهاي اصلي حقوق پيش از محاسبات معوقه")},
               {m.dsd_WTransFinPatLines, "trfpl_CurrContentType", 3, wfpFa("يکي از متغيرهاي برنامه")},
               {m.dsd_WTransFinPatLines, "trfpl_UseEnum1", 4, wfpFa("فيلد معينکننده از رخداد (همان نوع رخداد)")}};
  for (const auto& l : lists) {
    TDDField* d = l.def->FindField(QString::fromLatin1(l.field));
    ASSERT_EQ(d->PickList()->Count(), l.count) << l.field;
    EXPECT_EQ(d->ValueList()->Strings(l.count - 1), QString::number(l.count - 1)) << l.field;
    EXPECT_EQ(d->PickList()->Strings(l.count - 1), l.last) << l.field;
  }
  // The values just outside the ranges, one past the last content kind 2 and one below the first
  // source 0, give an empty caption, not an error.
  EXPECT_EQ(TWPrgsDD_DM::GetEventContentKindCaption(3), QString());
  EXPECT_EQ(TWPrgsDD_DM::GetEventEnumUseCaption(-1), QString());
}

// A line changed through the pattern's definition is stored, the pattern
// and its program as they were; the joined texts and sizes read back.
TEST_P(WFinPatDefsTest, APatternsLinesAreReadAndWrittenThroughItsDefinition) {
  auto ds = open(WPrgsDD().dd_SingleWFinPat);
  ASSERT_EQ(ds->RecordCount(), 1);
  // Computed from the stored program 'A0 = 1 ;', eight characters.
  EXPECT_EQ(ds->FieldByName(QStringLiteral("fp_PrgSrcSize"))->AsInteger(), 8);
  EXPECT_TRUE(ds->FieldByName(QStringLiteral("fp_Name"))->ReadOnly);
  TClientDataSet* l = lines(*ds, "WFinPatLinesDS");
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->RecordCount(), 1);
  EXPECT_EQ(l->FieldByName(QStringLiteral("fpl_AccCode"))->AsString(), QStringLiteral("1"));
  // The display text is made from the key held in the line: number 1 and name a of the fixture's
  // field.
  EXPECT_EQ(l->FieldByName(QStringLiteral("fpl_ContentFixFieldNumName"))->DisplayText(), QStringLiteral("(1) a"));
  // The fixture's insert names no order, and the line's own key is expected in its place.
  EXPECT_EQ(l->FieldByName(QStringLiteral("fpl_Order"))->AsInteger(),
            number(QStringLiteral("select fpl_Key from _WFinPatLines")));
  l->Edit();
  l->FieldByName(QStringLiteral("fpl_TransDesc"))->SetAsString(QStringLiteral("changed"));
  l->Post();
  // The argument allows no errors and the result counts them, so 0 means the line was written.
  EXPECT_EQ(ds->ApplyUpdates(0), 0);
  // Read straight from the database, because the dataset would show the new text even if nothing
  // had been stored.
  EXPECT_EQ(conn->scalar(QStringLiteral("select fpl_TransDesc from _WFinPatLines")).toString(),
            QStringLiteral("changed"));
  // Name and program are joined into one string, so a single comparison shows that saving the line
  // left both header fields alone.
  EXPECT_EQ(conn->scalar(QStringLiteral("select fp_Name || fp_PrgSrc from _WFinPats")).toString(),
            QStringLiteral("pA0 = 1 ;"));
  // The print reads the patterns with their lines.
  auto print = open(WPrgsDD().dd_PrnWFinPats);
  ASSERT_EQ(print->RecordCount(), 1);
  TClientDataSet* printed = lines(*print, "PrnWFinPatLinesDS");
  ASSERT_NE(printed, nullptr);
  ASSERT_EQ(printed->RecordCount(), 1);
  EXPECT_EQ(printed->FieldByName(QStringLiteral("fpl_TransDesc"))->AsString(), QStringLiteral("changed"));
  // The event pattern has no lines here, so only the presence of the nested dataset can be
  // checked, not its rows.
  auto eventPrint = open(WPrgsDD().dd_PrnWTransFinPats);
  EXPECT_EQ(eventPrint->RecordCount(), 1);
  EXPECT_NE(lines(*eventPrint, "PrnWTransFinPatLinesDS"), nullptr);
  // The event list reads its kind's name.
  auto events = open(WPrgsDD().dd_WTransFinPats);
  ASSERT_EQ(events->RecordCount(), 1);
  EXPECT_EQ(events->FieldByName(QStringLiteral("trfp_TRKindName"))->AsString(), QStringLiteral("k"));
}

// The picker of each payroll field column: the record kind (main fields by
// the line's content kind), the data types and the key column.
TEST_P(WFinPatDefsTest, EachColumnOffersItsRecordKindAndDataTypes) {
  auto ds = open(WPrgsDD().dd_SingleWFinPat);
  TClientDataSet* l = lines(*ds, "WFinPatLinesDS");
  ASSERT_NE(l, nullptr);
  // Edit state is needed only to set the content kinds below; Cancel drops them all after the
  // loop.
  l->Edit();
  const struct {
    // For a main field the record kind follows the line's kind field: 3 gives 3, but 4 gives 5 and
    // 5 gives 4, and 6 gives 0 because a program variable has no field to pick. The types are a
    // set of bits: 57 is 1+8+16+32, and together with 2 for currency and 4 for quantity it makes
    // the 63 of the account and detail columns. Determinants take 64 alone, which is outside that
    // set.
    const char* column;
    const char* kindField;
    int kindValue;
    int recordKind;
    unsigned types;
    const char* key;
  } cases[] = {
      {"fpl_ContentFixFieldNumName", nullptr, 0, 1, 57, "fpl_ContentFixFieldKey"},
      {"fpl_ContentWRFieldNumName", nullptr, 0, 2, 57, "fpl_ContentWRFieldKey"},
      {"fpl_ContentMainFieldNumName", "fpl_ContentType", 3, 3, 57, "fpl_ContentMainFieldKey"},
      {"fpl_ContentMainFieldNumName", "fpl_ContentType", 4, 5, 57, "fpl_ContentMainFieldKey"},
      {"fpl_ContentMainFieldNumName", "fpl_ContentType", 5, 4, 57, "fpl_ContentMainFieldKey"},
      {"fpl_ContentMainFieldNumName", "fpl_ContentType", 6, 0, 57, "fpl_ContentMainFieldKey"},
      {"fpl_CurrContentMainFieldNumName", "fpl_CurrContentType", 4, 5, 2, "fpl_CurrContentMainFieldKey"},
      {"fpl_AmntContentWRFieldNumName", nullptr, 0, 2, 4, "fpl_AmntContentWRFieldKey"},
      {"fpl_Det3FixFieldNumName", nullptr, 0, 1, 63, "fpl_Det3FixFieldKey"},
      {"fpl_AccFixFieldNumName", nullptr, 0, 1, 63, "fpl_AccFixFieldKey"},
      {"fpl_Enum2WRFieldNumName", nullptr, 0, 2, 64, "fpl_Enum2WRFieldKey"},
      {"fpl_Enum1MainFieldNumName", "fpl_UseEnum1", 4, 5, 64, "fpl_Enum1MainFieldKey"},
  };
  for (const auto& c : cases) {
    // The kind has to be in the record before the pick is asked for, as the answer is worked out
    // from the line's current values. Columns with no kind field give the same answer whatever the
    // line holds.
    if (c.kindField)
      l->FieldByName(QString::fromLatin1(c.kindField))->SetAsInteger(c.kindValue);
    TWPrgsDD_DM::TWageFieldPick pick;
    ASSERT_TRUE(TWPrgsDD_DM::WageFieldPickOf(l->FieldByName(QString::fromLatin1(c.column)), pick)) << c.column;
    EXPECT_EQ(pick.RecordKind, c.recordKind) << c.column << " " << c.kindValue;
    EXPECT_EQ(pick.DataTypes, c.types) << c.column;
    EXPECT_EQ(pick.KeyField, QString::fromLatin1(c.key)) << c.column;
  }
  l->Cancel();
  TWPrgsDD_DM::TWageFieldPick pick;
  // These two columns have buttons of their own, the apportionment dialog and the description
  // editor, so the field picker must decline them.
  EXPECT_FALSE(TWPrgsDD_DM::WageFieldPickOf(l->FieldByName(QStringLiteral("fpl_DTRFieldsNumName")), pick));
  EXPECT_FALSE(TWPrgsDD_DM::WageFieldPickOf(l->FieldByName(QStringLiteral("fpl_TransDesc")), pick));
  // The event lines' columns pick events of the pattern's kind.
  auto events = open(WPrgsDD().dd_SingleWTransFinPat);
  TClientDataSet* el = lines(*events, "WTransFinPatLinesDS");
  ASSERT_NE(el, nullptr);
  const struct {
    // Event fields are record kind 7, while a personnel field is still kind 1 on an event line. No
    // event line is stored, so these answers come from the column alone, with no record to read.
    const char* column;
    int recordKind;
    unsigned types;
  } eventCases[] = {{"trfpl_ContentFieldNumName", 7, 57},    {"trfpl_CurrContentFieldNumName", 7, 2},
                    {"trfpl_AmntContentFieldNumName", 7, 4}, {"trfpl_Det5FixFieldNumName", 1, 63},
                    {"trfpl_Enum1TRFieldNumName", 7, 64},    {"trfpl_Enum2FixFieldNumName", 1, 64}};
  for (const auto& c : eventCases) {
    ASSERT_TRUE(TWPrgsDD_DM::WageFieldPickOf(el->FieldByName(QString::fromLatin1(c.column)), pick)) << c.column;
    EXPECT_EQ(pick.RecordKind, c.recordKind) << c.column;
    EXPECT_EQ(pick.DataTypes, c.types) << c.column;
  }
}

// The button opens the chooser on the column's record kind with its data
// types only; the chosen field's key is stored and shown by its number and
// name, a deleted field by nothing.
TEST_P(WFinPatDefsTest, TheChosenFieldIsStoredAndShown) {
  auto ds = open(WPrgsDD().dd_SingleWFinPat);
  TClientDataSet* l = lines(*ds, "WFinPatLinesDS");
  ASSERT_NE(l, nullptr);
  conn->execute(QStringLiteral("insert into _WFixDef (fd_Num, fd_Name, fd_DataType) values (2, 'b', 3)"));
  const int second = number(QStringLiteral("select fd_Key from _WFixDef where fd_Num = 2"));
  // The fixture loaded the managers before field 2 existed; without a second load the chooser
  // below couldn't find it.
  WCltFieldMngrs().Load();
  // The value -1 is no group, so a chooser that was never called shows up in the check.
  int baseGroup = -1;
  unsigned types = 0, disabled = 0;
  // Stands in for the chooser's dialog: it notes what the dialog would be opened with and picks
  // the field whose key is second. When the offered fields don't include it, the answer is false,
  // which counts as a cancel; the click on the main field further down relies on that.
  SetWFieldChooser([&](TWFSParams& p, QList<TDDField*>& chosen) {
    baseGroup = p.Mngr->Params().MstBaseGroup;
    types = p.DataTypes;
    disabled = p.DisabledDataTypes;
    TDataSetDef* def = p.Mngr->MstDSD();
    for (int i = 0; i < def->Fields()->Count(); ++i)
      if (auto* f = dynamic_cast<TWDDField*>(def->Fields()->GetItem(i)); f && f->FieldDef && f->FieldDef->Key == second)
        chosen << f;
    return !chosen.isEmpty();
  });
  TField* shown = l->FieldByName(QStringLiteral("fpl_ContentFixFieldNumName"));
  // The line is in browse state at this point, so the click also has to bring it into edit before
  // the key can be written.
  WPrgsDD().WageFieldEditBtnClick(shown);
  EXPECT_EQ(baseGroup, 1);
  EXPECT_EQ(types, 57u);
  // Of the fourteen type bits in 0x3fff, those outside 57 are disabled, which leaves 0x3fc6.
  EXPECT_EQ(disabled, 0x3fffu & ~57u);
  EXPECT_EQ(l->FieldByName(QStringLiteral("fpl_ContentFixFieldKey"))->AsInteger(), second);
  EXPECT_EQ(shown->DisplayText(), QStringLiteral("(2) b"));
  // Posting and applying shows that the choice reaches the database and not just the line on
  // screen.
  l->Post();
  EXPECT_EQ(ds->ApplyUpdates(0), 0);
  EXPECT_EQ(number(QStringLiteral("select fpl_ContentFixFieldKey from _WFinPatLines")), second);
  // A field no longer defined shows nothing.
  l->Edit();
  // No field has this key, so there is no number or name to show. The value is dropped by the
  // Cancel below.
  l->FieldByName(QStringLiteral("fpl_ContentFixFieldKey"))->SetAsInteger(second + 100);
  EXPECT_EQ(shown->DisplayText(), QString());
  // Content kind 4 opens the main fields before back pay; a cancel stores
  // nothing.
  l->FieldByName(QStringLiteral("fpl_ContentType"))->SetAsInteger(4);
  WPrgsDD().WageFieldEditBtnClick(l->FieldByName(QStringLiteral("fpl_ContentMainFieldNumName")));
  // Content kind 4 maps to record kind 5, as in the table of the picker test.
  EXPECT_EQ(baseGroup, 5);
  EXPECT_TRUE(l->FieldByName(QStringLiteral("fpl_ContentMainFieldKey"))->IsNull());
  l->Cancel();
  // The apportionment's two event fields, chosen in their dialog, shown
  // together.
  conn->execute(QStringLiteral("insert into _WTransDef (trd_TransKindKey, trd_Num, trd_Name, trd_DataType) "
                               "values (?, 5, 'v', 3)"),
                {DbValue(kind)});
  // Field 5 was added after the last load, and the shown text needs its number and name.
  WCltFieldMngrs().Load();
  const int enumField = number(QStringLiteral("select trd_Key from _WTransDef where trd_Num = 4")),
            valueField = number(QStringLiteral("select trd_Key from _WTransDef where trd_Num = 5"));
  // Both keys arrive as 0 because the line has no apportionment yet. The lambda fills them in and
  // answers true, as the dialog does when the user accepts.
  SetWFPLDTRSelector([&](int& e, int& v) {
    EXPECT_EQ(e, 0);
    EXPECT_EQ(v, 0);
    e = enumField;
    v = valueField;
    return true;
  });
  TField* dtr = l->FieldByName(QStringLiteral("fpl_DTRFieldsNumName"));
  WPrgsDD().fpl_DTRFieldsNumNameEditBtnClick(dtr);
  // TearDown takes back only the field chooser, so this selector is removed here, before the
  // locals it captures go out of scope.
  SetWFPLDTRSelector({});
  EXPECT_EQ(l->FieldByName(QStringLiteral("fpl_DTREnumFieldKey"))->AsInteger(), enumField);
  EXPECT_EQ(l->FieldByName(QStringLiteral("fpl_DTRValueFieldKey"))->AsInteger(), valueField);
  // The determinant field comes first and the number field after the slash.
  EXPECT_EQ(dtr->DisplayText(), QStringLiteral("(4) t / (5) v"));
  l->Cancel();
}

// Which controls each choice opens, as the handlers tell the dataset.
TEST_P(WFinPatDefsTest, TheChoicesOpenTheirFields) {
  auto ds = open(WPrgsDD().dd_SingleWFinPat);
  TClientDataSet* l = lines(*ds, "WFinPatLinesDS");
  auto events = open(WPrgsDD().dd_SingleWTransFinPat);
  TClientDataSet* el = lines(*events, "WTransFinPatLinesDS");
  ASSERT_NE(l, nullptr);
  ASSERT_NE(el, nullptr);
  l->Edit();
  // The event pattern has no line, so one is appended to give the handlers a record; the salary
  // pattern's existing line is edited instead. Neither is posted.
  el->Append();
  TWPrgsDD_DM& m = WPrgsDD();
  using Handler = void (TWPrgsDD_DM::*)(TDDField*, TClientDataSet*, TField*, bool);
  const struct {
    // Each row sets one field and lists only the controls it cares about. For the totals, state 1
    // closes all the listed choices, state 2 opens the determinants but keeps the detail source
    // and staff detail closed, and state 0 opens them all; event state 3 opens them too. For a
    // code pattern, source 2 opens the personnel field with the pattern, while source 1 opens the
    // pattern alone.
    const char* what;
    TClientDataSet* lines;
    const char* field;
    QVariant value;
    Handler handler;
    std::vector<std::pair<const char*, bool>> expected;
  } cases[] = {
      {"one grand total",
       l,
       "fpl_TotalState",
       1,
       &TWPrgsDD_DM::fpl_TotalStateDecideByValue,
       {{"fpl_UseEnum1", false},
        {"fpl_UseEnum2", false},
        {"fpl_UseDTR", false},
        {"fpl_AccSrc", false},
        {"fpl_UseStaffDet", false}}},
      {"totals by determinants",
       l,
       "fpl_TotalState",
       2,
       &TWPrgsDD_DM::fpl_TotalStateDecideByValue,
       {{"fpl_UseEnum1", true}, {"fpl_UseDTR", true}, {"fpl_Det4Src", false}, {"fpl_UseStaffDet", false}}},
      {"no totals",
       l,
       "fpl_TotalState",
       0,
       &TWPrgsDD_DM::fpl_TotalStateDecideByValue,
       {{"fpl_UseEnum2", true}, {"fpl_Det1Src", true}, {"fpl_UseStaffDet", true}}},
      {"event totals per person",
       el,
       "trfpl_TotalState",
       3,
       &TWPrgsDD_DM::trfpl_TotalStateDecideByValue,
       {{"trfpl_Det2Src", true}, {"trfpl_UseStaffDet", true}, {"trfpl_UseEnum1", true}}},
      {"event grand total",
       el,
       "trfpl_TotalState",
       1,
       &TWPrgsDD_DM::trfpl_TotalStateDecideByValue,
       {{"trfpl_AccSrc", false}, {"trfpl_UseEnum2", false}}},
      {"a currency amount from before back pay",
       l,
       "fpl_CurrContentType",
       4,
       &TWPrgsDD_DM::fpl_CurrContentTypeDecideByValue,
       {{"fpl_CurrContentMainFieldNumName", true},
        {"fpl_CurrContentFixFieldNumName", false},
        {"fpl_CurrContentVar", false},
        {"fpl_CurrVarUnitCode", false}}},
      {"a quantity from a program variable",
       l,
       "fpl_AmntContentType",
       6,
       &TWPrgsDD_DM::fpl_AmntContentTypeDecideByValue,
       {{"fpl_AmntContentVar", true}, {"fpl_AmntVarUnitNameLU", true}, {"fpl_AmntContentWRFieldNumName", false}}},
      {"an event amount from its field",
       el,
       "trfpl_ContentType",
       1,
       &TWPrgsDD_DM::trfpl_ContentTypeDecideByValue,
       {{"trfpl_ContentFieldNumName", true}, {"trfpl_ContentVar", false}}},
      {"a determinant from back-pay differences",
       l,
       "fpl_UseEnum2",
       4,
       &TWPrgsDD_DM::fpl_UseEnumDecideByValue,
       {{"fpl_UseEnum2Acc", true},
        {"fpl_UseEnum2Det", true},
        {"fpl_Enum2MainFieldNumName", true},
        {"fpl_Enum2FixFieldNumName", false}}},
      {"an event determinant from the event",
       el,
       "trfpl_UseEnum1",
       3,
       &TWPrgsDD_DM::trfpl_UseEnumDecideByValue,
       {{"trfpl_Enum1TRFieldNumName", true}, {"trfpl_Enum1WRFieldNumName", false}, {"trfpl_UseEnum1Acc", true}}},
      {"no determinant",
       l,
       "fpl_UseEnum1",
       0,
       &TWPrgsDD_DM::fpl_UseEnumDecideByValue,
       {{"fpl_UseEnum1Acc", false}, {"fpl_UseEnum1Det", false}}},
      {"a determinant's detail",
       l,
       "fpl_UseEnum2Det",
       true,
       &TWPrgsDD_DM::fpl_UseEnumDetDecideByValue,
       {{"fpl_Enum2DetNum", true}, {"fpl_ErrorOnNoEnum2Det", true}}},
      {"the apportionment off",
       l,
       "fpl_UseDTR",
       false,
       &TWPrgsDD_DM::fpl_UseDTRDecideByValue,
       {{"fpl_UseDTRAcc", false}, {"fpl_UseDTRDet", false}, {"fpl_DTRFieldsNumName", false}}},
      {"a code pattern with a personnel field",
       l,
       "fpl_Det3Src",
       2,
       &TWPrgsDD_DM::fpl_DetSrcDecideByValue,
       {{"fpl_Det3FixFieldNumName", true}, {"fpl_Det3CodePattern", true}}},
      {"a code pattern with the personnel number",
       el,
       "trfpl_AccSrc",
       1,
       &TWPrgsDD_DM::trfpl_AccSrcDecideByValue,
       {{"trfpl_AccFixFieldNumName", false}, {"trfpl_AccCodePattern", true}}},
      {"the staff detail",
       el,
       "trfpl_UseStaffDet",
       true,
       &TWPrgsDD_DM::trfpl_UseStaffDetDecideByValue,
       {{"trfpl_StaffDetNum", true}, {"trfpl_ErrorOnNoStaffDet", true}}},
  };
  for (const auto& c : cases) {
    TField* f = c.lines->FieldByName(QString::fromLatin1(c.field));
    // The value is in the record before the handler runs, since handlers decide by the field's
    // current value. A variant lets the table mix numbers and booleans.
    f->SetValue(c.value);
    // New for each case, so nothing opened by an earlier handler is seen. It takes the dataset's
    // place in the call, and the field definition is passed as null, so these handlers must work
    // from the field itself.
    TWfpEnableRecorder recorder;
    (m.*c.handler)(nullptr, &recorder, f, true);
    for (const auto& [name, on] : c.expected) {
      const auto at = recorder.seen.find(QString::fromLatin1(name));
      // A control the handler didn't mention fails here, rather than passing as closed.
      ASSERT_NE(at, recorder.seen.end()) << c.what << ": " << name;
      EXPECT_EQ(at->second, on) << c.what << ": " << name;
    }
  }
  // A determinant handler on a field of no determinant.
  TWfpEnableRecorder recorder;
  try {
    // The handler tells determinant 1 from 2 by the field it is given. The total state belongs to
    // neither, so the handler must raise instead of opening the controls of one of them.
    m.fpl_UseEnumDecideByValue(nullptr, &recorder, l->FieldByName(QStringLiteral("fpl_TotalState")), true);
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QStringLiteral("Invalid Enum Num"));
  }
  l->Cancel();
  el->Cancel();
}

// An account key reads its code and name; an unknown one is refused with
// its message; an emptied name clears the key, which the required check
// then refuses on post.
TEST_P(WFinPatDefsTest, TheAccountFieldsFollowTheKey) {
  auto ds = open(WPrgsDD().dd_SingleWFinPat);
  TClientDataSet* l = lines(*ds, "WFinPatLinesDS");
  ASSERT_NE(l, nullptr);
  conn->execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (2, '2', 1, 'y')"));
  const int second = number(QStringLiteral("select acc_Key from _Accs where acc_Num = 2"));
  l->Edit();
  // Setting the key alone is enough: its validation reads the account and fills in the code and
  // name.
  l->FieldByName(QStringLiteral("fpl_AccKey"))->SetAsInteger(second);
  EXPECT_EQ(l->FieldByName(QStringLiteral("fpl_AccCode"))->AsString(), QStringLiteral("2"));
  EXPECT_EQ(l->FieldByName(QStringLiteral("fpl_AccName"))->AsString(), QStringLiteral("y"));
  try {
    // No account has this key. The refusal comes while the value is being set, so the line must
    // keep the former key, as checked below.
    l->FieldByName(QStringLiteral("fpl_AccKey"))->SetAsInteger(second + 100);
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), wfpFa(SAccNotFoundByKey));
  }
  EXPECT_EQ(l->FieldByName(QStringLiteral("fpl_AccKey"))->AsInteger(), second);
  l->FieldByName(QStringLiteral("fpl_AccName"))->SetAsString(QString());
  EXPECT_TRUE(l->FieldByName(QStringLiteral("fpl_AccKey"))->IsNull());
  // The refused post leaves the line in edit, and the next part goes on from there with an empty
  // key.
  EXPECT_ANY_THROW(l->Post());
  // A typed code the chooser replaces: the chosen account and its code.
  {
    // The steps are queued before the assignment because the question and the dialog run modally
    // inside it: first a yes to the question, then the account tree, where code 2 is chosen and
    // accepted.
    ModalSteps steps;
    steps.Answer(mrYes).Then([](TCustomForm* f) {
      auto* dlg = dynamic_cast<TSelectByTreeDlg*>(f);
      ASSERT_TRUE(dlg);
      dlg->TreeFrame()->JumpToCode(QStringLiteral("2"), false);
      dlg->btn_OK->Click();
    });
    // Setting the code raises even though an account was chosen. That keeps the typed 9 from being
    // stored over the chosen account's code 2, which the checks below find in the line.
    EXPECT_ANY_THROW(l->FieldByName(QStringLiteral("fpl_AccCode"))->SetAsString(QStringLiteral("9")));
    EXPECT_EQ(steps.Messages.value(0), FormatV(wfpFa(SAccCodeMissingAsk), QStringLiteral("9")));
  }
  EXPECT_EQ(l->FieldByName(QStringLiteral("fpl_AccKey"))->AsInteger(), second);
  EXPECT_EQ(l->FieldByName(QStringLiteral("fpl_AccCode"))->AsString(), QStringLiteral("2"));
  l->Cancel();
}

// A line's description button composes the description with its pattern's
// placeholders: thirteen for a salary line, fourteen for an event line.
TEST_P(WFinPatDefsTest, TheDescriptionButtonsOpenTheirPatternsPlaceholders) {
  // Added before the datasets are opened, so that the event pattern has a line to edit. It isn't
  // in SetUp because the other tests count on an event pattern without lines.
  conn->execute(QStringLiteral("insert into _WTransFinPatLines (trfpl_FinPatKey, trfpl_ContentType, "
                               "trfpl_ContentFieldKey, trfpl_IsCredit, trfpl_AccKey, trfpl_StaffDetNum, "
                               "trfpl_Enum1DetNum, trfpl_Enum2DetNum) values (?, 1, ?, 1, ?, 1, 1, 1)"),
                {DbValue(number(QStringLiteral("select trfp_Key from _WTransFinPats"))),
                 DbValue(number(QStringLiteral("select trd_Key from _WTransDef"))), DbValue(acc)});
  auto salary = open(WPrgsDD().dd_SingleWFinPat);
  auto events = open(WPrgsDD().dd_SingleWTransFinPat);
  using Handler = void (TWPrgsDD_DM::*)(TObject*);
  const struct {
    TDynamicCDS* top;
    TClientDataSet* lines;
    const char* field;
    Handler handler;
    int placeholders;
    const char* stored;
  } cases[] = {{salary.get(), lines(*salary, "WFinPatLinesDS"), "fpl_TransDesc",
                &TWPrgsDD_DM::fpl_TransDescEditBtnClick, 13, "select fpl_TransDesc from _WFinPatLines"},
               {events.get(), lines(*events, "WTransFinPatLinesDS"), "trfpl_TransDesc",
                &TWPrgsDD_DM::trfpl_TransDescEditBtnClick, 14, "select trfpl_TransDesc from _WTransFinPatLines"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    ASSERT_NE(c.lines, nullptr);
    ASSERT_EQ(c.lines->RecordCount(), 1);
    // The handler finds its field through the grid column passed as sender, so each case builds a
    // source, a grid and one column on the description field.
    auto* src = Create<TDataSource>(nullptr);
    src->SetDataSet(c.lines);
    auto* grid = Create<TZfdDBGrid>(nullptr);
    grid->SetDataSource(src);
    auto* column = static_cast<TZfdColumn*>(grid->Columns()->Add());
    column->SetFieldName(QString::fromLatin1(c.field));
    int shown = 0;
    ModalSteps steps;
    // Queued before the click, because the handler returns only after its dialog has closed. The
    // step counts the placeholders offered, copies the first into the text and accepts.
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TWageDescEditDlg*>(f);
      ASSERT_NE(d, nullptr);
      shown = d->trv_Descs->Items()->Count();
      d->trv_Descs->SetSelected(d->trv_Descs->Items()->GetFirstNode());
      d->btn_Copy->Click();
      d->btn_Ok->Click();
    });
    (WPrgsDD().*c.handler)(column);
    EXPECT_EQ(shown, c.placeholders) << c.field;
    // The handler leaves the line in edit with the new text, so the test has to post it before
    // applying.
    c.lines->Post();
    EXPECT_EQ(c.top->ApplyUpdates(0), 0);
    // Only the last six characters are compared, the first placeholder "((01))". The salary line
    // already had the text d and the event line none, so what stands before the placeholder may
    // differ.
    EXPECT_EQ(conn->scalar(QString::fromLatin1(c.stored)).toString().right(6), QStringLiteral("((01))")) << c.field;
    // Neither object has an owner, so both are freed by hand, the grid before the source it reads
    // from.
    grid->Free();
    src->Free();
  }
}

// Supplies the parameters of the TEST_P cases above; without an instantiation googletest would run
// none of them.
VIVUR_ACC_ROADS(WFinPatDefsTest);
