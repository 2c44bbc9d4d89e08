// The batches on both backends, in process and over vivur-server: their
// remainders and states as the definition reads them, the typed-code
// validation under the batch list's conditions (the questions, the picker,
// the answers), and the look-ups of the batch reports.
#include "InvBaseFixture.h"
#include "client/SysInf.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/BatchParams.h"
#include "inventory/base/ui/InvBatchDlgFrame.h"
#include "inventory/base/ui/InvBatchReportCDSFrame.h"
#include "inventory/base/ui/InvBatchesDD_DM.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/tests/ModalSteps.h"

#include <optional>

namespace {

// Runs batch definitions, dialogs and report frames against a database that SetUp seeds through
// plain SQL with one row for each table an inventory line refers to. Tests add batches and lines
// through batch(), line() and threeBatches(), then read them back through the dataset that
// openList() leaves in ds, or through the frames themselves. Typed codes go through validate(),
// while a picker stub installed in SetUp counts its calls and returns the answer a test has set.
// Modal questions are answered by ModalSteps queued before the call that raises them. The stub and
// ds are dropped before the base class tears down.
class InvBatches : public InvBaseTest {
 protected:
  void SetUp() override {
    InvBaseTest::SetUp();
    // A return inside the base SetUp only leaves that function, so a skip or fatal failure there
    // has to be tested again before conn is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    // One goods item in one warehouse, one sheet to hang its lines on.
    conn->execute(QStringLiteral("insert into _Mats (mat_Code, mat_Name) values ('1', 'm')"));
    conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 's')"));
    // Read at the login, before the warehouse was there.
    RequireStocksDD().RefreshStocksCache();
    // With the goods item and the warehouse above, these rows are what line() picks up with max();
    // if one of the tables stayed empty, its max() would give a null key.
    conn->execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')"));
    conn->execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_Level) values (1, '1', 'a', 1)"));
    conn->execute(QStringLiteral("insert into _Arts (art_Date, art_Dept, art_Num, art_NumInDept) values (?, ?, 1, 1)"),
                  {DbValue::fromDateTime(EncodeDate(2022, 2, 1)), DbValue(kUserDept)});
    mat = number(QStringLiteral("select mat_Key from _Mats"));
    // Stands in for the picker dialog. It records the states it was asked for, or -1 when called
    // without parameters. With no pickAnswer it returns false, as a cancelled dialog, and leaves
    // code and key untouched.
    RegisterBatchPicker([this](const TBatchParams* p, int& code, int& key) {
      ++picked;
      pickedStates = p ? p->States : -1;
      if (!pickAnswer)
        return false;
      code = *pickAnswer;
      key = keyOf(code);
      return true;
    });
  }
  void TearDown() override {
    // The stub captured this fixture, so it must be replaced before the fixture goes away.
    RegisterBatchPicker({});
    // The dataset holds plain pointers to app and its connection, so it goes before the base class
    // takes its own things down.
    ds.reset();
    InvBaseTest::TearDown();
  }

  // Adds a batch named after its code, "b5" for code 5, and returns its generated key. The key is
  // read back by the code, so a test must not use the same code twice.
  int batch(int code) {
    conn->execute(
        QStringLiteral("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (?, ?, ?)"),
        {DbValue(code), DbValue::fromDateTime(EncodeDate(2022, 1, 1)), DbValue(QStringLiteral("b%1").arg(code))});
    return keyOf(code);
  }
  int keyOf(int code) {
    return number(QStringLiteral("select ib_Key from _InvBatches where ib_Code = ?"), {DbValue(code)});
  }
  // An inventory line of the batch: kind 0 receives, kind 6 issues.
  void line(int batchKey, int kind, qint64 amount, TDateTime date = EncodeDate(2022, 2, 1)) {
    // Each inventory line needs a ledger line of its own. It is inserted first because the next
    // statement takes the newest one through max(tr_Key).
    conn->execute(
        QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order) "
                       "select max(art_Key), max(acc_Key), 1 from _Arts, _Accs"));
    // Amounts are stored in ten-thousandths: 1000 is 0.1 and 50000 is 5. The aggregates reduce the
    // cross join to a single row however many ledger lines earlier calls have added. Only itr_Date
    // takes the date argument; the sheet keeps its own.
    conn->execute(
        QStringLiteral("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_Order, itr_TransKind, "
                       "itr_MatKey, itr_StockKey, itr_InvCenterKey, itr_InvBatchKey, itr_Amount, itr_Price, "
                       "itr_OppKind) select max(tr_Key), max(tr_ArtKey), ?, 1, ?, max(mat_Key), max(st_Key), "
                       "max(ic_Key), ?, ?, 0, 1 from _Transes, _Mats, _Stocks, _InvCenters"),
        {DbValue::fromDateTime(date), DbValue(kind), DbValue(batchKey), DbValue(amount)});
  }
  // The three batches of the cases: 1 new, 2 whose lines cancel out
  // (0.1 + 0.2 - 0.3), 3 with 5 left.
  void threeBatches() {
    // Batch 1 gets no line at all, and that alone makes it new; batch 2 has lines that sum to
    // zero, which is a different state.
    batch(1);
    const int two = batch(2), three = batch(3);
    // 1000 + 2000 - 3000 is exactly 0 in stored amounts, whereas 0.1 + 0.2 - 0.3 in binary
    // floating point is not, so a sum taken in doubles would show a remainder here.
    line(two, 0, 1000);
    line(two, 0, 2000);
    line(two, 6, 3000);
    line(three, 0, 50000);
  }
  // The validation's outcome: "key <k>", "abort" or the raised text.
  QString validate(int& code, const TBatchParams* params) {
    // Outcome and key are folded into one text so that a table of cases can compare them at once.
    // The code is passed by reference, and a choice made in the picker reaches the caller through
    // it.
    int key = 0;
    try {
      // The silent abort is caught ahead of the general handler so that it reads as "abort" and
      // not as some message text.
      RequireInvBatchesDD().ValidateBatchCode(code, key, params);
    } catch (const EAbort&) {
      return QStringLiteral("abort");
    } catch (const Exception& e) {
      return e.message();
    }
    return QStringLiteral("key %1").arg(key);
  }

  // The batch list under the parameters, open; its run-time definition.
  TDataSetDef* openList(const TBatchParams& params, const QStringList& fields) {
    // Replaces the dataset of an earlier call, so a definition returned before must not be used
    // after calling this again.
    ds = definitionDataSet(RequireInvBatchesDD().dd_InvBatches, fields);
    TDataSetDef* main = ds->GetDataSetDef(nullptr);
    // The clauses are set on the run-time definition before the open. A caller that changes params
    // later has to close the dataset, rebuild the clauses concerned and open it again.
    params.BuildSubQueries(main);
    main->WhereClause = params.BuildWhere(main);
    main->OrderByClause = params.BuildOrderBy(main);
    ds->OpenOrCreate();
    return main;
  }

  int mat = 0;
  int picked = 0, pickedStates = 0;
  // Code the stub picker answers with; empty means the user cancels.
  std::optional<int> pickAnswer;
  std::unique_ptr<TDynamicCDS> ds;
};

