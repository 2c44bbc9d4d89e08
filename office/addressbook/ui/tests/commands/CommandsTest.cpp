// The list's commands and dialogs: the content page's refusals in order
// (in the report dialog and in the print dialog, which works on the
// template's copy), several marked rows and what the related-list and print
// commands take from them, the list's keys, the relations window of the
// current row, and the address picker's entry dialog on the shipped form.
#include "../ABFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "office/addressbook/ui/AddrBookDlg.h"
#include "office/addressbook/ui/AddrBookPrn.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QApplication>

namespace {

// A stored form definition of the kind; its key.
int storedForm(DbConnection& conn, int kind, const QString& caption, const QVariant& orvaId = QVariant()) {
  const QString dfm = QStringLiteral("object ZfdForm1: TZfdForm\n  Caption = '%1'\n  ClientWidth = 500\n"
                                     "  ClientHeight = 400\n  XMLData = '<ZFD/>'\nend\n")
                          .arg(caption);
  conn.execute(QStringLiteral("insert into _FormDef (fd_Kind, fd_OrvaId, fd_Name, fd_FormDfm) values (?, ?, ?, ?)"),
               {DbValue(kind), orvaId.isValid() ? DbValue(orvaId.toInt()) : DbValue(), DbValue(caption), DbValue(dfm)});
  return conn.scalar(QStringLiteral("select max(fd_Num) from _FormDef")).toInt();
}

QString messageOf(const std::function<void()>& check) {
  try {
    check();
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

// A visible top-level form holding another frame of the class.
template <class Frame>
Frame* shownFrame(const Frame* other) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* host = dynamic_cast<TFloatChildForm*>(w); host && w->isVisible())
      if (auto* f = dynamic_cast<Frame*>(host->Frame); f && f != other)
        return f;
  return nullptr;
}

class Commands : public ABTest {
 protected:
  void relate(int from, int to, int kind) {
    conn->execute(QStringLiteral("insert into _AddressBookRels (abr_ABKey1, abr_ABKey2, abr_RelKind) values (?, ?, ?)"),
                  {DbValue(from), DbValue(to), DbValue(kind)});
  }
};

}  // namespace

