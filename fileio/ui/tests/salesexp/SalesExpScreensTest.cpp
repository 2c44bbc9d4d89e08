// The screens of the sales export methods on both backends, in process and
// over vivur-server: a new method's code, the copy through the server with
// its new code read back, the lines refused without a file or a table, the
// lines' pick lists read from the Access table and the method's variables,
// the checks before a line is saved, moving lines, the lists read-only below
// full use of sales, and the methods with their lines printed to PDF.
#include "fileio/WExpVar.h"
#include "fileio/ui/SalesExpDefsCDSFrame.h"
#include "fileio/ui/SalesExpDefsPrn.h"
#include "fileio/ui/SalesExportDD_DM.h"
#include "fileio/ui/WExpDlgs.h"
#include "fileio/ui/WExpVarsDefDlg.h"

#include "client/OrvaUtils.h"
#include "client/RequestEval.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/access/MdbFile.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/tests/CDSFrameFixture.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Brings PDF text and expected text to one form before they are compared. Whitespace goes, since
// extraction may break words and lines differently, and NFKC folds Arabic presentation forms back
// to the ordinary letters.
QString bare(QString s) {
  return s.remove(QRegularExpression(QStringLiteral("\\s"))).normalized(QString::NormalizationForm_KC);
}

// Gives each test full use of sales and a fresh Access file with one table. Rows are seeded
// straight through conn, past the screens' own checks, so a test can set up methods that the
// screens would refuse to open.
class SalesExpScreens : public CDSFrameTest {
 protected:
  void SetUp() override {
    CDSFrameTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    setSalesLevel(3);
    // The process id keeps test processes running side by side off each other's file. Tests within
    // one process share the name, so what the previous one left is removed before Create.
    file = testkit::tempDir() + QStringLiteral("/sales-%1.mdb").arg(getpid());
    QFile::remove(file);
    // The order of these columns matters: the destination field's pick list is expected to show
    // them in just this order.
    TMdbFile::Create(file, {TMdbTableSpec{QStringLiteral("Foroush_Detail"),
                                          {{QStringLiteral("Radif"), TMdbType::Long, 0},
                                           {QStringLiteral("KalaCode"), TMdbType::Text, 20},
                                           {QStringLiteral("Sarjam"), TMdbType::Text, 1}}}});
  }
  void TearDown() override {
    // Frames are freed before the base fixture is torn down, while the application and connection
    // they were opened with are still there. After a skipped SetUp the list is empty and the loop
    // does nothing.
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    // The printing test installs its own analyzer. Putting back an empty one keeps it from
    // reaching later tests.
    SetPrnPageAnalyzer({});
    CDSFrameTest::TearDown();
  }
  // Sets the level for every user row, raises the users' version along with it, and then has the
  // application take up the changed user. Frames should be opened after this call.
  void setSalesLevel(int level) {
    conn->execute(QStringLiteral("update _Users set u_SWCtrl3 = ?"), {DbValue(level)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->UserChanged(app->GetUserNum(), true);
  }
  // Starts from a full set and takes out the given facilities, so each call replaces the previous
  // grant instead of narrowing it. What an earlier call withheld is granted again unless it is
  // named once more.
  void withoutFacilities(std::initializer_list<int> facilities) {
    TExtSet s(FacilitySetCount);
    s.Fill();
    for (int f : facilities)
      s.Exclude(f);
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(s.ToHex())});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }
  // In process the tests run as root, who holds every right.
  bool holdsEveryRight() const { return !isHttp() && geteuid() == 0; }