// The remainders are summed and compared as amounts: the batch whose lines
// cancel out has none, exactly.
TEST_P(InvBatches, TheListReadsEachBatchsRemainderAndState) {
  threeBatches();
  TBatchParams params;
  params.States = bsNew | bsHasRem | bsNoRem;
  TDataSetDef* main =
      openList(params, {"ib_Key", "ib_Code", "ib_Name", "ib_State", "ib_ResState", "ib_Rem", "ib_Res", "ib_ResRem"});
  QStringList rows;
  for (ds->First(); !ds->Eof(); ds->Next())
    rows << QStringLiteral("%1:%2:%3:%4")
                .arg(ds->FieldByName(QStringLiteral("ib_Code"))->AsInteger())
                .arg(ds->FieldByName(QStringLiteral("ib_State"))->AsInteger())
                .arg(ds->FieldByName(QStringLiteral("ib_ResState"))->AsInteger())
                .arg(ds->FieldByName(QStringLiteral("ib_ResRem"))->AsString());
  // Each row is code:state:state with reservations:remainder after reservations. State 0 is new, 1
  // has a remainder, 2 has none. Nothing is reserved yet, so both states agree in every row.
  EXPECT_EQ(rows, (QStringList{"1:0:0:0", "2:2:2:0", "3:1:1:5"}));
  // The remainder must arrive as a decimal field; a floating one could lose the exact zero of
  // batch 2.
  EXPECT_EQ(ds->FieldByName(QStringLiteral("ib_Rem"))->DataType(), TFieldType::ftBCD);

  // Each state alone lists its own batches.
  const struct {
    int states;
    QStringList codes;
  } filters[] = {{bsNew, {"1"}}, {bsHasRem, {"3"}}, {bsNoRem, {"2"}}, {bsNew | bsNoRem, {"1", "2"}}};
  for (const auto& f : filters) {
    // Only the chosen states change between rounds, so the where clause alone is rebuilt and the
    // subqueries stay as openList() made them.
    params.States = f.states;
    ds->Close();
    main->WhereClause = params.BuildWhere(main);
    ds->OpenOrCreate();
    QStringList codes;
    for (ds->First(); !ds->Eof(); ds->Next())
      codes << ds->FieldByName(QStringLiteral("ib_Code"))->AsString();
    EXPECT_EQ(codes, f.codes) << f.states;
  }

  // A confirmed request reserves the whole 5 of batch 3: counting the
  // reservation it has no remainder.
  conn->execute(QStringLiteral("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (901, 'k')"));
  conn->execute(QStringLiteral("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Date, ipart_Dept) "
                               "select max(ipak_Key), ?, ? from _InvPreArtKinds"),
                {DbValue::fromDateTime(EncodeDate(2022, 2, 1)), DbValue(kUserDept)});
  // A confirmed, reserved issue (kind 6) of 50000, that is 5, which is all that batch 3 has left.
  conn->execute(
      QStringLiteral("insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, "
                     "iptr_InvBatchKey, iptr_Amount, iptr_Inserter, iptr_Confirmed, iptr_Confirmer, "
                     "iptr_Reserved) select max(ipart_Key), 6, 1, ?, ?, 50000, min(u_Num), 1, min(u_Num), 1 "
                     "from _InvPreArts, _Users"),
      {DbValue(mat), DbValue(keyOf(3))});
  params.States = bsNoRem;
  // From here the state is judged on the remainder less reservations. The subqueries are rebuilt
  // along with the where clause because this flag has changed, not just the states.
  params.UseResInState = true;
  params.BuildSubQueries(main);
  ds->Close();
  main->WhereClause = params.BuildWhere(main);
  ds->OpenOrCreate();
  QStringList reserved;
  for (ds->First(); !ds->Eof(); ds->Next())
    reserved << QStringLiteral("%1:%2:%3")
                    .arg(ds->FieldByName(QStringLiteral("ib_Code"))->AsInteger())
                    .arg(ds->FieldByName(QStringLiteral("ib_ResState"))->AsInteger())
                    .arg(ds->FieldByName(QStringLiteral("ib_Res"))->AsString());
  // Batch 3 now counts as without remainder, 5 - 5 = 0, and joins batch 2. Batch 2 has no
  // reservation, so its reserved amount reads as empty text and not as 0.
  EXPECT_EQ(reserved, (QStringList{"2:2:", "3:2:5"}));
  // The line being edited does not reserve.
  params.ExcludedPreTransKey = number(QStringLiteral("select max(iptr_Key) from _InvPreTranses"));
  // States still asks for batches without remainder. With its own request left out, batch 3 has 5
  // again and fails that condition, so one question must appear; Yes then accepts the batch as
  // typed. No question would mean the reservation was still counted.
  int code = 3, key = 0;
  ModalSteps steps;
  steps.Answer(mrYes);
  RequireInvBatchesDD().ValidateBatchCode(code, key, &params);
  EXPECT_EQ(steps.Messages.size(), 1) << "batch 3 has its 5 again";
  EXPECT_EQ(key, keyOf(3));
}

