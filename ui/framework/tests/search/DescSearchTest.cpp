// The description search on both backends, in-process and over HTTP: the
// classes of the query, the worker thread on a connection of its own, the
// typed quote and percent searched for themselves, and when the immediate
// search turns itself off.
#include "CDSFrameFixture.h"

#include "platform/data/ServerModule.h"
#include "platform/net/HttpAppServer.h"
#include "platform/net/HttpConnection.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/IncrementalSrchDlg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <future>
#include <optional>
#include <thread>

namespace {

class DescSearch : public CDSFrameTest {
 protected:
  void SetUp() override {
    CDSFrameTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    if (!isHttp())
      app->LocalModuleFactory = [this]() -> std::unique_ptr<TServerModule> {
        auto m = std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
        if (HoldNewModuleMs > 0) {
          // Keeps the thread's module busy for a while, as a slow server would.
          std::promise<void> held;
          holder = std::thread([mod = m.get(), ms = HoldNewModuleMs, &held] {
            std::lock_guard<std::mutex> hold(mod->CallLock());
            held.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
          });
          held.get_future().wait();
        }
        ++ModulesMade;
        return m;
      };
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
    dept = conn->scalar(QStringLiteral("select max(dpt_Num) from _Depts")).toInt();
    voucher(1, 0, "پرداخت حقوق", EncodeDate(2024, 3, 1));
    voucher(2, 0, "پرداخت حقوق", EncodeDate(2024, 1, 1));
    voucher(3, 0, "پرداخت حقوق کارکنان", EncodeDate(2024, 3, 5));
    voucher(4, 0, "بابت پرداخت حقوق", EncodeDate(2024, 2, 1));
    voucher(5, 0, "پرداخت سود و حقوق", EncodeDate(2024, 2, 2));
    voucher(6, 0, "حقوق ماه پرداخت", EncodeDate(2024, 2, 3));
    voucher(7, 1, "پرداخت حقوق دريافتي", EncodeDate(2024, 2, 4));
    voucher(8, 0, "سود 50% سهام", EncodeDate(2024, 2, 5));
    voucher(9, 0, "سود 500 سهام", EncodeDate(2024, 2, 6));
    voucher(10, 0, "فاكتور O'Neil", EncodeDate(2024, 2, 7));
    voucher(11, 0, "كد a_b", EncodeDate(2024, 2, 8));
    voucher(12, 0, "كد axb", EncodeDate(2024, 2, 9));
  }
  // Over HTTP a slow server is a slow call.
  void onServerCall() override {
    if (const int ms = SlowCallMs)
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
  void TearDown() override {
    if (holder.joinable())
      holder.join();
    CDSFrameTest::TearDown();
  }
  void voucher(int num, int owner, const char* desc, TDateTime date) {
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_OwnerSW, "
                                 "art_Desc) values (?, ?, ?, ?, 0, ?, ?)"),
                  {DbValue(num), DbValue(num), DbValue::fromDateTime(date), DbValue(dept), DbValue(owner),
                   DbValue(QString::fromUtf8(desc))});
  }
  static QStringList lines(TIncrementalSrchDlg* d) {
    QStringList out;
    for (int i = 0; i < d->lb_Res->Items()->Count(); ++i)
      out << d->lb_Res->Items()->Strings(i);
    return out;
  }
  // Types text and lets one timer step search it on the thread.
  static void typeAndSearch(TIncrementalSrchDlg* d, const QString& text) {
    d->edt_Desc->SetText(text);
    d->TheTimerTimer(nullptr);
    QElapsedTimer guard;
    guard.start();
    while (d->Searching && guard.elapsed() < 30000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_FALSE(d->Searching);
  }

  int dept = 0;
  int HoldNewModuleMs = 0;
  std::atomic<int> SlowCallMs = 0;
  int ModulesMade = 0;
  std::thread holder;
};

struct Dlg {
  TIncrementalSrchDlg* d = Create<TIncrementalSrchDlg>(nullptr);
  ~Dlg() { d->Free(); }
};

}  // namespace

