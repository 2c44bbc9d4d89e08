// The set analyses' tests: the screen framework's books with the expense
// set {5, 51} (5 covering 51 and 52, 51 only itself), one voucher of lines
// under 1001, 1002, 20 or no detail with line tags 1 and 2 (line tag 2
// parallel to account tag 3), screen designs stored as form definitions
// from a list of grid columns and their controls' XML data, the members'
// values of a field, and a sum of the sample lines by a query of its own.
#pragma once

#include "SetReportFixture.h"
#include "accounting/ledgers/ui/SetAnalysisDD_DM.h"
#include "accounting/ledgers/ui/SetAnalysisMDRep.h"
#include "accounting/ledgers/ui/SetReports_p.h"
#include "accounting/ledgers/ui/TransMDRep.h"
#include "client/ui/ATTagsDef.h"
#include "platform/data/Field.h"
#include "platform/ui/DfmStream.h"
#include "report/ui/ZpdMetaData.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/tests/ConditionGrid.h"

#include <cstdlib>
#include <map>
#include <vector>

namespace {

using condgrid::Col;
using condgrid::vq;

// The lines area of a form definition: one grid over the lines definition.
inline QString linesArea(const char* linesDef, const std::vector<Col>& cols) {
  return condgrid::gridArea("grd_Lines", QStringLiteral("SetAnalysisDD_DM.") + QLatin1String(linesDef), 700, cols);
}

// A column set: the set's name in the master row, the lines' fields with
// their controls' XML data in the detail row.
inline QString columnSet(TDataSetDef* master, const char* masterField, TDataSetDef* lines,
                         const std::vector<Col>& cols) {
  RegisterZpdMetaDataClasses();
  auto* md = Create<TZpdMetaData>(nullptr, false);
  md->SetName(QStringLiteral("MD"));
  for (size_t i = 0; i < cols.size(); ++i)
    md->AppendColumn()->SetWidth(i == 0 ? 40 : 30);
  auto row = [&](const char* band) {
    TZpdRow* r = md->Rows()->Add();
    for (int i = 0; i < md->Cols()->Count(); ++i)
      r->Cells()->Add();
    r->SetBandName(QString::fromLatin1(band));
    r->SetBandType(btSubDet);
    r->SetHeight(7);
    return r;
  };
  TZpdCell* name = row("MasterBnd")->Cell(0);
  name->SetCellContentKind(ckField);
  name->SetDataSetDef(master);
  name->SetFieldName(QString::fromLatin1(masterField));
  TZpdRow* detail = row("DetailBnd");
  for (size_t i = 0; i < cols.size(); ++i) {
    TZpdCell* c = detail->Cell(int(i));
    c->SetCellContentKind(ckField);
    c->SetDataSetDef(lines);
    c->SetFieldName(QString::fromLatin1(cols[i].field));
    c->SetXMLData(cols[i].xml);
  }
  const QString text = TDfmWriter().WriteRoot(md, nullptr);
  md->Free();
  return text;
}

// The words of the first printed line that holds `code` as a word, the
// amounts as the screen's text: digit groups dropped, Persian digits and
// decimal sign as Latin ones.
inline QStringList printedLineOf(const QStringList& pages, const QString& code) {
  for (const QString& l : pages.join(QLatin1Char('\n')).split(QLatin1Char('\n'))) {
    QString plain;
    for (QChar ch : l) {
      if (ch.unicode() >= 0x06F0 && ch.unicode() <= 0x06F9)
        ch = QChar(u'0' + (ch.unicode() - 0x06F0));
      else if (ch.unicode() >= 0x0660 && ch.unicode() <= 0x0669)
        ch = QChar(u'0' + (ch.unicode() - 0x0660));
      else if (ch == QChar(0x066B))
        ch = QLatin1Char('/');
      else if (ch == QLatin1Char(',') || ch == QChar(0x066C))
        continue;
      plain += ch;
    }
    const QStringList words = plain.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.contains(code))
      return words;
  }
  return {};
}

}  // namespace