// Each case types a code, answers the questions in order and compares outcome, final code, message
// texts and picker calls. The meaning of Yes depends on the caller: for a failing batch it accepts
// the batch when the caller is not locked, but opens the picker when it is. No opens the picker in
// the first case and aborts in the second.
TEST_P(InvBatches, ATypedCodeIsCheckedAgainstTheCallersConditions) {
  threeBatches();
  TBatchParams hasRem;
  hasRem.States = bsHasRem;
  hasRem.MatKey = mat;
  hasRem.MatCode = QStringLiteral("1");
  TBatchParams locked;
  locked.Assign(hasRem);
  locked.LockedMode = true;
  TBatchParams noRem;
  noRem.States = bsNoRem;
  TBatchParams fresh;
  fresh.States = bsNew;
  // The shared start of both mismatch questions names the batch, then gives one line each for
  // state, goods item and warehouses, parted by carriage returns. Only the closing question
  // differs between a locked and an unlocked caller.
  const QString mismatch2 = u8("بچ با كد 2 با شرايط تعيين شده مطابقت ندارد:") + QStringLiteral("\r\r") +
                            u8("وضعيت: داراي مانده") + QLatin1Char('\r') + u8("مانده از يك كالاي خاص (كد 1)") +
                            QLatin1Char('\r') + u8("مانده در تمام انبارها") + QStringLiteral("\r\r");
  const QString unknown = u8("بچ با كد 99 يافت نشد. انتخاب از فهرست بچها انجام شود؟");
  const struct {
    const char* what;
    int code;
    const TBatchParams* params;
    std::vector<TModalResult> answers;
    std::optional<int> pickerChoice;
    QString outcome;  // "key <code of the batch>" is turned into its key below
    // An abort leaves the typed code in place; a picker choice replaces it, as 99 becomes 3.
    int codeAfter;
    QStringList messages;
    int pickerCalls;
  } cases[] = {
      {"no code", 0, nullptr, {}, {}, u8("کد بچ تعيين نشده."), 0, {}, 0},
      {"a known code without conditions", 2, nullptr, {}, {}, "key 2", 2, {}, 0},
      {"a batch that meets them", 3, &hasRem, {}, {}, "key 3", 3, {}, 0},
      {"an exact zero is without remainder", 2, &noRem, {}, {}, "key 2", 2, {}, 0},
      {"a new batch", 1, &fresh, {}, {}, "key 1", 1, {}, 0},
      {"unknown, No", 99, &hasRem, {mrNo}, {}, "abort", 99, {unknown}, 0},
      {"unknown, Yes: the picker under the conditions", 99, &hasRem, {mrYes}, 3, "key 3", 3, {unknown}, 1},
      {"unknown, Yes, the picker cancelled", 99, nullptr, {mrYes}, {}, "abort", 99, {unknown}, 1},
      {"failing, confirmed without the picker",
       2,
       &hasRem,
       {mrYes},
       {},
       "key 2",
       2,
       {mismatch2 + u8("آيا استفاده از اين بچ را تاييد ميكنيد؟")},
       0},
      {"failing, not confirmed: the picker",
       2,
       &hasRem,
       {mrNo},
       3,
       "key 3",
       3,
       {mismatch2 + u8("آيا استفاده از اين بچ را تاييد ميكنيد؟")},
       1},
      {"failing a locked caller, No",
       2,
       &locked,
       {mrNo},
       {},
       "abort",
       2,
       {mismatch2 + u8("انتخاب از فهرست بچها انجام شود؟")},
       0},
      {"failing a locked caller, Yes: the picker",
       2,
       &locked,
       {mrYes},
       3,
       "key 3",
       3,
       {mismatch2 + u8("انتخاب از فهرست بچها انجام شود؟")},
       1},
  };
  for (const auto& c : cases) {
    // The counters belong to the fixture and would otherwise carry over from one case to the next.
    picked = 0;
    pickedStates = 0;
    pickAnswer = c.pickerChoice;
    int code = c.code;
    QString outcome;
    QStringList messages;
    {
      // The scope ends the modal steps before the next case queues its own answers, so the
      // messages are copied out first.
      ModalSteps steps;
      for (TModalResult r : c.answers)
        steps.Answer(r);
      outcome = validate(code, c.params);
      messages = steps.Messages;
    }
    // Keys are generated by the database, so the table names batches by code: "key 3" is turned
    // into "key " plus the key of batch 3.
    QString expected = c.outcome;
    if (expected.startsWith(QLatin1String("key ")))
      expected = QStringLiteral("key %1").arg(keyOf(expected.mid(4).toInt()));
    EXPECT_EQ(outcome, expected) << c.what;
    EXPECT_EQ(code, c.codeAfter) << c.what;
    EXPECT_EQ(messages, c.messages) << c.what;
    EXPECT_EQ(picked, c.pickerCalls) << c.what;
    // When the picker was called it must have received the caller's own conditions; -1 stands for
    // a call without any.
    if (c.pickerCalls)
      EXPECT_EQ(pickedStates, c.params ? c.params->States : -1) << c.what;
  }
}

