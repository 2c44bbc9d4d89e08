// The program editor on both backends, in process and over vivur-server:
// opened from the three program lists, F2 storing the compiler's code, a
// faulty line in the red panel with the caret on it, the save's four cases
// (an unchanged compiled program sends nothing), another user's program
// read-only, a refused save keeping the row's source; the insertion aids,
// the token help and the operation list, search and replace, go-to-line,
// the constant picker, the printed source and pictures.
#include "admin/ShippedDefinitions.h"
#include "client/AccHU.h"
#include "client/tests/AccAppServerFixture.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/WDefsShippedForms.h"
#include "payroll/definitions/ui/WEditorCDSFrame.h"
#include "payroll/definitions/ui/WEditorSearchDlg.h"
#include "payroll/definitions/ui/WEnumSelDlg.h"
#include "payroll/definitions/ui/WEnumsDD_DM.h"
#include "payroll/definitions/ui/WFieldSelDlg.h"
#include "payroll/definitions/ui/WSysPrgsCDSFrame.h"
#include "payroll/definitions/ui/WTCSelDlg.h"
#include "payroll/definitions/ui/WTokenDescFrame.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/language/WCompiler.h"
#include "payroll/language/WConsts.h"
#include "payroll/programs/PayrollProgramsServer.h"
#include "payroll/programs/ui/WOtherPrgsCDSFrame.h"
#include "payroll/programs/ui/WSymbolsCDSFrame.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltCPUEnv.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ValEdit.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/RecNumLocateDlg.h"
#include "ui/framework/ZpdPrintDlg.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>

namespace {

// Literals with Persian text go through here, as they are UTF-8 bytes. fromLatin1, used elsewhere
// for plain ASCII program text, would turn each byte into a character of its own.
QString edFa(const char* s) { return QString::fromUtf8(s); }

// Passes every call of the editor's dataset on and counts them.
class EdCountingServer : public IAppServer {
 public:
  // The wrapped server is borrowed, not owned. It has to outlive this object, and this object has
  // to outlive its use as a dataset's AppServer.
  explicit EdCountingServer(IAppServer* inner) : inner_(inner) {}
  int Calls = 0;
  QByteArray AS_GetRecords(const QString& p, int c, int& r, int o, const QString& cmd, QByteArray& params,
                           QString& od) override {
    // Counted before the call goes on, so a request that ends in an exception still counts. The
    // reference parameters are handed through as they are, and the caller gets the inner server's
    // results in them.
    ++Calls;
    return inner_->AS_GetRecords(p, c, r, o, cmd, params, od);
  }
  QByteArray AS_ApplyUpdates(const QString& p, const QByteArray& d, int m, int& e, QString& od) override {
    ++Calls;
    return inner_->AS_ApplyUpdates(p, d, m, e, od);
  }
  QVariant AS_DataRequest(const QString& p, const QVariant& d) override {
    ++Calls;
    return inner_->AS_DataRequest(p, d);
  }
  QByteArray AS_RowRequest(const QString& p, const QByteArray& row, int t, QString& od) override {
    ++Calls;
    return inner_->AS_RowRequest(p, row, t, od);
  }

 private:
  IAppServer* inner_;
};

// The kinds' tables as the tests name them.
struct EdKind {
  // The number the editor is opened with. It also picks the way program() makes a row: 0 uses an
  // existing month, the others insert a new row.
  int Kind;
  const char* Table;
  // The first two letters double as the prefix of the table's other columns: "pd_Key" gives
  // pd_Code and pd_Name in program().
  const char* Key;
  const char* Src;
  const char* Zex;
  const char* Symbols;
  const char* Inserter;
  const char* Modifier;
  const char* Modified;
};
const EdKind kEdPost{0,
                     "_WSysPrgs",
                     "sp_Key",
                     "sp_PostSrc",
                     "sp_PostZex",
                     "sp_PostSymbols",
                     "sp_PostInserter",
                     "sp_PostModifier",
                     "sp_PostModifyDateTime"};
const EdKind kEdProcess{2,
                        "_WProcessDef",
                        "pd_Key",
                        "pd_PrgSrc",
                        "pd_PrgZex",
                        "pd_PrgSymbols",
                        "pd_PrgInserter",
                        "pd_PrgModifier",
                        "pd_PrgModifyDateTime"};
const EdKind kEdOther{
    5, "_WOtherPrgs", "op_Key", "op_Src", "op_Zex", "op_Symbols", "op_Inserter", "op_Modifier", "op_ModifyDateTime"};

// The fixture gives each test two fixed fields, two main fields and two month rows, then opens
// editors on program rows it makes itself. Results are read back through conn, straight from the
// tables, so a test sees what was really stored and not what the editor believes it stored.
class WEditorTest : public AccAppServerTest {
 protected:
  // Runs once before the first test of the suite, whereas the servers in SetUp are registered
  // again for each test.
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterWPrgsDDModules();
    RegisterWEnumsDDModules();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    RegisterPayrollServer();
    RegisterPayrollProgramsServer();
    // Both payroll servers are registered before this, because the base class sets up the
    // connection and the client application that the rest of the method uses.
    AccAppServerTest::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that method. Without this
    // check the lines below would use conn and app although they may not be there.
    if (IsSkipped() || HasFatalFailure())
      return;
    ASSERT_TRUE(app->IsSWFullUse(4));
    RegisterWDataSetDefClasses();
    // A module that already exists is left alone. patterns is set only when this test made the
    // module, and that is how TearDown knows whether it has to free it.
    if (!WDataPatDD_DM)
      patterns = Create<TWDataPatDD_DM>(nullptr);
    RegisterWEditorOpeners();
    // The programs name a field by its number, not its order: FI5 is the fixed field with fd_Num
    // 5, and MA23 and MA24 are the main fields with md_Num 23 and 24. MA99 is left undefined for
    // the tests that need a faulty program.
    conn->executeBatch(
        "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (1, 5, 'grade', 5); "
        "insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (1, 23, 'base', 4); "
        "insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (2, 24, 'extra', 4)");
    conn->execute(
        QStringLiteral("insert into _WSysPrgs (sp_Month, sp_TC) values (36, ?)"),
        {DbValue(table({TWConst(12, edFa("حداقل دستمزد"), 4, 1234567.5, 0), TWConst(1, edFa("روزهاي ماه"), 5, 0, 30),
                        TWConst(15, edFa("تاريخ شروع"), 10, EncodeDate(2023, 3, 21), 0)}))});
    // Month 40 has a row but no constants table, so a picker opened for it has to fall back to the
    // table of month 36.
    conn->execute(QStringLiteral("insert into _WSysPrgs (sp_Month) values (40)"));
    // Comes last because the compiler looks fields up in the client's field managers and not in
    // the tables. The fields inserted above are unknown to it until this has run.
    reloadFields();
  }
  void TearDown() override {
    // The editors go first, while the field managers, the connection and the application they work
    // with are still there.
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    // The search options live outside the editor. Left as they are, one test's search text would
    // greet the next test's dialogs.
    WEditorFindInf() = TWEditorSearchInf();
    WEditorReplaceInf() = TWEditorSearchInf();
    // Null when the module was there before the test, and then it is left to its owner.
    if (patterns)
      patterns->Free();
    patterns = nullptr;
    WCltFieldMngrs().Clear();
    // The next suites of the program find the lists as they were.
    SetWPrgEditorOpener({});
    SetWOtherPrgEditor({});
    AccAppServerTest::TearDown();
  }
  // To be called after a change to the field definitions. An inserted field does not compile
  // before it, and a deleted one still does.
  void reloadFields() {
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    LoadWCltFieldMngrsOfSession(*app);
  }
  static QString table(std::initializer_list<TWConst> consts) { return wdefstest::ConstTable(consts); }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // Table and column names cannot be bound as parameters, so they are put into the text from the
  // EdKind constants. Only the key is a bound value.
  DbValue column(const EdKind& k, const char* col, int key) {
    return conn->scalar(QStringLiteral("select %1 from %2 where %3 = ?")
                            .arg(QLatin1String(col), QLatin1String(k.Table), QLatin1String(k.Key)),
                        {DbValue(key)});
  }
  // The new user never logs in. It exists so that a program can carry an inserter other than the
  // user running the test.
  int otherUser() {
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup) values ('S-1-22-1-999997', ?, 0)"),
                  {DbValue(edFa("كاربر ديگر"))});
    return number(QStringLiteral("select u_Num from _Users where u_sid = 'S-1-22-1-999997'"));
  }
  // A program row of the kind with that source, made by `by` (0: nobody).
  int program(const EdKind& k, const QString& src, int by = 0) {
    int key = 0;
    // _WSysPrgs holds one row per month, so a program of kind 0 goes into the month 36 row that
    // SetUp made. A second call in the same test returns the same key and overwrites the source.
    if (k.Kind == 0) {
      key = number(QStringLiteral("select sp_Key from _WSysPrgs where sp_Month = 36"));
    } else {
      const QString p = QString::fromLatin1(k.Key).left(2);
      // The counter starts at 0 for each test and is raised before use, so the rows of one test
      // get the codes 1, 2, 3 and so on, also across tables.
      conn->execute(QStringLiteral("insert into %1 (%2_Code, %2_Name) values (?, ?)").arg(QLatin1String(k.Table), p),
                    {DbValue(++code), DbValue(edFa("برنامه آزمايشي"))});
      // The row just inserted is taken to be the one with the highest key.
      key = number(QStringLiteral("select max(%1) from %2").arg(QLatin1String(k.Key), QLatin1String(k.Table)));
    }
    // A null QString stores SQL null, which stands for a program never written. An inserter of 0
    // is stored as null too. The code column is not touched, so a newly inserted row has a source
    // but no compiled code.
    conn->execute(
        QStringLiteral("update %1 set %2 = ?, %3 = ? where %4 = ?")
            .arg(QLatin1String(k.Table), QLatin1String(k.Src), QLatin1String(k.Inserter), QLatin1String(k.Key)),
        {src.isNull() ? DbValue() : DbValue(src), by > 0 ? DbValue(by) : DbValue(), DbValue(key)});
    return key;
  }
  TWEditorCDSFrame* editor(int kind, int key) {
    auto* f = Create<TWEditorCDSFrame>(kind, key);
    // Noted before PrepareReport is tried, so TearDown frees the editor even when loading fails.
    frames.push_back(f);
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // F2 as the user presses it, the success message answered.
  static QStringList pressF2(TWEditorCDSFrame* f, int messages = 1) {
    ModalSteps steps;
    // One OK is queued for each message box expected. A source that does not compile reports in
    // the red panel instead of a box, so such callers pass 0 and expect an empty list back.
    for (int i = 0; i < messages; ++i)
      steps.Answer(mrOk);
    // 113 is the virtual key code of F2. The handler takes the key by reference, hence the
    // variable.
    quint16 key = 113;
    f->FrameKeyDown(key, 0);
    return steps.Messages;
  }
  static bool ctrlKey(TWEditorCDSFrame* f, char letter) {
    quint16 key = quint16(letter);
    // The shift state is a set with one bit per member, so Ctrl alone is the bit at position
    // ssCtrl.
    f->FrameKeyDown(key, 1u << ssCtrl);
    // The handler sets the key to 0 when it has dealt with it. The result therefore tells whether
    // the shortcut was taken, and a read-only editor can be seen to ignore Ctrl+H.
    return key == 0;
  }
  // The compiler's own error for a source.
  EWCompileError compileError(const QString& src, int kind) {
    // Compiles apart from the editor but with the same client field managers. The tests compare
    // the panel with what the compiler itself reports, so they need no copy of its message texts
    // or positions.
    TWCltCPUEnv env;
    TWCltFieldMngrs& m = WCltFieldMngrs();
    TWCompiler c(src, 0, kind, {&m.Fix, &m.WR, &m.Main, &m.Trans, &env});
    try {
      c.Compile();
    } catch (const EWCompileError& e) {
      return e;
    }
    ADD_FAILURE() << "compiled: " << src.toStdString();
    // Reached only after the failure above has been recorded. The value merely lets the caller go
    // on.
    return EWCompileError(1, 0, 0);
  }
  // Owned by the test: editor() adds to it and TearDown frees it. Editors that open docked in a
  // TDockHost are not listed here, as the host frees those.
  std::vector<TChildFrame*> frames;
  TWDataPatDD_DM* patterns = nullptr;
  int code = 0;
};

