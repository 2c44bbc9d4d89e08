// The settings of the six fixed sheet kinds on both backends, in process
// and over vivur-server: the dialog's kinds and allowed default line kinds,
// what it sends when the user moves on or confirms, and request 189's
// checks on the server.
#include "InvBaseFixture.h"
#include "client/AccHU.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/InvKindRequests.h"
#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"
#include "inventory/base/ui/InvOtherArtKindsDlg.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

using namespace InvKindRequests;

class InvOtherArtKinds : public InvBaseTest {
 protected:
  void SetUp() override {
    InvBaseTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("update _InvArtKinds set iak_DefaultSeries = 1 where iak_Class > 1"));
    transfer = number(QStringLiteral("select iak_Key from _InvArtKinds where iak_Class = 5"));
  }
  void TearDown() override {
    if (dlg)
      dlg->Free();
    dlg = nullptr;
    InvBaseTest::TearDown();
  }
  TInvOtherArtKindsDlg* open() {
    dlg = Create<TInvOtherArtKindsDlg>(nullptr);
    dlg->InitData();
    return dlg;
  }
  void choose(int index) {
    dlg->cb_Kind->SetItemIndex(index);
    dlg->cb_KindChange(dlg->cb_Kind);
  }
  QString transferRow() {
    auto c = conn->query(QStringLiteral("select iak_OName, iak_DefaultTransKind, iak_DefaultSeries, iak_NumberByStock "
                                        "from _InvArtKinds where iak_Key = ?"),
                         {DbValue(transfer)});
    if (!c->next())
      return QString();
    return QStringLiteral("%1|%2|%3|%4")
        .arg(c->value(0).toString())
        .arg(c->value(1).toInt())
        .arg(c->value(2).toInt())
        .arg(c->value(3).toInt());
  }
  QString send(std::initializer_list<std::pair<const char*, QVariant>> attrs) {
    auto doc = app->CreateRequestDoc();
    for (const auto& [name, value] : attrs)
      doc->documentElement().setAttribute(QString::fromLatin1(name), value.toString());
    return refusal([&] { app->SendRequest(OtherKindSaveReqNo, *doc); });
  }

  TInvOtherArtKindsDlg* dlg = nullptr;
  int transfer = 0;
};

// The six kinds in class order; each position offers its allowed kinds.
TEST_P(InvOtherArtKinds, EachKindOffersTheDefaultsItsClassAllows) {
  open();
  ASSERT_EQ(dlg->cb_Kind->Items()->Count(), 6);
  const std::vector<std::vector<int>> allowed = {{37}, {36}, {38, 39}, {44, 45}, {40, 41, 42}, {49, 50}};
  for (int i = 0; i < 6; ++i) {
    choose(i);
    ASSERT_EQ(dlg->cb_DefaultTransKind->Items()->Count(), int(allowed[size_t(i)].size())) << i;
    for (size_t k = 0; k < allowed[size_t(i)].size(); ++k)
      EXPECT_EQ(dlg->cb_DefaultTransKind->Items()->Strings(int(k)), InvArtKindName(allowed[size_t(i)][k], true));
    EXPECT_FALSE(dlg->Modified());
  }
}

// Moving on without an edit sends nothing (the row changed meanwhile
// keeps its new values); the transfer kind then takes 45 and warehouse
// numbering on OK.
TEST_P(InvOtherArtKinds, TheTransferKindTakesItsNewDefaultOnOK) {
  open();
  choose(3);
  conn->execute(QStringLiteral("update _InvArtKinds set iak_OName = 'meanwhile' where iak_Key = ?"),
                {DbValue(transfer)});
  choose(4);
  choose(3);
  EXPECT_EQ(transferRow().section(QLatin1Char('|'), 0, 0), QStringLiteral("meanwhile"));
  dlg->edt_LatinName->SetText(QStringLiteral("Transfer"));
  dlg->cb_DefaultTransKind->SetItemIndex(1);
  dlg->cb_NumberByStock->SetChecked(true);
  dlg->EditChange(nullptr);
  ASSERT_TRUE(dlg->Modified());
  int rebuilt = 0;
  SetKindMenusRebuilder([&](bool requests) { rebuilt += requests ? 100 : 1; });
  bool can = false;
  dlg->SetModalResult(mrOk);
  dlg->FormCloseQuery(dlg, can);
  EXPECT_TRUE(can);
  SetKindMenusRebuilder({});
  EXPECT_EQ(rebuilt, 1) << "the sheet kinds' menus once";
  EXPECT_EQ(transferRow(), QStringLiteral("Transfer|45|1|1"));
}