  // Inserts a method and returns its key, which line() and openLines() need. Empty vars are stored
  // as null, so the method has no variables text at all.
  int method(int code, const char* name, const QString& fileName, const char* table, const QString& vars = {}) {
    DbCommand cmd(*conn, QStringLiteral("insert into _SalesExpDefs (sed_Code, sed_Name, sed_FileName, "
                                        "sed_TableName, sed_Vars) values (?, ?, ?, ?, ?) returning sed_Key"));
    cmd.bindAll({DbValue(code), DbValue(u8(name)), DbValue(fileName), DbValue(QString::fromLatin1(table)),
                 vars.isEmpty() ? DbValue() : DbValue(vars)});
    return int(cmd.executeReturningKey());
  }
  // Only the destination and content type are set; the source field and variable columns are left
  // out. The caller picks order values that differ within a method, as they decide the sequence of
  // the lines.
  void line(int key, int order, const char* dst, int content) {
    conn->execute(QStringLiteral("insert into _SalesExpLines (sel_ExpDefKey, sel_Order, sel_DstFieldName, "
                                 "sel_ContentType) values (?, ?, ?, ?)"),
                  {DbValue(key), DbValue(order), DbValue(QString::fromLatin1(dst)), DbValue(content)});
  }
  // The frame is recorded so that TearDown frees it even when an assertion ends the test early.
  // Tests must not free it themselves.
  TSalesExpDefsCDSFrame* openList() {
    auto* f = ShowSalesExpDefs(0);
    frames.push_back(f);
    return f;
  }
  TSalesExpLinesCDSFrame* openLines(int key, int code) {
    auto* f = ShowSalesExpLines(key, code, false);
    frames.push_back(f);
    return f;
  }
  // Reads the choices from the field definition of the detail data set, not from the grid.
  QStringList pickList(TSalesExpLinesCDSFrame* f, const char* field) {
    return f->DetDSD->FindField(QString::fromLatin1(field))->PickList()->ToStringList();
  }
  QString file;
  std::vector<TChildFrame*> frames;
};

}  // namespace

TEST_P(SalesExpScreens, ANewMethodTakesTheNextCodeAndACopyComesBackWithItsOwn) {
  const int key = method(4, "فصلي", file, "Foroush_Detail");
  line(key, 1024, "Radif", 0);
  line(key, 2048, "KalaCode", 12);
  // With 9 as the highest code, the next must be 10. Taking the copied method's code plus one
  // would give 5, so the two rules can be told apart.
  method(9, "ساليانه", file, "Foroush_Detail");
  TSalesExpDefsCDSFrame* list = openList();
  TOrvaCDS& ds = *list->DynCDS;
  ds.Insert();
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("sed_Code")), 10);
  EXPECT_FALSE(ds.FieldByName(QStringLiteral("sed_IsTotal"))->AsBoolean());
  // Filling in the new code and the defaults must not count as an edit by the user.
  EXPECT_FALSE(ds.Modified());
  // Drops the unsaved record, so code 10 is still free for the copy below.
  ds.Cancel();

  // The copy acts on the current record, so the list has to stand on method 4 before the button is
  // clicked.
  ASSERT_TRUE(ds.Locate(QStringLiteral("sed_Code"), 4));
  {
    // The inner block ends this set of steps before the next one is made. Answering No must end in
    // EAbort after exactly one question, which names the code and the name of the method.
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_THROW(list->btn_CopyClick(nullptr), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{FormatV(u8(SConfirmSalesExpDefCopy), 4, u8("فصلي"))});
  }
  // Still the two seeded methods: the refused copy wrote nothing.
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _SalesExpDefs")), 2);
  ModalSteps steps;
  steps.Answer(mrYes);
  list->btn_CopyClick(nullptr);
  // The list is read again and stands on the copy.
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("sed_Code")), 10);
  EXPECT_EQ(ds.GetFieldStr(QStringLiteral("sed_Name")), u8("فصلي"));
  // Joining through the new code counts only the copy's lines. Both lines of method 4 must have
  // come along under the new key.
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _SalesExpLines l inner join _SalesExpDefs d "
                                  "on l.sel_ExpDefKey = d.sed_Key where d.sed_Code = 10")),
            2);
}

TEST_P(SalesExpScreens, TheVariablesAreEditedAndStoredWithTheMethod) {
  method(1, "m", file, "Foroush_Detail");
  TSalesExpDefsCDSFrame* list = openList();
  ModalSteps steps;
  // The two steps run nested. The first handles the variables dialog, and its btn_AddClick opens
  // the single variable's dialog, which the second step fills in and closes. Only then does the
  // first go on and accept the whole list.
  steps
      .Then([](TCustomForm* f) {
        auto* d = static_cast<TWExpVarsDefDlg*>(f);
        d->VarsFrame->btn_AddClick(nullptr);
        d->SetModalResult(mrOk);
      })
      .Then([](TCustomForm* f) {
        auto* d = static_cast<TWExpVarDlg*>(f);
        d->edt_Desc->SetText(QStringLiteral("seq"));
        d->cb_IsCounter->SetChecked(true);
        d->SetModalResult(mrOk);
      });
  list->btn_SalesExpVarsClick(nullptr);
  // Reads the column directly, so the variable has to be in the database and not just in the
  // dialog or the list.
  auto cur = conn->query(QStringLiteral("select sed_Vars from _SalesExpDefs"));
  ASSERT_TRUE(cur->next());
  TWExpVarCompPtr vars = ReadExpVarsText(cur->value(0).toString());
  ASSERT_EQ(vars->ExpVars()->Count(), 1);
  EXPECT_EQ(vars->ExpVars()->Items(0)->Desc, QStringLiteral("seq"));
  EXPECT_TRUE(vars->ExpVars()->Items(0)->IsCounter);
}

