// The receipts and payments road on a fresh data folder and over
// vivur-server, as a new company's user walks it from the main window's menu: an account made in the
// accounts tree, the operation centre list opened through its report
// dialog, a bank and a cash box typed in the centre's dialog (which stands
// on its shipped form) and kept with its OK button, the list printed to PDF
// and read back, then the entity list, an entity of the bank typed in its
// dialog with the account, and the entity tree the ellipsis of the entity
// code opens in the list's search dialog; the entity's due-date status and
// the entity balance opened through their dialogs; a received cheque typed in the
// instrument list, which reads it as new, and its events opened from the
// list (none yet); a routine added in the routines'
// tree and defined in its dialog; the entity's reports from the menu, its
// operations by instruments (totals and grouped) among them.
#include "accounting/accounts/ui/AccTreeCDSFrame.h"
#include "accounting/accounts/ui/AccTreeFrame.h"
#include "accounting/ledgers/ui/SWArtParamsFrame.h"
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdDBLists.h"
#include "controls/ZfdLabel.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/SolarDate.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DesktopServices.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/tests/InputSim.h"
#include "treasury/receipts/ui/CFCAPDateLedger.h"
#include "treasury/receipts/ui/CFCAPDueDateLedger.h"
#include "treasury/receipts/ui/CFCAPLedger.h"
#include "treasury/receipts/ui/CFCAPTrans.h"
#include "treasury/receipts/ui/CFCAccPackDoc.h"
#include "treasury/receipts/ui/CFCAccPackSelectTree.h"
#include "treasury/receipts/ui/CFCAccPacksBal.h"
#include "treasury/receipts/ui/CFCAccPacksCDSFrame.h"
#include "treasury/receipts/ui/CFCDocInArtDlg.h"
#include "treasury/receipts/ui/CFCDocFollowDlgs.h"
#include "treasury/receipts/ui/CFCDocTransCDSFrame.h"
#include "treasury/receipts/ui/CFCDocsCtrl.h"
#include "treasury/receipts/ui/CFCDocsCDSFrame.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/CFCDocsDlgs.h"
#include "treasury/receipts/ui/CFCLedger.h"
#include "treasury/receipts/ui/CFCUpdateArtFrame.h"
#include "treasury/receipts/ui/CFCWizard.h"
#include "treasury/receipts/ui/CFCWizardDlg.h"
#include "treasury/receipts/ui/CFCWizardDlgs.h"
#include "treasury/receipts/ui/OpCentersCDSFrame.h"
#include "treasury/receipts/ui/OpCentersDlgs.h"
#include "treasury/receipts/ui/RctCatsCDSFrame.h"
#include "treasury/receipts/ui/RctDlgs.h"
#include "treasury/receipts/ui/RctsCDSFrame.h"
#include "ui/framework/SearchDlg.h"
#include "ui/main/MainForm.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <map>

namespace {

class ReceiptsRoadTest : public road::TRoadBothWaysTest {
 protected:
  // A leaf account made in the accounts tree: a group at the root, one
  // under it, and the account under that, each typed in its dialog.
  // Answers the account's code.
  QString accountForTheBank() {
    Choose(QString::fromUtf8("درخت حسابها"));
    auto* tree = Screen<TAccTreeCDSFrame>("TAccTreeCDSFrame");
    if (!tree) {
      ADD_FAILURE() << "the accounts tree did not open";
      return {};
    }
    QString parent;
    const char* names[] = {"دارايي", "دارايي جاري", "بانک ملت"};
    for (int level = 0; level < 3; ++level) {
      TTreeView* view = tree->TreeFrame->trv_Main;
      QTreeWidgetItem* group = parent.isEmpty() ? tree->TreeFrame->RootNode() : NodeOfCode(view, parent);
      if (!ClickNode(view, group, 2)) {
        ADD_FAILURE() << "the tree shows no node " << parent.toStdString();
        return {};
      }
      Answer([&](TCustomForm* dlg) {
        EXPECT_TRUE(TypeIntoField(dlg, "acc_Name", QString::fromUtf8(names[level])));
        if (level == 2)
          EXPECT_TRUE(ChooseInField(dlg, "acc_ChildrenDigitCount", QString::fromUtf8("فاقد زيرگروه")));
        okOrSave(dlg);
      });
      Focus(tree->dbg_Accs);
      Press(Qt::Key_Insert);
      TakeSaid();
      QString code;
      QTreeWidgetItemIterator it(view);
      for (; *it; ++it)
        if (auto* node = dynamic_cast<TItemNode*>(static_cast<TTreeNode*>(*it));
            node && SameLetters(node->Name) == SameLetters(QString::fromUtf8(names[level])))
          code = node->Code;
      if (code.isEmpty()) {
        ADD_FAILURE() << "the tree does not show " << names[level];
        return {};
      }
      parent = code;
    }
    Window()->CloseAllFrames();
    Settle();
    return parent;
  }

  // A dialog confirmed as a user does: its OK button, else its save button
  // (F2) and its window's close button; a row dialog of a list without
  // either is closed, which keeps its row in the list.
  void okOrSave(TCustomForm* dlg) {
    for (QWidget* w : dlg->findChildren<QWidget*>())
      if (auto* ok = dynamic_cast<TBitBtn*>(w);
          ok && ok->isVisible() && ok->Name().contains(QLatin1String("OK"), Qt::CaseInsensitive)) {
        inputsim::MouseClick(ok);
        Settle();
        return;
      }
    for (QWidget* w : dlg->findChildren<QWidget*>())
      if (auto* save = dynamic_cast<TToolButton*>(w);
          save && save->Name() == QLatin1String("btn_ApplyUpdates") && save->isVisible()) {
        Press(Qt::Key_F2);
        break;
      }
    if (dlg->isVisible()) {
      Action(QStringLiteral("the window's close button"));
      dlg->close();
      Settle();
    }
  }

  // The list's changes saved with F2 when its save button offers it.
  void saveList(TChildFrame* list) {
    for (QWidget* w : list->findChildren<QWidget*>())
      if (auto* save = dynamic_cast<TToolButton*>(w);
          save && save->Name() == QLatin1String("btn_ApplyUpdates") && save->isVisible() && save->Enabled()) {
        Focus(ShownGrid(list));
        Press(Qt::Key_F2);
        return;
      }
  }

  // The window an answer expects; null, the step failed and the window
  // cancelled, when another one opened.
  template <class T>
  static T* expectedWindow(TCustomForm* form, const char* what) {
    auto* w = dynamic_cast<T*>(form);
    if (!w) {
      ADD_FAILURE() << "not " << what << ": " << form->ClassInfo()->Name.toStdString();
      form->SetModalResult(mrCancel);
    }
    return w;
  }

  // The rows the list's grid draws, each joined into one line.
  static QStringList rowsOf(TChildFrame* list) {
    QStringList out;
    if (TZfdDBGrid* g = ShownGrid(list))
      for (const QStringList& r : GridRows(g))
        out << SameLetters(r.join(QStringLiteral(" | ")));
    return out;
  }

  // A new row of the list typed in its dialog: Insert in the grid, then the
  // dialog of the row (Shift+Enter) takes the fields.
  void typeRow(TChildFrame* list, const std::function<void(TCustomForm*)>& fill) {
    bool opened = false;
    Answer([&](TCustomForm* dlg) {
      opened = true;
      fill(dlg);
      okOrSave(dlg);
    });
    EXPECT_TRUE(ClickButton(list, QStringLiteral("btn_Insert"))) << "no insert button";
    if (!opened) {
      // The new row stands in the grid: its dialog is Shift+Enter.
      Focus(ShownGrid(list));
      Press(Qt::Key_Return, Qt::ShiftModifier);
    }
    EXPECT_TRUE(opened) << "the new row's dialog did not open";
    saveList(list);
  }

