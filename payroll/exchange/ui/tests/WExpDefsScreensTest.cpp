// The screens of the payroll export methods on both backends, in process
// and over vivur-server: each kind's list holds only its own family (an
// event list of one kind takes that kind for a new method), a copy through
// request 282 comes back with the same lines, the lines of a dBase method
// open only over its file and offer the file's fields (or only "none"), the
// checks before a line is saved, moving lines, the lists read-only below
// full use of payroll, and the methods printed to PDF with their lines.
#include "client/tests/AccAppServerFixture.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBitBtn.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "fileio/WExpVar.h"
#include "fileio/tests/DbfFixture.h"
#include "fileio/ui/ExpDefClient.h"
#include "fileio/ui/WExportDD_DM.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/exchange/ui/WExpDefsCDSFrame.h"
#include "payroll/exchange/ui/WExpDefsPrn.h"
#include "payroll/programs/PayrollProgramsServer.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "server/ServerSchema.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/FrameworkForms.h"
#include "ui/framework/tests/ModalSteps.h"

#include <functional>

namespace {

// Drives the payroll export method screens the way a user would and checks the result in the
// datasets and, by direct SQL, in the database. The fixture creates two event kinds and two dBase
// files, and its helpers insert methods and lines straight through the connection, past the
// screens' own checks. A test then opens list or line frames, edits through their datasets or
// buttons, and answers dialogs with ModalSteps, which has to be set up before the call that opens
// the dialog. Opened frames are collected in the fixture and freed in TearDown.
QString wxFa(const char* s) { return QString::fromUtf8(s); }

class WExpDefsScreensTest : public AccAppServerTest {
 protected:
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterWPrgsDDModules();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    // Both registrations come before the base SetUp; app and conn are used only after it has
    // returned.
    RegisterPayrollServer();
    RegisterPayrollProgramsServer();
    AccAppServerTest::SetUp();
    // A skip or a fatal failure in the base SetUp returns from that method only, so without this
    // check the lines below would go on with an app and a connection that may not be there.
    if (IsSkipped() || HasFatalFailure())
      return;
    // The lists are read-only below full use of payroll, so the tests that insert, copy or move
    // would fail for the wrong reason. A failed assertion here keeps the test body from running.
    ASSERT_TRUE(app->IsSWFullUse(PayrollSWKind));
    conn->execute(QStringLiteral("insert into _WTransKinds (trk_Code, trk_Name) values (1, 'loan'), (2, 'overtime')"));
    // The keys are read back because the database assigns them. Methods refer to an event kind by
    // this key, not by its code 1 or 2.
    loan = number(QStringLiteral("select trk_Key from _WTransKinds where trk_Code = 1"));
    overtime = number(QStringLiteral("select trk_Key from _WTransKinds where trk_Code = 2"));
    // The order of the fields gives the destination numbers used in the tests: 1 is RADIF, 2 is
    // NAME and 3 is MABLAGH. The process id in the name keeps test processes that run side by side
    // off each other's files.
    dbfFile = writeDbf(dbfImage({{"RADIF", 'N', 6, 0}, {"NAME", 'C', 30, 0}, {"MABLAGH", 'N', 14, 2}}),
                       QStringLiteral("wexp-%1.dbf").arg(getpid()));
    noFields = writeDbf(dbfImage({}), QStringLiteral("wexp-empty-%1.dbf").arg(getpid()));
  }
  void TearDown() override {
    // The frames go before the base TearDown, while the app they were opened in is still up.
    for (TChildFrame* f : frames)
      f->Free();
    // The pointers dangle after Free, so none is kept.
    frames.clear();
    SetPrnPageAnalyzer({});
    AccAppServerTest::TearDown();
  }
  // The copy is this module's own request: the later modules' recorder
  // leaves it to the server.
  bool recordsLaterRequest(int n) const override { return n != 282; }

  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // A transKind of 0 is stored as null, which puts the method in the main family; a positive one
  // is the key of its event kind. Empty vars are stored as null too. The result is the new row's
  // key, which the line helpers need, not its code.
  int dbfMethod(int code, const char* name, const QString& file, int transKind = 0, const QString& vars = {}) {
    DbCommand cmd(*conn, QStringLiteral("insert into _WDBFExpDefs (ded_Code, ded_Name, ded_FileName, ded_CodePage, "
                                        "ded_TransKindKey, ded_Vars) values (?, ?, ?, 1, ?, ?) returning ded_Key"));
    cmd.bindAll({DbValue(code), DbValue(wxFa(name)), DbValue(file), transKind > 0 ? DbValue(transKind) : DbValue(),
                 vars.isEmpty() ? DbValue() : DbValue(vars)});
    return int(cmd.executeReturningKey());
  }
  // Names no event kind, so the method belongs to the main family and shows in the wekMainTxt
  // list.
  int txtMethod(int code, const char* name, int codePage = 5) {
    DbCommand cmd(*conn, QStringLiteral("insert into _WTxtExpDefs (ted_Code, ted_Name, ted_CodePage) "
                                        "values (?, ?, ?) returning ted_Key"));
    cmd.bindAll({DbValue(code), DbValue(wxFa(name)), DbValue(codePage)});
    return int(cmd.executeReturningKey());
  }
  // Writes the line without the checks a Post makes, so the caller must give a destination that
  // exists in the method's file. Without fix the fixed text is null; with it the text is read as
  // Latin-1, so Persian cannot be passed here.
  void dbfLine(int key, int order, int dst, int content, const char* fix = nullptr) {
    conn->execute(QStringLiteral("insert into _WDBFExpLines (del_ExpDefKey, del_Order, del_DstFieldNum, "
                                 "del_ContentType, del_FixStr) values (?, ?, ?, ?, ?)"),
                  {DbValue(key), DbValue(order), DbValue(dst), DbValue(content),
                   fix ? DbValue(QString::fromLatin1(fix)) : DbValue()});
  }
  // The frame is handed to TearDown, so a test must not free it itself.
  TWExpDefsCDSFrame* openList(int kind) {
    auto* f = TWExpDefsCDSFrame::Show(kind, 0);
    frames.push_back(f);
    return f;
  }
  TWExpLinesCDSFrame* openLines(int kind, int key) {
    auto* f = TWExpLinesCDSFrame::Show(kind, key, false);
    frames.push_back(f);
    return f;
  }
  // Keeps the order of the list and leaves the dataset behind its last row, so a caller that needs
  // a certain row has to locate it afterwards. Head() gives the column prefix, ded or ted, which
  // lets the same walk serve both families.
  QStringList codesOf(TWExpDefsCDSFrame* list) {
    QStringList codes;
    TOrvaCDS& ds = *list->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next())
      codes << QString::number(ds.GetFieldInt(list->Head() + QStringLiteral("_Code")));
    return codes;
  }
  // Gives the texts the user would see, not the values stored for them.
  QStringList pickList(TWExpLinesCDSFrame* f, const QString& field) {
    return f->DetDSD->FindField(field)->PickList()->ToStringList();
  }
  // In process the rights are judged in the test's own process, where root holds them all; over
  // HTTP this does not apply. A test of missing rights has to skip when this is true.
  bool holdsEveryRight() const { return !isHttp() && geteuid() == 0; }

  int loan = 0, overtime = 0;
  QString dbfFile, noFields;
  std::vector<TChildFrame*> frames;
};

}  // namespace

