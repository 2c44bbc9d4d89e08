// The flat account trial balances over the balance window's read, on both
// backends, in process and over vivur-server: the rows and amounts of each
// kind against an independent GROUP BY of the voucher lines, the zeroed
// accounts summed into one green row (on screen and in the workbook), the
// summary voucher's debit and credit lines, the drill-downs to the
// sub-accounts and, through the ledgers' openers, to the ledger (a whole
// year's for eight columns), the free report's deletions, a deleted set,
// and the eight columns' groups.
#include "accounting/balances/ui/tests/BalanceBooks.h"
#include "client/Settings.h"
#include "core/DynamicDSP.h"
#include "platform/data/ConnectionBroker.h"

namespace {
using Rep4 = BalanceBooksTest;

// The sub-accounts' frame a drill-down docked under the main window, among
// its components from `from` on.
TAccBalRepFrame* subAccountsFrame(TComponent* host, int from = 0) {
  for (int i = from; i < host->ComponentCount(); ++i)
    if (auto* c = dynamic_cast<TAccBalRepFrame*>(host->Components(i)); c && c->Kind() == brkSubAccounts)
      return c;
  return nullptr;
}

}  // namespace

TEST_P(Rep4, GeneralAndOperationalBalancesEqualAGroupByPerPrefix) {
  open(0);
  // All rows: every account of the kind with turnover, totals balanced.
  auto* general = report<TRep4CDSFrame>(brkGeneral, conds(2));
  EXPECT_EQ(rows(general), groupBy(1, false));
  auto* leaves = report<TRep4CDSFrame>(brkOperational, conds(2));
  const auto got = rows(leaves);
  EXPECT_EQ(got, groupBy(0, true));
  int64_t deb = 0, cre = 0;
  for (const auto& [code, a] : got) {
    deb += a.deb;
    cre += a.cre;
  }
  EXPECT_EQ(deb, cre);
  EXPECT_EQ(deb, 4250000);
  EXPECT_EQ(general->RowDesc, u("تراز حسابهاي كل"));
  QVariant v;
  general->GetVirtualValue(101, v);
  EXPECT_EQ(v.toString(), window->ShownTexts().Period);
  shoot(leaves, "Rep4CDSFrame.png");
}

TEST_P(Rep4, AccountsWithoutRemainderGoIntoOneGreenRow) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  open(0);
  // Only rows with a remainder: the clearing account is summed into -2.
  auto* f = report<TRep4CDSFrame>(brkOperational, conds(0));
  auto got = rows(f);
  ASSERT_EQ(got.count(QStringLiteral("-2")), 1u);
  EXPECT_EQ(got[QStringLiteral("-2")].deb, 500000);
  EXPECT_EQ(got.count(QStringLiteral("103")), 0u);
  EXPECT_EQ(got.count(QStringLiteral("101")), 1u);
  // The zeroed-sum row takes no drill-down.
  f->DynCDS->Locate(QStringLiteral("acc_Key"), BalZeroedRowKey);
  EXPECT_TRUE(f->IsNotAccountRow());
  {
    ModalSteps none;
    f->btn_ViewClick(nullptr);
  }
  EXPECT_EQ(frames.size(), 1u);
  // Without the flag the row is not made.
  auto* plain = report<TRep4CDSFrame>(brkOperational, conds(0, false));
  EXPECT_EQ(rows(plain).count(QStringLiteral("-2")), 0u);

  QStringList files;
  SetExcelExportFolder(testkit::tempDir());
  SetOpenUrlHook([&files](const QUrl& url) {
    files << url.toLocalFile();
    return true;
  });
  ExportGridToExcel(f, f->GetMstGrid());
  SetOpenUrlHook(nullptr);
  SetExcelExportFolder(QString());
  ASSERT_EQ(files.size(), 1);
  const QJsonObject book = sheettest::ReadWorkbook(files[0]);
  ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
  const QJsonObject cells = book[QStringLiteral("sheets")].toArray()[0].toObject()[QStringLiteral("cells")].toObject();
  // Rows from 3 in the grid's order; exactly the zeroed-sum row is green.
  const QString green = QStringLiteral("C0DCC0");
  int greenRow = 0, greenRows = 0;
  for (auto it = cells.begin(); it != cells.end(); ++it)
    if (it.key().startsWith(QLatin1Char('B')) && it.value().toObject()[QStringLiteral("fill")].toString() == green) {
      ++greenRows;
      greenRow = it.key().mid(1).toInt();
    }
  EXPECT_EQ(greenRows, 1);
  int row = 3, zeroedRow = 0;
  for (f->DynCDS->First(); !f->DynCDS->Eof(); f->DynCDS->Next(), ++row)
    if (f->DynCDS->FieldByName(QStringLiteral("acc_Key"))->AsInteger() == BalZeroedRowKey)
      zeroedRow = row;
  EXPECT_EQ(greenRow, zeroedRow);
}

