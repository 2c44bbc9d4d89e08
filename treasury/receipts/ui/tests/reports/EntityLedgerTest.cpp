// The ledger of one receipt and payment entity on both backends, in process
// and over HTTP: exactly the lines the entity rule gives (an account group
// whatever its details, a level-2 detail tested alone, a "_" in a code
// taken as itself), the sum before the range in each of its three places,
// the per-voucher kind's debit and credit rows, the dialog's and the
// openers' refusals, and a print of a code range read back from the PDF.
#include "EntityReportsFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ToolBar.h"
#include "treasury/receipts/ui/CFCAPLedger.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/tests/ExportedWorkbook.h"

namespace {

// Kind, debit, credit and description of a shown row.
struct TLedgerRow {
  int kind;
  qint64 deb, cre;
  QString desc;
  bool operator==(const TLedgerRow&) const = default;
  friend void PrintTo(const TLedgerRow& r, std::ostream* os) {
    *os << "{" << r.kind << ", " << r.deb << ", " << r.cre << ", " << r.desc.toStdString() << "}";
  }
};

class EntityLedger : public EntityReportsTest {
 protected:
  TCFCAPLedgerCDSFrame* ledger(const char* pack, int kind, int state) {
    app->GetSettings()->LedgerKind = kind;
    app->GetSettings()->LedgerTillSumState = state;
    TCFCAPLedgerCDSFrame* f =
        TCFCAPLedgerCDSFrame::ShowForAccPack(packs.at(QString::fromLatin1(pack)), art.get(), 0, false);
    frames.push_back(f);
    return f;
  }
  // Kind 0 rows by their line's label; computed rows by their kind.
  std::vector<TLedgerRow> rows(TCFCAPLedgerCDSFrame* f) {
    std::vector<TLedgerRow> out;
    TOrvaCDS* l = f->LinesCDS();
    for (l->First(); !l->Eof(); l->Next()) {
      const int kind = l->GetFieldInt(QStringLiteral("tr_LineKind"));
      const TField* desc = l->FindField(QStringLiteral("tr_Desc"));
      const QString text = kind == llkOperation && l->FindField(QStringLiteral("tr_Key"))
                               ? labels[l->GetFieldInt(QStringLiteral("tr_Key"))]
                           : desc ? desc->AsString()
                                  : QString();
      out.push_back({kind, l->GetFieldCurr(QStringLiteral("bal_Deb")).raw() / 10000,
                     l->GetFieldCurr(QStringLiteral("bal_Cre")).raw() / 10000, text});
    }
    return out;
  }
};

}  // namespace