// The main list never shows event methods and the reverse; an event list of
// one kind shows that kind's only, and a new method there takes the kind
// without asking; a new method's code is the family's highest plus 1.
TEST_P(WExpDefsScreensTest, EachListHoldsItsFamilyAndANewMethodTakesTheNextCode) {
  dbfMethod(4, "بانک ملی", dbfFile);
  dbfMethod(9, "بانک تجارت", dbfFile);
  dbfMethod(3, "وام", dbfFile, loan);
  dbfMethod(5, "اضافه کار", dbfFile, overtime);
  txtMethod(2, "بیمه");
  const struct {
    // The next code counts within the list's own family and event kind. Main dBase codes 4 and 9
    // give 10; the loan kind's 3 gives 4, although overtime has a 5 and the main family already
    // has a 4; the overtime text list is empty and gives 1. The 0 of the list over every kind is
    // not compared.
    int Kind, TransKind;
    QStringList Codes;
    int NextCode;
  } cases[] = {{wekMainDBF, 0, {QStringLiteral("4"), QStringLiteral("9")}, 10},
               {wekTransDBF, 0, {QStringLiteral("3"), QStringLiteral("5")}, 0},
               {wekTransDBF, loan, {QStringLiteral("3")}, 4},
               {wekMainTxt, 0, {QStringLiteral("2")}, 3},
               {wekTransTxt, overtime, {}, 1}};
  // The order of the cases matters, because each case that reaches Post adds a method. The list of
  // all event kinds is read before the loan case saves its code 4; after it the list would hold 3,
  // 4 and 5.
  for (const auto& c : cases) {
    auto* list = Create<TWExpDefsCDSFrame>(c.Kind, c.TransKind, false);
    frames.push_back(list);
    list->RunReport(false, true);
    EXPECT_EQ(codesOf(list), c.Codes) << c.Kind << "/" << c.TransKind;
    // An event list of every kind asks for the kind (below).
    if (WExpIsTrans(c.Kind) && c.TransKind <= 0)
      continue;
    TOrvaCDS& ds = *list->DynCDS;
    // The event kind of a list of one kind is taken without a question.
    ModalSteps steps;
    ds.Insert();
    EXPECT_TRUE(steps.Messages.isEmpty());
    EXPECT_EQ(ds.GetFieldInt(list->Head() + QStringLiteral("_Code")), c.NextCode) << c.Kind;
    EXPECT_EQ(ds.GetFieldInt(list->Head() + QStringLiteral("_IsTotal")), 0);
    if (c.TransKind > 0) {
      EXPECT_EQ(ds.GetFieldInt(list->Head() + QStringLiteral("_TransKindKey")), c.TransKind);
    }
    // The defaults filled in by Insert do not count as a change made by the user.
    EXPECT_FALSE(ds.Modified());
    ds.FieldByName(list->Head() + QStringLiteral("_Name"))->SetAsString(QStringLiteral("new"));
    ds.FieldByName(list->Head() + QStringLiteral("_CodePage"))->SetAsInteger(1);
    ds.Post();
  }
  // Saved in their families.
  EXPECT_EQ(
      number(QStringLiteral("select count(*) from _WDBFExpDefs where ded_Code = 10 and ded_TransKindKey is null")), 1);
  // Code 4 is also held by a main method, so the name is needed to pick the new one.
  EXPECT_EQ(number(QStringLiteral("select ded_TransKindKey from _WDBFExpDefs where ded_Code = 4 and ded_Name = 'new'")),
            loan);
  EXPECT_EQ(number(QStringLiteral("select ted_TransKindKey from _WTxtExpDefs where ted_Code = 1")), overtime);
  // Without a kind the user chooses one; no choice inserts nothing.
  auto* all = Create<TWExpDefsCDSFrame>(wekTransTxt, 0, false);
  frames.push_back(all);
  all->RunReport(false, true);
  int asked = 0;
  ModalSteps cancel;
  // The handler runs when the kind dialog opens inside Insert. Counting its calls shows that the
  // abort came from the cancelled dialog and not from something before it.
  cancel.Then([&asked](TCustomForm* form) {
    ++asked;
    form->SetModalResult(mrCancel);
  });
  EXPECT_THROW(all->DynCDS->Insert(), EAbort);
  EXPECT_EQ(asked, 1);
}