// Codes 1, 5 and 9 leave gaps, so stepping has to find the nearest existing code and cannot simply
// add or subtract one.
TEST_P(InvBatches, TheReportsLookUpAndStepThroughBatches) {
  const int one = batch(1), five = batch(5);
  batch(9);
  // Starting values that no look-up would return show that the outputs are really written, also on
  // failure, where code becomes 0 and the name empty.
  int code = -1, key = -1;
  QString name = QStringLiteral("x");
  TInvBatchesDD_DM& dm = RequireInvBatchesDD();
  EXPECT_TRUE(dm.GetBatchCode(five, code, name));
  EXPECT_EQ(code, 5);
  EXPECT_EQ(name, QStringLiteral("b5"));
  EXPECT_FALSE(dm.GetBatchInfo(99999, code, name));
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(name.isEmpty());
  // Stepping past either end finds nothing and clears both code and key. From 0, which is no
  // batch's code, forward gives the first batch and backward gives none.
  const struct {
    bool next;
    int from;
    bool found;
    int code;
  } steps[] = {
      {true, 1, true, 5},  {true, 5, true, 9},   {true, 9, false, 0},  {false, 9, true, 5},
      {false, 5, true, 1}, {false, 1, false, 0}, {false, 0, false, 0}, {true, 0, true, 1},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(dm.StepBatch(s.next, s.from, key, code), s.found) << s.next << " from " << s.from;
    EXPECT_EQ(code, s.code) << s.next << " from " << s.from;
    EXPECT_EQ(key, s.found ? keyOf(s.code) : 0) << s.next << " from " << s.from;
  }
  EXPECT_EQ(keyOf(1), one);
}

