// A voucher screen over the accounting voucher definition (dd_Art) against
// one accounting server on both backends, in process and over
// vivur-server: a small chart (a group with leaves, details with a child,
// accounts and details of department 2) and vouchers written as the server
// keeps them.
#pragma once

#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/SingleArtFrame.h"
#include "client/tests/AccAppServerFixture.h"
#include "client/ui/ActMngr.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "server/AccTreeProcs.h"
#include "ui/framework/tests/ModalSteps.h"

class VoucherScreenTest : public AccAppServerTest {
 protected:
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterVouchersDDModules();
    CreateDDModules(nullptr);
  }
  // Accounts: one digit at the top, the general accounts on level 1, two
  // digits below; details: two digits at the top and below.
  void prepareDatabase() override {
    conn->execute(QStringLiteral(
        "update _orva_SysInf set orvsys_AccRootDigitCount = 1, orvsys_AccMainLevel = 1, "
        "orvsys_AccDefaultMainNumDigitCount = 2, orvsys_AccDefaultDetNumDigitCount = 2, orvsys_AccDefaultLevelCount = 3, "
        "orvsys_DetRootDigitCount = 2, orvsys_DetMainLevel = 2, orvsys_DetDefaultDigitCount = 2, "
        "orvsys_DetDefaultLevelCount = 3"));
  }
  void TearDown() override {
    if (frame)
      frame->Free();
    frame = nullptr;
    AccAppServerTest::TearDown();
  }

  int account(const std::map<QString, QVariant>& v) { return AccTrees::InsertRow(*conn, AccTrees::Accs(), v); }
  int detail(const std::map<QString, QVariant>& v) { return AccTrees::InsertRow(*conn, AccTrees::Dets(), v); }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // A voucher of 2024 with its overall and in-department numbers.
  int voucher(int num, int numInDept, int dept, int owner = 0) {
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_OwnerSW, "
                                 "art_Desc) values (?, ?, '2024-03-01 00:00:00.000', ?, 1, ?, ?)"),
                  {DbValue(num), DbValue(numInDept), DbValue(dept), DbValue(owner), DbValue(QStringLiteral("voucher %1").arg(num))});
    return number(QStringLiteral("select max(art_Key) from _Arts"));
  }
  // count lines of 1 (money in ten-thousandths) on the account.
  void lines(int art, int acc, int count) {
    QVector<DbValue> params;
    for (int i = 1; i <= count; ++i) {
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Desc) "
                                   "values (?, ?, ?, ?, ?, ?)"),
                    {DbValue(art), DbValue(i * 1024), DbValue(acc), DbValue(i % 2 ? 10000 : 0), DbValue(i % 2 ? 0 : 10000),
                     DbValue(QStringLiteral("line %1").arg(i))});
    }
  }
  // The viewer of the year 2024 over dd_Art (or another module's
  // definition), the lines' fields in use and the extra ones.
  TSingleArtFrame* open(bool overall, int dept, int key, const QStringList& extra = {}, TDataDef* dd = nullptr,
                        TDataSetDef* linesDef = nullptr, int ownerSW = 0) {
    frame = Create<TSingleArtFrame>(nullptr, dd ? dd : ArtMD_DD_DM->dd_Art, linesDef ? linesDef : ArtMD_DD_DM->dsd_Transes,
                                    EncodeDate(2024, 3, 1), overall, dept, ownerSW);
    QString headerDesc = QStringLiteral("art_Desc");
    frame->DynCDS->GetDataSetDef(nullptr)->UseField(headerDesc, nullptr, QString());
    TDataSetDef* def = frame->LinesDef();
    for (QString name : {"tr_AccCode", "tr_AccName", "tr_Det1Code", "tr_Det1Name", "tr_Det2Code", "tr_Det3Code", "tr_Det4Code", "tr_Desc", "tr_Deb",
                             "tr_Cre", "tr_Curr", "tr_CurrAmount", "tr_Unit", "tr_UnitAmount", "tr_IsCreCalc",
                             "tr_AmountCalc", "tr_AmountCalcNeg"})
      def->UseField(name, nullptr, QString());
    for (QString name : extra)
      def->UseField(name, nullptr, QString());
    frame->SetArtKey(key);
    return frame;
  }
  // Whether the session of a can take the voucher's edit lock now.
  bool lockFreeFor(TTestAccApp* a, int key) {
    TActMngr::TUseApp use(*a);
    try {
      TActMngr::StartArtEdit(key);
      TActMngr::EndArtEdit(key);
      return true;
    } catch (const Exception&) {
      return false;
    }
  }
  TOrvaCDS* lines() { return frame->TransCDS(); }
  TField* line(const char* name) { return lines()->FieldByName(QString::fromLatin1(name)); }

  TSingleArtFrame* frame = nullptr;
};