TEST_P(Rep4, TheSummaryVoucherListsADebitThenACreditLinePerGeneralAccount) {
  open(0);
  // No dialog: the summary voucher's conditions are its own.
  auto* f = report<TRep4CDSFrame>(brkSummaryVoucher, conds(2), false);
  std::vector<std::pair<QString, bool>> lines;
  TDynamicCDS* ds = f->DynCDS.get();
  for (ds->First(); !ds->Eof(); ds->Next())
    lines.emplace_back(ds->FieldByName(QStringLiteral("acc_Code"))->AsString(),
                       ds->FieldByName(QStringLiteral("oa_IsCre"))->AsBoolean());
  // Debit lines before credit lines; account 2 has no debit turnover, so
  // only its credit line stays.
  const std::vector<std::pair<QString, bool>> want{
      {QStringLiteral("1"), false}, {QStringLiteral("1"), true}, {QStringLiteral("2"), true}};
  EXPECT_EQ(lines, want);
  EXPECT_FALSE(f->btn_Filter->Visible());
  EXPECT_FALSE(f->btn_Delete->Visible());
  // It prints through the flat print of its kind.
  EXPECT_TRUE(f->btn_Print->Enabled());
  // The window's stored conditions are not the summary's.
  EXPECT_EQ(window->FlatConds.TreeCtrl, 0);
}

TEST_P(Rep4, DrillDownOpensTheSubAccountsAndRefusesALeaf) {
  open(0);
  auto* general = report<TRep4CDSFrame>(brkGeneral, conds(2));
  ASSERT_TRUE(general->DynCDS->Locate(QStringLiteral("acc_Code"), QStringLiteral("1")));
  general->DrillDown();
  // The sub-accounts' frame, docked under the main window.
  TAccBalRepFrame* sub = subAccountsFrame(host);
  ASSERT_NE(sub, nullptr);
  // Freed with the frame it was opened from.
  EXPECT_EQ(sub->ParentKey, group);
  EXPECT_TRUE(sub->pnl_Parent->Visible());
  const auto got = rows(sub);
  EXPECT_EQ(got.size(), 3u);
  EXPECT_EQ(got.at(QStringLiteral("101")), amounts(3750000, 0));
  // A leaf has no sub-accounts.
  ASSERT_TRUE(sub->DynCDS->Locate(QStringLiteral("acc_Code"), QStringLiteral("101")));
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(sub->DrillDown(), EAbort);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], u(SBalNoChildren));
}

// The sub-accounts opened from the summary voucher take the form chosen
// for the four-column flat reports; opened from another report, that
// report's own form.
TEST_P(Rep4, TheSummaryVouchersSubAccountsTakeTheFlatReportsForm) {
  open(0);
  constexpr int chosen = 4242;
  app->GetSettings()->SetUserFormDef(128, chosen, false);
  struct Restore {
    TAccCltApp* a;
    ~Restore() { a->GetSettings()->SetUserFormDef(128, 0, true); }
  } restore{app};
  auto subAccountsOf = [&](TAccBalRepFrame* from) -> TAccBalRepFrame* {
    EXPECT_TRUE(from->DynCDS->Locate(QStringLiteral("acc_Code"), QStringLiteral("1")));
    const int before = host->ComponentCount();
    from->DrillDown();
    return subAccountsFrame(host, before);
  };
  TAccBalRepFrame* fromSummary = subAccountsOf(report<TRep4CDSFrame>(brkSummaryVoucher, conds(2), false));
  ASSERT_NE(fromSummary, nullptr);
  EXPECT_EQ(fromSummary->ZfdNum(), chosen);
  EXPECT_EQ(fromSummary->ParentKey, group);
  EXPECT_EQ(rows(fromSummary).at(QStringLiteral("101")), amounts(3750000, 0));
  TAccBalRepFrame* fromGeneral = subAccountsOf(report<TRep4CDSFrame>(brkGeneral, conds(2)));
  ASSERT_NE(fromGeneral, nullptr);
  EXPECT_EQ(fromGeneral->ZfdNum(), 0);
}

