// The temporary receipt editor on both backends, in process and over
// vivur-server: a new sheet with the settings' defaults saved with its
// lines and read back numbered, the line rules before a post, another
// session's edit lock, the marked lines a user may delete, the fiscal year
// of an edit, paging and a new sheet abandoned.
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdTypes.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/MatAmountFormula.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/documents/ui/MatAmountFormulaDlg.h"
#include "inventory/documents/ui/MinorUnitDlg.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"
#include "inventory/tempreceipts/InvQrtRules.h"
#include "inventory/tempreceipts/InvQrtServer.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtArtsDD_DM.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SimpleSelDlg.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QPointer>

namespace {

// Tests here drive the real editor frame. sheet() and line() write rows straight to the tables, so
// a test can start from states the editor itself would refuse to make, and number() reads the
// tables back to check what a save really stored.
class InvQrtEditor : public InvSheetServedTest {
 protected:
  static void SetUpTestSuite() {
    InvSheetServedTest::SetUpTestSuite();
    MakeSheetDefModules();
    // The suite's set-up may run more than once in a process, while the receipts' module is to be
    // registered a single time. It comes after the shared sheet definitions, which it builds on.
    static std::once_flag once;
    std::call_once(once, [] {
      RegisterInvQrtArtsDDModule();
      CreateDDModules(nullptr);
    });
  }
  void SetUp() override {
    InvSheetServedTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    host = Create<TParentForm>(nullptr);
    // A global pointer to this test's form, which is why TearDown clears it before freeing the
    // form.
    TReportParams::MainWindow = host;
    // The year 2022 is the one the tests work in: sheets dated in 2021 or 2023 count as outside
    // it, both for editing and for paging.
    app->SysInf().SetCurrentFiscalYear(EncodeDate(2022, 1, 1));
    // Lets the user work with any centre; the centre validators look for this entry when a sheet
    // or line names one.
    app->GetUserInf().AuxList.Add(std::make_unique<TUserAuxInf>(false, auxInvCenters, 0, QString()));
    me = app->GetUserInf().Num;
    stock = insertKey("insert into _Stocks (st_Code, st_Name) values (1, 's') returning st_Key");
    center = insertKey("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c') returning ic_Key");
    const int unit = insertKey("insert into _Units (ut_Code, ut_Name) values (6, 'each') returning ut_Num");
    // The unit was inserted by SQL, so the application's unit list is refreshed before goods
    // measured in it are used.
    app->RefreshUnits();
    mat = insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_Unit) values ('01', 'm', 1, ?) returning mat_Key",
        {DbValue(unit)});
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(mat), DbValue(stock)});
    // The editor's shipped screen form, with its lines' grid, as a new
    // system holds it.
    for (const TShippedFormDef& form : InvQrtShippedDefinitions().Forms) {
      QVector<DbValue> values{DbValue(form.OrvaId), DbValue(form.Name), DbValue(form.Kind)};
      // The parts must stay in the order of the column list below: three identifying values, then
      // these six, for nine marks. An empty part is stored as null.
      for (const QString* part :
           {&form.FormDfm, &form.MstHdrDfm, &form.DetHdrDfm, &form.DetDfm, &form.DetFtrDfm, &form.MstFtrDfm})
        values << (part->isEmpty() ? DbValue() : DbValue(*part));
      conn->execute(QStringLiteral("insert into _FormDef (fd_OrvaId, fd_Name, fd_Kind, fd_FormDfm, fd_MstHdrDfm, "
                                   "fd_DetHdrDfm, fd_DetDfm, fd_DetFtrDfm, fd_MstFtrDfm) values (?, ?, ?, ?, ?, ?, ?, "
                                   "?, ?)"),
                    values);
    }
  }
  void TearDown() override {
    // host is still null when SetUp left early, so there may be nothing to free.
    if (host) {
      TReportParams::MainWindow = nullptr;
      host->Free();
      host = nullptr;
    }
    InvSheetServedTest::TearDown();
  }
  // Inserts a bare sheet with the fixture's warehouse and centre and returns its key. The
  // department defaults to the user's own; a test passes another to get a sheet that paging must
  // leave out.
  int sheet(TDateTime date, int series, int num, int dept = kUserDept) {
    return insertKey(
        "insert into _InvQrtArts (iqart_Date, iqart_Dept, iqart_Series, iqart_Num, iqart_StockKey, "
        "iqart_InvCenterKey) values (?, ?, ?, ?, ?, ?) returning iqart_Key",
        {DbValue::fromDateTime(date), DbValue(dept), DbValue(series), DbValue(num), DbValue(stock), DbValue(center)});
  }
  // Inserts a line with amount 1, stored as 10000. Any state but 0 also gets an inspector and an
  // inspection date; a pending line has null in both.
  int line(int sheetKey, int order, int state) {
    const DbValue day = DbValue::fromDateTime(EncodeDate(2022, 2, 1));
    return insertKey(
        "insert into _InvQrtTranses (iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, iqtr_MatKey, iqtr_StockKey, "
        "iqtr_InvCenterKey, iqtr_Amount, iqtr_State, iqtr_Inspector, iqtr_InspectDate, iqtr_Inserter) values (?, 0, "
        "?, ?, ?, ?, 10000, ?, ?, ?, ?) returning iqtr_Key",
        {DbValue(sheetKey), DbValue(order), DbValue(mat), DbValue(stock), DbValue(center), DbValue(state),
         state ? DbValue(me) : DbValue(), state ? day : DbValue(), DbValue(me)});
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // The key of the sheet the editor now shows, which is how the tests tell where paging,
  // cancelling or deleting has led.
  static int keyOf(TInvQrtArtCDSFrame* f) { return f->DynCDS->GetFieldInt(QStringLiteral("iqart_Key")); }
  static void set(TDataSet* ds, const char* field, const QVariant& v) {
    ds->FieldByName(QString::fromLatin1(field))->SetValue(v);
  }
  // A line typed into the grid: goods and amount.
  void typeLine(TClientDataSet* lines, const QVariant& amount) {
    // The line is left unposted, so that a test can look at its defaults, change it further or
    // expect Post to refuse it.
    lines->Append();
    set(lines, "iqtr_MatKey", mat);
    set(lines, "iqtr_Amount", amount);
  }

  TParentForm* host = nullptr;
  int me = 0, stock = 0, center = 0, mat = 0;
};

