// The books an inventory posting needs, made through their screens on a
// fresh data folder and over vivur-server on a system of its own: a chart
// of three levels in the accounts tree (stock, vendors, consumption); a
// warehouse; a posting pattern whose main account of the stock is added
// with Ins in its dialog; a unit and a goods item of that pattern, kept in
// the warehouse (Ctrl+R on the goods tree); a centre without subgroups; and
// the general counterparty rules of receipts and issues, each added in its
// dialog and listed with its class and account. Then a receipt of that
// goods item is typed in its editor, its general counterparty taken from
// the rules, saved and made operational from its state button; its voucher
// opens from the view button with its lines, and an issue posts at the
// receipt's price. A receipt of a kind picked from the menu takes free
// counterparty lines by its keys; a request for the sold goods is typed and
// saved, and a new issue line takes it from its request cell's picker. The
// issue line's trace tree opens from its view menu, and a new opening sheet
// of the warehouse takes the goods item at once from its insert menu. Last
// a purchase request is typed, a temporary receipt takes its line from the
// request cell's picker, is saved, inspected into a confirmed and a
// rejected part and written to its exchange file, and a receipt line takes
// the confirmed part from the request's dispatch chooser. At the year's end
// the closing generator, from its menu item, makes the warehouse's closing
// sheet of what the two operational sheets left, listed in its report and
// opened from the closing sheets' picker.
#include "accounting/accounts/ui/AccTreeCDSFrame.h"
#include "accounting/accounts/ui/AccTreeFrame.h"
#include "accounting/accounts/ui/UnitsCDSFrame.h"
#include "accounting/vouchers/ui/DocDetMngr.h"
#include "accounting/vouchers/ui/SingleArtFrame.h"
#include "app/tests/BoundEdits.h"
#include "app/tests/road/HeaderFormSteps.h"
#include "app/tests/road/ClosingRoadKit.h"
#include "app/tests/road/RoadKit.h"
#include "client/AccHU.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdDBLists.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvCenterTreeCDSFrame.h"
#include "inventory/base/ui/InvDescRulesCDSFrame.h"
#include "inventory/base/ui/MatFinPatsCDSFrame.h"
#include "inventory/base/ui/MatListCDSFrames.h"
#include "inventory/base/ui/MatTreeCDSFrame.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "inventory/documents/ui/ClosingInvArtCDSFrame.h"
#include "inventory/documents/ui/ClosingInvArtGenerator.h"
#include "inventory/documents/ui/DispatchInvPreDlg.h"
#include "inventory/documents/ui/ExtInvArtCDSFrame.h"
#include "inventory/documents/ui/InvArtDlgFrames.h"
#include "inventory/documents/ui/InvArtSelectDlg.h"
#include "inventory/documents/ui/InvMenuMngr.h"
#include "inventory/documents/ui/OpenningInvArtCDSFrame.h"
#include "inventory/documents/ui/OpenningInvArtImporter.h"
#include "inventory/documents/ui/RcvInvArtCDSFrame.h"
#include "inventory/reports/ui/InvTransTreeFrame.h"
#include "inventory/reports/ui/SalesTransTreeFrame.h"
#include "inventory/requests/ui/InvPreArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtTransBaseEditor.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/tests/InputSim.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/BaseCDSFrame.h"
#include "ui/framework/BaseTreeFrame.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/SearchDlg.h"
#include "ui/main/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

class InvPostingRoadTest : public road::TClosingRoadTest {
 protected:
  bool OwnServerSystem() const override { return true; }

  // The dialog `opens` brings up, checked against the main window and
  // given up; false when none opened.
  bool dialogFits(const std::function<void()>& opens, std::initializer_list<const char*> typed,
                  const std::function<void(TCustomForm*)>& more = {}) {
    bool shown = false;
    Answer([&](TCustomForm* f) {
      shown = true;
      road::ExpectDialogFits(f, Window(), typed);
      if (more)
        more(f);
      f->SetModalResult(mrCancel);
    });
    opens();
    Settle();
    if (!shown)
      DropAnswers();
    return shown;
  }
  // A saved sheet's header and line dialogs on their shipped forms, as a
  // clerk opens them (Alt+F6, Shift+Enter on a line), each fitting the
  // main window.
  void expectSheetDialogsFit(TBaseInvArtCDSFrame* sheet) {
    EXPECT_TRUE(dialogFits(
        [&] {
          Focus(sheet->GetDetGrid());
          Press(Qt::Key_F6, Qt::AltModifier);
        },
        {"art_Date", "art_Desc", "iart_StockCode", "iart_InvCenterCode", "iart_Series", "iart_Num"},
        [](TCustomForm* dlg) {
          // What a clerk types and reads: no keys, no voucher stamps.
          const QStringList stamps = {"art_Version", "art_InserterName", "art_CheckerName", "art_VerifierName",
                                      "art_ModifierName"};
          for (const QString& f : ShownEditAndChoiceFields(dlg))
            EXPECT_FALSE(f.endsWith(QLatin1String("Key")) || f.endsWith(QLatin1String("OtherName")) ||
                         stamps.contains(f))
                << f.toStdString();
        }))
        << "Alt+F6 opened no header dialog";
    EXPECT_TRUE(dialogFits(
        [&] {
          Focus(sheet->GetDetGrid());
          Press(Qt::Key_Return, Qt::ShiftModifier);
        },
        {"itr_TransKind", "itr_StockCode", "itr_InvCenterCode", "itr_MatCode", "itr_Amount", "itr_Fee", "tr_Desc"},
        [&](TCustomForm* dlg) {
          // Coded fields read as their names, as the printed sheet has them.
          TZfdDBComboBox* kind = nullptr;
          for (QWidget* w : dlg->findChildren<QWidget*>())
            if (auto* c = dynamic_cast<TZfdDBComboBox*>(w); c && c->FieldName() == QLatin1String("itr_TransKind"))
              kind = c;
          ASSERT_NE(kind, nullptr) << "the line kind is no choice list";
          const int value = sheet->InHandTransesCDS()->GetFieldInt(QStringLiteral("itr_TransKind"));
          EXPECT_EQ(kind->currentText(), InvArtKindName(value, true));
        }))
        << "Shift+Enter opened no line dialog";
  }

