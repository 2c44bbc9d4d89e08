/*
 * Places small glyph buttons beside an edit and runs their choosers: ellipsis, calculator and
 * calendar. A button's owner is the edit it serves, and its parent is the edit's parent, so the
 * two are siblings on the form. SetExists, SetBtnPos and SetSpacing lead to UpdatePosition, which
 * derives the place from the edit and, where buttons stack, has the owner place the other
 * companions. A click calls Execute, which checks that the owner is of the right kind and may
 * change, opens the chooser and hands the result back to the edit.
 */
#include "controls/ZfdBoundBtns.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdHooks.h"
#include "core/DataDef.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/FormatSettings.h"

#include <QCoreApplication>
#include <QImage>

// Shared by both ellipsis buttons; the plain one also compares against it to decide whether its
// hint is stored.
const char16_t* const SZfdEllipsisHint = u"انتخاب محتوي";

bool ZfdButtonExists(const TZfdBoundSpeedBtn* b) { return b && b->Exists(); }
TControl* ZfdButtonControl(TZfdBoundSpeedBtn* b) { return b; }
// Needs a real button, unlike ZfdButtonExists, which takes null as a button that does not exist.
void ZfdToggleButtonPos(TZfdBoundSpeedBtn* b) { b->ToggleBtnPos(); }

namespace {
// The constructor sets the look; place and visibility derive from the edit.
template <class T>
void PublishButton(TClassBuilder<T>& b) {
  b.Republish("Glyph").NotStored();
  b.Republish("NumGlyphs").NotStored();
  b.Republish("Hint").NotStored();
  b.Republish("ShowHint").NotStored();
  b.Republish("ParentShowHint").NotStored();
  b.Republish("Left").NotStored();
  b.Republish("Top").NotStored();
  b.Republish("Visible").NotStored();
}
}  // namespace

VIVUR_DEFINE_CLASS(TZfdBoundSpeedBtn, TSpeedButton, nullptr, [](TClassBuilder<TZfdBoundSpeedBtn>& b) {
  b.Prop("Exists", TPropKind::Boolean, &TZfdBoundSpeedBtn::Exists, &TZfdBoundSpeedBtn::SetExists).Def(0);
  b.Enum("BtnPos", ZfdBtnPosInfo(), &TZfdBoundSpeedBtn::BtnPos, &TZfdBoundSpeedBtn::SetBtnPos).Def(bpLeft);
  b.Prop("Spacing", TPropKind::Integer, &TZfdBoundSpeedBtn::Spacing, &TZfdBoundSpeedBtn::SetSpacing).Def(3);
  PublishButton(b);
})

TZfdBoundSpeedBtn::TZfdBoundSpeedBtn(TComponent* owner) : TSpeedButton(owner) {
  // Hidden until SetExists(true), in line with the default of Exists.
  TSpeedButton::SetVisible(false);
  SetInitialSize(16, 21);
}

void TZfdBoundSpeedBtn::Init(const QString& name, const QString& glyph, const QString& hint) {
  SetName(name);
  // Emptied after the name is set, so that the button shows only its glyph.
  SetCaption(QString());
  SetGlyphName(glyph);
  SetNumGlyphs(1);
  SetHint(hint);
  SetShowHint(true);
}

// Null when the owner takes no part in companion handling; callers then skip stacking and notices.
IZfdCompanionOwner* TZfdBoundSpeedBtn::CompanionOwner() const { return dynamic_cast<IZfdCompanionOwner*>(Owner()); }

TControl* TZfdBoundSpeedBtn::GetBoundControl() const { return dynamic_cast<TControl*>(Owner()); }

void TZfdBoundSpeedBtn::SetGlyphName(const QString& name) {
  if (name == glyphName_) return;
  glyphName_ = name;
  // Qt needs this call when resources are linked in from a static library; without it the image
  // lookup could find nothing.
  Q_INIT_RESOURCE(controls);
  // Resource names are in upper case: "EllipsisBtn" is looked up as ":/zfdglyphs/ELLIPSISBTN".
  Glyph()->SetImage(QImage(QStringLiteral(":/zfdglyphs/") + name.toUpper()));
}

