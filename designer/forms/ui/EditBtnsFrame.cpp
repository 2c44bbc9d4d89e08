/*
 * Builds an editor page with one group of controls per button and carries the settings between
 * those controls and a TZfdDBEdit or TZfdDBMemo. FieldChanged decides from the field's type and
 * edit style which groups are visible, and that visibility is the state the rest relies on: the
 * click handlers, the two Has queries and SaveToComponent read it. A button therefore counts only
 * while its panel is shown, whatever its check box says. FieldChanged has to run before a load or
 * save for the panels to match the field.
 */
#include "designer/forms/ui/EditBtnsFrame.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBEdit.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TceEditBtnsFrame, TceFrame, nullptr, [](auto&) {})

TceEditBtnsFrame::TceEditBtnsFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 400);
  pnl_NoButton = MakeControl<TPanel>(this, this, QStringLiteral("pnl_NoButton"));
  pnl_NoButton->SetAlign(alTop);
  pnl_NoButton->SetHeight(60);
  pnl_NoButton->SetCaption(u8(SEditBtnsNone));
  pnl_NoButton->SetVisible(false);
  auto group = [this](Group& g, const char* key, const char* caption, bool withExists) {
    const QString k = QString::fromLatin1(key);
    g.panel = MakeControl<TPanel>(this, this, QStringLiteral("pnl_") + k);
    g.panel->SetAlign(alTop);
    g.panel->SetHeight(96);
    g.panel->SetBevelOuter(bvNone);
    g.box = MakeControl<TGroupBox>(this, g.panel, QStringLiteral("gb_%1Btn").arg(k));
    g.box->SetBounds(8, 4, 460, 86);
    g.box->SetCaption(u8(SEditBtnsGroup).arg(u8(caption)));
    // Ellips is built without this box, so its exists pointer stays null and it must not be passed
    // to existsClick, which dereferences it.
    if (withExists) {
      g.exists = MakeControl<TCheckBox>(this, g.box, QStringLiteral("cb_%1BtnExists").arg(k));
      g.exists->SetCaption(u8("وجود دارد"));
      g.exists->SetBounds(320, 20, 130, 20);
    }
    g.lblPlace = MakeControl<TLabel>(this, g.box, QStringLiteral("lbl_%1BtnPlace").arg(k));
    g.lblPlace->SetCaption(u8("محل تكمه"));
    g.lblPlace->SetBounds(360, 50, 90, 18);
    g.place = MakeControl<TComboBox>(this, g.box, QStringLiteral("cb_%1BtnPlace").arg(k));
    g.place->SetStyle(csDropDownList);
    // The order of these two items matters: loadGroup uses the button's position value as the
    // index, and saveGroup takes index 1 as right and anything else as left.
    g.place->Items()->Add(u8("سمت چپ"));
    g.place->Items()->Add(u8("سمت راست"));
    g.place->SetItemIndex(0);
    g.place->SetBounds(250, 48, 100, 22);
    g.lblSpacing = MakeControl<TLabel>(this, g.box, QStringLiteral("lbl_%1BtnSpacing").arg(k));
    g.lblSpacing->SetCaption(u8("فاصله تا مولفه مربوط"));
    g.lblSpacing->SetBounds(110, 50, 130, 18);
    g.spacing = MakeControl<TZfdNumEdit>(this, g.box, QStringLiteral("edt_%1BtnSpacing").arg(k));
    g.spacing->SetBounds(20, 48, 80, 22);
  };
  // Top-aligned panels stack in the order they are made.
  group(Calen, "Calen", "تقويم", true);
  group(Calc, "Calc", "ماشين حساب", true);
  group(Ellips, "Ellips", SEditBtnsContentChoice, false);
  Calen.exists->OnClick = [this](TObject* s) { cb_CalenBtnExistsClick(s); };
  Calc.exists->OnClick = [this](TObject* s) { cb_CalcBtnExistsClick(s); };
}

// Serves the user's click as well as the direct calls from FieldChanged and LoadFromComponent. The
// editor is asked only about a checked box in a visible panel. A refusal unchecks the box, and the
// box is read again afterwards, so the side and distance controls end up disabled.
void TceEditBtnsFrame::existsClick(Group& g) {
  if (!dropping_ && g.panel->Visible() && g.exists->Checked() && Editor &&
      !Editor->ConfirmDropAutoFill(true, false))
    g.exists->SetChecked(false);
  const bool on = g.exists->Checked();
  for (TControl* c : {static_cast<TControl*>(g.place), static_cast<TControl*>(g.spacing),
                      static_cast<TControl*>(g.lblPlace), static_cast<TControl*>(g.lblSpacing)})
    c->SetEnabled(on);
}

void TceEditBtnsFrame::cb_CalcBtnExistsClick(TObject*) { existsClick(Calc); }
void TceEditBtnsFrame::cb_CalenBtnExistsClick(TObject*) { existsClick(Calen); }