// The chart of the sub-accounts (the button and Ctrl+F9): the registered
// chart gets the rows, the parent account's name and the frame's caption
// as titles, the period, and the account names and credit-side remainders
// as labels and values. The general accounts have no chart button.
TEST_P(Rep4, TheChartButtonChartsTheSubAccountsByNameAndRemainder) {
  struct Call {
    TDataSet* rows;
    QString subTitle, title, period, label, value;
    TChildFrame* frame;
  };
  std::vector<Call> calls;
  RegisterBalanceChart([&calls](TDataSet* rows, bool, const QString& subTitle, const QString& title,
                                const QString& period, TChildFrame* frame, const QString& label,
                                const QString& value) { calls.push_back({rows, subTitle, title, period, label, value, frame}); });
  struct Unregister {
    ~Unregister() { RegisterBalanceChart(nullptr); }
  } unregister;
  open(0);
  auto* general = report<TRep4CDSFrame>(brkGeneral, conds(2));
  EXPECT_FALSE(general->btn_Chart->Visible());
  ASSERT_TRUE(general->DynCDS->Locate(QStringLiteral("acc_Code"), QStringLiteral("1")));
  const QString parentName = general->DynCDS->FieldByName(QStringLiteral("acc_Name"))->AsString();
  general->DrillDown();
  TAccBalRepFrame* sub = subAccountsFrame(host);
  ASSERT_NE(sub, nullptr);
  ASSERT_TRUE(sub->btn_Chart->Visible());
  sub->btn_ChartClick(nullptr);
  quint16 key = 0x78;
  sub->FrameKeyDown(key, 1u << ssCtrl);
  EXPECT_EQ(key, 0);
  ASSERT_EQ(calls.size(), 2u);
  for (const Call& c : calls) {
    EXPECT_EQ(c.rows, sub->DynCDS.get());
    EXPECT_EQ(c.frame, sub);
    EXPECT_EQ(c.title, parentName);
    EXPECT_EQ(c.subTitle, sub->Caption());
    EXPECT_EQ(c.period, window->ShownTexts().Period);
    EXPECT_EQ(c.label, QStringLiteral("acc_Name"));
    EXPECT_EQ(c.value, QStringLiteral("acc_RemCrePositive"));
  }
}

TEST_P(Rep4, TheViewButtonOnALeafOpensTheLedgerThroughItsOpener) {
  open(0);
  std::vector<TTransMDRepDrill> opened;
  SetTransMDRepOpener(tmmAccLedger, [&](const TTransMDRepDrill& d) { opened.push_back(d); });
  auto* f = report<TRep4CDSFrame>(brkOperational, conds(2));
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("acc_Code"), QStringLiteral("102")));
  f->btn_ViewClick(nullptr);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].MasterKey, bank);
  EXPECT_EQ(opened[0].ArtParams, &window->ArtParams());
  // The main window's question for the account, and the ledger message.
  TMessage m{tmmAskAccKey};
  f->WndProc(m);
  EXPECT_EQ(m.Result, bank);
  TMessage ledger{tmmAccLedger};
  f->WndProc(ledger);
  EXPECT_EQ(ledger.Result, 1);
  // Items without a registered report are hidden; the ledger's shows.
  f->menu_Display->DoPopup();
  EXPECT_TRUE(f->mi_AccLedger->Visible());
  EXPECT_FALSE(f->mi_AccDoc->Visible());
  SetTransMDRepOpener(tmmAccLedger, nullptr);
  f->menu_Display->DoPopup();
  EXPECT_FALSE(f->mi_AccLedger->Visible());
}

