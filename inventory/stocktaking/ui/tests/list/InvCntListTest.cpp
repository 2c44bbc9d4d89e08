// The stock-taking sheet list reached from the main window's command, on
// both backends, in process and over vivur-server: a new sheet's code and
// date, the server's refusals of a duplicate code and of another warehouse
// for a sheet with lines, the edit lock taken for a change and given back,
// another user's open sheet kept from deletion, and a user without full
// use of inventory reading only.
#include "client/ui/ActMngr.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/stocktaking/InvCntRules.h"
#include "inventory/stocktaking/ui/tests/InvCntScreenFixture.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/QStringPrint.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

QString lfa(const char* s) { return QString::fromUtf8(s); }

class InvCntList : public InvCntScreenTest {
 protected:
  void SetUp() override {
    InvCntScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    exec("insert into _Mats (mat_Code, mat_Name, mat_IsService) values ('01', 'bolt', 1)");
  }
  TField* field(TInvCntArtListCDSFrame* list, const char* name) {
    return list->DynCDS->FieldByName(QString::fromLatin1(name));
  }
  static QString refusal(const std::function<void()>& step) {
    try {
      step();
    } catch (const EAbort&) {
      return QStringLiteral("abort");
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
  // The next dialog, the server's refusal of a posted row: its texts,
  // closed.
  static ModalSteps::Step readDialog(QStringList& texts) {
    return [&texts](TCustomForm* f) {
      for (QWidget* w : f->findChildren<QWidget*>())
        if (const QString t = w->property("text").toString(); !t.isEmpty())
          texts << t;
      f->SetModalResult(mrOk);
    };
  }
  bool lockedByAnyone(int sheet) {
    QString user, computer;
    return app2Locks(sheet, user, computer);
  }
  // Whether a session holds the sheet's edit lock, as another user's
  // session sees it.
  bool app2Locks(int sheet, QString& user, QString& computer) {
    return second()->IsActLocked(akInvCntArt, sheet, user, computer);
  }
};

// A new sheet in an empty list takes code 1 and the year's last day; a
// second with the same code is refused by the server with its message and
// nothing is stored.
TEST_P(InvCntList, ANewSheetTakesTheNextCodeAndTheYearsLastDay) {
  ModalSteps watch;
  TInvCntArtListCDSFrame* list = openFromMenu();
  ASSERT_NE(list, nullptr);
  list->DynCDS->Append();
  EXPECT_EQ(field(list, "icart_Code")->AsInteger(), 1);
  EXPECT_EQ(field(list, "icart_Date")->AsDateTime(), EncodeDate(2022, 12, 31));
  EXPECT_FALSE(list->DynCDS->Modified()) << "an untouched new row is no change";
  field(list, "icart_StockCode")->SetAsString(QStringLiteral("3"));
  list->DynCDS->Post();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCntArts where icart_Code = 1 and icart_StockKey = ?"),
                   {DbValue(key("select st_Key from _Stocks where st_Code = 3"))}),
            1);
  list->DynCDS->Append();
  EXPECT_EQ(field(list, "icart_Code")->AsInteger(), 2);
  field(list, "icart_Code")->SetAsInteger(1);
  field(list, "icart_StockCode")->SetAsString(QStringLiteral("4"));
  QStringList shown;
  watch.Then(readDialog(shown));
  EXPECT_EQ(refusal([&] { list->DynCDS->Post(); }), QStringLiteral("abort"));
  EXPECT_TRUE(shown.join(QLatin1Char('\n')).contains(lfa("كد برگه شمارش كالا تكراري است.")))
      << shown.join(QLatin1Char('\n')).toStdString();
  list->DynCDS->Cancel();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCntArts")), 1);
  // The command brings the open list forward rather than opening another.
  EXPECT_EQ(openFromMenu(), list);
  std::vector<TChildFrame*> lists;
  host->FindFrames(lists, &TInvCntArtListCDSFrame::StaticClassInfo(), {});
  EXPECT_EQ(lists.size(), 1u);
}

