// The posting patterns' definition module on both backends, in process and
// over vivur-server: a pattern with its main accounts and rules read and
// written through dd_MatFinPats, the rules' check list, the code check,
// the captions, and the flags that ask for a detail level.
#include "InvBaseFixture.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/MatFinPatsCDSFrame.h"
#include "inventory/base/ui/MatFinPatsDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "server/AccTreeProcs.h"
#include "ui/framework/RecNumLocateDlg.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QCoreApplication>

namespace {

// Shared ground for the tests below: open() hands out a client data set on the patterns' provider,
// and each row the server refuses leaves its message in refusals. A test therefore reads refusals
// after ApplyUpdates to learn whether the save went through, and counts rows with SQL to see what
// was really stored.
class MatFinPats : public InvBaseTest {
 protected:
  // The patterns with their rules, every field of the three definitions.
  std::unique_ptr<TDynamicCDS> open() {
    // The reconcile handler keeps a pointer to the test object, so the returned data set must not
    // outlive the test; the tests hold it in a local variable.
    auto ds = std::make_unique<TDynamicCDS>();
    ds->AppServer = app->DCOMConn();
    ds->ProviderName = QString::fromLatin1(TheDSPName);
    ds->SetDataDef(RequireMatFinPatsDD().dd_MatFinPats);
    // A refused row is noted and its change cancelled, so the client falls back to the values it
    // had read and the row is not sent again by the next save.
    ds->OnReconcileError = [this](TClientDataSet*, EReconcileError& e, TUpdateKind, TReconcileAction& a) {
      refusals << e.message();
      a = TReconcileAction::raCancel;
    };
    ds->Open();
    return ds;
  }
  // Messages add up over several saves; a test that expects a refusal and then a success has to
  // clear the list in between.
  QStringList refusals;
};

TEST_P(MatFinPats, TheCheckListShowsIssuesWithTheirReturns) {
  TMatFinPatsDD_DM& dm = RequireMatFinPatsDD();
  TDDField* f = dm.dsd_MatFinPatOppRules->FindField(QStringLiteral("mfpor_TransKinds"));
  ASSERT_NE(f, nullptr);
  // The position in this list is the bit number in mfpor_TransKinds, so item 6 is stored as 1 << 6
  // = 64. With 31 items the highest bit is 30, which still fits a positive 32-bit integer.
  ASSERT_EQ(f->PickList()->Count(), 31);
  EXPECT_EQ(f->PickList()->Strings(6), InvArtKindName(6, true) + u8(" (و برگشت)"));
  EXPECT_EQ(f->PickList()->Strings(0), InvArtKindName(0, true));
  EXPECT_EQ(f->PickList()->Strings(30), InvArtKindName(39, true));
  // Several kinds may share one item: 18, 30 and 6 all answer bit 6, which is the item whose
  // caption carries the returns suffix. Kinds 36 and 51 have no item and answer -1, which must not
  // be used as a shift count.
  const struct { int kind, item; } cases[] = {{18, 6}, {30, 6}, {23, 11}, {6, 6}, {36, -1}, {51, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(dm.GetTransKindRuleBit(c.kind), c.item) << c.kind;
  EXPECT_EQ(dm.GetStockRelKindCaption(1), u8("انحراف خريد"));
  // A kind or method outside the known ones gives an empty caption rather than an error; the same
  // is checked with -1 for the price method below.
  EXPECT_EQ(dm.GetStockRelKindCaption(3), QString());
  EXPECT_EQ(dm.GetPriceMethodCaption(4), u8("شناسايي ويژه"));
  EXPECT_EQ(dm.GetPriceMethodCaption(-1), QString());
}

TEST_P(MatFinPats, APatternIsWrittenWithItsMainAccountsAndRulesAndDeletedWithThem) {
  // The main account row has to name an account, so one is put into the account tree first and its
  // key kept for mfpst_AccKey.
  const int acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 1}, {"acc_name", "stock"}});
  auto ds = open();
  ds->Append();
  ds->FieldByName(QStringLiteral("mfp_Code"))->SetAsInteger(1);
  ds->FieldByName(QStringLiteral("mfp_Name"))->SetAsString(u8("كالاي تجاري"));
  ds->FieldByName(QStringLiteral("mfp_PriceMethod"))->SetAsInteger(0);
  ds->FieldByName(QStringLiteral("mfp_HasStd"))->SetAsBoolean(false);
  // The pattern is posted before rows are appended to its nested sets, so these rows have a
  // finished master row to belong to.
  ds->Post();
  TDataSet* stock = TOrvaCDS::FindNestedDataSet(ds.get(), QStringLiteral("MatFinPatStockDS"));
  TDataSet* rules = TOrvaCDS::FindNestedDataSet(ds.get(), QStringLiteral("MatFinPatOppRulesDS"));
  ASSERT_NE(stock, nullptr);
  ASSERT_NE(rules, nullptr);
  stock->Append();
  stock->FieldByName(QStringLiteral("mfpst_AccKey"))->SetAsInteger(acc);
  stock->FieldByName(QStringLiteral("mfpst_Kind"))->SetAsInteger(0);
  stock->FieldByName(QStringLiteral("mfpst_UseStockDet"))->SetAsBoolean(false);
  stock->FieldByName(QStringLiteral("mfpst_ErrorOnNoStockDet"))->SetAsBoolean(false);
  stock->FieldByName(QStringLiteral("mfpst_UseCenterDet"))->SetAsBoolean(false);
  stock->FieldByName(QStringLiteral("mfpst_ErrorOnNoCenterDet"))->SetAsBoolean(false);
  stock->Post();
  // Both rules are posted with order 0, which leaves their place to the server.
  for (int i = 0; i < 2; ++i) {
    rules->Append();
    rules->FieldByName(QStringLiteral("mfpor_Order"))->SetAsInteger(0);
    rules->FieldByName(QStringLiteral("mfpor_TransKinds"))->SetAsInteger(1 << 6);
    for (const char* f : {"mfpor_Estimated", "mfpor_UseLastTrans", "mfpor_UseCenterDet", "mfpor_ErrorOnNoCenterDet"})
      rules->FieldByName(QString::fromLatin1(f))->SetAsBoolean(false);
    rules->Post();
  }
  // One call sends the pattern together with its nested rows; nothing was saved before it. With 0
  // as the limit no error is tolerated.
  ds->ApplyUpdates(0);
  ASSERT_TRUE(refusals.isEmpty()) << refusals.join('|').toStdString();
  const int pat = number(QStringLiteral("select mfp_Key from _MatFinPats where mfp_Code = 1"));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatFinPatStock where mfpst_MatFinPatKey = ?"), {DbValue(pat)}),
            1);
  // Both orders are folded into one number: orders 1 and 2 give 1 * 10 + 2 = 12. Two rules both
  // placed at 1 would give 11, and orders left at 0 would give 0.
  EXPECT_EQ(number(QStringLiteral("select min(mfpor_Order) * 10 + max(mfpor_Order) from _MatFinPatOppRules "
                                  "where mfpor_MatFinPatKey = ?"),
                   {DbValue(pat)}),
            12)
      << "the server placed the two new rules one after the other";
  // Read again, the pattern brings its rows.
  ds->Close();
  // Reopening fetches the rows from the server, so what follows checks stored data and not the
  // client's own copy. The nested set is looked up anew for the same reason.
  ds->Open();
  TDataSet* stockAgain = TOrvaCDS::FindNestedDataSet(ds.get(), QStringLiteral("MatFinPatStockDS"));
  ASSERT_NE(stockAgain, nullptr);
  EXPECT_EQ(stockAgain->FieldByName(QStringLiteral("mfpst_AccKey"))->AsInteger(), acc);
  // Deleting the pattern leaves no row of it.
  ds->Delete();
  ds->ApplyUpdates(0);
  ASSERT_TRUE(refusals.isEmpty()) << refusals.join('|').toStdString();
  // Counts cannot be negative, so a sum of 0 means that each of the three tables is empty.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatFinPats")) +
                number(QStringLiteral("select count(*) from _MatFinPatStock")) +
                number(QStringLiteral("select count(*) from _MatFinPatOppRules")),
            0);
}

