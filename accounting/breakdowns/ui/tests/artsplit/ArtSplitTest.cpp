// The voucher split report on both backends, in process and over HTTP, with
// its columns designed on a stored screen form: each voucher's columns
// against a sum of its own over the sample lines; two equal placements
// share one column and a line counts under the first condition it meets;
// the row sums; the balancing, range total and before-the-range rows, whose
// column sums over all rows equal history plus range; a voucher without
// components hidden or shown; the related-voucher command; the dialog; and
// the column conditions' own SQL.
#include "ModalSteps.h"
#include "accounting/breakdowns/ui/ArtSplitCDSFrame.h"
#include "accounting/breakdowns/ui/ArtSplitDD_DM.h"
#include "accounting/ledgers/ui/Bal8RangeFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDRep.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/VQParams.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "reports/BooksFixture.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ParentForm.h"
#include "ui/main/MainCommands.h"

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// A grid column of the design: its field and the XML data of its control.
struct Col {
  const char* field;
  QString xml;
};

QString vq(const QString& attrs) { return QStringLiteral("<_VQXML %1/>").arg(attrs); }

QString dfmText(const QString& s) {
  QString t = s;
  t.replace(QLatin1Char('\''), QLatin1String("''"));
  return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString gridArea(const std::vector<Col>& cols) {
  QString items;
  for (const Col& c : cols) {
    items += QStringLiteral("      item\n        Width = 80\n        _FieldName = '%1'\n").arg(QLatin1String(c.field));
    if (!c.xml.isEmpty())
      items += QStringLiteral("        XMLData = %1\n").arg(dfmText(c.xml));
    items += QStringLiteral("      end\n");
  }
  return QStringLiteral("object Det: TZfdFrame\n  Width = 800\n  Height = 300\n"
                        "  object grd_Arts: TZfdDBGrid\n    Left = 0\n    Top = 0\n    Width = 800\n"
                        "    Height = 300\n    DataSetDef = ArtSplitDD_DM.dsd_ArtSplit\n    Columns = <\n%1>\n  end\nend\n")
      .arg(items.left(items.size() - 1));
}

QString dateAttr(TDateTime d) { return QString::number(double(d), 'f', 0); }

// One row of the report: its kind, voucher and the values of the fields
// read (money raw, counts as they are; -1 for NULL).
struct Row {
  int kind = 0, key = 0;
  std::map<QString, qint64> v;
};

const char* const kValueFields[] = {"art_Deb_0",  "art_Deb_1",  "art_Cre_0",        "art_RemDebPos_0",
                                    "art_Count_0", "art_SumDeb", "art_SumRemDebPos", "art_SumCre",
                                    "art_SumCount"};

}  // namespace

