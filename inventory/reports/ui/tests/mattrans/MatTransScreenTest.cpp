// The goods card's screen on both backends, in process and over
// vivur-server, on receipts and issues of two goods items at two centres:
// its rows against independent statements over the same lines (the date
// order, the row before the range painted money green, the running
// remainders), stepping between goods and past the last, a centre's row
// drilled down into its lines, the sheet and the main window's questions
// of the current line, the openers' facility.
#include "core/DynamicDSP.h"
#include "inventory/reports/ui/tests/mattrans/MatTransFixture.h"
#include "platform/data/ConnectionBroker.h"

namespace {

// Each column of the card's lines alone, as a form showing just it would
// read it: the lines join what the column reads (the line group's outer
// joins are there only when read), and the statement runs.
TEST_P(MatTransScreen, EachColumnOfTheLinesJoinsWhatItReads) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  QStringList names;
  // The columns a form may offer (the module hides those of tables this
  // program has not).
  for (int i = 0; i < dm.dsd_MTTranses->Fields()->Count(); ++i)
    if (const TDDField* f = dm.dsd_MTTranses->Fields()->GetItem(i); f->UsageCtrl != ducNone)
      names << f->FieldName;
  ASSERT_GT(names.size(), 50);
  QStringList failed;
  for (QString name : names) {
    TDynamicCDS ds;
    ds.SetDataDef(dm.dd_MatTranses);
    ds.ProviderName = QString::fromLatin1(TheDSPName);
    ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds.Host = app;
    ds.GetDataSetDef()->WhereClause = QStringLiteral("mat_Key = %1").arg(gA);
    TDataSetDef* lines = ds.GetDataSetDef(dm.dsd_MTTranses);
    TMatTransParams p;
    range(p.TransParams, 3, true);
    p.SetLinesQuery(lines, false);
    lines->UseField(name, nullptr, QString());
    try {
      ds.OpenOrCreate();
    } catch (const Exception& e) {
      failed << name + QStringLiteral(": ") + e.Message;
    }
  }
  EXPECT_TRUE(failed.isEmpty()) << failed.join(QLatin1Char('\n')).toStdString();
}

// The lines of the range in date order after the row of the operations
// before it, each with the running quantity and value an independent sum
// gives; the row before the range is money green on screen and in the
// spreadsheet, and cannot be drilled into.
TEST_P(MatTransScreen, TheCardsRowsAreTheRunningSumsOfTheGoodsLines) {
  TMatTransCDSFrame* f = open(gA, 0, 3, true);
  TOrvaCDS* rows = f->RowsCDS();
  ASSERT_NE(rows, nullptr);
  const std::vector<TLine> before = linesOf(gA, "art_Date < ?");
  const std::vector<TLine> inRange = linesOf(gA, "art_Date >= ?");
  ASSERT_EQ(before.size(), 2u);
  ASSERT_EQ(inRange.size(), 4u);
  ASSERT_EQ(rows->RecordCount(), int(inRange.size()) + 1);
  Currency qty, value;
  for (const TLine& l : before) {
    qty += l.qty;
    value += l.value;
  }
  rows->First();
  EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_LineKind"))->AsInteger(), -1);
  EXPECT_TRUE(f->IsHistoryRow());
  EXPECT_EQ(text(rows, "tr_Desc"), mtFa(SInvHistoryRowDesc));
  EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_DebRemAmount"))->AsCurrency(), qty);
  EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_DebRemPrice"))->AsCurrency(), value);
  bool exported = true;
  TColor color = clNone;
  f->GridToExcelRow(exported, color);
  EXPECT_EQ(color, TColor(InvHistoryRowColor));
  EXPECT_EQ(f->DrillDown(), nullptr);
  int n = 1;
  for (const TLine& l : inRange) {
    rows->Next();
    ASSERT_FALSE(rows->Eof());
    qty += l.qty;
    value += l.value;
    EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_Key"))->AsInteger(), l.key);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_LineKind"))->AsInteger(), n++);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_DebRemAmount"))->AsCurrency(), qty) << l.key;
    EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_DebRemPrice"))->AsCurrency(), value) << l.key;
    color = clNone;
    f->GridToExcelRow(exported, color);
    EXPECT_EQ(color, clNone);
  }
  // Without the option the range's lines alone, their remainders from 0.
  TMatTransCDSFrame* g = open(gA, 0, 3, false);
  TOrvaCDS* plain = g->RowsCDS();
  ASSERT_EQ(plain->RecordCount(), int(inRange.size()));
  plain->First();
  EXPECT_EQ(plain->FieldByName(QStringLiteral("itr_DebRemAmount"))->AsCurrency(), inRange[0].qty);
  EXPECT_EQ(f->GetMasterCaption(), QStringLiteral("alpha"));
  EXPECT_EQ(f->Caption(), mtFa(SMatTransCaption));
  EXPECT_FALSE(f->btn_Chart && f->btn_Chart->Visible()) << "no chart of lines";
  // The absorbed costs' columns need the cost sheets: not offered.
  for (const char* name : {"icc_Amount", "itac_Price", "itdc_Price"}) {
    const TDDField* cost = RequireInvTransRepDD().dsd_MTTranses->FindField(QString::fromLatin1(name));
    EXPECT_TRUE(cost && !cost->Visible) << name;
  }
}