// A new sheet takes the user's default series and line kind, its lines the
// header's warehouse and centre; a zero amount and a confirmed line sent
// back are refused before the post; the saved sheet reads back numbered
// with its lines, in view mode.
TEST_P(InvQrtEditor, ANewSheetTakesTheSettingsAndSavesItsLines) {
  TSettings* s = app->GetSettings();
  ASSERT_NE(s, nullptr);
  // With the two UseSys switches off, the user's own values count: series 7 and line kind 3 must
  // turn up in the new sheet.
  s->UseSysInvQrtArtDefSeries = false;
  s->InvQrtArtDefSeries = 7;
  s->UseSysInvQrtTransDef = false;
  s->InvQrtTransKind = 3;
  TInvQrtArtCDSFrame* f = NewInvQrtArt(false, EncodeDate(2022, 3, 1));
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->QrtParams().IsNewArt());
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("iqart_Series")), 7);
  // Cut to whole days, so a time of day in the field would not matter.
  EXPECT_EQ(int(f->DynCDS->FieldByName(QStringLiteral("iqart_Date"))->AsDateTime()), int(EncodeDate(2022, 3, 1)));
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("iqart_Dept")), kUserDept);
  EXPECT_EQ(f->Caption(), f->BaseTitle + u8(SQrtArtTitleNew));
  set(f->DynCDS.get(), "iqart_StockKey", stock);
  set(f->DynCDS.get(), "iqart_InvCenterKey", center);
  TClientDataSet* lines = f->LinesCDS();
  ASSERT_NE(lines, nullptr);
  // An empty Currency is zero, which sets up the first refusal; the defaults checked next are in
  // the line before any post.
  typeLine(lines, QVariant::fromValue(Currency()));
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iqtr_TransKind"))->AsInteger(), 3);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iqtr_StockKey"))->AsInteger(), stock);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iqtr_InvCenterKey"))->AsInteger(), center);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iqtr_Inserter"))->AsInteger(), me);
  // A refused Post leaves the line open for editing, so the following changes go to this same line
  // and not to a new one.
  EXPECT_EQ(seRaised([&] { lines->Post(); }), u8(SQrtLineZeroAmount));
  set(lines, "iqtr_Amount", QVariant::fromValue(Currency(2)));
  set(lines, "iqtr_State", 1);
  set(lines, "iqtr_InspectDate", EncodeDate(2022, 3, 1));
  set(lines, "iqtr_Returned", true);
  EXPECT_EQ(seRaised([&] { lines->Post(); }), u8(SQrtLineConfirmedReturned));
  set(lines, "iqtr_Returned", false);
  lines->Post();
  // The test never entered an inspector; the line got it along with its confirmation.
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iqtr_Inspector"))->AsInteger(), me) << "the inspector is the user";
  typeLine(lines, QVariant::fromValue(Currency(5)));
  lines->Post();
  {
    ModalSteps none;  // a refused save's message fails the test
    ASSERT_TRUE(f->ApplyUpdates());
  }
  // Saving has turned the new sheet into a stored one and put the editor back into view mode.
  EXPECT_FALSE(f->QrtParams().IsNewArt());
  EXPECT_TRUE(f->IsReadOnly());
  const int key = keyOf(f);
  EXPECT_GT(key, 0);
  // Series and number in one figure: 7 * 100 + 1 is 701, so the save gave the sheet number 1 in
  // series 7.
  EXPECT_EQ(number(QStringLiteral("select iqart_Series * 100 + iqart_Num from _InvQrtArts where iqart_Key = ?"),
                   {DbValue(key)}),
            701);
  // Counts a line only if kind, inserter and a positive order number all reached the table, so 2
  // means both lines were stored complete.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvQrtTranses where iqtr_InvQrtArtKey = ? and "
                                  "iqtr_TransKind = 3 and iqtr_Inserter = ? and iqtr_Order > 0"),
                   {DbValue(key), DbValue(me)}),
            2);
  EXPECT_EQ(f->LinesCDS()->RecordCount(), 2);
  EXPECT_EQ(f->Caption(), f->BaseTitle + QStringLiteral(" - 7/1"));
  // An edit without a change says so and stays in edit mode.
  f->ToggleEditMode();
  ASSERT_TRUE(f->IsEditing());
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_FALSE(f->ApplyUpdates());
    EXPECT_EQ(steps.Messages, QStringList{u8(SQrtArtNoChange)});
  }
  EXPECT_TRUE(f->IsEditing());
  // With nothing changed, leaving edit mode asks no question; there is no ModalSteps here to
  // answer one.
  f->ToggleEditMode();
  EXPECT_FALSE(f->IsEditing());
  f->Free();
}

