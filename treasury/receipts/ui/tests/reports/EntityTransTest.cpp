// The operations of one entity in detail on both backends, in process and
// over HTTP: the foreign amounts restated in dollars (a dollar line keeps
// its recorded amount, a rial line is divided by the typed rate, equal
// debit and credit count as debit), the warning and empty columns without
// a rate, a drill-down's lines filter in place of the report's, and the
// current detail taken from the line when the entity names none.
#include "EntityReportsFixture.h"

#include "accounting/ledgers/ui/AccTransMDRepDlg.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/Exception.h"
#include "treasury/receipts/ui/CFCAPTrans.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

class EntityTrans : public EntityReportsTest {
 protected:
  void SetUp() override {
    EntityReportsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name, cu_FracCount) values (1, 'usd', 2)"));
    dollar = number(QStringLiteral("select cu_Num from _CurrUnits where cu_Code = 1"));
    app->RefreshCurrUnits();
    // Lines of 1_1 (the entity P3): dollars, rials, and dollars on a line
    // whose debit equals its credit.
    const int v = voucher(4, 25);
    line("D1", v, "1_1", "", "", 500, 0);
    line("R1", v, "1_1", "", "", 0, 300);
    line("E1", v, "1_1", "", "", 0, 0);
    for (const char* l : {"D1", "E1"})
      conn->execute(
          QStringLiteral("update _Transes set tr_Curr = ?, tr_CurrAmount = ? where tr_Desc = ?"),
          {DbValue(dollar), DbValue(money(std::string_view(l) == "D1" ? 7 : 4)), DbValue(QString::fromLatin1(l))});
  }
  // The report of the entity in dollars at that rate (0: none typed).
  TCFCAPTransCDSFrame* inDollars(const char* pack, double rate) {
    auto* f = Create<TCFCAPTransCDSFrame>();
    frames.push_back(f);
    // The columns a form of the user's would show.
    for (QString name : {"tr_CurrDeb", "tr_CurrCre"})
      f->DetDSD->UseField(name, nullptr, QString());
    TTransMDRepParams& p = f->GetParams();
    SetCFCAPMaster(p, packs.at(QString::fromLatin1(pack)));
    p.ArtParams().Assign(*art);
    p.ArtParams().CnvCurr = true;
    p.ArtParams().CnvCurrUnit = dollar;
    p.CnvCurrList.Items = {{dollar, rate}};
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // "label debit/credit" of the converted columns, empty ones as "-".
  QStringList converted(TCFCAPTransCDSFrame* f) {
    QStringList out;
    TOrvaCDS* l = f->LinesCDS();
    auto amount = [l](const char* name) {
      const TField* v = l->FieldByName(QString::fromLatin1(name));
      return v->IsNull() ? QStringLiteral("-") : v->AsCurrency().toString();
    };
    for (l->First(); !l->Eof(); l->Next())
      out << QStringLiteral("%1 %2/%3")
                 .arg(labels[l->GetFieldInt(QStringLiteral("tr_Key"))], amount("tr_CurrDeb"), amount("tr_CurrCre"));
    return out;
  }
  int dollar = 0;
};

}  // namespace

TEST_P(EntityTrans, ForeignAmountsAreRestatedInTheChosenUnit) {
  TCFCAPTransCDSFrame* f = inDollars("P3", 100);
  EXPECT_EQ(converted(f), (QStringList{"L5 0.7/0", "D1 7/0", "R1 0/3", "E1 4/0"}));
  EXPECT_EQ(f->GetParams().CurrNote, t(SCurrConverted).replace(QLatin1String("%s"), QStringLiteral("usd")));
  // No rate typed: the warning, and nothing in the columns.
  ModalSteps steps;
  steps.Answer(mrOk);
  f = inDollars("P3", 0);
  EXPECT_EQ(steps.Messages, QStringList{t(SNoCnvRate).replace(QLatin1String("%s"), QStringLiteral("usd"))});
  EXPECT_EQ(converted(f), (QStringList{"L5 -/-", "D1 -/-", "R1 -/-", "E1 -/-"}));
}