// The page buttons (Ctrl+PgDn) step to the next operational goods item;
// past the last the master parameters say so and the card stays.
TEST_P(MatTransScreen, SteppingGoesToTheNextGoodsAndStopsAtTheLast) {
  TMatTransCDSFrame* f = open(gA, 0, 0, false);
  ASSERT_NE(f->btn_NextPage, nullptr);
  EXPECT_EQ(f->btn_NextPage->Hint(), QStringLiteral("كالاي بعدي (Ctrl+PgDn)"));
  quint16 key = 0x22;
  f->FrameKeyDown(key, 1u << ssCtrl);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(f->GetMasterCaption(), QStringLiteral("beta"));
  TOrvaCDS* rows = f->RowsCDS();
  ASSERT_EQ(rows->RecordCount(), 1);
  EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_DebRemAmount"))->AsCurrency(), Currency(7));
  {
    ModalSteps said;
    said.Answer(mrOk);
    EXPECT_EQ(mtRaised([f] { f->btn_NextPage->Click(); }), QStringLiteral("<silent>"));
    EXPECT_EQ(said.Messages, QStringList{mtFa("كالاي \"بعدي\" وجود ندارد.")});
  }
  EXPECT_EQ(f->GetMasterCaption(), QStringLiteral("beta"));
  f->btn_PrevPage->Click();
  EXPECT_EQ(f->GetMasterCaption(), QStringLiteral("alpha"));
  EXPECT_EQ(f->RowsCDS()->RecordCount(), 6);
}