// The copy has a new code and the same lines, read back from the database;
// the list stands on it.
TEST_P(WExpDefsScreensTest, ACopyThroughTheServerHasTheSameLinesAndTheListStandsOnIt) {
  const int key = dbfMethod(4, "بانک ملی", dbfFile);
  dbfLine(key, 1, 1, 0);
  dbfLine(key, 2, 2, 3, "x");
  // Makes 7 the highest code, so the copy of method 4 must get 8 and not 5.
  dbfMethod(7, "دیگر", dbfFile);
  TWExpDefsCDSFrame* list = openList(wekMainDBF);
  TOrvaCDS& ds = *list->DynCDS;
  // The copy works on the current row, so the list has to stand on method 4 first.
  ASSERT_TRUE(ds.Locate(QStringLiteral("ded_Code"), 4));
  {
    // The block ends this ModalSteps before the one for the second click is made. The answer No
    // raises EAbort, and the count after the block shows that the two methods are still all there
    // is.
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_THROW(list->btn_CopyClick(nullptr), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{FormatV(wxFa(SConfirmWExpDefCopy), 4, wxFa("بانک ملی"))});
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WDBFExpDefs")), 2);
  ModalSteps steps;
  steps.Answer(mrYes);
  list->btn_CopyClick(nullptr);
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("ded_Code")), 8);
  EXPECT_EQ(ds.GetFieldStr(QStringLiteral("ded_Name")), wxFa("بانک ملی"));
  // Finds the method by its code, which is enough here because the codes 4, 7 and 8 are distinct.
  // A null fixed text reads as "-", so the first line becomes "1 1 0 -" and the second "2 2 3 x".
  auto lines = [&](int code) {
    QStringList rows;
    auto cur = conn->query(QStringLiteral("select l.del_Order, l.del_DstFieldNum, l.del_ContentType, "
                                          "coalesce(l.del_FixStr, '-') from _WDBFExpLines l inner join _WDBFExpDefs d "
                                          "on l.del_ExpDefKey = d.ded_Key where d.ded_Code = ? order by l.del_Order"),
                           {DbValue(code)});
    while (cur->next())
      rows << QStringLiteral("%1 %2 %3 %4")
                  .arg(cur->value(0).toInt())
                  .arg(cur->value(1).toInt())
                  .arg(cur->value(2).toInt())
                  .arg(cur->value(3).toString());
    return rows;
  };
  EXPECT_EQ(lines(8), lines(4));
  // Without the literal rows, two methods that had both lost their lines would compare as equal.
  EXPECT_EQ(lines(8), (QStringList{QStringLiteral("1 1 0 -"), QStringLiteral("2 2 3 x")}));
}