// The batch dialog on a list of the batches: insert and delete only; a
// batch written through it is stored.
TEST_P(InvBatches, TheBatchDialogKeepsInsertAndDeleteAndStoresTheBatch) {
  auto* list = Create<TMasterCDSFrame>(nullptr, RequireInvBatchesDD().dd_InvBatches, app->DCOMConn(),
                                       app->SingleZfdCDS(), 0, nullptr, nullptr, 3, -1, -1, -1, nullptr, true, false);
  TBatchParams params;
  TDataSetDef* main = list->DynCDS->GetDataSetDef(nullptr);
  params.States = bsNew | bsHasRem | bsNoRem;
  params.BuildSubQueries(main);
  auto* dlg = Create<TInvBatchDlgFrame>(list);
  QStringList shown;
  for (int i = 0; i < dlg->tb_Master->ButtonCount(); ++i)
    if (dlg->tb_Master->Buttons(i)->Visible())
      shown << dlg->tb_Master->Buttons(i)->Hint();
  // The count catches any further button left visible, which the two hint checks alone would miss.
  EXPECT_EQ(shown.size(), 3);
  EXPECT_TRUE(shown.contains(u8(SBatchInsertHint)));
  EXPECT_TRUE(shown.contains(u8(SBatchDeleteHint)));
  EXPECT_TRUE(dlg->btn_ApplyUpdates->Visible()) << "a typed batch can be saved";
  list->OpenData();
  // Hides the fixture's ds for the rest of this test; the rows here belong to the list frame.
  TOrvaCDS& ds = *list->DynCDS;
  ds.Append();
  ds.FieldByName(QStringLiteral("ib_Code"))->SetAsInteger(7);
  ds.FieldByName(QStringLiteral("ib_Date"))->SetAsDateTime(EncodeDate(2022, 3, 1));
  ds.FieldByName(QStringLiteral("ib_Name"))->SetAsString(u8("بچ هفتم"));
  ds.Post();
  // No separate save is called: Post alone must have brought the row into the table.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvBatches where ib_Code = 7")), 1);
  SaveScreenshot(dlg,
                 qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) + QStringLiteral("/InvBatchDlg.png"));
  // The dialog was created on the list, so it is freed first.
  dlg->Free();
  list->Free();
}