TEST_P(SalesExpScreens, TheLinesOpenOnlyWithAFileThatExistsAndATable) {
  const QString missing = file + QStringLiteral(".gone");
  const struct {
    int code;
    QString fileName;
    const char* table;
    // The exact text the user must see. For a missing file it ends with a carriage return and the
    // path.
    QString message;
  } cases[] = {
      {1, QString(), "Foroush_Detail", u8("نام فايل Access تعيين نشده است.")},
      {2, missing, "Foroush_Detail", u8("فايل Access يافت نشد.\r") + missing},
      {3, file, "", u8("نام جدول تعيين نشده است.")},
  };
  // All the methods are inserted before the list opens, so that Locate can find them in what it
  // has read.
  for (const auto& c : cases)
    method(c.code, "m", c.fileName, c.table);
  TSalesExpDefsCDSFrame* list = openList();
  for (const auto& c : cases) {
    ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("sed_Code"), c.code));
    // EAbort is caught ahead of the general Exception, since a silent abort would leave the user
    // without a reason. Both that and no exception at all fail the test; only an exception with
    // the expected message passes.
    try {
      list->btn_SalesExpLinesClick(nullptr);
      ADD_FAILURE() << c.code;
    } catch (const EAbort&) {
      ADD_FAILURE() << c.code;
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), c.message) << c.code;
    }
  }
}