// A line's amount from a formula of its unit, its text appended to the
// goods details text, then with a minor unit of 12 per box: the saved
// line holds the dialogs' amounts.
TEST_P(InvQrtEditor, ALinesAmountComesFromAFormulaAndAMinorUnit) {
  // No decimal count is given for this box, unlike the one in the definitions' test, and the
  // dialog's rounding further down depends on that.
  const int box = insertKey("insert into _Units (ut_Code, ut_Name) values (8, 'box') returning ut_Num");
  app->RefreshUnits();
  // The flag 1 makes the factor a divisor: 12 of the item's own unit make one box.
  conn->execute(QStringLiteral("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_PerMainUnit, mmu_Factor) "
                               "values (?, ?, 1, ?)"),
                {DbValue(mat), DbValue(box), DbValue(Currency(12))});
  auto* def = Create<TMatAmountFormula>(nullptr);
  auto* base = Create<TMatAmountFormula>(nullptr);
  for (const char* id : {"A1", "A2"}) {
    TMatAmountFormulaVar* v = def->Vars()->Add();
    v->IdStr = QString::fromLatin1(id);
    // The digit in the name gives the default: A1 becomes 2 and A2 becomes 3, so A1*A2 is 6.
    v->DefValue = Currency(id[1] - '0' + 1);
  }
  def->Expr = QStringLiteral("A1*A2");
  // The variable in double brackets is replaced by its value, which makes the text "rows 2".
  def->Desc = QStringLiteral("rows ((A1))");
  // The formula is stored as form text; both components can be freed once it is taken, as the
  // dialog works from the stored instance.
  const QString dfm = ComponentToDfmText(def, base);
  def->Free();
  base->Free();
  app->InsertInstance(0, QStringLiteral("grid"), QString::fromLatin1(SMatAmountFormulaClassName), dfm, 6, 0);
  TInvQrtArtCDSFrame* f = NewInvQrtArt(false, EncodeDate(2022, 3, 1));
  ASSERT_NE(f, nullptr);
  set(f->DynCDS.get(), "iqart_StockKey", stock);
  set(f->DynCDS.get(), "iqart_InvCenterKey", center);
  TClientDataSet* lines = f->LinesCDS();
  typeLine(lines, QVariant::fromValue(Currency(1)));
  set(lines, "iqtr_MatSpec", QStringLiteral("red"));
  TField* amount = lines->FieldByName(QStringLiteral("iqtr_Amount"));
  {
    // The button opens two dialogs in turn: the first is accepted as it stands, the second is the
    // formula itself. The steps have to be queued before the click, because the click does not
    // return until both dialogs are closed.
    ModalSteps steps;
    steps.Then([](TCustomForm* d) { d->SetModalResult(mrOk); });
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TMatAmountFormulaDlg*>(form);
      ASSERT_NE(d, nullptr);
      // The result is worked out by this button, so it is pressed before the dialog is accepted.
      d->btn_RecalcClick(nullptr);
      d->cb_AppendDesc->SetChecked(true);
      d->SetModalResult(mrOk);
    });
    RequireInvQrtArtsDD().iqtr_AmountEditBtnClick(amount);
  }
  EXPECT_EQ(amount->AsCurrency(), Currency(6));
  // Right-to-left marks (U+200F) are taken out first, leaving the visible text to compare: the
  // line's own "red" followed by the formula's text.
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iqtr_MatSpec"))->AsString().remove(QChar(0x200F)),
            QStringLiteral("red rows 2"));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TMinorUnitDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->cb_MinorUnit->SetItemIndex(1);
      // The handler is called directly after the index is set, so the minor amount is recalculated
      // for the box before it is read.
      d->cb_MinorUnitChange(d->cb_MinorUnit);
      EXPECT_EQ(d->MinorAmount(), Currency()) << "6 / 12 at the box's no decimals";
      // Typing 2 boxes works backwards to the amount: 2 times 12 is 24, replacing the formula's 6.
      d->edt_MinorAmount->SetAsCurrency(Currency(2));
      d->SetModalResult(mrOk);
    });
    RequireInvQrtArtsDD().iqtr_MinorUnitEditBtnClick(lines->FieldByName(QStringLiteral("iqtr_MinorAmount")));
  }
  EXPECT_EQ(amount->AsCurrency(), Currency(24));
  lines->Post();
  ASSERT_TRUE(f->ApplyUpdates());
  const int key = keyOf(f);
  // Stored amounts carry four decimal places: 24 is 240000 and 2 boxes are 20000.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvQrtTranses where iqtr_InvQrtArtKey = ? and iqtr_Amount = "
                                  "240000 and iqtr_MinorUnit = ? and iqtr_MinorAmount = 20000"),
                   {DbValue(key), DbValue(box)}),
            1);
  f->ToggleEditMode();
  f->Free();
}