// A dBase method's lines open only over an existing file; the destination
// pick list holds its fields, or only "none" for a file without fields,
// which is refused on save.
TEST_P(WExpDefsScreensTest, TheLinesOfADBaseMethodNeedItsFileAndOfferItsFields) {
  dbfMethod(1, "gone", dbfFile + QStringLiteral(".gone"));
  const int empty = dbfMethod(2, "empty", noFields);
  const int full = dbfMethod(3, "full", dbfFile);
  TWExpDefsCDSFrame* list = openList(wekMainDBF);
  ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("ded_Code"), 1));
  try {
    list->btn_WExpLinesClick(nullptr);
    ADD_FAILURE() << "a missing file opened its lines";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), wxFa(SWExpDBFNotFound));
  }
  TWExpLinesCDSFrame* lines = openLines(wekMainDBF, full);
  EXPECT_TRUE(lines->Caption().endsWith(QStringLiteral(" (3)"))) << lines->Caption().toStdString();
  EXPECT_EQ(pickList(lines, QStringLiteral("del_DstFieldNum")),
            (QStringList{QStringLiteral("RADIF"), QStringLiteral("NAME"), QStringLiteral("MABLAGH")}));
  // The method was inserted without variables, so its variable list offers nothing but the text
  // for having none.
  EXPECT_EQ(pickList(lines, QStringLiteral("del_ContentExpVar")), QStringList{wxFa("فاقد متغير روش")});
  TWExpLinesCDSFrame* none = openLines(wekMainDBF, empty);
  EXPECT_EQ(pickList(none, QStringLiteral("del_DstFieldNum")), QStringList{wxFa("فاقد فيلد مقصد")});
  TOrvaCDS& ds = *none->LinesCDS();
  ds.Append();
  // -1 means no destination. Post must refuse it like an empty required column.
  ds.FieldByName(QStringLiteral("del_DstFieldNum"))->SetAsInteger(-1);
  try {
    ds.Post();
    ADD_FAILURE() << "the destination -1 was saved";
  } catch (const Exception& e) {
    // The message is built from the name of the line's content, here type 0 as Append sets it, and
    // the label of the column that is missing.
    EXPECT_EQ(e.message(), FormatV(wxFa(SWExpLineRequired), wxFa("شماره رديف"),
                                   ds.FieldByName(QStringLiteral("del_DstFieldNum"))->DisplayLabel()));
  }
  ds.Cancel();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WDBFExpLines")), 0);
}

