// The payroll field definitions on a fresh system, in local mode and over
// the server: after the login the user opens the personnel fields from the
// main window's menu, enters their edit mode with F9 and adds a currency
// field in its dialog (numbered 1), which the client's definitions hold at
// once; adds an amount in a chosen currency whose currency field is picked
// through the dialog's ellipsis; leaves the edit mode; and opens the other
// three kinds' screens.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "payroll/definitions/ui/WBaseFieldDefCDSFrame.h"
#include "payroll/definitions/ui/WFieldSelDlg.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/tests/InputSim.h"

namespace {

// The numbers 1 and 2 looked up below hold only if no personnel field exists when the test starts.
// OwnServerSystem() is not overridden here, so over the server a road that defined personnel
// fields earlier in the same system would shift them.
class PayrollFieldDefsRoadTest : public road::TRoadBothWaysTest {
 protected:
  // The shown edit of a field in a dialog.
  static TZfdDBEdit* shownFieldEdit(QWidget* window, const char* field) {
    // The first visible match wins: a hidden edit bound to the same field is passed over, and null
    // means the dialog shows no such field.
    for (QWidget* w : window->findChildren<QWidget*>())
      if (auto* e = dynamic_cast<TZfdDBEdit*>(w); e && e->isVisible() && e->FieldName() == QLatin1String(field))
        return e;
    return nullptr;
  }
};

TEST_P(PayrollFieldDefsRoadTest, PersonnelFieldsInTheirEditModeAndTheOtherKindsScreens) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  // Drops whatever the login said, so that the later checks for an empty TakeSaid() concern this
  // test's own steps.
  TakeSaid();

  ROAD_STEP("personnel fields: the screen from the menu, F9");
  Choose(QStringLiteral("mi_WFixDef"));
  auto* fields = Screen<TWFixFieldDefCDSFrame>("TWFixFieldDefCDSFrame");
  ASSERT_NE(fields, nullptr) << "the personnel fields did not open";
  EXPECT_FALSE(fields->InEditMode());
  // A title starting with fd_ would be a raw field name, that is, a column left without a caption.
  for (const QString& title : GridTitles(fields->dbg_List))
    EXPECT_FALSE(title.startsWith(QStringLiteral("fd_"))) << title.toStdString();
  Focus(fields->dbg_List);
  Press(Qt::Key_F9);
  ASSERT_TRUE(fields->InEditMode()) << TakeSaid().join(' ').toStdString();

  ROAD_STEP("personnel fields: a currency field through its dialog");
  const QString currency = QString::fromUtf8("ارز حقوق");
  bool typed = false;
  // The handler is set before the key press that opens the dialog. It writes to locals by
  // reference, and typed stays false if no dialog comes or if either field refuses its value; the
  // && skips the type once the name has failed.
  Answer([&](TCustomForm* dlg) {
    typed = TypeIntoField(dlg, "fd_Name", currency) &&
            ChooseInField(dlg, "fd_DataType", QString::fromUtf8("واحد پول (ارز)"));
    EXPECT_TRUE(typed) << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
    ConfirmDialog(dlg);
  });
  Focus(fields->dbg_List);
  Press(Qt::Key_Insert);
  EXPECT_TRUE(typed) << "Insert opened no dialog";
  EXPECT_TRUE(TakeSaid().isEmpty());
  const QStringList row = RowShowing(fields->dbg_List, currency);
  ASSERT_FALSE(row.isEmpty()) << "the field typed is not in the list";
  // The list's contains() compares whole cells, so a cell reading 10 or 21 would not pass for the
  // number 1.
  EXPECT_TRUE(row.contains(QStringLiteral("1"))) << row.join(' ').toStdString();

  const TWFieldDef* def = WCltFieldMngrs().Fix.FindByNum(1);
  ASSERT_NE(def, nullptr) << "the client's definitions lack the new field";
  EXPECT_EQ(def->DataType, wdtCurrUnit);
  // The key is kept, not the number, because the amount field's link to its currency is compared
  // by key at the end.
  const int currencyKey = def->Key;