// Without a connection of its own (in process: no module maker; over HTTP:
// the server refuses the join) the search waits for the button.
TEST_P(DescSearch, WithoutASecondConnectionTheSearchRunsOnRequest) {
  Dlg g;
  TIncrementalSrchDlg* d = g.d;
  if (isHttp()) {
    d->InitDescSearch(0, QString());
    ASSERT_TRUE(d->cb_IncrementalSrch->Checked());
    // The join shows a token the server does not know.
    auto* screens = dynamic_cast<THttpAppServer*>(&app->TheDCOMConn()->AppServer());
    ASSERT_NE(screens, nullptr);
    const QByteArray token = screens->SessionToken();
    screens->SetSessionToken(QByteArray(token.size(), 'x'));
    d->edt_Desc->SetText(QStringLiteral("سود"));
    d->TheTimerTimer(nullptr);
    screens->SetSessionToken(token);
    EXPECT_EQ(d->SearchThread, nullptr);
    EXPECT_FALSE(d->cb_IncrementalSrch->Checked());
    EXPECT_TRUE(d->btn_Search->Enabled());
  } else {
    app->LocalModuleFactory = nullptr;
    d->InitDescSearch(0, QStringLiteral("سود"));
    EXPECT_FALSE(d->cb_IncrementalSrch->Checked());
    EXPECT_FALSE(d->cb_IncrementalSrch->Enabled());
  }
  EXPECT_FALSE(d->TheTimer->Enabled());
  EXPECT_EQ(d->lbl_State->GetText(), QString::fromUtf8(SDescSearchNoConnection));
  d->btn_SearchClick(nullptr);
  EXPECT_EQ(lines(d), QStringList({QStringLiteral("سود 500 سهام"), QStringLiteral("سود 50% سهام"),
                                   QStringLiteral("پرداخت سود و حقوق")}));
}

TEST_P(DescSearch, SearchesFromTheThirdCharacterOnAConnectionOfItsOwn) {
  Dlg g;
  TIncrementalSrchDlg* d = g.d;
  d->InitDescSearch(0, QString());
  EXPECT_EQ(d->GetText(), QStringLiteral("جستجو در شرح عمومي اسناد حسابداري"));
  EXPECT_TRUE(d->cb_IncrementalSrch->Checked());
  EXPECT_TRUE(d->TheTimer->Enabled());
  EXPECT_FALSE(d->btn_Search->Enabled());

  d->edt_Desc->SetText(QStringLiteral("پر"));
  d->TheTimerTimer(nullptr);
  EXPECT_EQ(d->SearchThread, nullptr) << "two characters start no search";

  {
    // In process the screens' module stays busy all through the search.
    std::optional<std::lock_guard<std::mutex>> appBusy;
    if (!isHttp())
      appBusy.emplace(module->CallLock());
    typeAndSearch(d, QStringLiteral("پرداخت حقوق"));
  }
  ASSERT_NE(d->SearchThread, nullptr);
  if (isHttp()) {
    // A transport connection of its own on the user's session.
    auto* own = dynamic_cast<THttpAppServer*>(d->SearchThread->Connection());
    auto* screens = dynamic_cast<THttpAppServer*>(&app->TheDCOMConn()->AppServer());
    ASSERT_NE(own, nullptr);
    ASSERT_NE(screens, nullptr);
    EXPECT_NE(own, screens);
    EXPECT_FALSE(own->SessionToken().isEmpty());
    EXPECT_NE(own->SessionToken(), screens->SessionToken());
    EXPECT_EQ(endpoint->SessionCount(), 1);
  } else {
    EXPECT_EQ(ModulesMade, 1);
  }
  // Begins with the text (latest first), contains it, its words in order,
  // all its words; another owner's voucher and duplicates stay out.
  EXPECT_EQ(lines(d), QStringList({QStringLiteral("پرداخت حقوق کارکنان"), QStringLiteral("پرداخت حقوق"),
                                   QStringLiteral("بابت پرداخت حقوق"), QStringLiteral("پرداخت سود و حقوق"),
                                   QStringLiteral("حقوق ماه پرداخت")}));
  EXPECT_EQ(d->lb_Res->ItemIndex(), 0);

  // Choosing a result turns the immediate search off: the copied text
  // starts no search.
  d->lb_Res->SetItemIndex(2);
  d->btn_CopyClick(nullptr);
  EXPECT_EQ(d->edt_Desc->GetText(), QStringLiteral("بابت پرداخت حقوق"));
  EXPECT_FALSE(d->cb_IncrementalSrch->Checked());
  EXPECT_FALSE(d->TheTimer->Enabled());
  EXPECT_TRUE(d->btn_Search->Enabled());
}