TEST_P(WEditorTest, F2StoresTheSourceAndTheCompilersCodeForEveryKind) {
  const QString src = QStringLiteral("A1 = MA23 + TC12 ;\nA2 = A1 * 2 ;");
  for (const EdKind* k : {&kEdPost, &kEdProcess, &kEdOther}) {
    SCOPED_TRACE(k->Table);
    // The null source also leaves the inserter null, and the check further down on the inserter
    // depends on that.
    const int key = program(*k, QString());
    TWEditorCDSFrame* f = editor(k->Kind, key);
    EXPECT_TRUE(f->IsEditable());
    EXPECT_TRUE(f->Caption().contains(f->ProgramInfo->GetTitle())) << f->Caption().toStdString();
    f->mem_Src->setPlainText(src);
    EXPECT_EQ(pressF2(f), QStringList{edFa(SWEditorCompiled)});
    EXPECT_FALSE(f->pnl_Error->Visible());
    EXPECT_EQ(column(*k, k->Src, key).toString(), src);
    // Fatal on purpose: with no code made, an empty CodeStream would equal the bytes of a null
    // column and the next comparison would pass without proving anything.
    ASSERT_FALSE(f->CodeStream.isEmpty());
    EXPECT_EQ(column(*k, k->Zex, key).toBytes(), f->CodeStream);
    EXPECT_EQ(column(*k, k->Symbols, key).toString(), f->SavedSymbols);
    // A program never saved before takes the saver as its inserter.
    EXPECT_EQ(column(*k, k->Inserter, key).toInt(), app->GetUserNum());
    EXPECT_EQ(f->SavedSource, src);
  }
  // The symbols window shows what was saved, not the text typed since.
  TWEditorCDSFrame* f = static_cast<TWEditorCDSFrame*>(frames.back());
  // Typed but not saved, so the text in the memo now differs from SavedSource. The window must be
  // given the latter, because the symbols belong to that source.
  f->mem_Src->setPlainText(QStringLiteral("A9 = 9 ;"));
  QString shownSource, shownSymbols;
  {
    ModalSteps steps;
    // Runs while the modal window is open. It copies the two texts out, so they can be compared
    // after Click has returned.
    steps.Then([&](TCustomForm* form) {
      auto* w = form->findChild<TWSymbolsCDSFrame*>();
      ASSERT_NE(w, nullptr);
      shownSource = w->Source;
      shownSymbols = w->Symbols;
      form->SetModalResult(mrCancel);
    });
    f->btn_View->Click();
  }
  EXPECT_EQ(shownSource, src);
  EXPECT_EQ(shownSymbols, f->SavedSymbols);
}

namespace {

// Every day a holiday.
class TEdAllHolidays : public ICalenYearList {
 public:
  // The same flags serve whatever year is asked for. There are 400 of them, more than the 366 days
  // a year can have, so a lookup by day always finds true.
  const std::vector<bool>* FindYear(int, bool) override { return &flags_; }
  void Clear() override {}

 private:
  std::vector<bool> flags_ = std::vector<bool>(400, true);
};

}  // namespace

