// The centre card's screen on both backends, in process and over
// vivur-server, on the goods card's fixture (two goods items, receipts and
// issues at two centres): its lines and running value against independent
// statements, with and without the row before the range; its totals by
// goods against an independent grouping, drilled down into one goods
// item's lines of the centre; stepping between centres and past the last;
// the goods card's and the editors' openers; the dialog; facility 397.
#include "inventory/reports/ui/ICTransReport.h"
#include "inventory/reports/ui/InvTransMDHooks.h"
#include "inventory/reports/ui/tests/mattrans/MatTransFixture.h"

namespace {

class ICTransScreen : public MatTransScreen {
 protected:
  TICTransCDSFrame* openIC(int centre, int aggKind, const TInvAggedTransParams& p) {
    TICTransCDSFrame* f = OpenICTransReport(centre, aggKind, 0, p.PrePeriod, false, nullptr, &p);
    frames.push_back(f);
    return f;
  }
  // The centre cards the main window shows that the test does not know
  // yet, kept for freeing.
  std::vector<TICTransCDSFrame*> newCentreCards() {
    std::vector<TICTransCDSFrame*> out;
    for (QWidget* w : host->findChildren<QWidget*>())
      if (auto* f = dynamic_cast<TICTransCDSFrame*>(w))
        if (std::find(frames.begin(), frames.end(), f) == frames.end()) {
          frames.push_back(f);
          out.push_back(f);
        }
    return out;
  }
  // The centre's lines in the card's order with their signed value: those
  // dated from day `from` on, or those before it.
  std::vector<TLine> centreLines(int centre, int from, bool before = false) {
    std::vector<TLine> out;
    auto q = conn->query(QStringLiteral("select itr_Key, case when itr_TransKind = 0 then itr_Amount else -itr_Amount "
                                        "end, case when itr_TransKind = 0 then itr_Price else -itr_Price end from "
                                        "_InvTranses inner join _Arts on art_Key = itr_ArtKey where "
                                        "itr_InvCenterKey = ? and art_Date %1 ? order by art_Date, art_Num, itr_Order")
                             .arg(before ? QLatin1String("<") : QLatin1String(">=")),
                         {DbValue(centre), DbValue::fromDateTime(F + from)});
    while (q->next())
      out.push_back({q->value(0).toInt(), q->value(1).toCurrency(), q->value(2).toCurrency()});
    return out;
  }
};

// Each centre's lines in date order (after the row of the operations
// before the range when asked), each with the running value an
// independent sum gives. The running quantity is kept only for a single
// goods item's card: a centre's lines are of several goods items.
TEST_P(ICTransScreen, TheCentresCardListsItsLinesWithTheirRunningValue) {
  const struct {
    int* centre;
    int from;
    bool before;
    const char* name;
  } cases[] = {{&c9, 0, false, "c9"}, {&c3, 3, true, "shop"}, {&c3, 3, false, "shop"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.before ? " with the row before" : ""));
    TInvAggedTransParams p;
    range(p, c.from, c.before);
    TICTransCDSFrame* f = openIC(*c.centre, 0, p);
    EXPECT_EQ(f->GetMasterCaption(), QString::fromLatin1(c.name));
    EXPECT_EQ(f->GetParams().FormIndex, 415);
    EXPECT_EQ(f->ImageIndex, 82);
    TOrvaCDS* rows = f->RowsCDS();
    ASSERT_NE(rows, nullptr);
    const std::vector<TLine> before = centreLines(*c.centre, c.from, true);
    const std::vector<TLine> inRange = centreLines(*c.centre, c.from);
    ASSERT_FALSE(inRange.empty());
    Currency value;
    rows->First();
    if (c.before) {
      ASSERT_FALSE(before.empty());
      for (const TLine& l : before)
        value += l.value;
      EXPECT_TRUE(f->IsHistoryRow());
      EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_DebRemPrice"))->AsCurrency(), value);
      rows->Next();
    }
    ASSERT_EQ(rows->RecordCount(), int(inRange.size()) + (c.before ? 1 : 0));
    for (const TLine& l : inRange) {
      ASSERT_FALSE(rows->Eof());
      value += l.value;
      EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_Key"))->AsInteger(), l.key);
      EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_DebRemPrice"))->AsCurrency(), value) << l.key;
      EXPECT_TRUE(rows->FieldByName(QStringLiteral("itr_DebRemAmount"))->IsNull()) << l.key;
      rows->Next();
    }
  }
}