// Another session's lock refuses the edit naming its holder; a sheet of a
// past fiscal year is refused with the current year's first and last days.
TEST_P(InvQrtEditor, AnEditNeedsTheLockAndTheCurrentYear) {
  const int now = sheet(EncodeDate(2022, 2, 1), 1, 1);
  const int past = sheet(EncodeDate(2021, 6, 1), 1, 9);
  TInvQrtArtCDSFrame* f = OpenInvQrtArt(now, kUserDept, 0, false);
  app2 = second();
  QString holder, computer;
  // The lock is held by a second session under the same kind and sheet key that the editor asks
  // for, so the clash is a real one.
  ASSERT_TRUE(app2->AcquireActLock(InvQrtArtEditLockKind, QVariant(now), holder, computer));
  const QString refused = seRaised([&] { f->EnterEditMode(); });
  // Two fragments are looked for, the reason and the holder's name, so the rest of the message is
  // free to vary.
  EXPECT_TRUE(refused.contains(u8("کاربر ديگري در حال اصلاح اين برگه رسيد موقت است."))) << refused.toStdString();
  EXPECT_TRUE(refused.contains(app2->GetUserInf().Name)) << refused.toStdString();
  EXPECT_FALSE(f->IsEditing());
  // Once the lock is given up, the same editor gets in on a second try; the refusal has left it in
  // working order.
  app2->ReleaseActLock(InvQrtArtEditLockKind, QVariant(now));
  f->EnterEditMode();
  EXPECT_TRUE(f->IsEditing());
  EXPECT_TRUE(f->Caption().endsWith(u8(SQrtArtTitleEdit)));
  f->LeaveEditMode();
  f->Free();

  TInvQrtArtCDSFrame* old = OpenInvQrtArt(past, kUserDept, 0, false);
  const TSysInf& inf = app->SysInf();
  // The expected days pass through the same DateToText as the application's, so the check holds
  // whatever calendar they are shown in.
  EXPECT_EQ(
      seRaised([&] { old->EnterEditMode(); }),
      FormatV(u8(SQrtArtOutsideFY), inf.DateToText(EncodeDate(2022, 1, 1)), inf.DateToText(EncodeDate(2022, 12, 31))));
  EXPECT_FALSE(old->IsEditing());
  old->Free();
}