void TZfdBoundSpeedBtn::SetExists(bool v) {
  // Set before the owner is told and positions are worked out, since both may ask Exists.
  exists_ = v;
  TControl* c = GetBoundControl();
  if (v) {
    if (c) {
      // The button joins the edit's parent and copies its enabled and visible state as they are at
      // this moment.
      SetParent(c->Parent());
      SetEnabled(c->Enabled());
    }
    SetVisible(!c || c->Visible());
    // Only switching on is announced; a number edit uses it to keep its calculator and ellipsis
    // buttons from existing together.
    if (IZfdCompanionOwner* o = CompanionOwner()) o->ButtonExistsChanged(this);
  } else {
    Hide();
    SetParent(nullptr);
  }
  // Also runs after switching off, so that stacked neighbours can close the gap.
  UpdatePosition();
}

void TZfdBoundSpeedBtn::SetBtnPos(TZfdBtnPos v) {
  btnPos_ = v;
  if (Owner()) UpdatePosition();
}

void TZfdBoundSpeedBtn::SetSpacing(int v) {
  spacing_ = v;
  UpdatePosition();
}

// On the data-aware edit the buttons stack outward: a button steps around
// those before it on its side.
int TZfdBoundSpeedBtn::GetBoundLeft() const {
  TControl* c = GetBoundControl();
  if (!c) return 0;
  int left = c->Left();
  IZfdCompanionOwner* o = CompanionOwner();
  if (o && o->ButtonsStack())
    for (TZfdBoundSpeedBtn* b : o->CompanionButtons()) {
      // Only buttons listed before this one push it outward, so the order of CompanionButtons is
      // the stacking order. Without stacking, the edit's own edge is used.
      if (b == this) break;
      if (b && b->Exists() && b->BtnPos() == btnPos_) left -= b->Width() + b->Spacing();
    }
  return left;
}

int TZfdBoundSpeedBtn::GetBoundRight() const {
  TControl* c = GetBoundControl();
  if (!c) return 0;
  int right = c->Left() + c->Width();
  IZfdCompanionOwner* o = CompanionOwner();
  if (o && o->ButtonsStack())
    for (TZfdBoundSpeedBtn* b : o->CompanionButtons()) {
      if (b == this) break;
      if (b && b->Exists() && b->BtnPos() == btnPos_) right += b->Width() + b->Spacing();
    }
  return right;
}

void TZfdBoundSpeedBtn::UpdatePosition() {
  TControl* c = GetBoundControl();
  if (!c) return;
  // For an edit at left 100 with one earlier left button 16 wide and spaced 3, GetBoundLeft gives
  // 81, and this button, of the same size and spacing, lands at 62.
  const int left = btnPos_ == bpLeft ? GetBoundLeft() - Width() - spacing_ : GetBoundRight() + spacing_;
  // Centres the button vertically: a 21 high button beside a 25 high edit sits 2 below the edit's
  // top.
  SetBounds(left, c->Top() + (c->Height() - Height()) / 2, Width(), Height());
  // The buttons after this one and the label step around it.
  if (IZfdCompanionOwner* o = CompanionOwner(); o && o->ButtonsStack()) o->PlaceCompanions(this);
}

void TZfdBoundSpeedBtn::Click() {
  // Runs before the base click, so whatever that triggers already finds the chosen value in the
  // edit.
  Execute();
  TSpeedButton::Click();
}

// ---- the plain edits' buttons

VIVUR_DEFINE_CLASS(TZfdNoDataEllipsisBtn, TZfdBoundSpeedBtn, nullptr, [](TClassBuilder<TZfdNoDataEllipsisBtn>& b) {
  // Screens give the plain ellipsis a hint of their own.
  TPropInfo& hint = b.Republish("Hint");
  // The base class marks the hint as not stored; here it is stored again, but only when it differs
  // from the standard text.
  hint.StoredFlag = true;
  hint.StoredIf([](const TPersistent* o) {
    return static_cast<const TZfdNoDataEllipsisBtn*>(o)->Hint() != QString::fromUtf16(SZfdEllipsisHint);
  });
})

