// The accounting voucher editor on a logged-in client, against a real server
// on both backends, in process and over vivur-server: vouchers of the
// working fiscal year with ordinary, moved-in, cost-sheet, total and
// partial lines written as the server keeps them.
#pragma once

#include "VoucherScreenFixture.h"

#include "accounting/vouchers/ui/AccUpdateArtFrame.h"
#include "client/SysInf.h"
#include "client/ui/ActMngr.h"

class AccEditorTest : public VoucherScreenTest {
 protected:
  void SetUp() override {
    VoucherScreenTest::SetUp();
    cash = account({{"acc_num", 1}, {"acc_name", "صندوق"}});
    capital = account({{"acc_num", 3}, {"acc_name", "سرمايه"}});
  }
  void TearDown() override {
    if (editor) {
      if (editor->Editing() && !editor->IsNewArt())
        editor->EndEdit();
      editor->Free();
    }
    editor = nullptr;
    VoucherScreenTest::TearDown();
  }
  TDateTime fyDay(int n) { return app->SysInf().CurFYStart + n; }
  int userDept() { return app->GetUserInf().Dept; }
  // A voucher of the working year in state (1 operational), numbered num.
  int art(int num, int state = 1) {
    const int key = voucher(num, num, userDept());
    conn->execute(QStringLiteral("update _Arts set art_State = ?, art_Date = ?, art_Version = 1, art_InserterNum = ? "
                                 "where art_Key = ?"),
                  {DbValue(state), DbValue::fromDateTime(fyDay(40)), DbValue(app->GetUserNum()), DbValue(key)});
    return key;
  }
  // A line of amount (whole rials; negative: credit) and its other columns.
  int line(int artKey, int order, int acc, int amount, const QString& desc,
           const std::vector<std::pair<const char*, DbValue>>& more = {}) {
    QString cols = QStringLiteral("tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Desc");
    QString marks = QStringLiteral("?, ?, ?, ?, ?, ?");
    QVector<DbValue> v{DbValue(artKey),
                       DbValue(order),
                       DbValue(acc),
                       DbValue(int64_t(std::max(amount, 0)) * 10000),
                       DbValue(int64_t(std::max(-amount, 0)) * 10000),
                       DbValue(desc)};
    for (const auto& [name, value] : more) {
      cols += QStringLiteral(", ") + QString::fromLatin1(name);
      marks += QStringLiteral(", ?");
      v << value;
    }
    conn->execute(QStringLiteral("insert into _Transes (%1) values (%2)").arg(cols, marks), v);
    return number(QStringLiteral("select max(tr_Key) from _Transes"));
  }
  TAccUpdateArtFrame* open(int key, bool partials = false) {
    if (editor)
      editor->Free();
    editor = Create<TAccUpdateArtFrame>(nullptr, fyDay(1), true, userDept(), partials);
    TDataSetDef* def = editor->LinesDef();
    for (QString name :
         {"tr_AccCode", "tr_AccName", "tr_Desc", "tr_Deb", "tr_Cre", "tr_Unit", "tr_UnitAmount", "tr_Curr",
          "tr_CurrAmount", "tr_DueNum", "tr_DueDate", "tr_OwnerSW", "tr_IsCreCalc", "tr_AccTransCtrl", "tr_Order"})
      def->UseField(name, nullptr, QString());
    editor->SetArtKey(key);
    return editor;
  }
  TOrvaCDS* rows() { return editor->TransCDS(); }
  QStringList shownDescs() {
    QStringList out;
    for (rows()->First(); !rows()->Eof(); rows()->Next())
      out << rows()->FieldByName(QStringLiteral("tr_Desc"))->AsString();
    return out;
  }
  static QString u(const char* s) { return QString::fromUtf8(s); }

  int cash = 0, capital = 0;
  TAccUpdateArtFrame* editor = nullptr;
};
