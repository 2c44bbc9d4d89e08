// The voucher split report's tests: the books of the screen framework's
// report tests with the voucher split's own vouchers (S1 before the range,
// S2 and S3 in it, S4 meeting no column), forms built from a list of grid
// columns and their condition texts, and the rows a report shows.
#pragma once

#include "ArtSplitForms.h"
#include "LedgerReportFixture.h"
#include "accounting/breakdowns/ui/ArtSplitCDSFrame.h"
#include "accounting/breakdowns/ui/ArtSplitDD_DM.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDRep.h"
#include "client/VQParams.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "ui/framework/ArtParams.h"
#include "ui/main/MainCommands.h"

#include <map>
#include <memory>
#include <vector>

namespace artsplittest {

// One row of the report: its kind, voucher and the values of the fields
// read (money raw, counts as they are; -1 for NULL).
struct Row {
  int kind = 0, key = 0;
  std::map<QString, qint64> v;
};

inline const char* const kValueFields[] = {"art_Deb_0",       "art_Deb_1",   "art_Cre_0",
                                           "art_RemDebPos_0", "art_Count_0", "art_SumDeb",
                                           "art_SumRemDebPos", "art_SumCre", "art_SumCount"};

}  // namespace artsplittest

using namespace artsplittest;

class ArtSplitTest : public LedgerReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterVouchersDDModules();
    RegisterTransListDDModule();
    RegisterArtSplitDDModule();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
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
    if (host)
      while (!host->Frames.empty())
        host->Frames.back()->Free();
    art.reset();
    LedgerReportTest::TearDown();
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
  TArtSplitCDSFrame* open(int form, TDateTime from, bool hideInactive = true, bool includeHistory = true) {
    auto* f = TArtSplitCDSFrame::Make(form);
    f->GetParams().ArtParams().Assign(*art);
    f->GetParams().ArtParams().PeriodKind = 4;
    f->GetParams().ArtParams().FromDate = from;
    f->GetParams().HideInactive = hideInactive;
    f->GetParams().IncludeHistory = includeHistory;
    f->RunReport(false, false);
    return f;
  }
  // The rows with the fields named (all of kValueFields unless named).
  static std::vector<Row> rows(TArtSplitCDSFrame* f, std::vector<const char*> fields = {}) {
    if (fields.empty())
      fields.assign(std::begin(kValueFields), std::end(kValueFields));
    std::vector<Row> out;
    TDynamicCDS* ds = f->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next()) {
      Row r;
      r.kind = ds->FieldByName(QStringLiteral("art_LineKind"))->AsInteger();
      const TField* key = ds->FieldByName(QStringLiteral("art_Key"));
      r.key = key->IsNull() ? 0 : key->AsInteger();
      for (const char* name : fields) {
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
  std::unique_ptr<TArtParams> art;
  int S2 = 0, S3 = 0, S4 = 0;
};
