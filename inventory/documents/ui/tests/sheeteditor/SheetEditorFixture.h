// The issue sheet editor's fixture on both backends, in process and over
// vivur-server: issue sheets of two departments, two fiscal years and two
// kinds (one numbered by warehouse), one goods item of a pattern, two
// warehouses and a centre.
#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <functional>
#include <mutex>
#include <set>
#include "accounting/vouchers/ui/DocDetMngr.h"
#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "accounting/vouchers/ui/ModuleUpdateArtFrame.h"
#include "accounting/vouchers/ui/OrderMngr.h"
#include "client/RequestEval.h"
#include "client/SysInf.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/InvLineRules.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/ExtInvArtCDSFrame.h"
#include "inventory/documents/ui/ExtInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtRights.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/tests/sheetdefs/SheetDefModules.h"
#include "platform/data/Field.h"
#include "platform/data/Provider.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ToolBar.h"
#include "server/AccTreeProcs.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/tests/ModalSteps.h"

constexpr char SInvGenOppNeedsAccText[] =
    "تعيين يا انتخاب \"حساب\" در طرف حساب عمومي الزامي است. در صورت تمايل به حذف طرف حساب عمومي، ميتوانيد از "
    "گزينهاي كه به همين منظور تعبيه شده است استفاده نماييد.";

inline void makeEditorModules() {
  static std::once_flag once;
  std::call_once(once, [] {
    MakeSheetDefModules();
    RegisterExtInvArtFrame();
  });
}

