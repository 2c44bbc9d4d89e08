// The unused receipt numbers of a category on both backends, in process
// and over vivur-server: the query of the used numbers within the range
// texts, the walk over a category's numbers from the list's menu, the category
// asked for, and the dialog's facility.
#include "ReceiptsFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/RctDlgs.h"

namespace {

QString rmtU(const char* s) { return QString::fromUtf8(s); }

QString rmtLine(int series, int number = 0) {
  QString s = rmtU("سري %1").arg(series);
  return number > 0 ? s.leftJustified(25, QLatin1Char(' ')) + rmtU("شماره %1").arg(number) : s;
}

}  // namespace

TEST(RctMissingQuery, TheRangeTextsBoundTheUsedNumbers) {
  const struct {
    const char *start, *end, *sql;
  } cases[] = {
      {"1/", "", "rc_Series, rc_Num from _Rcts where (rc_CatKey = 4) and (rc_Series >= 1) order by rc_Series, rc_Num"},
      {"2/5", "3/",
       "rc_Series, rc_Num from _Rcts where (rc_CatKey = 4) and ((rc_Series > 2) or ((rc_Series = 2) and "
       "(rc_Num >= 5))) AND (rc_Series <= 3) order by rc_Series, rc_Num"},
      {"", "", "rc_Series, rc_Num from _Rcts where (rc_CatKey = 4) order by rc_Series, rc_Num"},
      // Typed text never reaches the SQL: only the parsed integers.
      {"1/2;drop table _Rcts", "",
       "rc_Series, rc_Num from _Rcts where (rc_CatKey = 4) and (rc_Series >= 1) order by "
       "rc_Series, rc_Num"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TRctMissingDlg::MissingQuery(4, QString::fromLatin1(c.start), QString::fromLatin1(c.end)),
              QString::fromLatin1(c.sql))
        << c.start << " " << c.end;
}

class RctMissing : public RctsTest {
 protected:
  // Runs the dialog from the list's menu; the result box's lines.
  QStringList listed(TRctsCDSFrame* list, const std::function<void(TRctMissingDlg*)>& set = {},
                     QString* refusal = nullptr) {
    QStringList lines;
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TRctMissingDlg*>(form);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->GetText(), rmtU(SRctMissingTitle));
      EXPECT_EQ(dlg->edt_StSeriesNum->GetText(), QStringLiteral("1/"));
      EXPECT_FALSE(dlg->cb_Stock->Visible());
      if (set)
        set(dlg);
      try {
        dlg->btn_OKClick(dlg->btn_OK);
      } catch (const Exception& e) {
        if (refusal)
          *refusal = e.message();
      }
      for (int i = 0; i < dlg->mem_Result->Lines()->Count(); ++i)
        lines << dlg->mem_Result->Lines()->Strings(i);
      picture(dlg, "RctMissingDlg.png");
      form->SetModalResult(mrCancel);
    });
    list->mi_MissedRctsClick(nullptr);
    return lines;
  }
};

TEST_P(RctMissing, TheCategorysUnusedNumbersFromTheStartOn) {
  receipt(cat3, 1, 1, art1, 10);
  receipt(cat3, 1, 2, art1, 10);
  receipt(cat3, 1, 5, art1, 10, true);
  receipt(cat3, 3, 1, art1, 10);
  receipt(catPay, 1, 3, art1, 10);
  TRctsCDSFrame* list = rcts([&](TRctsParams& p) {
    p.AllRctCats = false;
    p.RctCatKey = cat3;
    p.CanceledChoice = RctCanceledBoth;
  });
  // The cancelled 1/5 counts as used.
  EXPECT_EQ(listed(list), (QStringList{rmtLine(1, 3), rmtLine(1, 4), rmtLine(2)}));
  EXPECT_EQ(listed(list, [](TRctMissingDlg* d) { d->edt_EndSeriesNum->SetText(QStringLiteral("1/7")); }),
            (QStringList{rmtLine(1, 3), rmtLine(1, 4), rmtLine(1, 6), rmtLine(1, 7)}));
  // The other category has its own numbers.
  EXPECT_EQ(listed(list,
                   [&](TRctMissingDlg* d) {
                     for (int i = 0; i < d->cb_ArtKind->Items()->Count(); ++i)
                       if (int(reinterpret_cast<intptr_t>(d->cb_ArtKind->Items()->Objects(i))) == catPay)
                         d->cb_ArtKind->SetItemIndex(i);
                   }),
            (QStringList{rmtLine(1, 1), rmtLine(1, 2)}));
  QString refusal;
  listed(
      list, [](TRctMissingDlg* d) { d->cb_ArtKind->SetItemIndex(-1); }, &refusal);
  EXPECT_EQ(refusal, rmtU(SRctMissingNoCat));
  // Without 578 the dialog is not made.
  withoutFacilities({578});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(TRctMissingDlg::ShowMissing(cat3), EAbort);
}

VIVUR_ACC_ROADS(RctMissing);
