// The inventory card of an account with details on both backends, in
// process and over vivur-server, on the goods card's fixture (every line
// on one stock account): the lines under the account against an
// independent statement, none under another account, no stepping; the
// dialog's checks; facilities 378 and 400.
#include "inventory/reports/ui/InvAccDetsTransReport.h"
#include "inventory/reports/ui/tests/mattrans/MatTransFixture.h"

namespace {

class InvAccDetsTransScreen : public MatTransScreen {
 protected:
  QString accCode(int key) {
    return conn->scalar(QStringLiteral("select acc_Code from _Accs where acc_Key = ?"), {DbValue(key)}).toString();
  }
  TInvAccDetsTransCDSFrame* openAcc(int key) {
    auto* f = Create<TInvAccDetsTransCDSFrame>();
    frames.push_back(f);
    f->SetMode(0);
    TMstInvAccDetsParams& m = f->AccDetsParams().AccDetsMaster();
    m.AccKey = key;
    m.AccCode = accCode(key);
    range(f->GetParams().TransParams, 0, false);
    f->GetParams().TransParams.AggKind = 0;
    f->RunReport(false, false);
    return f;
  }
};

// The account's lines in date order, each with the running value an
// independent sum gives; an account without lines shows none.
TEST_P(InvAccDetsTransScreen, TheAccountsCardListsTheLinesUnderTheAccount) {
  TInvAccDetsTransCDSFrame* f = openAcc(acc);
  EXPECT_EQ(f->GetMasterCaption(), QStringLiteral("حساب: stock"));
  EXPECT_EQ(f->GetParams().FormIndex, 421);
  EXPECT_EQ(f->Caption(), mtFa(SInvAccDetsTransCaption));
  EXPECT_FALSE(f->btn_NextPage && f->btn_NextPage->Visible()) << "one combination: no stepping";
  std::vector<TLine> lines;
  auto q = conn->query(QStringLiteral("select itr_Key, case when itr_TransKind = 0 then itr_Price else -itr_Price end "
                                      "from _InvTranses inner join _Arts on art_Key = itr_ArtKey inner join _Transes "
                                      "on tr_Key = itr_TransKey where tr_AccKey = ? order by art_Date, art_Num, "
                                      "itr_Order"),
                       {DbValue(acc)});
  while (q->next())
    lines.push_back({q->value(0).toInt(), Currency(), q->value(1).toCurrency()});
  ASSERT_EQ(lines.size(), 7u);
  TOrvaCDS* rows = f->RowsCDS();
  ASSERT_EQ(rows->RecordCount(), int(lines.size()));
  Currency value;
  rows->First();
  for (const TLine& l : lines) {
    value += l.value;
    EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_Key"))->AsInteger(), l.key);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("itr_DebRemPrice"))->AsCurrency(), value) << l.key;
    rows->Next();
  }
  const int other = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 4}, {"acc_name", "other"}});
  TInvAccDetsTransCDSFrame* g = openAcc(other);
  EXPECT_EQ(g->GetMasterCaption(), QStringLiteral("حساب: other"));
  EXPECT_EQ(g->RowsCDS()->RecordCount(), 0);
}

// The dialog: nothing given is refused; the typed account becomes the
// master with the chosen side.
TEST_P(InvAccDetsTransScreen, TheDialogNeedsAnAccountOrADetail) {
  auto* f = Create<TInvAccDetsTransCDSFrame>();
  frames.push_back(f);
  f->SetMode(0);
  auto* d = Create<TInvAccDetsTransDlg>(nullptr);
  EXPECT_EQ(d->Caption(), mtFa(SInvAccDetsTransCaption));
  d->ParamsToControls(f);
  auto* content = dynamic_cast<TInvAccDetsMDRepContentFrame*>(d->ContentFrame);
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(mtRaised([content] { content->Check(); }), mtFa(SInvAccDetsNoneGiven));
  content->edt_Acc->SetCode(accCode(acc));
  content->rg_Mode->SetItemIndex(2);
  content->Check();
  d->ControlsToParams(f);
  d->Free();
  const TMstInvAccDetsParams& m = f->AccDetsParams().AccDetsMaster();
  EXPECT_EQ(m.AccKey, acc);
  EXPECT_EQ(m.AccCode, accCode(acc));
  EXPECT_EQ(m.Side, 2);
  EXPECT_EQ(m.SidePrefix(), QStringLiteral("go"));
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(m.DetKeys[i], 0);
}

// The opener needs both the report's facility and the monetary reports'.
TEST_P(InvAccDetsTransScreen, TheOpenerNeedsFacilities378And400) {
  for (int facility : {FacInvAccDetsTrans, FacInvMonetaryReps}) {
    SCOPED_TRACE(facility);
    withoutFacilities({facility});
    ModalSteps refused;
    refused.Answer(mrOk);
    EXPECT_NE(mtRaised([] { NewInvAccDetsTransReport(); }), QString());
    for (QWidget* w : host->findChildren<QWidget*>())
      EXPECT_EQ(dynamic_cast<TInvAccDetsTransCDSFrame*>(w), nullptr);
  }
}

VIVUR_ACC_ROADS(InvAccDetsTransScreen);

}  // namespace