// Before a line is saved: the column its content needs is required, the
// columns it does not need are cleared (17 changed to 23 drops the
// personnel field and asks for a program variable).
TEST_P(WExpDefsScreensTest, ALineKeepsOnlyTheColumnsOfItsContent) {
  conn->execute(QStringLiteral("insert into _WFixDef (fd_Num, fd_Name, fd_DataType) values (7, 'salary', 0)"));
  const int field = number(QStringLiteral("select fd_Key from _WFixDef"));
  // Starts from an empty set and adds one variable, which gets index 0. The text written from it
  // goes into the method, so its lines can refer to that index.
  TWExpVarCompPtr vars = ReadExpVarsText({});
  vars->ExpVars()->Add()->Desc = wxFa("شماره ارسال");
  const int key = dbfMethod(1, "m", dbfFile, 0, WriteExpVarsText(*vars));
  TWExpLinesCDSFrame* lines = openLines(wekMainDBF, key);
  TOrvaCDS& ds = *lines->LinesCDS();
  ds.Append();
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("del_ContentType")), 0);
  EXPECT_FALSE(ds.FieldByName(QStringLiteral("del_Invert"))->AsBoolean());
  ds.FieldByName(QStringLiteral("del_DstFieldNum"))->SetAsInteger(3);
  ds.FieldByName(QStringLiteral("del_ContentType"))->SetAsInteger(17);
  ds.FieldByName(QStringLiteral("del_ContentFixFieldKey"))->SetAsInteger(field);
  ds.Post();
  EXPECT_EQ(number(QStringLiteral("select del_ContentFixFieldKey from _WDBFExpLines")), field);

  const QString progVar = ds.FieldByName(QStringLiteral("del_ContentProgVar"))->DisplayLabel();
  const QString expVar = ds.FieldByName(QStringLiteral("del_ContentExpVar"))->DisplayLabel();
  // A null QVariant clears the column, while -1 stores the choice of none; both are refused where
  // the content needs the column. 0 is a real index for an export variable, so content 24 with 0
  // is saved although 24 with -1 is not.
  const struct {
    int Content;
    QVariant ProgVar, ExpVar;
    QString Refusal;  // empty: saved
  } cases[] = {
      {23, QVariant(), QVariant(), FormatV(wxFa(SWExpLineRequired), wxFa("يکي از متغيرهاي برنامه"), progVar)},
      {23, -1, QVariant(), FormatV(wxFa(SWExpLineRequired), wxFa("يکي از متغيرهاي برنامه"), progVar)},
      {24, QVariant(), -1, FormatV(wxFa(SWExpLineRequired), wxFa("يکي از متغيرهاي روش صدور"), expVar)},
      {23, 4, QVariant(), QString()},
      {24, QVariant(), 0, QString()},
  };
  // Every case edits the same line. A refused one is cancelled, so the first three start from the
  // saved content 17, the fourth turns it into 23 and the last turns that into 24.
  for (const auto& c : cases) {
    ds.Edit();
    ds.FieldByName(QStringLiteral("del_ContentType"))->SetAsInteger(c.Content);
    for (const auto& [name, value] :
         {std::pair{"del_ContentProgVar", c.ProgVar}, std::pair{"del_ContentExpVar", c.ExpVar}})
      if (value.isNull())
        ds.FieldByName(QString::fromLatin1(name))->Clear();
      else
        ds.FieldByName(QString::fromLatin1(name))->SetAsInteger(value.toInt());
    if (c.Refusal.isEmpty()) {
      ds.Post();
      continue;
    }
    try {
      ds.Post();
      ADD_FAILURE() << c.Content;
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), c.Refusal) << c.Content;
    }
    ds.Cancel();
  }
  // The last save: an export variable, the personnel field and the program
  // variable dropped.
  auto cur =
      conn->query(QStringLiteral("select del_ContentType, del_ContentFixFieldKey, del_ContentProgVar, "
                                 "del_ContentExpVar from _WDBFExpLines"));
  ASSERT_TRUE(cur->next());
  EXPECT_EQ(cur->value(0).toInt(), 24);
  // The loop never touches the personnel field, so its null comes from the saving itself.
  EXPECT_TRUE(cur->isNull(1));
  EXPECT_TRUE(cur->isNull(2));
  EXPECT_EQ(cur->value(3).toInt(), 0);
  // The line's description names the method's variable.
  EXPECT_EQ(ds.FieldByName(QStringLiteral("del_ContentDesc"))->DisplayText(), wxFa("شماره ارسال"));
}

