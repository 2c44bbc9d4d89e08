// The goods search by name on both backends, in process and over
// vivur-server, offscreen: the ranks, every word in any order, a quote in
// the text, the warehouse through a group with each item once, the count
// of a full result, the texts remembered per column, the search while
// typing on its own connection and its switching off, "//" in a goods
// code field.
#include "MatPickFixture.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvPickers.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/IncrementalSrchDlg.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

// Drives the search frame through its own controls and handlers and compares the resulting codes,
// joined by spaces, with a literal, so one comparison covers both membership and order. The
// fixture adds rows, makes frames and keeps them until teardown; a search fills a frame's data
// set, which is then read from the top. Some cases replace the button with direct timer ticks and
// wait for the search thread, while others queue steps for a modal form before making the call
// that opens it.
QString nsu(const char* s) { return QString::fromUtf8(s); }

class MatByName : public MatPickTest {
 protected:
  // The frames go before the base fixture's teardown, so none of them is still alive while that
  // runs.
  void TearDown() override {
    for (TComponent* f : frames)
      f->Free();
    frames.clear();
    MatPickTest::TearDown();
  }
  // The fixture keeps the pointer and frees it in TearDown, so a test must not free the frame
  // itself. A stockKey of -1 means no warehouse restriction.
  TSelectMatByNameFrame* make(int column = MatSrchName, int stockKey = -1, int kind = MatKindAll, int leaf = 0) {
    auto* f = Create<TSelectMatByNameFrame>(leaf, false, column, stockKey, kind);
    frames.push_back(f);
    return f;
  }
  // Walks the data set to its end and leaves it there; a test that needs a certain current row
  // must move to it afterwards. No rows give an empty string.
  static QString codes(TSelectMatByNameFrame* f) {
    QStringList out;
    TDynamicCDS* ds = f->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      out << ds->FieldByName(QStringLiteral("mat_Code"))->AsString();
    return out.join(QLatin1Char(' '));
  }
  // Calls the button's handler directly and reads the rows at once, so it relies on that search
  // being complete when the handler returns.
  static QString search(TSelectMatByNameFrame* f, const QString& text) {
    f->edt_Name->SetText(text);
    f->btn_SearchClick(f->btn_Search);
    return codes(f);
  }
  // Goods 04 ... at the top, named as given.
  void named(std::initializer_list<std::pair<const char*, const char*>> items) {
    // Incremented before use: the first item gets 11, the second 12.
    int num = 10;
    for (const auto& [code, name] : items)
      mat(QVariant(), code, ++num, 1, 0, 1, false, name);
  }
  std::vector<TComponent*> frames;
};

