// The centre list on both backends, in process and over vivur-server: the
// list's conditions against the fixture's tree with details and
// address-book entries, the dialog's refusals, and the list as a picker.
#include "CentrePickFixture.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvCenterListCDSFrame.h"
#include "inventory/base/ui/InvCenterTreeCDSFrame.h"
#include "ui/framework/ParentForm.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ModalSteps.h"

#include <functional>

namespace {

// The list is tested at three points: a frame whose parameters are set directly and whose rows are
// compared with a plain query, the dialog that carries values between its controls and a frame,
// and the picker, driven through queued modal steps. SetUp adds details and address-book entries
// to the tree, so that conditions on the joined tables meet centres with a person, with a firm,
// with a detail alone and with nothing. Frames put into the frames vector are freed in TearDown;
// the refresh test frees its own windows through guards.
QString iclt(const char* s) { return QString::fromUtf8(s); }

class InvCenterListTest : public CentrePickTest {
 protected:
  void SetUp() override {
    CentrePickTest::SetUp();
    // The return in the base's SetUp leaves only that method, so a skipped or failed start has to
    // be checked again before conn is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    // 010101 > detail 7 (a person), 0201 > detail 8 (a firm), 0301 >
    // detail 9 without an entry; the others without detail.
    const int person = entry(0, "كريمي");
    const int firm = entry(1, "صنايع الف");
    // Works from the inside out: the entry's key goes into the detail, and the detail's key into
    // the centre.
    link("010101", detail(7, person));
    link("0201", detail(8, firm));
    link("0301", detail(9, 0));
  }
  void TearDown() override {
    // The frames are freed before the base takes down the session they were created under.
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    CentrePickTest::TearDown();
  }
  int entry(int isFirm, const char* surname) {
    return number(QStringLiteral("insert into _AddressBook (ab_IsFirm, ab_SurnameFirm) values (?, ?) returning ab_Key"),
                  {DbValue(isFirm), DbValue(iclt(surname))});
  }
  // The code is the number as text; 7, 8 and 9 have one digit each, so comparing them as text
  // keeps their numeric order. An ab of 0 is stored as null.
  int detail(int num, int ab) {
    return number(
        QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name, det_AddressBookKey) values "
                       "(?, ?, 1, ?, ?) returning det_Key"),
        {DbValue(num), DbValue(QString::number(num)), DbValue(QStringLiteral("d%1").arg(num)),
         ab ? DbValue(ab) : DbValue()});
  }
  // A code that matches no centre updates nothing and raises no error.
  void link(const char* code, int det) {
    conn->execute(QStringLiteral("update _InvCenters set ic_DetKey = ? where ic_Code = ?"),
                  {DbValue(det), DbValue(QString::fromLatin1(code))});
  }
  // Builds a new frame for each call, so a condition set by one case cannot leak into the next.
  // The codes come back in the list's own order, which makes the order part of the comparison.
  QStringList listed(const std::function<void(TInvCenterListParams&)>& set) {
    auto* f = Create<TInvCenterListCDSFrame>(false, -1, false);
    // Stored before the report runs, so TearDown frees the frame even if something below throws.
    frames.push_back(f);
    set(f->ICParams());
    EXPECT_TRUE(f->PrepareReport(false));
    QStringList out;
    TDynamicCDS& ds = *f->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next())
      out << ds.FieldByName(QStringLiteral("ic_Code"))->AsString();
    return out;
  }
  // The condition is pasted into the statement as SQL, so it may name columns of all three tables.
  // The outer joins keep centres without a detail or an entry, whose joined columns are then null.
  QStringList codesWhere(const char* cond) {
    QStringList out;
    auto cur =
        conn->query(QStringLiteral("select ic_Code from _InvCenters left outer join _Dets on ic_DetKey = det_Key "
                                   "left outer join _AddressBook on det_AddressBookKey = ab_Key where %1 order "
                                   "by ic_Code")
                        .arg(QString::fromUtf8(cond)));
    while (cur->next())
      out << cur->value(0).toString();
    return out;
  }
  std::vector<TChildFrame*> frames;
};

