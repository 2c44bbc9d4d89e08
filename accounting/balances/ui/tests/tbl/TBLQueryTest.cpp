// The comprehensive trial balance's grouped statement against the books
// with details, on both backends, in process and over vivur-server: one row
// per combination of the parts the definition reads, whose opening,
// before-period and period amounts equal an independent sum of the lines;
// a part only a rule tests is read too; a definition that reads nothing is
// refused before any read; and the amount and account-level fields take
// the names of their controls' conditions.
#include "../DetBalanceFixture.h"

#include "accounting/balances/ui/TBLArtParams.h"
#include "accounting/balances/ui/TBLDef.h"
#include "platform/data/Field.h"
#include "ui/framework/FilterDef.h"

#include <tuple>

namespace {

struct QueryAmounts {
  int64_t deb1 = 0, cre1 = 0, deb2 = 0, cre2 = 0, deb4 = 0, cre4 = 0;
  bool operator==(const QueryAmounts& o) const {
    return std::tie(deb1, cre1, deb2, cre2, deb4, cre4) == std::tie(o.deb1, o.cre1, o.deb2, o.cre2, o.deb4, o.cre4);
  }
};

std::ostream& operator<<(std::ostream& os, const QueryAmounts& a) {
  return os << "(" << a.deb1 << "," << a.cre1 << " " << a.deb2 << "," << a.cre2 << " " << a.deb4 << "," << a.cre4
            << ")";
}

// The key of a row: the account and the details 1 to 3 (0 when not read or empty).
using QueryKey = std::tuple<int, int, int, int>;

class TBLQuery : public DetBalanceBooks {
 protected:
  void SetUp() override {
    DetBalanceBooks::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    filter = make<TFilterDef>();
  }
  // March 2024 is the period.
  void prepare(TTBLArtParams& p) {
    chooseAll(p);
    p.PeriodKind = 4;
    p.FromDate = EncodeDate(2024, 3, 1);
    p.ToDate = EncodeDate(2024, 3, 31);
  }
  std::map<QueryKey, QueryAmounts> run(TTBLArtParams& p) {
    app->OpenReqSQL(p.BuildSQL(filter));
    TOrvaCDS* ds = app->ReqCDS();
    std::map<QueryKey, QueryAmounts> rows;
    auto key = [ds](const char* name) {
      TField* f = ds->FindField(QString::fromLatin1(name));
      return f ? f->AsInteger() : 0;
    };
    auto m = [ds](const char* name) { return ds->FieldByName(QString::fromLatin1(name))->AsLargeInt(); };
    for (ds->First(); !ds->Eof(); ds->Next()) {
      EXPECT_EQ(key("_tmp_Order"), 0);
      EXPECT_EQ(key("ColNum0"), 0);
      const QueryKey k{key("tbl_AccKey"), key("tbl_Det1Key"), key("tbl_Det2Key"), key("tbl_Det3Key")};
      EXPECT_EQ(rows.count(k), 0u) << "one row per combination";
      rows[k] = {m("tbl_Deb1"), m("tbl_Cre1"), m("tbl_Deb2"), m("tbl_Cre2"), m("tbl_Deb4"), m("tbl_Cre4")};
    }
    ds->Close();
    return rows;
  }
  // The independent sums of the books by the parts of `mask`.
  std::map<QueryKey, QueryAmounts> expectedBy(int mask) const {
    std::map<QueryKey, QueryAmounts> sums;
    for (const Line& l : books) {
      if (l.date > QLatin1String("2024-03-31"))
        continue;
      const QueryKey k{mask & 1 ? l.acc : 0, mask & 2 ? l.dets[0] : 0, mask & 4 ? l.dets[1] : 0,
                       mask & 8 ? l.dets[2] : 0};
      QueryAmounts& a = sums[k];
      if (l.kind == 1) {
        a.deb1 += l.deb;
        a.cre1 += l.cre;
      } else if (l.date < QLatin1String("2024-03-01")) {
        a.deb2 += l.deb;
        a.cre2 += l.cre;
      } else {
        a.deb4 += l.deb;
        a.cre4 += l.cre;
      }
    }
    return sums;
  }
  TFilterDef* filter = nullptr;
};

}  // namespace