// The stamps of a save are the program's, not a date the user typed: on a
// holiday they are written without a question, both the first save's and
// a later one's.
TEST_P(WEditorTest, ASaveOnAHolidayAsksNothingOfItsStamps) {
  // Declared before the guard and so destroyed after it. The application has its own calendar back
  // before this one goes, even when an ASSERT leaves the test early.
  TEdAllHolidays holidays;
  ICalenYearList* old = app->CalenYearList;
  app->CalenYearList = &holidays;
  struct Restore {
    TAccCltApp* a;
    ICalenYearList* old;
    ~Restore() { a->CalenYearList = old; }
  } restore{app, old};
  // Shows that the replaced calendar is the one being asked. Without it the test would also pass
  // on an ordinary working day and prove nothing.
  ASSERT_TRUE(app->IsHoliday(Now()));
  const int key = program(kEdOther, QString());
  TWEditorCDSFrame* f = editor(kEdOther.Kind, key);
  // Two saves because they stamp different columns: the row starts with no inserter, so the first
  // save writes the inserter's stamp and the second the modifier's.
  for (const char* src : {"A1 = 1 ;", "A1 = 2 ;"}) {
    SCOPED_TRACE(src);
    f->mem_Src->setPlainText(QString::fromLatin1(src));
    // pressF2 answers one box. A question about the date would come as a further message, and the
    // list would no longer be just the success text.
    EXPECT_EQ(pressF2(f), QStringList{edFa(SWEditorCompiled)});
    EXPECT_EQ(column(kEdOther, kEdOther.Src, key).toString(), QString::fromLatin1(src));
  }
}

TEST_P(WEditorTest, TheThreeListsOpenTheEditorAndTheOpenOneComesForward) {
  // The lists and editors opened below dock into this window. It has to exist before the first
  // ShowList, and it frees them when the test ends.
  wdefstest::TDockHost dock;
  TParentForm* host = dock.Form;
  ASSERT_TRUE(bool(WPrgEditorOpener()));
  const int post = program(kEdPost, QStringLiteral("A1 = 1 ;"));
  const int process = program(kEdProcess, QStringLiteral("A1 = 2 ;"));
  const int other = program(kEdOther, QStringLiteral("A1 = 3 ;"));
  // Gathers the docked editors afresh at each call, in the order of the host's frames, which is
  // the order they were opened in.
  auto editors = [&] {
    std::vector<TWEditorCDSFrame*> out;
    for (TChildFrame* c : host->Frames)
      if (auto* e = dynamic_cast<TWEditorCDSFrame*>(c))
        out.push_back(e);
    return out;
  };
  TWSysPrgsCDSFrame* methods = TWSysPrgsCDSFrame::ShowList(post);
  ASSERT_NE(methods, nullptr);
  ASSERT_TRUE(methods->mi_EditPost->Visible());
  methods->mi_EditPost->Click();
  TWOtherPrgsCDSFrame* others = TWOtherPrgsCDSFrame::ShowList(other);
  ASSERT_NE(others, nullptr);
  others->btn_EditPrg->Click();
  TWProcessDefCDSFrame* processes = TWProcessDefCDSFrame::ShowList(process);
  ASSERT_NE(processes, nullptr);
  processes->btn_EditPrg->Click();
  const auto opened = editors();
  // Fatal because the loop below indexes three entries.
  ASSERT_EQ(opened.size(), 3u);
  // Listed in opening order (month program, other program, process) and not in the order the rows
  // were made.
  const struct {
    int kind, key;
    const char* src;
  } expected[] = {{0, post, "A1 = 1 ;"}, {5, other, "A1 = 3 ;"}, {2, process, "A1 = 2 ;"}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(opened[i]->ProgramInfo->Kind, expected[i].kind);
    EXPECT_EQ(opened[i]->ProgramInfo->Key, expected[i].key);
    EXPECT_EQ(opened[i]->SourceText(), QString::fromLatin1(expected[i].src));
  }
  // The same program again: the open editor comes forward.
  others->btn_EditPrg->Click();
  EXPECT_EQ(editors().size(), 3u);
  EXPECT_EQ(TWEditorCDSFrame::ShowEditor(5, other, false), opened[1]);
  // An open editor is recognised by kind and key together, written "5,7" for key 7. The key alone
  // would not do, as rows of different tables can have the same key.
  EXPECT_TRUE(opened[1]->IsSameFrame(&TWEditorCDSFrame::StaticClassInfo(), QStringLiteral("5,%1").arg(other)));
  EXPECT_FALSE(opened[1]->IsSameFrame(&TWEditorCDSFrame::StaticClassInfo(), QStringLiteral("2,%1").arg(other)));
  // Modally (from a chooser) always a new one, freed after.
  bool modalSeen = false;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      modalSeen = true;
      form->SetModalResult(mrCancel);
    });
    // The last argument asks for a modal editor. One is already docked for this program, yet a new
    // one opens, and the count of docked editors stays at three.
    WPrgEditorOpener()(5, other, true);
  }
  EXPECT_TRUE(modalSeen);
  EXPECT_EQ(editors().size(), 3u);
  // A saved program marks its list for reading again.
  others->RefreshOnActivate = false;
  // The list's flag was set to false just before, so only this save can have raised it.
  opened[1]->mem_Src->setPlainText(QStringLiteral("A1 = 4 ;"));
  pressF2(opened[1]);
  EXPECT_TRUE(others->RefreshOnActivate);
}

TEST_P(WEditorTest, AFaultyLineShowsInThePanelWithTheCaretOnIt) {
  const int key = program(kEdOther, QString());
  TWEditorCDSFrame* f = editor(5, key);
  // An unknown field, a missing operand in a condition and a dangling plus, on the second or third
  // line, so a caret left on the first line would be noticed.
  const struct {
    const char* src;
  } cases[] = {{"A1 = 1 ;\nA2 = MA99 ;"}, {"A1 = 1 ;\n\nif A1 > then 10"}, {"A1 = 1 ;\nA2 = FI5 + ;\nA3 = 2 ;"}};
  for (const auto& c : cases) {
    const QString src = QString::fromLatin1(c.src);
    SCOPED_TRACE(c.src);
    const EWCompileError e = compileError(src, 5);
    f->mem_Src->setPlainText(src);
    EXPECT_TRUE(pressF2(f, 0).isEmpty());
    EXPECT_TRUE(f->pnl_Error->Visible());
    EXPECT_EQ(f->pnl_Error->Caption(), e.message());
    const int lines = int(src.count(QLatin1Char('\n'))) + 1;
    EXPECT_EQ(f->CaretLine(), std::min(e.Line, lines));
    if (e.Line <= lines)
      EXPECT_EQ(f->CaretColumn(), e.Column);
    // The source is stored without code.
    EXPECT_EQ(column(kEdOther, "op_Src", key).toString(), src);
    // The text is kept even though it is faulty, so the user's work is not lost, while the code
    // stays null and cannot be mistaken for that of the new source.
    EXPECT_TRUE(column(kEdOther, "op_Zex", key).isNull());
    EXPECT_TRUE(f->CodeStream.isEmpty());
  }
  // A good save hides the panel again.
  f->mem_Src->setPlainText(QStringLiteral("A1 = 1 ;"));
  pressF2(f);
  EXPECT_FALSE(f->pnl_Error->Visible());
  // An empty program: a cleared source and error 39 as a message.
  f->mem_Src->setPlainText(QString());
  try {
    // Save is called directly because the error for an empty program leaves it as an exception and
    // not through the panel. The good save just before filled source and code, so the nulls
    // checked below show that both were cleared.
    f->Save();
    ADD_FAILURE() << "an empty program compiled";
  } catch (const EWCompileError& e) {
    EXPECT_EQ(e.ErrNo, 39);
  }
  EXPECT_FALSE(f->pnl_Error->Visible());
  EXPECT_TRUE(column(kEdOther, "op_Src", key).isNull());
  EXPECT_TRUE(column(kEdOther, "op_Zex", key).isNull());
}