TZfdNoDataEllipsisBtn::TZfdNoDataEllipsisBtn(TComponent* owner) : TZfdBoundSpeedBtn(owner) {
  Init(QStringLiteral("ElpBtn"), QStringLiteral("EllipsisBtn"), QString::fromUtf16(SZfdEllipsisHint));
}

VIVUR_DEFINE_CLASS(TZfdNoDataCalcBtn, TZfdBoundSpeedBtn, nullptr, [](auto&) {})

TZfdNoDataCalcBtn::TZfdNoDataCalcBtn(TComponent* owner) : TZfdBoundSpeedBtn(owner) {
  Init(QStringLiteral("NoDataCalcBtn"), QStringLiteral("CalculatorBtn"), QStringLiteral("ماشين حساب"));
}

void TZfdNoDataCalcBtn::Execute() {
  auto* edit = dynamic_cast<TZfdNumEdit*>(Owner());
  if (!edit || edit->ReadOnly()) return;
  QString persian, latin;
  // A calculator that returns false or leaves no number keeps the edit's text as it was.
  if (!ShowCalculatorFor(persian, latin, this, false) || latin.isEmpty()) return;
  // The form follows the edit's shape, whose decimal point is '/' in Farsi shape and '.'
  // otherwise. SetNumText then reformats the text by the edit's own rules.
  edit->SetNumText(edit->IsFarsiShape() ? persian : latin);
}

VIVUR_DEFINE_CLASS(TZfdNoDataCalenBtn, TZfdBoundSpeedBtn, nullptr, [](auto&) {})

TZfdNoDataCalenBtn::TZfdNoDataCalenBtn(TComponent* owner) : TZfdBoundSpeedBtn(owner) {
  Init(QStringLiteral("NoDataCalenBtn"), QStringLiteral("CalenderBtn"), QStringLiteral("تقويم"));
}

void TZfdNoDataCalenBtn::Execute() {
  auto* edit = dynamic_cast<TZfdDateEdit*>(Owner());
  if (!edit || edit->ReadOnly()) return;
  QString text = edit->GetCleanText();
  // The text goes in as the starting date and comes back as the chosen one. The last argument is
  // true only for an edit that ends a range.
  if (!ShowCalendarFor(text, edit->LatinDate(), this, false, edit->RangeState() == nrsEnd)) return;
  edit->SetNumText(text);
}

// ---- the data-aware edit's buttons

namespace {
// The data-aware edit (or memo) a button acts on, when it may change its field.
template <class C>
C* EditableOwner(TComponent* owner) {
  auto* c = dynamic_cast<C*>(owner);
  // Null covers a wrong owner type, an edit not bound to a field and a link that refuses changes,
  // so callers need a single test.
  if (!c || !c->DataSource() || !c->Field() || !c->DataLink()->CanModify()) return nullptr;
  return c;
}

// An edit of a field that is only chosen through its ellipsis (the name of a
// chosen key, calculated on the client or read as a placeholder column):
// binding makes the edit read-only against typing, but the chooser writes
// the row's columns, so the button runs while the row can change, as the
// grid's ellipsis does.
TZfdDBEdit* ChosenOnlyOwner(TComponent* owner) {
  auto* e = dynamic_cast<TZfdDBEdit*>(owner);
  TField* f = e ? e->Field() : nullptr;
  if (!e || !e->DataSource() || !f || f->ReadOnly || !e->FieldDef() || e->FieldDef()->GetEditStyle() != desEllipsisOnly)
    return nullptr;
  TDataSet* ds = f->DataSet();
  // Asks the dataset rather than the edit's link, which EditableOwner relies on, because the edit
  // itself is read-only here.
  return ds && ds->CanModify() ? e : nullptr;
}

bool OneOf(TDDField* f, std::initializer_list<TDDFieldDataType> types) {
  // A missing definition matches no type, so callers can pass FieldDef() unchecked.
  if (!f) return false;
  for (TDDFieldDataType t : types)
    if (f->DataType() == t) return true;
  return false;
}
}  // namespace