// Each entity lists exactly the lines of the rule within the range, in
// date order; the one with only a level-2 detail does not test level 1.
TEST_P(EntityLedger, ListsExactlyTheLinesOfTheEntityRule) {
  const struct {
    const char* pack;
    QStringList lines;
  } cases[] = {
      {"P1", {"L2", "L3", "L4", "L5", "L7"}},
      {"P2", {"L2", "L7"}},
      {"P3", {"L5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pack);
    EXPECT_EQ(expected(c.pack), c.lines) << "the fixture's own rule";
    TCFCAPLedgerCDSFrame* f = ledger(c.pack, 0, lomNone);
    QStringList shown;
    for (const TLedgerRow& r : rows(f))
      shown << r.desc;
    EXPECT_EQ(shown, c.lines);
    EXPECT_EQ(f->GetCurrentAccKey(), accs.at(c.pack == QLatin1String("P3")   ? "1_"
                                             : c.pack == QLatin1String("P2") ? "101"
                                                                             : "1"));
    EXPECT_EQ(f->GetCurrentDetKey(), c.pack == QLatin1String("P2") ? dets.at("10") : 0);
  }
}

// The page buttons step from entity to entity by code: each page lists the
// lines of its own entity's rule, the detail levels it names tested and
// the others not, whatever the entity the report was opened on.
TEST_P(EntityLedger, EachPageListsItsOwnEntitysLines) {
  TCFCAPLedgerCDSFrame* f = ledger("P1", 0, lomNone);
  auto shown = [&] {
    QStringList out;
    for (const TLedgerRow& r : rows(f))
      out << r.desc;
    return out;
  };
  EXPECT_EQ(shown(), expected("P1"));
  for (const char* pack : {"P2", "P3"}) {
    SCOPED_TRACE(pack);
    f->btn_NextPrevClick(f->btn_NextPage);
    EXPECT_EQ(CFCAPMaster(f->LedgerParams()).MstKey, packs.at(QString::fromLatin1(pack)));
    EXPECT_EQ(shown(), expected(pack));
  }
  f->btn_NextPrevClick(f->btn_PrevPage);
  EXPECT_EQ(shown(), expected("P2"));
}

// The ledger's workbook, read back with openpyxl: the sum before the range
// heads the lines with its Persian text, then each line's amounts.
TEST_P(EntityLedger, TheWorkbookHoldsTheOpeningRowAndTheLines) {
  if (!sheettest::OpenpyxlReady())
    GTEST_SKIP() << "python3-openpyxl is missing";
  TCFCAPLedgerCDSFrame* f = ledger("P2", 0, lomAtStart);
  const QJsonObject cells = ExportedSheetCells([&] { ExportGridToExcel(f, f->GetDetGrid()); });
  ASSERT_FALSE(cells.isEmpty());
  // Each sheet row's texts and numbers, in row order.
  std::map<int, QStringList> sheetRows;
  for (auto it = cells.begin(); it != cells.end(); ++it) {
    const QString ref = it.key();
    const int at = int(ref.indexOf(QRegularExpression(QStringLiteral("[0-9]"))));
    const QJsonValue v = it.value().toObject()[QStringLiteral("value")];
    const QString text = v.isDouble() ? QString::number(qint64(v.toDouble())) : v.toString();
    if (!text.isEmpty())
      sheetRows[ref.mid(at).toInt()] << text;
  }
  int opening = -1, l2 = -1, l7 = -1;
  for (const auto& [row, texts] : sheetRows) {
    if (opening < 0 && texts.contains(t(SLedgerBeforeRange)))
      opening = row;
    if (texts.contains(QStringLiteral("L2")))
      l2 = row;
    if (texts.contains(QStringLiteral("L7")))
      l7 = row;
  }
  QStringList all;
  for (const auto& [row, texts] : sheetRows)
    all << QString::number(row) + QStringLiteral(": ") + texts.join(QStringLiteral(" | "));
  ASSERT_GT(opening, 0) << all.join('\n').toStdString();
  EXPECT_TRUE(sheetRows[opening].contains(QStringLiteral("10"))) << all.join('\n').toStdString();
  EXPECT_LT(opening, l2) << all.join('\n').toStdString();
  EXPECT_LT(l2, l7) << all.join('\n').toStdString();
  EXPECT_TRUE(sheetRows[l2].contains(QStringLiteral("50"))) << all.join('\n').toStdString();
  EXPECT_TRUE(sheetRows[l7].contains(QStringLiteral("40"))) << all.join('\n').toStdString();
}

// The sum before the range (P2: L8, credit 10) first with a blank row after
// it, last after a blank row that takes the range back out and with the
// range's sum, or not at all; the amounts sum to the opening plus the range
// in the first two.
TEST_P(EntityLedger, EachTillSumStatePlacesTheSumBeforeTheRange) {
  EXPECT_EQ(expected("P2", true), QStringList{"L8"});
  const QString before = t(SLedgerBeforeRange), inRange = t(SLedgerInRange);
  const struct {
    int state;
    std::vector<TLedgerRow> rows;
  } cases[] = {
      {lomAtStart, {{llkBeforeRange, 0, 10, before}, {llkBalancing, 0, 0, ""}, {0, 50, 0, "L2"}, {0, 0, 40, "L7"}}},
      {lomAtEnd,
       {{0, 50, 0, "L2"},
        {0, 0, 40, "L7"},
        {llkBalancing, -50, -40, ""},
        {llkBeforeRange, 0, 10, before},
        {llkInRange, 50, 40, inRange}}},
      {lomNone, {{0, 50, 0, "L2"}, {0, 0, 40, "L7"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    TCFCAPLedgerCDSFrame* f = ledger("P2", 0, c.state);
    const std::vector<TLedgerRow> shown = rows(f);
    EXPECT_EQ(shown, c.rows);
    qint64 deb = 0, cre = 0;
    for (const TLedgerRow& r : shown) {
      deb += r.deb;
      cre += r.cre;
    }
    EXPECT_EQ(deb, 50);
    EXPECT_EQ(cre, c.state == lomNone ? 40 : 50);
  }
}

// Per voucher: each voucher's debit lines and its credit lines of the
// entity as two rows, the debit row first.
TEST_P(EntityLedger, AVoucherGivesItsDebitRowThenItsCreditRow) {
  TCFCAPLedgerCDSFrame* f = ledger("P1", 1, lomNone);
  EXPECT_EQ(f->LedgerParams().DataDef, RequireCFCAPTransMDRepsDD().dd_CFCAPArtLedger);
  std::vector<std::pair<qint64, qint64>> sides;
  for (const TLedgerRow& r : rows(f))
    sides.emplace_back(r.deb, r.cre);
  // Voucher 2: L2 against L3 and L4; voucher 3: L5 against L7.
  EXPECT_EQ(sides, (std::vector<std::pair<qint64, qint64>>{{50, 0}, {0, 50}, {70, 0}, {0, 40}}));
}

// The dialog refuses an empty entity; an entity no longer there is
// refused when the ledger is opened for it, and nothing stays open.
TEST_P(EntityLedger, MissingEntitiesAreRefused) {
  auto* f = Create<TCFCAPLedgerCDSFrame>();
  frames.push_back(f);
  auto* dlg = static_cast<TCFCAPLedgerDlg*>(f->CreateReportDlg());
  dlg->ParamsToControls(f);
  EXPECT_EQ(dlg->GetText(), t(SCFCAPLedgerCaption));
  dlg->ContentFrame->edt_AccPackCode->SetCode(QString());
  QString refusal;
  try {
    dlg->CheckParams();
  } catch (const Exception& e) {
    refusal = e.message();
  }
  EXPECT_EQ(refusal, t(SCFCAPNoAccPack));
  dlg->ContentFrame->edt_AccPackCode->SetCode(QStringLiteral("502"));
  dlg->ContentFrame->rg_TillSumState->SetItemIndex(lomNone);
  dlg->ContentFrame->rg_TillSumStateClick(nullptr);
  EXPECT_FALSE(dlg->ContentFrame->edt_TillSumStDate->Enabled());
  EXPECT_NO_THROW(dlg->CheckParams());
  dlg->ControlsToParams(f);
  EXPECT_EQ(CFCAPMaster(f->LedgerParams()).MstKey, packs.at("P2"));
  EXPECT_EQ(f->LedgerParams().TillSumState, lomNone);
  dlg->Free();

  conn->execute(QStringLiteral("delete from _CFCAccPacks where cfcap_Key = ?"), {DbValue(packs.at("P3"))});
  const size_t docked = host->Frames.size();
  for (const auto& open : std::vector<std::function<void()>>{
           [&] { TCFCAPLedgerCDSFrame::OpenForAccPack(packs.at("P3")); },
           [&] { TCFCAPLedgerCDSFrame::ShowForAccPack(packs.at("P3"), art.get(), 0, false); }}) {
    try {
      open();
      ADD_FAILURE() << "opened";
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), t(SCFCAPGone));
    }
  }
  EXPECT_EQ(host->Frames.size(), docked);
}

// A print of the code range 501 to 502: each entity's name over its lines,
// the sum before the range in bold Persian.
TEST_P(EntityLedger, APrintOfACodeRangeShowsEachEntity) {
  TCFCAPLedgerCDSFrame* f = ledger("P2", 0, lomAtStart);
  auto* run = static_cast<TBaseCFCAPLedgerPrnTmpl*>(f->CreatePrnTemplate());
  f->PreparePrnTemplate(run);
  auto* dlg = static_cast<TCFCAPLedgerPrnDlg*>(f->CreatePrnDlg());
  dlg->LoadSetup(f, run);
  EXPECT_EQ(dlg->GetText(), t(SCFCAPLedgerPrnCaption));
  dlg->ContentFrame->edt_StCode->SetCode(QStringLiteral("502"));
  dlg->ContentFrame->edt_EndCode->SetCode(QStringLiteral("501"));
  QString refusal;
  try {
    dlg->CheckSetup();
  } catch (const Exception& e) {
    refusal = e.message();
  }
  EXPECT_EQ(refusal, t(SCFCAPBadPrnRange));
  dlg->ContentFrame->edt_StCode->SetCode(QStringLiteral("501"));
  dlg->ContentFrame->edt_EndCode->SetCode(QStringLiteral("502"));
  dlg->CheckSetup();
  dlg->ApplySetup(run);
  dlg->Free();
  const QString text = printed(run, "entity-ledger.pdf");
  for (const char* s : {"نهاد يك", "نهاد دو", "جمع عمليات پيش از محدوده گزارش"})
    EXPECT_TRUE(text.contains(cupsqueue::PersianLetters(t(s)).remove(QLatin1Char(' ')))) << s << "\n"
                                                                                         << text.toStdString();
  EXPECT_FALSE(text.contains(cupsqueue::PersianLetters(t("نهاد سه")).remove(QLatin1Char(' '))));
}

VIVUR_ACC_ROADS(EntityLedger);