  // Picks the item of the window's lookup list of the field by keyboard
  // (Home, then Down until it shows) and leaves it with Tab; false when the
  // window shows no such list or it has no such item.
  bool chooseInLookup(QWidget* window, const char* field, const QString& item) {
    Action(QStringLiteral("choosing in ") + QLatin1String(field) + QStringLiteral(": ") + item);
    TZfdDBLookupComboBox* list = nullptr;
    for (QWidget* w : window->findChildren<QWidget*>())
      if (auto* c = dynamic_cast<TZfdDBLookupComboBox*>(w);
          c && c->isVisible() && c->FieldName() == QLatin1String(field))
        list = c;
    if (!list)
      return false;
    Focus(list);
    Press(Qt::Key_Home);
    for (int i = 0; i < list->count() && SameLetters(list->currentText()) != SameLetters(item); ++i)
      Press(Qt::Key_Down);
    if (SameLetters(list->currentText()) != SameLetters(item)) {
      QStringList items;
      for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
      ADD_FAILURE() << field << " offers " << items.join(" | ").toStdString();
      return false;
    }
    Press(Qt::Key_Tab);
    return true;
  }

  // The grid's column of the field, -1 when it shows none.
  static int columnOf(TZfdDBGrid* grid, const char* field) {
    for (int i = 0; i < grid->Columns()->Count(); ++i)
      if (grid->ZfdColumns(i)->DesignFieldName() == QLatin1String(field))
        return i;
    return -1;
  }

  // Types into the grid's cell of the field on the current row, letter by
  // letter as a user does, or steps a cell of choices to the item.
  void typeInCell(TZfdDBGrid* grid, const char* field, const QString& text) {
    const int at = columnOf(grid, field);
    ASSERT_GE(at, 0) << "the grid shows no " << field << ": " << GridTitles(grid).join(" | ").toStdString();
    Action(QStringLiteral("typing into the cell of ") + QLatin1String(field));
    // Tab by Tab to the cell, as a user goes along the row.
    if (!grid->hasFocus() && !grid->isAncestorOf(QApplication::focusWidget()))
      Focus(grid);
    for (int i = 0; i < grid->Columns()->Count() && grid->SelectedIndex() != at; ++i)
      Press(Qt::Key_Tab);
    ASSERT_EQ(grid->SelectedIndex(), at) << "Tab did not reach the cell of " << field;
    if (auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget())) {
      // A cell of choices takes no typing: the arrow keys step to the item.
      for (int key : {Qt::Key_Down, Qt::Key_Up})
        for (int i = 0; i <= box->count() && SameLetters(box->currentText()) != SameLetters(text); ++i)
          Press(key);
      ASSERT_EQ(SameLetters(box->currentText()), SameLetters(text))
          << "the cell of " << field << " offers no such item";
    } else {
      for (QChar c : text)
        Type(QString(c));
    }
    // Tab leaves the cell with what it holds.
    Press(Qt::Key_Tab);
  }

  // A report of one entity from the main window's command: its dialog takes
  // the entity's code typed into its code edit and OK.
  TChildFrame* openEntityReport(const char* command, const char* frameClass, const QString& code) {
    bool asked = false;
    Answer([&](TCustomForm* dlg) {
      asked = true;
      TZfdCodeEdit* edit = nullptr;
      for (QWidget* w : dlg->findChildren<QWidget*>())
        if (auto* e = dynamic_cast<TZfdCodeEdit*>(w); e && e->Name() == QLatin1String("edt_AccPackCode"))
          edit = e;
      if (!edit) {
        ADD_FAILURE() << "the dialog has no entity code";
        dlg->SetModalResult(mrCancel);
        return;
      }
      Focus(edit);
      for (QChar c : code)
        Type(QString(c));
      Press(Qt::Key_Tab);
      // The vouchers' page: the receipts and payments vouchers of every
      // kind and state as well, which the settings leave out by default.
      TSWArtParamsFrame* modules = nullptr;
      for (QWidget* w : dlg->findChildren<QWidget*>())
        if (auto* m = dynamic_cast<TSWArtParamsFrame*>(w))
          modules = m;
      if (!modules) {
        ADD_FAILURE() << "the dialog has no vouchers' page";
      } else {
        Action(QStringLiteral("the receipts and payments vouchers ticked"));
        const TSWArtParamsFrame::TModulePage& page = modules->Pages[1];
        page.cb_ArtKind->SetCheckedBits(15);
        page.cb_ArtState->SetCheckedBits(15);
      }
      Shot(QString::fromLatin1(frameClass) + QStringLiteral("-dialog"));
      okOrSave(dlg);
    });
    Choose(QString::fromLatin1(command));
    EXPECT_TRUE(asked) << command << " asked nothing";
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    TChildFrame* f = OpenScreen(frameClass);
    EXPECT_NE(f, nullptr) << command << " opened no " << frameClass;
    if (f) {
      for (const QString& title : GridTitles(ShownGrid(f)))
        EXPECT_FALSE(title.contains(QLatin1Char('_'))) << "a title not in Persian: " << title.toStdString();
    }
    return f;
  }

  // The screen's print button, printed to the PDF of the name: the page
  // shows each word.
  void printedWith(TChildFrame* screen, const char* file, std::initializer_list<const char*> words) {
    const QString text = same(PrintedText(QString::fromLatin1(file), [&] {
      EXPECT_TRUE(ClickButton(screen, QStringLiteral("btn_Print"))) << "no print button";
    }));
    if (text.isEmpty())
      return;
    for (const char* word : words)
      EXPECT_TRUE(text.contains(same(u(word)))) << word << "\n" << text.toStdString();
  }

  static QString same(const QString& t) { return SameLetters(t).normalized(QString::NormalizationForm_KC); }
  static QString u(const char* s) { return QString::fromUtf8(s); }
};

}  // namespace