TEST_P(WEditorTest, TheSavesFourCases) {
  const int key = program(kEdOther, QString(), app->GetUserNum());
  TWEditorCDSFrame* f = editor(5, key);
  f->mem_Src->setPlainText(QStringLiteral("A1 = MA23 + MA24 ;"));
  pressF2(f);
  // Kept for later: compiling the same source against the same fields has to give the same bytes
  // again.
  const QByteArray code = f->CodeStream;
  ASSERT_FALSE(code.isEmpty());
  const QString stamped = column(kEdOther, "op_ModifyDateTime", key).toString();

  // Unchanged and compiled: nothing at all goes to the server.
  IAppServer* served = f->DynCDS->AppServer;
  // Sits between the dataset and its real server, so a save that sends anything, even a read,
  // shows up as a call.
  EdCountingServer counter(served);
  f->DynCDS->AppServer = &counter;
  {
    ModalSteps none;
    f->Save();
  }
  EXPECT_EQ(counter.Calls, 0);
  EXPECT_EQ(column(kEdOther, "op_ModifyDateTime", key).toString(), stamped);
  // Must be put back here: the counter ends with this test's scope, while the editor lives on in
  // frames until TearDown.
  f->DynCDS->AppServer = served;

  // The code went missing: an unchanged save compiles and stores it with a
  // modifier stamp.
  conn->execute(QStringLiteral("update _WOtherPrgs set op_Zex = null, op_Modifier = null where op_Key = ?"),
                {DbValue(key)});
  // A second editor is needed because the first still holds the code it compiled. Only one that
  // reads the row now sees that the code is missing.
  TWEditorCDSFrame* g = editor(5, key);
  EXPECT_TRUE(g->CodeStream.isEmpty());
  EXPECT_EQ(pressF2(g), QStringList{edFa(SWEditorCompiled)});
  EXPECT_EQ(column(kEdOther, "op_Zex", key).toBytes(), code);
  EXPECT_EQ(column(kEdOther, "op_Modifier", key).toInt(), app->GetUserNum());
  EXPECT_EQ(column(kEdOther, "op_Inserter", key).toInt(), app->GetUserNum());

  // A field the program uses is deleted: the unchanged save clears the code
  // and compiles again, and the error shows.
  conn->execute(QStringLiteral("delete from _WMainDef where md_Num = 24"));
  // Without it MA24 would still be known to the client and the program would compile as before,
  // although its definition is gone.
  reloadFields();
  EXPECT_TRUE(pressF2(g, 0).isEmpty());
  EXPECT_TRUE(g->pnl_Error->Visible());
  EXPECT_EQ(g->pnl_Error->Caption(), compileError(g->SourceText(), 5).message());
  EXPECT_TRUE(column(kEdOther, "op_Zex", key).isNull());
  // Code and symbols are cleared together, as symbols left behind would describe a program that no
  // longer exists in compiled form.
  EXPECT_TRUE(column(kEdOther, "op_Symbols", key).isNull());
  EXPECT_TRUE(g->CodeStream.isEmpty());
}

TEST_P(WEditorTest, AnotherUsersProgramNeedsTheEditOthersFacility) {
  const int stranger = otherUser();
  // With text waiting on the clipboard, a disabled Paste can only come from the program being
  // read-only.
  QApplication::clipboard()->setText(QStringLiteral("A9 = 9 ;"));
  // Only a program made by somebody else depends on the facility: without it read-only, with it
  // editable. A program nobody has signed and the user's own can be edited even without it.
  const struct {
    int by;  // 0 nobody, -1 the user, else another
    bool withOthers;
    bool editable;
  } cases[] = {{1, false, false}, {1, true, true}, {0, false, true}, {-1, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.by << "/" << c.withOthers);
    // The withdrawn facilities carry over from one round to the next, so a case that has the
    // facility must give it back explicitly.
    if (c.withOthers)
      withoutFacilities({});
    else
      withoutFacilities({1110});
    const int by = c.by > 0 ? stranger : c.by < 0 ? app->GetUserNum() : 0;
    const int key = program(kEdOther, QStringLiteral("A1 = 1 ;"), by);
    TWEditorCDSFrame* f = editor(5, key);
    EXPECT_EQ(f->IsEditable(), c.editable);
    EXPECT_EQ(f->btn_ApplyUpdates->Enabled(), c.editable);
    EXPECT_EQ(f->mi_Replace->Enabled(), c.editable);
    EXPECT_EQ(f->mem_Src->ReadOnly(), !c.editable);
    // Cut and Copy need a selection. With one made here, Cut can be off only because of the
    // rights, and Copy has to be on in both cases.
    f->mem_Src->selectAll();
    // The menu items are brought up to date when the program is idle. The test never gets there by
    // itself, so it asks directly.
    f->UpdateOnIdle();
    EXPECT_EQ(f->mi_WCut->Enabled(), c.editable);
    EXPECT_EQ(f->mi_WPaste->Enabled(), c.editable);
    EXPECT_TRUE(f->mi_WCopy->Enabled());
    if (!c.editable) {
      // Nothing inserts, and F2 saves nothing.
      f->mi_WPasteClick(nullptr);
      EXPECT_EQ(f->SourceText(), QStringLiteral("A1 = 1 ;"));
      quint16 key2 = 113;
      f->FrameKeyDown(key2, 0);
      // Ctrl+H reaches no replace dialog (none would be answered).
      EXPECT_FALSE(ctrlKey(f, 'H'));
      // program() stored no code, so a code found here could only come from the F2 above.
      EXPECT_TRUE(column(kEdOther, "op_Zex", key).isNull());
      EXPECT_TRUE(f->CanClose());
    }
  }
}

// After a save the server refused, the editor's saved source is the row's
// again: a later unchanged save cannot store code beside a source the row
// does not hold (before, the new text stayed as the saved source).
TEST_P(WEditorTest, ARefusedSaveKeepsTheRowsSourceAsTheSavedOne) {
  const int key = program(kEdOther, QStringLiteral("A1 = 1 ;"), app->GetUserNum());
  TWEditorCDSFrame* f = editor(5, key);
  // Empty at this point, as the row was made without code. The failed save must not leave the new
  // text's code in its place.
  const QByteArray code = f->CodeStream;
  f->mem_Src->setPlainText(QStringLiteral("A1 = 2 ;"));
  // Removes the row behind the editor's back, so that its update finds nothing to change and is
  // refused.
  conn->execute(QStringLiteral("delete from _WOtherPrgs where op_Key = ?"), {DbValue(key)});
  bool refused = false;
  {
    ModalSteps steps;
    try {
      f->Save();
    } catch (const Exception&) {
      refused = true;
    }
    // A refusal the dataset reports itself is one message; either way the
    // save went nowhere.
    refused = refused || !steps.Unexpected.isEmpty();
    // These messages have been counted as the refusal, so they are taken off the list of
    // unexpected ones.
    steps.Unexpected.clear();
  }
  EXPECT_TRUE(refused);
  EXPECT_EQ(f->SavedSource, QStringLiteral("A1 = 1 ;"));
  EXPECT_EQ(f->CodeStream, code);
  // A change left in the dataset would be sent again with the next save.
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
  // Only the record of what is saved goes back. The text on the screen is still what the user
  // typed.
  EXPECT_EQ(f->SourceText(), QStringLiteral("A1 = 2 ;"));
  // The edit is still the user's: closing asks about it.
  {
    ModalSteps steps;
    steps.Answer(mrCancel);
    EXPECT_FALSE(f->CanClose());
    EXPECT_EQ(steps.Messages, QStringList{edFa(SWEditorUnsaved)});
  }
}