// Totals by centre: a row per centre; Enter on a centre's row opens a new
// card of that centre's lines of the goods item, as an independent
// statement selects them.
TEST_P(MatTransScreen, ACentresRowDrillsDownIntoItsLines) {
  TInvAggedTransParams p;
  range(p, 0, false);
  p.ICLevelMode = 0;
  TMatTransCDSFrame* f = open(gA, 1, p);
  EXPECT_TRUE(f->btn_Chart && f->btn_Chart->Visible());
  EXPECT_EQ(f->btn_DetView->Hint(), mtFa(SInvTransViewRowHint));
  TOrvaCDS* rows = f->RowsCDS();
  ASSERT_EQ(rows->RecordCount(), 2);
  ASSERT_TRUE(rows->Locate(QStringLiteral("itr_AggCode"), QStringLiteral("3")));
  const size_t before = shownCards().size();
  quint16 enter = 13;
  f->FrameKeyDown(enter, 0);
  EXPECT_EQ(enter, 0);
  EXPECT_EQ(shownCards().size(), before + 1);
  TMatTransCDSFrame* d = newCard();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->AggKind(), 0);
  QList<int> got;
  for (d->RowsCDS()->First(); !d->RowsCDS()->Eof(); d->RowsCDS()->Next())
    got << d->RowsCDS()->FieldByName(QStringLiteral("itr_Key"))->AsInteger();
  QList<int> expected;
  auto q = conn->query(QStringLiteral("select itr_Key from _InvTranses inner join _Arts on art_Key = itr_ArtKey where "
                                      "itr_MatKey = ? and itr_InvCenterKey = ? order by art_Date, art_Num, itr_Order"),
                       {DbValue(gA), DbValue(c3)});
  while (q->next())
    expected << q->value(0).toInt();
  ASSERT_EQ(expected.size(), 3);
  EXPECT_EQ(got, expected);
  // The card's own filter is untouched.
  EXPECT_EQ(f->GetParams().LinesFilter->Conds()->Count(), 0);
}

// The summary by solar months: a row per month of the range (from the
// range's start to the latest sheet), each with the receipts and issues an
// independent grouping of the lines by their solar month gives, and the
// running quantity after it.
TEST_P(MatTransScreen, TheSummaryByMonthsSumsEachMonthsLines) {
  line(40, gA, 0, 6, 60, c9);
  line(75, gA, 6, 4, 40, c3);
  line(76, gA, 0, 1, 10, c3);
  TInvAggedTransParams p;
  range(p, 1, false);
  p.DateKind = 0;
  p.ShowDates = true;
  TMatTransCDSFrame* f = open(gA, 4, p);
  EXPECT_EQ(f->Caption(), mtFa(SMatDLCaption));
  EXPECT_TRUE(f->btn_Chart && f->btn_Chart->Visible());
  // The lines of the range by solar month: receipts, issues.
  std::map<int, std::pair<Currency, Currency>> months;
  auto q =
      conn->query(QStringLiteral("select itr_Date, itr_TransKind, itr_Amount from _InvTranses where itr_MatKey = ? "
                                 "and itr_Date >= ?"),
                  {DbValue(gA), DbValue::fromDateTime(F + 1)});
  while (q->next()) {
    const int month = solarMonth(q->value(0).toDateTime());
    auto& m = months[month];
    (q->value(1).toInt() == 0 ? m.first : m.second) += q->value(2).toCurrency();
  }
  ASSERT_GE(months.size(), 2u);
  TOrvaCDS* rows = f->RowsCDS();
  ASSERT_GE(rows->RecordCount(), int(months.size()));
  std::map<int, std::pair<Currency, Currency>> shown;
  Currency running;
  for (rows->First(); !rows->Eof(); rows->Next()) {
    const TDateTime st = rows->FieldByName(QStringLiteral("dl_StDate"))->AsDateTime();
    const TDateTime end = rows->FieldByName(QStringLiteral("dl_EndDate"))->AsDateTime();
    const int month = solarMonth(st);
    EXPECT_EQ(solarMonth(end), month) << "a period is one solar month";
    const Currency deb = rows->FieldByName(QStringLiteral("itr_DebAmount"))->AsCurrency();
    const Currency cre = rows->FieldByName(QStringLiteral("itr_CreAmount"))->AsCurrency();
    shown[month] = {deb, cre};
    running += deb - cre;
    EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_DebRemAmount"))->AsCurrency(), running) << month;
  }
  for (const auto& [month, sums] : months) {
    ASSERT_TRUE(shown.count(month)) << month;
    EXPECT_EQ(shown[month].first, sums.first) << month;
    EXPECT_EQ(shown[month].second, sums.second) << month;
  }
}