// Totals by goods: a row per goods item with the receipts and issues an
// independent grouping of the centre's lines gives; Enter on a row opens a
// new centre card of that goods item's lines at the centre.
TEST_P(ICTransScreen, TheTotalsByGoodsDrillDownIntoTheGoodsLinesAtTheCentre) {
  TInvAggedTransParams p;
  range(p, 0, false);
  p.MatLevelMode = 0;
  TICTransCDSFrame* f = openIC(c9, 2, p);
  EXPECT_EQ(f->GetParams().FormIndex, 416);
  TOrvaCDS* rows = f->RowsCDS();
  std::map<QString, std::pair<Currency, Currency>> expected;
  auto q = conn->query(QStringLiteral("select mat_Code, sum(case when itr_TransKind = 0 then itr_Amount else 0 end), "
                                      "sum(case when itr_TransKind = 0 then 0 else itr_Amount end) from _InvTranses "
                                      "inner join _Mats on mat_Key = itr_MatKey where itr_InvCenterKey = ? group by "
                                      "mat_Code"),
                       {DbValue(c9)});
  while (q->next())
    expected[q->value(0).toString()] = {q->value(1).toCurrency(), q->value(2).toCurrency()};
  ASSERT_EQ(expected.size(), 2u);
  ASSERT_EQ(rows->RecordCount(), int(expected.size()));
  for (rows->First(); !rows->Eof(); rows->Next()) {
    const QString code = text(rows, "itr_AggCode");
    ASSERT_EQ(expected.count(code), 1u) << code.toStdString();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_DebAmount"))->AsCurrency(), expected[code].first);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_CreAmount"))->AsCurrency(), expected[code].second);
  }
  ASSERT_TRUE(rows->Locate(QStringLiteral("itr_AggCode"), QStringLiteral("71")));
  quint16 enter = 13;
  f->FrameKeyDown(enter, 0);
  EXPECT_EQ(enter, 0);
  const std::vector<TICTransCDSFrame*> opened = newCentreCards();
  ASSERT_EQ(opened.size(), 1u);
  TICTransCDSFrame* d = opened.front();
  EXPECT_EQ(d->AggKind(), 0);
  EXPECT_EQ(d->GetMasterCaption(), QStringLiteral("c9"));
  QList<int> got, lines;
  for (d->RowsCDS()->First(); !d->RowsCDS()->Eof(); d->RowsCDS()->Next())
    got << d->RowsCDS()->FieldByName(QStringLiteral("itr_Key"))->AsInteger();
  auto l = conn->query(QStringLiteral("select itr_Key from _InvTranses inner join _Arts on art_Key = itr_ArtKey where "
                                      "itr_MatKey = ? and itr_InvCenterKey = ? order by art_Date, art_Num, itr_Order"),
                       {DbValue(gA), DbValue(c9)});
  while (l->next())
    lines << l->value(0).toInt();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(got, lines);
}

// The page buttons step to the next operational centre by code; past the
// last the centres' message and the card stays.
TEST_P(ICTransScreen, SteppingGoesToTheNextCentreAndStopsAtTheLast) {
  TInvAggedTransParams p;
  range(p, 0, false);
  TICTransCDSFrame* f = openIC(c3, 0, p);
  ASSERT_NE(f->btn_NextPage, nullptr);
  EXPECT_EQ(f->btn_NextPage->Hint(), QStringLiteral("مركز بعدي (Ctrl+PgDn)"));
  EXPECT_EQ(f->btn_PrevPage->Hint(), QStringLiteral("مركز قبلي (Ctrl+PgUp)"));
  EXPECT_EQ(f->Caption(), mtFa(SICTransCaption));
  quint16 key = 0x22;
  f->FrameKeyDown(key, 1u << ssCtrl);
  EXPECT_EQ(f->GetMasterCaption(), QStringLiteral("c9"));
  EXPECT_EQ(f->RowsCDS()->RecordCount(), int(centreLines(c9, 0).size()));
  {
    ModalSteps said;
    said.Answer(mrOk);
    EXPECT_EQ(mtRaised([f] { f->btn_NextPage->Click(); }), QStringLiteral("<silent>"));
    EXPECT_EQ(said.Messages, QStringList{mtFa("مركز \"بعدي\" وجود ندارد.")});
  }
  EXPECT_EQ(f->GetMasterCaption(), QStringLiteral("c9"));
  f->btn_PrevPage->Click();
  EXPECT_EQ(f->GetMasterCaption(), QStringLiteral("shop"));
}