TEST_P(MatFinPats, APatternCodeIsValidatedAndAZeroRefused) {
  conn->execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (3, 'p')"));
  TMatFinPatsDD_DM& dm = RequireMatFinPatsDD();
  int code = 3, key = 0;
  // For a code that exists the check fills in the pattern's key; key starts at 0, so the
  // comparison below shows that it was written.
  dm.ValidateFinPatCode(code, key);
  EXPECT_EQ(key, number(QStringLiteral("select mfp_Key from _MatFinPats")));
  // Zero is refused with an exception that carries the message, while the unknown code 8 further
  // down asks the user first.
  code = 0;
  QString refused;
  try {
    dm.ValidateMatFinPatCode(code, key);
  } catch (const Exception& e) {
    refused = e.message();
  }
  EXPECT_EQ(refused, u8(SMatFinPatCodeMissing));
  code = 8;
  ModalSteps steps;
  // The answer is queued before the call, because the question is modal and the call does not
  // return until it is answered.
  steps.Answer(mrNo);
  // Answering No ends in EAbort, the silent exception, and the typed code stays 8 for the user to
  // correct.
  EXPECT_THROW(dm.ValidateMatFinPatCode(code, key), EAbort);
  EXPECT_EQ(steps.Messages, QStringList{u8(SMatFinPatCodeUnknown)});
  EXPECT_EQ(code, 8);
}

