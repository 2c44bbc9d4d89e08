// The set analyses on both backends, in process and over HTTP, with screen
// designs written as stored form definitions: each grid column bound to a
// component field is a column of its own, numbered by its conditions, read
// by one statement and compared with a sum of its own over the sample
// lines; the line sum on the client; a column without conditions, one whose
// stored code holds a quote; a design without columns; the detail twin;
// stepping past the last set and a deleted set.
#include "SetAnalysisFixture.h"
#include "SetPrintPdf.h"
#include "accounting/ledgers/ui/SetAnalysisDD_DM.h"
#include "accounting/ledgers/ui/SetAnalysisMDRep.h"
#include "accounting/ledgers/ui/SetAnalysisMDRepDlg.h"
#include "accounting/ledgers/ui/SetReports_p.h"
#include "accounting/ledgers/ui/TransMDRep.h"
#include "client/Settings.h"
#include "client/ui/ATTagsDef.h"
#include "platform/chart/ChartData.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/tests/ConditionGrid.h"

// Two identical placements and one with another tag on bal_Deb_D give the
// columns 0 and 1; a condition on an undefined tag is ignored; a line
// meeting columns 0 and 2 counts only in 0; kind 0 over levels 1 and 2 with
// an account pattern; a line tag with a parallel account tag; the line sum
// of the columns that count in it; a column without conditions is NULL; a
// code holding a quote matches nothing and changes nothing. Every value is
// the sample lines' own sum.
TEST_P(SetAnalysisTest, PlacedColumnsSumTheirOwnLines) {
  const QString k0 = QStringLiteral("XMLFieldKind=\"0\" XMLCode=\"1001\"");
  const int form = formOf(
      "dsd_AccSetDet", AccSetDetKind,
      {{"asd_AccCode", {}},
       {"bal_Deb_D", vq(k0)},
       {"bal_Deb_D", vq(k0 + QStringLiteral(" XMLHasEffOnSumLine=\"-1\""))},
       {"bal_Deb_D", vq(k0 + QStringLiteral(" TRTag1=\"7\""))},
       {"bal_Deb_D", vq(k0 + QStringLiteral(" TRTag5=\"9\""))},
       {"bal_Deb_D", vq(QStringLiteral("XMLFieldKind=\"3\""))},
       {"bal_Deb_D", vq(QStringLiteral("XMLFieldKind=\"6\""))},
       {"bal_DebRemPos_D", vq(QStringLiteral("XMLFieldKind=\"4\" TRTag2=\"5\""))},
       {"bal_DebRemPos_D", vq(k0 + QStringLiteral(" XMLAccCodePattern=\"52\""))},
       {"bal_Cre_D", {}},
       {"bal_CreRemPos_D", vq(QStringLiteral("XMLFieldKind=\"0\" XMLCode=\"10'01') or (1 = 1\""))},
       {"asd_Deb", {}}});
  const qint64 lines = conn->scalar(QStringLiteral("select count(*) from _Transes")).toInt64();
  auto* f = open<TAccSetDetCDSFrame>(form, Set5);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Caption(), u(SAccSetDetCaption));
  const QString sql = f->DynCDS->RuntimeDataDef()->GetXML(true);
  EXPECT_TRUE(sql.contains(QLatin1String("bal_Deb_DColNum = (case"))) << sql.toStdString();
  // The members in their order: 5, then 51.
  std::vector<int> keys;
  for (const auto& [k, v] : values(f, QStringLiteral("asd_Deb")))
    keys.push_back(k);
  EXPECT_EQ(keys.size(), 2u);
  const QString deb = QStringLiteral("t.tr_Deb"), pos = QStringLiteral("t.tr_Deb - t.tr_Cre");
  const QString in1001 = QStringLiteral("(coalesce(e1.det_Code, '') like '1001%' or coalesce(e2.det_Code, '') like '1001%')");
  const QString anyDet = QStringLiteral("(t.tr_Det1Key is not null or t.tr_Det2Key is not null)");
  struct Case {
    const char* field;
    QString amount, cond;
  } cases[] = {
      {"bal_Deb_D0", deb, in1001},
      // Every line of the tagged column is in column 0 already.
      {"bal_Deb_D1", deb, QStringLiteral("1 = 0")},
      {"bal_Deb_D2", deb, anyDet + QStringLiteral(" and not ") + in1001},
      {"bal_Deb_DSum", deb, in1001},
      {"bal_DebRemPos_D0", pos,
       QStringLiteral("t.tr_Det1Key is null and t.tr_Det2Key is null and coalesce(t.tr_Tag2, a.acc_Tag3) = 5")},
      {"bal_DebRemPos_D1", pos,
       in1001 + QStringLiteral(" and a.acc_Code = '52' and not (t.tr_Det1Key is null and t.tr_Det2Key is null)")},
      {"bal_CreRemPos_D0", QStringLiteral("t.tr_Cre - t.tr_Deb"), QStringLiteral("1 = 0")},
      {"asd_Deb", deb, QStringLiteral("1 = 1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const auto got = values(f, QString::fromLatin1(c.field));
    EXPECT_EQ(got.at(acc("5")), expected("5", c.amount, c.cond));
    EXPECT_EQ(got.at(acc("51")), expected("51", c.amount, c.cond));
  }
  // The figures themselves, so that both sides cannot be wrong alike.
  EXPECT_EQ(values(f, QStringLiteral("bal_Deb_D0")).at(acc("5")), 50000);
  EXPECT_EQ(values(f, QStringLiteral("bal_Deb_D2")).at(acc("5")), 180000);
  EXPECT_EQ(values(f, QStringLiteral("bal_DebRemPos_D0")).at(acc("5")), 80000);
  EXPECT_EQ(values(f, QStringLiteral("bal_DebRemPos_D1")).at(acc("5")), 40000 - 320000);
  EXPECT_EQ(values(f, QStringLiteral("bal_Deb_DSum")).at(acc("51")), 10000);
  // No column 3: the undefined tag's placement is column 0.
  EXPECT_FALSE(f->LinesCDS()->FindField(QStringLiteral("bal_Deb_D3")));
  EXPECT_EQ(values(f, QStringLiteral("bal_Cre_DNull")).at(acc("5")), -1);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Transes")).toInt64(), lines);
  f->Free();
}

// A column set with placed columns prints each member with the values the
// screen shows for the same columns (read back from the PDF).
TEST_P(SetAnalysisTest, AColumnSetPrintsTheScreensValues) {
  const QString k0 = QStringLiteral("XMLFieldKind=\"0\" XMLCode=\"1001\" XMLHasEffOnSumLine=\"-1\"");
  const std::vector<Col> cols = {{"asd_AccCode", {}},
                                 {"bal_Deb_D", vq(k0)},
                                 {"bal_Deb_D", vq(QStringLiteral("XMLFieldKind=\"3\""))},
                                 {"bal_Cre_D", vq(QStringLiteral("XMLFieldKind=\"5\""))},
                                 {"bal_Deb_D", vq(QStringLiteral("XMLFieldKind=\"6\""))}};
  // The screen's values of the same columns.
  auto* f = open<TAccSetDetCDSFrame>(formOf("dsd_AccSetDet", AccSetDetKind, cols), Set5);
  ASSERT_TRUE(f);
  const auto screen = printedAmounts(f, {"bal_Deb_D0", "bal_Deb_D1", "bal_Cre_D0", "bal_Deb_DSum"});
  f->Free();
  ASSERT_EQ(screen.size(), 2u);
  app->GetSettings()->SetUserMDDef(
      AccSetDetKind,
      StoreColumnSet(*conn, AccSetDetKind, "TMDTemplate",
                     columnSet(SetAnalysisDD().dsd_AccSet, "as_Name", SetAnalysisDD().dsd_AccSetDet, cols)),
      false);
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  auto* t = Create<TAccSetDetPrnTmpl>(nullptr);
  t->SetParams().ArtParams().Assign(*art);
  t->SetParams().MasterParams().SetSetKey(Set5);
  static_cast<TAccSetDetParams&>(t->SetParams()).DetLevels = 3;  // as the screen's
  const QStringList pages = PrintSetReportPdf(t, "setanalysis.pdf");
  SetPrnPageAnalyzer({});
  const QString all = pages.join(QLatin1Char('\n'));
  EXPECT_TRUE(cupsqueue::BareText(all).contains(cupsqueue::BareText(u("مجموعه هزينه")))) << all.toStdString();
  for (const char* code : {"5", "51"}) {
    SCOPED_TRACE(code);
    const QStringList words = printedLineOf(pages, QString::fromLatin1(code));
    for (const QString& v : screen.at(acc(code)))
      EXPECT_TRUE(words.contains(v)) << v.toStdString() << " in " << words.join(QLatin1Char('|')).toStdString();
  }
  // The figures themselves: 1001's lines, the other lines with a detail,
  // every credit under the member, and the line sum of the first column.
  EXPECT_EQ(screen.at(acc("5")), QStringList({"5/00", "18/00", "32/00", "5/00"}));
  EXPECT_EQ(screen.at(acc("51")), QStringList({"1/00", "18/00", "0/00", "1/00"}));
  t->Free();
}

// The chart draws the numbered columns only (no line sum, no column without
// conditions, no fixed column), labels the members by name, names the set
// under its title and heads it with the range.
TEST_P(SetAnalysisTest, TheChartDrawsTheNumberedColumns) {
  const int form = formOf("dsd_AccSetDet", AccSetDetKind,
                          {{"asd_AccName", {}},
                           {"bal_Deb_D", vq(QStringLiteral("XMLFieldKind=\"0\" XMLCode=\"1001\""))},
                           {"bal_Deb_D", vq(QStringLiteral("XMLFieldKind=\"6\""))},
                           {"bal_Cre_D", {}},
                           {"bal_CreRemPos_D", vq(QStringLiteral("XMLFieldKind=\"5\""))},
                           {"asd_Deb", {}}});
  auto* f = open<TAccSetDetCDSFrame>(form, Set5);
  ASSERT_TRUE(f);
  bool shown = false;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TSetAnalysisChartDlg*>(form);
      ASSERT_TRUE(dlg);
      shown = true;
      QStringList drawn;
      for (TColumn* c : dlg->ChartColumns)
        drawn << c->FieldName();
      EXPECT_EQ(drawn, QStringList({"bal_Deb_D0", "bal_CreRemPos_D0"}));
      ASSERT_TRUE(dlg->LabelField());
      EXPECT_EQ(dlg->LabelField()->FieldName, QStringLiteral("asd_AccName"));
      EXPECT_EQ(dlg->SubTitle, u("مجموعه هزينه"));
      TChartData chart;
      dlg->ApplyToChart(chart);
      ASSERT_EQ(chart.Texts[ctpTitle].Lines.size(), 1);
      EXPECT_EQ(chart.Texts[ctpTitle].Lines[0], u("محدوده: ") + f->SetParams().ArtParams().GetPeriodText());
      dlg->SetModalResult(mrCancel);
    });
    ASSERT_TRUE(f->btn_Chart);
    f->btn_Chart->OnClick(f->btn_Chart);
  }
  EXPECT_TRUE(shown);
  f->Free();
}