// Quantities by a chosen unit are that unit's, in a centre's summed row
// and in the row before the range (not the counts of ten-thousandths the
// lines store): a goods item whose minor unit (the chosen one) is 4 main
// units, 6 + 2 in and 1 out, has 2 in and 0.25 out of it.
TEST_P(MatTransScreen, ChosenUnitAmountsAreInThatUnit) {
  TRegisteredShipped shipped({{"inventory/documents", InvDocumentsShippedDefinitions}});
  installShippedForms();
  const int crate = insertKey("insert into _Units (ut_Code, ut_Name) values (7, 'crate') returning ut_Num");
  const int gC = insertKey(
      "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) select '73', 'gamma', mat_Unit, "
      "mat_FinPatKey from _Mats where mat_Key = ? returning mat_Key",
      {DbValue(gA)});
  conn->execute(QStringLiteral("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_PerMainUnit, mmu_Factor) "
                               "values (?, ?, 1, ?)"),
                {DbValue(gC), DbValue(crate), DbValue(Currency(4))});
  app->UnitsDS()->Close();
  line(1, gC, 0, 6, 60, c9);
  line(2, gC, 0, 2, 20, c9);
  line(3, gC, 6, 1, 10, c9);
  auto chosen = [&](int aggKind, int from, bool before) {
    TInvAggedTransParams p;
    range(p, from, before);
    p.SingleUnit = true;
    p.Unit = crate;
    return open(gC, aggKind, p)->RowsCDS();
  };
  auto raw = [](TDataSet* ds, const char* name) { return ds->FieldByName(QString::fromLatin1(name))->AsCurrency().raw(); };
  TOrvaCDS* rows = chosen(1, 0, false);
  ASSERT_EQ(rows->RecordCount(), 1);
  rows->First();
  EXPECT_EQ(raw(rows, "itr_DebSUAmount"), 20000);
  EXPECT_EQ(raw(rows, "itr_CreSUAmount"), 2500);
  EXPECT_EQ(raw(rows, "itr_DebAmount"), 80000);
  // The lines from day 3, after the row of days 1 and 2.
  rows = chosen(0, 3, true);
  ASSERT_EQ(rows->RecordCount(), 2);
  rows->First();
  EXPECT_EQ(raw(rows, "itr_DebSUAmount"), 20000);
  EXPECT_EQ(raw(rows, "itr_CreSUAmount"), 0);
  rows->Next();
  EXPECT_EQ(raw(rows, "itr_CreSUAmount"), 2500);
}

// On the shipped form, Ctrl+F9 on the totals by centre: the chart over
// the centres' rows, of the value columns (quantities of several units are
// no chart), captioned with the report's warehouses, summing and range.
TEST_P(MatTransScreen, TheChartOfTheSummedRowsTakesTheirValueColumns) {
  TRegisteredShipped shipped({{"inventory/documents", InvDocumentsShippedDefinitions}});
  installShippedForms();
  TInvAggedTransParams p;
  range(p, 0, false);
  TMatTransCDSFrame* f = open(gA, 1, p);
  ASSERT_NE(f->GetDetGrid(), nullptr) << "the shipped form has the rows' grid";
  bool shown = false;
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    auto* d = dynamic_cast<TInvTransTwoDimChartDlg*>(form);
    if (!d) {
      ADD_FAILURE() << "not the chart dialog";
      return form->SetModalResult(mrCancel);
    }
    shown = true;
    const struct {
      const char* field;
      bool chartable;
    } columns[] = {{"itr_DebPrice", true},   {"itr_CrePosPrice", true},  {"itr_RcvInDev", true},
                   {"itr_DebAmount", false}, {"itr_DebSUAmount", false}, {"itr_AggName", false}};
    for (const auto& c : columns)
      EXPECT_EQ(d->IsChartableColumn(QString::fromLatin1(c.field)), c.chartable) << c.field;
    ASSERT_NE(d->LabelField(), nullptr);
    EXPECT_EQ(d->LabelField()->FieldName, QStringLiteral("itr_AggName"));
    TChartData chart;
    d->ApplyToChart(chart);
    const TInvAggedTransParams& t = f->GetParams().TransParams;
    EXPECT_EQ(chart.Texts[ctpSubFoot].Lines.value(0),
              QStringLiteral("%1 - نحوه محاسبه: %2").arg(t.StockCaptionText, t.AggCaption));
    EXPECT_EQ(chart.Texts[ctpFoot].Lines.value(0), QStringLiteral("محدوده: %1").arg(t.DateCaption));
    form->SetModalResult(mrCancel);
  });
  quint16 key = 0x78;
  f->FrameKeyDown(key, 1u << ssCtrl);
  EXPECT_EQ(key, 0);
  EXPECT_TRUE(shown);
}