VIVUR_DEFINE_CLASS(TZfdEllipsisBtn, TZfdBoundSpeedBtn, nullptr, [](auto&) {})

TZfdEllipsisBtn::TZfdEllipsisBtn(TComponent* owner) : TZfdBoundSpeedBtn(owner) {
  Init(QStringLiteral("EllipsisBtn"), QStringLiteral("EllipsisBtn"), QString::fromUtf16(SZfdEllipsisHint));
}

void TZfdEllipsisBtn::Execute() {
  TWinControl* ctl = nullptr;
  TDDField* def = nullptr;
  // The normal edit is tried first; one that fails only because it is read-only against typing
  // gets a second chance through ChosenOnlyOwner, and a memo comes last.
  if (auto* e = EditableOwner<TZfdDBEdit>(Owner())) {
    ctl = e;
    def = e->FieldDef();
  } else if (auto* shown = ChosenOnlyOwner(Owner())) {
    ctl = shown;
    def = shown->FieldDef();
  } else if (auto* m = EditableOwner<TZfdDBMemo>(Owner())) {
    ctl = m;
    def = m->FieldDef();
  }
  if (!ctl || !def || !def->OnEditBtnClick) return;
  ctl->SetFocus();
  // Lets the events raised by the focus change run before the focus is tested below.
  QCoreApplication::processEvents();
  // The handler runs only when the control really took the focus (a
  // refused value elsewhere may keep it away).
  if (ctl->Focused()) def->OnEditBtnClick(ctl);
}

VIVUR_DEFINE_CLASS(TZfdCalculatorBtn, TZfdBoundSpeedBtn, nullptr, [](auto&) {})

TZfdCalculatorBtn::TZfdCalculatorBtn(TComponent* owner) : TZfdBoundSpeedBtn(owner) {
  Init(QStringLiteral("CalculatorBtn"), QStringLiteral("CalculatorBtn"), QStringLiteral("ماشين حساب"));
}

void TZfdCalculatorBtn::Execute() {
  auto* e = EditableOwner<TZfdDBEdit>(Owner());
  if (!e || !OneOf(e->FieldDef(), {dftString, dftWideString, dftInteger, dftCurrency, dftBCD, dftFloat, dftLargeInt}))
    return;
  QString persian, latin;
  // The edit receives both forms and picks between them; unlike the plain button, an empty result
  // is not filtered out here.
  if (ShowCalculatorFor(persian, latin, e, false)) e->SetTextFromCalculator(persian, latin);
}

VIVUR_DEFINE_CLASS(TZfdCalenderBtn, TZfdBoundSpeedBtn, nullptr, [](auto&) {})

TZfdCalenderBtn::TZfdCalenderBtn(TComponent* owner) : TZfdBoundSpeedBtn(owner) {
  Init(QStringLiteral("CalenderBtn"), QStringLiteral("CalenderBtn"), QStringLiteral("تقويم"));
}

void TZfdCalenderBtn::Execute() {
  auto* e = EditableOwner<TZfdDBEdit>(Owner());
  if (!e || !OneOf(e->FieldDef(), {dftString, dftWideString, dftDate, dftDateTime})) return;
  QString text;
  // Keeps digits, Persian ones included, and date separators, so direction marks and letters never
  // reach the calendar. A text with none of these starts it empty.
  for (QChar c : e->GetText())
    if (c.isDigit() || c == QLatin1Char('/') || c == QLatin1Char('-') || c == FormatSettings().DateSeparator) text += c;
  // A cancelled calendar leaves the field alone. The last argument is fixed to false, as this
  // button passes on no range state.
  if (!ShowCalendarFor(text, e->LatinDate(), e, false, false)) return;
  e->SetTextFromCalendar(text);
}