// A design without a placed column runs with the dummy column; a group
// account and its sub-account in a set count the sub-account's line in
// both rows.
TEST_P(SetAnalysisTest, WithoutColumnsTheMembersKeepTheirTurnover) {
  const int form = formOf("dsd_AccSetDet", AccSetDetKind, {{"asd_AccCode", {}}, {"asd_Deb", {}}});
  auto* f = open<TAccSetDetCDSFrame>(form, Set5);
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->DynCDS->RuntimeDataDef()->GetXML(true).contains(QLatin1String("BigCase = -1")));
  const auto deb = values(f, QStringLiteral("asd_Deb"));
  EXPECT_EQ(deb.at(acc("5")), 10000 + 20000 + 40000 + 80000 + 160000);
  EXPECT_EQ(deb.at(acc("51")), 10000 + 20000 + 160000);
  f->Free();
}

// The lines are summed before they meet the accounts; a lines filter or a
// chosen group account that reads the account's columns still has them
// among the lines, and a filter that does not keeps its sums. "_Accs ac"
// once in the statement is the accounts joined to the sums alone.
TEST_P(SetAnalysisTest, TheLinesConditionsReadTheAccountsOnlyWhenTheyNeedThem) {
  const int form = formOf(
      "dsd_AccSetDet", AccSetDetKind,
      {{"asd_AccCode", {}}, {"asd_Deb", {}}, {"bal_Deb_D", vq(QStringLiteral("XMLFieldKind=\"0\" XMLCode=\"1001\""))}});
  const QString deb = QStringLiteral("t.tr_Deb"),
                in1001 = QStringLiteral(
                    "(coalesce(e1.det_Code, '') like '1001%' or coalesce(e2.det_Code, '') like '1001%')");
  struct Case {
    const char* field;
    TFilterOperator op;
    QString value, cond;
    int accountJoins;
  } cases[] = {
      {nullptr, foEQ, {}, QStringLiteral("1 = 1"), 1},
      {"tr_AccCode", foEQ, QStringLiteral("52"), QStringLiteral("a.acc_Code = '52'"), 2},
      {"tr_AccName", foEQ, u("حقوق"), QStringLiteral("a.acc_Code = '51'"), 2},
      {"tr_Det1Code", foEQ, QStringLiteral("1001"), QStringLiteral("e1.det_Code = '1001'"), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field ? c.field : "no filter");
    auto* filter = Create<TFilterDef>(nullptr);
    if (c.field) {
      TFilterCond* cond = filter->Conds()->Add();
      cond->FieldName = QString::fromLatin1(c.field);
      cond->Operator = c.op;
      cond->CondStr = c.value;
    }
    auto* f = open<TAccSetDetCDSFrame>(form, Set5, 3, filter);
    filter->Free();
    ASSERT_TRUE(f);
    const QString sql = f->DynCDS->RuntimeDataDef()->GetXML(true);
    EXPECT_EQ(sql.count(QLatin1String("_Accs ac ")), c.accountJoins) << sql.toStdString();
    const auto turnover = values(f, QStringLiteral("asd_Deb")), col = values(f, QStringLiteral("bal_Deb_D0"));
    for (const char* member : {"5", "51"}) {
      const qint64 all = expected(member, deb, c.cond);
      if (all == 0) {
        EXPECT_EQ(turnover.count(acc(member)), 0u) << member;
        continue;
      }
      EXPECT_EQ(turnover.at(acc(member)), all) << member;
      EXPECT_EQ(col.at(acc(member)), expected(member, deb, c.cond + QStringLiteral(" and ") + in1001)) << member;
    }
    f->Free();
  }
  // The figures of the account filter themselves: M3 and M4 under 52.
  EXPECT_EQ(expected("5", deb, QStringLiteral("a.acc_Code = '52'")), 40000 + 80000);
}

