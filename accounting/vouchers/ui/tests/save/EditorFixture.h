// The voucher editor under test: a module editor whose rights are the
// user's facilities one to one, its dialog frames scripted by the test, and
// the fixture that opens it on vouchers of the working fiscal year.
#pragma once

#include "VoucherScreenFixture.h"

#include "accounting/vouchers/ui/UpdateArtFrame.h"
#include "client/SysInf.h"
#include "client/ui/ActMngr.h"
#include "controls/ZfdDBGrid.h"
#include "platform/ui/DB.h"
#include "ui/framework/ChildFrame.h"

#include <functional>
#include <vector>

// A dialog frame of the test editor: each showing runs the test's step.
class TScriptedDlg : public TChildFrame {
 public:
  TScriptedDlg(TComponent* owner) : TChildFrame(owner, nullptr, nullptr, 0) {}
  TModalResult ShowModalFrame() override {
    ++Shown;
    return OnShow ? OnShow() : mrOk;
  }
  std::function<TModalResult()> OnShow;
  int Shown = 0;
};

// The module editor of the tests: the rights are the user's facilities.
class TTestEditor : public TUpdateArtFrame {
 public:
  using TUpdateArtFrame::TUpdateArtFrame;
  TChildFrame* CreateLineDlgFrame() override { return Create<TScriptedDlg>(this); }
  TChildFrame* CreateArtDlgFrame() override { return Create<TScriptedDlg>(this); }
  void FocusLineStart() override { ++Focused; }
  void CheckRight(int facility) override { (*AccCltApp()).CheckRight(facility); }
  bool HasRight(int facility) override { return (*AccCltApp()).HasRight(facility); }
  void CheckIndependentUser(int facility) override { (*AccCltApp()).CheckIndependentUser(facility); }
  TScriptedDlg* HeaderDlg() { return static_cast<TScriptedDlg*>(ArtDlgFrame()); }
  // The lines grid a module's form would hold.
  TZfdDBGrid* GetDetGrid() override {
    if (!grid_ && TransCDS()) {
      auto* src = Create<TDataSource>(this);
      src->SetDataSet(TransCDS());
      grid_ = Create<TZfdDBGrid>(this);
      grid_->SetDataSource(src);
      grid_->SetParent(this);
    }
    return grid_;
  }
  int Focused = 0;

 private:
  TZfdDBGrid* grid_ = nullptr;
};

class EditorTest : public VoucherScreenTest {
 protected:
  void SetUp() override {
    VoucherScreenTest::SetUp();
    acc = account({{"acc_num", 1}, {"acc_name", "cash"}});
  }
  void TearDown() override {
    for (TTestEditor* e : {other, editor})
      if (e) {
        if (e->Editing() && !e->IsNewArt())
          e->EndEdit();
        e->Free();
      }
    other = editor = nullptr;
    VoucherScreenTest::TearDown();
  }
  int userDept() { return app->GetUserInf().Dept; }
  // A voucher of the fiscal year the application works in.
  int artOf(int state, int dept, TDateTime date = 0) {
    ++nums;
    const int art = voucher(nums, nums, dept);
    conn->execute(
        QStringLiteral("update _Arts set art_State = ?, art_Date = ?, art_Version = 1, art_InserterNum = ? "
                       "where art_Key = ?"),
        {DbValue(state), DbValue::fromDateTime(date ? date : fyDay(40)), DbValue(app->GetUserNum()), DbValue(art)});
    return art;
  }
  TDateTime fyDay(int n) { return app->SysInf().CurFYStart + n; }
  TTestEditor* make(int dept, TDateTime date = 0) {
    auto* e = Create<TTestEditor>(nullptr, ArtMD_DD_DM->dd_Art, ArtMD_DD_DM->dsd_Transes, date ? date : fyDay(1), true,
                                  dept, 0);
    TDataSetDef* def = e->LinesDef();
    for (QString name : {"tr_AccCode", "tr_Desc", "tr_Deb", "tr_Cre", "tr_IsCreCalc", "tr_AccTransCtrl", "tr_Order"})
      def->UseField(name, nullptr, QString());
    return e;
  }
  TTestEditor* open(int key, int dept = 0) {
    editor = make(dept ? dept : userDept());
    editor->SetArtKey(key);
    return editor;
  }
  static void press(TUpdateArtFrame* f, quint16 key, TShiftState shift = 0) { f->FrameKeyDown(key, shift); }
  TOrvaCDS* rows() { return editor->TransCDS(); }
  // The orders of the lines in their shown order.
  std::vector<int> orders() {
    std::vector<int> v;
    TOrvaCDS* l = rows();
    const TBookmark here = l->GetBookmark();
    for (l->First(); !l->Eof(); l->Next())
      v.push_back(l->FieldByName(QStringLiteral("tr_Order"))->AsInteger());
    l->GotoBookmark(here);
    return v;
  }
  // Debit lines of 1 with these orders, in one statement.
  void linesWithOrders(int art, const std::vector<int>& list) {
    if (list.empty())
      return;
    QStringList rowsSql;
    for (int o : list)
      rowsSql << QStringLiteral("(%1, %2, %3, 10000, 0)").arg(art).arg(o).arg(acc);
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) values ") +
                  rowsSql.join(QStringLiteral(", ")));
  }
  // n lines of 1 on acc: the first half credit, the rest debit, so that a
  // sort debit first has work to do.
  void creditsFirst(int art, int n) {
    conn->execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                 "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
                                 "SELECT ?, 1024 * i, ?, CASE WHEN i <= ? THEN 0 ELSE 10000 END, "
                                 "CASE WHEN i <= ? THEN 10000 ELSE 0 END FROM n"),
                  {DbValue(n), DbValue(art), DbValue(acc), DbValue(n / 2), DbValue(n / 2)});
  }
  int acc = 0, nums = 0;
  TTestEditor *editor = nullptr, *other = nullptr;
};