// A line typed in its dialog is stored with the dialog's OK and dropped
// with its Cancel, for both families (a fresh system keeps no form of the
// dialog: the module's own is shown).
TEST_P(WExpDefsScreensTest, TheLineDialogStoresItsLineWithOKAndDropsItWithCancel) {
  for (const int kind : {wekMainTxt, wekMainDBF}) {
    SCOPED_TRACE(kind);
    const bool dbf = WExpIsDBF(kind);
    // Lines of the two families live in separate tables, so the same method code 20 can serve both
    // rounds.
    const int key = dbf ? dbfMethod(20, "d", dbfFile) : txtMethod(20, "t");
    TWExpLinesCDSFrame* lines = openLines(kind, key);
    const QString head = dbf ? QStringLiteral("del") : QStringLiteral("tel");
    // Out of grid edit a new line opens the dialog.
    lines->btn_DetGridEdit->SetDown(false);
    // OK goes first and must leave one line; Cancel follows on the same method and must add none.
    // That is why the count after the loop is 1, where 2 would mean that Cancel had stored its
    // line.
    for (const char* button : {"btn_OK", "btn_Cancel"}) {
      SCOPED_TRACE(button);
      bool clicked = false;
      ModalSteps steps;
      // Runs while the dialog is open inside btn_DetInsertClick. The locals it captures by
      // reference outlive that call.
      steps.Then([&](TCustomForm* f) {
        TZfdBitBtn* b = nullptr;
        // Looks at visibility as well as the name, so a hidden button of that name is not clicked.
        for (auto* w : f->findChildren<QWidget*>())
          if (auto* z = dynamic_cast<TZfdBitBtn*>(w); z && z->Name() == QLatin1String(button) && z->isVisible())
            b = z;
        // A failed ASSERT leaves only this lambda, not the test. The clicked flag then stays false
        // and is reported after the insert, as it is when no dialog opens at all.
        ASSERT_NE(b, nullptr) << "the dialog shows no " << button;
        TOrvaCDS& ds = *lines->LinesCDS();
        ds.FieldByName(head + QStringLiteral("_ContentType"))->SetAsInteger(1);
        // A dBase line also needs a destination field before it can be saved; a text line has no
        // such column.
        if (dbf)
          ds.FieldByName(QStringLiteral("del_DstFieldNum"))->SetAsInteger(1);
        ASSERT_TRUE(b->Enabled());
        b->Click();
        clicked = true;
      });
      lines->btn_DetInsertClick(nullptr);
      EXPECT_TRUE(clicked);
      EXPECT_TRUE(steps.Messages.isEmpty()) << steps.Messages.join(' ').toStdString();
    }
    const QString table = dbf ? QStringLiteral("_WDBFExpLines") : QStringLiteral("_WTxtExpLines");
    EXPECT_EQ(number(QStringLiteral("select count(*) from %1 where %2_ExpDefKey = ?").arg(table, head), {DbValue(key)}),
              1);
    EXPECT_EQ(number(QStringLiteral("select %1_ContentType from %2").arg(head, table)), 1);
  }
}