TEST_P(MatByName, WordsInAnyOrderRankedThenByCode) {
  named({{"04", "پيچ سر تخت"},
         {"05", "مهره و پيچ سر"},
         {"06", "پيچ فولادي سر"},
         {"07", "سر پيچ"},
         {"08", "پيچ"},
         {"09", "پيچ سر گرد"},
         {"10", "O'Brien 50%"},
         {"11", "O'Brien 50x"}});
  TSelectMatByNameFrame* f = make();
  EXPECT_EQ(f->Caption(), nsu("انتخاب كالا يا خدمت با جستجو"));
  // For the first text, 04 and 09 begin with it, so they precede 05, which has it further in,
  // although 05 is the lower code. Reversing the words puts 07 first and leaves the others in code
  // order. 08 has just one of the two words and never appears.
  struct Case {
    const char* text;
    const char* codes;
  } cases[] = {
      {"پيچ سر", "04 09 05 06 07"},
      {"سر پيچ", "07 04 05 06 09"},
      // A quote and the wildcards of the text match only themselves.
      {"O'Brien 50%", "10"},
      {"Brien _0", ""},
      {"ناموجود", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(search(f, nsu(c.text)).toStdString(), c.codes) << c.text;
  // Reads the label left by the last case, which finds nothing, so that case must stay last.
  EXPECT_EQ(f->lbl_Count->Caption(), nsu("يافتهها: 0"));
  // The code pattern and the other texts.
  f->edt_Code->SetText(QStringLiteral("0*"));
  // The five matches all have codes starting with 0, so this pattern drops none and the ranking
  // must stay as before.
  EXPECT_EQ(search(f, nsu("پيچ سر")).toStdString(), "04 09 05 06 07");
  f->edt_Code->SetText(QStringLiteral("1?"));
  EXPECT_EQ(search(f, QStringLiteral("Brien")).toStdString(), "10 11");
}

TEST_P(MatByName, AWarehouseFindsItemsThroughTheirGroupsOnce) {
  TSelectMatByNameFrame* f = make(MatSrchName, w1);
  EXPECT_EQ(search(f, QStringLiteral("n0")).toStdString(), "01 01001 0100101 0100102 0100103");
  TSelectMatByNameFrame* goods = make(MatSrchName, w1, MatKindGoods);
  EXPECT_EQ(goods->Caption(), nsu("انتخاب كالا با جستجو"));
  // 0100102 drops out because it is a service; the groups above the goods stay.
  EXPECT_EQ(search(goods, QStringLiteral("n0")).toStdString(), "01 01001 0100101 0100103");
  TSelectMatByNameFrame* second = make(MatSrchName, w2, MatKindAll, MatPickLeaf);
  EXPECT_TRUE(second->cb_LeavesOnly->Checked());
  EXPECT_EQ(search(second, QStringLiteral("n0")).toStdString(), "0200101");
}

TEST_P(MatByName, AFullResultSaysMoreAndTextsAreRememberedPerColumn) {
  for (int i = 0; i < 100; ++i) {
    // Three padded digits after the 5 give the codes 5000 to 5099.
    const QByteArray code = QStringLiteral("5%1").arg(i, 3, 10, QLatin1Char('0')).toLatin1();
    conn->execute(QStringLiteral("insert into _Mats (mat_Num, mat_Code, mat_Name, mat_OName) values (?, ?, ?, ?)"),
                  {DbValue(100 + i), DbValue(QString::fromLatin1(code)), DbValue(nsu("انبوه %1").arg(i)),
                   DbValue(QStringLiteral("bulk %1").arg(i))});
  }
  TSelectMatByNameFrame* f = make();
  // Exactly 100 names match, which already counts as a full result and gets the "more than"
  // wording.
  search(f, nsu("انبوه"));
  EXPECT_EQ(f->lbl_Count->Caption(), nsu("يافتهها: بيشتر از 100"));
  search(f, nsu("انبوه 9"));
  // 9, 19 ... 89 and 90 ... 99.
  EXPECT_EQ(f->lbl_Count->Caption(), nsu("يافتهها: 19"));
  TSelectMatByNameFrame* other = make(MatSrchOName);
  // Nothing has been searched in this column yet, so the text just used for the name column must
  // not show up here.
  EXPECT_EQ(other->edt_Name->GetText(), QString());
  EXPECT_EQ(other->edt_Name->BiDiMode(), bdLeftToRight);
  ASSERT_NE(other->searchInColumn(), nullptr);
  EXPECT_TRUE(other->searchInColumn()->Visible());
  EXPECT_FALSE(f->searchInColumn()->Visible());
  search(other, QStringLiteral("bulk 42"));
  EXPECT_EQ(codes(other).toStdString(), "5042");
  // The latest name text comes back, not the earlier one, and the search in the other column has
  // not overwritten it.
  EXPECT_EQ(make()->edt_Name->GetText(), nsu("انبوه 9"));
  EXPECT_EQ(make(MatSrchOName)->edt_Name->GetText(), QStringLiteral("bulk 42"));
}

TEST_P(MatByName, TheSearchRunsWhileTypingAndTurnsItselfOffWhenSlow) {
  named({{"04", "پيچ سر تخت"}, {"05", "مهره"}});
  TSelectMatByNameFrame* f = make();
  ASSERT_TRUE(f->cb_IncrementalSrch->Checked());
  f->edt_Name->SetText(nsu("پيچ"));
  // The tick is called by hand, so the test does not depend on the timer's interval.
  f->TheTimerTimer(f->TheTimer);
  ASSERT_TRUE(f->Searching);
  // Typing on while a search runs starts nothing new.
  f->edt_Name->SetText(nsu("مهره"));
  f->TheTimerTimer(f->TheTimer);
  f->SearchThread->WaitFor();
  EXPECT_FALSE(f->Searching);
  ASSERT_EQ(f->lbl_State->Caption().toStdString(), "");
  // The finished search is the one for the first text, although the box already holds the second;
  // the next tick notices the difference and searches again.
  EXPECT_EQ(codes(f).toStdString(), "04");
  f->TheTimerTimer(f->TheTimer);
  f->SearchThread->WaitFor();
  EXPECT_EQ(codes(f).toStdString(), "05");
  // Another column starts a search of its own.
  f->cb_SearchIn->SetItemIndex(MatSrchOName);
  f->cb_SearchInChange(f->cb_SearchIn);
  // The text is the same as in the last search, so the column alone must count as a change.
  EXPECT_TRUE(f->ChangedSinceLastSearch());
  // Reports a made-up duration one millisecond over the limit, which avoids needing a query that
  // is really slow.
  f->SearchDone(NameSearchSlowMs + 1, QString(), {});
  EXPECT_EQ(f->lbl_State->Caption(), nsu(SDescSearchTooSlow));
  EXPECT_FALSE(f->cb_IncrementalSrch->Checked());
  EXPECT_FALSE(f->TheTimer->Enabled());
}

TEST_P(MatByName, DoubleSlashInACodeFieldOpensTheSearchAndTheChoiceIsChecked) {
  named({{"04", "پيچ سر تخت"}});
  ModalSteps steps;
  // Queued before Pick, which does not return until the modal form is closed.
  steps.Then([](TCustomForm* form) {
    auto* w = dynamic_cast<TSelectMatByNameFrame*>(static_cast<TFloatChildForm*>(form)->Frame);
    ASSERT_TRUE(w);
    w->edt_Name->SetText(nsu("پيچ"));
    // Not search(), whose walk would leave the data set at its end before OK takes the current
    // row.
    w->btn_SearchClick(w->btn_Search);
    w->btn_OKClick(w->btn_OK);
  });
  QString code = QStringLiteral("//");
  int key = -1;
  ASSERT_TRUE(InvPickers::Pick(InvPickers::TKind::Goods, 0, code, key));
  EXPECT_EQ(code, QStringLiteral("04"));
  EXPECT_EQ(key, number(QStringLiteral("select mat_Key from _Mats where mat_Code = '04'")));

  // A group where an operational item is wanted stays unchosen.
  TSelectMatByNameFrame* f = make(MatSrchName, -1, MatKindAll, MatPickLeaf);
  // The frame was opened for leaves, so the box must be cleared for the group to be listed at all.
  f->cb_LeavesOnly->SetChecked(false);
  EXPECT_EQ(search(f, QStringLiteral("n01001")).toStdString(), "01001 0100101 0100102 0100103");
  // search() left the data set at its end; the group 01001 is the first row.
  f->DynCDS->First();
  f->SelectedKey = number(QStringLiteral("select mat_Key from _Mats where mat_Code = '01001'"));
  EXPECT_EQ(f->CheckRow(), nsu(SMatMustBeLeaf));
}

TEST_P(MatByName, ABarCodeFindsOneFittingItemOrOpensTheBarCodeSearch) {
  // 626 belongs to one item and 627 to two, which gives the unique and the ambiguous case.
  for (const auto& [code, barCode] : {std::pair{"0100101", "626"}, {"03", "627"}, {"0200101", "627"}})
    conn->execute(QStringLiteral("update _Mats set mat_BarCode = ? where mat_Code = ?"),
                  {DbValue(QString::fromLatin1(barCode)), DbValue(QString::fromLatin1(code))});
  const int goods = number(QStringLiteral("select mat_Key from _Mats where mat_Code = '0100101'"));
  QString barCode = QStringLiteral("626"), code;
  int key = -1;
  // One item fits, so key and code are filled in without a dialog; no modal step is queued here.
  ValidateMatBarCode(MatPickLeaf, barCode, false, w1, MatKindAll, key, code);
  EXPECT_EQ(key, goods);
  EXPECT_EQ(code, QStringLiteral("0100101"));

  // Not related to warehouse 2: the search on the bar code; cancelled, the
  // field's validation stops silently.
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* w = dynamic_cast<TSelectMatByNameFrame*>(static_cast<TFloatChildForm*>(form)->Frame);
      ASSERT_TRUE(w);
      EXPECT_EQ(w->cb_SearchIn->ItemIndex(), MatSrchBarCode);
      EXPECT_EQ(w->edt_Name->GetText(), QStringLiteral("626"));
      form->SetModalResult(mrCancel);
    });
    EXPECT_THROW(ValidateMatBarCode(MatPickLeaf, barCode, false, w2, MatKindAll, key, code), EAbort);
  }
  // Two items share the bar code: the user picks one.
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* w = dynamic_cast<TSelectMatByNameFrame*>(static_cast<TFloatChildForm*>(form)->Frame);
    ASSERT_TRUE(w);
    EXPECT_EQ(codes(w).toStdString(), "0200101 03");
    // Moves to 03, the second of the two rows, so a choice that merely took the first would fail.
    w->DynCDS->Last();
    w->btn_OKClick(w->btn_OK);
  });
  barCode = QStringLiteral("627");
  ValidateMatBarCode(MatPickLeaf, barCode, false, -1, MatKindAll, key, code);
  EXPECT_EQ(code, QStringLiteral("03"));
  EXPECT_EQ(key, leaf03);
  EXPECT_EQ(barCode, QStringLiteral("627"));
}

// GoogleTest runs TEST_P bodies only for an instantiated suite, so this line must stay.
VIVUR_ACC_ROADS(MatByName);

}  // namespace