// On the shipped form the row before the range is drawn money green, the
// lines after it are not.
TEST_P(MatTransScreen, TheRowBeforeTheRangeIsPaintedMoneyGreen) {
  TRegisteredShipped shipped({{"inventory/documents", InvDocumentsShippedDefinitions}});
  installShippedForms();
  TMatTransCDSFrame* f = open(gA, 0, 3, true);
  TZfdDBGrid* grid = f->GetDetGrid();
  ASSERT_NE(grid, nullptr);
  grid->resize(900, 300);
  f->RowsCDS()->Last();
  const QImage shot = grid->grab().toImage();
  auto cell = [&](int row) {
    const QRect r = grid->visualRect(grid->model()->index(row, 1)).translated(grid->viewport()->pos());
    return shot.pixelColor(r.center().x(), r.top() + 1);
  };
  EXPECT_EQ(cell(0), QColor(192, 220, 192));
  EXPECT_NE(cell(1), QColor(192, 220, 192));
}

// Enter on a line opens its sheet on that line; the main window's
// questions get the line's goods and centre, and the goods report of this
// card's own kind is left to the main window.
TEST_P(MatTransScreen, TheCurrentLineOpensItsSheetAndAnswersTheMainWindow) {
  struct TOpened {
    int sheetClass = -9, kindKey = 0, lineKey = 0, sheetKey = 0, dept = 0;
  } opened;
  TModuleArtHooks::OpenInvArt = [&](int sheetClass, int kindKey, int lineKey, bool, int sheetKey, int dept) {
    opened = {sheetClass, kindKey, lineKey, sheetKey, dept};
  };
  TMatTransCDSFrame* f = open(gA, 0, 0, false);
  TOrvaCDS* rows = f->RowsCDS();
  rows->Last();
  const int lineKey = rows->FieldByName(QStringLiteral("tr_Key"))->AsInteger();
  const int itrKey = rows->FieldByName(QStringLiteral("itr_Key"))->AsInteger();
  quint16 enter = 13;
  f->FrameKeyDown(enter, 0);
  auto sheet = conn->query(QStringLiteral("select iart_Key, iak_Class, iak_Key, itr_InvCenterKey from _InvTranses "
                                          "inner join _InvArts on iart_ArtKey = itr_ArtKey inner join _InvArtKinds on "
                                          "iak_Key = iart_InvArtKindKey where itr_Key = ?"),
                           {DbValue(itrKey)});
  ASSERT_TRUE(sheet->next());
  EXPECT_EQ(opened.sheetKey, sheet->value(0).toInt());
  EXPECT_EQ(opened.sheetClass, sheet->value(1).toInt());
  EXPECT_EQ(opened.kindKey, sheet->value(2).toInt());
  EXPECT_EQ(opened.lineKey, lineKey);
  EXPECT_EQ(opened.dept, -1) << "the card covers all departments";
  struct Ask {
    unsigned msg;
    qintptr result;
  } asks[] = {{fmMatKey, gA}, {fmICKey, sheet->value(3).toInt()}, {fmMatTrans, 0}};
  for (const Ask& a : asks) {
    TMessage m{a.msg, 0, 0, 0};
    f->WndProc(m);
    EXPECT_EQ(m.Result, a.result) << std::hex << a.msg;
  }
  // The date ledger of the same goods is another report: this card opens it.
  const size_t before = shownCards().size();
  TMessage dl{fmMatDateLedger, 0, 0, 0};
  f->WndProc(dl);
  EXPECT_EQ(dl.Result, 1);
  EXPECT_EQ(shownCards().size(), before + 1);
  TMatTransCDSFrame* s = newCard();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->AggKind(), 4);
  EXPECT_EQ(s->Caption(), mtFa(SMatDLCaption));
}