inline QString seRaised(const std::function<void()>& f) {
  try {
    f();
  } catch (const EAbort&) {
    return QStringLiteral("<silent>");
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

class SheetEditor : public InvSheetServedTest {
 protected:
  static void SetUpTestSuite() {
    InvSheetServedTest::SetUpTestSuite();
    makeEditorModules();
  }
  void SetUp() override {
    InvSheetServedTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    host = Create<TParentForm>(nullptr);
    TReportParams::MainWindow = host;
    RegisterInvArtOpeners();
    app->SysInf().SetCurrentFiscalYear(EncodeDate(2024, 1, 1));
    user = int(conn->scalar(QStringLiteral("select min(u_Num) from _Users where u_IsGroup = 0")).toInt());
    acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 3}, {"acc_name", "stock"}});
    const int unit =
        key("insert into _Units (ut_Code, ut_Name, ut_OtherName) values (5, 'kilo', 'kg') returning ut_Num");
    const int pat =
        key("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (8, 'fifo', 3) returning mfp_Key");
    mat =
        key("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) values ('0107', 'bolt', ?, ?) returning "
            "mat_Key",
            {DbValue(unit), DbValue(pat)});
    insertSheetPlaces(st12, st15, center);
    plain = kind(900, false);
    byStock = kind(901, true);
    // Kind plain: s1..s4 in 2024 (s3 of the second department), s5 in
    // 2025; kind byStock: b15 and b12 of one day and series.
    s1 = sheet(plain, EncodeDate(2024, 3, 1), 1, st15, 1, 1);
    s2 = sheet(plain, EncodeDate(2024, 3, 1), 1, st12, 1, 2);
    s3 = sheet(plain, EncodeDate(2024, 3, 5), 2, st12, 1, 3);
    s4 = sheet(plain, EncodeDate(2024, 4, 10), 1, st12, 2, 1);
    s5 = sheet(plain, EncodeDate(2025, 1, 10), 1, st12, 1, 1);
    b15 = sheet(byStock, EncodeDate(2024, 5, 1), 1, st15, 1, 1);
    b12 = sheet(byStock, EncodeDate(2024, 5, 1), 1, st12, 1, 1);
    // s2's goods: an issue (kind 2) and a return of a receipt (kind 12).
    line2a = goodsLine(s2, 1, 2);
    line2b = goodsLine(
        s2, 2, 12,
        conn->scalar(QStringLiteral("select itr_Key from _InvTranses where itr_TransKey = ?"), {DbValue(line2a)})
            .toInt());
  }
  void TearDown() override {
    if (host) {
      for (QWidget* w : host->findChildren<QWidget*>())
        if (auto* f = dynamic_cast<TBaseInvArtCDSFrame*>(w); f && f->IsEditing())
          f->EnterViewMode();
      TReportParams::MainWindow = nullptr;
      host->Free();
      host = nullptr;
    }
    TModuleArtHooks::OpenInvArt = nullptr;
    RegisterCostRetArtImporter(nullptr);
    InvSheetServedTest::TearDown();
  }
  int key(const char* sql, const QVector<DbValue>& params = {}) { return insertKey(sql, params); }
  int kind(int code, bool byStockNum) {
    return key(
        "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_NumberByStock, iak_TransKinds, "
        "iak_DefaultTransKind, iak_OppKinds, iak_DefaultSeries) values (?, 'issue', 1, ?, 5, 2, 6, 1) "
        "returning iak_Key",
        {DbValue(code), DbValue(byStockNum)});
  }
  // A draft sheet; its key (iart_Key). The voucher numbers run by sheet.
  int sheet(int kindKey, TDateTime date, int dept, int stock, int series, int num) {
    ++artNum;
    return insertSheet({kindKey, date, dept, stock, center, series, num, artNum, 100 + artNum, user});
  }
  int artOf(int sheetKey) {
    return conn->scalar(QStringLiteral("select iart_ArtKey from _InvArts where iart_Key = ?"), {DbValue(sheetKey)})
        .toInt();
  }
  int artNumInDept(int sheetKey) {
    return conn->scalar(QStringLiteral("select art_NumInDept from _Arts where art_Key = ?"), {DbValue(artOf(sheetKey))})
        .toInt();
  }
  // A goods line of the sheet; its voucher line's key (tr_Key).
  int goodsLine(int sheetKey, int order, int transKind, int diffRef = 0, Currency amount = Currency(1)) {
    const int art = artOf(sheetKey);
    const int trans =
        key("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, "
            "tr_OrgArtKey, tr_Desc) values (?, ?, ?, 0, 0, 2, 1, ?, 'line') returning tr_Key",
            {DbValue(art), DbValue(order), DbValue(acc), DbValue(art)});
    key("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, itr_InvCenterKey, "
        "itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind, itr_DiffRefKey) select ?, art_Key, art_Date, ?, ?, "
        "?, ?, ?, ?, 0, 2, ? from _Arts where art_Key = ? returning itr_Key",
        {DbValue(trans), DbValue(transKind), DbValue(st12), DbValue(center), DbValue(mat), DbValue(order * 1024),
         DbValue(amount), DbValue::fromVariant(diffRef ? QVariant(diffRef) : QVariant()), DbValue(art)});
    return trans;
  }
  // The sheet editors the host shows.
  std::vector<TExtInvArtCDSFrame*> shown() const {
    std::vector<TExtInvArtCDSFrame*> all;
    for (QWidget* w : host->findChildren<QWidget*>())
      if (auto* f = dynamic_cast<TExtInvArtCDSFrame*>(w))
        all.push_back(f);
    return all;
  }
  // The goods' posting pattern gives their stock account (account acc).
  void giveGoodsStockAccount() {
    const int pat =
        conn->scalar(QStringLiteral("select mat_FinPatKey from _Mats where mat_Key = ?"), {DbValue(mat)}).toInt();
    conn->execute(
        QStringLiteral("insert into _MatFinPatStock (mfpst_MatFinPatKey, mfpst_AccKey, mfpst_Kind) values (?, ?, 0)"),
        {DbValue(pat), DbValue(acc)});
  }
  // The user may use every centre (the centre validators ask).
  void allowCenters() {
    app->GetUserInf().AuxList.Add(std::make_unique<TUserAuxInf>(false, auxInvCenters, 0, QString()));
  }
  // The automatic dedicated counterparty of a line takes the account;
  // `found` counts the lines it ran for.
  static void findDedOppAs(TBaseInvArtCDSFrame* f, int account, int& found) {
    f->DedOppFinder = [account, &found](TBaseInvArtCDSFrame* editor) {
      const int dets[5] = {};
      editor->SetDedOppAccounts(account, dets, false, QStringLiteral("vendor"));
      ++found;
      return true;
    };
  }
  // Every line of the sheet marked in its grid.
  static void markAllLines(TBaseInvArtCDSFrame* f) {
    TOrvaCDS* lines = f->InHandTransesCDS();
    TZfdDBGrid* grid = f->GetDetGrid();
    ASSERT_NE(grid, nullptr);
    for (lines->First(); !lines->Eof(); lines->Next())
      grid->SelectedRows()->Select(lines->GetBookmark(), true);
  }
  // In place of the shipped line description rules, these (rule groups as
  // bits, template), coded 1, 2, ...
  void onlyDescRules(std::initializer_list<std::pair<int, const char*>> rules) {
    conn->execute(QStringLiteral("delete from _InvTransDescRules"));
    int code = 0;
    for (const auto& [groups, text] : rules)
      conn->execute(
          QStringLiteral("insert into _InvTransDescRules (itdr_Code, itdr_Name, itdr_TransKinds, itdr_TransDesc) "
                         "values (?, 'r', ?, ?)"),
          {DbValue(++code), DbValue(groups), DbValue(QString::fromUtf8(text))});
  }
  // The editor's description templates of a kind, as texts.
  static QStringList descTemplates(TBaseInvArtCDSFrame* f, int type) {
    TStringList got;
    f->GetDescTemplates(type, got);
    QStringList texts;
    for (int i = 0; i < got.Count(); ++i)
      texts << got[i];
    return texts;
  }
  static int sheetKeyOf(TBaseInvArtCDSFrame* f) {
    return f->DynCDS->FieldByName(QStringLiteral("iart_Key"))->AsInteger();
  }
  // A new sheet of kind plain and the date in warehouse 12 with one goods
  // line of the kind and amount, left in insert for the caller to finish
  // and post.
  TBaseInvArtCDSFrame* newSheetWithLine(TDateTime date, int kind, int amount) {
    TBaseInvArtCDSFrame* f = NewInvArt(1, plain, false, date);
    EXPECT_NE(f, nullptr);
    if (!f)
      return nullptr;
    f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->SetAsInteger(st12);
    TOrvaCDS* lines = f->InHandTransesCDS();
    lines->Append();
    lines->FieldByName(QStringLiteral("itr_StockKey"))->SetAsInteger(st12);
    SheetWriteField(lines->FieldByName(QStringLiteral("itr_TransKind")), kind);
    lines->FieldByName(QStringLiteral("itr_MatKey"))->SetAsInteger(mat);
    lines->FieldByName(QStringLiteral("itr_InvCenterKey"))->SetAsInteger(center);
    lines->FieldByName(QStringLiteral("itr_OppKind"))->SetAsInteger(1);
    lines->FieldByName(QStringLiteral("itr_Amount"))->SetAsCurrency(Currency(amount));
    return f;
  }
  // The list frame F shown modally, handed to `act`; the window is
  // cancelled when `act` did not close it.
  template <class F>
  static void onModalFrame(ModalSteps& steps, std::function<void(F*)> act) {
    steps.Then([act](TCustomForm* form) {
      auto* window = dynamic_cast<TFloatChildForm*>(form);
      ASSERT_NE(window, nullptr);
      auto* list = dynamic_cast<F*>(window->Frame);
      ASSERT_NE(list, nullptr);
      act(list);
      if (form->ModalResult() == mrNone)
        form->SetModalResult(mrCancel);
    });
  }

  TParentForm* host = nullptr;
  int user = 0, acc = 0, mat = 0, artNum = 0;
  int st12 = 0, st15 = 0, center = 0, plain = 0, byStock = 0;
  int s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, b12 = 0, b15 = 0, line2a = 0, line2b = 0;
};