TEST_P(Rep4, DeletedFindingsOfTheFreeReportComeBackOnRefresh) {
  open(0);
  auto* f = report<TRep4CDSFrame>(brkFree, conds(2));
  const int before = f->DynCDS->RecordCount();
  ASSERT_GT(before, 1);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    f->DynCDS->First();
    f->DynCDS->Delete();
  }
  EXPECT_EQ(f->DynCDS->RecordCount(), before - 1);
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
  f->RefreshData(false);
  EXPECT_EQ(f->DynCDS->RecordCount(), before);
  // Other kinds refuse silently.
  auto* leaves = report<TRep4CDSFrame>(brkOperational, conds(2));
  const int n = leaves->DynCDS->RecordCount();
  EXPECT_THROW(leaves->DynCDS->Delete(), EAbort);
  EXPECT_EQ(leaves->DynCDS->RecordCount(), n);
}

TEST_P(Rep4, ADeletedSetIsRefused) {
  open(0);
  auto* f = Create<TRep4CDSFrame>(brkSet, window, window, 0);
  frames.push_back(f);
  TBalRowConds c = conds(2);
  c.SetKey = 987654;
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(f->SetParams(c), EAbort);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], u(SBalSetDeleted));
}

TEST_P(Rep4, EightColumnsAddUpAndDrillWithTheYearToThePeriodsEnd) {
  open(1);
  auto* f = report<TRep8CDSFrame>(brkOperational, conds(2));
  TDynamicCDS* ds = f->DynCDS.get();
  auto money = [ds](const QString& n) {
    TField* fl = ds->FieldByName(n);
    return fl->IsNull() ? int64_t(0) : fl->AsCurrency().raw();
  };
  const auto four = groupBy(0, true);
  int seen = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const QString code = ds->FieldByName(QStringLiteral("acc_Code"))->AsString();
    // Opening, before the period and within it make the end.
    for (const char* side : {"Deb", "Cre"}) {
      auto group = [&](int g) { return money(QStringLiteral("acc_%1%2").arg(QLatin1String(side)).arg(g)); };
      EXPECT_EQ(group(1) + group(2) + group(4), group(5)) << code.toStdString() << side;
    }
    // Group 5 is the four-column balance of everything up to the end.
    EXPECT_EQ(money(QStringLiteral("acc_Deb5")), four.at(code).deb) << code.toStdString();
    EXPECT_EQ(money(QStringLiteral("acc_Cre5")), four.at(code).cre) << code.toStdString();
    ++seen;
  }
  EXPECT_EQ(seen, int(four.size()));
  std::vector<TTransMDRepDrill> opened;
  SetTransMDRepOpener(tmmAccLedger, [&](const TTransMDRepDrill& d) { opened.push_back(d); });
  ASSERT_TRUE(ds->Locate(QStringLiteral("acc_Code"), QStringLiteral("101")));
  f->btn_ViewClick(nullptr);
  ASSERT_EQ(opened.size(), 1u);
  // A cumulative copy, not the window's own parameters.
  EXPECT_NE(opened[0].ArtParams, &window->ArtParams());
  TArtParams want;
  want.AssignCumulative(window->ArtParams());
  EXPECT_EQ(opened[0].ArtParams->GetStartDate(), want.GetStartDate());
  EXPECT_EQ(opened[0].ArtParams->GetEndDate(), want.GetEndDate());
}

TEST_P(Rep4, TheWindowOpensItsFlatReportsThroughTheRegisteredOpeners) {
  RegisterBalanceReports();
  open(0);
  for (int item : {0, 1, 2, 3, 4, 10})
    EXPECT_NE(FindBalanceOpener(window, item, false), nullptr) << item;
  EXPECT_EQ(FindBalanceOpener(window, 6, false), nullptr);
}

VIVUR_ACC_ROADS(Rep4);