void TceEditBtnsFrame::FieldChanged(TDDField* field) {
  // Hiding all three first means that a null field leaves no group showing and the notice panel
  // appears instead.
  Calen.panel->SetVisible(false);
  Calc.panel->SetVisible(false);
  Ellips.panel->SetVisible(false);
  if (field) {
    const TDDFieldDataType t = field->DataType();
    // Text types get both groups: a dftString field shows calendar and calculator, a dftDate field
    // only the calendar, a dftInteger field only the calculator.
    Calen.panel->SetVisible(t == dftString || t == dftWideString || t == dftDate || t == dftDateTime);
    Calc.panel->SetVisible(t == dftString || t == dftWideString || t == dftInteger || t == dftCurrency ||
                           t == dftBCD || t == dftFloat || t == dftLargeInt);
    const TDDFieldEditStyle style = field->GetEditStyle();
    Ellips.panel->SetVisible(style == desEllipsis || style == desEllipsisOnly);
    if (Ellips.panel->Visible()) {
      Ellips.box->SetCaption(
          u8(SEditBtnsGroup).arg(field->EllipsisHint.isEmpty() ? u8(SEditBtnsContentChoice) : field->EllipsisHint));
      // The content choice follows from the field's edit style and has no box that a refusal could
      // uncheck, so the answer is not used.
      if (Editor) Editor->ConfirmDropAutoFill(true, true);
    }
    // These calls come after the panels are set, because existsClick asks about a checked box only
    // when its panel is visible.
    cb_CalcBtnExistsClick(nullptr);
    cb_CalenBtnExistsClick(nullptr);
  }
  pnl_NoButton->SetVisible(!Calen.panel->Visible() && !Calc.panel->Visible() && !Ellips.panel->Visible());
}

bool TceEditBtnsFrame::HasCalcOrCalenBtn() const {
  return (Calc.panel->Visible() && Calc.exists->Checked()) || (Calen.panel->Visible() && Calen.exists->Checked());
}

bool TceEditBtnsFrame::HasEllipsisBtn() const { return Ellips.panel->Visible(); }

void TceEditBtnsFrame::DropCalcAndCalenBtns(bool confirm) {
  dropping_ = !confirm;
  Calc.exists->SetChecked(false);
  Calen.exists->SetChecked(false);
  dropping_ = false;
}

void TceEditBtnsFrame::loadGroup(Group& g, const TZfdBoundSpeedBtn* b) {
  g.place->SetItemIndex(int(b->BtnPos()));
  g.spacing->SetAsInteger(b->Spacing());
}

// A button that is switched off keeps its earlier side and distance, since the method returns
// before writing them. For one that exists, a blank distance is stored as 0.
void TceEditBtnsFrame::saveGroup(const Group& g, bool exists, TZfdBoundSpeedBtn* b) {
  b->SetExists(exists);
  if (!exists) return;
  b->SetSpacing(g.spacing->GetText().trimmed().isEmpty() ? 0 : g.spacing->GetAsInteger());
  b->SetBtnPos(g.place->ItemIndex() == 1 ? bpRight : bpLeft);
}

void TceEditBtnsFrame::LoadFromComponent(TDOMDocument*, TPersistent* component) {
  if (auto* edit = dynamic_cast<TZfdDBEdit*>(component)) {
    Calc.exists->SetChecked(edit->CalculatorBtn()->Exists());
    // Called by hand so that the side and distance controls follow the box even when SetChecked
    // changes nothing. The editor may be asked here too; after a refusal the box is unchecked, yet
    // loadGroup still fills in side and distance.
    cb_CalcBtnExistsClick(nullptr);
    loadGroup(Calc, edit->CalculatorBtn());
    Calen.exists->SetChecked(edit->CalenderBtn()->Exists());
    cb_CalenBtnExistsClick(nullptr);
    loadGroup(Calen, edit->CalenderBtn());
    if (Ellips.panel->Visible() && Editor) Editor->ConfirmDropAutoFill(true, true);
    loadGroup(Ellips, edit->EllipsisBtn());
  } else if (auto* memo = dynamic_cast<TZfdDBMemo*>(component)) {
    if (Ellips.panel->Visible() && Editor) Editor->ConfirmDropAutoFill(true, true);
    loadGroup(Ellips, memo->EllipsisBtn());
  } else {
    // Also reached with a null component, since both casts then give null.
    throw Exception(QString::fromLatin1(SEditBtnsOnlyEdits));
  }
}

void TceEditBtnsFrame::SaveToComponent(TDOMDocument*, TPersistent* component) {
  if (auto* edit = dynamic_cast<TZfdDBEdit*>(component)) {
    // A box can stay checked after FieldChanged has hidden its panel, so both are tested;
    // otherwise a button the field's type does not offer would be saved.
    saveGroup(Calc, Calc.panel->Visible() && Calc.exists->Checked(), edit->CalculatorBtn());
    saveGroup(Calen, Calen.panel->Visible() && Calen.exists->Checked(), edit->CalenderBtn());
    saveGroup(Ellips, Ellips.panel->Visible(), edit->EllipsisBtn());
  } else if (auto* memo = dynamic_cast<TZfdDBMemo*>(component)) {
    // A read-only memo is saved without the content-choice button even when the field offers one.
    saveGroup(Ellips, Ellips.panel->Visible() && !memo->ReadOnly(), memo->EllipsisBtn());
  } else {
    throw Exception(QString::fromLatin1(SEditBtnsOnlyEdits));
  }
}