// Each bad entry alone raises its own message; with several the first in
// the page's order wins, and a forms choice is checked only while the
// report is not built yet.
TEST_P(Commands, TheContentPageRefusesInOrder) {
  storedForm(*conn, AddrBookListKind, QStringLiteral("list"));
  storedForm(*conn, AddrBookDlgKind, QStringLiteral("dialog"));
  using Set = std::function<void(TAddrBookContentFrame&)>;
  const Set relReversed = [](TAddrBookContentFrame& c) {
    c.edt_RelStDate->SetDate(solar(1403, 2, 1));
    c.edt_RelEndDate->SetDate(solar(1403, 1, 1));
  };
  const Set callReversed = [](TAddrBookContentFrame& c) {
    c.edt_LastCallStDate->SetDate(solar(1403, 5, 2));
    c.edt_LastCallEndDate->SetDate(solar(1403, 5, 1));
  };
  const Set noKinds = [](TAddrBookContentFrame& c) {
    for (int i = 0; i < c.cb_FirmKinds->Items()->Count(); ++i)
      c.cb_FirmKinds->SetChecked(i, false);
  };
  const Set noListForm = [](TAddrBookContentFrame& c) { c.cb_ListZfd->SetItemIndex(-1); };
  const Set noDlgForm = [](TAddrBookContentFrame& c) { c.cb_DlgZfd->SetItemIndex(-1); };
  const Set sameDay = [](TAddrBookContentFrame& c) {
    c.edt_RelStDate->SetDate(solar(1403, 1, 1));
    c.edt_RelEndDate->SetDate(solar(1403, 1, 1));
  };
  const struct {
    const char* what;
    std::vector<Set> steps;
    bool built;
    const char* message;
  } cases[] = {
      {"everything wrong", {noDlgForm, noListForm, noKinds, callReversed, relReversed}, false, SABBadDateRange},
      {"last call reversed", {noDlgForm, noKinds, callReversed}, false, SABBadDateRange},
      {"no firm kind", {noDlgForm, noListForm, noKinds}, false, SABNoFirmKinds},
      {"no list form", {noDlgForm, noListForm}, false, SABNoListForm},
      {"no dialog form", {noDlgForm}, false, SABNoDlgForm},
      {"forms of a built report", {noDlgForm, noListForm}, true, nullptr},
      {"one day", {sameDay}, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* f = Create<TAddrBookCDSFrame>(false, false);
    frames.push_back(f);
    auto* dlg = Create<TAddrBookDlg>(nullptr);
    struct FreeDlg {
      TAddrBookDlg* d;
      ~FreeDlg() { d->Free(); }
    } freeDlg{dlg};
    dlg->SetReportCreated(c.built);
    dlg->ParamsToControls(f);
    ASSERT_GT(dlg->ContentFrame->cb_FirmKinds->Items()->Count(), 0);
    ASSERT_EQ(dlg->ContentFrame->cb_ListZfd->Enabled(), !c.built);
    for (const Set& s : c.steps)
      s(*dlg->ContentFrame);
    EXPECT_EQ(messageOf([&] { dlg->CheckParams(); }), c.message ? t(c.message) : QString());
  }
}

// The print dialog edits the template's copy of the list's parameters: the
// page refuses what the report dialog refuses, and applying it leaves the
// list as it was.
TEST_P(Commands, ThePrintDialogEditsTheTemplatesCopy) {
  entry(QStringLiteral("a"));
  TAddrBookCDSFrame* f = list([](TAddrBookParams& p) { p.IsFirm = 1; });
  TPrnTemplate* tmpl = f->CreatePrnTemplate();
  struct FreeAll {
    TComponent *a, *b;
    ~FreeAll() {
      b->Free();
      a->Free();
    }
  } freeAll{tmpl, f->CreatePrnDlg()};
  f->PreparePrnTemplate(tmpl);
  auto* tp = static_cast<TAddrBookPrnTmpl*>(tmpl);
  auto* dlg = static_cast<TAddrBookPrnDlg*>(freeAll.b);
  EXPECT_EQ(dlg->GetText(), QString::fromUtf8(SAddrBookPrintTitle));
  dlg->LoadSetup(f, tp);
  TAddrBookContentFrame& c = *dlg->ContentFrame;
  EXPECT_EQ(c.cb_IsFirm->ItemIndex(), 1);
  EXPECT_FALSE(c.cb_ListZfd->Enabled()) << "the print dialog offers no forms";
  for (int i = 0; i < c.cb_FirmKinds->Items()->Count(); ++i)
    c.cb_FirmKinds->SetChecked(i, false);
  EXPECT_EQ(messageOf([&] { dlg->ContentFrame->ValidateParams(); }), t(SABNoFirmKinds));
  c.cb_FirmKinds->SetChecked(0, true);
  c.cb_IsFirm->SetItemIndex(2);
  c.edt_SurnameFirmSrchStr->SetText(QStringLiteral("x"));
  EXPECT_EQ(messageOf([&] { dlg->ContentFrame->ValidateParams(); }), QString());
  dlg->ApplySetup(tp);
  EXPECT_EQ(tp->Params->IsFirm, 2);
  EXPECT_EQ(tp->Params->FirmKinds, 1);
  EXPECT_EQ(tp->Params->SurnameFirmSrchStr, QStringLiteral("x"));
  EXPECT_EQ(f->AddrParams().IsFirm, 1);
  EXPECT_TRUE(f->AddrParams().SurnameFirmSrchStr.isEmpty());
}

// Marked rows: their keys in the list's order whatever the current row,
// no single subject for several; the related list of them shows them with
// the entries related to either; Ctrl+Q prints them under its own title.
TEST_P(Commands, SeveralMarkedRows) {
  const int a = entry(QStringLiteral("a"));
  const int b = entry(QStringLiteral("b"));
  const int c = entry(QStringLiteral("c"));
  const int d = entry(QStringLiteral("d"));
  entry(QStringLiteral("e"));
  relate(d, a, 1);
  relate(c, b, 2);
  TAddrBookCDSFrame* f = list();
  f->Float();
  auto mark = [&](int key) {
    ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("ab_Key"), key));
    f->dbg_List->SelectedRows()->SetCurrentRowSelected(true);
  };
  mark(b);
  EXPECT_EQ(f->SubjectName(), QStringLiteral("b")) << "one marked row names its entry";
  mark(a);
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("ab_Key"), d));
  QList<int> keys = f->MarkedKeys();
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (QList<int>{a, b}));
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("ab_Key")), d) << "the current row is kept";
  EXPECT_TRUE(f->SubjectName().isEmpty());

  f->btn_RelListClick(nullptr);
  auto* related = shownFrame<TAddrBookCDSFrame>(f);
  ASSERT_TRUE(related);
  struct FreeFrame {
    TChildFrame* f;
    ~FreeFrame() { f->Free(); }
  } freeRelated{related};
  EXPECT_EQ(surnames(related), (QStringList{"a", "b", "c", "d"}));
  EXPECT_TRUE(related->AddrParams().RelListInForce());
  EXPECT_FALSE(related->btn_Insert->Visible()) << "a related list takes no new entries";

  ModalSteps steps;
  QString title;
  steps.Then([&](TCustomForm* form) {
    title = form->GetText();
    form->SetModalResult(mrCancel);
  });
  quint16 key = 'Q';
  f->FrameKeyDown(key, 1u << ssCtrl);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(title, t(SAddrBookPrintMarked));
}

