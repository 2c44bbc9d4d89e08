// The description search on both backends, in process and over HTTP: each
// correctness check over prepared lines lists exactly the faulty ones; the
// search text, amounts and account pattern as the user types them (a quote
// is an ordinary character); the joins each search needs and no more; the
// dialog's checks; removing rows from the list and printing what is left;
// the print facilities; and the main menu's command.
#include "GridSrchFrame.h"
#include "ModalSteps.h"
#include "TransListFixture.h"
#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/TransSrch.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/SimpleColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ParentForm.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

// Runs the search frame over the fixture's ledger lines and compares the descriptions it lists
// with the expected labels. A test plants its faults or values with direct updates, open() then
// builds a frame from a TTransSrchParams and reads it, and shown() turns the rows into a sorted
// list. Updates have to come before open(), since the frame lists the rows as it read them. The
// frame pointer is shared by helpers and tests: open() frees the previous frame and TearDown the
// last one. Tests that meet a modal window queue their answers in ModalSteps before the call that
// opens it.
class TransSrchTest : public TransListReportTest {
 protected:
  // The frame goes first, while what the fixture has set up is still there for it.
  void TearDown() override {
    if (frame)
      frame->Free();
    TransListReportTest::TearDown();
  }
  // Table, assignments and key column are spliced into the statement as text; the values are
  // bound. They fill the question marks of the assignments in order, and the key is appended last
  // because its mark stands last, in the where clause.
  void set(const char* table, const char* assignments, const char* keyColumn, int keyValue,
           const QVector<DbValue>& values = {}) {
    QVector<DbValue> all = values;
    all << DbValue(keyValue);
    conn->execute(QStringLiteral("update %1 set %2 where %3 = ?")
                      .arg(QLatin1String(table), QLatin1String(assignments), QLatin1String(keyColumn)),
                  all);
  }
  // The year's accounting lines are L1 (101, detail 1001 at level 1), L2
  // (1_1), L3 (101, detail 1002 at level 2) and L6 (101). Each check finds
  // the faults below.
  void prepareChecks() {
    // All the faults are committed before a search runs, because a reader on another connection
    // would see none of them until then.
    conn->beginTransaction();
    const int acc101 = Accs.at(QStringLiteral("101")), acc11 = Accs.at(QStringLiteral("1_1"));
    const int d1001 = Dets.at(QStringLiteral("1001")), d1002 = Dets.at(QStringLiteral("1002"));
    // 101 relates "10" at level 1 (1001 belongs) and "20" at level 2 (1002
    // does not).
    for (const auto& [det, level] : {std::pair{QStringLiteral("10"), 1}, std::pair{QStringLiteral("20"), 2}})
      conn->execute(QStringLiteral("insert into _AccDetRel (adr_AccKey, adr_DetKey, adr_Level) values (?, ?, ?)"),
                    {acc101, Dets.at(det), level});
    conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (1, 'c1'), (2, 'c2')"));
    conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (1, 'u1')"));
    // Reads the first column of the first row: the keys of the new rows are looked up rather than
    // assumed.
    auto num = [&](const char* sql) {
      auto r = conn->query(QString::fromLatin1(sql));
      r->next();
      return r->value(0).toInt();
    };
    const int c1 = num("select cu_Num from _CurrUnits where cu_Code = 1");
    const int c2 = num("select cu_Num from _CurrUnits where cu_Code = 2");
    const int u1 = num("select ut_Num from _Units where ut_Code = 1");
    // Currencies: 101 requires c1 (L1 keeps it, L6 does not); 1_1 takes none.
    set("_Accs", "acc_CurrState = 1, acc_DefaultCurr = ?", "acc_Key", acc101, {c1});
    set("_Transes", "tr_Curr = ?", "tr_Key", key("L1"), {c1});
    set("_Transes", "tr_Curr = ?", "tr_Key", key("L2"), {c1});
    set("_Transes", "tr_Curr = ?", "tr_Key", key("L6"), {c2});
    // Units: 101 takes none, L3 has one.
    set("_Transes", "tr_Unit = ?", "tr_Key", key("L3"), {u1});
    // Sides: 101 takes credits only; L3 is a credit. 1001 takes credits only.
    set("_Accs", "acc_TransCtrl = 4", "acc_Key", acc101);
    set("_Transes", "tr_Deb = 0, tr_Cre = 10000", "tr_Key", key("L3"));
    set("_Dets", "det_TransCtrl = 4", "det_Key", d1001);
    set("_Dets", "det_TransCtrl = 4", "det_Key", d1002);
    // Blocked: the account 1_1 and the detail 1002.
    set("_Accs", "acc_Blocked = 1", "acc_Key", acc11);
    set("_Dets", "det_Blocked = 1", "det_Key", d1002);
    // 101's pattern makes level 1 and line tag 2 mandatory; L1 has both.
    conn->execute(
        QStringLiteral("insert into _AccGovPats (ap_Code, ap_Name, ap_ManDets, ap_TransManTags) "
                       "values (1, 'p', 1, 2)"));
    set("_Accs", "acc_GovPatKey = ?", "acc_Key", acc101, {num("select ap_Key from _AccGovPats")});
    set("_Transes", "tr_Tag2 = 5", "tr_Key", key("L1"));
    conn->commit();
  }
  // Builds a fresh frame for each search. The parameters and the two fields are set before
  // RunReport, which does the reading; shown() depends on tr_Desc being among the fields in use.
  TTransSrchCDSFrame* open(const TTransSrchParams& search) {
    if (frame)
      frame->Free();
    frame = Create<TGridSrchFrame>();
    frame->GetParams().ArtParams().Assign(*yearParams());
    frame->SetSearchParams(search, -1);
    for (const char* name : {"tr_Key", "tr_Desc"})
      frame->MainDSD->UseFieldByName(QString::fromLatin1(name), true);
    frame->RunReport(false, false);
    return frame;
  }
  // Sorting makes the result independent of the order of the rows, so expected lists have to be
  // written in sorted order too. The walk leaves the cursor past the last row.
  QStringList shown() {
    QStringList labels;
    TDynamicCDS* ds = frame->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      labels << ds->FieldByName(QStringLiteral("tr_Desc"))->AsString();
    labels.sort();
    return labels;
  }
  // Null until a frame is opened and owned by the test from then on. A pointer kept from an
  // earlier open() is dead after the next one.
  TTransSrchCDSFrame* frame = nullptr;
};