class ArtSplitTest : public BooksTest {
 protected:
  static void SetUpTestSuite() {
    RegisterVouchersDDModules();
    RegisterTransListDDModule();
    RegisterArtSplitDDModule();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    BooksTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    host = Create<TParentForm>(nullptr);
    host->SetBounds(0, 0, 900, 560);
    host->Show();
    TReportParams::MainWindow = host;
    art = std::make_unique<TArtParams>();
    art->SetupForSW(0, true, 15, 15, D1, true, FY1403(), FY1404() - 1, 0, 0);
    addAcc(QStringLiteral("5"), 1, 1, u("هزينه"));
    addAcc(QStringLiteral("51"), 2, 0, u("حقوق"));
    addAcc(QStringLiteral("52"), 2, 0, u("اجاره"));
    const int d1001 = Dets.at(QStringLiteral("1001")), d1002 = Dets.at(QStringLiteral("1002"));
    // Before the range's start (June 1st) and in it; S4 meets no column.
    const int s1 = addArt("S1", 11, 11, EncodeDate(2024, 5, 1), D1, 0, 1, 0);
    line("s1a", s1, "101", d1001, 0, 1000000, 0);
    line("s1b", s1, "51", d1001, 0, 2000000, 0);
    line("s1c", s1, "2", 0, 0, 0, 3000000);
    S2 = addArt("S2", 12, 12, EncodeDate(2024, 7, 1), D1, 0, 1, 0);
    line("s2a", S2, "101", 0, 0, 10000000, 0);
    line("s2b", S2, "52", 0, d1002, 20000000, 0);
    line("s2c", S2, "2", 0, 0, 0, 30000000);
    S3 = addArt("S3", 13, 13, EncodeDate(2024, 8, 1), D1, 0, 0, 0);
    line("s3a", S3, "52", 0, 0, 400000, 0);
    line("s3c", S3, "52", 0, 0, 0, 100000);
    line("s3b", S3, "2", 0, 0, 0, 300000);
    S4 = addArt("S4", 14, 14, EncodeDate(2024, 9, 1), D1, 0, 0, 0);
    line("s4a", S4, "2", 0, 0, 50000, 0);
    line("s4b", S4, "2", 0, 0, 0, 50000);
  }
  void TearDown() override {
    UnregisterMainCommand(QStringLiteral("mi_ArtSplit"));
    TReportParams::MainWindow = nullptr;
    if (host) {
      while (!host->Frames.empty())
        host->Frames.back()->Free();
      host->Free();
    }
    art.reset();
    BooksTest::TearDown();
  }
  void line(const char* label, int artKey, const char* acc, int det1, int det2, qint64 deb, qint64 cre) {
    const int key = addTrans(label, artKey, QString::fromLatin1(acc), 0, 0, 0, det1, det2, deb);
    conn->execute(QStringLiteral("update _Transes set tr_Cre = ? where tr_Key = ?"),
                  {DbValue(Currency::fromRaw(cre)), key});
  }
  int formOf(const std::vector<Col>& cols) {
    return insertKey(QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, fd_FormDfm, fd_DetDfm) values (?, ?, ?, ?)"),
                     {QStringLiteral("split"), ArtSplitKind, QStringLiteral("object F: TZfdForm\nend\n"), gridArea(cols)},
                     "fd_Num", "_FormDef");
  }
  // The design of the tests: two equal placements of the account 101
  // debit, the details' debit (which a line of 101 never reaches), the
  // credit of operational vouchers outside the row sum, the remainder of
  // the accounts "5...", the count of the lines of August 1st and a credit
  // column without a condition.
  int standardForm() {
    const QString d0 = vq(QStringLiteral("AccStCode=\"101\" AccEndCode=\"101\" ApplySum=\"-1\""));
    const QString aug = dateAttr(EncodeDate(2024, 8, 1));
    return formOf({{"art_Num", {}},
                   {"art_Desc", {}},
                   {"art_MstArtKey", {}},
                   {"art_Deb_", d0},
                   {"art_Deb_", d0},
                   {"art_Deb_", vq(QStringLiteral("Det1StCode=\"1001\" Det1EndCode=\"1001\" Det2CodePat=\"1002%\" "
                                                  "ApplySum=\"-1\""))},
                   {"art_Cre_", vq(QStringLiteral("ArtStates=\"2\""))},
                   {"art_Cre_", {}},
                   {"art_RemDebPos_", vq(QStringLiteral("AccCodePat=\"5%\" ApplySum=\"-1\""))},
                   {"art_Count_", vq(QStringLiteral("StDate=\"%1\" EndDate=\"%1\" ApplySum=\"-1\"").arg(aug))},
                   {"art_SumDeb", {}},
                   {"art_SumCre", {}},
                   {"art_SumRemDebPos", {}},
                   {"art_SumCount", {}},
                   {"art_TransCount", {}}});
  }
  TArtSplitCDSFrame* open(int form, TDateTime from, bool hideInactive = true) {
    auto* f = TArtSplitCDSFrame::Make(form);
    f->GetParams().ArtParams().Assign(*art);
    f->GetParams().ArtParams().PeriodKind = 4;
    f->GetParams().ArtParams().FromDate = from;
    f->GetParams().HideInactive = hideInactive;
    f->RunReport(false, false);
    return f;
  }
  static std::vector<Row> rows(TArtSplitCDSFrame* f) {
    std::vector<Row> out;
    TDynamicCDS* ds = f->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next()) {
      Row r;
      r.kind = ds->FieldByName(QStringLiteral("art_LineKind"))->AsInteger();
      const TField* key = ds->FieldByName(QStringLiteral("art_Key"));
      r.key = key->IsNull() ? 0 : key->AsInteger();
      for (const char* name : kValueFields) {
        const TField* fld = ds->FindField(QString::fromLatin1(name));
        EXPECT_TRUE(fld) << name;
        if (!fld)
          continue;
        const bool count = QByteArray(name).contains("Count");
        r.v[QString::fromLatin1(name)] =
            fld->IsNull() ? -1 : count ? fld->AsLargeInt() : ServerSumAmount(fld).raw();
      }
      out.push_back(std::move(r));
    }
    return out;
  }
  // A sum (or count) of the sample lines, independently of the report.
  qint64 expected(const QString& amount, const QString& cond, const QString& scope, const QVector<DbValue>& params) {
    const QString sql = QStringLiteral(
                            "select coalesce(%1, 0) from _Transes t inner join _Arts r on t.tr_ArtKey = r.art_Key "
                            "inner join _Accs a on t.tr_AccKey = a.acc_Key left outer join _Dets e1 on t.tr_Det1Key = "
                            "e1.det_Key left outer join _Dets e2 on t.tr_Det2Key = e2.det_Key where t.tr_TotalState = 0 "
                            "and r.art_OwnerSW = 0 and (%2) and (%3)")
                            .arg(amount, scope, cond);
    return conn->scalar(conn->dialect().translate(sql), params).toInt64();
  }
  struct Expect {
    const char* field;
    const char* amount;
    QString cond;
  };
  static std::vector<Expect> columns() {
    const std::vector<Expect> c = {
        {"art_Deb_0", "sum(t.tr_Deb)", QStringLiteral("a.acc_Code = '101'")},
        {"art_Deb_1", "sum(t.tr_Deb)",
         QStringLiteral("a.acc_Code <> '101' and (coalesce(e1.det_Code, '') = '1001' or coalesce(e2.det_Code, '') like "
                        "'1002%')")},
        {"art_Cre_0", "sum(t.tr_Cre)", QStringLiteral("r.art_State = 1")},
        {"art_RemDebPos_0", "sum(t.tr_Deb - t.tr_Cre)", QStringLiteral("a.acc_Code like '5%'")},
        {"art_Count_0", "count(*)", QStringLiteral("r.art_Date = ") + TOrvaVQParams::DateLiteral(EncodeDate(2024, 8, 1))},
    };
    return c;
  }
  TParentForm* host = nullptr;
  std::unique_ptr<TArtParams> art;
  int S2 = 0, S3 = 0, S4 = 0;
};

