// The batch card's screen on both backends, in process and over
// vivur-server, on the goods card's fixture with its lines put into two
// batches: the lines and running value against independent statements,
// the totals by goods against an independent grouping, stepping between
// batches and past the last, the dialog's batch code, facility 398.
#include "inventory/reports/ui/BatchTransReport.h"
#include "inventory/reports/ui/tests/mattrans/MatTransFixture.h"

namespace {

class BatchTransScreen : public MatTransScreen {
 protected:
  void SetUp() override {
    MatTransScreen::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    b1 = insertKey("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (1, ?, 'lot-a') returning ib_Key",
                   {DbValue::fromDateTime(F)});
    b2 = insertKey("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (2, ?, 'lot-b') returning ib_Key",
                   {DbValue::fromDateTime(F)});
    // The first goods item's lines at the shop in the first batch, the
    // rest in the second.
    conn->execute(QStringLiteral("update _InvTranses set itr_InvBatchKey = ?"), {DbValue(b2)});
    conn->execute(QStringLiteral("update _InvTranses set itr_InvBatchKey = ? where itr_MatKey = ? and "
                                 "itr_InvCenterKey = ?"),
                  {DbValue(b1), DbValue(gA), DbValue(c3)});
  }
  TBatchTransCDSFrame* openBatch(int batch, int aggKind) {
    TInvAggedTransParams p;
    range(p, 0, false);
    TBatchTransCDSFrame* f = OpenBatchTransReport(batch, aggKind, false, false, nullptr, &p);
    frames.push_back(f);
    return f;
  }
  std::vector<TLine> batchLines(int batch) {
    std::vector<TLine> out;
    auto q = conn->query(QStringLiteral("select itr_Key, case when itr_TransKind = 0 then itr_Amount else -itr_Amount "
                                        "end, case when itr_TransKind = 0 then itr_Price else -itr_Price end from "
                                        "_InvTranses inner join _Arts on art_Key = itr_ArtKey where "
                                        "itr_InvBatchKey = ? order by art_Date, art_Num, itr_Order"),
                         {DbValue(batch)});
    while (q->next())
      out.push_back({q->value(0).toInt(), q->value(1).toCurrency(), q->value(2).toCurrency()});
    return out;
  }
  int b1 = 0, b2 = 0;
};

// Each batch's lines in date order with the running value an independent
// sum gives; the batch's name heads the card.
TEST_P(BatchTransScreen, TheBatchsCardListsItsLinesWithTheirRunningValue) {
  const struct {
    int* batch;
    const char* name;
    size_t lines;
  } cases[] = {{&b1, "lot-a", 3}, {&b2, "lot-b", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TBatchTransCDSFrame* f = openBatch(*c.batch, 0);
    EXPECT_EQ(f->GetMasterCaption(), QString::fromLatin1(c.name));
    EXPECT_EQ(f->GetParams().FormIndex, 442);
    EXPECT_EQ(f->Caption(), mtFa(SBatchTransCaption));
    const std::vector<TLine> lines = batchLines(*c.batch);
    ASSERT_EQ(lines.size(), c.lines);
    TOrvaCDS* rows = f->RowsCDS();
    ASSERT_EQ(rows->RecordCount(), int(lines.size()));
    Currency value;
    rows->First();
    for (const TLine& l : lines) {
      value += l.value;
      EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_Key"))->AsInteger(), l.key);
      EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_DebRemPrice"))->AsCurrency(), value) << l.key;
      rows->Next();
    }
  }
}

// Totals by goods of the second batch: a row per goods item with the
// receipts and issues an independent grouping gives.
TEST_P(BatchTransScreen, TheTotalsByGoodsSumEachGoodsLinesOfTheBatch) {
  TBatchTransCDSFrame* f = openBatch(b2, 2);
  EXPECT_EQ(f->GetParams().FormIndex, 443);
  std::map<QString, std::pair<Currency, Currency>> expected;
  auto q = conn->query(QStringLiteral("select mat_Code, sum(case when itr_TransKind = 0 then itr_Amount else 0 end), "
                                      "sum(case when itr_TransKind = 0 then 0 else itr_Amount end) from _InvTranses "
                                      "inner join _Mats on mat_Key = itr_MatKey where itr_InvBatchKey = ? group by "
                                      "mat_Code"),
                       {DbValue(b2)});
  while (q->next())
    expected[q->value(0).toString()] = {q->value(1).toCurrency(), q->value(2).toCurrency()};
  ASSERT_EQ(expected.size(), 2u);
  TOrvaCDS* rows = f->RowsCDS();
  ASSERT_EQ(rows->RecordCount(), int(expected.size()));
  for (rows->First(); !rows->Eof(); rows->Next()) {
    const QString code = text(rows, "itr_AggCode");
    ASSERT_EQ(expected.count(code), 1u) << code.toStdString();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_DebAmount"))->AsCurrency(), expected[code].first);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_CreAmount"))->AsCurrency(), expected[code].second);
  }
}