TEST_P(TransSrchTest, EachCheckListsExactlyTheFaultyLines) {
  prepareChecks();
  struct Case {
    // levels is a bit mask with bit 0 for detail level 1: 0b10 asks for level 2 alone, 31 for all
    // five levels.
    int kind, levels;
    QStringList faulty;
  };
  // One set of prepared lines serves all the cases. With levels 1 and 2 asked for, tscDetNeeded
  // lists L1 for its missing level 2, L3 for its missing level 1 and L6 for both; with level 2
  // alone L3 drops out, because it carries 1002 there. At level 1 alone tscAccDetRel and
  // tscDetBlocked list nothing, since 1001 belongs under "10" and is not blocked.
  const Case cases[] = {
      {tscNone, 31, {"L1", "L2", "L3", "L6"}},
      {tscAccDetRel, 0b11, {"L3"}},
      {tscAccDetRel, 0b01, {}},
      {tscDetNeeded, 0b11, {"L1", "L3", "L6"}},
      {tscDetNeeded, 0b10, {"L1", "L6"}},
      {tscCurr, 0, {"L2", "L6"}},
      {tscUnit, 0, {"L3"}},
      {tscAccDebCre, 0, {"L1", "L6"}},
      {tscDetDebCre, 0b11, {"L1"}},
      {tscAccBlocked, 0, {"L2"}},
      {tscDetBlocked, 0b10, {"L3"}},
      {tscDetBlocked, 0b01, {}},
      {tscManDets, 0, {"L3", "L6"}},
      {tscManTags, 0, {"L3", "L6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("kind %1 levels %2").arg(c.kind).arg(c.levels).toStdString());
    TTransSrchParams p;
    p.CheckKind = c.kind;
    p.DetLevels = c.levels;
    open(p);
    // Whole lists are compared, so a sound line listed by mistake fails the case just as a missed
    // fault does.
    EXPECT_EQ(shown(), c.faulty);
  }
}

TEST_P(TransSrchTest, EachSearchJoinsOnlyWhatItNeeds) {
  struct Case {
    int kind, levels;
    const char* pattern;
    std::vector<const char*> joined;
  };
  // The mask 0b101 must bring in d1 and d3 but not d2. tscManDets joins no details even with all
  // five levels set, and an account pattern without a check needs the account alone.
  const Case cases[] = {
      {tscNone, 31, "", {}},
      {tscNone, 31, "10%", {"_Accs ac"}},
      {tscDetNeeded, 31, "", {}},
      {tscAccDetRel, 0b101, "", {"_Dets d1", "_Dets d3"}},
      {tscManDets, 31, "", {"_Accs ac", "_AccGovPats"}},
      {tscManTags, 0, "", {"_Accs ac", "_AccGovPats"}},
      {tscDetBlocked, 0b10, "", {"_Dets d2"}},
  };
  // Both presence and absence are checked against this list. A join that is not named here can
  // appear in a search unnoticed, so a new one has to be added.
  const QStringList all = {"_Accs ac", "_Dets d1", "_Dets d2", "_Dets d3", "_Dets d4", "_Dets d5", "_AccGovPats"};
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("kind %1").arg(c.kind).toStdString());
    TTransSrchParams p;
    p.CheckKind = c.kind;
    p.DetLevels = c.levels;
    p.AccCodePat = QString::fromLatin1(c.pattern);
    open(p);
    // The statement the server ran reads only the joins asked for.
    const QString from = frame->MainDSD->GetFromClause();
    for (const QString& j : all) {
      const bool wanted = std::find_if(c.joined.begin(), c.joined.end(),
                                       [&](const char* n) { return j == QLatin1String(n); }) != c.joined.end();
      // The spaces on both sides make the match a whole table and alias, not the beginning of a
      // longer name.
      EXPECT_EQ(from.contains(QLatin1String(" ") + j + QLatin1String(" ")), wanted) << j.toStdString() << "\n"
                                                                                    << from.toStdString();
    }
  }
}