TEST_P(WEditorTest, TheInsertionAidsWriteAtTheCaret) {
  conn->executeBatch(
      "insert into _WEnumGroups (eg_Code, eg_Name) values (3, 'grades'); "
      "insert into _WTransKinds (trk_Code, trk_Name) values (17, 'mission')");
  conn->execute(
      QStringLiteral("insert into _WEnums (en_GroupKey, en_Code, en_Name) select eg_Key, 512, 'senior' "
                     "from _WEnumGroups"));
  const int key = program(kEdOther, QStringLiteral("A1 = "));
  TWEditorCDSFrame* f = editor(5, key);
  // Puts the caret behind the blank after the equals sign. SetCaret counts from 0, so column 5 is
  // the end of "A1 = ".
  auto restart = [&] {
    f->mem_Src->setPlainText(QStringLiteral("A1 = "));
    f->SetCaret(0, 5);
  };
  // Ctrl+W: two fields, joined.
  restart();
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TWFieldSelDlg*>(form);
      ASSERT_NE(d, nullptr);
      // The dialog fills its list by a delayed search. It is run at once here, as otherwise there
      // might be no lines to choose from.
      d->RunPendingSearch();
      d->lb_Res->SetMultiSelect(true);
      for (int i = 0; i < d->lb_Res->Count(); ++i) {
        const QString line = d->lb_Res->Items()->Strings(i);
        if (line.endsWith(QStringLiteral("FI5")) || line.endsWith(QStringLiteral("NM23")))
          d->lb_Res->SetSelected(i, true);
      }
      d->SetModalResult(mrOk);
    });
    EXPECT_TRUE(ctrlKey(f, 'W'));
  }
  // Several choices are joined with a plus, ready to use as an expression.
  EXPECT_EQ(f->SourceText(), QStringLiteral("A1 = FI5 + NM23"));
  // Ctrl+T: three constants in the picker's order.
  restart();
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TWTCSelDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->lb_Res->SetMultiSelect(true);
      // Selected from the last line up to the first, so the result shows that the order comes from
      // the list and not from the order of choosing.
      for (int i = d->lb_Res->Count() - 1; i >= 0; --i)
        d->lb_Res->SetSelected(i, true);
      d->SetModalResult(mrOk);
    });
    EXPECT_TRUE(ctrlKey(f, 'T'));
  }
  EXPECT_EQ(f->SourceText(), QStringLiteral("A1 = TC12 + TC1 + TC15"));
  // Ctrl+E: the group, then its member's code.
  restart();
  {
    ModalSteps steps;
    // Two dialogs follow each other: the first, for the group, is accepted as it stands, and the
    // second takes the member's code.
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); }).Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TWEnumSelDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->edt_Code->SetText(QStringLiteral("512"));
      d->SetModalResult(mrOk);
    });
    EXPECT_TRUE(ctrlKey(f, 'E'));
  }
  EXPECT_EQ(f->SourceText(), QStringLiteral("A1 = 512"));
  // An event kind's code.
  restart();
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
    f->mi_TRKindSel->Click();
  }
  EXPECT_EQ(f->SourceText(), QStringLiteral("A1 = 17"));
  // Ctrl+O: a statement with its parentheses, one without.
  const struct {
    const char* entry;
    const char* inserted;
  } ops[] = {{"Month", "A1 = Month()"}, {"Desc", "A1 = Desc"}, {"RN", "A1 = RN"}};
  for (const auto& op : ops) {
    SCOPED_TRACE(op.entry);
    restart();
    {
      ModalSteps steps;
      steps.Then([&op](TCustomForm* form) {
        auto* d = dynamic_cast<TWPrgOperationListDlg*>(form);
        ASSERT_NE(d, nullptr);
        // Row 0 is the heading, so the search begins at 1. The name that gets inserted is in
        // column 1.
        for (int row = 1; row < d->ValueList->RowCount(); ++row)
          if (d->ValueList->Cells(1, row) == QLatin1String(op.entry))
            d->ValueList->SetRow(row);
        d->SetModalResult(mrOk);
      });
      EXPECT_TRUE(ctrlKey(f, 'O'));
    }
    EXPECT_EQ(f->SourceText(), QString::fromLatin1(op.inserted));
  }
  // A selection is replaced by what is inserted.
  f->mem_Src->setPlainText(QStringLiteral("A1 = XX ;"));
  // Positions count from 0 over the whole text: 5 and 6 are the two letters XX, so the blank and
  // the semicolon behind them must remain.
  f->SelectRange(5, 2);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
    f->mi_TRKindSel->Click();
  }
  EXPECT_EQ(f->SourceText(), QStringLiteral("A1 = 17 ;"));
}

TEST_P(WEditorTest, TokenDetectionAndHelp) {
  // The longest known name wins: TRDATEAVG is 286 and not TRDATE (26), ROUNDTO is 320 and not
  // Round (264). Case does not matter. Digits after a field prefix become the number and stop at
  // the first other character, so TC7x gives 7. MA without digits is found with number 0, while M
  // alone is no token.
  const struct {
    const char* word;
    bool found;
    int token, num;
  } words[] = {{"TRDATEAVG", true, 286, 0},
               {"ROUNDTO", true, 320, 0},
               {"DATESUB", true, 271, 0},
               {"TRDATE", true, 26, 0},
               {"MA23", true, 4, 23},
               {"ma23", true, 4, 23},
               {"M", false, 0, 0},
               {"MA", true, 4, 0},
               {"TC7x", true, 1, 7},
               {"ForEachTR_GoSub", true, 303, 0},
               {"TRDateAvgCR", true, 286, 0},
               {"xyz", false, 0, 0},
               {"RN", true, 17, 0},
               {"Round", true, 264, 0}};
  for (const auto& w : words) {
    SCOPED_TRACE(w.word);
    // Starting from -1 shows that a found word writes both values, the number 0 included. For a
    // word that is not found they are not looked at.
    int token = -1, num = -1;
    EXPECT_EQ(TWDetectTokenDlg::DetectToken(QString::fromLatin1(w.word), token, num), w.found);
    if (w.found) {
      EXPECT_EQ(token, w.token);
      EXPECT_EQ(num, w.num);
    }
  }
  conn->execute(QStringLiteral("insert into _WTransKinds (trk_Code, trk_Name, trk_Restricted) values (30, ?, 1)"),
                {DbValue(edFa("وام"))});
  const int loan = number(QStringLiteral("select trk_Key from _WTransKinds where trk_Code = 30"));
  // The kind was inserted by plain SQL, so its own data table has to be made by hand before it is
  // given a field.
  WDataTables::CreateTransInfTable(*conn, loan);
  conn->execute(QStringLiteral("insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_TransKindKey) "
                               "values (1, 31, 'amount', 4, ?)"),
                {DbValue(loan)});
  // The number in braces sets where counting starts and the next line continues from it, so Ten is
  // 10 and Eleven is 11.
  conn->execute(QStringLiteral("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType, md_IsPickList, "
                               "md_PickList) values (3, 25, 'shift', 5, 1, ?)"),
                {DbValue(QStringLiteral("{10}Ten\r\nEleven"))});
  reloadFields();
  auto* dlg = Create<TWDetectTokenDlg>(nullptr);
  // Frees the dialog also when an ASSERT ends the test early.
  struct FreeDlg {
    TWDetectTokenDlg* d;
    ~FreeDlg() { d->Free(); }
  } guard{dlg};
  // Looks the word up and returns the pane's text line by line. The dialog is shared, so each call
  // replaces the text of the one before.
  auto shown = [&](const char* word) {
    EXPECT_TRUE(dlg->DetectAndShow(QString::fromLatin1(word), 0)) << word;
    return dlg->DescFrame->DescText().split(QLatin1Char('\n'));
  };
  // Number 0 counts as wrong, whereas 99 is well formed but undefined, and each has its own
  // message. The value of TC12 is 1234567.5, shown with commas between thousands and a slash as
  // decimal mark.
  const struct {
    const char* word;
    const char* last;  // the pane's last line
  } descs[] = {{"MA", "خطا: شماره فيلد نادرست است."},
               {"MA99", "خطا: فيلد با شماره 99 تعريف نشده است."},
               {"TC0", "خطا: شماره مقدار ثابت نادرست است."},
               {"TC99", "خطا: مقدار ثابت با شماره 99 تعريف نشده است."},
               {"TC1", "مقدار: 30"},
               {"TC12", "مقدار: 1,234,567/5"},
               {"MA25", "11 - Eleven"},
               {"TR31", SWRestrictedTransKind}};
  for (const auto& d : descs) {
    SCOPED_TRACE(d.word);
    const QStringList lines = shown(d.word);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), edFa(d.last)) << lines.join('|').toStdString();
  }
  EXPECT_TRUE(dlg->Shown);
  // The field's lines and the renumbered pick list.
  const QStringList shift = shown("MA25");
  EXPECT_TRUE(shift.contains(edFa("شماره فيلد: 25")));
  EXPECT_TRUE(shift.contains(QStringLiteral("10 - Ten")));
  // The restricted kind's field: only the kind and the restriction.
  EXPECT_EQ(shown("TR31").size(), 3);
  // A statement and its sample; a system variable's sample.
  shown("ROUNDTO");
  EXPECT_TRUE(dlg->DescFrame->DescText().startsWith(QStringLiteral("دستور RoundTo")));
  EXPECT_EQ(dlg->DescFrame->lbl_SampleDesc->Caption(), QStringLiteral("RoundTo(MA45, 2);"));
  EXPECT_TRUE(dlg->DescFrame->pnl_Sample->Visible());
  // The digits behind PN do not get in the way: the help and sample of the variable PN still come
  // up.
  shown("PN12");
  EXPECT_EQ(dlg->DescFrame->lbl_SampleDesc->Caption(), QStringLiteral("if PN = 92089 then 10"));
  shown("EXIT");
  EXPECT_FALSE(dlg->DescFrame->pnl_Sample->Visible());
  // RN names the number other programs run with: 6, not 5.
  const QString rn = shown("RN").join(QLatin1Char('\n'));
  EXPECT_TRUE(rn.contains(edFa("6 – اجراي يکي از ساير برنامهها"))) << rn.toStdString();
  EXPECT_FALSE(rn.contains(edFa("5 –")));
  // An unknown word changes nothing; Esc hides the window.
  EXPECT_FALSE(dlg->DetectAndShow(QStringLiteral("qq"), 0));
  EXPECT_EQ(dlg->DescFrame->DescText(), rn);
  quint16 esc = 27;
  dlg->FormKeyDown(dlg, esc, 0);
  EXPECT_FALSE(dlg->Shown);

  // The operation list: 20 variables, 55 statements, both filters off empty.
  EXPECT_EQ(WPrgVariables().size(), 20u);
  EXPECT_EQ(WPrgStatements().size(), 55u);
  auto* ops = Create<TWPrgOperationListDlg>(nullptr);
  // With item 0 ticked and item 1 not, the 55 statements remain, so item 0 is the filter for
  // statements. The handler is called by hand after the boxes are set.
  ops->clb_FilterKind->SetChecked(0, true);
  ops->clb_FilterKind->SetChecked(1, false);
  ops->clb_FilterKindClickCheck(nullptr);
  // One row is the heading and does not count.
  EXPECT_EQ(ops->ValueList->RowCount() - 1, 55);
  EXPECT_EQ(ops->DescFrame->DescText(), WStatementHelpText(262));
  ops->clb_FilterKind->SetChecked(0, false);
  ops->clb_FilterKindClickCheck(nullptr);
  // With no line shown there is no current entry. OK on such a list must then report that nothing
  // was chosen, as the modal part below checks.
  EXPECT_EQ(ops->CurrentOperation(), nullptr);
  EXPECT_TRUE(ops->DescFrame->DescText().isEmpty());
  ops->Free();
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = static_cast<TWPrgOperationListDlg*>(form);
      d->clb_FilterKind->SetChecked(0, false);
      d->clb_FilterKind->SetChecked(1, false);
      d->clb_FilterKindClickCheck(nullptr);
      d->SetModalResult(mrOk);
    });
    QString text;
    EXPECT_FALSE(TWPrgOperationListDlg::SelectOperation(text));
  }

  // Ctrl+Q in the editor on the word under the caret.
  const int key = program(kEdOther, QStringLiteral("A1 = TRDateAvg(1, A2, TR31) ;"));
  TWEditorCDSFrame* f = editor(5, key);
  // The word begins at column 5 and has nine letters, so column 9 is in its middle. The whole word
  // has to be found in both directions from there.
  f->SetCaret(0, 9);
  EXPECT_EQ(f->WordAtCaret(), QStringLiteral("TRDateAvg"));
  EXPECT_TRUE(ctrlKey(f, 'Q'));
  EXPECT_TRUE(f->DetectTokenDlg->Shown);
  EXPECT_EQ(f->DetectTokenDlg->DescFrame->DescText(), WStatementHelpText(286));
  f->DetectTokenDlg->Hide();
}