// Every voucher's column equals its lines' own sum; the row sums add the
// columns that count in them; the total row holds the range, the history
// row the time before it, and over all rows a column sums to both.
TEST_P(ArtSplitTest, DesignedColumnsSplitEachVoucherAndTheAddedRowsBalance) {
  const int form = standardForm();
  const TDateTime from = EncodeDate(2024, 6, 1);
  auto* f = open(form, from);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Caption(), u(SArtSplitTitle));
  // Two equal placements, one column; the conditionless credit is NULL.
  EXPECT_EQ(f->GetParams().ColCondList(0).Count(), 2);
  EXPECT_TRUE(f->DynCDS->FindField(QStringLiteral("art_Cre_Null")));
  const std::vector<Row> all = rows(f);
  ASSERT_GE(all.size(), 3u);
  std::vector<int> vouchers;
  for (const Row& r : all)
    if (r.kind == aslVoucher)
      vouchers.push_back(r.key);
  // In the range: S2, S3 and the closing voucher A6; S4 meets no column.
  EXPECT_EQ(vouchers, (std::vector<int>{S2, S3, Arts.at("A6")}));
  const QString one = QStringLiteral("t.tr_ArtKey = ?");
  std::map<QString, qint64> range;
  for (const Row& r : all) {
    if (r.kind != aslVoucher)
      continue;
    for (const Expect& e : columns()) {
      SCOPED_TRACE(std::string(e.field) + " of voucher " + std::to_string(r.key));
      const qint64 want = expected(QString::fromLatin1(e.amount), e.cond, one, {r.key});
      EXPECT_EQ(r.v.at(QString::fromLatin1(e.field)), want);
      range[QString::fromLatin1(e.field)] += want;
    }
    EXPECT_EQ(r.v.at(QStringLiteral("art_SumDeb")), r.v.at(QStringLiteral("art_Deb_0")) + r.v.at(QStringLiteral("art_Deb_1")));
    EXPECT_EQ(r.v.at(QStringLiteral("art_SumRemDebPos")), r.v.at(QStringLiteral("art_RemDebPos_0")));
    EXPECT_EQ(r.v.at(QStringLiteral("art_SumCount")), r.v.at(QStringLiteral("art_Count_0")));
    // The operational credit counts in no row sum.
    EXPECT_EQ(r.v.at(QStringLiteral("art_SumCre")), 0);
  }
  // The figures themselves, so that both sides cannot be wrong alike.
  EXPECT_EQ(range.at(QStringLiteral("art_Deb_0")), 10000000 + 10000);
  EXPECT_EQ(range.at(QStringLiteral("art_Deb_1")), 20000000);
  EXPECT_EQ(range.at(QStringLiteral("art_Cre_0")), 30000000);
  EXPECT_EQ(range.at(QStringLiteral("art_RemDebPos_0")), 20000000 + 400000 - 100000);
  EXPECT_EQ(range.at(QStringLiteral("art_Count_0")), 3);
  // The added rows, in order, after the vouchers.
  ASSERT_EQ(all.size(), vouchers.size() + 3);
  const Row& balancing = all[vouchers.size()];
  const Row& total = all[vouchers.size() + 1];
  const Row& history = all[vouchers.size() + 2];
  EXPECT_EQ(balancing.kind, aslBalancing);
  EXPECT_EQ(total.kind, aslRangeTotal);
  EXPECT_EQ(history.kind, aslHistory);
  const QString before = QStringLiteral("r.art_Date >= ? and r.art_Date < ?");
  for (const Expect& e : columns()) {
    SCOPED_TRACE(e.field);
    const QString field = QString::fromLatin1(e.field);
    EXPECT_EQ(total.v.at(field), range.at(field));
    EXPECT_EQ(balancing.v.at(field), -range.at(field));
    const qint64 past = expected(QString::fromLatin1(e.amount), e.cond, before,
                                 {DbValue::fromDateTime(FY1403()), DbValue::fromDateTime(from)});
    EXPECT_EQ(history.v.at(field), past);
    qint64 over = 0;
    for (const Row& r : all)
      over += r.v.at(field);
    EXPECT_EQ(over, past + range.at(field));
  }
  // History: A1 and A3 (101), S1's 101 line in the account column, its 51
  // line with detail 1001 in the details' column; A2's state 1 credit 0.
  EXPECT_EQ(history.v.at(QStringLiteral("art_Deb_0")), 10000 + 10000 + 1000000);
  EXPECT_EQ(history.v.at(QStringLiteral("art_Deb_1")), 2000000);
  EXPECT_EQ(history.v.at(QStringLiteral("art_Cre_0")), 3000000);
  EXPECT_EQ(history.v.at(QStringLiteral("art_SumDeb")), 10000 + 10000 + 1000000 + 2000000);
  // The operational credit stays out of the row sums, yet has its total.
  EXPECT_EQ(total.v.at(QStringLiteral("art_SumCre")), 0);
  EXPECT_EQ(total.v.at(QStringLiteral("art_Cre_0")), 30000000);
}

