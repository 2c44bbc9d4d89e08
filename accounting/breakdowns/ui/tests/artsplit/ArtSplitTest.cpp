// The voucher split report on both backends, in process and over HTTP, with
// its columns designed on a stored screen form: each voucher's columns
// against a sum of its own over the sample lines; two equal placements
// share one column and a line counts under the first condition it meets;
// the row sums; the balancing, range total and before-the-range rows, whose
// column sums over all rows equal history plus range; a voucher without
// components hidden or shown; the related-voucher command; the dialog; and
// the column conditions' own SQL.
#include "ArtSplitFixture.h"
#include "ModalSteps.h"
#include "accounting/ledgers/ui/Bal8RangeFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"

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
  // A voucher's line count counts the lines that meet a column, whichever
  // and however many columns they fall in.
  QStringList anyColumn;
  for (const Expect& e : columns())
    anyColumn << QLatin1Char('(') + e.cond + QLatin1Char(')');
  std::map<int, qint64> counts;
  for (const Row& r : rows(f, {"art_TransCount"}))
    if (r.kind == aslVoucher)
      counts[r.key] = r.v.at(QStringLiteral("art_TransCount"));
  for (const int key : vouchers)
    EXPECT_EQ(counts.at(key), expected(QStringLiteral("count(*)"), anyColumn.join(QStringLiteral(" or ")), one, {key}))
        << "voucher " << key;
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
// empty columns, and every voucher counts all its lines.
TEST_P(ArtSplitTest, WithoutTimeBeforeTheRangeTheHistoryRowIsZeroAndEveryVoucherMayShow) {
  auto* f = open(standardForm(), 0, false);
  ASSERT_TRUE(f);
  std::vector<const char*> fields(std::begin(kValueFields), std::end(kValueFields));
  fields.push_back("art_TransCount");
  const std::vector<Row> all = rows(f, fields);
  bool s4 = false;
  for (const Row& r : all) {
    if (r.kind != aslVoucher)
      continue;
    EXPECT_EQ(r.v.at(QStringLiteral("art_TransCount")),
              expected(QStringLiteral("count(*)"), QStringLiteral("1 = 1"), QStringLiteral("t.tr_ArtKey = ?"), {r.key}))
        << "voucher " << r.key;
    if (r.key == S4) {
      s4 = true;
      EXPECT_EQ(r.v.at(QStringLiteral("art_Deb_0")), 0);
      EXPECT_EQ(r.v.at(QStringLiteral("art_SumDeb")), 0);
      EXPECT_EQ(r.v.at(QStringLiteral("art_TransCount")), 2);
    }
  }
  EXPECT_TRUE(s4);
  ASSERT_FALSE(all.empty());
  const Row& history = all.back();
  EXPECT_EQ(history.kind, aslHistory);
  for (const char* field : kValueFields)
    EXPECT_EQ(history.v.at(QString::fromLatin1(field)), 0) << field;
}

// A voucher with one line in a column and two in none: hidden, it shows
// with that line alone; shown, with all three counted and the same sums.
TEST_P(ArtSplitTest, AVoucherPartlyInTheColumnsCountsTheLinesItShows) {
  line("s4c", S4, "101", 0, 0, 70000, 0);
  const int form = standardForm();
  for (const bool hide : {true, false}) {
    SCOPED_TRACE(hide ? "hidden" : "shown");
    auto* f = open(form, EncodeDate(2024, 6, 1), hide);
    ASSERT_TRUE(f);
    std::vector<const char*> fields(std::begin(kValueFields), std::end(kValueFields));
    fields.push_back("art_TransCount");
    int seen = 0;
    for (const Row& r : rows(f, fields))
      if (r.kind == aslVoucher && r.key == S4) {
        ++seen;
        EXPECT_EQ(r.v.at(QStringLiteral("art_TransCount")), hide ? 1 : 3);
        EXPECT_EQ(r.v.at(QStringLiteral("art_Deb_0")), 70000);
        EXPECT_EQ(r.v.at(QStringLiteral("art_Deb_1")), 0);
        EXPECT_EQ(r.v.at(QStringLiteral("art_Cre_0")), 0);
        EXPECT_EQ(r.v.at(QStringLiteral("art_Count_0")), 0);
        EXPECT_EQ(r.v.at(QStringLiteral("art_SumDeb")), 70000);
      }
    EXPECT_EQ(seen, 1);
  }
}