// In a picker Enter takes the current row and Escape cancels; Shift+Enter
// opens the entry dialog, which for the address picker is the shipped
// form, and for the book the user's.
TEST_P(Commands, KeysAndTheAddressPickersEntryDialog) {
  storedForm(*conn, AddrBookDlgKind, QStringLiteral("shipped"), -AddrBookAddrSelDlgForm);
  entry(QStringLiteral("a"), QVariant(), {{"ab_Address", t("خيابان")}});
  const struct {
    quint16 key;
    TShiftState shift;
    TModalResult result;
  } picks[] = {{13, TShiftState(), mrOk}, {27, TShiftState(), mrCancel}};
  for (const auto& p : picks) {
    SCOPED_TRACE(p.key);
    TAddrBookCDSFrame* f = list({}, true, true);
    ModalSteps steps;
    steps.Then([&](TCustomForm*) {
      quint16 key = p.key;
      f->FrameKeyDown(key, p.shift);
      EXPECT_EQ(key, 0);
    });
    EXPECT_EQ(f->ShowModalFrame(), p.result);
    if (p.result == mrOk) {
      EXPECT_EQ(f->SelectedAddress, t("خيابان"));
    }
  }
  for (const bool addrMode : {true, false}) {
    SCOPED_TRACE(addrMode);
    TAddrBookCDSFrame* f = list({}, true, addrMode);
    ModalSteps steps;
    QString caption;
    steps.Then([&](TCustomForm* form) {
      caption = form->GetText();
      form->SetModalResult(mrCancel);
    });
    f->Float();
    quint16 key = 13;
    f->FrameKeyDown(key, 1u << ssShift);
    EXPECT_EQ(caption == QStringLiteral("shipped"), addrMode) << caption.toStdString();
  }
}

// The relations command opens the current row's relations, read from its
// side, in a window of their own.
TEST_P(Commands, TheRelationsCommandShowsTheCurrentRowsRelations) {
  const int a = entry(QStringLiteral("a"));
  const int b = entry(QStringLiteral("b"));
  const int c = entry(QStringLiteral("c"));
  relate(a, b, 1);
  relate(c, a, 2);
  relate(b, c, 3);
  TAddrBookCDSFrame* f = list();
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("ab_Key"), a));
  ModalSteps steps;
  QStringList others;
  QString caption;
  steps.Then([&](TCustomForm* form) {
    auto* host = dynamic_cast<TFloatChildForm*>(form);
    ASSERT_TRUE(host);
    auto* rels = dynamic_cast<TAddrBookRelsCDSFrame*>(host->Frame);
    ASSERT_TRUE(rels);
    caption = rels->Caption();
    for (rels->DynCDS->First(); !rels->DynCDS->Eof(); rels->DynCDS->Next())
      others << rels->DynCDS->FieldByName(QStringLiteral("ab_SurnameFirm"))->AsString();
    form->SetModalResult(mrCancel);
  });
  f->btn_EditRelsClick(nullptr);
  EXPECT_EQ(others, (QStringList{"b", "c"}));
  EXPECT_TRUE(caption.endsWith(QStringLiteral(" - a"))) << caption.toStdString();
}

VIVUR_CLTAPP_ROADS(Commands);