TEST_P(WEditorTest, SearchAndReplace) {
  const int key = program(kEdOther, QString());
  TWEditorCDSFrame* f = editor(5, key);
  // The replace dialog answered with the options given.
  auto replaceWith = [](const char* what, const char* by, bool whole, bool all, bool confirm) {
    // Captures by value, because the step runs only when the dialog opens, long after this call
    // has returned.
    return [=](TCustomForm* form) {
      auto* d = dynamic_cast<TWEditorReplaceDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->edt_SrchStr->SetText(QString::fromLatin1(what));
      d->edt_Replace->SetText(QString::fromLatin1(by));
      d->cb_WholeWord->SetChecked(whole);
      d->cb_ReplaceAll->SetChecked(all);
      d->cb_Confirm->SetChecked(confirm);
      d->cb_FromBeginning->SetChecked(true);
      d->SetModalResult(mrOk);
    };
  };
  // In the second row MA12 turns into MA102, and the inserted MA10 is not searched again although
  // it contains MA1. In "aaaa" the matches do not overlap, so there are two. In the fifth row only
  // the first five characters are selected. Each replacement adds one character and the limit has
  // to move along, or the third x, by then at position 6, would be missed.
  const struct {
    const char* text;
    int selFrom, selLen;  // -1: no selection
    const char *what, *by;
    bool whole, all, confirm;
    TModalResult answer;  // to each confirmation
    const char* result;
    const char* message;
  } cases[] = {
      {"A1 = MA1 + MA12 ;", -1, 0, "MA1", "MA10", true, true, false, mrNone, "A1 = MA10 + MA12 ;",
       "1 عبارت جايگزين شد."},
      {"A1 = MA1 + MA12 ;", -1, 0, "MA1", "MA10", false, true, false, mrNone, "A1 = MA10 + MA102 ;",
       "2 عبارت جايگزين شد."},
      {"A1 = MA1 ;", -1, 0, "MA1", "MA10", true, false, true, mrNo, "A1 = MA1 ;", "0 عبارت جايگزين شد."},
      {"aaaa", -1, 0, "aa", "", false, true, false, mrNone, "", "2 عبارت جايگزين شد."},
      {"x x x x", 0, 5, "x", "yy", false, true, false, mrNone, "yy yy yy x", "3 عبارت جايگزين شد."},
      {"A1 = 1 ;", -1, 0, "zz", "q", false, true, false, mrNone, "A1 = 1 ;", "جستجو براي \"zz\" يافتهاي نداشت."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.text << " / " << c.what);
    f->mem_Src->setPlainText(QString::fromLatin1(c.text));
    if (c.selFrom >= 0)
      f->SelectRange(c.selFrom, c.selLen);
    else
      f->SetCaret(0, 3);
    QString message;
    {
      ModalSteps steps;
      steps.Then(replaceWith(c.what, c.by, c.whole, c.all, c.confirm));
      if (c.confirm)
        steps.Answer(c.answer);
      // Finding nothing is reported by an exception and not by a box, so no OK is queued for that
      // row and the text is taken from the catch below.
      const bool error = QString::fromUtf8(c.message).startsWith(edFa("جستجو"));
      if (!error)
        steps.Answer(mrOk);
      try {
        EXPECT_TRUE(ctrlKey(f, 'H'));
      } catch (const Exception& e) {
        message = e.message();
      }
      if (!error)
        message = steps.Messages.last();
    }
    EXPECT_EQ(f->SourceText(), QString::fromUtf8(c.result));
    EXPECT_EQ(message, QString::fromUtf8(c.message));
  }

  // Find from the start with the caret in the middle, then find again.
  f->mem_Src->setPlainText(QStringLiteral("A1 = 1 ;\nA2 = A1 ;\nA3 = A1 ;"));
  // The caret is in the second line, so the match at position 0 proves that the search began at
  // the top and not at the caret.
  f->SetCaret(1, 3);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TWEditorSearchDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_FALSE(d->btn_OK->Enabled());
      EXPECT_FALSE(d->cb_SelectedTextOnly->Enabled());
      // Typed in lower case to show that the search ignores case.
      d->edt_SrchStr->SetText(QStringLiteral("a1"));
      EXPECT_TRUE(d->btn_OK->Enabled());
      d->cb_FromBeginning->SetChecked(true);
      d->SetModalResult(mrOk);
    });
    EXPECT_TRUE(ctrlKey(f, 'F'));
  }
  EXPECT_EQ(f->SelStart(), 0);
  EXPECT_EQ(f->SelLength(), 2);
  // The second line starts at 9 and the third at 19. Their A1 stands five characters in, which
  // gives 14 and 24.
  const qsizetype seconds[] = {14, 24};
  for (qsizetype at : seconds) {
    // 114 is the virtual key code of F3, which repeats the last search without a dialog.
    quint16 f3 = 114;
    f->FrameKeyDown(f3, 0);
    EXPECT_EQ(f->SelStart(), at);
  }
  // After the last match the search stops with an error instead of starting over at the top.
  try {
    f->mi_FindNextClick(nullptr);
    ADD_FAILURE() << "a fourth A1 was found";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), edFa("جستجو براي \"a1\" يافته ديگري نداشت."));
  }
  // Inside a selection: a match that runs past its end is not found.
  f->SelectRange(9, 6);  // "A2 = A"
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = static_cast<TWEditorSearchDlg*>(form);
      EXPECT_TRUE(d->cb_SelectedTextOnly->Checked());
      d->edt_SrchStr->SetText(QStringLiteral("A1"));
      d->SetModalResult(mrOk);
    });
    try {
      f->mi_FindClick(nullptr);
      ADD_FAILURE() << "found past the selection";
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), edFa("جستجو براي \"A1\" يافتهاي نداشت."));
    }
  }
}