// The voucher and sheet editors' hook (Ctrl+F11 on a line): the card of
// the line's goods item, standing on that line, with the editor's
// department choice.
TEST_P(MatTransScreen, TheEditorsHookOpensTheCardOnTheLine) {
  RegisterMatTransReports();
  ASSERT_TRUE(bool(TModuleArtHooks::OpenMatTransReport));
  const int lineKey =
      conn->scalar(
              QStringLiteral("select max(itr_TransKey) from _InvTranses where itr_MatKey = ? and itr_InvCenterKey = ?"),
              {DbValue(gA), DbValue(c3)})
          .toInt();
  TInvTransRepParams from;
  from.AllDepts = true;
  const size_t before = shownCards().size();
  TModuleArtHooks::OpenMatTransReport(gA, 0, lineKey, false, from);
  TModuleArtHooks::OpenMatTransReport = nullptr;
  EXPECT_EQ(shownCards().size(), before + 1);
  TMatTransCDSFrame* f = newCard();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetMasterCaption(), QStringLiteral("alpha"));
  EXPECT_TRUE(f->GetParams().TransParams.AllDepts);
  EXPECT_EQ(f->GetCurrentTransKey(), lineKey);
}

// The pickers' card: modal over them, on the goods item of the key; an
// item that is not there (deleted meanwhile) says so and shows nothing.
TEST_P(MatTransScreen, ThePickersCardIsModalAndRefusesAnUnknownItem) {
  {
    bool shown = false;
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* host = dynamic_cast<TFloatChildForm*>(form);
      auto* card = host ? dynamic_cast<TMatTransCDSFrame*>(host->Frame) : nullptr;
      if (!card) {
        ADD_FAILURE() << "not the goods card";
        return form->SetModalResult(mrCancel);
      }
      shown = true;
      EXPECT_EQ(card->GetMasterCaption(), QStringLiteral("beta"));
      EXPECT_EQ(card->AggKind(), 4);
      form->SetModalResult(mrCancel);
    });
    ShowMatTransReport(gB, 4);
    EXPECT_TRUE(shown);
  }
  const int gone = gB + 1000;
  EXPECT_EQ(mtRaised([gone] { ShowMatTransReport(gone, 0); }), mtFa(SMatNotFound));
  EXPECT_EQ(mtRaised([gone] { OpenMatTransReport(gone, 0, 0, false, false, nullptr, nullptr); }), mtFa(SMatNotFound));
}

