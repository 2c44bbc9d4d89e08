// What leaves the voucher summary, on both backends, in process and over
// HTTP: the print of a list longer than a screen page, read back from the
// PDF (every line, none cut); the print facility; the print dialog's range,
// conditions and order reaching the template; and the export into a
// prepared workbook with the concept columns, read back by openpyxl.
#include "ModalSteps.h"
#include "TransListFixture.h"
#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransListPrn.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/Settings.h"
#include "client/ui/ATTagsDef.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/ui/ExtCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/SimpleColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>

#include <map>

namespace {

QString bare(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

const char kPrepared[] = R"PY(
import sys
import openpyxl
from openpyxl.worksheet.table import Table
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Lines"
ws.append(["XKEY", "tr_Desc", "tr_AccName", "GovCodeCpt1", "tr_GovCodeCpt2"])
ws.add_table(Table(displayName="OrvaTransList", ref="A1:E2"))
wb.save(sys.argv[1])
)PY";

// The tag and detail-concept columns: a tag the books use and one they do
// not, a concept's code and name.
const char kTagsPrepared[] = R"PY(
import sys
import openpyxl
from openpyxl.worksheet.table import Table
wb = openpyxl.Workbook()
ws = wb.active
ws.append(["tr_Desc", "tr_Tag1", "tr_Tag2", "tr_DetCpt1Code", "tr_DetCpt1Name"])
ws.add_table(Table(displayName="OrvaTransList", ref="A1:E2"))
wb.save(sys.argv[1])
)PY";

}  // namespace

class TransListPrintTest : public TransListReportTest {
 protected:
  void TearDown() override {
    if (app)
      app->TBLCptDef()->Clear();
    TransListReportTest::TearDown();
  }
  // The lines' descriptions under the period (variable 101) in the header.
  int columnSet() {
    const int num = StoreColumnSet(
        *conn, TransListKind, "TSimpleTemplate",
        SimpleColumnSetDfm(TransListBaseDD_DM->dsd_TransList, 101, {{"tr_Desc", 60}, {"art_CalcNum", 20}}));
    app->GetSettings()->SetUserMDDef(TransListKind, num, false);
    return num;
  }
  // Lines "M000" .. of voucher A3 on account 2.
  void addLines(int count) {
    conn->beginTransaction();
    for (int i = 0; i < count; ++i)
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_OwnerSW, tr_TotalState, tr_Order, "
                                   "tr_Deb, tr_Desc) values (?, ?, 0, 0, ?, ?, ?)"),
                    {Arts.at("A3"), Accs.at(QStringLiteral("2")), 1024 * (i + 1), DbValue(Currency::fromRaw(100)),
                     QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0'))});
    conn->commit();
  }
};

// A list longer than a screen page prints whole: the template reads every
// line the conditions select, in the list's order.
TEST_P(TransListPrintTest, TheListPrintsEveryLineToPdf) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  addLines(620);
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  TPrnTemplate* run = Create<TTransListPrnTmpl>(nullptr, TransListBaseDD_DM->dd_TransList, columnSet(), TransListKind);
  struct Free {
    TPrnTemplate*& t;
    ~Free() {
      if (t)
        t->Free();
    }
  } free{run};
  auto* t = static_cast<TTransListPrnTmpl*>(run);
  t->SetParams(*yearParams(), QString());
  auto* f = t->Params->Filter();
  auto* c = f->Conds()->Add();
  c->FieldName = QStringLiteral("tr_AccCode");
  c->Operator = foEQ;
  c->CondStr = QStringLiteral("2");
  t->ApplyParams(QString());
  const QString pdf = testkit::tempDir() + QStringLiteral("/translist.pdf");
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  RunPrnTemplate(run, PrnModePrint);
  EXPECT_EQ(t->DynCDS->RecordCount(), 620);
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QString text = bare(cupsqueue::PdfPageTexts(pdf).join(QString()));
  for (const char* desc : {"M000", "M499", "M500", "M619"})
    EXPECT_TRUE(text.contains(QLatin1String(desc))) << desc;
  EXPECT_FALSE(text.contains(QLatin1String("L1"))) << "the filter keeps the books' lines out";
}

// The print asks for facility 119 unless it is the search's; the export
// asks for it as an error.
TEST_P(TransListPrintTest, ThePrintNeedsItsFacility) {
  if (holdsEveryRight())
    GTEST_SKIP() << "in process the tests run as root, who holds every right";
  withoutFacilities({FacTransListPrint});
  {
    ModalSteps modal;
    modal.Answer(mrOk);
    EXPECT_THROW(Create<TTransListPrnTmpl>(nullptr, TransListBaseDD_DM->dd_TransList, 0, TransListKind), EAbort);
    EXPECT_EQ(modal.Messages.size(), 1);
  }
  auto* search = Create<TTransListPrnTmpl>(nullptr, TransListBaseDD_DM->dd_TransList, 0, TransSrchKind);
  search->Free();
  TXlsxEditor book;
  try {
    TTransListPrnTmpl::CreateForExcel(TransListBaseDD_DM->dd_TransList, {});
    ADD_FAILURE() << "the export is refused";
  } catch (const EAbort&) {
    ADD_FAILURE() << "the export's refusal is an error";
  } catch (const Exception&) {
  }
}