TEST_P(MatFinPats, TheUseDetailFlagsSetAndClearTheirLevel) {
  auto ds = open();
  ds->Append();
  ds->FieldByName(QStringLiteral("mfp_Code"))->SetAsInteger(1);
  ds->FieldByName(QStringLiteral("mfp_Name"))->SetAsString(QStringLiteral("p"));
  ds->FieldByName(QStringLiteral("mfp_PriceMethod"))->SetAsInteger(0);
  ds->FieldByName(QStringLiteral("mfp_HasStd"))->SetAsBoolean(false);
  TDataSet* rules = TOrvaCDS::FindNestedDataSet(ds.get(), QStringLiteral("MatFinPatOppRulesDS"));
  ASSERT_NE(rules, nullptr);
  ds->Post();
  rules->Append();
  // ApplyUseDetFlag works on a client data set while the lookup returns the base type. The cast is
  // unchecked and relies on the nested sets of a client data set being client data sets
  // themselves.
  auto* cds = static_cast<TClientDataSet*>(rules);
  TField* flag = rules->FieldByName(QStringLiteral("mfpor_UseCenterDet"));
  TField* level = rules->FieldByName(QStringLiteral("mfpor_CenterDetNum"));
  TField* error = rules->FieldByName(QStringLiteral("mfpor_ErrorOnNoCenterDet"));
  flag->SetAsBoolean(true);
  // The helper is called by hand after each change of the flag, as no screen is attached here. It
  // reads the flag and adjusts the two fields named: on with a null level gives 1, on with level 3
  // keeps 3, off sets the level to null and the error flag to false.
  ApplyUseDetFlag(cds, flag, "mfpor_CenterDetNum", "mfpor_ErrorOnNoCenterDet", true);
  EXPECT_EQ(level->AsInteger(), 1) << "on with an empty level: level 1";
  level->SetAsInteger(3);
  error->SetAsBoolean(true);
  ApplyUseDetFlag(cds, flag, "mfpor_CenterDetNum", "mfpor_ErrorOnNoCenterDet", true);
  EXPECT_EQ(level->AsInteger(), 3) << "a level given stays";
  flag->SetAsBoolean(false);
  ApplyUseDetFlag(cds, flag, "mfpor_CenterDetNum", "mfpor_ErrorOnNoCenterDet", true);
  EXPECT_TRUE(level->IsNull());
  EXPECT_FALSE(error->AsBoolean());
  // The rule being edited is dropped before its pattern. ApplyUpdates is never called in this
  // test, so nothing reaches the database.
  rules->Cancel();
  ds->Cancel();
}