TEST_P(InvCenterListTest, EachConditionListsExactlyTheRowsOfAnIndependentQuery) {
  struct Case {
    const char* what;
    std::function<void(TInvCenterListParams&)> set;
    // For example, "ic_DetKey is null or det_Code >= '8'" gives every centre except 010101, whose
    // detail is 7.
    const char* independent;
  } cases[] = {
      {"defaults: every centre, with or without detail", [](TInvCenterListParams&) {}, "1 = 1"},
      {"operational", [](TInvCenterListParams& p) { p.ICMode = 1; }, "ic_CDC = 0"},
      {"level 2 with earlier operational", [](TInvCenterListParams& p) { p.ICMode = 2; }, "ic_Level = 2"},
      {"level 3 alone",
       [](TInvCenterListParams& p) {
         // Expected are 010101 and 010102. The operational centres 0201, 0301 and 1201 end at
         // level 2 and must stay out.
         p.ICMode = 2;
         p.ICLevel = 3;
         p.ICIPL = false;
       },
       "ic_Level = 3"},
      {"code range",
       [](TInvCenterListParams& p) { p.ICStCode = QStringLiteral("0101"), p.ICEndCode = QStringLiteral("02"); },
       "ic_Code >= '0101' and ic_Code <= '02'"},
      {"code pattern", [](TInvCenterListParams& p) { p.ICCodePat = QStringLiteral("01__"); }, "ic_Code = '0101'"},
      {"name search", [](TInvCenterListParams& p) { p.SrchStr = iclt("مواد"); },
       "ic_Code in ('0101', '010101', '010102')"},
      {"a quote in the name search", [](TInvCenterListParams& p) { p.SrchStr = QStringLiteral("O'N"); }, "1 = 0"},
      {"customers", [](TInvCenterListParams& p) { p.Roles = 4; }, "(ic_Roles & 4) <> 0"},
      {"every role again: no condition", [](TInvCenterListParams& p) { p.Roles = p.AllRoles; }, "1 = 1"},
      {"a detail range keeps centres without detail",
       [](TInvCenterListParams& p) { p.DetStCode = QStringLiteral("8"); }, "ic_DetKey is null or det_Code >= '8'"},
      {"detail only", [](TInvCenterListParams& p) { p.RelToDet = true; }, "ic_DetKey is not null"},
      {"address book only", [](TInvCenterListParams& p) { p.HasAddrBookRec = true; }, "det_AddressBookKey is not null"},
      {"surname keeps rows without an entry", [](TInvCenterListParams& p) { p.SurnameFirmSrchStr = iclt("كريم"); },
       "ab_Key is null or ab_IsFirm = 0"},
      {"legal persons with an entry",
       [](TInvCenterListParams& p) {
         // The parameter's numbering is not the column's: 2 here stands against ab_IsFirm = 1.
         // Together with the entry condition only 0201 is left.
         p.IsFirm = 2;
         p.HasAddrBookRec = true;
       },
       "ab_IsFirm = 1"},
  };
  // A failed case does not stop the loop, and its text tells which condition was wrong.
  for (const Case& c : cases)
    EXPECT_EQ(listed(c.set), codesWhere(c.independent)) << c.what;
}

TEST_P(InvCenterListTest, TheDialogRefusesBadEntries) {
  auto* frame = Create<TInvCenterListCDSFrame>(false, -1, false);
  frames.push_back(frame);
  auto* dlg = Create<TInvCenterListDlg>(nullptr);
  // Frees the dialog on every way out, also when the last CheckParams throws.
  struct Free {
    TInvCenterListDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  // Fills the controls from the frame's parameters, so it comes before any look at their state.
  dlg->ParamsToControls(frame);
  TICLInvCenterParamsFrame& c = *dlg->ContentFrame;
  EXPECT_EQ(c.cb_SalesCalcGroup->ItemIndex(), 0);
  EXPECT_FALSE(c.edt_ICLevel->Enabled()) << "the level only for one level";
  // The cases build on each other: each enter first repairs the entry refused before it and then
  // makes a new mistake, so their order matters.
  struct Case {
    std::function<void()> enter;
    const char* message;
  } cases[] = {
      {[&] {
         // 21 is one above the highest level allowed.
         c.cb_ICMode->SetItemIndex(2);
         c.edt_ICLevel->SetAsInteger(21);
       },
       "شماره \"سطح\" بايد بين يک و 20 باشد."},
      {[&] {
         // Level 2 is valid, so the check gets as far as the code range, which runs backwards from
         // 03 to 02.
         c.edt_ICLevel->SetAsInteger(2);
         c.edt_ICStCode->SetCode(QStringLiteral("03"));
         c.edt_ICEndCode->SetCode(QStringLiteral("02"));
       },
       SICListBadCodeRange},
      {[&] {
         // An empty end code leaves the range open, and the missing roles are the only thing left
         // to refuse.
         c.edt_ICEndCode->SetCode(QString());
         for (int i = 0; i < c.clb_Roles->Items()->Count(); ++i)
           c.clb_Roles->SetChecked(i, false);
       },
       SICListNoRoles},
  };
  for (const Case& k : cases) {
    k.enter();
    try {
      // A refusal is an exception; a plain return means the bad entry got through.
      dlg->CheckParams();
      ADD_FAILURE() << "accepted: " << k.message;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, iclt(k.message));
    }
  }
  // One checked role is enough to pass. Item 2 stands for bit 2, hence Roles 4 below; mode 2 is
  // still there from the first case.
  c.clb_Roles->SetChecked(2, true);
  dlg->CheckParams();
  dlg->ControlsToParams(frame);
  EXPECT_EQ(frame->ICParams().Roles, 4);
  EXPECT_EQ(frame->ICParams().ICMode, 2);
}

