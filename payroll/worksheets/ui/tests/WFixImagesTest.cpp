// The persons' pictures through their definition (422) on both backends, in
// process and over vivur-server, with no screen checking anything first:
// a picture read back byte for byte with the server's stamps whatever the
// client sent, the order after the person's last picture, the size limit,
// and the rows judged by the person they belong to.
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/WFixImageRules.h"
#include "payroll/screens/ui/tests/WPayrollAppTest.h"
#include "payroll/worksheets/ui/WFixImagesCDSFrame.h"
#include "payroll/worksheets/ui/WFixImagesDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ToolBar.h"
#include "server/AccUserSessions.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

QString wfit(const char* s) { return QString::fromUtf8(s); }

// A picture's bytes of the size, none of them repeating in a short cycle.
QByteArray wfitBytes(int size, int seed) {
  QByteArray b(size, '\0');
  quint32 x = 2463534242u + quint32(seed);
  for (int i = 0; i < size; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b[i] = char(x & 0xff);
  }
  return b;
}

// Departments 1 (the user's) and 2. Persons (number, department): 3 in 1,
// 5 in 2.
class WFixImagesTest : public WPayrollAppTest {
 protected:
  std::unique_ptr<TUserSessions> createSessions() override {
    return std::make_unique<TAccUserSessions>(FacilitySetCount);
  }
  void prepareDatabase() override {
    conn->execute("insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u')");
    for (const auto& [num, dept] : {std::pair{3, 1}, std::pair{5, 2}})
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
          "select ?, ?, 's', 'n', ?, ou_Key from _WOrgUnits",
          {DbValue(num), DbValue(100 + num), DbValue(dept)});
  }
  void SetUp() override {
    WPayrollAppTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    if (!WFixImagesDD_DM)
      module = Create<TWFixImagesDD_DM>(nullptr);
    me = conn->scalar("select min(u_Num) from _Users").toInt();
    // In process the fixture makes one user: another for his pictures.
    if (conn->scalar("select count(*) from _Users").toInt() < 2)
      conn->execute("insert into _Users (u_sid, u_Name, u_IsGroup) values ('S-1-22-1-4000000', 'other', 0)");
    other = conn->scalar("select max(u_Num) from _Users").toInt();
    ASSERT_NE(me, other);
  }
  void TearDown() override {
    if (module)
      module->Free();
    module = nullptr;
    WPayrollAppTest::TearDown();
  }
  int key(int num) { return conn->scalar("select fi_Key from _WFixInf where fi_Num = ?", {DbValue(num)}).toInt(); }
  // The person with his pictures, every column of them used.
  std::unique_ptr<TDynamicCDS> open(int num) {
    auto ds = std::make_unique<TDynamicCDS>();
    ds->SetDataDef(WFixImagesDD().dd_WFixImages);
    ds->ProviderName = QString::fromLatin1(TheDSPName);
    ds->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds->Host = app;
    if (TDataSetDef* def = ds->GetDataSetDef(WFixImagesDD().dsd_WFI_Images))
      for (int i = 0; i < def->Fields()->Count(); ++i)
        if (TDDField* f = def->Fields()->GetItem(i); f->Kind() != dfkOrder)
          def->UseFieldByName(f->FieldName, true);
    ds->SetWhereStr(QStringLiteral("(fi_Key = %1)").arg(key(num)));
    ds->OpenOrCreate();
    EXPECT_EQ(ds->RecordCount(), 1);
    ds->OnReconcileError = [this](TClientDataSet*, EReconcileError& e, TUpdateKind, TReconcileAction& a) {
      refusals << e.message();
      a = TReconcileAction::raCancel;
    };
    return ds;
  }
  static TClientDataSet* images(TDynamicCDS& ds) {
    auto* f = dynamic_cast<TDataSetField*>(ds.FieldByName(QStringLiteral("WFI_ImagesDS")));
    return f ? f->NestedDataSet() : nullptr;
  }
  // Adds a picture with the creator and a moment as a client may send
  // them; the client's own size limit is left out, so that only the server
  // judges it.
  void add(TClientDataSet* l, const char* desc, const QByteArray& bytes, int inserter = 0) {
    l->Append();
    l->FieldByName(QStringLiteral("fimg_Desc"))->SetAsString(QString::fromLatin1(desc));
    l->FieldByName(QStringLiteral("fimg_Inserter"))->SetAsInteger(inserter ? inserter : me);
    TField* moment = l->FieldByName(QStringLiteral("fimg_DateTime"));
    moment->ReadOnly = false;
    moment->SetAsDateTime(EncodeDate(2000, 1, 1));
    moment->ReadOnly = true;
    TField* image = l->FieldByName(QStringLiteral("fimg_Image"));
    image->MaxBlobSize = 0;
    image->SetValue(QVariant(bytes));
    l->Post();
  }
  // The change log applied: what the server said, empty when it was stored.
  QString apply(TDynamicCDS& ds) {
    refusals.clear();
    ds.ApplyUpdates(0);
    if (ds.ChangeCount() > 0)
      ds.CancelUpdates();
    return refusals.join(QLatin1Char('\n'));
  }
  int count(const char* where = "1 = 1") {
    return conn->scalar(QStringLiteral("select count(*) from _WFixImages where %1").arg(QLatin1String(where))).toInt();
  }
  void serverWithout(std::initializer_list<int> facilities) {
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(grantSet(facilities))});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  // A picture of the person stored by the user, outside the definition.
  int stored(int num, int inserter, int order) {
    conn->execute(
        "insert into _WFixImages (fimg_FixKey, fimg_Order, fimg_Desc, fimg_DateTime, fimg_Inserter) "
        "values (?, ?, 'old', '2024-01-01 00:00:00.000', ?)",
        {DbValue(key(num)), DbValue(order), DbValue(inserter)});
    return conn->scalar("select max(fimg_Key) from _WFixImages").toInt();
  }
  TWFixImagesDD_DM* module = nullptr;
  QStringList refusals;
  int me = 0, other = 0;
};

}  // namespace