// The main accounts need 388 and the rules 389, whatever the client let
// through: the server judges each nested row by its own list.
TEST_P(MatFinPats, TheMainAccountsAndRulesHaveTheirOwnFacilities) {
  const int acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 1}, {"acc_name", "stock"}});
  conn->execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (1, 'p')"));
  // Only 388 is taken away, and before the data set is opened; 389 stays, so the same user must
  // fail on the main account and succeed on the rule.
  withoutFacilities({388});
  auto ds = open();
  TDataSet* stock = TOrvaCDS::FindNestedDataSet(ds.get(), QStringLiteral("MatFinPatStockDS"));
  TDataSet* rules = TOrvaCDS::FindNestedDataSet(ds.get(), QStringLiteral("MatFinPatOppRulesDS"));
  ASSERT_NE(stock, nullptr);
  ASSERT_NE(rules, nullptr);
  stock->Append();
  stock->FieldByName(QStringLiteral("mfpst_AccKey"))->SetAsInteger(acc);
  stock->FieldByName(QStringLiteral("mfpst_Kind"))->SetAsInteger(0);
  for (const char* f :
       {"mfpst_UseStockDet", "mfpst_ErrorOnNoStockDet", "mfpst_UseCenterDet", "mfpst_ErrorOnNoCenterDet"})
    stock->FieldByName(QString::fromLatin1(f))->SetAsBoolean(false);
  stock->Post();
  // -1 sets no limit on errors, so the refusal arrives through the reconcile handler and is
  // collected in refusals.
  ds->ApplyUpdates(-1);
  EXPECT_FALSE(refusals.isEmpty());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatFinPatStock")), 0);
  // Whatever is left of the refused main account is dropped from the change log; otherwise it
  // could travel with the rule and spoil the second half of the test.
  ds->CancelUpdates();
  refusals.clear();
  rules->Append();
  // Bit 0 alone, that is the first item of the check list.
  rules->FieldByName(QStringLiteral("mfpor_TransKinds"))->SetAsInteger(1);
  for (const char* f : {"mfpor_Estimated", "mfpor_UseLastTrans", "mfpor_UseCenterDet", "mfpor_ErrorOnNoCenterDet"})
    rules->FieldByName(QString::fromLatin1(f))->SetAsBoolean(false);
  rules->FieldByName(QStringLiteral("mfpor_Order"))->SetAsInteger(0);
  rules->Post();
  ds->ApplyUpdates(-1);
  EXPECT_TRUE(refusals.isEmpty()) << refusals.join('|').toStdString();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatFinPatOppRules")), 1);
}

// Rules moved up and down read back in their new order; a move whose
// second save is refused leaves both rules as they were.
TEST_P(MatFinPats, RulesMoveInOneSave) {
  conn->execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (1, 'p')"));
  const int pat = number(QStringLiteral("select mfp_Key from _MatFinPats"));
  // Each rule's text names the place it started from, so the texts read in order of mfpor_Order
  // show every move.
  for (int order : {1, 2, 3})
    conn->execute(QStringLiteral("insert into _MatFinPatOppRules (mfpor_MatFinPatKey, mfpor_Order, mfpor_TransKinds, "
                                 "mfpor_TransDesc) values (?, ?, 1, ?)"),
                  {DbValue(pat), DbValue(order), DbValue(QStringLiteral("r%1").arg(order))});
  // Reads the database and not the client's rows, so a move that only changed the screen would not
  // pass.
  auto stored = [&] {
    QStringList out;
    auto cur = conn->query(QStringLiteral("select mfpor_TransDesc from _MatFinPatOppRules order by mfpor_Order"));
    while (cur->next())
      out << cur->value(0).toString();
    return out.join(QLatin1Char(' '));
  };
  auto ds = open();
  // Every post is saved at once, as the screen's list does. A move changes two rules and must
  // reach the server as one save, so MoveOppRule may not leave this setting changed; that is
  // checked after the moves.
  ds->AutoApply = true;
  auto* rules =
      static_cast<TClientDataSet*>(TOrvaCDS::FindNestedDataSet(ds.get(), QStringLiteral("MatFinPatOppRulesDS")));
  ASSERT_NE(rules, nullptr);
  ASSERT_EQ(rules->RecordCount(), 3);
  rules->First();
  EXPECT_FALSE(MoveOppRule(rules, true)) << "the first rule up does nothing";
  rules->Last();
  EXPECT_FALSE(MoveOppRule(rules, false)) << "the last rule down does nothing";
  EXPECT_EQ(stored(), QStringLiteral("r1 r2 r3"));
  // The last rule goes up: r3 changes places with r2, giving r1 r3 r2. Then the first goes down:
  // r1 changes places with r3, giving r3 r1 r2, so r1 now holds order 2 and r2 order 3.
  rules->Last();
  EXPECT_TRUE(MoveOppRule(rules, true));
  EXPECT_EQ(stored(), QStringLiteral("r1 r3 r2"));
  rules->First();
  EXPECT_TRUE(MoveOppRule(rules, false));
  EXPECT_EQ(stored(), QStringLiteral("r3 r1 r2"));
  EXPECT_TRUE(ds->AutoApply) << "the list saves every post at once again";
  // Another user renumbers the moved rule meanwhile: its save, the second
  // of the two, is refused, and the rule above keeps its order too.
  ds->Close();
  ds->Open();
  rules = static_cast<TClientDataSet*>(TOrvaCDS::FindNestedDataSet(ds.get(), QStringLiteral("MatFinPatOppRulesDS")));
  // Sorted by order, Last() is the rule with the highest order, r2; the assertion after it guards
  // that assumption.
  rules->SetIndexFieldNames(QStringLiteral("mfpor_Order"));
  rules->Last();
  ASSERT_EQ(rules->FieldByName(QStringLiteral("mfpor_TransDesc"))->AsString(), QStringLiteral("r2"));
  // Written past the client, which still believes r2 has order 3. The order must be changed after
  // the reopening, or the client would simply read the 9 and nothing would clash.
  conn->execute(QStringLiteral("update _MatFinPatOppRules set mfpor_Order = 9 where mfpor_TransDesc = 'r2'"));
  refusals.clear();
  EXPECT_FALSE(MoveOppRule(rules, true));
  EXPECT_FALSE(refusals.isEmpty());
  // The move would have given r1 order 3 and r2 order 2. Finding r1 still at 2 shows that the
  // first save was undone together with the refused second one, and the 9 of the other user is not
  // overwritten.
  EXPECT_EQ(number(QStringLiteral("select mfpor_Order from _MatFinPatOppRules where mfpor_TransDesc = 'r1'")), 2);
  EXPECT_EQ(number(QStringLiteral("select mfpor_Order from _MatFinPatOppRules where mfpor_TransDesc = 'r2'")), 9);
  // The client keeps no half of the move waiting either; a leftover change would be sent with the
  // next save.
  EXPECT_EQ(rules->ChangeCount(), 0);
}