// A stored default outside the allowed set shows the first allowed one,
// and saving sends it; an edit answered No is dropped, Cancel stays.
TEST_P(InvOtherArtKinds, AStoredDefaultOutsideTheSetIsShownAndSavedAsTheFirst) {
  conn->execute(QStringLiteral("update _InvArtKinds set iak_DefaultTransKind = 37 where iak_Key = ?"),
                {DbValue(transfer)});
  open();
  choose(3);
  EXPECT_EQ(dlg->cb_DefaultTransKind->ItemIndex(), 0);
  dlg->edt_DefaultSeries->SetAsInteger(4);
  {
    ModalSteps steps;
    steps.Answer(mrCancel);
    EXPECT_EQ(refusal([&] { choose(0); }), QStringLiteral("abort"));
    EXPECT_EQ(dlg->cb_Kind->ItemIndex(), 3);
  }
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    choose(0);
  }
  EXPECT_EQ(transferRow().section(QLatin1Char('|'), 1), QStringLiteral("37|1|0"));
  choose(3);
  dlg->edt_DefaultSeries->SetAsInteger(4);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    choose(0);
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SInvOtherArtKindChanged)});
  }
  EXPECT_EQ(transferRow().section(QLatin1Char('|'), 1), QStringLiteral("44|4|0"));
  // OK with no series is refused and keeps the dialog.
  dlg->edt_DefaultSeries->SetAsInteger(0);
  EXPECT_EQ(refusal([&] { dlg->Confirm(); }), QString::fromUtf8(SNoDefSeries));
  ModalSteps steps;
  steps.Answer(mrOk);
  bool can = true;
  dlg->SetModalResult(mrOk);
  dlg->FormCloseQuery(dlg, can);
  EXPECT_FALSE(can);
  EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SNoDefSeries)});
}

// The server's checks: a kind of its class's set, a series, a fixed kind,
// the facility; each refusal writes nothing.
TEST_P(InvOtherArtKinds, TheServerWritesOnlyAllowedSettings) {
  const QString before = transferRow();
  const int receipt = number(QStringLiteral("select min(iak_Key) from _InvArtKinds where iak_Class = 0"));
  EXPECT_EQ(send({{"Key", transfer}, {"OName", "x"}, {"DefTransKind", 37}, {"DefSeries", 2}, {"NumberByStock", 0}}),
            QString::fromUtf8(SDefTransKindNotAllowed));
  EXPECT_EQ(send({{"Key", transfer}, {"OName", "x"}, {"DefTransKind", 44}, {"NumberByStock", 0}}),
            QString::fromUtf8(SNoDefSeries));
  EXPECT_EQ(send({{"Key", receipt}, {"OName", "x"}, {"DefTransKind", 0}, {"DefSeries", 2}, {"NumberByStock", 0}}),
            QString::fromUtf8(SKindNotFound));
  EXPECT_EQ(transferRow(), before);
  withoutFacilities({FacOtherKinds});
  EXPECT_NE(send({{"Key", transfer}, {"OName", "x"}, {"DefTransKind", 44}, {"DefSeries", 2}, {"NumberByStock", 0}}),
            QString());
  EXPECT_EQ(transferRow(), before);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_EQ(refusal([] { TInvOtherArtKindsDlg::Execute(); }), QStringLiteral("abort"));
    EXPECT_EQ(steps.Messages.size(), 1);
  }
}

VIVUR_ACC_ROADS(InvOtherArtKinds);

}  // namespace