// The row sums are right whether the rows are numbered on the way (the
// pass then writes every row) or only read, and wherever the sum stands
// among the columns it adds; the added rows stay unnumbered.
TEST_P(ArtSplitTest, RowSumsHoldWithOrWithoutTheRowNumbers) {
  const QString d0 = vq(QStringLiteral("AccStCode=\"101\" AccEndCode=\"101\" ApplySum=\"-1\""));
  const QString d5 = vq(QStringLiteral("AccCodePat=\"5%\" ApplySum=\"-1\""));
  const QString c2 = vq(QStringLiteral("AccCodePat=\"2%\""));
  for (const bool numbered : {false, true}) {
    SCOPED_TRACE(numbered ? "numbered" : "read only");
    std::vector<Col> cols = {
        {"art_SumDeb", {}}, {"art_Deb_", d0}, {"art_Deb_", d5}, {"art_Cre_", c2}, {"art_SumCre", {}}};
    if (numbered)
      cols.insert(cols.begin(), Col{"art_DisplayOrder", {}});
    auto* f = open(formOf(cols), EncodeDate(2024, 6, 1));
    ASSERT_TRUE(f);
    int vouchers = 0;
    for (const Row& r : rows(f, {"art_Deb_0", "art_Deb_1", "art_Cre_0", "art_SumDeb", "art_SumCre"})) {
      if (r.kind != aslVoucher)
        continue;
      ++vouchers;
      SCOPED_TRACE("voucher " + std::to_string(r.key));
      EXPECT_EQ(r.v.at(QStringLiteral("art_SumDeb")),
                r.v.at(QStringLiteral("art_Deb_0")) + r.v.at(QStringLiteral("art_Deb_1")));
      EXPECT_EQ(r.v.at(QStringLiteral("art_SumCre")), 0);
    }
    // S2, S3, S4 (its credit of "2") and the closing voucher A6.
    EXPECT_EQ(vouchers, 4);
    if (numbered) {
      std::vector<qint64> order;
      TDynamicCDS* ds = f->DynCDS.get();
      for (ds->First(); !ds->Eof(); ds->Next()) {
        const TField* n = ds->FieldByName(QStringLiteral("art_DisplayOrder"));
        order.push_back(n->IsNull() ? -1 : n->AsInteger());
      }
      EXPECT_EQ(order, (std::vector<qint64>{1, 2, 3, 4, -1, -1, -1}));
    }
    f->Free();
  }
}

// Without the added rows the vouchers show the figures they show with
// them, and nothing follows them.
TEST_P(ArtSplitTest, WithoutTheAddedRowsTheVouchersKeepTheirFigures) {
  const int form = standardForm();
  std::vector<Row> with, without;
  for (const bool history : {true, false}) {
    auto* f = open(form, EncodeDate(2024, 6, 1), true, history);
    ASSERT_TRUE(f);
    (history ? with : without) = rows(f);
    f->Free();
  }
  ASSERT_EQ(with.size(), without.size() + 3);
  for (size_t i = 0; i < without.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(without[i].kind, aslVoucher);
    EXPECT_EQ(without[i].key, with[i].key);
    EXPECT_EQ(without[i].v, with[i].v);
  }
}

// The voucher list's state, version and department come only where the
// form places them, and then hold the voucher's own; the view commands'
// key and owner come always.
TEST_P(ArtSplitTest, TheVoucherStateVersionAndDepartmentAreReadWherePlaced) {
  const QString d1 = vq(QStringLiteral("AccCodePat=\"1%\""));
  const char* const own[] = {"art_State", "art_Version", "art_Dept"};
  auto* f = open(formOf({{"art_Num", {}}, {"art_Deb_", d1}}), EncodeDate(2024, 6, 1));
  ASSERT_TRUE(f);
  for (const char* name : own)
    EXPECT_FALSE(f->DynCDS->FindField(QString::fromLatin1(name))) << name;
  for (const char* name : {"art_Key", "art_OwnerSW"})
    EXPECT_TRUE(f->DynCDS->FindField(QString::fromLatin1(name))) << name;
  f->Free();
  f = open(formOf({{"art_Num", {}}, {"art_State", {}}, {"art_Version", {}}, {"art_Dept", {}}, {"art_Deb_", d1}}),
           EncodeDate(2024, 6, 1));
  ASSERT_TRUE(f);
  int vouchers = 0;
  for (const Row& r : rows(f, {own[0], own[1], own[2]})) {
    if (r.kind != aslVoucher)
      continue;
    ++vouchers;
    for (const char* name : own) {
      SCOPED_TRACE(std::string(name) + " of voucher " + std::to_string(r.key));
      const QString sql = QStringLiteral("select %1 from _Arts where art_Key = ?").arg(QLatin1String(name));
      EXPECT_EQ(r.v.at(QString::fromLatin1(name)), conn->scalar(sql, {DbValue(r.key)}).toInt64());
    }
  }
  EXPECT_GT(vouchers, 0);
  f->Free();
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