// The screen: a new pattern and its rules take their defaults, a rule's
// open warehouse range is stored empty and the server places it; a main
// account that asks for the warehouse's detail names its level.
TEST_P(MatFinPats, TheScreenAddsAPatternWithItsRules) {
  const int acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 1}, {"acc_name", "stock"}});
  TMatFinPatsCDSFrame* list = OpenMatFinPatsList(-1);
  // Frees the frame when the test's scope ends, also when a failed ASSERT returns early. The tests
  // below that keep their list open to the end use the same guard.
  struct Free {
    TMatFinPatsCDSFrame* f;
    ~Free() { f->Free(); }
  } free{list};
  list->DynCDS->Append();
  // The table is empty, so the code proposed for the first pattern is 1.
  EXPECT_EQ(list->DynCDS->FieldByName(QStringLiteral("mfp_Code"))->AsInteger(), 1);
  EXPECT_EQ(list->DynCDS->FieldByName(QStringLiteral("mfp_PriceMethod"))->AsInteger(), 0);
  EXPECT_FALSE(list->DynCDS->Modified()) << "an untouched new pattern is no change";
  list->DynCDS->FieldByName(QStringLiteral("mfp_Name"))->SetAsString(u8("كالاي ساخته شده"));
  list->DynCDS->Post();
  // The list may already have saved on Post; only changes still waiting are sent here.
  if (list->DynCDS->ChangeCount() > 0)
    list->DynCDS->ApplyUpdates(0);
  ASSERT_EQ(number(QStringLiteral("select count(*) from _MatFinPats")), 1);
  TClientDataSet* rules = list->RulesCDS();
  ASSERT_NE(rules, nullptr);
  for (int i = 0; i < 2; ++i) {
    rules->Append();
    EXPECT_EQ(rules->FieldByName(QStringLiteral("mfpor_Order"))->AsInteger(), 0);
    rules->FieldByName(QStringLiteral("mfpor_TransKinds"))->SetAsInteger(1 << 6);
    // Zero stands for an open end of the warehouse range on the screen. The query below expects
    // null for both ends in both rules.
    rules->FieldByName(QStringLiteral("mfpor_StStockCode"))->SetAsInteger(0);
    rules->FieldByName(QStringLiteral("mfpor_EndStockCode"))->SetAsInteger(0);
    rules->Post();
    if (list->DynCDS->ChangeCount() > 0)
      list->DynCDS->ApplyUpdates(0);
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatFinPatOppRules where mfpor_StStockCode is null and "
                                  "mfpor_EndStockCode is null")),
            2)
      << "codes 0 and 0 are stored as nulls";
  // Both rules were posted with order 0; two distinct values show that the server gave each its
  // own place.
  EXPECT_EQ(number(QStringLiteral("select count(distinct mfpor_Order) from _MatFinPatOppRules")), 2);
  TClientDataSet* stock = list->StockCDS();
  ASSERT_NE(stock, nullptr);
  stock->Append();
  stock->FieldByName(QStringLiteral("mfpst_AccKey"))->SetAsInteger(acc);
  stock->FieldByName(QStringLiteral("mfpst_Kind"))->SetAsInteger(0);
  stock->FieldByName(QStringLiteral("mfpst_UseStockDet"))->SetAsBoolean(true);
  // Unlike in the flag test above, nothing is called by hand: setting the field on the screen's
  // data set is enough to fill the level.
  EXPECT_EQ(stock->FieldByName(QStringLiteral("mfpst_StockDetNum"))->AsInteger(), 1) << "turned on: level 1";
  // Emptying the level while the flag stays on makes the row contradictory, and Post has to refuse
  // it with the message for a missing level.
  stock->FieldByName(QStringLiteral("mfpst_StockDetNum"))->Clear();
  QString refused;
  try {
    stock->Post();
  } catch (const Exception& e) {
    refused = e.message();
  }
  EXPECT_EQ(refused, u8(SUseStockDetNoLevel));
  // The refused Post leaves the row in insert state, so it is cancelled before the frame is drawn
  // and freed.
  stock->Cancel();
  // At its form's size, with the pattern's lists below it.
  list->window()->resize(780, 560);
  // Lets the resize reach the layout before the picture is taken. The picture goes to
  // VIVUR_SCREENSHOT_DIR, or to the temporary directory when that is not set; its content is not
  // compared.
  QCoreApplication::processEvents();
  SaveScreenshot(list,
                 qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) + QStringLiteral("/MatFinPats.png"));
}