TEST_P(SalesExpScreens, TheLinesReadTheirPickListsAndAreCheckedBeforeTheyAreSaved) {
  TWExpVarCompPtr vars = ReadExpVarsText({});
  TWExpVar* v = vars->ExpVars()->Add();
  v->Desc = u8("شماره ارسال");
  // An aggregated variable gives two entries in the pick list: index 0 is the sum of the previous
  // items and index 1 the current value. One variable is therefore enough for the last case below
  // to pick index 1.
  v->IsAgg = true;
  const int key = method(5, "m", file, "Foroush_Detail", WriteExpVarsText(*vars));
  TSalesExpLinesCDSFrame* lines = openLines(key, 5);
  EXPECT_TRUE(lines->Caption().endsWith(QStringLiteral(" (5)")));
  EXPECT_EQ(pickList(lines, "sel_DstFieldName"),
            (QStringList{QStringLiteral("Radif"), QStringLiteral("KalaCode"), QStringLiteral("Sarjam")}));
  EXPECT_EQ(pickList(lines, "sel_ContentExpVar"),
            (QStringList{u8("شماره ارسال - جمع موارد قبلي"), u8("شماره ارسال - جاري")}));

  TOrvaCDS& ds = *lines->LinesCDS();
  // A null value clears the field, so a case can leave a field empty by giving an invalid
  // QVariant.
  auto set = [&](const char* field, const QVariant& value) {
    if (value.isNull())
      ds.FieldByName(QString::fromLatin1(field))->Clear();
    else
      ds.FieldByName(QString::fromLatin1(field))->SetValue(value);
  };
  // %1 takes the name of the content type and %2 the field it requires.
  const QString required = u8("در صورت استفاده از نوع محتواي \"%1\"، \rتعيين \"%2\" الزامي است.");
  // The first three cases each lack something: content 1 without a source field, content 11 with
  // variable -1, which counts as none, and a line without a destination. The other three are
  // saved, the last keeping variable 1 because content 11 uses it.
  const struct {
    int content;
    const char* dst;
    const char* fieldName;
    QVariant expVar;
    QString refusal;  // empty: saved
  } cases[] = {
      {1, "KalaCode", "", QVariant(), required.arg(u8("يکي از فيلدها"), u8("فيلد مبداء"))},
      {11, "KalaCode", "", -1, required.arg(u8("يکي از متغيرهاي روش صدور"), u8("متغير روش صدور"))},
      {0, "", "", QVariant(), required.arg(u8("شماره رديف"), u8("فيلد مقصد"))},
      // A source field left from content 1, or a variable from content 11,
      // is dropped with content 0.
      {0, "Radif", "str_MatCode", QVariant(), QString()},
      {0, "KalaCode", "", 0, QString()},
      {11, "Sarjam", "", 1, QString()},
  };
  for (const auto& c : cases) {
    ds.Append();
    // Checked before the case sets its own type: a new line starts out with content 0.
    EXPECT_EQ(ds.GetFieldInt(QStringLiteral("sel_ContentType")), 0);
    set("sel_ContentType", c.content);
    set("sel_DstFieldName", c.dst[0] ? QVariant(QString::fromLatin1(c.dst)) : QVariant());
    set("sel_ContentFieldName", c.fieldName[0] ? QVariant(QString::fromLatin1(c.fieldName)) : QVariant());
    set("sel_ContentExpVar", c.expVar);
    if (c.refusal.isEmpty()) {
      ds.Post();
      continue;
    }
    try {
      ds.Post();
      ADD_FAILURE() << c.content;
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), c.refusal);
    }
    // The refused record is still being edited. It is cancelled so that the next Append starts
    // without it.
    ds.Cancel();
  }
  // The line was posted with str_MatCode as its source field, so a null here shows the value was
  // dropped on saving.
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _SalesExpLines where sel_ContentFieldName is null and "
                                  "sel_DstFieldName = 'Radif' and sel_ContentType = 0")),
            1);
  // Index 1 must survive, since content 11 reads its value from the variable.
  EXPECT_EQ(scalar(QStringLiteral("select sel_ContentExpVar from _SalesExpLines where sel_DstFieldName = 'Sarjam'")),
            1);
  // Three cases use KalaCode and only the one with content 0 may be saved. Its variable 0 is a
  // valid index, yet it must be stored as null.
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _SalesExpLines where sel_DstFieldName = 'KalaCode' and "
                                  "sel_ContentExpVar is null")),
            1);
  // Radif was appended before Sarjam, so a line added later must get the higher order.
  EXPECT_LT(scalar(QStringLiteral("select min(sel_Order) from _SalesExpLines where sel_DstFieldName = 'Radif'")),
            scalar(QStringLiteral("select sel_Order from _SalesExpLines where sel_DstFieldName = 'Sarjam'")));
}

TEST_P(SalesExpScreens, MovingALineExchangesItsPlaceExceptAtTheEnds) {
  const int key = method(1, "m", file, "Foroush_Detail");
  line(key, 1024, "Radif", 0);
  line(key, 2048, "KalaCode", 12);
  line(key, 3072, "Sarjam", 12);
  TSalesExpLinesCDSFrame* lines = openLines(key, 1);
  TOrvaCDS& ds = *lines->LinesCDS();
  // Reads the sequence from the database, so a move counts only once it is stored.
  auto order = [&] {
    QStringList names;
    auto cur = conn->query(QStringLiteral("select sel_DstFieldName from _SalesExpLines order by sel_Order"));
    while (cur->next())
      names << cur->value(0).toString();
    return names.join(QLatin1Char(','));
  };
  // Moving the first line up and the last line down has no neighbour to exchange with. Neither
  // call may throw or change the order.
  ds.First();
  lines->MoveLine(true);
  ds.Last();
  lines->MoveLine(false);
  EXPECT_EQ(order(), QStringLiteral("Radif,KalaCode,Sarjam"));
  ASSERT_TRUE(ds.Locate(QStringLiteral("sel_DstFieldName"), QStringLiteral("Sarjam")));
  // The key is passed by reference and comes back as 0 once the frame has handled it, which is
  // what the check after the call looks for.
  quint16 up = 38;  // Ctrl+Up
  lines->FrameKeyDown(up, TShiftState(1u << ssCtrl));
  EXPECT_EQ(up, 0);
  EXPECT_EQ(order(), QStringLiteral("Radif,Sarjam,KalaCode"));
  // The current record must follow the line to its new place. The next MoveLine relies on this: it
  // moves Sarjam down again without a new Locate.
  EXPECT_EQ(ds.GetFieldStr(QStringLiteral("sel_DstFieldName")), QStringLiteral("Sarjam"));
  lines->MoveLine(false);
  EXPECT_EQ(order(), QStringLiteral("Radif,KalaCode,Sarjam"));
}