// Two pictures come back byte for byte in their order after the person's
// last one; the creator and the moments are the server's whatever the
// client wrote, and a change keeps the creator and records the modifier.
TEST_P(WFixImagesTest, APictureIsReadBackByteForByteWithTheServersStamps) {
  stored(3, me, 7);
  const QByteArray big = wfitBytes(600 * 1024, 1), small = wfitBytes(10, 2);
  {
    auto ds = open(3);
    TClientDataSet* l = images(*ds);
    ASSERT_NE(l, nullptr);
    // A forged creator on the second; both with a forged moment.
    add(l, "big", big);
    add(l, "small", small, other);
    ASSERT_EQ(apply(*ds), QString());
  }
  EXPECT_EQ(count(), 3);
  EXPECT_EQ(count("fimg_Inserter = (select min(u_Num) from _Users) and fimg_Modifier is null and "
                  "fimg_DateTime > '2024-06-01'"),
            2)
      << "the two new ones with the server's moment, not the old one";
  auto ds = open(3);
  TClientDataSet* l = images(*ds);
  ASSERT_EQ(l->RecordCount(), 3);
  QStringList order;
  for (l->First(); !l->Eof(); l->Next())
    order << l->FieldByName(QStringLiteral("fimg_Desc"))->AsString() + QLatin1Char('@') +
                 l->FieldByName(QStringLiteral("fimg_Order"))->AsString();
  EXPECT_EQ(order, (QStringList{"old@7", "big@8", "small@9"}));
  l->First();
  l->Next();
  EXPECT_EQ(l->FieldByName(QStringLiteral("fimg_Image"))->Value().toByteArray(), big);
  EXPECT_EQ(l->FieldByName(QStringLiteral("fimg_InserterName"))->AsString(), wfit("كاربر اول"));
  l->Next();
  EXPECT_EQ(l->FieldByName(QStringLiteral("fimg_Image"))->Value().toByteArray(), small);

  l->Edit();
  l->FieldByName(QStringLiteral("fimg_Desc"))->SetAsString(QStringLiteral("changed"));
  l->FieldByName(QStringLiteral("fimg_Inserter"))->SetAsInteger(other);
  l->FieldByName(QStringLiteral("fimg_Modifier"))->SetAsInteger(other);
  l->Post();
  ASSERT_EQ(apply(*ds), QString());
  EXPECT_EQ(count("fimg_Desc = 'changed' and fimg_Inserter = (select min(u_Num) from _Users) and "
                  "fimg_Modifier = (select min(u_Num) from _Users) and fimg_ModifyDateTime >= fimg_DateTime"),
            1);
}