// The server judges a read of the balance definitions by the window's
// facility, whatever the client checked: 225 for four columns, 227 for
// eight, and 572 besides for the summary of receipts, payments and balance,
// which has an id of its own.
TEST_P(Rep4, TheServerReadsTheBalanceDefinitionsOnlyWithTheWindowsFacility) {
  // Frames without a window: the read alone, no calculation.
  struct Case {
    int cols8;
    std::vector<int> denied;
    bool reads;
  } cases[] = {{0, {}, true}, {0, {FacBal4Center}, false}, {1, {FacBal4Center}, true}, {1, {FacBal8Center}, false}};
  for (const Case& c : cases) {
    withoutRights(c.denied);
    auto* f = c.cols8 ? static_cast<TAccBalRepFrame*>(Create<TRep8CDSFrame>(brkOperational, nullptr, nullptr, 0))
                      : static_cast<TAccBalRepFrame*>(Create<TRep4CDSFrame>(brkOperational, nullptr, nullptr, 0));
    frames.push_back(f);
    f->SetParams(conds(2));
    bool read = true;
    try {
      f->OpenData();
    } catch (const Exception&) {
      read = false;
    }
    EXPECT_EQ(read, c.reads) << c.cols8 << " " << (c.denied.empty() ? 0 : c.denied[0]);
    if (read) {
      EXPECT_GT(f->DynCDS->RecordCount(), 0);
    }
  }
  // The summary's definition asks for 572 besides 227.
  auto summaryReads = [this] {
    TDynamicCDS ds;
    ds.ProviderName = QString::fromLatin1(TheDSPName);
    ds.SetDataDef(Bal8BaseDD().dd_RcvPayInh);
    ds.AppServer = app->DCOMConn();
    try {
      ds.Open();
    } catch (const Exception&) {
      return false;
    }
    return ds.RecordCount() == 0;
  };
  withoutRights({});
  EXPECT_TRUE(summaryReads());
  withoutRights({FacRcvPayInh});
  EXPECT_FALSE(summaryReads());
  EXPECT_NE(DDIdRcvPayInh, DDIdAccBase8);
  EXPECT_EQ(Bal8BaseDD().dd_RcvPayInh->DDId, DDIdRcvPayInh);
  EXPECT_EQ(Bal8BaseDD().dd_AccBase->DDId, DDIdAccBase8);
  EXPECT_EQ(Bal4BaseDD().dd_AccBase->DDId, DDIdAccBase4);
}

TEST_P(Rep4, ASetReportStepsThroughTheSetsByTheirOrder) {
  open(0);
  auto set = [this](const char* name, int order, std::vector<int> accounts) {
    conn->execute(QStringLiteral("insert into _AccSets (as_Name, as_Order) values (?, ?)"),
                  {DbValue(u(name)), DbValue(order)});
    const int key = number(QStringLiteral("select max(as_Key) from _AccSets"));
    int line = 0;
    for (int acc : accounts)
      conn->execute(QStringLiteral("insert into _AccSetLines (asl_SetKey, asl_AccKey, asl_Order) values (?, ?, ?)"),
                    {DbValue(key), DbValue(acc), DbValue(++line)});
    return key;
  };
  const int first = set("نقد", 1, {cash, bank});
  set("سرمايه", 2, {owner});
  TBalRowConds c = conds(2);
  c.SetKey = first;
  auto* f = report<TRep4CDSFrame>(brkSet, c);
  EXPECT_EQ(f->SetName, u("نقد"));
  EXPECT_TRUE(f->pnl_SetName->Visible());
  EXPECT_EQ(rows(f).size(), 2u);
  EXPECT_EQ(rows(f).at(QStringLiteral("101")), amounts(3750000, 0));
  f->btn_NextSetClick(nullptr);
  EXPECT_EQ(f->SetName, u("سرمايه"));
  EXPECT_EQ(rows(f).size(), 1u);
  EXPECT_EQ(rows(f).at(QStringLiteral("201")), amounts(0, 2500000));
  // No set after the last one: the set stays.
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(f->btn_NextSetClick(nullptr), EAbort);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], u(SBalNoNextSet));
  EXPECT_EQ(f->SetName, u("سرمايه"));
}