TEST_P(TransSrchTest, TheTextAmountsAndPatternSelectAsTyped) {
  set("_Transes", "tr_Desc = ?", "tr_Key", key("L3"), {QStringLiteral("O'Neil 50%")});
  set("_Transes", "tr_Desc = ?", "tr_Key", key("L6"), {QStringLiteral("O'Neil")});
  set("_Transes", "tr_Deb = ?", "tr_Key", key("L6"), {DbValue(Currency::fromRaw(50000000))});
  set("_Transes", "tr_Deb = 0, tr_Cre = 10000", "tr_Key", key("L3"));
  struct Case {
    const char* text;
    qint64 st, end;
    int amountKind;
    const char* pattern;
    QStringList found;
  };
  // Bounds are raw Currency values, and a zero bound does not limit. The lower bound 10000000
  // leaves only L6, whose debit was raised to 50000000; the same number as upper bound leaves the
  // other three. Kind 1 keeps credits, which is L3 alone. Kind 0 keeps debits, so with "10%" L3 is
  // dropped although its account 101 matches, while L2 falls to the pattern because it stands on
  // 1_1.
  const Case cases[] = {
      {"O'Neil", 0, 0, 2, "", {"O'Neil", "O'Neil 50%"}},
      {"50%", 0, 0, 2, "", {"O'Neil 50%"}},
      // A typed "_" stands for any one character.
      {"O_Neil", 0, 0, 2, "", {"O'Neil", "O'Neil 50%"}},
      {"'; delete from _Transes; --", 0, 0, 2, "", {}},
      {"", 10000000, 0, 2, "", {"O'Neil"}},
      {"", 0, 10000000, 2, "", {"L1", "L2", "O'Neil 50%"}},
      {"", 0, 0, 1, "", {"O'Neil 50%"}},
      {"", 0, 0, 0, "10%", {"L1", "O'Neil"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TTransSrchParams p;
    p.SrchStr = QString::fromLatin1(c.text);
    p.StAmount = Currency::fromRaw(c.st);
    p.EndAmount = Currency::fromRaw(c.end);
    p.AmountKind = c.amountKind;
    p.AccCodePat = QString::fromLatin1(c.pattern);
    open(p);
    EXPECT_EQ(shown(), c.found);
  }
  // An empty result for the delete text could also come from an emptied table, so the rows are
  // counted directly in the database.
  auto rows = conn->query(QStringLiteral("select count(*) from _Transes"));
  ASSERT_TRUE(rows->next());
  EXPECT_GT(rows->value(0).toInt(), 4) << "nothing was deleted";
}

TEST_P(TransSrchTest, TheDialogPageChecksAndCaptionsTheRange) {
  auto* dlg = Create<TTransSrchDlg>(nullptr);
  // Frees the dialog on every way out of the test, including an exception from one of the calls
  // below.
  struct Free {
    TComponent* c;
    ~Free() { c->Free(); }
  } free{dlg};
  TTransSrchDlgFrame* f = dlg->Content;
  // The page is filled from default parameters first, so what is read back later comes from the
  // values typed here.
  TTransSrchParams p;
  f->WriteControls(p, false, true, 0);
  // Start 1000 alone: the lower bound and its caption with the typed text.
  f->edt_StAmount->SetText(QStringLiteral("1000"));
  EXPECT_NO_THROW(f->Validate());
  int form = 0;
  f->ReadControls(p, form);
  EXPECT_EQ(form, -1);
  EXPECT_EQ(p.StAmount, Currency::fromInt64(1000));
  EXPECT_EQ(p.EndAmount, Currency());
  // The expected caption takes its number from the edit rather than from the literal, so it holds
  // whatever form the control gives the typed digits.
  EXPECT_EQ(p.AmountRangeCaption, QString::fromUtf8("بزرگتر يا مساوي %1").arg(f->edt_StAmount->GetText()));
  QString where;
  // The empty end was read as a zero Currency, and zero adds no upper condition to the where.
  p.BuildWhere(where);
  EXPECT_TRUE(where.contains(QLatin1String(">= cast(")));
  EXPECT_FALSE(where.contains(QLatin1String("<=")));
  // 5000 to 1000 is refused.
  f->edt_StAmount->SetText(QStringLiteral("5000"));
  f->edt_EndAmount->SetText(QStringLiteral("1000"));
  // The failure line is reached only if Validate returns. Comparing the message tells this refusal
  // from the one about levels further down.
  try {
    f->Validate();
    ADD_FAILURE() << "a reversed range";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8(SSrchAmountRange));
  }
  // The start is still 5000. Without clearing the end, the reversed range would remain and could
  // be refused in place of the missing level.
  f->edt_EndAmount->SetText(QString());
  // Kind 8 needs a level; kind 3 does not.
  for (int l = 0; l < 5; ++l)
    f->cb_VTDetNum->SetChecked(l, false);
  // The check constant is used as the item index, so the items of the list have to stay in the
  // order of the check kinds.
  f->cb_VTKind->SetItemIndex(tscDetBlocked);
  // The test calls the change handler itself before it looks at whether the level list is enabled.
  f->cb_VTKindChange(f->cb_VTKind);
  EXPECT_TRUE(f->cb_VTDetNum->Enabled());
  try {
    f->Validate();
    ADD_FAILURE() << "kind 8 without levels";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8(SSrchNoLevel));
  }
  f->cb_VTKind->SetItemIndex(tscCurr);
  // The handler has not been called for this kind and no level is checked, so Validate has to
  // accept it from the kind alone, not from the state of the level list.
  EXPECT_NO_THROW(f->Validate());
  f->cb_VTKind->SetItemIndex(tscAccBlocked);
  f->cb_VTKindChange(f->cb_VTKind);
  EXPECT_FALSE(f->cb_VTDetNum->Enabled());
  // The check caption names the chosen levels.
  TTransSrchParams six;
  six.CheckKind = tscDetDebCre;
  // Bits 0 and 2 are set, which the caption must name as levels 1 and 3. The caption is not read
  // until UpdateTexts has run.
  six.DetLevels = 0b101;
  six.UpdateTexts();
  EXPECT_TRUE(six.CheckCaption.endsWith(QString::fromUtf8(" (در تفصيليهاي 1 - 3)"))) << six.CheckCaption.toStdString();
}

