// The detail side's two- and three-level classified prints on both
// backends, in process and over vivur-server: each first-level detail is
// followed by the details under it (and theirs) with their amounts, which
// equal an independent sum per detail of the vouchers' lines; the master
// totals its children; a master without children is marked and left out
// of the PDF.
#include "accounting/balances/ui/tests/DetReportsFixture.h"

#include "accounting/balances/ui/BalMDPrnDlg.h"
#include "accounting/balances/ui/BalMDPrnTmpl.h"
#include "accounting/balances/ui/BalMD_DD_DM.h"
#include "accounting/balances/ui/tests/BalancePrintKit.h"
#include "client/Settings.h"
#include "report/ui/tests/StoredColumnSet.h"

namespace {

class DetMDPrint : public balprint::PrintBooks<DetReportsBooks> {
 protected:
  static void SetUpTestSuite() {
    RegisterBalanceMDModules();
    PrintBooks::SetUpTestSuite();
  }
};

// Kind 7 from the first level, four columns, shown with turnover: P (10)
// over p1 and p2, Q (20) over q1; R (30) has no detail under it.
TEST_P(DetMDPrint, ATwoLevelDetailPrintListsEachGroupWithItsDetailsAndTheirSums) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  using namespace balprint;
  TDataDef* dd = BalanceMDDataDef(true, 0, 2);
  auto def = [dd](const char* n) {
    return static_cast<TDataSetDef*>(dd->Owner()->FindComponent(QString::fromLatin1(n)));
  };
  const int num = StoreColumnSet(
      *conn, DBal4MDPrnKind, "TMDTemplate",
      ColumnSetDfm({25, 60, 30, 30},
                   {{"MasterHdrBnd", btHdr, def("dsd_DetTree"), {}, {109, 101, 112}},
                    {"MasterBnd", btSubDet, def("dsd_DetTree"), {"det_Code", "det_Name", "det_Deb", "det_Cre"}, {}},
                    {"DetailBnd", btSubDet, def("dsd_DetDetail"), {"det_Code", "det_Name", "det_Deb", "det_Cre"}, {}}}));
  app->GetSettings()->SetUserMDDef(DBal4MDPrnKind, num, false);
  openDet(0, 7);
  TBalMDPrnTmplBase* t = CreateBalMDPrnTmpl(detWindow, brkTwoLevelPrint);
  TBalMDPrnDlgBase* d = CreateBalMDPrnDlg(detWindow, brkTwoLevelPrint);
  EXPECT_NE(dynamic_cast<TDBalMDPrnDlg*>(d), nullptr);
  d->LoadSetup(detWindow, t);
  TBalRowConds c = conds(1);
  c.KeepZeroedSum = false;
  c.TwoLevelStart = 1;
  d->ContentFrame->WriteControls(c);
  d->CheckSetup();
  d->ApplySetup(t);
  d->Free();
  EXPECT_EQ(t->Conds().MasterLevel, 1);
  const QString pdf = pdfOf(t, "detmd4.pdf");
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_EQ(run, t);

  const auto want = expected(7, [](const Line&) { return true; });
  std::map<QString, QStringList> children;
  std::map<QString, Sums> masters, details;
  QStringList marked;
  TDataSet* m = t->LevelDataSet(1);
  for (m->First(); !m->Eof(); m->Next()) {
    const QString code = m->FieldByName(QStringLiteral("det_Code"))->AsString();
    TDataSet* below = t->LevelDataSet(2);
    if (m->FieldByName(QStringLiteral("det_Deleted"))->AsBoolean()) {
      marked << code;
      EXPECT_TRUE(below->IsEmpty()) << code.toStdString();
      continue;
    }
    masters[code] = {m->FieldByName(QStringLiteral("det_Deb"))->AsCurrency().raw(),
                     m->FieldByName(QStringLiteral("det_Cre"))->AsCurrency().raw()};
    for (below->First(); !below->Eof(); below->Next()) {
      const QString child = below->FieldByName(QStringLiteral("det_Code"))->AsString();
      children[code] << child;
      details[child] = {below->FieldByName(QStringLiteral("det_Deb"))->AsCurrency().raw(),
                        below->FieldByName(QStringLiteral("det_Cre"))->AsCurrency().raw()};
    }
  }
  EXPECT_EQ(marked, QStringList{QStringLiteral("30")});
  EXPECT_EQ(children, (std::map<QString, QStringList>{{QStringLiteral("10"), {QStringLiteral("1001"), QStringLiteral("1002")}},
                                                       {QStringLiteral("20"), {QStringLiteral("2001")}}}));
  for (const char* code : {"1001", "1002", "2001"})
    EXPECT_EQ(details[QLatin1String(code)], want.at(QLatin1String(code))) << code;
  auto sum = [&](std::initializer_list<const char*> codes) {
    Sums s;
    for (const char* code : codes) {
      s.deb += want.at(QLatin1String(code)).deb;
      s.cre += want.at(QLatin1String(code)).cre;
    }
    return s;
  };
  EXPECT_EQ(masters[QStringLiteral("10")], sum({"1001", "1002"}));
  EXPECT_EQ(masters[QStringLiteral("20")], sum({"2001"}));