// The page buttons step by batch code; past the last the batches' message
// and the card stays.
TEST_P(BatchTransScreen, SteppingGoesToTheNextBatchAndStopsAtTheLast) {
  TBatchTransCDSFrame* f = openBatch(b1, 0);
  EXPECT_EQ(f->btn_NextPage->Hint(), QStringLiteral("بچ بعدي (Ctrl+PgDn)"));
  EXPECT_EQ(f->btn_PrevPage->Hint(), QStringLiteral("بچ قبلي (Ctrl+PgUp)"));
  f->btn_NextPage->Click();
  EXPECT_EQ(f->GetMasterCaption(), QStringLiteral("lot-b"));
  EXPECT_EQ(f->RowsCDS()->RecordCount(), int(batchLines(b2).size()));
  {
    ModalSteps said;
    said.Answer(mrOk);
    EXPECT_EQ(mtRaised([f] { f->btn_NextPage->Click(); }), QStringLiteral("<silent>"));
    EXPECT_EQ(said.Messages, QStringList{mtFa("بچ \"بعدي\" وجود ندارد.")});
  }
  EXPECT_EQ(f->GetMasterCaption(), QStringLiteral("lot-b"));
}

// The dialog: the batch typed by code becomes the master.
TEST_P(BatchTransScreen, TheDialogsBatchCodeBecomesTheMaster) {
  auto* f = Create<TBatchTransCDSFrame>();
  frames.push_back(f);
  f->SetMode(0);
  auto* d = Create<TBatchTransDlg>(nullptr);
  EXPECT_EQ(d->Caption(), mtFa("عمليات بچ"));
  d->ParamsToControls(f);
  auto* content = dynamic_cast<TBatchMDRepContentFrame*>(d->ContentFrame);
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->edt_BatchCode->GetCode(), QString());
  content->edt_BatchCode->SetCode(QStringLiteral("2"));
  content->Check();
  d->ControlsToParams(f);
  d->Free();
  const TMstBatchParams& m = f->BatchParams().BatchMaster();
  EXPECT_EQ(m.MstKey, b2);
  EXPECT_EQ(m.BatchStCode, 2);
  EXPECT_EQ(m.BatchEndCode, 2);
}

// Without facility 398 nothing opens; a batch that is not there says so.
TEST_P(BatchTransScreen, TheOpenersNeedTheBatchReportFacilityAndAKnownBatch) {
  EXPECT_EQ(mtRaised([&] { openBatch(b2 + 100, 0); }), mtFa(SBatchTransNotFound));
  withoutFacilities({FacBatchTrans});
  TInvAggedTransParams p;
  range(p, 0, false);
  const std::vector<std::function<void()>> openers = {
      [&] { OpenBatchTransReport(b1, 0, false, false, nullptr, &p); },
      [&] { NewBatchTransReport(b1); },
  };
  for (const auto& o : openers) {
    ModalSteps refused;
    refused.Answer(mrOk);
    EXPECT_NE(mtRaised(o), QString());
  }
  for (QWidget* w : host->findChildren<QWidget*>())
    EXPECT_EQ(dynamic_cast<TBatchTransCDSFrame*>(w), nullptr);
}

VIVUR_ACC_ROADS(BatchTransScreen);

}  // namespace