// Three marked rows leave the list; the print of the list leaves them out;
// a new read brings them back.
TEST_P(TransSrchTest, RemovedRowsStayOutOfThePrintUntilTheNextRead) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  // The column set is stored and made the user's choice for this kind before open(), because the
  // frame loads its design during RunReport.
  const int num =
      StoreColumnSet(*conn, TransSrchKind, "TSimpleTemplate",
                     SimpleColumnSetDfm(TransSrchDD_DM->dsd_TransList, 11, {{"tr_Desc", 60}, {"tr_Key", 20}}));
  app->GetSettings()->SetUserMDDef(TransSrchKind, num, false);
  open(TTransSrchParams());
  static_cast<TGridSrchFrame*>(frame)->AttachGrid();
  TZfdDBGrid* grid = frame->GetMstGrid();
  for (const char* label : {"L1", "L3", "L6"}) {
    // Marking applies to the current row, so each row is located first. The marks add up, which
    // the question's count of 3 confirms.
    ASSERT_TRUE(frame->DynCDS->Locate(QStringLiteral("tr_Desc"), QString::fromLatin1(label)));
    grid->SelectedRows()->SetCurrentRowSelected(true);
  }
  {
    ModalSteps modal;
    // The answer is queued before the click, since the question appears and is answered while
    // btn_DeleteClick is still running.
    modal.Answer(mrYes);
    frame->btn_DeleteClick(nullptr);
    ASSERT_EQ(modal.Messages.size(), 1);
    EXPECT_TRUE(modal.Messages[0].startsWith(QString::fromUtf8("تاييد حذف 3 سطر")));
  }
  EXPECT_EQ(shown(), QStringList{"L2"});
  EXPECT_EQ(frame->DynCDS->ChangeCount(), 0) << "nothing is sent to the server";
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  TPrnTemplate* run = frame->CreatePrnTemplate();
  // The guard holds a reference to the pointer, not a copy: it frees what run holds at the end,
  // and nothing if run has become null by then.
  struct Free {
    TPrnTemplate*& t;
    ~Free() {
      if (t)
        t->Free();
    }
  } free{run};
  // The mode is chosen before the template is prepared. pmList prints the list as it stands on the
  // screen, which is what must lack the removed rows.
  frame->PrintMode = TTransSrchCDSFrame::pmList;
  frame->PreparePrnTemplate(run);
  const QString pdf = testkit::tempDir() + QStringLiteral("/transsrch.pdf");
  // An old file is removed first, so that the file found after the run can only come from this
  // print.
  QFile::remove(pdf);
  run->Report->PrinterSettings()->PrintToFile = true;
  run->Report->PrinterSettings()->OutputFileName = pdf;
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QString text = cupsqueue::PdfPageTexts(pdf).join(QString());
  // Finding L2 proves that the rows were printed at all; the absence checks below would also pass
  // on a blank page.
  EXPECT_TRUE(text.contains(QLatin1String("L2"))) << text.toStdString();
  for (const char* gone : {"L1", "L3", "L6"})
    EXPECT_FALSE(text.contains(QLatin1String(gone))) << gone;
  // A new read brings them back.
  frame->RefreshData(true);
  EXPECT_EQ(shown(), (QStringList{"L1", "L2", "L3", "L6"}));
}

