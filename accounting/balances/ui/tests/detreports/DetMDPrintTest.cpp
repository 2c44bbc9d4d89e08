// The detail side's two-level classified print on both backends, in
// process and over vivur-server: each first-level detail is followed by
// the details under it with their amounts, which equal an independent sum
// per detail of the vouchers' lines; the master totals its children; a
// master without children is marked and left out of the PDF.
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

}  // namespace

VIVUR_ACC_ROADS(DetMDPrint);