// The batch list under its parameters: the states chosen, the next code of
// a new batch, the picker returning the row chosen with Enter, and the
// rights of its rows.
TEST_P(InvBatches, TheBatchListPicksUnderItsParametersAndNumbersANewBatch) {
  threeBatches();
  RegisterBatchList();
  TBatchParams params;
  params.States = bsHasRem | bsNoRem;
  QStringList listed;
  int code = 3, key = 0;
  {
    ModalSteps steps;
    // Runs while the dialog is open. The rows have to be collected here, since the frame is looked
    // up in the dialog's own form.
    steps.Then([&](TCustomForm* form) {
      auto* f = form->findChild<TInvBatchReportCDSFrame*>();
      ASSERT_NE(f, nullptr);
      EXPECT_TRUE(f->btn_Select->Visible());
      // Walking the rows moves the cursor to the end, so the current code is kept and located
      // again; Enter would otherwise act on wherever the walk stopped.
      const int current = f->DynCDS->GetFieldInt(QStringLiteral("ib_Code"));
      for (f->DynCDS->First(); !f->DynCDS->Eof(); f->DynCDS->Next())
        listed << f->DynCDS->FieldByName(QStringLiteral("ib_Code"))->AsString();
      f->LocateNearestCode(current);
      // The key goes in by reference, and a frame that has handled it sets it to 0.
      quint16 enter = 13;
      f->FrameKeyDown(enter, 0);
      EXPECT_EQ(enter, 0);
    });
    EXPECT_TRUE(SelectBatchByDlg(&params, code, key));
  }
  EXPECT_EQ(listed, (QStringList{"2", "3"})) << "the new batch is not of the states asked";
  EXPECT_EQ(code, 3);
  EXPECT_EQ(key, keyOf(3));
  // Esc gives up the choice.
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* f = form->findChild<TInvBatchReportCDSFrame*>();
      ASSERT_NE(f, nullptr);
      quint16 esc = 27;
      f->FrameKeyDown(esc, 0);
    });
    // Differs from the 3 chosen above, so the check after Esc shows that a cancelled choice leaves
    // the caller's code alone.
    code = 2;
    EXPECT_FALSE(SelectBatchByDlg(nullptr, code, key));
  }
  EXPECT_EQ(code, 2);

  // The report on one batch, every state: a new batch takes the next code.
  params.States = bsNew | bsHasRem | bsNoRem;
  TInvBatchReportCDSFrame* list = OpenBatchReport(&params, keyOf(2));
  // Frees the frame when the test's scope is left by any path, including an exception from the
  // dataset.
  struct Free {
    TInvBatchReportCDSFrame* f;
    ~Free() { f->Free(); }
  } freeList{list};
  EXPECT_FALSE(list->btn_Select->Visible());
  EXPECT_EQ(list->DynCDS->GetFieldInt(QStringLiteral("ib_Code")), 2);
  list->DynCDS->Append();
  // The highest code so far is 3, so the appended row is offered 4 before anything is typed, and
  // it starts in state 0, new.
  EXPECT_EQ(list->DynCDS->GetFieldInt(QStringLiteral("ib_Code")), 4);
  EXPECT_EQ(list->DynCDS->GetFieldInt(QStringLiteral("ib_State")), 0);
  list->DynCDS->FieldByName(QStringLiteral("ib_Date"))->SetAsDateTime(EncodeDate(2022, 3, 1));
  list->DynCDS->FieldByName(QStringLiteral("ib_Name"))->SetAsString(QStringLiteral("b4"));
  list->DynCDS->Post();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvBatches where ib_Code = 4")), 1);
  // Without 395 the delete is refused before its question.
  withoutFacilities({395});
  {
    ModalSteps steps;
    // The only message allowed is the missing-right text. A second one would mean the delete
    // question was asked before the right was checked.
    steps.Answer(mrOk);
    EXPECT_THROW(list->DynCDS->Delete(), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{app->GetNoRightText(395)});
  }
  // An empty list gives the right back, so the same delete now gets as far as its question.
  withoutFacilities({});
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    list->DynCDS->Delete();
    EXPECT_EQ(steps.Messages, QStringList{u8("تاييد حذف بچ تحت مکاننما.")});
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvBatches where ib_Code = 4")), 0);
}