// The print menu's second item prints a report with conditions of its own:
// its dialog shows the search's values, without the form choice.
TEST_P(TransSrchTest, TheReportPrintShowsTheSearchInItsDialog) {
  const int num =
      StoreColumnSet(*conn, TransSrchKind, "TSimpleTemplate",
                     SimpleColumnSetDfm(TransSrchDD_DM->dsd_TransList, 11, {{"tr_Desc", 60}, {"tr_Key", 20}}));
  app->GetSettings()->SetUserMDDef(TransSrchKind, num, false);
  TTransSrchParams p;
  p.SrchStr = QStringLiteral("L");
  open(p);
  ASSERT_NE(frame->mi_PrintReport, nullptr);
  ModalSteps modal;
  // The step runs inside the Click below, once the dialog is open. Its modal result of mrCancel
  // closes the dialog, so the test needs no printer.
  modal.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TTransSrchPrnDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetText(), QString::fromUtf8(STransSrchPrnDlgCaption));
    EXPECT_EQ(d->Content->edt_SrchStr->GetText(), QStringLiteral("L"));
    EXPECT_FALSE(d->Content->cb_Zfd->Visible());
    form->SetModalResult(mrCancel);
  });
  frame->mi_PrintReport->Click();
  // The mode chosen by the menu item stays in place after the dialog is cancelled.
  EXPECT_EQ(frame->PrintMode, TTransSrchCDSFrame::pmReport);
}