  // A new row of a list through its dialog, filled by `fill`, then saved
  // and the list read again; what was said meanwhile.
  QStringList addRow(TZfdDBGrid* grid, const std::function<void(TCustomForm*)>& fill) {
    bool opened = false;
    Answer([&](TCustomForm* dlg) {
      opened = true;
      fill(dlg);
      ConfirmDialog(dlg);
    });
    Focus(grid);
    Press(Qt::Key_Insert);
    // In grid edit Insert adds the row, Shift+Enter opens its dialog.
    if (!opened)
      Press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(opened) << "neither Insert nor Shift+Enter opened a dialog";
    if (!opened)
      DropAnswers();
    Focus(grid);
    Press(Qt::Key_S, Qt::ControlModifier);
    Press(Qt::Key_F5);
    return TakeSaid();
  }
  // A new row typed into a grid in grid edit: Insert, each cell reached by
  // Tab and typed, or (pick > 0) its list opened by a key and its entry
  // chosen with Down; then saved and read again. What was said.
  struct TCell {
    const char* field;
    QString text;
    int pick;
  };
  QStringList typeRow(TZfdDBGrid* grid, const std::vector<TCell>& cells) {
    typeCells(grid, cells);
    Focus(grid);
    Press(Qt::Key_S, Qt::ControlModifier);
    Press(Qt::Key_F5);
    return TakeSaid();
  }
  // Insert, then each cell reached and typed or chosen.
  void typeCells(TZfdDBGrid* grid, const std::vector<TCell>& cells) {
    Focus(grid);
    Press(Qt::Key_Insert);
    for (const TCell& c : cells) {
      // A code's check may take the focus away: the user comes back.
      if (!grid->hasFocus() && !grid->isAncestorOf(QApplication::focusWidget()))
        Focus(grid);
      EXPECT_TRUE(toColumn(grid, c.field)) << c.field;
      if (c.pick > 0) {
        // A key opens the cell's list (which takes no typing) on its first
        // entry: one step past the entry and one back, so that the list
        // changes even for the first.
        Type(QStringLiteral(" "));
        for (int i = 0; i < c.pick; ++i)
          Press(Qt::Key_Down);
        Press(Qt::Key_Up);
        Press(Qt::Key_Return);
      } else {
        typeInCell(c.text);
        if (&c != &cells.back())
          Press(Qt::Key_Return);
      }
    }
    // Enter in the last cell: its text goes into the row.
    Press(Qt::Key_Return);
  }
  // Ticks the window's check box of the field; false when it shows none
  // or it stays clear.
  bool tick(QWidget* window, const char* field) {
    for (QWidget* w : window->findChildren<QWidget*>())
      if (auto* b = dynamic_cast<TZfdDBCheckBox*>(w); b && b->isVisible() && b->FieldName() == QLatin1String(field)) {
        Action(QStringLiteral("a tick in ") + QLatin1String(field));
        // Reached as by Tab and ticked with the space bar: a click at the
        // middle of a wide box with a short caption falls beside it.
        if (!b->Checked()) {
          Focus(b);
          Press(Qt::Key_Space);
        }
        Settle();
        return b->Checked();
      }
    return false;
  }
  // A typed sheet's general counterparty taken from the rules, the sheet
  // saved with F2 and made operational from its state button.
  void postSheet(TBaseInvArtCDSFrame* sheet) {
    ASSERT_TRUE(ClickButton(sheet, QStringLiteral("btn_GenOpp")));
    ASSERT_EQ(sheet->GenOppTransCDS()->RecordCount(), 1) << "no general counterparty from the rule";
    Focus(sheet->GetDetGrid());
    Press(Qt::Key_F2);
    EXPECT_FALSE(sheet->InvArtParams().IsNewArt()) << "F2 did not save the sheet";
    TakeSaid();
    AnswerMessagesWith(mrYes);
    EXPECT_TRUE(ClickButton(sheet, QStringLiteral("btn_Operationalize")));
    AnswerMessagesWith(0);
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.contains(QString::fromUtf8(SInvArtToOperational))) << said.join(' ').toStdString();
    EXPECT_EQ(sheet->DynCDS->FieldByName(QStringLiteral("art_State"))->AsInteger(), 1) << "not operational";
  }
  // Sets a yes/no field of a dialog: its check box ticked, or "بله"
  // chosen in its list.
  bool setFlag(QWidget* window, const char* field) {
    return tick(window, field) || ChooseInField(window, field, QString::fromUtf8("بله"));
  }
  // A new sheet's warehouse (the first) and centre typed in its header,
  // then grid editing of its lines turned on.
  void typeHeader(TBaseCDSFrame* sheet, const char* stockField, const char* centreField, const QString& centre) {
    Focus(sheet->GetDetGrid());
    EXPECT_TRUE(TypeIntoField(sheet, stockField, QStringLiteral("1")));
    EXPECT_TRUE(TypeIntoField(sheet, centreField, centre));
    if (!sheet->btn_DetGridEdit->Down()) {
      ASSERT_TRUE(ClickButton(sheet, QStringLiteral("btn_DetGridEdit")));
    }
  }
  // A request of the kind the menu names, its header dialog taken as it
  // stands: `amount` of the goods asked for, saved with F2; the saved
  // line's key.
  int typeRequest(const char* kindCaption, const QString& goods, const QString& centre, const QString& amount) {
    TInvMenuItem* kind = nullptr;
    if (TMenuItem* m = Window()->MenuItem(QStringLiteral("mi_NewInvPreArts")))
      for (int i = 0; i < m->Count() && !kind; ++i)
        if (m->Items(i)->Caption() == QString::fromUtf8(kindCaption))
          kind = dynamic_cast<TInvMenuItem*>(m->Items(i));
    EXPECT_NE(kind, nullptr) << "no request kind " << kindCaption << " in the menu";
    if (!kind)
      return 0;
    Answer([](TCustomForm* f) { f->SetModalResult(mrOk); });
    kind->Click();
    Settle();
    auto* request = Screen<TInvPreArtCDSFrame>("TInvPreArtCDSFrame");
    EXPECT_NE(request, nullptr) << "the new request did not open";
    if (!request)
      return 0;
    typeHeader(request, "ipart_StockCode", "ipart_InvCenterCode", centre);
    typeCells(request->GetDetGrid(), {{"iptr_MatCode", goods, 0}, {"iptr_Amount", amount, 0}});
    Focus(request->GetDetGrid());
    Press(Qt::Key_F2);
    EXPECT_TRUE(TakeSaid().isEmpty());
    EXPECT_FALSE(request->PreArtParams().IsNewSheet()) << "F2 did not save the request";
    TOrvaCDS* requested = request->TransCDS();
    EXPECT_EQ(requested->RecordCount(), 1);
    requested->First();
    EXPECT_TRUE(requested->FieldByName(QStringLiteral("iptr_Confirmed"))->AsBoolean()) << "confirmed by its maker";
    return requested->FieldByName(QStringLiteral("iptr_Key"))->AsInteger();
  }
  // In the grid's current cell: its picker button.
  bool clickCellButton(TZfdDBGrid* grid) {
    QAction* dots = nullptr;
    for (QLineEdit* e : grid->findChildren<QLineEdit*>())
      for (QAction* a : e->actions())
        if (a->objectName() == QLatin1String("EditButton") && e->isVisible())
          dots = a;
    if (!dots)
      return false;
    Action(QStringLiteral("the cell's picker button"));
    dots->trigger();
    Settle();
    return true;
  }
  // In a grid: to a column by Tab.
  bool toColumn(TZfdDBGrid* grid, const char* field) {
    for (int i = 0; i < 64 && (!grid->SelectedField() || grid->SelectedField()->FieldName != QLatin1String(field));
         ++i) {
      Press(Qt::Key_Tab);
    }
    return grid->SelectedField() && grid->SelectedField()->FieldName == QLatin1String(field);
  }
  void typeInCell(const QString& text) {
    // The first key opens the cell's editor, which takes the rest.
    Type(text.left(1));
    if (text.size() > 1)
      Type(text.mid(1));
  }
};