TEST_P(DescSearch, AQuotePercentOrUnderscoreIsSearchedForItself) {
  Dlg g;
  TIncrementalSrchDlg* d = g.d;
  d->InitDescSearch(0, QString());
  struct Case {
    const char* typed;
    QStringList found;
  };
  const Case cases[] = {
      {"O'Neil", {QStringLiteral("فاكتور O'Neil")}},
      {"50%", {QStringLiteral("سود 50% سهام")}},
      {"a_b", {QStringLiteral("كد a_b")}},
      {"%s%d", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    typeAndSearch(d, QString::fromUtf8(c.typed));
    EXPECT_EQ(lines(d), c.found) << "immediate";
    d->lb_Res->Items()->Clear();
  }
  // The same through the button on the UI thread.
  d->cb_IncrementalSrch->SetEnabled(true);
  d->cb_IncrementalSrch->SetChecked(false);
  d->cb_IncrementalSrchClick(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    d->edt_Desc->SetText(QString::fromUtf8(c.typed));
    quint16 key = 'F';
    d->FormKeyDown(nullptr, key, 1u << ssCtrl);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(lines(d), c.found) << "button";
  }
}

TEST_P(DescSearch, ASearchOverASecondTurnsTheImmediateSearchOff) {
  Dlg g;
  TIncrementalSrchDlg* d = g.d;
  d->InitDescSearch(0, QString());
  d->CheckSearchTime(DescSearchSlowMs);
  EXPECT_TRUE(d->cb_IncrementalSrch->Checked());
  if (isHttp())
    SlowCallMs = DescSearchSlowMs + 200;
  else
    HoldNewModuleMs = DescSearchSlowMs + 200;
  typeAndSearch(d, QStringLiteral("سود"));
  SlowCallMs = 0;
  EXPECT_EQ(lines(d).size(), 3);
  EXPECT_FALSE(d->cb_IncrementalSrch->Checked());
  EXPECT_FALSE(d->TheTimer->Enabled());
  EXPECT_EQ(d->lbl_State->GetText(), QString::fromUtf8(SDescSearchTooSlow));
}

TEST(DescSearchQuery, EveryKindHasItsColumnsAndOnlyVouchersTheirOwner) {
  for (int kind = 0; kind < DescKindCount; ++kind) {
    SCOPED_TRACE(kind);
    const TDescSearchQuery q = BuildDescSearchSQL(kind, QStringLiteral("a b"));
    EXPECT_FALSE(q.SQL.isEmpty());
    EXPECT_FALSE(DescKindCaption(kind).isEmpty());
    const bool voucher = kind <= 3 || kind == 12;
    EXPECT_EQ(q.SQL.contains(QLatin1String("art_OwnerSW = ?")), voucher);
    // Three class patterns, one per word, and the owner.
    EXPECT_EQ(q.Params.size(), 3 + 2 + (voucher ? 1 : 0));
    EXPECT_FALSE(q.SQL.contains(QLatin1String("a b")));
  }
  EXPECT_EQ(BuildDescSearchSQL(12, QStringLiteral("x")).Params.last(), 4);
  EXPECT_TRUE(BuildDescSearchSQL(19, QStringLiteral("x")).SQL.isEmpty());
  EXPECT_TRUE(DescKindCaption(-1).isEmpty());
}

VIVUR_CDSFRAME_ROADS(DescSearch);