TEST_P(TransSrchTest, TheSearchAndItsPrintNeedTheirFacilities) {
  if (holdsEveryRight())
    GTEST_SKIP() << "in process the tests run as root, who holds every right";
  // Each facility is taken away in turn: the print template needs both the search's and the
  // print's own.
  for (int missing : {FacTransSrch, FacTransSrchPrint}) {
    SCOPED_TRACE(missing);
    withoutFacilities({missing});
    ModalSteps modal;
    // The refusal shows one message, answered here, and then ends the call with EAbort.
    modal.Answer(mrOk);
    EXPECT_THROW(Create<TTransSrchPrnTmpl>(nullptr, TransSrchDD_DM->dd_TransList, 0), EAbort);
    EXPECT_EQ(modal.Messages.size(), 1);
  }
  withoutFacilities({FacTransSrch});
  ModalSteps modal;
  modal.Answer(mrOk);
  EXPECT_THROW(ShowTransSrch(), EAbort);
  // A refused search must leave no frame of its class behind in the host.
  EXPECT_EQ(host->FindFrame(&TTransSrchCDSFrame::StaticClassInfo(), QVariant()), nullptr);
}

TEST_P(TransSrchTest, TheMenuEntryOpensTheSearchThroughItsDialog) {
  set("_Transes", "tr_Desc = ?", "tr_Key", key("L3"), {QStringLiteral("O'Neil")});
  ModalSteps steps;
  // The step is queued first because ShowTransSrch opens the dialog and returns only after it has
  // closed.
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TTransSrchDlg*>(form);
    ASSERT_NE(d, nullptr);
    // The text starts with a quote and matches in the middle of "O'Neil", so it has to come
    // through the dialog unchanged.
    d->Content->edt_SrchStr->SetText(QStringLiteral("'Nei"));
    d->btn_OK->Click();
  });
  ShowTransSrch();
  auto* f = dynamic_cast<TTransSrchCDSFrame*>(host->FindFrame(&TTransSrchCDSFrame::StaticClassInfo(), QVariant()));
  ASSERT_NE(f, nullptr);
  // The host's frame is handed to the member so that TearDown frees it like one made by open().
  frame = f;
  QVariant text;
  f->GetTitleValue(11, text);
  EXPECT_EQ(text.toString(), QStringLiteral("'Nei"));
}

VIVUR_CDSFRAME_ROADS(TransSrchTest);