// Three marked lines, one of them inspected, by a user without 1138: two
// are deleted after the question that reports one skipped; with 1138 all
// three after the plain question.
TEST_P(InvQrtEditor, MarkedLinesAreDeletedAsTheUserMay) {
  const int s = sheet(EncodeDate(2022, 2, 1), 1, 1);
  // Each case gives the facilities withheld, the question expected and the lines that remain.
  // Without 1138 the inspected line has to stay; with it, none does.
  const struct {
    std::vector<int> without;
    const char* question;
    int left;
  } cases[] = {
      {{1138}, SQrtSomeSkipped, 1},
      {{}, SQrtConfirmDeleteMarked, 0},
  };
  for (const auto& c : cases) {
    // The cases share one sheet, so each starts by replacing whatever lines the last one left.
    conn->execute(QStringLiteral("delete from _InvQrtTranses"));
    line(s, 1024, 0);
    line(s, 2048, 1);
    line(s, 3072, 0);
    withoutFacilities(c.without);
    TInvQrtArtCDSFrame* f = OpenInvQrtArt(s, kUserDept, 0, false);
    f->EnterEditMode();
    TClientDataSet* lines = f->LinesCDS();
    TZfdDBGrid* grid = f->GetDetGrid();
    ASSERT_NE(grid, nullptr);
    // Marks the three lines by bookmark, as a user would in the grid, the inspected one included.
    for (lines->First(); !lines->Eof(); lines->Next())
      grid->SelectedRows()->Select(lines->GetBookmark(), true);

    {
      ModalSteps steps;
      steps.Answer(mrYes);
      f->DeleteLines();
      ASSERT_EQ(steps.Messages.size(), 1);
      // The longer question takes three numbers: 1 skipped, 3 marked, 2 to be deleted. The plain
      // one takes just the 3.
      EXPECT_EQ(steps.Messages[0], c.left ? FormatV(u8(c.question), 1, 3, 2) : FormatV(u8(c.question), 3));
    }
    // The lines leave the editor's dataset at once, but the rows stay in the table until
    // ApplyUpdates, hence the second count below.
    EXPECT_EQ(lines->RecordCount(), c.left);
    {
      ModalSteps none;
      ASSERT_TRUE(f->ApplyUpdates());
    }
    EXPECT_EQ(number(QStringLiteral("select count(*) from _InvQrtTranses")), c.left);
    f->Free();
  }
}