// The print dialog shows the template's range, conditions and order, and
// gives the changed order back to the template's statement.
TEST_P(TransListPrintTest, ThePrintDialogAppliesTheRangeAndTheOrder) {
  columnSet();
  auto* frame = Create<TTransListCDSFrame>(TransListBaseDD_DM->dd_TransList, 3, TransListKind);
  struct Free {
    TComponent* c;
    ~Free() { c->Free(); }
  } freeFrame{frame};
  frame->GetParams().ArtParams().Assign(*yearParams());
  TPrnTemplate* tmpl = frame->CreatePrnTemplate();
  Free freeTmpl{tmpl};
  frame->PreparePrnTemplate(tmpl);
  auto* t = static_cast<TTransListPrnTmpl*>(tmpl);
  TZpdPrintDlg* dlg = frame->CreatePrnDlg();
  Free freeDlg{dlg};
  auto* d = dynamic_cast<TTransListPrnDlg*>(dlg);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->GetText(), QString::fromUtf8(STransListPrnDlgCaption));
  d->LoadSetup(frame, t);
  const TDDField* date = t->RunTimeDef()->FindField(QStringLiteral("art_Date"));
  ASSERT_NE(date, nullptr);
  d->SortFrame->LoadFields(t->Params->Sort(), t->RunTimeDef(), true, true);
  t->Params->Sort()->SetSortList(QString::number(date->Index() + SortDescending), t->RunTimeDef());
  d->SortFrame->LoadFields(t->Params->Sort(), t->RunTimeDef(), true, true);
  d->CheckSetup();
  d->ApplySetup(t);
  EXPECT_EQ(t->RunTimeDef()->OrderByClause, QStringLiteral("art_Date DESC,art_OwnerSW,art_Num,tr_Order"));
  EXPECT_TRUE(t->RunTimeDef()->TableSQL.startsWith(QLatin1String("zsf_TransesBySW(")));
  QVariant start;
  t->GetTitleValue(tmcStartDate, start);
  EXPECT_EQ(start.toDouble(), double(FY1403()));
}

// Two government-code patterns give concept 1 to the accounts under "10"
// and concept 2 to the other accounts under "1": the column of concept 1
// holds the code for the first, an empty text for the second, and nothing
// for the rest; a quote in a pattern stays inside its text.
TEST_P(TransListPrintTest, TheExportFillsTheConceptColumns) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  conn->execute(QStringLiteral("update _Accs set acc_GovCode = 'G' || acc_Code"));
  addLines(1);
  TTBLCptDef* cpts = app->TBLCptDef();
  for (int n : {1, 2}) {
    TTBLCpt* c = cpts->GovCodeCpts()->Add();
    c->Num = n;
    c->Desc = QStringLiteral("c%1").arg(n);
  }
  const std::pair<const char*, int> pats[] = {{"x'y*", 2}, {"10*", 1}, {"1*", 2}};
  for (const auto& [pat, num] : pats) {
    TTBLGovCodeCptPat* p = cpts->GovCodeCptPats()->Add();
    p->Pat = QString::fromLatin1(pat);
    p->CptNum = num;
  }
  const QString path = testkit::tempDir() + QStringLiteral("/translist.xlsx");
  std::map<QString, QString> cpt1;
  ASSERT_EQ(sheettest::RunPython(QString::fromUtf8(kPrepared), {path}), QString());
  {
    TXlsxEditor book;
    book.Open(path);
    auto x = TTransListPrnTmpl::CreateForExcel(TransListBaseDD_DM->dd_TransList, book.Tables());
    auto* t = static_cast<TTransListPrnTmpl*>(x->Template);
    for (const char* join : {"_Accs ac", "_Dets d1", "_Dets d5"})
      EXPECT_TRUE(t->RunTimeDef()->FindJoinTable(QString::fromLatin1(join))->AlwaysJoint) << join;
    t->SetParams(*yearParams(), QString());
    t->ApplyParams(QString());
    x->XL_Export({});
    book.Save();
    // A workbook shows an empty text and no value alike: the rows read
    // tell them apart.
    TDynamicCDS* ds = t->DynCDS.get();
    ASSERT_TRUE(ds->Active());
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const TField* f = ds->FieldByName(QStringLiteral("tr_GovCodeCpt1"));
      cpt1[ds->FieldByName(QStringLiteral("tr_Desc"))->AsString()] =
          f->IsNull() ? QStringLiteral("NULL") : f->AsString();
    }
  }
  EXPECT_EQ(cpt1,
            (std::map<QString, QString>{{"L1", "G101"}, {"L2", ""}, {"L3", "G101"}, {"L6", "G101"}, {"M000", "NULL"}}));
  const QJsonObject book = sheettest::ReadWorkbook(path);
  ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
  const QJsonObject cells = book[QStringLiteral("sheets")].toArray()[0].toObject()[QStringLiteral("cells")].toObject();
  auto cell = [&](char column, int row) -> QJsonValue {
    return cells.value(QStringLiteral("%1%2").arg(QLatin1Char(column)).arg(row))
        .toObject()
        .value(QStringLiteral("value"));
  };
  struct Row {
    QString name;
    QJsonValue cpt1, cpt2;
    bool operator==(const Row&) const = default;
  };
  std::map<QString, Row> rows;
  for (int r = 2; !cell('B', r).toString().isEmpty(); ++r)
    rows[cell('B', r).toString()] = Row{cell('C', r).toString(), cell('D', r), cell('E', r)};
  // The year's accounting lines: L1, L3, L6 on 101, L2 on 1_1, M000 on 2.
  const QJsonValue none = QJsonValue::Null;
  const QString cash = QString::fromUtf8("صندوق");
  const std::map<QString, Row> expected = {
      {"L1", {cash, QStringLiteral("G101"), none}},
      {"L2", {QString::fromUtf8("زير گروه ويژه"), none, QStringLiteral("G1_1")}},
      {"L3", {cash, QStringLiteral("G101"), none}},
      {"L6", {cash, QStringLiteral("G101"), none}},
      {"M000", {QString::fromUtf8("بدهي"), none, none}},
  };
  for (const auto& [desc, want] : expected) {
    SCOPED_TRACE(desc.toStdString());
    EXPECT_EQ(rows[desc].name, want.name);
    EXPECT_EQ(rows[desc].cpt1.toString(), want.cpt1.toString());
    EXPECT_EQ(rows[desc].cpt2.toString(), want.cpt2.toString());
  }
  EXPECT_EQ(rows.size(), expected.size());
}