// The dialog: before the first run the kind chosen sets the form index,
// the definitions and the kind; once the report ran, the kind and the form
// stay as they are.
TEST_P(MatTransScreen, TheDialogsKindIsChosenOnceAndThenFixed) {
  auto* fresh = Create<TMatTransCDSFrame>(0);
  frames.push_back(fresh);
  fresh->MatParams().MatMaster().SetMat(gA);
  {
    auto* d = static_cast<TMatTransDlg*>(fresh->CreateReportDlg());
    d->SetReportCreated(false);
    d->ParamsToControls(fresh);
    ASSERT_NE(d->AggedTransFrame->cb_AggKind, nullptr);
    EXPECT_TRUE(d->AggedTransFrame->cb_AggKind->Enabled());
    auto* content = static_cast<TMatMDRepContentFrame*>(d->ContentFrame);
    EXPECT_EQ(content->edt_MatCode->GetCode(), QStringLiteral("71"));
    d->AggedTransFrame->cb_AggKind->SetItemIndex(4);
    d->AggedTransFrame->cb_AggKind->OnChange(d->AggedTransFrame->cb_AggKind);
    d->ControlsToParams(fresh);
    d->Free();
  }
  EXPECT_EQ(fresh->AggKind(), 4);
  EXPECT_EQ(fresh->GetParams().FormIndex, 414);
  EXPECT_EQ(fresh->DataDef, RequireInvTransRepDD().dd_MatDateLedger);
  EXPECT_EQ(fresh->MatParams().MatMaster().MstKey, gA);

  TMatTransCDSFrame* ran = open(gA, 0, 0, false);
  auto* d = static_cast<TMatTransDlg*>(ran->CreateReportDlg());
  d->SetReportCreated(true);
  d->ParamsToControls(ran);
  EXPECT_FALSE(d->AggedTransFrame->cb_AggKind->Enabled());
  EXPECT_FALSE(d->cb_Zfd->Enabled());
  d->ControlsToParams(ran);
  d->Free();
  EXPECT_EQ(ran->AggKind(), 0);
  EXPECT_EQ(ran->GetParams().FormIndex, 412);
}

// Without facility 396 no opener opens anything.
TEST_P(MatTransScreen, TheOpenersNeedTheGoodsReportFacility) {
  withoutFacilities({FacMatTrans});
  const size_t before = shownCards().size();
  TInvAggedTransParams p;
  range(p, 0, false);
  const std::vector<std::function<void()>> openers = {
      [&] { OpenMatTransReport(gA, 0, 0, false, false, nullptr, &p); },
      [&] { NewMatTransReport(gA, 0); },
      [&] { MatTransReportForActive(0); },
      [&] { ShowMatTransReport(gA, 0); },
  };
  for (const auto& o : openers) {
    ModalSteps refused;
    refused.Answer(mrOk);
    EXPECT_NE(mtRaised(o), QString());
  }
  EXPECT_EQ(shownCards().size(), before);
}

// A quantity-only user's goods card: the quantity remainders are the
// running sums of the goods lines as before, and the server gives the card
// no value at all (the row before the range neither), whichever columns
// the screen shows; the card reads the quantity-only forms.
TEST_P(MatTransScreen, AQuantityOnlyUsersCardHasTheQuantitiesAndNoValues) {
  withoutFacilities({378});
  TMatTransCDSFrame* f = open(gA, 0, 3, true);
  TOrvaCDS* rows = f->RowsCDS();
  ASSERT_NE(rows, nullptr);
  std::vector<TLine> lines = linesOf(gA, "art_Date < ?");
  Currency qty;
  for (const TLine& l : lines)
    qty += l.qty;
  const std::vector<TLine> inRange = linesOf(gA, "art_Date >= ?");
  ASSERT_EQ(rows->RecordCount(), int(inRange.size()) + 1);
  const char* const values[] = {"itr_DebRemPrice", "itr_CreRemPrice", "itr_DebPrice",
                                "itr_CrePrice",    "itr_Price",       "itr_Fee"};
  rows->First();
  for (size_t i = 0; !rows->Eof(); rows->Next(), ++i) {
    if (i > 0)
      qty += inRange[i - 1].qty;
    EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_DebRemAmount"))->AsCurrency(), qty) << i;
    for (const char* name : values)
      if (TField* v = rows->FindField(QString::fromLatin1(name)))
        EXPECT_EQ(v->AsCurrency(), Currency()) << name << " of row " << i;
  }
  EXPECT_EQ(f->GetParams().FormIndex, 424) << "the quantity-only form of the goods card";
}

VIVUR_ACC_ROADS(MatTransScreen);

}  // namespace