// Ctrl+F12 on a goods card's line opens the centre card of the line's
// centre standing on that line; the editors' hook opens it with the
// editor's department choice; the date ledger has its own caption and form.
TEST_P(ICTransScreen, TheGoodsCardAndTheEditorsOpenTheCentreCardOnTheLine) {
  RegisterICTransReports();
  TMatTransCDSFrame* card = open(gA, 0, 0, false);
  TOrvaCDS* rows = card->RowsCDS();
  ASSERT_TRUE(rows->Locate(QStringLiteral("itr_InvCenterKey"), c3));
  const int lineKey = card->GetCurrentTransKey();
  TMessage m{fmICTrans, 0, 0, 0};
  card->WndProc(m);
  EXPECT_EQ(m.Result, 1);
  std::vector<TICTransCDSFrame*> opened = newCentreCards();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]->GetMasterCaption(), QStringLiteral("shop"));
  EXPECT_EQ(opened[0]->GetCurrentTransKey(), lineKey);

  ASSERT_TRUE(bool(TModuleArtHooks::OpenICTransReport));
  TInvTransRepParams from;
  from.AllDepts = true;
  TModuleArtHooks::OpenICTransReport(c9, 4, 0, false, from);
  TModuleArtHooks::OpenICTransReport = nullptr;
  InvTransMDHooks::OpenICTransReport = nullptr;
  opened = newCentreCards();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]->AggKind(), 4);
  EXPECT_EQ(opened[0]->GetParams().FormIndex, 417);
  EXPECT_EQ(opened[0]->ImageIndex, 83);
  EXPECT_EQ(opened[0]->Caption(), mtFa(SICDLCaption));
  EXPECT_TRUE(opened[0]->GetParams().TransParams.AllDepts);
}

// The dialog: the centre typed by code becomes the master; once the report
// ran its kind and form stay fixed.
TEST_P(ICTransScreen, TheDialogsCentreCodeBecomesTheMaster) {
  auto* f = Create<TICTransCDSFrame>();
  frames.push_back(f);
  f->SetMode(0);
  auto* d = Create<TICTransDlg>(nullptr);
  EXPECT_EQ(d->Caption(), mtFa("عمليات مركز مصرف يا تامين كالا"));
  d->ParamsToControls(f);
  auto* content = dynamic_cast<TICMDRepContentFrame*>(d->ContentFrame);
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->edt_ICCode->GetCode(), QString());
  EXPECT_FALSE(content->cb_IPL->Enabled());
  content->edt_ICCode->SetCode(QStringLiteral("9"));
  content->Check();
  d->ControlsToParams(f);
  d->Free();
  const TMstICParams& m = f->ICParams().ICMaster();
  EXPECT_EQ(m.MstKey, c9);
  EXPECT_EQ(m.StCode, QStringLiteral("9"));
  EXPECT_EQ(m.EndCode, QStringLiteral("9"));
}

// Without facility 397 no opener opens anything.
TEST_P(ICTransScreen, TheOpenersNeedTheCentreReportFacility) {
  withoutFacilities({FacICTrans});
  TInvAggedTransParams p;
  range(p, 0, false);
  const std::vector<std::function<void()>> openers = {
      [&] { OpenICTransReport(c3, 0, 0, false, false, nullptr, &p); },
      [&] { NewICTransReport(c3, 0); },
      [&] { ICTransReportForActive(0); },
      [&] { ShowICTransReport(c3, 0); },
  };
  for (const auto& o : openers) {
    ModalSteps refused;
    refused.Answer(mrOk);
    EXPECT_NE(mtRaised(o), QString());
  }
  EXPECT_TRUE(newCentreCards().empty());
}

VIVUR_ACC_ROADS(ICTransScreen);

}  // namespace