TEST_P(WEditorTest, GoToLineAndTheCaretsVirtualFields) {
  const int key = program(kEdOther, QStringLiteral("A1 = 1 ;\nA2 = 2 ;\nA3 = 3 ;\nA4 = 4 ;\nA5 = 5 ;"));
  TWEditorCDSFrame* f = editor(5, key);
  f->SetCaret(1, 4);
  EXPECT_EQ(f->GetCaretValue(101).toString(), QStringLiteral("5 : 2"));
  EXPECT_EQ(f->GetCaretValue(102).toInt(), 2);
  EXPECT_EQ(f->GetCaretValue(103).toInt(), 5);
  const struct {
    bool relative;
    int count;
    bool backwards;
    int line;  // from 1, after
  } cases[] = {{false, 3, false, 3}, {false, 1, true, 5}, {false, 2, true, 4}, {false, 9, false, 5},
               {false, 0, false, 1}, {true, 2, false, 4}, {true, 1, true, 1},  {true, 9, false, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.relative << "/" << c.count << "/" << c.backwards);
    // The relative jumps start from the caret, so it is put back on the second line for each case.
    f->SetCaret(1, 4);
    QString countText;
    {
      ModalSteps steps;
      steps.Then([&](TCustomForm* form) {
        auto* d = dynamic_cast<TRecNumLocateDlg*>(form);
        ASSERT_NE(d, nullptr);
        countText = d->lbl_RecCount->Caption();
        EXPECT_EQ(d->rg_CountType->Items()->Strings(0), edFa("ابتدا"));
        EXPECT_EQ(d->rg_CountType->Items()->Strings(1), edFa("انتها"));
        d->PageCtrl->SetActivePage(c.relative ? d->ts_JumpRel : d->ts_JumpAbs);
        (c.relative ? d->edt_Jump : d->edt_RecNum)->SetText(QString::number(c.count));
        (c.relative ? d->rg_JumpType : d->rg_CountType)->SetItemIndex(c.backwards ? 1 : 0);
        d->SetModalResult(mrOk);
      });
      EXPECT_TRUE(ctrlKey(f, 'G'));
    }
    EXPECT_EQ(countText, edFa("تعداد سطرها: 5"));
    EXPECT_EQ(f->CaretLine(), c.line);
    EXPECT_EQ(f->CaretColumn(), 1);
  }
}

TEST_P(WEditorTest, ClosingAsksAboutUnsavedTextAndAnError) {
  const int key = program(kEdOther, QStringLiteral("A1 = 1 ;"), app->GetUserNum());
  TWEditorCDSFrame* f = editor(5, key);
  {
    ModalSteps none;
    EXPECT_TRUE(f->CanClose());
  }
  f->mem_Src->setPlainText(QStringLiteral("A1 = MA99 ;"));
  {
    ModalSteps steps;
    // No gives up the text and lets the window close. Nothing is saved, so the next step can ask
    // the same question again.
    steps.Answer(mrNo);
    EXPECT_TRUE(f->CanClose());
    EXPECT_EQ(steps.Messages, QStringList{edFa(SWEditorUnsaved)});
  }
  // Yes saves; the error that follows asks again.
  {
    ModalSteps steps;
    // The first answer saves, which fails to compile and brings a second question. No to that one
    // keeps the editor open so the error can be corrected.
    steps.Answer(mrYes).Answer(mrNo);
    EXPECT_FALSE(f->CanClose());
    EXPECT_EQ(steps.Messages, (QStringList{edFa(SWEditorUnsaved), edFa(SWEditorHasError)}));
  }
  // Saved although it does not compile. From here on nothing is unsaved, and the last step is
  // asked only about the error.
  EXPECT_EQ(column(kEdOther, "op_Src", key).toString(), QStringLiteral("A1 = MA99 ;"));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_TRUE(f->CanClose());
  }
}

