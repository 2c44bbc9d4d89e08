// The served tests of inventory sheets: the application fixture on both
// backends, in process and over vivur-server, with its users keeping
// inventory sheets (the second subsystem's facilities), as a warehouse
// clerk does, with every centre in their lists (the accounting server's
// sessions load the lists).
#pragma once

#include "client/tests/AccAppServerFixture.h"
#include "platform/rtl/Currency.h"
#include "server/AccUserSessions.h"

#include <functional>

class InvSheetServedTest : public AccAppServerTest {
 protected:
  static void SetUpTestSuite() { ServerSchema::registerFunctions(); }
  std::unique_ptr<TUserSessions> createSessions() override {
    return std::make_unique<TAccUserSessions>(FacilitySetCount);
  }
  void SetUp() override {
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("update _Users set u_SWCtrl2 = 3"));
    conn->execute(
        QStringLiteral("insert into _UserInvCenter (ui_UserNum) select u_Num from _Users where u_IsGroup = 0"));
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }
  // The key an insert ... returning statement answers.
  int insertKey(const char* sql, const QVector<DbValue>& params = {}) {
    DbCommand cmd(*conn, QString::fromUtf8(sql));
    cmd.bindAll(params);
    return int(cmd.executeReturningKey());
  }
  // A draft sheet (description "sheet") under a voucher of the numbers
  // given, by the inserter given (0: none); its iart_Key.
  struct TSheetRow {
    int Kind = 0;
    TDateTime Date = 0;
    int Dept = 0, Stock = 0, Center = 0, Series = 0, Num = 0, ArtNum = 0, ArtNumInDept = 0, Inserter = 0;
  };
  int insertSheet(const TSheetRow& r) {
    const int art = insertKey(
        "insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Desc, art_OwnerSW, art_State, "
        "art_Version, art_InserterNum) values (?, ?, ?, ?, 'sheet', 2, 0, 1, ?) returning art_Key",
        {DbValue(r.ArtNum), DbValue(r.ArtNumInDept), DbValue::fromDateTime(r.Date), DbValue(r.Dept),
         r.Inserter > 0 ? DbValue(r.Inserter) : DbValue::fromVariant(QVariant())});
    return insertKey(
        "insert into _InvArts (iart_ArtKey, iart_InvArtKindKey, iart_StockKey, iart_InvCenterKey, iart_Series, "
        "iart_Num) values (?, ?, ?, ?, ?, ?) returning iart_Key",
        {DbValue(art), DbValue(r.Kind), DbValue(r.Stock), DbValue(r.Center), DbValue(r.Series), DbValue(r.Num)});
  }
  // A request on the sheet (a voucher key) is refused while another
  // session holds it open, then while its date (the one given) lies in the
  // protected period; what shape tells of it stays. The period is open
  // again at the end.
  void expectRefusedWhileOpenOrProtected(int art, TDateTime date, const std::function<QString()>& send,
                                         const std::function<QString()>& shape) {
    const QString before = shape();
    sessions->AddActLock(second()->Sid, 3, QVariant(QString::number(art)));
    const QString locked = send();
    EXPECT_TRUE(locked.contains(QString::fromUtf8("کاربر ديگري در حال اصلاح اين برگه"))) << locked.toStdString();
    EXPECT_EQ(shape(), before);
    sessions->ReleaseActLock(second()->Sid, 3, QVariant(QString::number(art)));
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"), {DbValue::fromDateTime(date)});
    EXPECT_NE(send(), QString());
    EXPECT_EQ(shape(), before);
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = null"));
  }
  // A stored goods line of kind, goods and amount (batch 0: none) on a new
  // sheet, in the sheet's warehouse and centre, its voucher line on the
  // account; its itr_Key.
  int insertStoredLine(const TSheetRow& sheet, int acc, int transKind, int mat, Currency amount, int batch = 0) {
    const int sheetKey = insertSheet(sheet);
    const int art =
        conn->scalar(QStringLiteral("select iart_ArtKey from _InvArts where iart_Key = ?"), {DbValue(sheetKey)})
            .toInt();
    const int trans = insertKey(
        "insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, "
        "tr_OrgArtKey, tr_Desc) values (?, 1, ?, 0, 0, 2, 1, ?, 'line') returning tr_Key",
        {DbValue(art), DbValue(acc), DbValue(art)});
    return insertKey(
        "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, "
        "itr_InvCenterKey, itr_MatKey, itr_InvBatchKey, itr_Order, itr_Amount, itr_Price, itr_OppKind) select ?, "
        "art_Key, art_Date, ?, ?, ?, ?, ?, 1024, ?, 0, 2 from _Arts where art_Key = ? returning itr_Key",
        {DbValue(trans), DbValue(transKind), DbValue(sheet.Stock), DbValue(sheet.Center), DbValue(mat),
         batch > 0 ? DbValue(batch) : DbValue::fromVariant(QVariant()), DbValue(amount), DbValue(art)});
  }
  // The sheets' places: warehouses 12 "central" and 15 "east", centre 3.
  void insertSheetPlaces(int& st12, int& st15, int& center) {
    st12 = insertKey("insert into _Stocks (st_Code, st_Name) values (12, 'central') returning st_Key");
    st15 = insertKey("insert into _Stocks (st_Code, st_Name) values (15, 'east') returning st_Key");
    center = insertKey("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('3', 3, 'shop') returning ic_Key");
  }
};