// 1024 KB is stored; a byte more, or 2 MB, is refused by the server with
// its sizes, and nothing is stored.
TEST_P(WFixImagesTest, APictureAbove1024KBIsRefusedByTheServer) {
  const struct {
    int size;
    bool stored;
  } cases[] = {{1024 * 1024, true}, {1024 * 1024 + 1, false}, {2 * 1024 * 1024, false}};
  int expected = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    auto ds = open(3);
    add(images(*ds), "p", wfitBytes(c.size, c.size));
    const QString said = apply(*ds);
    if (c.stored) {
      EXPECT_EQ(said, QString());
      ++expected;
    } else {
      EXPECT_TRUE(said.contains(wfit("اندازه تصوير بيش از حد قابل قبول ميباشد."))) << said.toStdString();
      EXPECT_TRUE(said.contains(QStringLiteral("1024KB (1048576Bytes)"))) << said.toStdString();
      EXPECT_TRUE(said.contains(QStringLiteral("(%1Bytes)").arg(c.size))) << said.toStdString();
    }
    EXPECT_EQ(count(), expected);
  }
}

// With the client holding every right, the server judges each row by the
// person it belongs to: another department's person needs 1076, 1077,
// 1075; another user's picture 1091 to change, 1092 to remove; a picture
// written under one person naming another is refused.
TEST_P(WFixImagesTest, TheServerJudgesAPictureByItsPerson) {
  enum Op { Insert, Modify, Delete, Move };
  const struct {
    const char* what;
    int without;
    int person;
    int inserter;  // of the stored picture; 0: the user
    Op op;
    bool refused;
  } cases[] = {
      {"insert, another department", 1076, 5, 0, Insert, true},
      {"insert, own department", 1076, 3, 0, Insert, false},
      {"insert without 917", 917, 3, 0, Insert, true},
      {"change, another department", 1077, 5, 0, Modify, true},
      {"change, own department", 1077, 3, 0, Modify, false},
      {"change of another user's", 1091, 3, 1, Modify, true},
      {"change of the user's own", 1091, 3, 0, Modify, false},
      {"remove, another department", 1075, 5, 0, Delete, true},
      {"remove of another user's", 1092, 3, 1, Delete, true},
      {"remove without 916", 916, 3, 0, Delete, true},
      {"remove, own department", 1075, 3, 0, Delete, false},
      {"moved to another person", 0, 3, 0, Move, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    conn->execute("delete from _WFixImages");
    const int picture = c.op == Insert ? 0 : stored(c.person, c.inserter ? other : me, 1);
    serverWithout({c.without});
    auto ds = open(c.person);
    TClientDataSet* l = images(*ds);
    if (c.op == Insert) {
      add(l, "new", wfitBytes(16, 3));
    } else {
      ASSERT_EQ(l->RecordCount(), 1);
      if (c.op == Delete) {
        l->Delete();
      } else {
        l->Edit();
        if (c.op == Move)
          l->FieldByName(QStringLiteral("fimg_FixKey"))->SetAsInteger(key(5));
        else
          l->FieldByName(QStringLiteral("fimg_Desc"))->SetAsString(QStringLiteral("changed"));
        l->Post();
      }
    }
    EXPECT_EQ(apply(*ds).isEmpty(), !c.refused);
    const int left = count(), changed = count("fimg_Desc = 'changed'");
    switch (c.op) {
      case Insert: EXPECT_EQ(left, c.refused ? 0 : 1); break;
      case Delete: EXPECT_EQ(left, c.refused ? 1 : 0); break;
      case Modify: EXPECT_EQ(changed, c.refused ? 0 : 1); break;
      case Move:
        EXPECT_EQ(conn->scalar("select fimg_FixKey from _WFixImages where fimg_Key = ?", {DbValue(picture)}).toInt(),
                  key(3));
        break;
    }
  }
}

// The screen: a person without pictures leaves the move buttons off;
// moving the first picture up or the last down does nothing, the middle
// one exchanges its order with its neighbour's; two marked pictures go
// after one question with their count.
TEST_P(WFixImagesTest, TheScreenMovesAndDeletesThePictures) {
  {
    auto* f = Create<TWFixImagesCDSFrame>(key(5));
    ASSERT_TRUE(f->PrepareReport(false));
    f->UpdateOnIdle();
    EXPECT_TRUE(f->ImagesCDS()->IsEmpty());
    EXPECT_FALSE(f->btn_DetMoveUp->Enabled());
    EXPECT_FALSE(f->btn_DetMoveDown->Enabled());
    f->Free();
  }
  const int a = stored(3, me, 10), b = stored(3, me, 20), c = stored(3, me, 30);
  conn->execute("update _WFixImages set fimg_Desc = case fimg_Order when 10 then 'a' when 20 then 'b' else 'c' end");
  auto* f = Create<TWFixImagesCDSFrame>(key(3));
  ASSERT_TRUE(f->PrepareReport(false));
  TOrvaCDS* l = f->ImagesCDS();
  const auto orders = [&] {
    QStringList out;
    auto cur = conn->query("select fimg_Desc from _WFixImages order by fimg_Order");
    while (cur->next())
      out << cur->value(0).toString();
    return out.join(QString());
  };
  const struct {
    int picture;
    bool up;
    const char* after;
  } moves[] = {{a, true, "abc"}, {c, false, "abc"}, {b, true, "bac"}, {b, false, "abc"}};
  for (const auto& m : moves) {
    SCOPED_TRACE(m.after);
    ASSERT_TRUE(l->Locate(QStringLiteral("fimg_Key"), m.picture, {}));
    f->MoveImage(m.up);
    EXPECT_EQ(orders(), QLatin1String(m.after));
    EXPECT_EQ(l->FieldByName(QStringLiteral("fimg_Key"))->AsInteger(), m.picture) << "the moved picture stays current";
  }
  // A modifier typed in: a user's number brings his name, another number
  // is refused with its message.
  l->Edit();
  TField* modifier = l->FieldByName(QStringLiteral("fimg_Modifier"));
  modifier->SetAsInteger(other);
  EXPECT_EQ(l->FieldByName(QStringLiteral("fimg_ModifierName"))->AsString(),
            conn->scalar("select u_Name from _Users where u_Num = ?", {DbValue(other)}).toString());
  try {
    modifier->SetAsInteger(999999);
    ADD_FAILURE() << "an unknown user was taken";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), wfit("كاربر يافت نشد (يا حذف شده است)."));
  }
  l->Cancel();
  f->SetBounds(0, 0, 900, 420);
  SaveScreenshot(
      f, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) + QStringLiteral("/WFixImagesCDSFrame.png"));
  for (int r : {1, 3}) {
    l->SetRecNo(r);
    f->dbg_Images->SelectedRows()->SetCurrentRowSelected(true);
  }
  f->UpdateOnIdle();
  EXPECT_EQ(f->btn_DetDelete->Hint(), wfit("حذف 2 تصوير علامتگذاري شده (Ctrl+Del)"));
  for (const auto& [answer, left] : {std::pair{mrNo, 3}, std::pair{mrYes, 1}}) {
    ModalSteps steps;
    steps.Answer(answer);
    f->btn_DetDeleteMarkedClick(nullptr);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].startsWith(wfit("تاييد حذف 2 تصوير علامتگذاري شده.")))
        << steps.Messages[0].toStdString();
    EXPECT_EQ(count(), left);
  }
  EXPECT_EQ(orders(), QStringLiteral("b"));
  f->Free();
}

VIVUR_ACC_ROADS(WFixImagesTest);