// The rule operations of the list and of the rule's dialog: a jump by
// number from either end, numbers outside the rules ignored; the dialog's
// Cancel drops the rule's edit, OK saves it; the pattern's own dialog is
// on the pattern row.
TEST_P(MatFinPats, TheRulesJumpAndTheirDialogSettlesTheRule) {
  conn->execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (1, 'p')"));
  const int pat = number(QStringLiteral("select mfp_Key from _MatFinPats"));
  for (int order : {1, 2, 3})
    conn->execute(QStringLiteral("insert into _MatFinPatOppRules (mfpor_MatFinPatKey, mfpor_Order, mfpor_TransKinds, "
                                 "mfpor_TransDesc) values (?, ?, 1, ?)"),
                  {DbValue(pat), DbValue(order), DbValue(QStringLiteral("r%1").arg(order))});
  TMatFinPatsCDSFrame* list = OpenMatFinPatsList(-1);
  struct Free {
    TMatFinPatsCDSFrame* f;
    ~Free() { f->Free(); }
  } free{list};
  ASSERT_NE(list->DlgFrame, nullptr);
  ASSERT_NE(list->StockDlgFrame, nullptr);
  ASSERT_NE(list->RulesDlgFrame, nullptr);
  TClientDataSet* rules = list->RulesCDS();
  ASSERT_NE(rules, nullptr);
  ASSERT_EQ(rules->RecordCount(), 3);
  // Options is a bit mask and dgEditing a bit number, hence the shift.
  EXPECT_FALSE(list->dbg_Rules->Options() & (1u << dgEditing)) << "the rules are picked whole at first";
  // Reads through the variable rules at each call, so it gives the text of the rule the cursor is
  // on at that moment.
  auto desc = [&] { return rules->FieldByName(QStringLiteral("mfpor_TransDesc"))->AsString(); };
  // number, counted from the end, expected rule (from the first)
  const struct {
    int number;
    bool fromEnd;
    const char* rule;
  } jumps[] = {{2, false, "r2"}, {1, true, "r3"}, {0, false, "r1"}, {5, false, "r1"}, {4, true, "r1"}};
  for (const auto& j : jumps) {
    rules->First();
    QString count;
    ModalSteps steps;
    // The step runs while the dialog is open and the click below has not returned yet; it fills in
    // the dialog and sets the result that closes it.
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TRecNumLocateDlg*>(f);
      ASSERT_NE(d, nullptr);
      count = d->lbl_RecCount->Caption();
      d->PageCtrl->SetActivePage(d->ts_JumpAbs);
      d->edt_RecNum->SetAsInteger(j.number);
      d->rg_CountType->SetItemIndex(j.fromEnd ? 1 : 0);
      f->SetModalResult(mrOk);
    });
    list->btn_ORJumpClick(nullptr);
    EXPECT_EQ(count, u8("تعداد سطرها: 3"));
    EXPECT_EQ(desc(), QString::fromLatin1(j.rule)) << j.number << (j.fromEnd ? " from the end" : "");
  }
  rules->First();
  // Cancel has to come first: it must leave r1 in place, and only then does OK turn the text into
  // "changed". After either, the rule is back in browse state with no edit open.
  for (TModalResult result : {mrCancel, mrOk}) {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      rules->Edit();
      rules->FieldByName(QStringLiteral("mfpor_TransDesc"))->SetAsString(QStringLiteral("changed"));
      f->SetModalResult(result);
    });
    list->btn_OREditByDlgClick(nullptr);
    EXPECT_EQ(rules->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(desc(), result == mrCancel ? QStringLiteral("r1") : QStringLiteral("changed"));
    if (list->DynCDS->ChangeCount() > 0)
      list->DynCDS->ApplyUpdates(0);
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatFinPatOppRules where mfpor_TransDesc = 'changed'")), 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatFinPatOppRules where mfpor_TransDesc = 'r1'")), 0)
      << "OK saved the first rule, Cancel before it left it";
  QString shownCode;
  ModalSteps steps;
  // The code is read while the dialog is open, to show that it stands on the pattern's row; Cancel
  // then leaves the pattern alone.
  steps.Then([&](TCustomForm* f) {
    shownCode = list->DynCDS->FieldByName(QStringLiteral("mfp_Code"))->AsString();
    f->SetModalResult(mrCancel);
  });
  list->btn_EditByDlgClick(nullptr);
  EXPECT_EQ(shownCode, QStringLiteral("1"));
}

