// What the database refuses, through the database layer's normalised text,
// reaches the user as the translators' sentences on both backends.
#include "core/AccSrvErrorsU.h"
#include "core/OrvaSrvErrorsU.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/testkit/DbFixture.h"
#include "server/ServerSchema.h"
#include "server/tests/SchemaDatabase.h"

namespace {

QString QU(const char16_t* s) { return QString::fromUtf16(s); }

class SrvErrorsDb : public SchemaDbTest {
 protected:
  void SetUp() override {
    ServerSchema::registerFunctions();
    SchemaDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute("INSERT INTO _Depts (dpt_Code, dpt_Name) VALUES (1, 'a')");
    dept = conn->scalar("SELECT dpt_Num FROM _Depts WHERE dpt_Code = 1").toInt();
  }

  // The refused statement's message as the client translates it; fails the
  // test when the statement is not refused or the text is not recognised.
  QString refusal(const QString& sql, const QVector<DbValue>& params = {}) {
    try {
      conn->execute(sql, params);
    } catch (const EDbError& e) {
      QString general = e.Message, acc = e.Message;
      bool g = TranslateOrvaSrvError(general);
      EXPECT_TRUE(TranslateAccSrvError(acc)) << e.Message.toStdString();
      // The general tables answer first, so both agree on general names.
      if (g) {
        EXPECT_EQ(general, acc);
      }
      return acc;
    }
    ADD_FAILURE() << "not refused: " << sql.toStdString();
    return QString();
  }

  int dept = 0;
};

TEST_P(SrvErrorsDb, CheckUniqueAndForeignKeys) {
  EXPECT_EQ(refusal("INSERT INTO _Depts (dpt_Code, dpt_Name) VALUES (1, 'b')"), QU(u"كد بخش (شعبه) تكراري است."));
  EXPECT_EQ(refusal("INSERT INTO _Users (u_sid, u_Name, u_Dept) VALUES ('s1', 'u', 0)"),
            QU(u"بخش (شعبه) كاربر نادرست است."));
  EXPECT_EQ(refusal("INSERT INTO _Users (u_sid, u_Name, u_Dept) VALUES ('s1', 'u', ?)", {DbValue(dept + 100)}),
            QU(u"\"بخش (شعبه)\" يافت نشد. احتمالا توسط كاربر ديگري حذف شده است."));

  conn->execute("INSERT INTO _Users (u_sid, u_Name, u_Dept) VALUES ('s1', 'u', ?)", {DbValue(dept)});
  EXPECT_EQ(refusal("INSERT INTO _Users (u_sid, u_Name) VALUES ('s1', 'v')"),
            QU(u"اين كاربر قبلا به سيستم معرفي شده است."));
  EXPECT_EQ(refusal("DELETE FROM _Depts WHERE dpt_Num = ?", {DbValue(dept)}),
            QU(u"يك يا چند كاربر مربوط به اين بخش (شعبه) ميباشند. بخش (شعبه) قابل حذف نيست."));
  // Nothing was lost: the department and its user are still there.
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _Users WHERE u_Dept = ?", {DbValue(dept)}).toInt(), 1);
}

TEST_P(SrvErrorsDb, TemplatesSelfReferenceAndGuardTrigger) {
  conn->execute("INSERT INTO _PrnTemplate (pt_Desc, pt_Kind) VALUES ('general', 0)");
  conn->execute("INSERT INTO _PrnTemplate (pt_Desc, pt_Kind) VALUES ('report', 5)");
  const int general = conn->scalar("SELECT pt_Num FROM _PrnTemplate WHERE pt_Desc = 'general'").toInt();
  const int report = conn->scalar("SELECT pt_Num FROM _PrnTemplate WHERE pt_Desc = 'report'").toInt();

  // A child of another report kind under a report template: the trigger's marker.
  EXPECT_EQ(refusal("INSERT INTO _PrnTemplate (pt_Desc, pt_Kind, pt_ParentNum) VALUES ('c', 6, ?)", {DbValue(report)}),
            QU(u"نوع كلي فرم گزارش چاپي با فرم سرگروه مطابقت ندارد."));
  conn->execute("INSERT INTO _PrnTemplate (pt_Desc, pt_Kind, pt_ParentNum) VALUES ('c', 6, ?)", {DbValue(general)});
  EXPECT_EQ(refusal("UPDATE _PrnTemplate SET pt_ParentNum = ? WHERE pt_Desc = 'c'", {DbValue(report)}),
            QU(u"نوع كلي فرم گزارش چاپي با فرم سرگروه مطابقت ندارد."));
  // The general parent may not take a report kind that its child lacks.
  EXPECT_EQ(refusal("UPDATE _PrnTemplate SET pt_Kind = 5 WHERE pt_Num = ?", {DbValue(general)}),
            QU(u"نوع كلي فرم گزارش چاپي با فرم سرگروه مطابقت ندارد."));
  conn->execute("UPDATE _PrnTemplate SET pt_Desc = 'c2' WHERE pt_Desc = 'c'");  // other columns stay free

  EXPECT_EQ(refusal("INSERT INTO _PrnTemplate (pt_Desc, pt_Kind, pt_ParentNum) VALUES ('d', 5, ?)",
                    {DbValue(report + general + 100)}),
            QU(u"\"فرم گزارش چاپي سرگروه\" يافت نشد. احتمالا توسط كاربر ديگري حذف شده است."));
  EXPECT_EQ(refusal("DELETE FROM _PrnTemplate WHERE pt_Num = ?", {DbValue(general)}),
            QU(u"فرم گزارش چاپي داراي زيرگروه است و قابل حذف نيست."));
  conn->execute("INSERT INTO _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind) VALUES (?, 'm', 5)",
                {DbValue(report)});
  EXPECT_EQ(refusal("DELETE FROM _PrnTemplate WHERE pt_Num = ?", {DbValue(report)}),
            QU(u"\"فرم گزارش چاپي\" در \"يك يا چند مجموعه ستون گزارش چاپي\" درج شده و قابل حذف نيست."));
}

// An account whose unit or currency state asks for one unit but names none is
// refused with the account screen's own sentence of that rule.
TEST_P(SrvErrorsDb, AccountStateWithoutItsUnitOrCurrency) {
  EXPECT_EQ(refusal("INSERT INTO _Accs (acc_Num, acc_Name, acc_UnitState) VALUES (1, 'a', 1)"),
            QU(u"حساب فقط ميتواند از يك واحد مقدار يا تعداد استفاده كند ولي واحد مربوط انتخاب نشده است."));
  EXPECT_EQ(refusal("INSERT INTO _Accs (acc_Num, acc_Name, acc_CurrState) VALUES (1, 'a', 1)"),
            QU(u"حساب فقط ميتواند از يك واحد پول در عمليات ارزي استفاده كند ولي واحد پول (ارز) مربوط انتخاب نشده "
               u"است."));
  conn->execute("INSERT INTO _Accs (acc_Num, acc_Name, acc_UnitState, acc_CurrState) VALUES (1, 'a', 2, 2)");
  EXPECT_EQ(refusal("UPDATE _Accs SET acc_UnitState = 1 WHERE acc_Num = 1"),
            QU(u"حساب فقط ميتواند از يك واحد مقدار يا تعداد استفاده كند ولي واحد مربوط انتخاب نشده است."));
  EXPECT_EQ(conn->scalar("SELECT acc_UnitState FROM _Accs WHERE acc_Num = 1").toInt(), 2);
}

VIVUR_DB_BACKENDS(SrvErrorsDb);

}  // namespace