// The detail twin on a chosen group account reads the account's code among
// the lines: only the lines of 52 reach the members.
TEST_P(SetAnalysisTest, TheDetailTwinOnAGroupAccountSumsItsLinesOnly) {
  const int set = detailSet1001();
  const int form = formOf("dsd_DetSetAcc", DetSetAccKind,
                          {{"dsd_DetCode", {}}, {"bal_Deb_D", vq(QStringLiteral("XMLFieldKind=\"0\" XMLCode=\"5\""))}});
  const int d10 = Dets.at(QStringLiteral("10")), d1001 = Dets.at(QStringLiteral("1001"));
  art->HasAcc = true;
  art->AccIsGroup = true;
  art->AccCode = QStringLiteral("52");
  art->AccKey = acc("52");
  auto* f = open<TDetSetAccCDSFrame>(form, set);
  ASSERT_TRUE(f);
  // M3 (1001 at level 2) and M7 (1001 at level 1, no debit); not M1 or M2.
  const auto d = values(f, QStringLiteral("bal_Deb_D0"));
  EXPECT_EQ(d.at(d10), 40000);
  EXPECT_EQ(d.at(d1001), 40000);
  f->Free();
}

// The detail twin: a line joins each member detail that is a prefix of its
// detail at a chosen level; its columns choose accounts.
TEST_P(SetAnalysisTest, TheDetailTwinBreaksDetailsDownByAccounts) {
  const int set = detailSet1001();
  const int form = formOf("dsd_DetSetAcc", DetSetAccKind,
                          {{"dsd_DetCode", {}},
                           {"bal_Deb_D", vq(QStringLiteral("XMLFieldKind=\"0\" XMLCode=\"51\""))},
                           {"bal_Deb_D", vq(QStringLiteral("XMLFieldKind=\"1\" XMLStCode=\"52\" XMLEndCode=\"52\""))},
                           {"bal_Cre_D", vq(QStringLiteral("XMLFieldKind=\"3\""))},
                           {"bal_Cre_D", vq(QStringLiteral("XMLFieldKind=\"5\""))}});
  auto* f = open<TDetSetAccCDSFrame>(form, set);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Caption(), u(SDetSetAccCaption));
  const int d10 = Dets.at(QStringLiteral("10")), d1001 = Dets.at(QStringLiteral("1001"));
  // 10 covers M1, M2 and M3 (1001 at level 2) of the sample; 1001 covers M1, M3.
  const auto d51 = values(f, QStringLiteral("bal_Deb_D0"));
  EXPECT_EQ(d51.at(d10), 10000 + 20000);
  EXPECT_EQ(d51.at(d1001), 10000);
  const auto d52 = values(f, QStringLiteral("bal_Deb_D1"));
  EXPECT_EQ(d52.at(d10), 40000);
  EXPECT_EQ(d52.at(d1001), 40000);
  EXPECT_EQ(values(f, QStringLiteral("bal_Cre_D0")).at(d1001), 320000);
  // Kind 5 is no kind of this report: a column of NULLs.
  EXPECT_EQ(values(f, QStringLiteral("bal_Cre_DNull")).at(d1001), -1);
  f->Free();
}