TEST_P(WExpDefsScreensTest, MovingALineExchangesItsPlaceExceptAtTheEnds) {
  const int key = dbfMethod(1, "m", dbfFile);
  dbfLine(key, 1, 1, 0, "a");
  dbfLine(key, 2, 2, 0, "b");
  dbfLine(key, 3, 3, 0, "c");
  TWExpLinesCDSFrame* lines = openLines(wekMainDBF, key);
  TOrvaCDS& ds = *lines->LinesCDS();
  // Reads the order from the database, so a move that changed only the screen would not pass.
  auto order = [&] {
    QStringList names;
    auto cur = conn->query(QStringLiteral("select del_FixStr from _WDBFExpLines order by del_Order"));
    while (cur->next())
      names << cur->value(0).toString();
    return names.join(QLatin1Char(','));
  };
  ds.First();
  // From the first line a move up has nowhere to go, and neither has a move down from the last.
  // One check after both is enough, since either one taking effect would change "a,b,c".
  lines->MoveLine(true);
  ds.Last();
  lines->MoveLine(false);
  EXPECT_EQ(order(), QStringLiteral("a,b,c"));
  ASSERT_TRUE(ds.Locate(QStringLiteral("del_FixStr"), QStringLiteral("c")));
  // Held in a variable because the handler takes the key by reference and sets it to 0 once it has
  // used it, so that nothing else acts on the same press.
  quint16 up = 38;  // Ctrl+Up
  lines->FrameKeyDown(up, TShiftState(1u << ssCtrl));
  EXPECT_EQ(up, 0);
  EXPECT_EQ(order(), QStringLiteral("a,c,b"));
  // The list stays on the moved line, so pressing the key again would move the same line further.
  EXPECT_EQ(ds.GetFieldStr(QStringLiteral("del_FixStr")), QStringLiteral("c"));
}