TEST_P(ReceiptsRoadTest, CentresAndEntitiesThroughTheScreens) {
  ROAD_STEP("receipts: first start");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  EXPECT_TRUE(TakeSaid().isEmpty());

  ROAD_STEP("receipts: an account for the bank");
  const QString account = accountForTheBank();
  ASSERT_FALSE(account.isEmpty());

  ROAD_STEP("receipts: operation centres");
  bool asked = false;
  AnswerWithOK(QStringLiteral("the report dialog"), asked);
  Choose(QStringLiteral("mi_OpCenters"));
  EXPECT_TRUE(asked) << "the centre list asked nothing";
  auto* centres = Screen<TOpCentersCDSFrame>("TOpCentersCDSFrame");
  ASSERT_NE(centres, nullptr) << "the centre list did not open";
  ASSERT_TRUE(centres->isVisible());
  for (const QString& title : GridTitles(ShownGrid(centres)))
    EXPECT_FALSE(title.startsWith(QStringLiteral("op_"))) << title.toStdString();

  ROAD_STEP("receipts: a bank typed");
  typeRow(centres, [&](TCustomForm* dlg) {
    // The dialog stands on its shipped form: the form's title above the
    // dialog's own edits.
    bool titled = false;
    for (QWidget* w : dlg->findChildren<QWidget*>())
      if (auto* l = dynamic_cast<TZfdLabel*>(w); l && l->Name() == QLatin1String("lbl_Title") && l->isVisible())
        titled = SameLetters(l->FixCap()) == SameLetters(u("مرکز عمليات مالي"));
    EXPECT_TRUE(titled) << "the centre's dialog shows no shipped form";
    EXPECT_TRUE(TypeIntoField(dlg, "op_Code", QStringLiteral("12"))) << ShownFields(dlg).join(' ').toStdString();
    EXPECT_TRUE(ChooseInField(dlg, "op_Kind", u("بانك")));
    EXPECT_TRUE(TypeIntoField(dlg, "op_Name", u("بانك ملت شعبه مرکزي")));
    EXPECT_TRUE(TypeIntoField(dlg, "op_BankName", u("ملت")));
    EXPECT_TRUE(TypeIntoField(dlg, "op_BankAccNum", QStringLiteral("4455")));
  });
  EXPECT_TRUE(TakeSaid().isEmpty());

  ROAD_STEP("receipts: a cash box typed");
  typeRow(centres, [&](TCustomForm* dlg) {
    EXPECT_TRUE(TypeIntoField(dlg, "op_Code", QStringLiteral("20")));
    EXPECT_TRUE(ChooseInField(dlg, "op_Kind", u("صندوق")));
    EXPECT_TRUE(TypeIntoField(dlg, "op_Name", u("صندوق مرکزي")));
  });
  EXPECT_TRUE(TakeSaid().isEmpty());
  {
    const QStringList rows = rowsOf(centres);
    ASSERT_EQ(rows.size(), 2) << rows.join('\n').toStdString();
    // Each centre in a row of its own, its code, name and kind as typed.
    const QString all = rows.join('\n');
    for (const char* typed : {"12 | بانك ملت شعبه مرکزي | بانك", "20 | صندوق مرکزي | صندوق"})
      EXPECT_EQ(rows.filter(SameLetters(u(typed))).size(), 1) << typed << "\n" << all.toStdString();
  }

  if (Section("receipts: the centre list printed to PDF")) {
    const QString text = same(PrintedText(QStringLiteral("centres.pdf"), [&] {
      EXPECT_TRUE(ClickButton(centres, QStringLiteral("btn_Print"))) << "no print button";
    }));
    if (!text.isEmpty()) {
      for (const char* word : {"بانك ملت شعبه مرکزي", "صندوق مرکزي", "ملت"})
        EXPECT_TRUE(text.contains(same(u(word)))) << word << "\n" << text.toStdString();
      // The general template's page: the company.
      EXPECT_TRUE(text.contains(same(SystemName()))) << text.toStdString();
    }
  }
  Window()->CloseAllFrames();
  Settle();

  ROAD_STEP("receipts: entities");
  asked = false;
  AnswerWithOK(QStringLiteral("the report dialog"), asked);
  Choose(QStringLiteral("mi_AccPacks"));
  EXPECT_TRUE(asked) << "the entity list asked nothing";
  auto* entities = Screen<TCFCAccPacksCDSFrame>("TCFCAccPacksCDSFrame");
  ASSERT_NE(entities, nullptr) << "the entity list did not open";

  ROAD_STEP("receipts: an entity of the bank typed");
  typeRow(entities, [&](TCustomForm* dlg) {
    EXPECT_TRUE(TypeIntoField(dlg, "op_Code", QStringLiteral("12"))) << ShownFields(dlg).join(' ').toStdString();
    EXPECT_TRUE(TypeIntoField(dlg, "cfcap_Code", QStringLiteral("12/1")));
    EXPECT_TRUE(TypeIntoField(dlg, "cfcap_Name", u("حساب جاري ملت")));
    EXPECT_TRUE(TypeIntoField(dlg, "acc_Code", account));
    EXPECT_TRUE(ChooseInField(dlg, "cfcap_Type", u("موجودي")));
  });
  {
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    const QStringList rows = rowsOf(entities);
    ASSERT_EQ(rows.size(), 1) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows[0].contains(SameLetters(u("حساب جاري ملت")))) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains(QStringLiteral("12/1"))) << rows[0].toStdString();
  }

  // The list's search dialog (Ctrl+F) on the entity's code: its ellipsis
  // opens the entity tree standing on the typed code.
  ROAD_STEP("receipts: the entity tree from an entity code ellipsis");
  {
    bool searched = false, shown = false;
    Answer([&](TCustomForm* form) {
      auto* dlg = expectedWindow<TSearchDlg>(form, "the search dialog");
      if (!dlg)
        return;
      searched = true;
      const int at = int(dlg->cb_Fields->Items()->IndexOf(u("کد نهاد")));
      ASSERT_GE(at, 0) << "the search offers no entity code";
      Action(QStringLiteral("the search dialog: the entity code"));
      dlg->cb_Fields->SetItemIndex(at);
      dlg->cb_FieldsChange(dlg->cb_Fields);
      Settle();
      ASSERT_TRUE(dlg->edt_Code->isVisible() && dlg->btn_Ellipsis->isVisible()) << "no code edit with its ellipsis";
      Focus(dlg->edt_Code);
      Type(QStringLiteral("12/1"));
      Action(QStringLiteral("the code's ellipsis"));
      inputsim::MouseClick(dlg->btn_Ellipsis);
      Settle();
      dlg->SetModalResult(mrCancel);
    });
    Answer([&](TCustomForm* form) {
      auto* tree = expectedWindow<TCFCAccPackSelectByTree>(form, "the entity tree");
      if (!tree)
        return;
      shown = true;
      EXPECT_EQ(tree->TreeFrame->SelectedCode(), QStringLiteral("12/1"));
      Shot(QStringLiteral("entity-tree"));
      form->SetModalResult(mrCancel);
    });
    Focus(ShownGrid(entities));
    Press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(searched) << "Ctrl+F opened no search dialog";
    EXPECT_TRUE(shown) << "the ellipsis opened no entity tree";
  }
  Window()->CloseAllFrames();
  Settle();

  // The entity's due-date status from the menu: the dialog asks for the
  // entity, the report opens on it (no vouchers yet: no rows).
  ROAD_STEP("receipts: the entity's due-date status");
  {
    bool statusAsked = false;
    Answer([&](TCustomForm* form) {
      auto* dlg = expectedWindow<TCFCAPDueDateLedgerDlg>(form, "the due-date status dialog");
      if (!dlg)
        return;
      statusAsked = true;
      Focus(dlg->ContentFrame->edt_AccPackCode);
      Type(QStringLiteral("12/1"));
      Shot(QStringLiteral("entity-due-status-dialog"));
      Action(QStringLiteral("the dialog's OK"));
      dlg->btn_OK->Click();
    });
    Choose(QStringLiteral("mi_CFCAPDueDateLedger"));
    EXPECT_TRUE(statusAsked) << "the due-date status asked nothing";
    auto* status = Screen<TCFCAPDueDateLedgerCDSFrame>("TCFCAPDueDateLedgerCDSFrame");
    ASSERT_NE(status, nullptr) << "the due-date status did not open";
    EXPECT_EQ(status->DynCDS->GetFieldStr(QStringLiteral("cfcap_Code")), QStringLiteral("12/1"));
    EXPECT_TRUE(TakeSaid().isEmpty());
  }
  Window()->CloseAllFrames();
  Settle();

  // The entity's operations by due date from the menu: the dialog asks for
  // the entity, the report opens on it with its columns in Persian.
  ROAD_STEP("receipts: the entity's operations by due date");
  {
    bool ledgerAsked = false;
    Answer([&](TCustomForm* form) {
      auto* dlg = expectedWindow<TCFCLedgerAccPackDlg>(form, "the entity's due-date ledger dialog");
      if (!dlg)
        return;
      ledgerAsked = true;
      Focus(dlg->ContentFrame->edt_AccPackCode);
      Type(QStringLiteral("12/1"));
      Shot(QStringLiteral("entity-due-ledger-dialog"));
      Action(QStringLiteral("the dialog's OK"));
      dlg->btn_OK->Click();
    });
    Choose(QStringLiteral("mi_CFCLedgerAccPack"));
    EXPECT_TRUE(ledgerAsked) << "the entity's due-date ledger asked nothing";
    auto* ledger = Screen<TCFCLedgerAccPackCDSFrame>("TCFCLedgerAccPackCDSFrame");
    ASSERT_NE(ledger, nullptr) << "the entity's due-date ledger did not open";
    EXPECT_EQ(ledger->DynCDS->GetFieldStr(QStringLiteral("cfcap_Code")), QStringLiteral("12/1"));
    EXPECT_EQ(ledger->Caption(), u(SCFCLedgerAccPackCaption));
    const QStringList titles = GridTitles(ShownGrid(ledger));
    EXPECT_TRUE(titles.contains(u("جمع بدهكار تا اين سطر"))) << titles.join('|').toStdString();
    EXPECT_TRUE(TakeSaid().isEmpty());
  }
  Window()->CloseAllFrames();
  Settle();

  // The entity's account by due date from the menu: its code typed.
  ROAD_STEP("receipts: the account's operations by due date");
  {
    bool accAsked = false;
    Answer([&](TCustomForm* form) {
      auto* dlg = expectedWindow<TCFCLedgerAccDlg>(form, "the account's due-date ledger dialog");
      if (!dlg)
        return;
      accAsked = true;
      Focus(dlg->ContentFrame->edt_AccCode);
      Type(account);
      Action(QStringLiteral("the dialog's OK"));
      dlg->btn_OK->Click();
    });
    Choose(QStringLiteral("mi_CFCLedgerAcc"));
    EXPECT_TRUE(accAsked) << "the account's due-date ledger asked nothing";
    auto* ledger = Screen<TCFCLedgerAccCDSFrame>("TCFCLedgerAccCDSFrame");
    ASSERT_NE(ledger, nullptr) << "the account's due-date ledger did not open";
    EXPECT_EQ(ledger->DynCDS->GetFieldStr(QStringLiteral("acc_Code")), account);
    EXPECT_TRUE(TakeSaid().isEmpty());
  }
  Window()->CloseAllFrames();
  Settle();

  // The entity balance from the menu through its dialog; its columns are
  // captioned in Persian.
  ROAD_STEP("receipts: the entity balance");
  asked = false;
  AnswerWithOK(QStringLiteral("the entity balance's dialog"), asked);
  Choose(QStringLiteral("mi_AccPacksBalCFC"));
  EXPECT_TRUE(asked) << "the entity balance asked nothing";
  {
    auto* balance = Screen<TCFCAccPacksBalCDSFrame>("TCFCAccPacksBalCDSFrame");
    ASSERT_NE(balance, nullptr) << "the entity balance did not open";
    const QStringList titles = GridTitles(ShownGrid(balance));
    EXPECT_TRUE(titles.contains(u("گردش بدهكار - سررسيد شده"))) << titles.join('|').toStdString();
    for (const QString& title : titles)
      EXPECT_FALSE(title.startsWith(QStringLiteral("Bal_"))) << title.toStdString();
    EXPECT_TRUE(TakeSaid().isEmpty());
  }
  Window()->CloseAllFrames();
  Settle();

  ROAD_STEP("receipts: a received cheque in the instrument list");
  asked = false;
  AnswerWithOK(QStringLiteral("the instrument list's dialog"), asked);
  Choose(QStringLiteral("mi_CFCDocs"));
  EXPECT_TRUE(asked) << "the instrument list asked nothing";
  auto* docs = Screen<TCFCDocsCDSFrame>("TCFCDocsCDSFrame");
  ASSERT_NE(docs, nullptr) << "the instrument list did not open";
  typeRow(docs, [&](TCustomForm* dlg) {
    EXPECT_TRUE(ChooseInField(dlg, "cfcd_Kind", u("چك"))) << ShownFields(dlg).join(' ').toStdString();
    EXPECT_TRUE(ChooseInField(dlg, "cfcd_Type", u("دريافتني")));
    EXPECT_TRUE(TypeIntoField(dlg, "cfcd_Num", QStringLiteral("1001")));
    EXPECT_TRUE(TypeIntoField(dlg, "cfcd_Date", SolarDateToStr(DateTimeToSolar(Date()))));
    EXPECT_TRUE(TypeIntoField(dlg, "cfcd_Amount", QStringLiteral("1000")));
    Shot(QStringLiteral("instrument-dialog"));
  });
  {
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    const QStringList rows = rowsOf(docs);
    ASSERT_EQ(rows.size(), 1) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows[0].contains(QStringLiteral("1001"))) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains(SameLetters(u("جديد")))) << rows[0].toStdString();
  }

  ROAD_STEP("receipts: the events of the cheque");
  {
    Focus(ShownGrid(docs));
    EXPECT_TRUE(ClickButton(docs, QStringLiteral("btn_Events"))) << "no events button";
    Settle();
    auto* events = Screen<TCFCDocTransCDSFrame>("TCFCDocTransCDSFrame");
    ASSERT_NE(events, nullptr) << "the events did not open";
    EXPECT_TRUE(rowsOf(events).isEmpty()) << rowsOf(events).join('\n').toStdString();
    Shot(QStringLiteral("instrument-events"));
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  }
  Window()->CloseAllFrames();
  Settle();

  // The routines' tree from the menu: a routine added, named in the tree
  // and defined in its dialog with the entity typed above as its fixed
  // main entity.
  ROAD_STEP("receipts: a routine in the routines' tree");
  int routineKey = 0;
  {
    Choose(QStringLiteral("mi_CFCWizardsDef"));
    TCFCWizardsTreeDlg* routines = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = dynamic_cast<TCFCWizardsTreeDlg*>(w); d && w->isVisible())
        routines = d;
    ASSERT_NE(routines, nullptr) << "the routines' tree did not open";
    EXPECT_TRUE(ClickButton(routines, QStringLiteral("btn_Add"))) << "no add button";
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : routines->TheTreeView->findChildren<QLineEdit*>())
      if (e->isVisible())
        editor = e;
    ASSERT_NE(editor, nullptr) << "the new routine's name is not open for typing";
    Focus(editor);
    editor->selectAll();
    Type(u("دريافت چك"));
    Press(Qt::Key_Return);
    TInsNode* node = routines->SelectedNode();
    ASSERT_NE(node, nullptr);
    routineKey = node->InsKey;
    EXPECT_EQ(node->InsName, u("دريافت چك"));
    bool defined = false;
    Answer([&](TCustomForm* form) {
      auto* d = expectedWindow<TCFCWizardDefDlg>(form, "the routine's dialog");
      if (!d)
        return;
      defined = true;
      EXPECT_EQ(same(d->GetText()), same(u("تعريف روال دريافت و پرداخت - دريافت چك")));
      Action(QStringLiteral("the main instrument: a new due-dated one"));
      d->cb_DocDef1Kind->SetItemIndex(1);
      d->cb_DocDef1KindChange(d->cb_DocDef1Kind);
      Focus(d->AccPack1Frame->edt_DefaultCode);
      Type(QStringLiteral("12/1"));
      inputsim::MouseClick(d->AccPack1Frame->cb_DefaultCanNotBeChanged);
      Focus(d->edt_Desc1);
      Type(QStringLiteral("((1/21))"));
      Settle();
      Shot(QStringLiteral("routine-definition"));
      okOrSave(d);
    });
    EXPECT_TRUE(ClickButton(routines, QStringLiteral("btn_Modify"))) << "no edit button";
    EXPECT_TRUE(defined) << "the edit button opened no definition dialog";
    {
      const QStringList said = TakeSaid();
      EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    }
    auto* stored = Create<TCFCWizard>(nullptr);
    stored->LoadInstance(node->InsKey);
    EXPECT_EQ(stored->InstanceName, u("دريافت چك"));
    EXPECT_EQ(stored->DocDef1()->Kind, wdkNewDue);
    EXPECT_EQ(stored->AccPackDef1()->DefaultCode, QStringLiteral("12/1"));
    EXPECT_TRUE(stored->AccPackDef1()->DefaultCanNotBeChanged);
    EXPECT_EQ(stored->Desc1, QStringLiteral("((1/21))"));
    stored->Free();
    routines->close();
    Settle();
  }
  // The receipt categories from the menu: a category of receipts typed in
  // the list's grid, its column set chosen from the sets of its nature,
  // saved.
  ROAD_STEP("receipts: a receipt category");
  {
    Choose(QStringLiteral("mi_rctCats"));
    auto* cats = Screen<TRctCatsCDSFrame>("TRctCatsCDSFrame");
    ASSERT_NE(cats, nullptr) << "the receipt categories did not open";
    TZfdDBGrid* grid = ShownGrid(cats);
    ASSERT_NE(grid, nullptr);
    TDataSet* ds = grid->DataLink()->DataSet();
    Focus(grid);
    Press(Qt::Key_Insert);
    ASSERT_EQ(ds->State(), TDataSetState::dsInsert) << VisibleState().toStdString();
    typeInCell(grid, "rcc_Name", u("رسيد بانكي"));
    typeInCell(grid, "rcc_DDKind", u("دريافت"));
    // The set's cell button: the sets of receipts, the first one taken.
    const int setColumn = columnOf(grid, "pmd_Desc");
    ASSERT_GE(setColumn, 0);
    TZfdColumn* set = grid->ZfdColumns(setColumn);
    ASSERT_TRUE(set->FieldDef() && set->FieldDef()->OnEditBtnClick) << "no column set button";
    grid->SetSelectedIndex(setColumn);
    bool chosen = false;
    Answer([&](TCustomForm* form) {
      auto* d = expectedWindow<TRctMDSelectDlg>(form, "the column set chooser");
      if (!d)
        return;
      chosen = d->lb_Sets->Items()->Count() > 0;
      EXPECT_TRUE(chosen) << "no column set of receipts is offered";
      Shot(QStringLiteral("receipt-column-sets"));
      d->lb_Sets->SetItemIndex(0);
      okOrSave(form);
    });
    Action(QStringLiteral("the column set's cell button"));
    set->FieldDef()->OnEditBtnClick(set);
    Settle();
    EXPECT_TRUE(chosen) << "the button opened no chooser";
    if (ds->FieldByName(QStringLiteral("rcc_Series"))->IsNull())
      typeInCell(grid, "rcc_Series", QStringLiteral("1"));
    Press(Qt::Key_Down);
    if (ds->State() != TDataSetState::dsBrowse)
      Press(Qt::Key_Return);
    saveList(cats);
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    const QStringList rows = rowsOf(cats);
    ASSERT_EQ(rows.size(), 1) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows[0].contains(SameLetters(u("رسيد بانكي")))) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains(SameLetters(u("دريافت")))) << rows[0].toStdString();
    Shot(QStringLiteral("receipt-categories"));
  }
  Window()->CloseAllFrames();
  Settle();

  // A receipt and payment voucher from the menu: its header dialog on the
  // shipped form, a debit and a credit line typed in the line dialog, the
  // routine run by Ctrl+W adding the cheque's line, a credit line against
  // it, the footer's sums; F2 saves it as this module's voucher.
  ROAD_STEP("receipts: a receipt and payment voucher");
  {
    bool header = false;
    Answer([&](TCustomForm* dlg) {
      header = true;
      EXPECT_TRUE(TypeIntoField(dlg, "art_Desc", u("واريز به بانک"))) << ShownFields(dlg).join(' ').toStdString();
      okOrSave(dlg);
    });
    Choose(QStringLiteral("mi_NewCFCArt"));
    EXPECT_TRUE(header) << "the command opened no header dialog";
    auto* editor = Screen<TCFCUpdateArtFrame>("TCFCUpdateArtFrame");
    ASSERT_NE(editor, nullptr) << "no receipt and payment voucher editor shows";
    EXPECT_EQ(editor->OwnerSW, 1);
    auto typeLine = [&](const char* amountField) {
      bool lineDialog = false;
      Answer([&](TCustomForm* dlg) {
        lineDialog = true;
        EXPECT_TRUE(TypeIntoField(dlg, "tr_AccCode", account)) << ShownFields(dlg).join(' ').toStdString();
        TypeIntoField(dlg, "tr_Desc", u("واريز"));
        TypeIntoField(dlg, amountField, QStringLiteral("1000"));
        okOrSave(dlg);
      });
      Focus(ShownGrid(editor));
      Press(Qt::Key_Insert);
      EXPECT_TRUE(lineDialog) << "Insert opened no line dialog";
    };
    for (const char* amountField : {"tr_Deb", "tr_Cre"})
      typeLine(amountField);
    // Ctrl+W: the routine chosen in the routines' tree runs; its
    // instrument page lists the new cheque, its line page shows the line
    // the cheque filled, "درج در سند" writes it; asked whether to run
    // again, the user says No. A credit line typed after it balances it.
    {
      bool picked = false, ran = false;
      Answer([&](TCustomForm* form) {
        auto* tree = expectedWindow<TCFCWizardsTreeDlg>(form, "the routines' tree");
        if (!tree)
          return;
        picked = true;
        tree->TheTreeView->SetSelected(tree->FindNodeByKey(routineKey));
        EXPECT_TRUE(ClickButton(tree, QStringLiteral("btn_Select"))) << "no select button";
      });
      Answer([&](TCustomForm* form) {
        auto* run = expectedWindow<TCFCWizardDlg>(form, "the routine's run");
        if (!run)
          return;
        ran = true;
        EXPECT_EQ(same(run->GetText()), same(u("دريافت چك")));
        EXPECT_EQ(run->CurrentPage(), wpDoc1) << "the fixed entity's page is passed";
        ASSERT_NE(run->frm_Doc1, nullptr);
        QStringList offered;
        for (const QStringList& r : GridRows(run->frm_Doc1->dbg_List))
          offered << r.join(QStringLiteral(" | "));
        EXPECT_EQ(offered.size(), 1) << offered.join('\n').toStdString();
        EXPECT_TRUE(offered.value(0).contains(QStringLiteral("1001"))) << offered.join('\n').toStdString();
        Shot(QStringLiteral("routine-instruments"));
        inputsim::MouseClick(run->btn_Next);
        EXPECT_EQ(run->CurrentPage(), wpTrans1);
        Settle();
        Shot(QStringLiteral("routine-line"));
        EXPECT_TRUE(run->btn_OK->Enabled());
        inputsim::MouseClick(run->btn_OK);
      });
      AnswerMessagesWith(mrNo);
      Focus(ShownGrid(editor));
      Press(Qt::Key_W, Qt::ControlModifier);
      AnswerMessagesWith(0);
      EXPECT_TRUE(picked) << "Ctrl+W opened no routines' tree";
      EXPECT_TRUE(ran) << "the routine did not run";
      const QStringList said = TakeSaid();
      EXPECT_EQ(said.size(), 1) << said.join(' ').toStdString();
      EXPECT_EQ(same(said.value(0)), same(u(SCFCWizardAgain))) << said.join(' ').toStdString();
      EXPECT_EQ(editor->TransCDS()->RecordCount(), 3) << "the run wrote no line";
      typeLine("tr_Cre");
    }
    // Under the lines the editor sums the debits and the credits.
    {
      TZfdDBGrid* lines = ShownGrid(editor);
      ASSERT_NE(lines, nullptr);
      std::map<QString, QString> totals;
      for (int i = 0; i < lines->Columns()->Count(); ++i)
        if (TZfdFooterPanel* panel = lines->ZfdColumns(i)->Panel(); panel && panel->isVisible()) {
          totals[lines->ZfdColumns(i)->DesignFieldName()] = DigitsOf(panel->DBText()->Caption());
        }
      // Amounts at their one scale: 2000, not 20000000 or 2000.0000.
      EXPECT_EQ(totals[QStringLiteral("tr_Deb")], QStringLiteral("2000"));
      EXPECT_EQ(totals[QStringLiteral("tr_Cre")], QStringLiteral("2000"));
    }
    Shot(QStringLiteral("receipt-voucher"));
    Press(Qt::Key_F2);
    {
      const QStringList said = TakeSaid();
      EXPECT_FALSE(editor->IsNewArt()) << "not saved: " << said.join(' ').toStdString();
    }
    EXPECT_EQ(editor->TransCDS()->RecordCount(), 4) << "the saved voucher reads back its lines";

    // The voucher's receipts button: its receipts, none yet; a receipt of
    // the category typed in its dialog, numbered by the server 1/1; a
    // second one in series 3, 3/1. The print question after each save is
    // answered No.
    ROAD_STEP("receipts: receipts of the voucher");
    // The view button's drop-down: «فهرست رسيدهاي سند».
    Action(QStringLiteral("the view button's menu: the voucher's receipts"));
    editor->ViewMenuPopup(editor->ViewMenu);
    ASSERT_TRUE(editor->mi_ArtRcts->Visible()) << "the view menu offers no receipts";
    EXPECT_EQ(editor->mi_ArtRcts->Caption(), u("فهرست رسيدهاي سند"));
    editor->mi_ArtRcts->Click();
    Settle();
    auto* receipts = Screen<TRctsCDSFrame>("TRctsCDSFrame");
    ASSERT_NE(receipts, nullptr) << "the voucher's receipts did not open";
    EXPECT_TRUE(rowsOf(receipts).isEmpty()) << rowsOf(receipts).join('\n').toStdString();
    for (const char* series : {"", "3"}) {
      AnswerMessagesWith(mrNo);
      typeRow(receipts, [&](TCustomForm* dlg) {
        EXPECT_TRUE(chooseInLookup(dlg, "rcc_EdtName", u("رسيد بانكي")));
        if (*series) {
          EXPECT_TRUE(TypeIntoField(dlg, "rc_Series", QString::fromLatin1(series)));
        }
        EXPECT_TRUE(TypeIntoField(dlg, "rc_Desc", u("رسيد واريز")));
        Shot(QStringLiteral("receipt-dialog"));
      });
      AnswerMessagesWith(0);
      const QStringList said = TakeSaid();
      EXPECT_EQ(said, QStringList{u(SRctPrintConfirm)}) << said.join(' ').toStdString();
    }
    {
      TDataSet* ds = ShownGrid(receipts)->DataLink()->DataSet();
      QStringList numbers;
      for (ds->First(); !ds->Eof(); ds->Next())
        numbers << ds->FieldByName(QStringLiteral("rc_Series"))->AsString() + QLatin1Char('/') +
                       ds->FieldByName(QStringLiteral("rc_Num"))->AsString();
      numbers.sort();
      EXPECT_EQ(numbers, (QStringList{QStringLiteral("1/1"), QStringLiteral("3/1")}));
      const QStringList rows = rowsOf(receipts);
      ASSERT_EQ(rows.size(), 2) << rows.join('\n').toStdString();
      for (const QString& row : rows)
        EXPECT_TRUE(row.contains(SameLetters(u("رسيد بانكي")))) << row.toStdString();
    }
    Shot(QStringLiteral("voucher-receipts"));
    EXPECT_TRUE(ClickButton(receipts, QStringLiteral("btn_Close"))) << "the receipts have no close button";
    Settle();
  }
  Window()->CloseAllFrames();
  Settle();

  // The instrument list from the menu with every state ticked in its
  // dialog: the cheque's one row shows the state.
  // With `events`, the cheque's events opened from that row list as many
  // voucher lines.
  const auto expectChequeState = [&](const char* state, int events = -1) {
    bool listAsked = false;
    Answer([&](TCustomForm* form) {
      auto* params = expectedWindow<TCFCDocsParamsDlg>(form, "the instrument list's dialog");
      if (!params)
        return;
      listAsked = true;
      params->ContentFrame->clb_States->SetCheckedBits(CFCAllStates);
      okOrSave(form);
    });
    Choose(QStringLiteral("mi_CFCDocs"));
    EXPECT_TRUE(listAsked) << "the instrument list asked nothing";
    auto* list = Screen<TCFCDocsCDSFrame>("TCFCDocsCDSFrame");
    const QStringList rows = list ? rowsOf(list) : QStringList();
    EXPECT_EQ(rows.size(), 1) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows.value(0).contains(QStringLiteral("1001"))) << rows.value(0).toStdString();
    EXPECT_TRUE(rows.value(0).contains(SameLetters(u(state)))) << rows.value(0).toStdString();
    if (list && events >= 0) {
      Focus(ShownGrid(list));
      EXPECT_TRUE(ClickButton(list, QStringLiteral("btn_Events"))) << "no events button";
      Settle();
      auto* lines = Screen<TCFCDocTransCDSFrame>("TCFCDocTransCDSFrame");
      const QStringList shown = lines ? rowsOf(lines) : QStringList();
      EXPECT_EQ(shown.size(), events) << shown.join('\n').toStdString();
      // The deposit's credit line is among them.
      if (events > 1)
        EXPECT_TRUE(shown.join(' ').contains(SameLetters(u("واريز چك")))) << shown.join('\n').toStdString();
      Shot(QStringLiteral("instrument-events-deposited"));
    }
    Window()->CloseAllFrames();
    Settle();
  };
  // The cheque the saved voucher received is held now.
  ROAD_STEP("receipts: the received cheque is held");
  expectChequeState("موجود");

  // A second voucher deposits it: a debit line, then a credit line whose
  // instrument button picks the held cheque; saved, the cheque is out.
  ROAD_STEP("receipts: the held cheque deposited");
  {
    Answer([&](TCustomForm* dlg) { okOrSave(dlg); });
    Choose(QStringLiteral("mi_NewCFCArt"));
    auto* editor = Screen<TCFCUpdateArtFrame>("TCFCUpdateArtFrame");
    ASSERT_NE(editor, nullptr) << "no receipt and payment voucher editor shows";
    for (const char* amountField : {"tr_Deb", "tr_Cre"}) {
      Answer([&](TCustomForm* dlg) {
        TypeIntoField(dlg, "tr_AccCode", account);
        TypeIntoField(dlg, "tr_Desc", u("واريز چك"));
        TypeIntoField(dlg, amountField, QStringLiteral("1000"));
        okOrSave(dlg);
      });
      Focus(ShownGrid(editor));
      Press(Qt::Key_Insert);
    }
    TZfdDBGrid* lines = ShownGrid(editor);
    ASSERT_NE(lines, nullptr);
    TZfdColumn* number = nullptr;
    for (int i = 0; i < lines->Columns()->Count(); ++i)
      if (lines->ZfdColumns(i)->DesignFieldName() == QLatin1String("cfcd_Num")) {
        lines->SetSelectedIndex(i);
        number = lines->ZfdColumns(i);
      }
    ASSERT_TRUE(number && number->FieldDef() && number->FieldDef()->OnEditBtnClick) << "no instrument button";
    bool chosen = false, listed = false;
    Answer([&](TCustomForm* form) {
      auto* d = expectedWindow<TCFCDocInArtDlg>(form, "the line's instrument dialog");
      if (!d)
        return;
      chosen = true;
      d->rg_Doc->SetItemIndex(5);
      d->UpdateControls();
      okOrSave(form);
    });
    Answer([&](TCustomForm* form) {
      auto* f = dynamic_cast<TFloatChildForm*>(form);
      auto* list = f ? dynamic_cast<TCFCDocsCDSFrame*>(f->Frame) : nullptr;
      if (!list || !list->DynCDS->Locate(QStringLiteral("cfcd_Num"), 1001)) {
        form->SetModalResult(mrCancel);
        return;
      }
      listed = true;
      list->btn_SelectClick(nullptr);
    });
    AnswerMessagesWith(mrYes);
    Focus(lines);
    // What the cell's button runs.
    number->FieldDef()->OnEditBtnClick(number);
    Settle();
    AnswerMessagesWith(0);
    EXPECT_TRUE(chosen) << "the instrument button opened no dialog";
    EXPECT_TRUE(listed) << "the held cheque is not offered";
    Press(Qt::Key_F2);
    {
      const QStringList said = TakeSaid();
      EXPECT_FALSE(editor->IsNewArt()) << "not saved: " << said.join(' ').toStdString();
    }
  }
  Window()->CloseAllFrames();
  Settle();
  // Its events: the line that received it and the one that deposited it.
  expectChequeState("خارج شده", 2);

  // The receipts list from the menu: both receipts; the first printed to
  // PDF; the second cancelled (Shift+Del), drawn money green and so in the
  // list's workbook; the category's unused numbers from «1/»: series 2.
  ROAD_STEP("receipts: the receipts list");
  TRctsCDSFrame* receiptList = nullptr;
  {
    bool asked = false;
    AnswerWithOK(QStringLiteral("the receipts' dialog"), asked);
    Choose(QStringLiteral("mi_CFCRcts"));
    EXPECT_TRUE(asked) << "the receipts list asked nothing";
    receiptList = Screen<TRctsCDSFrame>("TRctsCDSFrame");
    ASSERT_NE(receiptList, nullptr) << "the receipts list did not open";
    const QStringList rows = rowsOf(receiptList);
    ASSERT_EQ(rows.size(), 2) << rows.join('\n').toStdString();
    for (const QString& title : GridTitles(ShownGrid(receiptList)))
      EXPECT_FALSE(title.contains(QLatin1Char('_'))) << "a title not in Persian: " << title.toStdString();
  }
  if (Section("receipts: a receipt printed to PDF")) {
    ClickRow(ShownGrid(receiptList), 0);
    const QString text = same(PrintedText(QStringLiteral("receipt.pdf"), [&] {
      EXPECT_TRUE(ClickButton(receiptList, QStringLiteral("btn_Print"))) << "no print button";
    }));
    if (!text.isEmpty()) {
      for (const char* word : {"رسيد بانكي", "واريز"})
        EXPECT_TRUE(text.contains(same(u(word)))) << word << "\n" << text.toStdString();
      EXPECT_TRUE(text.contains(same(SystemName()))) << text.toStdString();
      // The lines' amounts at their one scale.
      EXPECT_TRUE(DigitsOf(text).contains(QStringLiteral("1000"))) << text.toStdString();
      EXPECT_FALSE(DigitsOf(text).contains(QStringLiteral("10000000"))) << text.toStdString();
    }
  }
  ROAD_STEP("receipts: a receipt cancelled");
  {
    TZfdDBGrid* grid = ShownGrid(receiptList);
    ClickRow(grid, 1);
    TDataSet* ds = grid->DataLink()->DataSet();
    ASSERT_EQ(ds->FieldByName(QStringLiteral("rc_Series"))->AsInteger(), 3);
    Focus(grid);
    Press(Qt::Key_Delete, Qt::ShiftModifier);
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    EXPECT_TRUE(receiptList->CurrentCanceled()) << "Shift+Del did not cancel the receipt";
    Shot(QStringLiteral("receipt-cancelled"));
  }
  if (Section("receipts: the list's workbook")) {
    QString opened;
    SetOpenUrlHook([&](const QUrl& url) {
      opened = url.toLocalFile();
      return true;
    });
    const bool clicked = ClickButton(receiptList, QStringLiteral("btn_Excel"));
    SetOpenUrlHook({});
    ASSERT_TRUE(clicked) << "the list has no Excel button";
    const QStringList said = TakeSaid();
    ASSERT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    ASSERT_FALSE(opened.isEmpty()) << "no workbook was opened";
    const QJsonObject book = sheettest::ReadWorkbook(opened);
    QFile::remove(opened);
    ASSERT_FALSE(book.isEmpty()) << "openpyxl is missing (python3-openpyxl)";
    ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
    // Row by row: its texts and the fills of its cells.
    std::map<int, QStringList> texts;
    std::map<int, QSet<QString>> fills;
    const QJsonObject cells =
        book[QStringLiteral("sheets")].toArray()[0].toObject()[QStringLiteral("cells")].toObject();
    for (auto it = cells.begin(); it != cells.end(); ++it) {
      const int at = int(it.key().indexOf(QRegularExpression(QStringLiteral("[0-9]"))));
      const int row = it.key().mid(at).toInt();
      const QJsonObject cell = it.value().toObject();
      const QJsonValue v = cell[QStringLiteral("value")];
      texts[row] << (v.isDouble() ? QString::number(qint64(v.toDouble())) : SameLetters(v.toString()));
      if (cell.contains(QStringLiteral("fill")))
        fills[row] << cell[QStringLiteral("fill")].toString().toUpper();
    }
    int green = 0, plain = 0;
    for (const auto& [row, t] : texts) {
      if (!t.contains(SameLetters(u("رسيد بانكي"))))
        continue;
      if (fills[row].contains(QStringLiteral("C0DCC0")))
        ++green;
      else
        ++plain;
    }
    EXPECT_EQ(green, 1) << "the cancelled receipt's row is not money green";
    EXPECT_EQ(plain, 1);
  }
  ROAD_STEP("receipts: the category's unused numbers");
  {
    ClickRow(ShownGrid(receiptList), 0);
    QStringList lines;
    Answer([&](TCustomForm* form) {
      auto* d = expectedWindow<TRctMissingDlg>(form, "the unused numbers' dialog");
      if (!d)
        return;
      EXPECT_EQ(d->edt_StSeriesNum->GetText(), QStringLiteral("1/"));
      inputsim::MouseClick(d->btn_OK);
      Settle();
      for (int i = 0; i < d->mem_Result->Lines()->Count(); ++i)
        lines << d->mem_Result->Lines()->Strings(i).trimmed();
      Shot(QStringLiteral("receipt-missing-numbers"));
      d->SetModalResult(mrCancel);
    });
    Action(QStringLiteral("the view menu: the unused numbers"));
    receiptList->mi_MissedRcts->Click();
    Settle();
    // 1/1 and the cancelled 3/1 are used: series 2 is unused whole.
    EXPECT_EQ(lines, QStringList{u("سري 2")});
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  }
  Window()->CloseAllFrames();
  Settle();

  // The three reports of the entity 12/1 from the menu, each asking the
  // entity in its dialog: its lines are those of the bank's account, the
  // two vouchers' six lines of 1000; each printed to PDF.
  ROAD_STEP("receipts: the entity's ledger");
  if (TChildFrame* ledger = openEntityReport("mi_CFCAPLedger", "TCFCAPLedgerCDSFrame", QStringLiteral("12/1"))) {
    const QStringList rows = rowsOf(ledger);
    EXPECT_EQ(rows.filter(SameLetters(u("واريز چك"))).size(), 2) << rows.join('\n').toStdString();
    EXPECT_GE(rows.filter(SameLetters(u("واريز"))).size(), 5) << rows.join('\n').toStdString();
    Shot(QStringLiteral("entity-ledger"));
    if (Section("receipts: the entity's ledger printed to PDF")) {
      printedWith(ledger, "entity-ledger.pdf", {"حساب جاري ملت", "واريز چك"});
    }
  }
  Window()->CloseAllFrames();
  Settle();
  ROAD_STEP("receipts: the entity's operations");
  if (TChildFrame* ops = openEntityReport("mi_CFCAPTrans", "TCFCAPTransCDSFrame", QStringLiteral("12/1"))) {
    const QStringList rows = rowsOf(ops);
    EXPECT_EQ(rows.filter(SameLetters(u("واريز چك"))).size(), 2) << rows.join('\n').toStdString();
    Shot(QStringLiteral("entity-operations"));
    if (Section("receipts: the entity's operations printed to PDF")) {
      printedWith(ops, "entity-operations.pdf", {"حساب جاري ملت", "واريز چك"});
    }
  }
  Window()->CloseAllFrames();
  Settle();
  ROAD_STEP("receipts: the entity's summary by periods");
  if (TChildFrame* summary =
          openEntityReport("mi_CFCAPDateLedger", "TCFCAPDateLedgerCDSFrame", QStringLiteral("12/1"))) {
    // Both vouchers fall in this month: its row turns over 3000 each side.
    const QStringList rows = rowsOf(summary);
    bool month = false;
    for (const QString& row : rows)
      month = month || DigitsOf(row).contains(QStringLiteral("30003000"));
    EXPECT_TRUE(month) << rows.join('\n').toStdString();
    Shot(QStringLiteral("entity-summary"));
    if (Section("receipts: the entity's summary printed to PDF")) {
      const QString text = same(PrintedText(QStringLiteral("entity-summary.pdf"), [&] {
        EXPECT_TRUE(ClickButton(summary, QStringLiteral("btn_Print"))) << "no print button";
      }));
      if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains(same(u("حساب جاري ملت")))) << text.toStdString();
        EXPECT_TRUE(DigitsOf(text).contains(QStringLiteral("3000"))) << text.toStdString();
      }
    }
  }
  Window()->CloseAllFrames();
  Settle();
  // The entity's operations by instruments: the totals, one row at least,
  // and the lines grouped by instrument, each group closed by its
  // remainder; both printed to PDF.
  ROAD_STEP("receipts: the entity's operations by instruments");
  if (TChildFrame* totals = openEntityReport("mi_CFCAccPackDoc", "TCFCAccPackDocCDSFrame", QStringLiteral("12/1"))) {
    EXPECT_EQ(totals->Caption(), u(SCFCAccPackDocCaption));
    EXPECT_FALSE(rowsOf(totals).isEmpty());
    Shot(QStringLiteral("entity-instrument-totals"));
    if (Section("receipts: the entity's instrument totals printed to PDF")) {
      printedWith(totals, "entity-instrument-totals.pdf", {"حساب جاري ملت"});
    }
  }
  Window()->CloseAllFrames();
  Settle();
  ROAD_STEP("receipts: the entity's operations grouped by instrument");
  if (TChildFrame* grouped =
          openEntityReport("mi_AccPackTransDoc", "TCFCAccPackTransDocCDSFrame", QStringLiteral("12/1"))) {
    const QStringList rows = rowsOf(grouped);
    EXPECT_EQ(rows.filter(SameLetters(u("واريز چك"))).size(), 2) << rows.join('\n').toStdString();
    EXPECT_FALSE(rows.filter(SameLetters(u("حاصل (مانده)"))).isEmpty()) << rows.join('\n').toStdString();
    Shot(QStringLiteral("entity-instrument-groups"));
    if (Section("receipts: the entity's instrument groups printed to PDF")) {
      printedWith(grouped, "entity-instrument-groups.pdf", {"حساب جاري ملت", "واريز چك"});
    }
  }
  Window()->CloseAllFrames();
  Settle();
  // The operations check over every receipts and payments voucher: its
  // dialog, its screen with Persian titles, its print.
  ROAD_STEP("receipts: the check of the instruments' operations");
  bool checkAsked = false;
  Answer([&](TCustomForm* dlg) {
    checkAsked = true;
    for (QWidget* w : dlg->findChildren<QWidget*>())
      if (auto* m = dynamic_cast<TSWArtParamsFrame*>(w)) {
        Action(QStringLiteral("the receipts and payments vouchers ticked"));
        m->Pages[1].cb_ArtKind->SetCheckedBits(15);
        m->Pages[1].cb_ArtState->SetCheckedBits(15);
      }
    Shot(QStringLiteral("TCFCDocsCtrlCDSFrame-dialog"));
    okOrSave(dlg);
  });
  Choose(QStringLiteral("mi_CFCDocsCtrl"));
  EXPECT_TRUE(checkAsked) << "mi_CFCDocsCtrl asked nothing";
  if (TChildFrame* check = OpenScreen("TCFCDocsCtrlCDSFrame")) {
    EXPECT_EQ(check->Caption(), u(SCFCDocsCtrlTitle));
    for (const QString& title : GridTitles(ShownGrid(check)))
      EXPECT_FALSE(title.contains(QLatin1Char('_'))) << "a title not in Persian: " << title.toStdString();
    Shot(QStringLiteral("instrument-operations-check"));
    // The road's instruments are sound: an empty list prints its page.
    if (Section("receipts: the operations check printed to PDF"))
      printedWith(check, "instrument-operations-check.pdf", {});
  }
  Window()->CloseAllFrames();
  Settle();
  // The follow-up definitions' tree: the menu's follow-ups wait for it.
  ROAD_STEP("receipts: the follow-up definitions' tree");
  Choose(QStringLiteral("mi_CFCDocFollowDefine"));
  Settle();
  TCFCDocFollowTreeDlg* tree = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = dynamic_cast<TCFCDocFollowTreeDlg*>(w); d && w->isVisible())
      tree = d;
  EXPECT_TRUE(tree) << "mi_CFCDocFollowDefine opened no tree";
  TMenuItem* follow = Window()->MenuItem(QStringLiteral("mi_CFCDocFollow"));
  ASSERT_TRUE(follow);
  if (tree) {
    EXPECT_EQ(tree->GetText(), u(SCFCDocFollowTreeCaption));
    EXPECT_FALSE(follow->Enabled());
    Shot(QStringLiteral("follow-up-definitions"));
    tree->btn_Exit->Click();
    Settle();
  }
  EXPECT_TRUE(follow->Enabled());
  EXPECT_EQ(follow->Caption(), u(SCFCDocFollowMenuCaption));
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

ROAD_BOTH_WAYS(ReceiptsRoadTest);