class SetAnalysisTest : public SetReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterSetAnalysisDDModule();
    SetReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    SetReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    // Line tags 1 and 2; line tag 2 defines account tag 3.
    TATTagsDef* tags = app->TagsDef();
    ASSERT_TRUE(tags);
    tags->TransTags()->GetTag(1)->Enabled = true;
    tags->TransTags()->GetTag(2)->Enabled = true;
    tags->TransTags()->GetTag(2)->ParallelTagNum = 3;
    tags->CopyParallelTags();
    // The set {5, 51}: 5 covers 51 and 52, 51 only itself.
    addAcc(QStringLiteral("5"), 1, 1, u("هزينه"));
    addAcc(QStringLiteral("51"), 2, 0, u("حقوق"));
    addAcc(QStringLiteral("52"), 2, 0, u("اجاره"));
    conn->execute(QStringLiteral("update _Accs set acc_Tag3 = 5 where acc_Key = ?"), {Accs.at(QStringLiteral("52"))});
    Set5 = insertKey(QStringLiteral("insert into _AccSets (as_Name, as_Order) values (?, 40)"), {u("مجموعه هزينه")},
                     "as_Key", "_AccSets");
    int order = 0;
    for (const char* code : {"5", "51"})
      conn->execute(QStringLiteral("insert into _AccSetLines (asl_SetKey, asl_AccKey, asl_Order) values (?, ?, ?)"),
                    {Set5, Accs.at(QString::fromLatin1(code)), ++order});
    Art = addArt("B1", 30, 30, EncodeDate(2024, 5, 12), D1, 0, 1, 0);
    const int d1001 = Dets.at(QStringLiteral("1001")), d1002 = Dets.at(QStringLiteral("1002")),
              d20 = Dets.at(QStringLiteral("20"));
    line("M1", "51", d1001, 0, 10000, 0, "tr_Tag1 = 7");
    line("M2", "51", d1002, 0, 20000, 0, "tr_Tag1 = 8");
    line("M3", "52", 0, d1001, 40000, 0, nullptr);
    line("M4", "52", 0, 0, 80000, 0, nullptr);
    line("M5", "51", d20, 0, 160000, 0, "tr_Tag2 = 5");
    line("M7", "52", d1001, 0, 0, 320000, nullptr);
  }
  void line(const char* label, const char* acc, int det1, int det2, qint64 deb, qint64 cre, const char* set) {
    const int key = addTrans(label, Art, QString::fromLatin1(acc), 0, 0, 0, det1, det2, deb);
    conn->execute(QStringLiteral("update _Transes set tr_Cre = ? where tr_Key = ?"),
                  {DbValue(Currency::fromRaw(cre)), key});
    if (set)
      conn->execute(QStringLiteral("update _Transes set %1 where tr_Key = ?").arg(QLatin1String(set)), {key});
  }
  int formOf(const char* linesDef, int kind, const std::vector<Col>& cols) {
    return insertKey(
        QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, fd_FormDfm, fd_DetDfm) values (?, ?, ?, ?)"),
        {QStringLiteral("analysis"), kind, QStringLiteral("object F: TZfdForm\nend\n"), linesArea(linesDef, cols)},
        "fd_Num", "_FormDef");
  }
  template <class Frame>
  Frame* open(int zfdNum, int setKey, int detLevels = 3, const TFilterDef* filter = nullptr) {
    auto* f = Create<Frame>();
    f->SetParams().ZfdNum = zfdNum;
    if (auto* a = dynamic_cast<TAccSetDetParams*>(&f->SetParams()))
      a->DetLevels = detLevels;
    return static_cast<Frame*>(setreports::ShowSetReport<TBaseSetAnalysisCDSFrame, TBaseSetAnalysisParams>(
        f, f->SetParams(), f->SetParams().MasterParams(), art.get(), filter, false, setKey));
  }
  // The members' values of a field by member key.
  static std::map<int, qint64> values(TBaseSetAnalysisCDSFrame* f, const QString& field) {
    std::map<int, qint64> out;
    TOrvaCDS* rows = f->LinesCDS();
    TField* fld = rows->FindField(field);
    EXPECT_TRUE(fld) << field.toStdString();
    if (!fld)
      return out;
    for (rows->First(); !rows->Eof(); rows->Next())
      out[f->CurrentMemberKey()] = fld->IsNull() ? -1 : ServerSumAmount(fld).raw();
    return out;
  }
  // The members' amounts of the fields as a print shows them (hundredths
  // after "/"), by member key.
  static std::map<int, QStringList> printedAmounts(TBaseSetAnalysisCDSFrame* f,
                                                   const std::vector<const char*>& fields) {
    std::map<int, QStringList> out;
    TOrvaCDS* rows = f->LinesCDS();
    for (rows->First(); !rows->Eof(); rows->Next())
      for (const char* name : fields) {
        TField* fld = rows->FindField(QString::fromLatin1(name));
        EXPECT_TRUE(fld) << name;
        if (!fld)
          continue;
        // Rials and two decimals, as the print shows an amount.
        const qint64 raw = ServerSumAmount(fld).raw();
        out[f->CurrentMemberKey()]
            << QStringLiteral("%1/%2").arg(raw / 10000).arg(std::abs(raw % 10000) / 100, 2, 10, QLatin1Char('0'));
      }
    return out;
  }
  // The sum of amount over the sample lines of an account member that meet
  // the condition, by a query of its own.
  qint64 expected(const char* member, const QString& amount, const QString& cond) {
    const QString sql = QStringLiteral(
                            "select coalesce(sum(%1), 0) from _Transes t inner join _Accs a on t.tr_AccKey = a.acc_Key "
                            "left outer join _Dets e1 on t.tr_Det1Key = e1.det_Key left outer join _Dets e2 on "
                            "t.tr_Det2Key = e2.det_Key where t.tr_ArtKey = ? and substring(a.acc_Code, 1, %2) = ? "
                            "and (%3)")
                            .arg(amount, QString::number(qstrlen(member)), cond);
    return conn->scalar(conn->dialect().translate(sql), {Art, QString::fromLatin1(member)}).toInt64();
  }
  int acc(const char* code) const { return Accs.at(QString::fromLatin1(code)); }
  // A detail set of the group 10 and its member 1001, which 10 covers too.
  int detailSet1001() {
    const int set = insertKey(QStringLiteral("insert into _DetSets (ds_Name, ds_Order) values (?, 40)"),
                              {u("مجموعه افراد")}, "ds_Key", "_DetSets");
    int order = 0;
    for (const char* code : {"10", "1001"})
      conn->execute(QStringLiteral("insert into _DetSetLines (dsl_SetKey, dsl_DetKey, dsl_Order) values (?, ?, ?)"),
                    {set, Dets.at(QString::fromLatin1(code)), ++order});
    return set;
  }

  int Set5 = 0, Art = 0;
};