// A line the server refuses is made current under the message: a changed
// one at once, a deleted one once the reconcile has brought it back.
TEST_P(InvQrtEditor, AServerRefusalShowsTheRefusedLine) {
  const int s = sheet(EncodeDate(2022, 2, 1), 1, 1);
  const struct {
    const char* what;
    bool remove;
  } cases[] = {{"a change of an inspected line", false}, {"a delete of an inspected line", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    conn->execute(QStringLiteral("delete from _InvQrtTranses"));
    line(s, 1024, 0);
    const int inspected = line(s, 2048, 1);
    line(s, 3072, 0);
    // The user has full rights while changing the line, so the editor itself lets it through. 1138
    // is withdrawn just before saving, which leaves the refusal to the server.
    withoutFacilities({});
    TInvQrtArtCDSFrame* f = OpenInvQrtArt(s, kUserDept, 0, false);
    f->EnterEditMode();
    TClientDataSet* lines = f->LinesCDS();
    ASSERT_TRUE(lines->Locate(QStringLiteral("iqtr_Key"), inspected, {}));
    if (c.remove) {
      ModalSteps answers;
      answers.Answer(mrYes);
      lines->Delete();
    } else {
      lines->Edit();
      set(lines, "iqtr_Amount", 3);
      lines->Post();
    }
    // Moves off the inspected line on purpose; finding it current after the refusal then shows
    // that the editor went there by itself.
    lines->First();
    withoutFacilities({1138});
    {
      ModalSteps answers;
      answers.Answer(mrOk);
      EXPECT_FALSE(f->ApplyUpdates());
      ASSERT_EQ(answers.Messages.size(), 1) << answers.Messages.join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_EQ(lines->FieldByName(QStringLiteral("iqtr_Key"))->AsInteger(), inspected);
    // Three again in both cases: a deleted line is back in the dataset, not merely still in the
    // table.
    EXPECT_EQ(lines->RecordCount(), 3);
    // The stored amounts are still 1 (10000); a change to 3 that had slipped through would show as
    // 30000.
    EXPECT_EQ(number(QStringLiteral("select count(*) from _InvQrtTranses where iqtr_Amount = 10000")), 3);
    // Drops the change that is still pending, so the editor can be freed without it.
    f->CancelUpdates(true);
    f->Free();
  }
}

// The pages step through the year's sheets by date, series and number,
// within the department; the last has no next.
TEST_P(InvQrtEditor, ThePagesFollowDateSeriesAndNumber) {
  // The sheets are chosen to separate the sort keys: a and b differ in number alone, while c has a
  // lower series but a later date and must still come last.
  const int a = sheet(EncodeDate(2022, 2, 1), 2, 1);
  const int b = sheet(EncodeDate(2022, 2, 1), 2, 2);
  const int c = sheet(EncodeDate(2022, 2, 3), 1, 1);
  // Dated between b and c, so it would be the next page after b if the department were not
  // respected; the 2023 sheet would likewise follow c.
  sheet(EncodeDate(2022, 2, 2), 1, 5, 2);  // another department's
  sheet(EncodeDate(2023, 1, 5), 1, 1);     // the next year's
  TInvQrtArtCDSFrame* f = OpenInvQrtArt(b, kUserDept, 0, false);
  ASSERT_EQ(keyOf(f), b);
  f->btn_NextPage->Click();
  EXPECT_EQ(keyOf(f), c);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    f->btn_NextPage->Click();
    // At the end the button answers with a message, and the editor stays on c.
    EXPECT_EQ(steps.Messages, QStringList{u8(SQrtArtNoNext)});
  }
  EXPECT_EQ(keyOf(f), c);
  f->btn_FirstPage->Click();
  EXPECT_EQ(keyOf(f), a);
  f->btn_LastPage->Click();
  EXPECT_EQ(keyOf(f), c);
  f->Free();
}

// Cancelling a new sheet goes back to the sheet shown before, or closes the
// editor when there was none.
TEST_P(InvQrtEditor, ACancelledNewSheetGoesBackOrCloses) {
  const int s = sheet(EncodeDate(2022, 2, 1), 1, 1);
  TInvQrtArtCDSFrame* f = OpenInvQrtArt(s, kUserDept, 0, false);
  f->NewArt(0);
  EXPECT_TRUE(f->QrtParams().IsNewArt());
  // An unsaved sheet has no place in the order, so there is no next page to go to.
  EXPECT_FALSE(f->btn_NextPage->Enabled());
  EXPECT_TRUE(f->CancelUpdates(true));
  EXPECT_EQ(keyOf(f), s);
  EXPECT_TRUE(f->IsReadOnly());
  f->Free();

  // A QPointer turns null when its object is destroyed, so the test can ask about the editor after
  // it has closed.
  QPointer<TInvQrtArtCDSFrame> fresh = NewInvQrtArt(false, 0);
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(fresh->CancelUpdates(true));
  // The closing is finished by the event loop, which has to run before the pointer is checked.
  QCoreApplication::processEvents();
  EXPECT_TRUE(fresh.isNull()) << "the editor closed";
  // The one sheet inserted at the start: neither abandoned sheet left a row behind.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvQrtArts")), 1);
}

// The line dialog opens on the current line by Shift+Enter, the header
// dialog's page buttons are the editor's; a deleted sheet gives way to the
// next one after the confirmation naming its series and number, and the
// last one closes the editor.
TEST_P(InvQrtEditor, TheDialogsAndADeletedSheet) {
  const int a = sheet(EncodeDate(2022, 2, 1), 3, 1);
  const int b = sheet(EncodeDate(2022, 2, 2), 3, 2);
  // Only the first sheet has a line, so an empty line table after its deletion proves that the
  // line went too.
  line(a, 1024, 0);
  TInvQrtArtCDSFrame* f = OpenInvQrtArt(a, kUserDept, 0, false);
  ASSERT_NE(f->ArtDlgFrame(), nullptr);
  ASSERT_NE(f->TransDlgFrame(), nullptr);
  EXPECT_FALSE(f->HasArtDlg()) << "no stored header form";
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      // Accepts the line frame either as a descendant of the opened form or by its window being
      // that form.
      EXPECT_TRUE(form->findChildren<QWidget*>().contains(f->TransDlgFrame()) ||
                  static_cast<QWidget*>(f->TransDlgFrame())->window() == form);
      form->SetModalResult(mrCancel);
    });
    // The key code of Enter, passed by reference: the editor sets it to 0 to show that the key has
    // been dealt with.
    quint16 enter = 13;
    f->FrameKeyDown(enter, 1u << ssShift);
    EXPECT_EQ(enter, 0);
  }
  f->ArtDlgFrame()->btn_NextPage->Click();
  EXPECT_EQ(keyOf(f), b) << "the header dialog pages the editor";

  // Watches the editor through both deletions, since the second one destroys it and f must not be
  // used after that.
  QPointer<TInvQrtArtCDSFrame> alive = f;
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    // Steps back to the first sheet, so that the deletion has a next one to move on to.
    f->btn_PrevPage->Click();
    ASSERT_EQ(keyOf(f), a);
    EXPECT_TRUE(f->DeleteRecord());
    EXPECT_EQ(steps.Messages, QStringList{FormatV(u8(SQrtArtConfirmDelete), 3, 1)});
  }
  EXPECT_EQ(keyOf(f), b) << "the next sheet";
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvQrtTranses")), 0) << "its lines went with it";
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_TRUE(f->DeleteRecord());
  }
  // The editor is gone once pending events have run; only then is the watching pointer worth
  // checking.
  QCoreApplication::processEvents();
  EXPECT_TRUE(alive.isNull()) << "the last sheet deleted closes the editor";
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvQrtArts")), 0);
}

// Runs the editor tests above over the backends and connections, each with its own set-up of the
// tables.
VIVUR_ACC_ROADS(InvQrtEditor);

}  // namespace