  const QString text = bare(checkedText(pdf));
  EXPECT_FALSE(t->Title.isEmpty());
  EXPECT_TRUE(text.contains(bare(t->Title))) << t->Title.toStdString();
  EXPECT_TRUE(text.contains(bare(detWindow->ShownTexts().Period)));
  for (const char* name : {"اشخاص", "پروژه", "p1", "p2", "q1"})
    EXPECT_TRUE(text.contains(bare(u(name)))) << name;
  t->Free();
}

// Kind 8 from the first level, four columns: Q gets a second detail q2
// (2002), a group over q2a (200201) on which a voucher's lines carry 11
// debit and 4 credit. The print lists the third level under the first
// two: each group with details two levels under it is followed by those
// of its details that have details under them, and each of those by
// theirs; every row's amounts are the database's own sum of the lines of
// the third-level details under its code (each line once per detail of
// numbers 1 to 3), so that each row totals the rows listed under it. P,
// whose details have none under them, is marked and left out; so is q1,
// Q's operational detail, whose lines are in no row.
TEST_P(DetMDPrint, AThreeLevelDetailPrintNestsEachDetailsOwnDetails) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  using namespace balprint;
  const int q2 = detail({{"det_parentkey", Q}, {"det_num", 2}, {"det_name", "q2"}, {"det_childrendigitcount", 2}});
  const int q2a = detail({{"det_parentkey", q2}, {"det_num", 1}, {"det_name", "q2a"}});
  conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, "
                               "art_OwnerSW, art_Kind, art_Desc) values (7, 7, '2024-03-25 00:00:00.000', 1, 1, 0, 0, "
                               "'x')"));
  const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
  int order = 0;
  for (const auto& [acc, deb, cre, det] : {std::tuple{cash, 110000, 0, q2a}, std::tuple{bank, 0, 40000, q2a},
                                          std::tuple{other, 0, 70000, 0}})
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Det1Key, "
                                 "tr_Desc) values (?, ?, ?, ?, ?, ?, 'x')"),
                  {DbValue(art), DbValue(++order * 1024), DbValue(acc), DbValue(int64_t(deb)), DbValue(int64_t(cre)),
                   det ? DbValue(det) : DbValue()});
  // The database's sums by detail code: the lines of the third-level
  // details whose code begins with the code.
  std::map<QString, Sums> want;
  auto cursor = conn->query(QStringLiteral(
      "select g.det_Code, sum(t.tr_Deb), sum(t.tr_Cre) from _Dets g "
      "join _Dets d on d.det_Code like g.det_Code || '%' and d.det_Level = 3 "
      "join _Transes t on t.tr_Det1Key = d.det_Key or t.tr_Det2Key = d.det_Key or t.tr_Det3Key = d.det_Key "
      "group by g.det_Code"));
  while (cursor->next())
    want[cursor->value(0).toString()] = {cursor->value(1).toInt64(), cursor->value(2).toInt64()};
  cursor.reset();
  ASSERT_EQ(want[QStringLiteral("200201")], (Sums{110000, 40000}));

  TDataDef* dd = BalanceMDDataDef(true, 0, 3);
  auto def = [dd](const char* n) {
    return static_cast<TDataSetDef*>(dd->Owner()->FindComponent(QString::fromLatin1(n)));
  };
  const std::vector<const char*> cols = {"det_Code", "det_Name", "det_Deb", "det_Cre"};
  const int num = StoreColumnSet(*conn, DBal4MDDPrnKind, "TMDTemplate",
                                 ColumnSetDfm({25, 60, 30, 30}, {{"MasterHdrBnd", btHdr, def("dsd_DetTree"), {}, {109, 101, 112}},
                                                                 {"MasterBnd", btSubDet, def("dsd_DetTree"), cols, {}},
                                                                 {"DetailBnd", btSubDet, def("dsd_DetDetail"), cols, {}},
                                                                 {"SubDetailBnd", btSubDet, def("dsd_DetSubDetail"), cols, {}}}));
  app->GetSettings()->SetUserMDDef(DBal4MDDPrnKind, num, false);
  openDet(0, 7);
  TBalMDPrnTmplBase* t = CreateBalMDPrnTmpl(detWindow, brkThreeLevelPrint);
  TBalMDConds c = t->Conds();
  c.MasterLevel = 1;
  c.AppCtrl = 1;
  c.KeepZeroedSum = false;
  t->SetConditions(c);
  const QString pdf = pdfOf(t, "detmdd4.pdf");
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_EQ(run, t);

  auto amounts = [](TDataSet* ds) {
    return Sums{ds->FieldByName(QStringLiteral("det_Deb"))->AsCurrency().raw(),
                ds->FieldByName(QStringLiteral("det_Cre"))->AsCurrency().raw()};
  };
  auto code = [](TDataSet* ds) { return ds->FieldByName(QStringLiteral("det_Code"))->AsString(); };
  std::map<QString, QStringList> below;
  std::map<QString, Sums> shown;
  QStringList marked;
  TDataSet* m = t->LevelDataSet(1);
  for (m->First(); !m->Eof(); m->Next()) {
    if (m->FieldByName(QStringLiteral("det_Deleted"))->AsBoolean()) {
      marked << code(m);
      continue;
    }
    shown[code(m)] = amounts(m);
    TDataSet* mid = t->LevelDataSet(2);
    for (mid->First(); !mid->Eof(); mid->Next()) {
      below[code(m)] << code(mid);
      shown[code(mid)] = amounts(mid);
      TDataSet* sub = t->LevelDataSet(3);
      for (sub->First(); !sub->Eof(); sub->Next()) {
        below[code(mid)] << code(sub);
        shown[code(sub)] = amounts(sub);
      }
    }
  }
  EXPECT_EQ(marked, (QStringList{QStringLiteral("10"), QStringLiteral("30")}));
  EXPECT_EQ(below, (std::map<QString, QStringList>{{QStringLiteral("20"), {QStringLiteral("2002")}},
                                                    {QStringLiteral("2002"), {QStringLiteral("200201")}}}));
  EXPECT_EQ(shown.size(), size_t(3));
  for (const auto& [shownCode, sums] : shown)
    EXPECT_EQ(sums, want[shownCode]) << shownCode.toStdString();

  const QString text = bare(checkedText(pdf));
  EXPECT_TRUE(text.contains(bare(t->Title))) << t->Title.toStdString();
  for (const char* name : {"پروژه", "q2", "q2a"})
    EXPECT_TRUE(text.contains(bare(u(name)))) << name;
  for (const char* name : {"اشخاص", "p1", "p2", "q1"})
    EXPECT_FALSE(text.contains(bare(u(name)))) << name;
  // Q's own row: its sums as the database has them.
  for (const int64_t amount : {want[QStringLiteral("20")].deb, want[QStringLiteral("20")].cre})
    EXPECT_TRUE(
        text.contains(QStringLiteral("%1/%2").arg(amount / 10000).arg(amount % 10000 / 100, 2, 10, QLatin1Char('0'))))
        << amount;
  t->Free();
}

}  // namespace

VIVUR_ACC_ROADS(DetMDPrint);