// A change takes the sheet's edit lock and gives it back after the save or
// the cancel; a sheet without lines moves to another warehouse, one with a
// line does not.
TEST_P(InvCntList, AChangeHoldsTheLockAndTheWarehouseStaysWithLines) {
  exec(
      "insert into _InvCntArts (icart_Code, icart_StockKey, icart_Date) select 5, st_Key, ? from _Stocks where "
      "st_Code = 3",
      {DbValue::fromDateTime(EncodeDate(2022, 3, 1))});
  const int sheet = key("select icart_Key from _InvCntArts");
  ModalSteps watch;
  TInvCntArtListCDSFrame* list = openFromMenu();
  ASSERT_NE(list, nullptr);
  list->DynCDS->Edit();
  EXPECT_TRUE(lockedByAnyone(sheet));
  field(list, "icart_StockCode")->SetAsString(QStringLiteral("4"));
  list->DynCDS->Post();
  EXPECT_FALSE(lockedByAnyone(sheet));
  EXPECT_EQ(key("select st_Code from _InvCntArts inner join _Stocks on st_Key = icart_StockKey"), 4);

  exec("insert into _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey) select icart_Key, mat_Key from _InvCntArts, _Mats");
  list->DynCDS->Edit();
  field(list, "icart_StockCode")->SetAsString(QStringLiteral("3"));
  QStringList shown;
  watch.Then(readDialog(shown));
  EXPECT_EQ(refusal([&] { list->DynCDS->Post(); }), QStringLiteral("abort"));
  EXPECT_TRUE(shown.join(QLatin1Char('\n')).contains(lfa("برگه شمارش داراي سطر ميباشد. تغيير انبار برگه ميسر نيست.")))
      << shown.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(lockedByAnyone(sheet)) << "the lock stays while the row is still being edited";
  list->DynCDS->Cancel();
  EXPECT_FALSE(lockedByAnyone(sheet));
  EXPECT_EQ(key("select st_Code from _InvCntArts inner join _Stocks on st_Key = icart_StockKey"), 4);
}

// A sheet another user has open is not deleted, the refusal naming him;
// once he let it go, the deletion asks and takes the lines with it.
TEST_P(InvCntList, AnotherUsersOpenSheetIsNotDeleted) {
  exec(
      "insert into _InvCntArts (icart_Code, icart_StockKey, icart_Date) select 5, st_Key, ? from _Stocks where "
      "st_Code = 3",
      {DbValue::fromDateTime(EncodeDate(2022, 3, 1))});
  exec("insert into _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey) select icart_Key, mat_Key from _InvCntArts, _Mats");
  const int sheet = key("select icart_Key from _InvCntArts");
  TInvCntArtListCDSFrame* list = openFromMenu();
  ASSERT_NE(list, nullptr);
  {
    TActMngr::TUseApp other(*second());
    TActMngr::StartInvCntArtEdit(sheet);
  }
  const QString refused = refusal([&] { list->DynCDS->Delete(); });
  EXPECT_TRUE(refused.contains(lfa("کاربر ديگري در حال اصلاح اين برگه شمارش است."))) << refused.toStdString();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCntArts")), 1);
  {
    TActMngr::TUseApp other(*second());
    TActMngr::EndInvCntArtEdit(sheet);
  }
  ModalSteps steps;
  steps.Answer(mrYes);
  list->DynCDS->Delete();
  EXPECT_EQ(steps.Messages, QStringList{lfa("تاييد حذف برگه شمارش کالاي تحت مکاننما.")});
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCntArts")), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCntTranses")), 0);
}

// Without full use of inventory the list reads but changes nothing.
TEST_P(InvCntList, WithoutFullUseTheListOnlyReads) {
  setInventoryLevel(2);
  TInvCntArtListCDSFrame* list = openFromMenu();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->DynCDS->ReadOnly);
  for (TToolButton* b : {list->btn_Insert, list->btn_Delete, list->btn_GridEdit})
    EXPECT_FALSE(b->Enabled());
}

VIVUR_ACC_ROADS(InvCntList);

}  // namespace