  ROAD_STEP("personnel fields: an amount whose currency field is picked by the ellipsis");
  const QString amount = QString::fromUtf8("حقوق ارزي");
  bool picked = false, shown = false;
  QString shownName;
  // Two answers are queued in the order their windows open: this one for the field's dialog, the
  // next for the picker that opens while this one is still running. The type is chosen before the
  // currency edit is examined, since whether that edit is enabled depends on it. A failed ASSERT
  // leaves only the handler, not the test, and picked and shown then stay false.
  Answer([&](TCustomForm* dlg) {
    EXPECT_TRUE(TypeIntoField(dlg, "fd_Name", amount) &&
                ChooseInField(dlg, "fd_DataType", QString::fromUtf8("مبلغ (بر حسب واحد پول دلخواه)")))
        << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
    TZfdDBEdit* edit = shownFieldEdit(dlg, "fd_CurrUnitFieldNumName");
    ASSERT_NE(edit, nullptr) << "no currency field; shown: " << ShownFields(dlg).join(' ').toStdString();
    EXPECT_TRUE(edit->Enabled()) << "the currency field is closed to an amount in a chosen currency";
    ASSERT_NE(edit->EllipsisBtn(), nullptr) << "the currency field has no ellipsis";
    Focus(edit);
    Action(QStringLiteral("the currency field's ellipsis"));
    inputsim::MouseClick(edit->EllipsisBtn());
    Settle();
    // Read once the picker has closed and before the dialog is confirmed, while the edit is still
    // on show.
    shownName = edit->text();
    shown = shownName.contains(currency);
    ConfirmDialog(dlg);
  });
  Answer([&](TCustomForm* form) {
    auto* picker = dynamic_cast<TWFieldSelDlg*>(form);
    if (!picker) {
      ADD_FAILURE() << "not the field picker: " << form->ClassInfo()->Name.toStdString();
      // A form of another class is still closed, so that the failure is reported without leaving a
      // modal window open.
      form->SetModalResult(mrCancel);
      return;
    }
    // Brings the result list up to date before it is counted; the count of 1 then guards the
    // access to item 0.
    picker->RunPendingSearch();
    // Only the currency fields are offered: the one defined above.
    ASSERT_EQ(picker->lb_Res->Count(), 1);
    EXPECT_TRUE(picker->lb_Res->Items()->Strings(0).contains(currency));
    picker->lb_Res->SetSelected(0, true);
    picked = true;
    picker->SetModalResult(mrOk);
  });
  Focus(fields->dbg_List);
  Press(Qt::Key_Insert);
  EXPECT_TRUE(picked) << "the ellipsis opened no picker";
  EXPECT_TRUE(shown) << "the dialog shows " << shownName.toStdString();
  EXPECT_TRUE(TakeSaid().isEmpty());
  ASSERT_FALSE(RowShowing(fields->dbg_List, amount).isEmpty()) << "the amount field is not in the list";
  const TWFieldDef* amountDef = WCltFieldMngrs().Fix.FindByNum(2);
  ASSERT_NE(amountDef, nullptr) << "the client's definitions lack the amount field";
  EXPECT_EQ(amountDef->DataType, wdtCurrAmount);
  // Shows that the pick was stored as a link to the first field's key, beyond the name the dialog
  // displayed.
  EXPECT_EQ(amountDef->CurrUnitFieldKey, currencyKey);
  Focus(fields->dbg_List);
  Press(Qt::Key_F9);
  EXPECT_FALSE(fields->InEditMode());

  ROAD_STEP("the other kinds' screens from the menu");
  const std::pair<const char*, const char*> others[] = {{"mi_WWRDef", "TWWRFieldDefCDSFrame"},
                                                        {"mi_WMainDef", "TWMainFieldDefCDSFrame"},
                                                        {"mi_WTransDef", "TWTransFieldDefCDSFrame"}};
  // The three screens are reached through their common base class, so the class name alone tells
  // them apart. F9 is not pressed in them, hence the read-only data set.
  for (const auto& [command, cls] : others) {
    Choose(QString::fromLatin1(command));
    auto* screen = Screen<TWBaseFieldDefCDSFrame>(cls);
    ASSERT_NE(screen, nullptr) << cls << " did not open";
    EXPECT_TRUE(screen->DynCDS->ReadOnly);
  }
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollFieldDefsRoadTest);