// Without a start date nothing lies before the range: the history row
// holds zeros. With the hiding off, S4 stands among the vouchers with
// empty columns.
TEST_P(ArtSplitTest, WithoutTimeBeforeTheRangeTheHistoryRowIsZeroAndEveryVoucherMayShow) {
  auto* f = open(standardForm(), 0, false);
  ASSERT_TRUE(f);
  const std::vector<Row> all = rows(f);
  bool s4 = false;
  for (const Row& r : all)
    if (r.key == S4) {
      s4 = true;
      EXPECT_EQ(r.v.at(QStringLiteral("art_Deb_0")), 0);
      EXPECT_EQ(r.v.at(QStringLiteral("art_SumDeb")), 0);
    }
  EXPECT_TRUE(s4);
  ASSERT_FALSE(all.empty());
  const Row& history = all.back();
  EXPECT_EQ(history.kind, aslHistory);
  for (const char* field : kValueFields)
    EXPECT_EQ(history.v.at(QString::fromLatin1(field)), 0) << field;
}

// The view command does nothing on the added rows; the related-voucher
// command refuses a voucher that no accounting voucher reflects.
TEST_P(ArtSplitTest, TheRelatedVoucherCommandRefusesAVoucherNoAccountingVoucherReflects) {
  auto* f = open(standardForm(), EncodeDate(2024, 6, 1));
  ASSERT_TRUE(f);
  TDynamicCDS* ds = f->DynCDS.get();
  ds->Last();
  ASSERT_EQ(f->CurrentInt("art_LineKind"), int(aslHistory));
  const size_t frames = host->Frames.size();
  f->btn_ViewClick(nullptr);
  EXPECT_EQ(host->Frames.size(), frames);
  ds->First();
  ASSERT_EQ(f->CurrentInt("art_Key"), S2);
  try {
    f->mi_ViewMstArtClick(nullptr);
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u(SArtSplitNoMstArt));
  }
}