// A drill-down's filter (level 2 "1001" exactly) replaces the report's;
// the entity with no detail answers the line's.
TEST_P(EntityTrans, ADrillDownsFilterReplacesTheReports) {
  TFilterDef filter(nullptr);
  AddDetCodeCond(2, QStringLiteral("1001"), true, &filter);
  TCFCAPTransCDSFrame* f = TCFCAPTransCDSFrame::ShowForAccPack(packs.at("P1"), art.get(), -1, false, &filter);
  frames.push_back(f);
  QStringList shown;
  TOrvaCDS* l = f->LinesCDS();
  for (l->First(); !l->Eof(); l->Next())
    shown << labels[l->GetFieldInt(QStringLiteral("tr_Key"))];
  EXPECT_EQ(shown, QStringList{"L2"});
  l->First();
  EXPECT_EQ(f->GetCurrentDetKey(), dets.at("1001")) << "the line's detail";
  EXPECT_EQ(f->GetCurrentAccKey(), accs.at("1"));
  // An entity that names a detail answers its own.
  TCFCAPTransCDSFrame* g = TCFCAPTransCDSFrame::ShowForAccPack(packs.at("P2"), art.get(), -1, false);
  frames.push_back(g);
  EXPECT_EQ(g->GetCurrentDetKey(), dets.at("10"));
}

// A print of the code range 501 to 502: each entity's name over its own
// lines, the third entity left out.
TEST_P(EntityTrans, APrintOfACodeRangeShowsEachEntitysLines) {
  TCFCAPTransCDSFrame* f = TCFCAPTransCDSFrame::ShowForAccPack(packs.at("P2"), art.get(), -1, false);
  frames.push_back(f);
  auto* run = static_cast<TCFCAPTransPrnTmpl*>(f->CreatePrnTemplate());
  f->PreparePrnTemplate(run);
  auto* dlg = static_cast<TCFCAPTransPrnDlg*>(f->CreatePrnDlg());
  dlg->LoadSetup(f, run);
  EXPECT_EQ(dlg->GetText(), t(SCFCAPTransPrnCaption));
  dlg->CFCAPFrame->edt_StCode->SetCode(QStringLiteral("501"));
  dlg->CFCAPFrame->edt_EndCode->SetCode(QStringLiteral("502"));
  dlg->CheckSetup();
  dlg->ApplySetup(run);
  dlg->Free();
  const QString text = printed(run, "entity-trans.pdf");
  auto word = [](const char* s) { return cupsqueue::PersianLetters(t(s)).remove(QLatin1Char(' ')); };
  const qsizetype one = text.indexOf(word("نهاد يك")), two = text.indexOf(word("نهاد دو"));
  ASSERT_GE(one, 0) << text.toStdString();
  ASSERT_GT(two, one) << text.toStdString();
  EXPECT_FALSE(text.contains(word("نهاد سه"))) << text.toStdString();
  // P1's lines under P1, P2's under P2; L5 of 1_1 under P1 only.
  for (const char* l : {"L2", "L3", "L4", "L5", "L7"}) {
    const qsizetype at = text.indexOf(QLatin1String(l), one);
    EXPECT_TRUE(at > one && at < two) << l << "\n" << text.toStdString();
  }
  for (const char* l : {"L2", "L7"})
    EXPECT_GT(text.indexOf(QLatin1String(l), two), two) << l << "\n" << text.toStdString();
  EXPECT_LT(text.indexOf(QStringLiteral("L5"), two), 0) << text.toStdString();
}

// The dialog asks for a unit when converting.
TEST_P(EntityTrans, ConvertingNeedsAUnit) {
  auto* f = Create<TCFCAPTransCDSFrame>();
  frames.push_back(f);
  auto* dlg = static_cast<TCFCAPTransDlg*>(f->CreateReportDlg());
  EXPECT_EQ(dlg->GetText(), t(SCFCAPTransDlgCaption));
  dlg->ParamsToControls(f);
  dlg->CFCAPFrame->edt_AccPackCode->SetCode(QStringLiteral("503"));
  dlg->CFCAPFrame->cb_CnvCurr->SetChecked(true);
  dlg->CFCAPFrame->cb_CurrUnits->SetItemIndex(-1);
  QString refusal;
  try {
    dlg->CheckParams();
  } catch (const Exception& e) {
    refusal = e.message();
  }
  EXPECT_EQ(refusal, t(SNoCnvCurrUnit));
  dlg->CFCAPFrame->cb_CnvCurr->SetChecked(false);
  EXPECT_NO_THROW(dlg->CheckParams());
  dlg->ControlsToParams(f);
  EXPECT_EQ(CFCAPMaster(f->GetParams()).MstKey, packs.at("P3"));
  dlg->Free();
}

VIVUR_ACC_ROADS(EntityTrans);