TEST_P(WExpDefsScreensTest, BelowFullUseOfPayrollTheListsAreReadOnlyAndTheServerRefusesWrites) {
  if (holdsEveryRight())
    GTEST_SKIP() << "in process as root every right is held";
  const int key = dbfMethod(1, "m", dbfFile);
  // The rights are changed behind the app's back, so the users' version is raised along with them
  // and the user logs in anew. The assertion after the login confirms that full use is really gone
  // before anything is tested.
  conn->execute(QStringLiteral("update _Users set u_SWCtrl4 = 2"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  app->LogoutCurrent();
  app->LoginToServer(db->name());
  ASSERT_FALSE(app->IsSWFullUse(PayrollSWKind));
  TWExpDefsCDSFrame* list = openList(wekMainDBF);
  EXPECT_TRUE(list->DynCDS->ReadOnly);
  for (TToolButton* b : {list->btn_Insert, list->btn_Delete, list->btn_GridEdit, list->btn_Copy, list->btn_WExpVars})
    EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
  // Opened by the same call as in the tests that edit lines, so the read-only state comes from the
  // user's rights.
  TWExpLinesCDSFrame* lines = openLines(wekMainDBF, key);
  EXPECT_TRUE(lines->LinesCDS()->ReadOnly);
  // The server judges the copy by the same rule.
  EXPECT_THROW(CopyWExpDef(key, true), Exception);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WDBFExpDefs")), 1);
}

TEST_P(WExpDefsScreensTest, TheMethodsPrintWithTheirLinesToPdf) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  // The contents 0 and 3 of these lines are looked for in the print by their names, and the
  // destinations 1 and 2 as RADIF and NAME. Methods 2 and 3 are there to be left out, by code
  // range and by family.
  const int first = dbfMethod(1, "روش بانک ملی", dbfFile);
  dbfLine(first, 1, 1, 0);
  dbfLine(first, 2, 2, 3);
  dbfMethod(2, "روش بانک تجارت", dbfFile);
  dbfMethod(3, "روش وام", dbfFile, loan);
  const TWExpDefs d = WExpDefs(wekMainDBF);
  // Stores a fixed set of columns as the user's layout, so the text checks below know which
  // columns are printed.
  app->GetSettings()->SetUserMDDef(
      WExpDefsFormKind(wekMainDBF),
      StoreColumnSet(*conn, WExpDefsFormKind(wekMainDBF), "TMDTemplate",
                     MasterDetailColumnSetDfm({60, 60}, d.PrnDSD,
                                              {QStringLiteral("ded_Code"), QStringLiteral("ded_Name")}, d.PrnLinesDSD,
                                              {QStringLiteral("del_DstFieldNum"), QStringLiteral("del_ContentType")})),
      false);
  // Follows the path of the print dialog: load the template's setup, fill in the range, check it,
  // write it back to the template and print. The dialog is freed before printing, since the
  // template then holds the choices.
  auto print = [&](int stCode, int endCode, bool noLines) {
    TPrnTemplate* run = CreateWExpDefsPrnTmpl(wekMainDBF, 0);
    auto* t = static_cast<TWExpDefsPrnTmpl*>(run);
    TWExpDefsPrnDlg* dlg = CreateWExpDefsPrnDlg(wekMainDBF);
    EXPECT_EQ(dlg->Caption(), wxFa("چاپ روشهاي صدور اطلاعات اصلي به فايل DBF"));
    dlg->LoadSetup(nullptr, t);
    dlg->ContentFrame->edt_StCode->SetAsInteger(stCode);
    dlg->ContentFrame->edt_EndCode->SetAsInteger(endCode);
    dlg->ContentFrame->cb_NoExpLines->SetChecked(noLines);
    dlg->CheckSetup();
    dlg->ApplySetup(t);
    dlg->Free();
    return wdefstest::PrintToText(run, app, QStringLiteral("wexpdefs.pdf"));
  };
  const QString all = print(1, 1, false);
  for (const char* shown : {"روش بانک ملی", "RADIF", "NAME", "شماره رديف", "نام پرسنل"})
    EXPECT_TRUE(all.contains(wdefstest::Printed(wxFa(shown)))) << shown << "\n" << all.toStdString();
  EXPECT_FALSE(all.contains(wdefstest::Printed(wxFa("روش بانک تجارت")))) << "outside the code range";
  // A range of 0 to 0 sets no limit, so method 2 is printed as well. Method 1 still has its lines,
  // so the missing RADIF is due to the check box alone.
  const QString heads = print(0, 0, true);
  EXPECT_TRUE(heads.contains(wdefstest::Printed(wxFa("روش بانک تجارت")))) << heads.toStdString();
  EXPECT_FALSE(heads.contains(wdefstest::Printed(wxFa("روش وام")))) << "an event method in the main print";
  EXPECT_FALSE(heads.contains(QStringLiteral("RADIF"))) << "the lines are left out";
  TWExpDefsPrnDlg* dlg = CreateWExpDefsPrnDlg(wekMainDBF);
  // A start of 5 above an end of 4 must be refused by the content frame's own check, without a
  // template or a print.
  dlg->ContentFrame->edt_StCode->SetAsInteger(5);
  dlg->ContentFrame->edt_EndCode->SetAsInteger(4);
  try {
    dlg->ContentFrame->Check();
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), wxFa("کد \"روش صدور\" شروع بايد كوچكتر يا مساوي کد خاتمه آن باشد."));
  }
  dlg->Free();
}

// Supplies the parameters for the TEST_P cases above; without an instantiation none of their
// bodies would run.
VIVUR_ACC_ROADS(WExpDefsScreensTest);
