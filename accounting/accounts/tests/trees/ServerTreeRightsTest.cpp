// A client that skips its own checks still meets the server's: the list of
// the detail tree with its rights events taken away, and request 326 sent
// by hand, are refused without the facility and written with it, in
// process and over HTTP alike.
#include "AccountsFixture.h"

#include "accounting/accounts/ui/DetTreeCDSFrame.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/DefinitionProviders.h"

#include <functional>

namespace {

class ServerTreeRights : public AccountsTest {
 protected:
  void TearDown() override {
    if (screen)
      screen->Free();
    screen = nullptr;
    AccountsTest::TearDown();
  }
  // The detail tree's list with none of the client's checks left (a new
  // row is still filled in as the list fills it).
  TOrvaCDS& bareList() {
    if (screen)
      screen->Free();
    screen = ShowDetTree(nullptr);
    TOrvaCDS& cds = *screen->DynCDS;
    cds.BeforeInsert = nullptr;
    cds.BeforeEdit = nullptr;
    cds.BeforePost = nullptr;
    return cds;
  }
  // Runs a change that the server refuses: its message (not the client's
  // own, which names the facility) is shown and the post aborted.
  static void refused(const std::function<void()>& change, const char* what) {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(change(), EAbort) << what;
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SAccessLevelError)}) << what;
  }
  TDetTreeCDSFrame* screen = nullptr;
};

}  // namespace

TEST_P(ServerTreeRights, DetailListChangesNeedTheServersFacilities) {
  const int people = detail({{"det_num", 10}, {"det_name", "people"}, {"det_childrendigitcount", 2}, {"det_kind", 1}});
  const int ali = detail({{"det_parentkey", people}, {"det_num", 1}, {"det_name", "ali"}, {"det_kind", 1}});
  struct Case {
    const char* what;
    int facility;
    std::function<void(TDetTreeCDSFrame*, TOrvaCDS&)> change;
    const char* written;  // a count that is 0 while refused and 1 once written
  };
  const Case cases[] = {
      {"a main class without 173", 173,
       [](TDetTreeCDSFrame* s, TOrvaCDS& cds) {
         s->ShowGroup(s->TreeFrame->RootNode());
         cds.Append();
         cds.FieldByName(QStringLiteral("det_Num"))->SetAsInteger(20);
         cds.FieldByName(QStringLiteral("det_Name"))->SetAsString(QStringLiteral("firms"));
         cds.Post();
       },
       "select count(*) from _Dets where det_Name = 'firms'"},
      {"a detail renamed without 179", 179,
       [&](TDetTreeCDSFrame* s, TOrvaCDS& cds) {
         s->TreeFrame->JumpToCode(QStringLiteral("10"), false);
         s->ShowGroup(s->TreeFrame->SelectedNode());
         ASSERT_TRUE(s->LocateDet(ali));
         cds.Edit();
         cds.FieldByName(QStringLiteral("det_Name"))->SetAsString(QStringLiteral("reza"));
         cds.Post();
       },
       "select count(*) from _Dets where det_Name = 'reza'"},
  };
  for (const Case& c : cases) {
    withoutFacilities({c.facility});
    refused(
        [&] {
          TOrvaCDS& cds = bareList();
          c.change(screen, cds);
        },
        c.what);
    EXPECT_EQ(number(QString::fromLatin1(c.written)), 0) << c.what;
    withoutFacilities({});
    TOrvaCDS& cds = bareList();
    c.change(screen, cds);
    EXPECT_EQ(number(QString::fromLatin1(c.written)), 1) << c.what;
  }
}

TEST_P(ServerTreeRights, PatternAndTagsNeed1242) {
  const int group = account({{"acc_num", 1}, {"acc_name", "g"}, {"acc_childrendigitcount", 2}});
  QStringList keys;
  for (int n : {1, 2, 3})
    keys << QString::number(account({{"acc_parentkey", group},
                                     {"acc_num", n},
                                     {"acc_name", QStringLiteral("a%1").arg(n)},
                                     {"acc_childrendigitcount", 3}}));
  conn->execute(QStringLiteral("insert into _AccGovPats (ap_Code, ap_Name) values (8, 'p')"));
  const int pat = number(QStringLiteral("select ap_Key from _AccGovPats where ap_Code = 8"));
  auto send = [&] {
    auto doc = app->CreateRequestDoc();
    TDOMNode root = doc->documentElement();
    root.setAttribute(QStringLiteral("Keys"), keys.join(QLatin1Char(',')));
    root.setAttribute(QStringLiteral("PatKey"), pat);
    root.setAttribute(QStringLiteral("Tag1"), 6);
    app->SendRequest(326, *doc);
  };
  const QString set = QStringLiteral("select count(*) from _Accs where acc_GovPatKey = ? and acc_Tag1 = 6");
  withoutFacilities({1242});
  try {
    send();
    ADD_FAILURE() << "sent without 1242";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.message().contains(QString::fromUtf8(SAccessLevelError))) << e.message().toStdString();
  }
  EXPECT_EQ(number(set, {DbValue(pat)}), 0);
  withoutFacilities({});
  send();
  EXPECT_EQ(number(set, {DbValue(pat)}), 3);
}

VIVUR_ACC_ROADS(ServerTreeRights);
