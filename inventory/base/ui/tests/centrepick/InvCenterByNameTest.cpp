// The centre search by name on both backends, in process and over
// vivur-server, offscreen: the ranks, every word in any order, a quote in
// the text, the user's centres, a role and operational centres only, the
// count of a full result, the search while typing on its own connection and
// its switching off, "//" in a centre field.
#include "CentrePickFixture.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvPickers.h"
#include "platform/data/Field.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/IncrementalSrchDlg.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QThread>

namespace {

QString cnu(const char* s) { return QString::fromUtf8(s); }

// A worker's module that answers after the delay: past the search's time
// limit, or just long enough for a search to be still running.
template <int DelayMs>
class TLateCallerModule : public TCallerModule {
 public:
  using TCallerModule::TCallerModule;
  void Activate() override {
    QThread::msleep(DelayMs);
    TCallerModule::Activate();
  }
};
using TSlowCallerModule = TLateCallerModule<NameSearchSlowMs + 100>;

class InvCenterByName : public CentrePickTest {
 protected:
  void TearDown() override {
    for (TComponent* f : frames)
      f->Free();
    frames.clear();
    CentrePickTest::TearDown();
  }
  TSelectInvCenterByNameFrame* make(bool restrict = false, int role = -1, int leaf = ICPickAny) {
    auto* f = Create<TSelectInvCenterByNameFrame>(restrict, role, leaf);
    frames.push_back(f);
    return f;
  }
  static QString codes(TSelectInvCenterByNameFrame* f) {
    QStringList out;
    TDynamicCDS* ds = f->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      out << ds->FieldByName(QStringLiteral("ic_Code"))->AsString();
    return out.join(QLatin1Char(' '));
  }
  static QString search(TSelectInvCenterByNameFrame* f, const QString& text) {
    f->edt_Name->SetText(text);
    f->btn_SearchClick(f->btn_Search);
    return codes(f);
  }
  // Operational centres 04 ... at the top, named as given.
  void named(std::initializer_list<std::pair<const char*, const char*>> items) {
    int num = 3;
    for (const auto& [code, name] : items)
      centre(QVariant(), code, ++num, 1, 0, 1, name);
  }
  std::vector<TComponent*> frames;
};

TEST_P(InvCenterByName, WordsInAnyOrderRankedThenByCode) {
  named({{"04", "انبار سر پل"},
         {"05", "پل انبار"},
         {"06", "انبار شماره سر پل"},
         {"07", "سر پل انبار"},
         {"08", "O'Hara 50%"},
         {"09", "O'Hara 50x"}});
  TSelectInvCenterByNameFrame* f = make();
  struct Case {
    const char* text;
    const char* codes;
  } cases[] = {
      // The whole text at the start, then anywhere, then its words in
      // order, then the rest; each by code.
      {"انبار سر", "04 06 07"},
      {"سر پل", "07 04 06"},
      {"پل انبار", "05 07 04 06"},
      // A quote and the wildcards of the text match only themselves.
      {"O'Hara 50%", "08"},
      {"Hara _0", ""},
      {"ناموجود", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(search(f, cnu(c.text)).toStdString(), c.codes) << c.text;
  EXPECT_EQ(f->lbl_Count->Caption(), cnu("يافتهها: 0"));
  // The code pattern narrows the words.
  f->edt_Code->SetText(QStringLiteral("0?"));
  EXPECT_EQ(search(f, cnu("انبار مواد")).toStdString(), "");
  f->edt_Code->SetText(QStringLiteral("01*"));
  EXPECT_EQ(search(f, cnu("انبار مواد")).toStdString(), "0101 010101");
  // A new window opens with the texts last searched.
  TSelectInvCenterByNameFrame* again = make();
  EXPECT_EQ(again->edt_Name->GetText(), cnu("انبار مواد"));
  EXPECT_EQ(again->edt_Code->GetCleanText(), QStringLiteral("01*"));
  EXPECT_EQ(codes(again).toStdString(), "0101 010101");
}

// The user's list, the role and operational centres only, each alone and
// together; the empty text lists everything that passes, by code.
TEST_P(InvCenterByName, TheUsersCentresARoleAndLeavesNarrowTheRows) {
  struct Case {
    const char* name;
    std::initializer_list<const char*> allowed;
    bool restrict;
    int role;
    int leaf;
    const char* codes;
  } cases[] = {
      {"everything", {""}, true, -1, ICPickAny, "01 0101 010101 010102 02 0201 03 0301 12 1201"},
      {"under 01 and 03", {"01", "03"}, true, -1, ICPickAny, "01 0101 010101 010102 03 0301"},
      {"a deeper entry", {"0101"}, true, -1, ICPickAny, "0101 010101 010102"},
      {"no entry", {}, true, -1, ICPickAny, ""},
      {"no entry, not restricted", {}, false, -1, ICPickAny, "01 0101 010101 010102 02 0201 03 0301 12 1201"},
      {"customers", {""}, true, 2, ICPickAny, "010101 0201"},
      {"customers under 01 and 03", {"01", "03"}, true, 2, ICPickAny, "010101"},
      {"operational under 01 and 03", {"01", "03"}, true, -1, ICPickLeaf, "010101 010102 0301"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    allowCentres(c.allowed);
    TSelectInvCenterByNameFrame* f = make(c.restrict, c.role, c.leaf);
    EXPECT_EQ(f->cb_LeavesOnly->Checked(), c.leaf == ICPickLeaf);
    EXPECT_EQ(search(f, QString()).toStdString(), c.codes);
  }
  // The list is the one the window opened with.
  allowCentres({"03"});
  TSelectInvCenterByNameFrame* f = make(true);
  allowCentres({""});
  EXPECT_EQ(search(f, QString()).toStdString(), "03 0301");
}

TEST_P(InvCenterByName, AChoiceIsCheckedAndAFullResultSaysMore) {
  TSelectInvCenterByNameFrame* f = make(false, -1, ICPickLeaf);
  // Operational centres wanted, the box switched off: a group is refused
  // and the window stays open.
  f->cb_LeavesOnly->SetChecked(false);
  EXPECT_EQ(search(f, cnu("انبار مواد")).toStdString(), "0101 010101");
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    f->DynCDS->First();
    f->btn_OKClick(f->btn_OK);
    EXPECT_EQ(steps.Messages, QStringList{cnu(SICMustBeLeaf)});
  }
  EXPECT_EQ(f->SelectedKey, -1);
  EXPECT_NE(f->GetModalResult(), mrOk);
  f->DynCDS->Last();
  f->btn_OKClick(f->btn_OK);
  EXPECT_EQ(f->SelectedKey, keyOf("010101"));
  EXPECT_EQ(f->SelectedCode, QStringLiteral("010101"));
  // Nothing found: nothing to choose.
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    search(f, cnu("ناموجود"));
    f->btn_OKClick(f->btn_OK);
    EXPECT_EQ(steps.Messages, QStringList{cnu(SICNotSelected)});
  }

  // 100 rows are more than the window lists.
  const int group = centre(QVariant(), "05", 5, 1, 3, 1, "انبوه");
  for (int i = 1; i <= 100; ++i)
    conn->execute(QStringLiteral("insert into _InvCenters (ic_ParentKey, ic_Num, ic_Code, ic_Level, ic_CDC, ic_DCC, "
                                 "ic_Roles, ic_Name) values (?, ?, ?, 2, 0, 0, 1, ?)"),
                  {DbValue(group), DbValue(i), DbValue(QStringLiteral("05%1").arg(i, 3, 10, QLatin1Char('0'))),
                   DbValue(cnu("شعبه %1").arg(i))});
  TSelectInvCenterByNameFrame* many = make();
  search(many, cnu("شعبه"));
  EXPECT_EQ(many->lbl_Count->Caption(), cnu("يافتهها: بيشتر از 100"));
  search(many, cnu("شعبه 9"));
  // 9, 19 ... 89 and 90 ... 99.
  EXPECT_EQ(many->lbl_Count->Caption(), cnu("يافتهها: 19"));
  if (!isHttp() && std::get<0>(GetParam()) == DbBackend::SQLite) {
    search(many, cnu("شعبه 1"));
    many->SetBounds(0, 0, 620, 460);
    SaveScreenshot(many, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) +
                             QStringLiteral("/SelectInvCenterByNameFrame.png"));
  }
}

TEST_P(InvCenterByName, TheSearchRunsWhileTypingAndTurnsItselfOffWhenSlow) {
  TSelectInvCenterByNameFrame* f = make();
  ASSERT_TRUE(f->cb_IncrementalSrch->Checked());
  EXPECT_TRUE(f->TheTimer->Enabled());
  EXPECT_FALSE(f->btn_Search->Enabled());
  f->edt_Name->SetText(cnu("فروشگاه"));
  f->TheTimerTimer(f->TheTimer);
  ASSERT_TRUE(f->Searching);
  // Typing on while a search runs starts nothing new.
  f->edt_Name->SetText(cnu("دفتر"));
  f->TheTimerTimer(f->TheTimer);
  f->SearchThread->WaitFor();
  QCoreApplication::processEvents();
  EXPECT_FALSE(f->Searching);
  EXPECT_EQ(f->lbl_State->Caption().toStdString(), "");
  EXPECT_EQ(codes(f).toStdString(), "02 0201");
  // The next tick sees the new text.
  f->TheTimerTimer(f->TheTimer);
  f->SearchThread->WaitFor();
  QCoreApplication::processEvents();
  EXPECT_EQ(codes(f).toStdString(), "03 0301");
  // Nothing changed: no search.
  f->TheTimerTimer(f->TheTimer);
  EXPECT_FALSE(f->Searching);
  // One slow search turns it off for this window only: in process the
  // worker's module answers late; over HTTP the report of one is given.
  f->edt_Name->SetText(cnu("كارگاه"));
  if (!isHttp()) {
    giveWorkersTheirModule<TSlowCallerModule>();
    f->TheTimerTimer(f->TheTimer);
    ASSERT_TRUE(f->Searching);
    f->SearchThread->WaitFor();
    QCoreApplication::processEvents();
    EXPECT_EQ(codes(f).toStdString(), "12 1201");
    // A window closed while its search runs waits for it first (a search
    // that outlasts the closing; the time limit plays no part in it).
    giveWorkersTheirModule<TLateCallerModule<300>>();
    TSelectInvCenterByNameFrame* closing = make();
    closing->edt_Name->SetText(cnu("دفتر"));
    closing->TheTimerTimer(closing->TheTimer);
    ASSERT_TRUE(closing->Searching);
    frames.pop_back();
    closing->Free();
    QCoreApplication::processEvents();
  } else {
    f->TheTimerTimer(f->TheTimer);
    f->SearchThread->WaitFor();
    f->SearchDone(NameSearchSlowMs + 1, QString(), {});
  }
  EXPECT_EQ(f->lbl_State->Caption(), cnu(SDescSearchTooSlow));
  EXPECT_FALSE(f->cb_IncrementalSrch->Checked());
  EXPECT_FALSE(f->TheTimer->Enabled());
  EXPECT_TRUE(f->btn_Search->Enabled());
  EXPECT_TRUE(make()->cb_IncrementalSrch->Checked());
  // The user's own switch-off is remembered.
  TSelectInvCenterByNameFrame* g = make();
  g->cb_IncrementalSrch->SetChecked(false);
  g->cb_IncrementalSrchClick(g->cb_IncrementalSrch);
  EXPECT_FALSE(make()->cb_IncrementalSrch->Checked());
}

TEST_P(InvCenterByName, DoubleSlashInACentreFieldOpensTheSearch) {
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* w = dynamic_cast<TSelectInvCenterByNameFrame*>(static_cast<TFloatChildForm*>(form)->Frame);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Caption(), cnu("انتخاب مركز با جستجو در نام"));
    w->edt_Name->SetText(cnu("دفتر خريد"));
    w->btn_SearchClick(w->btn_Search);
    w->btn_OKClick(w->btn_OK);
  });
  QString code = QStringLiteral("//");
  int key = -1;
  ASSERT_TRUE(InvPickers::Pick(InvPickers::TKind::Centre, 0, code, key));
  EXPECT_EQ(code, QStringLiteral("0301"));
  EXPECT_EQ(key, keyOf("0301"));
}

VIVUR_ACC_ROADS(InvCenterByName);

}  // namespace
