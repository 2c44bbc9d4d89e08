/*
 * Lets the user edit the variables of an export method as a list. The dialog parses the stored
 * text into a component it owns and hands that component's collection to the frame, which shows
 * each variable as a record of a local dataset. The records are only a display: editing changes
 * the collection's items through TWExpVarDlg, and the text returned on OK is written from the
 * component.
 */
#include "fileio/ui/WExpVarsDefDlg.h"

#include "fileio/ui/WExpDlgs.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TWExpVarsCDSFrame, TLocalCDSFrame, CreatableFactory<TWExpVarsCDSFrame>(),
                   [](TClassBuilder<TWExpVarsCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWExpVarsDefDlg, TForm, nullptr, [](TClassBuilder<TWExpVarsDefDlg>&) {})

// ---- the list ----

void TWExpVarsCDSFrame::AfterConstruction() {
  // The inherited step has to come first, as the buttons and the label used below are expected to
  // exist after it.
  TLocalCDSFrame::AfterConstruction();
  // The text comes in and goes out through the dialog's Load and Text, so the frame's own new,
  // open and save buttons are hidden. A button that is null is skipped.
  for (TToolButton* b : {btn_Sep2, btn_New, btn_Open, btn_Save, btn_SaveAs})
    if (b)
      b->SetVisible(false);
  lbl_Local->SetCaption(u8(SWExpVarsListCaption));
  SetItemHints(u8("متغير"));
  // These names must agree with the columns below and with the fields filled in ItemToRecord.
  // Value and the totals are text fields because they hold formatted numbers, and Value also the
  // text of text variables.
  SetLocalFields({{QStringLiteral("Order"), TFieldType::ftInteger, 0},
                  {QStringLiteral("Desc"), TFieldType::ftWideString, 255},
                  {QStringLiteral("DataType"), TFieldType::ftWideString, 20},
                  {QStringLiteral("Value"), TFieldType::ftWideString, 255},
                  {QStringLiteral("AggValue"), TFieldType::ftWideString, 60},
                  {QStringLiteral("Notes"), TFieldType::ftWideString, 60}});
  AddListColumns({{"Order", "ردیف", 40},
                  {"Desc", "نام متغیر", 160},
                  {"DataType", "نوع داده", 60},
                  {"Value", "مقدار متغير", 140},
                  {"AggValue", "جمع مقادير قبلی", 120},
                  {"Notes", "ملاحظات", 120}});
}

// The 0 forces a digit before the decimal point, while each # shows a digit only where needed:
// 1234.5 appears as 1,234.5 and zero as 0.
QString TWExpVarsCDSFrame::NumberText(double value) {
  return FormatFloat(QStringLiteral("#,##0.#########"), value);
}

// Fills the current record from the variable, in that direction only. It sets field values without
// starting or posting an edit, which is left to the caller.
void TWExpVarsCDSFrame::ItemToRecord(TCollectionItem* item) {
  const auto* v = static_cast<const TWExpVar*>(item);
  TClientDataSet* ds = LocalCDS();
  auto set = [ds](const char* field, const QString& text) {
    ds->FieldByName(QString::fromLatin1(field))->SetAsString(text);
  };
  // Index counts from 0, the list's positions from 1.
  ds->FieldByName(QStringLiteral("Order"))->SetAsInteger(item->Index() + 1);
  set("Desc", v->Desc);
  set("DataType", u8(v->IsNumeric() ? "عددي" : "حرفي"));
  set("Value", v->IsNumeric() ? NumberText(v->NumValue) : v->StrValue);
  set("AggValue", v->TakesTwoPositions() ? NumberText(v->AggValue) : QString());
  // A variable can carry both remarks, joined by a dash, or none, which leaves the field empty.
  QStringList notes;
  if (v->IsNumeric() && v->IsCounter)
    notes << u8("شمارنده");
  if (v->TakesTwoPositions())
    notes << u8("تجمعي");
  set("Notes", notes.join(QStringLiteral(" - ")));
}

// Edits the collection's item directly; it is changed only on OK, and the result tells the caller
// which way the dialog ended. The two state arguments are not used.
int TWExpVarsCDSFrame::EditItem(TCollectionItem* item, int, int) {
  return TWExpVarDlg::Execute(*static_cast<TWExpVar*>(item)) ? mrOk : mrCancel;
}

// ---- the dialog ----

TWExpVarsDefDlg::TWExpVarsDefDlg(TComponent* owner) : TForm(owner), vars_(ReadExpVarsText(QString())) {}

TWExpVarsDefDlg::~TWExpVarsDefDlg() = default;

void TWExpVarsDefDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 680, height = 360;
  SetDialogFrame(this, width, height);
  SetCaption(u8(SWExpVarsDefCaption));
  VarsFrame = Create<TWExpVarsCDSFrame>(this);
  VarsFrame->SetName(QStringLiteral("VarsFrame"));
  VarsFrame->SetParent(this);
  // The frame covers 664 by 300 and ends at 308, which leaves the strip below it for the two
  // buttons.
  VarsFrame->SetBounds(8, 8, width - 16, height - 60);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
}

// Both steps belong together: the frame works on the collection inside vars_, so it must be given
// the new one whenever vars_ is replaced.
void TWExpVarsDefDlg::Load(const QString& varsText) {
  vars_ = ReadExpVarsText(varsText);
  VarsFrame->LoadCollection(vars_->ExpVars());
}

// Writes from the component, not from the dataset, so only changes that have reached the
// collection's items are included.
QString TWExpVarsDefDlg::Text() { return WriteExpVarsText(*vars_); }

bool TWExpVarsDefDlg::Execute(QString& varsText) {
  return RunDialog<TWExpVarsDefDlg>([&](TWExpVarsDefDlg* d) { d->Load(varsText); },
                                    [&](TWExpVarsDefDlg* d) { varsText = d->Text(); });
}
