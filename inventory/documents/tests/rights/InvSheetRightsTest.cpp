// The server judges every write of an inventory sheet with the caller's
// rights, whatever the client checked: a client of our own that skips the
// screens' checks sends the sheet's header straight to the dynamic
// provider, in process and over vivur-server, on both backends.
#include "client/tests/AccAppServerFixture.h"
#include "client/tests/DefinitionApply.h"
#include "core/AccSrvErrorsU.h"
#include "core/DynamicDSP.h"
#include "inventory/documents/InvSheetRules.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "platform/data/Resolver.h"
#include "server/tests/DeltaRows.h"

#include <ostream>

// Texts in the failures as text.
void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

const std::vector<TApplyField> kHeader = {
    {"art_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
    {"art_Date", TFieldType::ftDateTime, dftDateTime, pfInUpdate | pfInWhere},
    {"art_Dept", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"art_Desc", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
    {"art_Version", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iart_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iart_InvArtKindKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iart_StockKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iart_Num", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
};
enum { cKey, cDate, cDept, cDesc, cVersion, cSheetKey, cKind, cStock, cNum };

class InvSheetRights : public AccAppServerTest {
 protected:
  static void SetUpTestSuite() { ServerSchema::registerFunctions(); }
  void SetUp() override {
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("update _Users set u_SWCtrl2 = 3"));
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
    conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 's')"));
    conn->execute(QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'k', 1)"));
    stock = number(QStringLiteral("select st_Key from _Stocks"));
    kind = number(QStringLiteral("select iak_Key from _InvArtKinds where iak_Code = 900"));
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }

  // The refusals of one apply of the issue sheets' definition, translated
  // where the system names them.
  QStringList apply(const std::vector<TDeltaRow>& rows, int ddId = 207) {
    return ApplyThroughDefinition(*app, ddId, QStringLiteral("InvArtDS"), QStringLiteral("nv_InvArts"), kHeader, rows);
  }
  TDeltaRow newSheet(int dept = kUserDept) {
    return inserted(
        1, {-1, EncodeDate(2022, 2, 1), dept, QStringLiteral("sheet"), QVariant(), -1, kind, stock, QVariant()});
  }
  std::vector<QVariant> stored(int art) {
    auto cur =
        conn->query(QStringLiteral("select art_Key, art_Date, art_Dept, art_Desc, art_Version, iart_Key, "
                                   "iart_InvArtKindKey, iart_StockKey, iart_Num from nv_InvArts where art_Key = ?"),
                    {DbValue(art)});
    std::vector<QVariant> out;
    if (cur->next())
      for (int i = 0; i < cur->fieldCount(); ++i)
        out.push_back(i == cDate ? QVariant(EncodeDate(2022, 2, 1)) : cur->value(i).toVariant());
    return out;
  }
  int stock = 0, kind = 0;
};

TEST_P(InvSheetRights, EachChangeOfASheetNeedsItsFacilities) {
  const QString count = QStringLiteral("select count(*) from _InvArts");
  // A new issue sheet: the class's new facility and the amounts' one.
  for (int without : {468, 497, 467}) {
    withoutFacilities({without});
    EXPECT_EQ(apply({newSheet()}).size(), 1) << without;
    EXPECT_EQ(number(count), 0) << without;
  }
  // After today, or outside the session's fiscal year (2022), each with
  // its facility.
  const auto dated = [&](TDateTime when) {
    TDeltaRow r = newSheet();
    r.New[cDate] = when;
    return r;
  };
  withoutFacilities({852});
  EXPECT_EQ(apply({dated(Date() + 2)}).size(), 1);
  withoutFacilities({853});
  EXPECT_EQ(apply({dated(EncodeDate(2021, 12, 1))}).size(), 1);
  EXPECT_EQ(number(count), 0);
  // Another definition that does not serve sheets does not pass either.
  withoutFacilities({});
  EXPECT_EQ(apply({newSheet()}, 191).size(), 1);
  EXPECT_EQ(number(count), 0);
  // In another department with its facilities; numbered by the server.
  EXPECT_EQ(apply({newSheet(2)}), QStringList());
  ASSERT_EQ(number(count), 1);
  const int art = number(QStringLiteral("select art_Key from _Arts"));
  EXPECT_EQ(number(QStringLiteral("select iart_Num * 10 + art_OwnerSW from _InvArts inner join _Arts on art_Key = "
                                  "iart_ArtKey where art_Key = ?"),
                   {DbValue(art)}),
            12);

  const auto rename = [&] { return modified(1, stored(art), {{cDesc, QStringLiteral("renamed")}}); };
  const QString renamed = QStringLiteral("select count(*) from _Arts where art_Desc = 'renamed'");
  for (int without : {469, 506, 504}) {
    withoutFacilities({without});
    EXPECT_EQ(apply({rename()}).size(), 1) << without;
    EXPECT_EQ(number(renamed), 0) << without;
  }
  // A change that carries a stale version: another session saved first.
  withoutFacilities({});
  std::vector<QVariant> stale = stored(art);
  stale[cVersion] = 0;
  EXPECT_EQ(apply({modified(1, stale, {{cDesc, QStringLiteral("renamed")}})}).size(), 1);
  EXPECT_EQ(number(renamed), 0);
  EXPECT_EQ(apply({rename()}), QStringList());
  EXPECT_EQ(number(renamed), 1);
  EXPECT_EQ(number(QStringLiteral("select art_Version from _Arts where art_Key = ?"), {DbValue(art)}), 2);

  for (int without : {470, 497, 507}) {
    withoutFacilities({without});
    EXPECT_EQ(apply({deleted(1, stored(art))}).size(), 1) << without;
    EXPECT_EQ(number(count), 1) << without;
  }
  withoutFacilities({});
  EXPECT_EQ(apply({deleted(1, stored(art))}), QStringList());
  EXPECT_EQ(number(count), 0);
}

TEST_P(InvSheetRights, TwoHeadersInOneApplyLeaveNothing) {
  TDeltaRow second = newSheet();
  second.RowId = 2;
  const QStringList refused = apply({newSheet(), second});
  ASSERT_FALSE(refused.isEmpty());
  EXPECT_TRUE(refused.join(' ').contains(QString::fromLatin1(SMultipleInvArts)));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts")), 0);
}

VIVUR_ACC_ROADS(InvSheetRights);

}  // namespace