// A re-read keeps the main account the cursor was on; each grid's pop-up
// menu offers its own tool bar.
TEST_P(MatFinPats, ARereadKeepsTheCurrentMainAccount) {
  const int acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 1}, {"acc_name", "stock"}});
  conn->execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (1, 'p')"));
  const int pat = number(QStringLiteral("select mfp_Key from _MatFinPats"));
  // The three main accounts share one account and differ only in their kind, so the kind tells
  // which row the cursor is on.
  for (int kind : {0, 1, 2})
    conn->execute(QStringLiteral("insert into _MatFinPatStock (mfpst_MatFinPatKey, mfpst_Kind, mfpst_AccKey, "
                                 "mfpst_UseStockDet, mfpst_ErrorOnNoStockDet, mfpst_UseCenterDet, "
                                 "mfpst_ErrorOnNoCenterDet) values (?, ?, ?, 0, 0, 0, 0)"),
                  {DbValue(pat), DbValue(kind), DbValue(acc)});
  TMatFinPatsCDSFrame* list = OpenMatFinPatsList(-1);
  struct Free {
    TMatFinPatsCDSFrame* f;
    ~Free() { f->Free(); }
  } free{list};
  TClientDataSet* stock = list->StockCDS();
  ASSERT_NE(stock, nullptr);
  ASSERT_EQ(stock->RecordCount(), 3);
  stock->Last();
  ASSERT_EQ(stock->FieldByName(QStringLiteral("mfpst_Kind"))->AsInteger(), 2);
  list->RefreshData(false);
  // The nested set is asked for again after the re-read instead of trusting the old pointer. The
  // cursor must still be on kind 2; a cursor reset to the first row would show 0.
  stock = list->StockCDS();
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(stock->FieldByName(QStringLiteral("mfpst_Kind"))->AsInteger(), 2) << "the re-read went back to the first";
  for (TZfdDBGrid* grid : {list->dbg_Pats, list->dbg_Stock, list->dbg_Rules})
    EXPECT_NE(grid->PopupMenu(), nullptr) << grid->Name().toStdString();
  EXPECT_NE(list->dbg_Rules->PopupMenu(), list->dbg_Stock->PopupMenu());
}