// The dialog refuses to close without a form.
TEST_P(ArtSplitTest, TheDialogWantsAForm) {
  auto* f = Create<TArtSplitCDSFrame>(0);
  auto* dlg = Create<TArtSplitDlg>(nullptr);
  dlg->ParamsToControls(f);
  dlg->cb_Zfd->SetItemIndex(-1);
  try {
    dlg->CheckParams();
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u(SArtSplitNoForm));
  }
  dlg->Free();
  f->Free();
}

VIVUR_CDSFRAME_ROADS(ArtSplitTest);

// ---- the column conditions ----

// Dates reach SQL as the dialect's date literals, never as short-date text;
// a condition without parts takes every line; the row-sum flag tells two
// conditions apart; an empty list numbers no line.
TEST(ArtSplitCondTest, ConditionsBuildTheirOwnSQL) {
  const TDateTime aug = EncodeDate(2024, 8, 1);
  TASCond dated(vq(QStringLiteral("StDate=\"%1\" SingleDept=\"-1\" DeptNum=\"3\" ArtKinds=\"1\"").arg(dateAttr(aug))));
  EXPECT_EQ(dated.BuildWhere(),
            QStringLiteral("(art_Date >= %1) AND (art_Dept = 3) AND (Power(2, art_Kind) & 1 <> 0)")
                .arg(TOrvaVQParams::DateLiteral(aug)));
  EXPECT_EQ(TASCond(vq(QString())).BuildWhere(), QStringLiteral("(tr_Key is not null)"));
  EXPECT_EQ(TASCond().BuildWhere(), QStringLiteral("(tr_Key is not null)"));
  TASCond inSum(vq(QStringLiteral("AccCodePat=\"5%\" ApplySum=\"-1\""))),
      outOfSum(vq(QStringLiteral("AccCodePat=\"5%\""))), again(vq(QStringLiteral("ApplySum=\"-1\" AccCodePat=\"5%\"")));
  EXPECT_TRUE(inSum.ApplySum);
  EXPECT_FALSE(inSum.SameAs(outOfSum));
  EXPECT_TRUE(inSum.SameAs(again));
  int joins = 0;
  inSum.UseJoins(joins);
  TASCond(vq(QStringLiteral("Det3CodePat=\"1%\""))).UseJoins(joins);
  EXPECT_EQ(joins, 1 | (1 << 3));
  TASColCondList empty(4);
  EXPECT_EQ(empty.BuildColNumColumn(), QStringLiteral("ColNum4 = cast(null as int)"));
  TASColCondList list(2);
  list.Add(std::make_unique<TASCond>(vq(QStringLiteral("AccCodePat=\"5%\""))));
  list.Add(std::make_unique<TASCond>());
  EXPECT_EQ(list.BuildColNumColumn(),
            QStringLiteral("ColNum2 = (case when (ac.acc_Code like '5%' escape '!') then 0 when (tr_Key is not null) then 1 else "
                           "cast(null as int) end)"));
  // A text that is no XML is refused, never a column of every line.
  EXPECT_THROW(TASCond(QStringLiteral("<_VQXML")), Exception);
}