// Only the tags switched on reach the workbook; a detail concept takes the
// code and name of the line's detail at the level its account's pattern
// gives, and nothing where the line has no detail there.
TEST_P(TransListPrintTest, TheExportFillsTheEnabledTagsAndTheDetailConcepts) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  for (const auto& [label, tag1, tag2] : {std::tuple{"L1", 5, 7}, std::tuple{"L3", 6, 8}})
    conn->execute(QStringLiteral("update _Transes set tr_Tag1 = ?, tr_Tag2 = ? where tr_Key = ?"),
                  {DbValue(tag1), DbValue(tag2), DbValue(key(label))});
  TATTags* tags = app->TagsDef()->TransTags();
  tags->SetFixedCount(TransTagCount);
  tags->GetTag(1)->Enabled = true;
  struct Off {
    TATTags* t;
    ~Off() { t->GetTag(1)->Enabled = false; }
  } off{tags};
  TTBLCptDef* cpts = app->TBLCptDef();
  TTBLCpt* cpt = cpts->DetCpts()->Add();
  cpt->Num = 1;
  cpt->Desc = QStringLiteral("c1");
  // Accounts under "10" take level 1; the rest of "1" level 2.
  for (const auto& [pat, level] : {std::pair{"10*", 1}, std::pair{"1*", 2}}) {
    TTBLDetCptPat* p = cpts->DetCptPats()->Add();
    p->Pat = QString::fromLatin1(pat);
    p->SetCptNum(level, 1);
  }
  const QString path = testkit::tempDir() + QStringLiteral("/translisttags.xlsx");
  ASSERT_EQ(sheettest::RunPython(QString::fromUtf8(kTagsPrepared), {path}), QString());
  {
    TXlsxEditor book;
    book.Open(path);
    auto x = TTransListPrnTmpl::CreateForExcel(TransListBaseDD_DM->dd_TransList, book.Tables());
    auto* t = static_cast<TTransListPrnTmpl*>(x->Template);
    t->SetParams(*yearParams(), QString());
    t->ApplyParams(QString());
    x->XL_Export({});
    book.Save();
  }
  const QJsonObject book = sheettest::ReadWorkbook(path);
  ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
  const QJsonObject cells = book[QStringLiteral("sheets")].toArray()[0].toObject()[QStringLiteral("cells")].toObject();
  auto cell = [&](char column, int row) {
    const QJsonValue v = cells.value(QStringLiteral("%1%2").arg(QLatin1Char(column)).arg(row))
                             .toObject()
                             .value(QStringLiteral("value"));
    return v.isDouble() ? QString::number(v.toDouble()) : v.toString();
  };
  std::map<QString, QStringList> rows;
  for (int r = 2; !cell('A', r).isEmpty(); ++r)
    rows[cell('A', r)] = {cell('B', r), cell('C', r), cell('D', r), cell('E', r)};
  const QString ali = QString::fromUtf8("علي");
  EXPECT_EQ(rows["L1"], (QStringList{"5", "", "1001", ali})) << "detail 1001 on level 1 of 101";
  EXPECT_EQ(rows["L3"], (QStringList{"6", "", "", ""})) << "101 names level 1, where L3 has no detail";
  EXPECT_EQ(rows["L6"], (QStringList{"", "", "", ""}));
}

VIVUR_CDSFRAME_ROADS(TransListPrintTest);