TEST_P(WEditorTest, TheConstantPicker) {
  conn->execute(QStringLiteral("insert into _WSysPrgs (sp_Month, sp_TC) values (20, ?)"),
                {DbValue(table({TWConst(2, edFa("ضريب قديم"), 4, 1.5, 0)}))});
  auto* d = Create<TWTCSelDlg>(nullptr);
  struct FreeDlg {
    TWTCSelDlg* d;
    ~FreeDlg() { d->Free(); }
  } guard{d};
  // A program of month 40: the table of month 36 holds.
  d->Month = 40;
  d->Reload(false);
  // Reload moves Month to the latest month with a table, not later than the one asked for. Month
  // 40 has no table, so it becomes 36.
  EXPECT_EQ(d->Month, 36);
  // Months 20 and 36. A month without a table is not offered.
  ASSERT_EQ(d->cb_Month->Items()->Count(), 2);
  EXPECT_EQ(d->cb_Month->GetText(), app->GetWageMonthText(36));
  ASSERT_EQ(d->lb_Res->Count(), 3);
  const QString date = FormatDateTime(QStringLiteral("ddddd"), EncodeDate(2023, 3, 21));
  EXPECT_EQ(d->lb_Res->Items()->Strings(0),
            edFa("12 - حداقل دستمزد (") + WFieldValueKindName(4) + QStringLiteral(" - 1,234,567/5)"));
  EXPECT_EQ(d->lb_Res->Items()->Strings(2),
            edFa("15 - تاريخ شروع (") + WFieldValueKindName(10) + QStringLiteral(" - ") + date + QLatin1Char(')'));
  // The number box: the smallest number beginning with the text.
  const struct {
    const char* typed;
    int line;  // -1: not found
  } nums[] = {{"1", 1}, {"15", 2}, {"9", -1}, {"12", 0}};
  for (const auto& n : nums) {
    SCOPED_TRACE(n.typed);
    d->edt_Num->SetText(QString::fromLatin1(n.typed));
    EXPECT_EQ(d->lbl_NotFound->Visible(), n.line < 0);
    if (n.line >= 0)
      EXPECT_EQ(d->lb_Res->ItemIndex(), n.line);
  }
  // The name search: two words with others between them; then by name.
  d->edt_SrchStr->SetText(edFa("حداقل دستمزد"));
  EXPECT_EQ(d->lb_Res->Count(), 1);
  // Typed on a Persian keyboard (Persian yeh, U+06CC) it still finds the
  // name stored with the Arabic yeh.
  for (const QString& typed : {edFa("روز ماه"), edFa("روزهای")}) {
    d->edt_SrchStr->SetText(typed);
    ASSERT_EQ(d->lb_Res->Count(), 1) << typed.toStdString();
    EXPECT_TRUE(d->lb_Res->Items()->Strings(0).startsWith(QStringLiteral("1 - ")));
  }
  d->edt_SrchStr->SetText(QString());
  EXPECT_EQ(d->lb_Res->Count(), 3);
  // Stepping search with the incremental search off.
  d->cb_IncSrch->SetChecked(false);
  d->cb_IncSrchClick(nullptr);
  EXPECT_TRUE(d->btn_FindNext->Enabled());
  d->edt_SrchStr->SetText(edFa("ت"));
  // With the incremental search off, typing alone does not narrow the list. The buttons move the
  // selection through it instead.
  EXPECT_EQ(d->lb_Res->Count(), 3);
  d->btn_FindNameClick(d->btn_FindTop);
  EXPECT_EQ(d->lb_Res->ItemIndex(), 0);
  d->btn_FindNameClick(d->btn_FindNext);
  EXPECT_EQ(d->lb_Res->ItemIndex(), 2);
  d->btn_FindNameClick(d->btn_FindPrior);
  EXPECT_EQ(d->lb_Res->ItemIndex(), 0);
  // The order by name, then three lines chosen come back in list order.
  d->rg_Order->SetItemIndex(1);
  d->lb_Res->SetMultiSelect(true);
  for (int i = 0; i < 3; ++i)
    d->lb_Res->SetSelected(i, true);
  // Sorted by name, the three come as 15, 12, 1, and the chosen numbers follow that order.
  EXPECT_EQ(d->SelectedNumbers(), (QList<int>{15, 12, 1}));
  // Another month's table.
  d->cb_Month->SetItemIndex(0);
  // Setting the index from code is followed by calling the handler, which reloads the list for
  // that month.
  d->cb_MonthChange(d->cb_Month);
  EXPECT_EQ(d->Month, 20);
  ASSERT_EQ(d->lb_Res->Count(), 1);
  // Through the editor's call: OK with nothing chosen is refused, then
  // the number typed is taken.
  {
    ModalSteps steps;
    // The first OK has neither a line nor a number, so it is refused with a message and the dialog
    // comes up again. That is why a third step is needed, in which typing the number selects its
    // line.
    steps
        .Then([](TCustomForm* form) {
          auto* p = dynamic_cast<TWTCSelDlg*>(form);
          ASSERT_NE(p, nullptr);
          p->lb_Res->SetItemIndex(-1);
          p->SetModalResult(mrOk);
        })
        .Answer(mrOk)
        .Then([](TCustomForm* form) {
          static_cast<TWTCSelDlg*>(form)->edt_Num->SetText(QStringLiteral("15"));
          form->SetModalResult(mrOk);
        });
    QList<int> chosen;
    EXPECT_TRUE(TWTCSelDlg::SelectConstants(40, chosen));
    EXPECT_EQ(chosen, QList<int>{15});
    EXPECT_EQ(steps.Messages, QStringList{edFa(SWTCNothingChosen)});
  }
  // No table up to the month: the picker does not open.
  auto* early = Create<TWTCSelDlg>(nullptr);
  // Earlier than month 20, the first with a table, so there is nothing to fall back to.
  early->Month = 10;
  try {
    early->Reload(false);
    ADD_FAILURE() << "a table before month 20";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), edFa(SWTCNoTableForMonth).replace(QStringLiteral("%s"), app->GetWageMonthText(10)));
  }
  early->Free();
}

TEST_P(WEditorTest, ThePrintedSourceAndPictures) {
  const QString src = QStringLiteral("A1 = MA23 + TC12 ;\nRem second line\nA2 = A1 * 2 ;");
  const int key = program(kEdOther, src, app->GetUserNum());
  TWEditorCDSFrame* f = editor(5, key);
  f->resize(760, 420);
  f->mem_Src->setPlainText(QStringLiteral("A1 = MA99 ;"));
  pressF2(f, 0);
  ASSERT_TRUE(f->pnl_Error->Visible());
  const QString editorShot = wdefstest::SavePicture(f, QStringLiteral("WEditorError.png"));
  ASSERT_FALSE(editorShot.isEmpty());
  // A size check only: a picture of real content takes more than 1000 bytes. What it shows is left
  // to whoever looks at the file.
  EXPECT_GT(QFileInfo(editorShot).size(), 1000);
  f->SetCaret(0, 6);
  ctrlKey(f, 'Q');
  const QString helpShot = wdefstest::SavePicture(f->DetectTokenDlg, QStringLiteral("WDetectToken.png"));
  EXPECT_GT(QFileInfo(helpShot).size(), 1000);
  f->DetectTokenDlg->Hide();
  {
    auto* d = Create<TWTCSelDlg>(nullptr);
    d->Month = 40;
    d->Reload(false);
    d->Show();
    const QString pickerShot = wdefstest::SavePicture(d, QStringLiteral("WTCSelDlg.png"));
    EXPECT_GT(QFileInfo(pickerShot).size(), 1000);
    d->Free();
  }
  // The print reads the stored source.
  f->mem_Src->setPlainText(src);
  // The memo still held the faulty text in the row, so the good source has to be saved before the
  // template reads it.
  pressF2(f);
  // Placed after the pictures, which need no printer, so that part of the test runs without the
  // print service as well.
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  // The template is read from the database, so the shipped definitions have to be written before
  // one is created.
  WriteShippedDefinitions(*conn, PrnDefShippedPrints());
  WriteShippedDefinitions(*conn, WDefsShippedForms());
  TZpdPrintDlg* dlg = f->CreatePrnDlg();
  EXPECT_EQ(dlg->Caption(), edFa(SWEditorPrintCaption));
  EXPECT_FALSE(dlg->ts_PrintSetup->TabVisible());
  dlg->Free();
  TPrnTemplate* run = f->CreatePrnTemplate();
  ASSERT_NE(run, nullptr);
  f->PreparePrnTemplate(run);
  // Printed as the kit prints, the file kept for the words' places.
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  run->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
  run->DynCDS->Host = app;
  const QString pdf = testkit::tempDir() + QStringLiteral("/weditor.pdf");
  run->Report->PrinterSettings()->PrintToFile = true;
  run->Report->PrinterSettings()->OutputFileName = pdf;
  run->Report->PreviewStandalone = true;
  RunPrnTemplate(run, PrnModePrint);
  if (run)
    run->Free();
  // The analyzer is a global hook and has to be taken off again, or it would apply to later prints
  // too.
  SetPrnPageAnalyzer({});
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QString words = wdefstest::Printed(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')));
  EXPECT_TRUE(words.contains(wdefstest::Printed(edFa("متن برنامه")))) << words.toStdString();
  // Printed() drops blanks, so the words of the second line run together here.
  EXPECT_TRUE(words.contains(QStringLiteral("Remsecondline"))) << words.toStdString();
  // Each line reads left to right, its semicolon last, one under the other.
  const auto placed = cupsqueue::PdfWords(pdf);
  // Returns the first word with that text. A1 is printed twice, in the first and the third line,
  // and the comparisons below need the one from the first.
  auto at = [&](const char* w) {
    for (const cupsqueue::TPdfWord& p : placed)
      if (p.text == QLatin1String(w))
        return p;
    ADD_FAILURE() << "not printed: " << w;
    return cupsqueue::TPdfWord{};
  };
  const auto a1 = at("A1"), tc12 = at("TC12"), rem = at("Rem"), a2 = at("A2");
  EXPECT_LT(a1.xMin, tc12.xMin);
  // Vertical positions grow down the page, so a smaller yMin means a line higher up.
  EXPECT_LT(a1.yMin, rem.yMin);
  EXPECT_LT(rem.yMin, a2.yMin);
  for (const cupsqueue::TPdfWord& p : placed)
    if (p.text == QLatin1String(";") && std::abs(p.yMin - a1.yMin) < 1)
      EXPECT_GT(p.xMin, tc12.xMin) << "the semicolon of the first line stands before it";
  // Without the print facility nothing is made.
  withoutFacilities({WEditorPrintFacility});
  ModalSteps refusal;
  // The refusal is shown as one message. EAbort then ends the call quietly, with no second
  // message.
  refusal.Answer(mrOk);
  EXPECT_THROW(f->CreatePrnTemplate(), EAbort);
}

}  // namespace

// Supplies the parameter values for the tests above. Tests written with TEST_P do not run unless
// their suite is given some.
VIVUR_ACC_ROADS(WEditorTest);