TEST_P(SalesExpScreens, BelowFullUseOfSalesTheListsAreReadOnly) {
  if (holdsEveryRight())
    GTEST_SKIP() << "in process as root every right is held";
  const int key = method(1, "m", file, "Foroush_Detail");
  // One level below the 3 given in SetUp. It is lowered before either frame is opened, and the
  // method was inserted through conn, so the lower level does not hinder the setup.
  setSalesLevel(2);
  TSalesExpDefsCDSFrame* list = openList();
  EXPECT_TRUE(list->DynCDS->ReadOnly);
  for (TToolButton* b : {list->btn_Insert, list->btn_Delete, list->btn_GridEdit, list->btn_Copy,
                         list->btn_SalesExpVars})
    EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
  TSalesExpLinesCDSFrame* lines = openLines(key, 1);
  EXPECT_TRUE(lines->LinesCDS()->ReadOnly);
  for (TToolButton* b : {lines->btn_DetInsert, lines->btn_DetDelete, lines->btn_DetMoveUp})
    EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
}

TEST_P(SalesExpScreens, EachScreenAndChangeNeedsItsFacility) {
  if (holdsEveryRight())
    GTEST_SKIP() << "in process as root every right is held";
  const int key = method(1, "m", file, "Foroush_Detail");
  // The right to view the methods stays granted, so the list itself still opens and its changes
  // can be tried one by one.
  withoutFacilities({FacViewSalesExpLines, FacNewSalesExpDef, FacEditSalesExpDef});
  TSalesExpDefsCDSFrame* list = openList();
  // Insert and copy need the right to a new method, Edit the right to change one, and the last
  // call the right to view lines. That one throws before it returns a frame, so there is nothing
  // to record for TearDown.
  for (const auto& change : std::vector<std::function<void()>>{
           [&] { list->DynCDS->Insert(); }, [&] { list->DynCDS->Edit(); }, [&] { list->btn_CopyClick(nullptr); },
           [&] { ShowSalesExpLines(key, 1, false); }}) {
    // New steps for each action, so the count of messages below covers that action alone: one
    // message, then EAbort.
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(change(), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  // Neither the insert nor the copy left a second method behind.
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _SalesExpDefs")), 1);
  // Replaces the earlier grant: now only the view of the methods is withheld. Both the picker and
  // the print template depend on it.
  withoutFacilities({FacViewSalesExpDefs});
  ModalSteps steps;
  // Two answers, one for each of the two refused calls below.
  steps.Answer(mrOk).Answer(mrOk);
  int k = 0, code = 1;
  EXPECT_THROW(SelectSalesExpDef(k, code), EAbort);
  EXPECT_THROW(CreateSalesExpDefsPrnTmpl(0), EAbort);
}

TEST_P(SalesExpScreens, ThePickerStandsOnTheCodeAndAnswersTheChoice) {
  // A method with a lower code comes first, so standing on 3 shows that the picker went to the
  // code and not just to the first record.
  method(2, "دو", file, "Foroush_Detail");
  const int three = method(3, "سه", file, "Foroush_Detail");
  // The code goes in as the place to start from. The key goes in as 0 and must come back filled
  // from the chosen record.
  int key = 0, code = 3;
  ModalSteps steps;
  // Runs while SelectSalesExpDef is waiting in its modal form. Enter goes straight to the frame's
  // key handler and makes the choice, which closes the picker and lets the call return true.
  steps.Then([](TCustomForm* form) {
    auto* frame = dynamic_cast<TSalesExpDefsCDSFrame*>(static_cast<TFloatChildForm*>(form)->Frame);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->btn_Select->Visible());
    EXPECT_EQ(frame->DynCDS->GetFieldInt(QStringLiteral("sed_Code")), 3);
    quint16 enter = 13;
    frame->FrameKeyDown(enter, TShiftState());
  });
  ASSERT_TRUE(SelectSalesExpDef(key, code));
  EXPECT_EQ(key, three);
  EXPECT_EQ(code, 3);
}

TEST_P(SalesExpScreens, TheMethodsPrintWithTheirLinesToPdf) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  const int first = method(1, "روش نخست", file, "Foroush_Detail");
  line(first, 1024, "Radif", 0);
  line(first, 2048, "KalaCode", 12);
  const int second = method(2, "روش دوم", file, "Foroush_Detail");
  line(second, 1024, "Sarjam", 10);
  method(3, "روش سوم", file, "Foroush_Detail");
  TSalesExportDD_DM& m = SalesExportDD();
  // Stores a column set for the methods and their lines and makes it the user's choice for this
  // print kind, so the test itself fixes which fields are printed.
  app->GetSettings()->SetUserMDDef(
      SalesExpDefsPrintKind,
      StoreColumnSet(*conn, SalesExpDefsPrintKind, "TMDTemplate",
                     MasterDetailColumnSetDfm({60, 60}, m.dsd_PrnSalesExpDefs,
                                              {QStringLiteral("sed_Code"), QStringLiteral("sed_Name")},
                                              m.dsd_PrnSalesExpLines,
                                              {QStringLiteral("sel_DstFieldName"), QStringLiteral("sel_ContentType")})),
      false);
  // A page analyzer that does nothing takes the place of the usual one for the runs below;
  // TearDown removes it.
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  // Takes one print from template to text: the dialog is filled and checked, its values are
  // applied to the template, and the report goes to a PDF whose text is returned in bare form. No
  // PDF gives an empty string, so the checks for contained text then fail.
  auto print = [&](int stCode, int endCode, bool noLines) {
    TPrnTemplate* run = CreateSalesExpDefsPrnTmpl(0);
    auto* t = static_cast<TSalesExpDefsPrnTmpl*>(run);
    // Frees the template on every way out, including an exception. It refers to the variable run
    // itself, not to a copy of the pointer, so if run is null by then nothing is freed.
    struct Free {
      TPrnTemplate*& t;
      ~Free() {
        if (t)
          t->Free();
      }
    } free{run};
    auto* dlg = Create<TSalesExpDefsPrnDlg>(nullptr);
    dlg->LoadSetup(nullptr, t);
    dlg->ContentFrame->edt_StCode->SetAsInteger(stCode);
    dlg->ContentFrame->edt_EndCode->SetAsInteger(endCode);
    dlg->ContentFrame->cb_NoExpLines->SetChecked(noLines);
    dlg->CheckSetup();
    dlg->ApplySetup(t);
    // The dialog can go before printing, because ApplySetup has already carried its values into
    // the template.
    dlg->Free();
    const QString pdf = testkit::tempDir() + QStringLiteral("/salesexp.pdf");
    // Both runs write to the same path. Without the removal, the first PDF could pass for the
    // result of a second run that printed nothing.
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    RunPrnTemplate(run, PrnModePrint);
    return QFileInfo::exists(pdf) ? bare(cupsqueue::PdfPageTexts(pdf).join(QString())) : QString();
  };
  // The range 1 to 2 takes in both ends and leaves out method 3. Besides names and field names,
  // the text must show the content types in words, such as شماره رديف for type 0.
  const QString all = print(1, 2, false);
  for (const char* shown : {"روش نخست", "روش دوم", "Radif", "KalaCode", "Sarjam", "شماره رديف", "خالي", "تاريخ روز"})
    EXPECT_TRUE(all.contains(bare(u8(shown)))) << shown << "\n" << all.toStdString();
  EXPECT_FALSE(all.contains(bare(u8("روش سوم")))) << "outside the code range";
  // Zero at both ends means no limit: method 3 is printed although it lies outside 0 to 0.
  const QString heads = print(0, 0, true);
  EXPECT_TRUE(heads.contains(bare(u8("روش سوم")))) << heads.toStdString();
  EXPECT_FALSE(heads.contains(QStringLiteral("KalaCode"))) << "the lines are left out";

  // A start of 5 and an end of 4 must be refused by the content frame's own Check, before any
  // template is involved. By its message, equal codes are allowed.
  auto* dlg = Create<TSalesExpDefsPrnDlg>(nullptr);
  dlg->ContentFrame->edt_StCode->SetAsInteger(5);
  dlg->ContentFrame->edt_EndCode->SetAsInteger(4);
  try {
    dlg->ContentFrame->Check();
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), u8("کد \"روش صدور\" شروع بايد كوچكتر يا مساوي کد خاتمه آن باشد."));
  }
  dlg->Free();
}

VIVUR_CDSFRAME_ROADS(SalesExpScreens);