// The content page: at least one state, a single goods item's code
// resolved to its key, a warehouse when one is asked; the last year entry
// is every year.
TEST_P(InvBatches, TheContentPageChecksItsChoicesAndGivesThemBack) {
  auto* page = Create<TInvBatchesContentFrame>(nullptr);
  struct Free {
    TInvBatchesContentFrame* p;
    ~Free() { p->Free(); }
  } freePage{page};
  TBatchParams params;
  page->FromParams(params, false, true);
  EXPECT_TRUE(page->cb_New->Checked());
  EXPECT_TRUE(page->cb_HasRem->Checked());
  EXPECT_FALSE(page->edt_MatCode->Enabled());
  // Hides the fixture's refusal(): gives the message Validate() raises, or an empty text when the
  // choices pass.
  auto refusal = [&] {
    try {
      page->Validate();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  };
  // New and has-remainder were the only states ticked by the default parameters, so clearing both
  // leaves none.
  page->cb_New->SetChecked(false);
  page->cb_HasRem->SetChecked(false);
  EXPECT_EQ(refusal(), u8(SBatchStatesNotSet));
  page->cb_NoRem->SetChecked(true);
  page->rb_SingleStock->SetChecked(true);
  // Index -1 is a single warehouse asked for but not chosen. A state is ticked by now, so the
  // warehouse is what Validate() must complain of.
  page->cb_Stocks->SetItemIndex(-1);
  EXPECT_EQ(refusal(), u8(SBatchStockNotSet));
  page->cb_Stocks->SetItemIndex(0);
  page->rb_SingleMat->SetChecked(true);
  // Only the code is typed; the key expected in params.MatKey below has to come from the page's
  // own look-up.
  page->edt_MatCode->SetCode(QStringLiteral("1"));
  EXPECT_EQ(refusal(), QString());
  page->cb_FYs->SetItemIndex(page->cb_FYs->Items()->Count() - 1);
  page->ToParams(params);
  EXPECT_EQ(params.States, bsNoRem);
  EXPECT_EQ(params.MatKey, mat);
  EXPECT_EQ(params.MatCode, QStringLiteral("1"));
  EXPECT_EQ(params.StockKey, number(QStringLiteral("select st_Key from _Stocks")));
  EXPECT_FALSE(params.FYRestricted) << "the last entry: every year";
  // Locked: goods, states and year stay as the caller set them.
  params.LockedMode = true;
  // The no-remainder box stays disabled although the parameters now hold exactly that state:
  // locking fixes the choice, whatever it is.
  page->FromParams(params, false, true);
  EXPECT_FALSE(page->cb_NoRem->Enabled());
  EXPECT_FALSE(page->rb_AllMats->Enabled());
  EXPECT_FALSE(page->edt_MatCode->Enabled());
}

// Restricted to a fiscal year, a batch's remainder counts the lines of that
// year to its last day and hour; a batch whose lines all lie in another
// year has none, so no state lists it; all years count every line.
TEST_P(InvBatches, ARestrictedYearCountsItsOwnLinesToItsLastDay) {
  const TSysInf& inf = app->SysInf();
  // The year's bounds come from the system information, so the test does not assume where a fiscal
  // year begins. The last day is the day before the next start, with int() dropping any time of
  // day.
  const TDateTime start = inf.GetFiscalYearStartOf(EncodeDate(2022, 2, 1));
  const TDateTime lastDay = TDateTime(int(inf.NextFiscalYearStart(start)) - 1);
  const int inYear = batch(1), outside = batch(2);
  // The lines sit on the edges: 2 on the first day, 3 at about 21:36 on the last day (0.9 of a
  // day), 7 on the first day after, and 1 for the other batch on the day before the year starts.
  line(inYear, 0, 20000, start);
  line(inYear, 0, 30000, TDateTime(double(lastDay) + 0.9));  // late on the last day
  line(inYear, 0, 70000, TDateTime(int(lastDay) + 1));       // the next year's first day
  line(outside, 0, 10000, TDateTime(int(start) - 1));
  TBatchParams params;
  params.States = bsNew | bsHasRem | bsNoRem;
  // Reads params by reference and opens a new dataset each time, so changes made between calls
  // take effect.
  auto listed = [&] {
    openList(params, {"ib_Key", "ib_Code", "ib_Rem"});
    QStringList rows;
    for (ds->First(); !ds->Eof(); ds->Next())
      rows << ds->FieldByName(QStringLiteral("ib_Code"))->AsString() + QLatin1Char(':') +
                  ds->FieldByName(QStringLiteral("ib_Rem"))->AsString();
    return rows;
  };
  // Without a year 2 + 3 + 7 = 12. Restricted, batch 1 keeps 2 + 3 = 5 and batch 2 drops out even
  // though all three states are asked for.
  EXPECT_EQ(listed(), (QStringList{"1:12", "2:1"})) << "every year";
  params.FYRestricted = true;
  params.FYStartDate = start;
  EXPECT_EQ(listed(), QStringList{"1:5"});
  // Nor is the batch of another year's lines new.
  params.States = bsNew;
  // Batch 2 has no line within the year, but it does have one outside it, and new means having no
  // lines at all.
  EXPECT_EQ(listed(), QStringList{});
}

// Tests written with TEST_P run only for the parameters their suite is instantiated with, so the
// suite needs this line to run at all.
VIVUR_ACC_ROADS(InvBatches);

}  // namespace