TEST_P(InvPostingRoadTest, TheBooksOfAPostingAreMadeAndAReceiptPosts) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("accounts: stock, vendors and consumption");
  Choose(QStringLiteral("mi_AccTree"));
  auto* accounts = Screen<TAccTreeCDSFrame>("TAccTreeCDSFrame");
  ASSERT_NE(accounts, nullptr) << "the accounts tree did not open";
  struct Acc {
    const char* name;
    int parent;  // the group's index in this table, -1 the root
  } const chart[] = {{"دارايي", -1}, {"موجودي مواد و کالا", 0}, {"کالاي تجاري", 1},
                     {"بدهي", -1},   {"حسابهاي پرداختني", 3},   {"فروشندگان کالا", 4},
                     {"هزينه", -1},  {"هزينه مصرف", 6},         {"مصرف کالا", 7}};
  QStringList codes;
  for (const Acc& a : chart) {
    // The chart's third level is its last.
    const bool leaf = a.parent >= 0 && chart[a.parent].parent >= 0;
    codes << AddToTree(accounts->TreeFrame, accounts->dbg_Accs, "acc_Name", a.parent < 0 ? QString() : codes[a.parent],
                       QString::fromUtf8(a.name), leaf ? "acc_ChildrenDigitCount" : nullptr);
    ASSERT_FALSE(codes.last().isEmpty()) << a.name;
  }
  const QString stockAcc = codes[2], vendorAcc = codes[5], usageAcc = codes[8];
  EXPECT_TRUE(TakeSaid().isEmpty());

  ROAD_STEP("warehouses: a warehouse");
  Choose(QStringLiteral("mi_Stocks"));
  auto* stocks = Screen<TStocksCDSFrame>("TStocksCDSFrame");
  ASSERT_NE(stocks, nullptr) << "the warehouses did not open";
  {
    // The goods kept in it sell: the issue sheet's lines need it.
    const QStringList said = addRow(stocks->dbg_Stocks, [&](TCustomForm* dlg) {
      EXPECT_TRUE(TypeIntoField(dlg, "st_Name", QString::fromUtf8("انبار مرکزي")));
      EXPECT_TRUE(setFlag(dlg, "st_IsSellable")) << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
    });
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    ASSERT_FALSE(RowShowing(stocks->dbg_Stocks, QString::fromUtf8("انبار مرکزي")).isEmpty());
    EXPECT_TRUE(stocks->DynCDS->FieldByName(QStringLiteral("st_IsSellable"))->AsBoolean())
        << "the warehouse read again does not sell";
  }

  ROAD_STEP("posting patterns: a pattern and its stock account");
  Choose(QStringLiteral("mi_MatFinPats"));
  auto* pats = Screen<TMatFinPatsCDSFrame>("TMatFinPatsCDSFrame");
  ASSERT_NE(pats, nullptr) << "the posting patterns did not open";
  ASSERT_FALSE(AddByDialog(pats->dbg_Pats, "mfp_Name", QString::fromUtf8("کالاي تجاري")).isEmpty());
  {
    // Ins opens the new main account's dialog: the account's code, then
    // the kind's edit, which takes the number of its entry (0 the stock);
    // the dialog's save keeps the row.
    const QStringList said = addRow(pats->dbg_Stock, [&](TCustomForm* dlg) {
      EXPECT_TRUE(TypeIntoField(dlg, "mfpst_AccCode", stockAcc));
      EXPECT_TRUE(TypeIntoField(dlg, "mfpst_Kind", QStringLiteral("0")));
    });
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  }
  {
    const std::vector<QStringList> rows = GridRows(pats->dbg_Stock);
    ASSERT_EQ(rows.size(), 1u) << "the main account is not listed";
    EXPECT_TRUE(rows[0].contains(QString::fromUtf8("موجودي")) && rows[0].contains(stockAcc))
        << rows[0].join(' ').toStdString();
  }

  ROAD_STEP("units and goods: a goods item of the pattern");
  Choose(QStringLiteral("mi_Units"));
  auto* units = Screen<TAccUnitsCDSFrame>("TAccUnitsCDSFrame");
  ASSERT_NE(units, nullptr) << "the units did not open";
  Focus(units->dbg_List);
  Press(Qt::Key_Insert);
  toColumn(units->dbg_List, "ut_Name");
  typeInCell(QString::fromUtf8("عدد"));
  toColumn(units->dbg_List, "ut_FracCount");
  Press(Qt::Key_F2);
  Press(Qt::Key_Down);
  Press(Qt::Key_Return);
  Press(Qt::Key_S, Qt::ControlModifier);
  Press(Qt::Key_F5);
  EXPECT_TRUE(TakeSaid().isEmpty());
  units->window()->close();
  Settle();
  Choose(QStringLiteral("mi_MatTree"));
  auto* tree = Screen<TMatTreeCDSFrame>("TMatTreeCDSFrame");
  ASSERT_NE(tree, nullptr) << "the goods tree did not open";
  const QString goodsName = QString::fromUtf8("پيچ فولادي");
  {
    bool opened = false;
    Answer([&](TCustomForm* dlg) {
      opened = true;
      EXPECT_TRUE(TypeIntoField(dlg, "mat_Name", goodsName));
      EXPECT_TRUE(ChooseInField(dlg, "mat_CDC", QString::fromUtf8("فاقد زيرگروه")));
      EXPECT_TRUE(ChooseInField(dlg, "mat_UnitName", QString::fromUtf8("عدد")));
      EXPECT_TRUE(ChooseInField(dlg, "mat_IsService", QString::fromUtf8("كالا")));
      EXPECT_TRUE(TypeIntoField(dlg, "mat_FinPatCode", QStringLiteral("1")));
      EXPECT_TRUE(setFlag(dlg, "mat_IsSellable")) << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
      ConfirmDialog(dlg);
    });
    Focus(tree->dbg_Mats);
    Press(Qt::Key_Insert);
    EXPECT_TRUE(opened) << "Insert opened no dialog";
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  }
  const QStringList goodsRow = RowShowing(tree->dbg_Mats, goodsName);
  ASSERT_FALSE(goodsRow.isEmpty()) << "the goods item is not listed";
  QString goodsCode;
  for (const QString& cell : goodsRow)
    if (!cell.isEmpty() && cell.at(0).isDigit() && cell.size() > goodsCode.size())
      goodsCode = cell;

  ROAD_STEP("goods tree: the goods item kept in the warehouse");
  {
    bool opened = false;
    Answer([&](TCustomForm* f) {
      opened = true;
      auto* window = dynamic_cast<TFloatChildForm*>(f);
      auto* rels = window ? dynamic_cast<TMatStockCDSFrame*>(window->Frame) : nullptr;
      if (!rels) {
        ADD_FAILURE() << "not the goods' warehouses: " << f->ClassInfo()->Name.toStdString();
        return f->SetModalResult(mrCancel);
      }
      // The list opens in grid edit: the warehouse's code typed in a new row.
      EXPECT_TRUE(rels->btn_DetGridEdit->Down());
      const QStringList said = typeRow(rels->dbg_Detail, {{"mst_StockCode", QStringLiteral("1"), 0}});
      EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
      const std::vector<QStringList> rows = GridRows(rels->dbg_Detail);
      EXPECT_TRUE(rows.size() == 1u && rows[0].contains(QStringLiteral("1"))) << "the warehouse is not listed";
      f->close();
      Settle();
    });
    Focus(tree->dbg_Mats);
    Press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(opened) << "Ctrl+R opened no warehouses of the goods";
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  }

  ROAD_STEP("centre tree: the centre the goods come to and go from");
  Choose(QStringLiteral("mi_InvCenterTree"));
  auto* centres = Screen<TInvCenterTreeCDSFrame>("TInvCenterTreeCDSFrame");
  ASSERT_NE(centres, nullptr) << "the centre tree did not open";
  QString centreCode;
  {
    const QString centreName = QString::fromUtf8("کارگاه توليد");
    // A centre of goods lines has no subgroups.
    const QStringList said = addRow(centres->dbg_Centers, [&](TCustomForm* dlg) {
      EXPECT_TRUE(TypeIntoField(dlg, "ic_Name", centreName));
      EXPECT_TRUE(ChooseInField(dlg, "ic_CDC", QString::fromUtf8("فاقد زيرگروه")));
    });
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    const QStringList row = RowShowing(centres->dbg_Centers, centreName);
    ASSERT_FALSE(row.isEmpty()) << "the new centre is not listed";
    EXPECT_TRUE(row.contains(QString::fromUtf8("فاقد زيرگروه"))) << row.join(' ').toStdString();
    for (const QString& cell : row)
      if (!cell.isEmpty() && cell.at(0).isDigit() && cell.size() > centreCode.size())
        centreCode = cell;
  }

  ROAD_STEP("counterparty rules: the receipts' vendor, the issues' consumption");
  Choose(QStringLiteral("mi_InvArtDescRules"));
  auto* rules = Screen<TInvArtDescRulesCDSFrame>("TInvArtDescRulesCDSFrame");
  ASSERT_NE(rules, nullptr) << "the counterparty rules did not open";
  const struct {
    const char *name, *sheetClass;
    int classNumber;
    QString account;
  } ruleRows[] = {{"خريد کالا", "ورود", 0, vendorAcc}, {"مصرف کالا", "خروج", 1, usageAcc}};
  for (const auto& r : ruleRows) {
    // The list opens in grid edit: Insert adds the row, its dialog takes
    // the rest; the class's edit takes the number of its entry.
    const QStringList said = addRow(rules->dbg_InvArtDescRules, [&](TCustomForm* dlg) {
      EXPECT_TRUE(TypeIntoField(dlg, "iadr_Name", QString::fromUtf8(r.name)));
      EXPECT_TRUE(TypeIntoField(dlg, "iadr_InvArtClass", QString::number(r.classNumber)));
      EXPECT_TRUE(TypeIntoField(dlg, "iadr_AccCode", r.account));
    });
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  }
  {
    const std::vector<QStringList> rows = GridRows(rules->dbg_InvArtDescRules);
    ASSERT_EQ(rows.size(), 2u) << "each rule is a row of its own";
    for (const auto& r : ruleRows) {
      const QStringList row = RowShowing(rules->dbg_InvArtDescRules, QString::fromUtf8(r.name));
      EXPECT_TRUE(row.contains(QString::fromUtf8(r.sheetClass)) && row.contains(r.account))
          << r.name << ": " << row.join(' ').toStdString();
    }
  }
  EXPECT_TRUE(TakeSaid().isEmpty());

  ROAD_STEP("receipt: typed, saved and made operational");
  Choose(QString::fromUtf8("ورود كالا"));
  auto* receipt = Screen<TRcvInvArtCDSFrame>("TRcvInvArtCDSFrame");
  ASSERT_NE(receipt, nullptr) << "the new receipt did not open";
  // The lists opened above float over the main window: the user comes
  // back to it.
  Focus(receipt->GetDetGrid());
  EXPECT_TRUE(TypeIntoField(receipt, "iart_StockCode", QStringLiteral("1")));
  EXPECT_TRUE(TypeIntoField(receipt, "iart_InvCenterCode", centreCode));
  ASSERT_EQ(receipt->DynCDS->FieldByName(QStringLiteral("iart_StockCode"))->AsString(), QStringLiteral("1"))
      << "the warehouse typed is not the sheet's";
  // Four of the goods for 10,000 typed in the lines' grid.
  if (!receipt->btn_DetGridEdit->Down()) {
    ASSERT_TRUE(ClickButton(receipt, QStringLiteral("btn_DetGridEdit")));
  }
  typeCells(receipt->GetDetGrid(), {{"itr_MatCode", goodsCode, 0},
                                    {"itr_Amount", QStringLiteral("4"), 0},
                                    {"itr_Price", QStringLiteral("10000"), 0}});
  {
    TOrvaCDS* line = receipt->InHandTransesCDS();
    EXPECT_EQ(line->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency(), Currency(4)) << "the amount typed";
    EXPECT_EQ(line->FieldByName(QStringLiteral("itr_Price"))->AsCurrency(), Currency(10000))
        << "the amount of money typed";
  }
  ASSERT_NO_FATAL_FAILURE(postSheet(receipt));
  expectSheetDialogsFit(receipt);

  if (Section("receipt: its voucher balanced")) {
    ASSERT_TRUE(ClickButton(receipt, QStringLiteral("btn_View")));
    Settle();
    auto* voucher = Screen<TSingleArtFrame>("TSingleArtFrame");
    ASSERT_NE(voucher, nullptr) << "the receipt's voucher did not open";
    {
      TClientDataSet* vlines = voucher->GetDetCDS();
      ASSERT_NE(vlines, nullptr);
      Currency deb, cre;
      QStringList shown;
      for (vlines->First(); !vlines->Eof(); vlines->Next()) {
        deb += vlines->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency();
        cre += vlines->FieldByName(QStringLiteral("tr_Cre"))->AsCurrency();
        shown << vlines->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency().toString() + QLatin1Char('/') +
                     vlines->FieldByName(QStringLiteral("tr_Cre"))->AsCurrency().toString();
      }
      // The stock line's debit against the vendor's credit.
      EXPECT_EQ(deb, Currency(10000)) << shown.join(' ').toStdString();
      EXPECT_EQ(cre, Currency(10000)) << shown.join(' ').toStdString();
      EXPECT_TRUE(shown.contains(QStringLiteral("10000/0")) && shown.contains(QStringLiteral("0/10000")))
          << shown.join(' ').toStdString();
    }
    {
      // What the user sees: the inventory voucher under its own caption,
      // the goods on the stock account's line and the vendor's credit
      // below it, each amount as the grid draws it.
      const QString caption = voucher->TChildFrame::Caption();
      EXPECT_TRUE(caption.contains(QString::fromUtf8("سند انبار"))) << caption.toStdString();
      TZfdDBGrid* grid = voucher->GetDetGrid();
      ASSERT_NE(grid, nullptr) << "the voucher shows no lines";
      const QString amount = QStringLiteral("10,000");
      const std::vector<QStringList> rows = GridRows(grid);
      ASSERT_EQ(rows.size(), 2u) << "the stock line and the vendor's line";
      const QStringList stockRow = RowShowing(grid, stockAcc), vendorRow = RowShowing(grid, vendorAcc);
      EXPECT_TRUE(stockRow.contains(goodsName) && stockRow.contains(amount)) << stockRow.join(' ').toStdString();
      EXPECT_TRUE(vendorRow.contains(amount) && !vendorRow.contains(goodsName)) << vendorRow.join(' ').toStdString();
    }
    EXPECT_TRUE(ClickButton(voucher, QStringLiteral("btn_Close")));
    TakeSaid();
  }

  if (Section("receipt: the saved sheet printed")) {
    const QString text = PrintedText(QStringLiteral("receipt.pdf"), [&] {
      Focus(receipt->GetDetGrid());
      EXPECT_TRUE(ClickButton(receipt, QStringLiteral("btn_Print")));
    });
    if (!text.isNull()) {
      const auto same = [](const QString& t) {
        return SameLetters(t).normalized(QString::NormalizationForm_KC).remove(QLatin1Char(' '));
      };
      for (const QString& shown : {goodsName, QString::fromUtf8("انبار مرکزي")})
        EXPECT_TRUE(same(text).contains(same(shown))) << shown.toStdString() << "\n" << text.toStdString();
    }
  }

  ROAD_STEP("issue: one of the goods, saved and made operational");
  Choose(QString::fromUtf8("خروج كالا"));
  auto* issue = Screen<TExtInvArtCDSFrame>("TExtInvArtCDSFrame");
  ASSERT_NE(issue, nullptr) << "the new issue did not open";
  ASSERT_NO_FATAL_FAILURE(typeHeader(issue, "iart_StockCode", "iart_InvCenterCode", centreCode));
  typeCells(issue->GetDetGrid(), {{"itr_MatCode", goodsCode, 0}, {"itr_Amount", QStringLiteral("1"), 0}});
  {
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    TOrvaCDS* line = issue->InHandTransesCDS();
    ASSERT_EQ(line->FieldByName(QStringLiteral("itr_MatCode"))->AsString(), goodsCode) << "the goods item typed";
    EXPECT_EQ(line->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency(), Currency(1)) << "the amount typed";
  }
  ASSERT_NO_FATAL_FAILURE(postSheet(issue));
  expectSheetDialogsFit(issue);
  // The issue's free counterparty lines from their button, in the grid of
  // their shipped form.
  {
    bool shown = false;
    Answer([&](TCustomForm* f) {
      shown = true;
      road::ExpectDialogFits(f, Window(), {});
      TFreeOppTransesCDSFrame* frame = nullptr;
      for (QWidget* w : f->findChildren<QWidget*>())
        if (auto* found = dynamic_cast<TFreeOppTransesCDSFrame*>(w))
          frame = found;
      EXPECT_TRUE(frame && frame->FreeLinesGrid() && frame->FreeLinesGrid()->isVisible())
          << "the free lines show no grid";
      f->SetModalResult(mrCancel);
    });
    EXPECT_TRUE(ClickButton(issue, QStringLiteral("btn_FreeOpp")));
    Settle();
    if (!shown)
      DropAnswers();
    EXPECT_TRUE(shown) << "the free lines did not open";
  }
  {
    // The engine prices the one issued at the receipt's average: 10,000
    // for four.
    TOrvaCDS* line = issue->InHandTransesCDS();
    line->First();
    EXPECT_EQ(line->FieldByName(QStringLiteral("itr_Price"))->AsCurrency(), Currency(2500))
        << "the issue's line as read back";
  }

  ROAD_STEP("issue: its line's trace tree from the lines' view menu");
  {
    TOrvaCDS* line = issue->InHandTransesCDS();
    line->First();
    const int lineKey = line->FieldByName(QStringLiteral("itr_Key"))->AsInteger();
    Focus(issue->GetDetGrid());
    ASSERT_TRUE(ChooseFromDropDown(issue, QStringLiteral("btn_DetView"), QStringLiteral("mi_InvTransTree")));
    Settle();
    auto* tree = Screen<TInvTransTreeFrame>("TInvTransTreeFrame");
    ASSERT_NE(tree, nullptr) << "the trace tree did not open";
    EXPECT_TRUE(tree->Floating);
    ASSERT_NE(tree->RootNode(), nullptr);
    EXPECT_EQ(tree->RootNode()->LineKey, lineKey) << "a line that changes none is its own root";
    EXPECT_EQ(tree->trv_Main->Items()->Count(), 1);
    EXPECT_TRUE(tree->lbl_Mat->Caption().contains(goodsName)) << tree->lbl_Mat->Caption().toStdString();
    EXPECT_EQ(tree->lbl_Price->Caption().remove(QChar(0x200F)).remove(QLatin1Char(',')), QStringLiteral("2500"));
    EXPECT_EQ(tree->lbl_State->Caption(), ArtStateName(1));
    QPointer<QWidget> alive(tree);
    Focus(tree->trv_Main);
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(alive.isNull()) << "Esc closes the tree";
    TakeSaid();
  }

  ROAD_STEP("issue: the same line seen from the sales side");
  {
    TOrvaCDS* line = issue->InHandTransesCDS();
    line->First();
    const int lineKey = line->FieldByName(QStringLiteral("itr_Key"))->AsInteger();
    Focus(issue->GetDetGrid());
    ASSERT_TRUE(ChooseFromDropDown(issue, QStringLiteral("btn_DetView"), QStringLiteral("mi_SalesTransTree")));
    Settle();
    auto* tree = Screen<TSalesTransTreeFrame>("TSalesTransTreeFrame");
    ASSERT_NE(tree, nullptr) << "the sales-view tree did not open";
    EXPECT_TRUE(tree->Floating);
    EXPECT_EQ(tree->Caption(), QString::fromUtf8(SSalesTransTreeCaption));
    // No request behind the issue: the line under the two placeholders.
    EXPECT_EQ(tree->trv_Main->Items()->Count(), 3);
    ASSERT_NE(tree->SelectedNode(), nullptr);
    EXPECT_EQ(tree->SelectedNode()->Key, lineKey);
    EXPECT_EQ(tree->SelectedNode()->NodeKind, SalesTree::nkInvLine);
    QPointer<QWidget> alive(tree);
    Focus(tree->trv_Main);
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(alive.isNull()) << "Esc closes the sales-view tree";
    TakeSaid();
  }

  ROAD_STEP("a receipt of a picked kind: its free counterparty lines by their keys");
  // «برگههاي انبار جديد» → «ساير انواع ورود» → «با نوع دلخواه...»: the
  // receipt kinds' list, its first kind taken with Enter.
  bool picked = false;
  AnswerFirstInPicker(QStringLiteral("iak_Key"), picked);
  Choose(QStringLiteral("mi_NewInvRcv_Custom"));
  EXPECT_TRUE(picked) << "no receipt kind picker";
  auto* other = Screen<TRcvInvArtCDSFrame>("TRcvInvArtCDSFrame");
  ASSERT_NE(other, nullptr) << "the receipt of the picked kind did not open";
  ASSERT_NE(other, receipt) << "the receipt of the picked kind did not open";
  ASSERT_TRUE(other->InvArtParams().IsNewArt());
  // Lines come after the warehouse.
  Focus(other->GetDetGrid());
  EXPECT_TRUE(TypeIntoField(other, "iart_StockCode", QStringLiteral("1")));
  other->pc_Details->SetActivePage(other->ts_FreeTranses);
  Settle();
  TZfdDBGrid* freeGrid = other->FreeLinesGrid();
  ASSERT_NE(freeGrid, nullptr) << "the free lines have no grid";
  TClientDataSet* free = other->FreeOppTransesCDS();
  EXPECT_TRUE(other->btn_FTGridEdit->Down()) << "the free lines open in grid editing";
  // Insert adds a row the grid takes typing in, without a dialog.
  const struct {
    QString account;
    const char *side, *amount, *desc;
  } freeLines[] = {{vendorAcc, "tr_Deb", "500", "pay"},
                   {usageAcc, "tr_Cre", "300", "fee one"},
                   {usageAcc, "tr_Cre", "200", "fee two"}};
  for (const auto& l : freeLines) {
    // Back to the row's first cell with Shift+Tab: a Tab past the last
    // cell of a new row would leave the row.
    Focus(freeGrid);
    for (int i = 0;
         i < 8 && freeGrid->SelectedField() && freeGrid->SelectedField()->FieldName != QLatin1String("tr_AccCode"); ++i)
      Press(Qt::Key_Tab, Qt::ShiftModifier);
    typeCells(freeGrid, {{"tr_AccCode", l.account, 0},
                         {l.side, QString::fromLatin1(l.amount), 0},
                         {"tr_Desc", QString::fromLatin1(l.desc), 0}});
  }
  Focus(freeGrid);
  Press(Qt::Key_Up);
  EXPECT_EQ(free->RecordCount(), 3) << "the rows typed after Insert";
  EXPECT_TRUE(TakeSaid().isEmpty());
  // The dialogs of the keys, each seen and cancelled.
  QStringList opened;
  const auto expectDialog = [&](const char* what, int key, Qt::KeyboardModifiers mods, const char* dialogClass) {
    opened.clear();
    Answer([&](TCustomForm* f) {
      opened << f->ClassInfo()->Name;
      f->SetModalResult(mrCancel);
    });
    Focus(freeGrid);
    Press(key, mods);
    if (opened.isEmpty())
      DropAnswers();
    EXPECT_TRUE(opened.size() == 1 && (!dialogClass || opened[0] == QLatin1String(dialogClass)))
        << what << ": " << opened.join(' ').toStdString();
  };
  expectDialog("Shift+Enter: the free line's dialog", Qt::Key_Return, Qt::ShiftModifier, nullptr);
  const QString lineDialog = opened.value(0);
  // That dialog on its shipped form fits the main window.
  EXPECT_TRUE(dialogFits(
      [&] {
        Focus(freeGrid);
        Press(Qt::Key_Return, Qt::ShiftModifier);
      },
      {"tr_AccCode", "tr_Deb", "tr_Cre", "tr_Desc"}));
  expectDialog("Ctrl+G: the jump", Qt::Key_G, Qt::ControlModifier, "TRecNumLocateDlg");
  // Enter is the grid's own while it edits in place; with grid editing off
  // it opens the line's dialog.
  Focus(freeGrid);
  Press(Qt::Key_Return);
  Settle();
  EXPECT_TRUE(Unexpected.isEmpty()) << "Enter in grid editing opened " << Unexpected.join(' ').toStdString();
  ASSERT_TRUE(ClickButton(other, QStringLiteral("btn_FTGridEdit")));
  EXPECT_FALSE(other->btn_FTGridEdit->Down());
  expectDialog("Enter without grid editing", Qt::Key_Return, Qt::NoModifier, nullptr);
  EXPECT_EQ(opened.value(0), lineDialog);
  // Ctrl+F searches the descriptions from the first line, F3 goes on.
  free->First();
  Focus(freeGrid);
  ASSERT_TRUE(toColumn(freeGrid, "tr_Desc"));
  Answer([&](TCustomForm* f) {
    auto* d = dynamic_cast<TSearchDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not the search: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    d->edt_SearchStr->SetText(QStringLiteral("fee"));
    f->SetModalResult(mrOk);
  });
  Press(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(free->FieldByName(QStringLiteral("tr_Desc"))->AsString(), QStringLiteral("fee one"));
  Press(Qt::Key_F3);
  EXPECT_EQ(free->FieldByName(QStringLiteral("tr_Desc"))->AsString(), QStringLiteral("fee two"));
  // Ctrl+Del takes the current line away once asked.
  AnswerMessagesWith(mrYes);
  Press(Qt::Key_Delete, Qt::ControlModifier);
  AnswerMessagesWith(0);
  EXPECT_EQ(TakeSaid(), QStringList{QString::fromUtf8(SDocConfirmDeleteLine)});
  EXPECT_EQ(free->RecordCount(), 2);
  EXPECT_FALSE(free->Locate(QStringLiteral("tr_Desc"), QStringLiteral("fee two"), {}));
  EXPECT_TRUE(other->CancelUpdates(true));

  ROAD_STEP("a goods request: typed in its editor and saved");
  // The request kind whose lines deliver sold goods, the issue's own kind
  // of line.
  const int requestLine = typeRequest("درخواست تحويل كالاي فروخته شده", goodsCode, centreCode, QStringLiteral("2"));
  ASSERT_GT(requestLine, 0);

  ROAD_STEP("an issue line linked to the request through its picker");
  Choose(QString::fromUtf8("خروج كالا"));
  auto* linked = Screen<TExtInvArtCDSFrame>("TExtInvArtCDSFrame");
  ASSERT_NE(linked, nullptr);
  ASSERT_NE(linked, issue) << "the new issue did not open";
  ASSERT_NO_FATAL_FAILURE(typeHeader(linked, "iart_StockCode", "iart_InvCenterCode", centreCode));
  // A new line; in its request cell the request's number typed and the
  // cell's button clicked: the request lines' list, its line taken with
  // Enter. The line's one deliverable part (no temporary receipt) is
  // taken without the chooser.
  TZfdDBGrid* lines = linked->GetDetGrid();
  Focus(lines);
  Press(Qt::Key_Insert);
  ASSERT_TRUE(toColumn(lines, "itr_InvPreTransSeriesNum"));
  bool requestPicked = false;
  AnswerFirstInPicker(QStringLiteral("iptr_Key"), requestPicked);
  Type(QStringLiteral("1"));
  ASSERT_TRUE(clickCellButton(lines)) << "the request cell shows no picker button";
  EXPECT_TRUE(requestPicked) << "the request lines' list did not offer the request";
  EXPECT_TRUE(TakeSaid().isEmpty());
  {
    TOrvaCDS* line = linked->InHandTransesCDS();
    EXPECT_EQ(line->FieldByName(QStringLiteral("itr_InvPreTransKey"))->AsInteger(), requestLine);
    EXPECT_EQ(line->FieldByName(QStringLiteral("itr_MatCode"))->AsString(), goodsCode);
    EXPECT_EQ(line->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency(), Currency(2)) << "the request's remainder";
    EXPECT_EQ(line->FieldByName(QStringLiteral("itr_TransKind"))->AsInteger(), 6);
  }
  // Saved with F2 and read back linked.
  Focus(lines);
  Press(Qt::Key_F2);
  EXPECT_FALSE(linked->InvArtParams().IsNewArt()) << "F2 did not save the issue";
  TakeSaid();
  {
    TOrvaCDS* line = linked->InHandTransesCDS();
    ASSERT_EQ(line->RecordCount(), 1);
    line->First();
    EXPECT_EQ(line->FieldByName(QStringLiteral("itr_InvPreTransKey"))->AsInteger(), requestLine);
    EXPECT_EQ(line->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency(), Currency(2));
  }

  ROAD_STEP("opening stock: a new sheet of the warehouse takes its goods at once");
  Choose(QStringLiteral("mi_NewInvOpenning"));
  auto* opening = Screen<TOpenningInvArtCDSFrame>("TOpenningInvArtCDSFrame");
  ASSERT_NE(opening, nullptr) << "the new opening sheet did not open";
  Focus(opening->GetDetGrid());
  EXPECT_TRUE(TypeIntoField(opening, "iart_StockCode", QStringLiteral("1")));
  TakeSaid();
  {
    // Saved first on the user's yes, then the dialog's description as it
    // opens: every goods item of the sheet's warehouse.
    bool asked = false;
    AnswerWithOK(QString::fromUtf8(SOpenningMultiMatCaption), asked);
    ASSERT_NE(opening->mi_ImportMultiMat, nullptr);
    ASSERT_TRUE(opening->mi_ImportMultiMat->Visible() && opening->mi_ImportMultiMat->Enabled());
    opening->mi_ImportMultiMat->Click();
    Settle();
    EXPECT_TRUE(asked) << "the many-goods dialog did not open";
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.contains(FormatV(QString::fromUtf8(SOpenningMultiMatAdded), 1))) << said.join(' ').toStdString();
  }
  EXPECT_FALSE(opening->InvArtParams().IsNewArt()) << "the sheet was not saved before the fill";
  {
    TOrvaCDS* lines = opening->InHandTransesCDS();
    ASSERT_EQ(lines->RecordCount(), 1) << "the editor does not show the added line";
    lines->First();
    EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_MatCode"))->AsString(), goodsCode);
    EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_TransKind"))->AsInteger(), 37);
  }

  ROAD_STEP("a purchase request for five of the goods");
  const int purchaseLine = typeRequest("درخواست خريد (تهيه يا تامين) كالا", goodsCode, centreCode, QStringLiteral("5"));
  ASSERT_GT(purchaseLine, 0);

  ROAD_STEP("a temporary receipt: its line from the purchase request, saved, inspected in part, written to a file");
  Choose(QStringLiteral("mi_NewInvQrtArt"));
  auto* qrt = Screen<TInvQrtArtCDSFrame>("TInvQrtArtCDSFrame");
  ASSERT_NE(qrt, nullptr) << "the new temporary receipt did not open";
  ASSERT_NO_FATAL_FAILURE(typeHeader(qrt, "iqart_StockCode", "iqart_InvCenterCode", centreCode));
  {
    // A new line; in its request cell the request's number typed and the
    // cell's button clicked: the request lines' list, its line taken with
    // Enter, gives the line its goods and what is left of the request.
    TZfdDBGrid* grid = qrt->GetDetGrid();
    Focus(grid);
    Press(Qt::Key_Insert);
    ASSERT_TRUE(toColumn(grid, "iqtr_InvPreArtSeriesNum"));
    bool picked = false;
    AnswerFirstInPicker(QStringLiteral("iptr_Key"), picked);
    Type(QStringLiteral("1"));
    ASSERT_TRUE(clickCellButton(grid)) << "the request cell shows no picker button";
    EXPECT_TRUE(picked) << "the request lines' list did not offer the purchase request";
    EXPECT_TRUE(TakeSaid().isEmpty());
    TClientDataSet* line = qrt->LinesCDS();
    EXPECT_EQ(line->FieldByName(QStringLiteral("iqtr_InvPreTransKey"))->AsInteger(), purchaseLine);
    EXPECT_EQ(line->FieldByName(QStringLiteral("iqtr_MatCode"))->AsString(), goodsCode);
    EXPECT_EQ(line->FieldByName(QStringLiteral("iqtr_Amount"))->AsCurrency(), Currency(5)) << "the request's remainder";
  }
  Focus(qrt->GetDetGrid());
  Press(Qt::Key_F2);
  EXPECT_TRUE(TakeSaid().isEmpty());
  ASSERT_FALSE(qrt->QrtParams().IsNewArt()) << "F2 did not save the temporary receipt";
  if (!qrt->IsEditing()) {
    Focus(qrt->GetDetGrid());
    Press(Qt::Key_F9);
  }
  ASSERT_TRUE(qrt->IsEditing()) << "F9 did not open the sheet for changes";
  {
    // Two of the five confirmed, three rejected: the line splits.
    bool inspected = false;
    Answer([&inspected](TCustomForm* f) {
      auto* d = dynamic_cast<TInvQrtInspectInfDlg*>(f);
      if (!d) {
        ADD_FAILURE() << "not the inspection dialog: " << f->ClassInfo()->Name.toStdString();
        return f->SetModalResult(mrCancel);
      }
      inspected = true;
      d->edt_ConfirmedAmount->SetAsCurrency(Currency(2));
      d->edt_RejectedAmount->SetAsCurrency(Currency(3));
      f->SetModalResult(mrOk);
    });
    AnswerMessagesWith(mrYes);
    ASSERT_TRUE(ClickButton(qrt, QStringLiteral("btn_Inspect")));
    AnswerMessagesWith(0);
    Settle();
    EXPECT_TRUE(inspected) << "the inspection dialog did not open";
    TakeSaid();
  }
  Focus(qrt->GetDetGrid());
  Press(Qt::Key_F2);
  EXPECT_TRUE(TakeSaid().isEmpty());
  {
    TClientDataSet* lines = qrt->LinesCDS();
    std::map<int, Currency> byState;
    for (lines->First(); !lines->Eof(); lines->Next())
      byState[lines->FieldByName(QStringLiteral("iqtr_State"))->AsInteger()] +=
          lines->FieldByName(QStringLiteral("iqtr_Amount"))->AsCurrency();
    EXPECT_EQ(byState, (std::map<int, Currency>{{1, Currency(2)}, {2, Currency(3)}}))
        << "two confirmed and three rejected, read back";
  }
  {
    // The save menu serves a sheet open for changes.
    if (!qrt->IsEditing()) {
      Focus(qrt->GetDetGrid());
      Press(Qt::Key_F9);
    }
    const QString file = testkit::tempDir() + QStringLiteral("/road-qrt-vq.xml");
    QFile::remove(file);
    AnswerFile(file);
    EXPECT_TRUE(ChooseFromDropDown(qrt, QStringLiteral("btn_ApplyUpdates"), QStringLiteral("mi_SaveEAR")));
    Settle();
    TakeSaid();
    TDOMDocument doc;
    ASSERT_TRUE(doc.load(file)) << "the exchange file was not written";
    EXPECT_EQ(doc.documentElement().selectNodes(QStringLiteral("_FInvQrtTrans")).size(), 2u);
  }
  EXPECT_TRUE(qrt->CancelUpdates(true));

  ROAD_STEP("a receipt line takes the request's confirmed temporary receipt from the dispatch chooser");
  Choose(QString::fromUtf8("ورود كالا"));
  auto* taking = Screen<TRcvInvArtCDSFrame>("TRcvInvArtCDSFrame");
  ASSERT_NE(taking, nullptr);
  ASSERT_TRUE(taking->InvArtParams().IsNewArt()) << "the new receipt did not open";
  ASSERT_NO_FATAL_FAILURE(typeHeader(taking, "iart_StockCode", "iart_InvCenterCode", centreCode));
  {
    TZfdDBGrid* grid = taking->GetDetGrid();
    Focus(grid);
    Press(Qt::Key_Insert);
    ASSERT_TRUE(toColumn(grid, "itr_InvPreTransSeriesNum"));
    bool picked = false;
    AnswerFirstInPicker(QStringLiteral("iptr_Key"), picked);
    // The request's two parts: the confirmed temporary receipt's 2 first,
    // then the 3 no temporary receipt covers; the first taken with Enter.
    QStringList parts;
    Answer([&parts](TCustomForm* f) {
      auto* window = dynamic_cast<TFloatChildForm*>(f);
      auto* chooser = window ? dynamic_cast<TDispatchInvPreDlg*>(window->Frame) : nullptr;
      if (!chooser) {
        ADD_FAILURE() << "not the dispatch chooser: " << f->ClassInfo()->Name.toStdString();
        return f->SetModalResult(mrCancel);
      }
      TDataSet* rows = chooser->DynCDS.get();
      for (rows->First(); !rows->Eof(); rows->Next())
        parts << QStringLiteral("%1:%2")
                     .arg(rows->FieldByName(QStringLiteral("itr_DispatchSrc"))->AsInteger())
                     .arg(rows->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency().toDouble());
      rows->First();
      quint16 enter = 13;
      chooser->FrameKeyDown(enter, 0);
    });
    Type(QStringLiteral("1"));
    ASSERT_TRUE(clickCellButton(grid)) << "the request cell shows no picker button";
    EXPECT_TRUE(picked) << "the request lines' list did not offer the purchase request";
    EXPECT_EQ(parts, QStringList({QStringLiteral("1:2"), QStringLiteral("0:3")}));
    EXPECT_TRUE(TakeSaid().isEmpty());
  }
  Focus(taking->GetDetGrid());
  Press(Qt::Key_F2);
  EXPECT_FALSE(taking->InvArtParams().IsNewArt()) << "F2 did not save the receipt";
  TakeSaid();
  {
    TOrvaCDS* line = taking->InHandTransesCDS();
    ASSERT_EQ(line->RecordCount(), 1);
    line->First();
    EXPECT_EQ(line->FieldByName(QStringLiteral("itr_InvPreTransKey"))->AsInteger(), purchaseLine);
    EXPECT_GT(line->FieldByName(QStringLiteral("itr_InvQrtTransKey"))->AsInteger(), 0) << "not linked to the receipt";
    EXPECT_EQ(line->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency(), Currency(2));
  }

  ROAD_STEP("closing stock: the generator makes the sheet of what the operational sheets left");
  // The receipt of 4 for 10,000 and the issue of 1 for 2,500 are the
  // operational sheets: 3 for 7,500 are left; the other sheets are drafts.
  const QString closingDesc = QString::fromUtf8("موجودي پايان سال");
  bool headerTyped = false;
  QString summary, report;
  AnswerClosingHeader(closingDesc, usageAcc, headerTyped, summary);
  Answer([&](TCustomForm* f) {
    auto* d = dynamic_cast<TGeneratedInvArtsDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not the report of the sheets made: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    EXPECT_EQ(SameLetters(d->Caption()), SameLetters(QString::fromUtf8(SGeneratedInvArtsTitle)));
    report = d->mm_Text->GetText();
    f->SetModalResult(mrOk);
  });
  Choose(QStringLiteral("mi_NewInvClosing"));
  EXPECT_TRUE(headerTyped && !summary.isEmpty()) << "the header or the confirmation did not come";
  // One sheet, the first of its series.
  EXPECT_EQ(SameLetters(report).count(SameLetters(QString::fromUtf8("سري برگه: 1"))), 1) << report.toStdString();
  EXPECT_TRUE(SameLetters(report).contains(SameLetters(QString::fromUtf8("شماره برگه: 1")))) << report.toStdString();
  EXPECT_TRUE(TakeSaid().isEmpty());

  ROAD_STEP("closing stock: the sheet made, opened from the closing sheets' picker");
  bool offered = false;
  Answer([this, &offered](TCustomForm* f) {
    auto* d = dynamic_cast<TInvArtSelectDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not the sheet picker: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    offered = d->btn_OK->Enabled();
    if (!offered)
      return f->SetModalResult(mrCancel);
    Action(QStringLiteral("the picker's OK"));
    inputsim::MouseClick(d->btn_OK);
    Settle();
  });
  Choose(QStringLiteral("mi_InvClosing"));
  ASSERT_TRUE(offered) << "the closing sheets' picker offered no sheet";
  auto* closing = Screen<TClosingInvArtCDSFrame>("TClosingInvArtCDSFrame");
  ASSERT_NE(closing, nullptr) << "the closing sheet did not open";
  EXPECT_EQ(closing->DynCDS->FieldByName(QStringLiteral("art_Desc"))->AsString(), closingDesc);
  {
    TOrvaCDS* line = closing->InHandTransesCDS();
    ASSERT_EQ(line->RecordCount(), 1);
    line->First();
    EXPECT_EQ(line->FieldByName(QStringLiteral("itr_MatCode"))->AsString(), goodsCode);
    EXPECT_EQ(line->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency(), Currency(3));
    EXPECT_EQ(line->FieldByName(QStringLiteral("itr_Price"))->AsCurrency(), Currency(7500));
    // The closing screen shows quantities only: the amount in its unit and
    // the line's description, the sheet's.
    const QStringList row = RowShowing(closing->GetDetGrid(), goodsCode);
    EXPECT_TRUE(row.contains(QStringLiteral("3/0")) && row.contains(closingDesc)) << row.join(' ').toStdString();
  }
  TakeSaid();
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(InvPostingRoadTest);