// Ins on the main accounts' grid adds a main account in its dialog, as the
// detail tool bar's insert button does: the dialog's row is saved with the
// pattern; Cancel leaves none.
TEST_P(MatFinPats, InsOnTheMainAccountsOpensANewOneInItsDialog) {
  const int acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 1}, {"acc_name", "stock"}});
  conn->execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (1, 'p')"));
  TMatFinPatsCDSFrame* list = OpenMatFinPatsList(-1);
  struct Free {
    TMatFinPatsCDSFrame* f;
    ~Free() { f->Free(); }
  } free{list};
  // A hidden window cannot take the keyboard focus, and the key handler is to be tried with the
  // main accounts' grid focused.
  list->window()->show();
  // Focuses the grid, hands the Ins key (45) to the frame and returns what is left of it. The
  // handler takes the key by reference and sets it to 0 when it has used it.
  const auto ins = [&] {
    list->window()->activateWindow();
    list->dbg_Stock->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->dbg_Stock->Focused());
    quint16 key = 45;
    list->FrameKeyDown(key, 0);
    return key;
  };
  // Cancel runs first and must leave the table empty; OK then stores one row. The other way round,
  // the count after Cancel would already be 1.
  for (TModalResult result : {mrCancel, mrOk}) {
    bool opened = false;
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      opened = true;
      TClientDataSet* stock = list->StockCDS();
      EXPECT_EQ(stock->State(), TDataSetState::dsInsert);
      // Only the round that ends with OK fills the row; the fields not set here are left to the
      // screen's defaults.
      if (result == mrOk) {
        stock->FieldByName(QStringLiteral("mfpst_AccKey"))->SetAsInteger(acc);
        stock->FieldByName(QStringLiteral("mfpst_Kind"))->SetAsInteger(0);
      }
      f->SetModalResult(result);
    });
    EXPECT_EQ(ins(), 0) << "the key was taken";
    EXPECT_TRUE(opened) << "Ins opened no dialog";
    if (list->DynCDS->ChangeCount() > 0)
      list->DynCDS->ApplyUpdates(0);
    EXPECT_EQ(number(QStringLiteral("select count(*) from _MatFinPatStock")), result == mrOk ? 1 : 0);
  }
  EXPECT_EQ(number(QStringLiteral("select mfpst_AccKey from _MatFinPatStock")), acc);
}

// The save (F2, the tool bar's button) of the list or of a main account's
// dialog takes the main account being typed with it: the row is stored,
// not dropped when its dialog closes.
TEST_P(MatFinPats, TheSaveTakesTheMainAccountBeingTyped) {
  const int acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 1}, {"acc_name", "stock"}});
  conn->execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (1, 'p')"));
  TMatFinPatsCDSFrame* list = OpenMatFinPatsList(-1);
  struct Free {
    TMatFinPatsCDSFrame* f;
    ~Free() { f->Free(); }
  } free{list};
  // Both savers are handled through their base class. Each stores its own row, the list with kind
  // 0 and the dialog's frame with kind 1, so the final count is 2 only if both saves took the row.
  for (TBaseCDSFrame* saver : std::initializer_list<TBaseCDSFrame*>{list, list->StockDlgFrame}) {
    TClientDataSet* stock = list->StockCDS();
    stock->Append();
    stock->FieldByName(QStringLiteral("mfpst_AccKey"))->SetAsInteger(acc);
    stock->FieldByName(QStringLiteral("mfpst_Kind"))->SetAsInteger(saver == list ? 0 : 1);
    // Post is deliberately not called: the row is still being typed, and ApplyUpdates has to post
    // it itself before saving.
    ASSERT_EQ(stock->State(), TDataSetState::dsInsert);
    EXPECT_TRUE(saver->ApplyUpdates());
    EXPECT_EQ(list->StockCDS()->State(), TDataSetState::dsBrowse);
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatFinPatStock where mfpst_AccKey = ") + QString::number(acc)),
            2);
}

TEST_P(MatFinPats, WithoutFullUseThePatternsAreReadOnlyButStillPicked) {
  conn->execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (1, 'a'), (12, 'b')"));
  // The level is lowered before the list is opened; the list then comes up read-only, with
  // inserting and moving rules switched off.
  setInventoryLevel(2);
  TMatFinPatsCDSFrame* list = OpenMatFinPatsList(-1);
  EXPECT_TRUE(list->DynCDS->ReadOnly);
  EXPECT_FALSE(list->btn_Insert->Enabled());
  EXPECT_FALSE(list->btn_ORMoveUp->Enabled());
  // Freed by hand instead of by a guard, so the list is gone before the picking dialog opens.
  list->Free();
  // 1234 belongs to neither pattern. OK without touching anything in the dialog picks pattern 12,
  // and both arguments are overwritten with its key and code.
  int key = 0, code = 1234;
  ModalSteps steps;
  steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
  EXPECT_TRUE(SelectMatFinPatByDlg(key, code));
  EXPECT_EQ(code, 12);
  EXPECT_EQ(key, number(QStringLiteral("select mfp_Key from _MatFinPats where mfp_Code = 12")));
}

// TEST_P bodies run only for the parameters their suite is instantiated with, so this line has to
// stay and carry the fixture's name.
VIVUR_ACC_ROADS(MatFinPats);

}  // namespace