TEST_P(TBLQuery, RowsEqualTheLinesSummedByTheDefinitionsParts) {
  TTBLArtParams p;
  prepare(p);
  // The new definition: the account and detail 1.
  EXPECT_EQ(run(p), expectedBy(0b0011));
  // A rule that only tests detail 3 makes the rows split by it too.
  TTBLRule* r = p.Def->Rules()->Add();
  r->Det3StCode = QStringLiteral("1");
  EXPECT_EQ(run(p), expectedBy(0b1011));
  // Without the account: details only.
  p.Def->Rules()->Clear();
  p.Def->CnvPack()->AccApp = taaNone;
  p.Def->CnvPack()->Det2App = tdaOperational;
  EXPECT_EQ(run(p), expectedBy(0b0110));
}

TEST_P(TBLQuery, ADefinitionReadingNothingIsRefusedBeforeAnyRead) {
  TTBLArtParams p;
  prepare(p);
  p.Def->CnvPack()->AccApp = taaNone;
  p.Def->CnvPack()->Det1App = tdaNone;
  try {
    p.BuildSQL(filter);
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u(STBLNoParts));
  }
}

TEST_P(TBLQuery, TheCodeRangesLimitTheLines) {
  TTBLArtParams p;
  prepare(p);
  p.AccStCode = QStringLiteral("102");
  p.AccEndCode = QStringLiteral("102");
  std::map<QueryKey, QueryAmounts> want;
  for (const auto& [k, a] : expectedBy(0b0011))
    if (std::get<0>(k) == bank)
      want[k] = a;
  EXPECT_EQ(run(p), want);
}

VIVUR_ACC_ROADS(TBLQuery);

TEST(TBLArtParams, FieldsTakeTheNamesOfTheirControlsConditions) {
  TTBLArtParams p;
  auto use = [&p](const char* name, const char* xml) {
    QString field = QString::fromLatin1(name);
    bool changed = false;
    p.UseField(field, xml ? QStringLiteral("<_VQXML %1/>").arg(QString::fromLatin1(xml)) : QString(), changed);
    return std::make_pair(field, changed);
  };
  struct Case {
    const char *name, *xml, *used;
    bool changed;
  } cases[] = {
      {"tbl_Amnt", nullptr, "tbl_Amnt_Null", true},
      {"tbl_Amnt", "Kind=\"3\" Category=\"1\"", "tbl_Amnt_19", true},
      {"tbl_Amnt", "Kind=\"3\" Category=\"1\" CondsActive=\"1\" ArtStates=\"2\"", "tbl_Amnt_19_0", true},
      // An equal condition of another kind shares the index.
      {"tbl_Amnt", "Kind=\"0\" Category=\"4\" CondsActive=\"1\" ArtStates=\"2\"", "tbl_Amnt_4_0", true},
      {"tbl_Amnt", "Kind=\"4\" Category=\"5\" CondsActive=\"1\" ArtStates=\"4\"", "tbl_Amnt_29_1", true},
      {"tbl_AccPat", nullptr, "tbl_AccPat_Null", true},
      {"tbl_AccPatCode", "Mode=\"0\"", "tbl_AccPatCode_M", true},
      {"tbl_AccPatName", "Mode=\"1\" Level=\"2\"", "tbl_AccPatName_L2", true},
      {"tbl_AccPatName", "Mode=\"1\" Level=\"3\" IPL=\"1\"", "tbl_AccPatName_IPL3", true},
      {"tbl_AccCode", "Mode=\"1\"", "tbl_AccCode", false},
  };
  for (const Case& c : cases) {
    const auto [field, changed] = use(c.name, c.xml);
    EXPECT_EQ(field, QString::fromLatin1(c.used)) << c.name << " " << (c.xml ? c.xml : "");
    EXPECT_EQ(changed, c.changed) << c.name;
  }
  EXPECT_EQ(p.AmntConds.Count(), 2);
}