// A line whose details at two levels both fall under one member counts once
// for it; a member covering only the second level's detail takes the line
// through that level. Each level set alone ties the line to the members that
// cover its detail there.
TEST_P(SetAnalysisTest, ADetailTwinLineCountsOncePerMember) {
  line("M8", "51", Dets.at(QStringLiteral("1002")), Dets.at(QStringLiteral("1001")), 640000, 0, nullptr);
  const int set = detailSet1001();
  const int form = formOf("dsd_DetSetAcc", DetSetAccKind,
                          {{"dsd_DetCode", {}}, {"bal_Deb_D", vq(QStringLiteral("XMLFieldKind=\"0\" XMLCode=\"5\""))}});
  const int d10 = Dets.at(QStringLiteral("10")), d1001 = Dets.at(QStringLiteral("1001"));
  struct Case {
    int levels;
    qint64 under10, under1001;
  };
  // 10: M1, M2 and M8 at level 1, M3 and M8 at level 2; 1001: M1 at level 1,
  // M3 and M8 at level 2.
  for (const Case& c : {Case{31, 10000 + 20000 + 40000 + 640000, 10000 + 40000 + 640000},
                        Case{1, 10000 + 20000 + 640000, 10000}, Case{2, 40000 + 640000, 40000 + 640000}}) {
    art->DetLevels = c.levels;
    auto* f = open<TDetSetAccCDSFrame>(form, set);
    ASSERT_TRUE(f) << c.levels;
    const auto deb = values(f, QStringLiteral("bal_Deb_D0"));
    EXPECT_EQ(deb.at(d10), c.under10) << c.levels;
    EXPECT_EQ(deb.at(d1001), c.under1001) << c.levels;
    f->Free();
  }
}

// Stepping past the last set says so and stays; a set deleted meanwhile
// gives its message and no frame.
TEST_P(SetAnalysisTest, StepsAndDeletedSets) {
  const int form = formOf("dsd_AccSetDet", AccSetDetKind, {{"asd_AccCode", {}}});
  auto* f = open<TAccSetDetCDSFrame>(form, Set5);
  ASSERT_TRUE(f);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    try {
      f->btn_NextPrevClick(f->btn_NextPage);
    } catch (const EAbort&) {
    }
    EXPECT_EQ(steps.Messages, QStringList({u(SNoNextSet)}));
  }
  EXPECT_EQ(f->SetParams().MasterParams().MstKey, Set5);
  f->Free();
  const size_t frames = host->Frames.size();
  conn->execute(QStringLiteral("delete from _AccSetLines where asl_SetKey = ?"), {Set5});
  conn->execute(QStringLiteral("delete from _AccSets where as_Key = ?"), {Set5});
  try {
    open<TAccSetDetCDSFrame>(form, Set5);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u(SAccSetDeleted));
  }
  EXPECT_EQ(host->Frames.size(), frames);
}

VIVUR_CDSFRAME_ROADS(SetAnalysisTest);