TEST_P(InvCenterListTest, ThePickerOfOperationalCentresReturnsTheChosenRow) {
  QString code;
  int key = 0;
  {
    // The steps run in the order the windows open, first the parameter dialog and then the list,
    // and are queued before the call that waits on them.
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* dlg = dynamic_cast<TInvCenterListDlg*>(f);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->ContentFrame->cb_ICMode->ItemIndex(), 1) << "leaves only";
      f->SetModalResult(mrOk);
    });
    steps.Then([](TCustomForm* f) {
      auto* host = dynamic_cast<TFloatChildForm*>(f);
      // If a message box comes up in place of the list, its text goes into the failure.
      auto* m = dynamic_cast<TMessageForm*>(f);
      ASSERT_TRUE(host) << (m ? m->Message->GetText() : f->GetText()).toStdString();
      auto* list = dynamic_cast<TInvCenterListCDSFrame*>(host->Frame);
      ASSERT_TRUE(list);
      EXPECT_FALSE(list->btn_EditByDlg->Visible());
      // These are 010101, 010102, 0201, 0301 and 1201.
      EXPECT_EQ(list->DynCDS->RecordCount(), 5) << "the operational centres";
      ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("ic_Code"), QStringLiteral("0201")));
      // 13 is the Enter key, which takes the row Locate has made current. The handler gets the key
      // by reference and sets it to 0 once it has used it.
      quint16 k = 13;
      list->FrameKeyDown(k, 0);
      EXPECT_EQ(k, 0);
    });
    EXPECT_TRUE(SelectInvCenterFromList(code, key, -1, true));
  }
  EXPECT_EQ(code, QStringLiteral("0201"));
  EXPECT_EQ(key, keyOf("0201"));
  {
    // Cancelling the first window ends the pick with false, so a single step is enough.
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    EXPECT_FALSE(SelectInvCenterFromList(code, key, 2, false));
  }
}

// A centre saved in the tree screen marks the open lists of the main
// window, not a picker; the next activation reads again.
TEST_P(InvCenterListTest, ACentreSavedInTheTreeMarksTheOpenListsForRefresh) {
  auto* host = Create<TParentForm>(nullptr);
  // MainWindow is static and outlives the test, so it has to be reset at the end.
  TReportParams::MainWindow = host;
  auto* list = Create<TInvCenterListCDSFrame>(false, -1, false);
  auto* picker = Create<TInvCenterListCDSFrame>(true, -1, false);
  // The frames go before the window that holds them.
  struct Restore {
    TParentForm* h;
    TChildFrame* picker;
    ~Restore() {
      picker->Free();
      // Cleared before the window is freed, so the static pointer never refers to a dead window.
      TReportParams::MainWindow = nullptr;
      h->Free();
    }
  } restore{host, picker};
  list->RunReport(false, false);
  ASSERT_TRUE(picker->PrepareReport(false));
  // Shows that reading alone does not set the mark, so the later true comes from the save.
  EXPECT_FALSE(list->NeedsRefresh);
  TInvCenterTreeCDSFrame* tree = OpenInvCenterTree(nullptr);
  // Declared after restore and therefore destroyed before it: the tree goes first, then the picker
  // and the main window.
  struct FreeTree {
    TInvCenterTreeCDSFrame* t;
    ~FreeTree() { t->Free(); }
  } freeTree{tree};
  ASSERT_TRUE(tree->DynCDS->Locate(QStringLiteral("ic_Code"), QStringLiteral("03")));
  tree->DynCDS->Edit();
  tree->DynCDS->FieldByName(QStringLiteral("ic_Name"))->SetAsString(iclt("دفتر مركزي"));
  tree->DynCDS->Post();
  // Read back through conn, which proves the name reached the table and not just the dataset.
  EXPECT_EQ(conn->scalar(QStringLiteral("select ic_Name from _InvCenters where ic_Code = '03'")).toString(),
            iclt("دفتر مركزي"));
  EXPECT_TRUE(list->NeedsRefresh);
  EXPECT_FALSE(picker->NeedsRefresh) << "a picker reads once";
}

VIVUR_ACC_ROADS(InvCenterListTest);

}  // namespace
