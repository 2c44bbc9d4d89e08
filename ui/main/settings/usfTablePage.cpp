/*
 * Turns a table of field descriptions into a working settings page. The constructor builds one
 * control per row from top to bottom; LoadPage then reads each row's property by name into its
 * control, and StorePage writes the controls back. Clicks and changes lead to UpdateEnabling,
 * which recomputes each row's enabled flag from the facility, the use-system switch, the table and
 * the subclass rules before touching the controls. The row's Kind links these steps: it decides
 * which control class is built, and load and store cast the control back by it without a check.
 */
#include "ui/main/settings/usfTablePage.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdCheckListBox.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Registry.h"
#include "platform/ui/StdCtrls.h"

#include <QRegularExpression>

namespace {

using F = TusfField;

constexpr int UtpPageLeft = 8, UtpPageWidth = 460, UtpRowHeight = 24, LabelLeft = UtpPageLeft + 210;

// Cuts at the first underscore only: "cb_UseSys" gives "UseSys" and "a_b_c" gives "b_c". A name
// without an underscore gives an empty string, so such a row must name its property itself.
QString afterPrefix(const char* name) { return QString::fromLatin1(name).section(QLatin1Char('_'), 1); }
QString utf8(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

}  // namespace

std::vector<TusfField> usf::PrintFields(const char* forceNewPage, const char* resetPageNum,
                                        const char* forceNewPageProp, const char* resetPageNumProp) {
  // Rows keep these names as plain pointers and read them again on later lookups, so the strings
  // must outlive the page; literals do.
  return {{.Kind = F::Check,
           .Name = forceNewPage,
           .Caption = SForceNewPageCaption,
           .Prop = forceNewPageProp,
           .Enables = {resetPageNum}},
          {.Kind = F::Check, .Name = resetPageNum, .Caption = SResetPageNumCaption, .Prop = resetPageNumProp}};
}

std::vector<TusfField> usf::Paired(std::vector<TusfField> fields, TSettingsPageMode mode, const char* useSysProp) {
  // A system page gets its table back unchanged and useSysProp is ignored. The switch goes last,
  // below the other controls, and UpdateEnabling finds it by exactly this name.
  if (mode == TSettingsPageMode::User)
    fields.push_back({.Kind = F::Check, .Name = "cb_UseSys", .Caption = SUseSysCaption, .Prop = useSysProp});
  return fields;
}

TusfTablePage* usf::UserPage(TComponent* owner, int id, std::vector<TusfField> fields) {
  return Create<TusfTablePage>(owner, id, TSettingsPageMode::User, std::move(fields));
}

TusfTablePage::TusfTablePage(TComponent* owner, int pageId, TSettingsPageMode mode, std::vector<TusfField> fields,
                             const char* title, bool scroll)
    : TusfBase(owner), pageId_(pageId), mode_(mode) {
  // Controls are parented to host_, so the same building code serves the plain page and the
  // scrolling box.
  host_ = this;
  if (scroll) {
    auto* box = new TScrollBox(this);
    box->SetName(QStringLiteral("sb_Page"));
    box->SetParent(this);
    box->SetAlign(alClient);
    host_ = box;
  }
  int top = 8;
  if (title) {
    lbl_Title = new TLabel(this);
    lbl_Title->SetName(QStringLiteral("lbl_Title"));
    lbl_Title->SetParent(host_);
    lbl_Title->SetCaption(utf8(title));
    lbl_Title->SetBounds(UtpPageLeft, top, UtpPageWidth, 18);
    top += UtpRowHeight + 4;
  }
  rows_.reserve(fields.size());
  for (TusfField& f : fields) {
    rows_.push_back(TRow{std::move(f)});
    build(rows_.back(), top);
  }
  nextTop_ = top;
}

// Creates the row's control at top and moves top past it. A new kind needs a case here that sets
// w, which is used after the switch, and matching cases in loadRow and storeRow.
void TusfTablePage::build(TRow& r, int& top) {
  const TusfField& f = r.Field;
  const QString caption = utf8(f.Caption);
  auto addLabel = [&](int labelTop) {
    if (!f.Caption)
      return;
    r.Label = new TLabel(this);
    r.Label->SetName(QStringLiteral("lbl_") + afterPrefix(f.Name));
    r.Label->SetParent(host_);
    r.Label->SetCaption(caption);
    // The label fills the right-hand column: 460 - 218 + 8 = 250 wide from 218, so it ends at 468,
    // the right edge of the page area.
    r.Label->SetBounds(LabelLeft, labelTop + 3, UtpPageWidth - LabelLeft + UtpPageLeft, 18);
  };
  auto numBox = [&](int width) {
    auto* e = new TZfdNumEdit(this);
    e->SetFracCount(f.Decimals);
    if (f.MaxLength)
      e->SetMaxLength(f.MaxLength);
    e->SetBounds(UtpPageLeft, top, width, 21);
    // The handler captures the page and not the row, so it does not depend on where rows_ keeps
    // its elements.
    e->OnChange = [this](TObject*) { UpdateEnabling(); };
    return e;
  };
  TControl* w = nullptr;
  switch (f.Kind) {
    case F::Check:
    case F::InvCheck: {
      auto* b = new TCheckBox(this);
      b->SetCaption(caption);
      b->SetBounds(UtpPageLeft, top, UtpPageWidth - 16, 20);
      b->OnClick = [this](TObject*) { UpdateEnabling(); };
      w = b;
      top += UtpRowHeight;
      break;
    }
    case F::List:
    case F::Key: {
      addLabel(top);
      auto* cb = new TComboBox(this);
      cb->SetStyle(csDropDownList);
      for (const char* item : f.Items)
        cb->Items()->Add(utf8(item));
      cb->SetBounds(UtpPageLeft, top, LabelLeft - UtpPageLeft - 8, 21);
      cb->OnChange = [this](TObject*) { UpdateEnabling(); };
      w = cb;
      top += UtpRowHeight + 4;
      break;
    }
    case F::Radio: {
      auto* rg = new TRadioGroup(this);
      rg->SetCaption(caption);
      if (f.Columns)
        rg->SetColumns(f.Columns);
      for (const char* item : f.Items)
        rg->Items()->Add(utf8(item));
      // Rounds up to whole lines: 7 items in 3 columns give (7 + 2) / 3 = 3 lines and a height of
      // 24 + 66 = 90. Without columns each item takes a line.
      const int lines = f.Columns ? (int(f.Items.size()) + f.Columns - 1) / f.Columns : int(f.Items.size());
      const int height = 24 + 22 * lines;
      rg->SetBounds(UtpPageLeft, top, UtpPageWidth - 16, height);
      rg->OnClick = [this](TObject*) { UpdateEnabling(); };
      w = rg;
      top += height + 6;
      break;
    }
    case F::Num:
      addLabel(top);
      w = numBox(80);
      top += UtpRowHeight + 4;
      break;
    case F::Amount: {
      addLabel(top);
      TZfdNumEdit* e = numBox(160);
      e->SetCommaSep(true);
      w = e;
      top += UtpRowHeight + 4;
      break;
    }
    // Text boxes, memos and check lists get no change handler, so a rule that depends on their
    // content is not rerun while the user edits them.
    case F::Text: {
      addLabel(top);
      auto* e = new TEdit(this);
      if (f.MaxLength)
        e->SetMaxLength(f.MaxLength);
      e->SetBounds(UtpPageLeft, top, LabelLeft - UtpPageLeft - 8, 21);
      w = e;
      top += UtpRowHeight + 4;
      break;
    }
    case F::Memo: {
      addLabel(top);
      auto* m = new TMemo(this);
      m->SetBounds(UtpPageLeft, top, LabelLeft - UtpPageLeft - 8, 60);
      w = m;
      top += 60 + 8;
      break;
    }
    case F::Bits: {
      addLabel(top);
      // The check list spans the page width, so its label needs a line of its own above it instead
      // of the right-hand column.
      if (r.Label)
        top += UtpRowHeight;
      auto* clb = new TZfdCheckListBox(this);
      if (f.Columns)
        clb->SetColumns(f.Columns);
      for (const char* item : f.Items)
        clb->Items()->Add(utf8(item));
      const int lines = f.Columns ? (int(f.Items.size()) + f.Columns - 1) / f.Columns : int(f.Items.size());
      clb->SetBounds(UtpPageLeft, top, UtpPageWidth - 16, 8 + 18 * lines);
      w = clb;
      top += 8 + 18 * lines + 8;
      break;
    }
    case F::Note: {
      auto* l = new TLabel(this);
      l->SetCaption(caption);
      l->SetWordWrap(true);
      l->SetBounds(UtpPageLeft, top, UtpPageWidth - 16, 34);
      w = l;
      top += 40;
      break;
    }
  }
  w->SetName(QString::fromLatin1(f.Name));
  w->SetParent(host_);
  r.Widget = w;
}

TPersistent* TusfTablePage::Record() const {
  TSettings* s = AccCltApp()->GetSettings();
  return mode_ == TSettingsPageMode::System ? static_cast<TPersistent*>(s->GetSysSettings()) : s;
}

// Load and store both resolve the property here, so a row cannot read one property and write
// another.
QString TusfTablePage::propOf(const TRow& r) const {
  return r.Field.Prop ? QString::fromLatin1(r.Field.Prop) : afterPrefix(r.Field.Name);
}

QVariant TusfTablePage::Value(const QString& prop) const { return GetPropValue(Record(), prop); }
void TusfTablePage::SetValue(const QString& prop, const QVariant& value) { SetPropValue(Record(), prop, value); }

TusfTablePage::TRow* TusfTablePage::row(const QString& name) {
  // Case is ignored and the first match wins, so names in a table must differ by more than case.
  for (TRow& r : rows_)
    if (name.compare(QLatin1String(r.Field.Name), Qt::CaseInsensitive) == 0)
      return &r;
  return nullptr;
}

const TusfTablePage::TRow* TusfTablePage::row(const QString& name) const {
  return const_cast<TusfTablePage*>(this)->row(name);
}

TControl* TusfTablePage::Control(const QString& name) const {
  const TRow* r = row(name);
  return r ? r->Widget : nullptr;
}

// A name that is missing or belongs to another kind of control reads as unchecked, so a misspelt
// name in a rule raises no error.
bool TusfTablePage::Checked(const char* name) const {
  auto* b = Control<TCheckBox>(name);
  return b && b->Checked();
}

int TusfTablePage::ItemIndex(const char* name) const {
  if (auto* cb = Control<TComboBox>(name))
    return cb->ItemIndex();
  if (auto* rg = Control<TRadioGroup>(name))
    return rg->ItemIndex();
  return -1;
}

bool TusfTablePage::ListItems(const TusfField& field, TSettingsList& items) {
  const TSettingsListProvider* list = field.Source ? FindSettingsList(QString::fromLatin1(field.Source)) : nullptr;
  if (!list)
    return false;
  items = (*list)();
  return true;
}

// Refills the drop-down and Keys together so that item i always has key Keys[i]: the none item
// plus entries 4 and 9 gives keys 0, 4, 9. A list without a provider gets the none item even if
// the row asks for none, and is marked Fixed so that storeRow leaves its key alone.
void TusfTablePage::fillKeys(TRow& r) {
  auto* cb = static_cast<TComboBox*>(r.Widget);
  cb->Items()->Clear();
  r.Keys.clear();
  TSettingsList items;
  r.Fixed = !ListItems(r.Field, items);
  if (r.Field.NoneItem || r.Fixed) {
    cb->Items()->Add(QString::fromUtf8(SNotSetItem));
    r.Keys.push_back(0);
  }
  for (const TSettingsListItem& item : items) {
    cb->Items()->Add(item.Caption);
    r.Keys.push_back(item.Key);
  }
}

void TusfTablePage::loadRow(TRow& r) {
  const TusfField& f = r.Field;
  if (f.Kind == F::Note)
    return;
  const QVariant v = Value(propOf(r));
  auto indexOf = [&](qint64 value) -> int {
    // Without Values the stored number is itself the position, so 5 in a list of three items gives
    // -1. With Values 10 and 20, a stored 20 gives position 1.
    if (f.Values.empty())
      return value >= 0 && value < qint64(f.Items.size()) ? int(value) : -1;
    for (size_t i = 0; i < f.Values.size(); ++i)
      if (f.Values[i] == value)
        return int(i);
    return -1;
  };
  switch (f.Kind) {
    // A forced row shows off whatever is stored; storeRow skips it, so this display never reaches
    // the settings.
    case F::Check: static_cast<TCheckBox*>(r.Widget)->SetChecked(!r.Forced && v.toBool()); break;
    case F::InvCheck: static_cast<TCheckBox*>(r.Widget)->SetChecked(!v.toBool()); break;
    case F::List: static_cast<TComboBox*>(r.Widget)->SetItemIndex(indexOf(v.toLongLong())); break;
    case F::Radio: static_cast<TRadioGroup*>(r.Widget)->SetItemIndex(indexOf(v.toLongLong())); break;
    case F::Num:
      if (f.Decimals)
        static_cast<TZfdNumEdit*>(r.Widget)->SetAsFloat(v.toDouble());
      else
        static_cast<TZfdNumEdit*>(r.Widget)->SetAsInt64(v.toLongLong());
      break;
    case F::Amount: static_cast<TZfdNumEdit*>(r.Widget)->SetAsCurrency(v.value<Currency>()); break;
    case F::Text: static_cast<TEdit*>(r.Widget)->SetText(v.toString()); break;
    case F::Memo: {
      TStrings* lines = static_cast<TMemo*>(r.Widget)->Lines();
      lines->Clear();
      const QString text = v.toString();
      // Splitting an empty text would yield one empty line, so it is skipped. The pattern tries
      // \r\n first, or a Windows line break would count as two.
      if (!text.isEmpty())
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
          lines->Add(line);
      break;
    }
    case F::Key: {
      // Must come before the search, since it sets both Keys and Fixed.
      fillKeys(r);
      const auto it = std::find(r.Keys.begin(), r.Keys.end(), v.toInt());
      const bool none = r.Field.NoneItem || r.Fixed;
      static_cast<TComboBox*>(r.Widget)->SetItemIndex(it != r.Keys.end() ? int(it - r.Keys.begin()) : none ? 0 : -1);
      break;
    }
    // The cast keeps the low 32 bits, so a negative stored number works as a set: -1 checks all 32
    // positions.
    case F::Bits: static_cast<TZfdCheckListBox*>(r.Widget)->SetCheckedBits(quint32(v.toLongLong())); break;
    case F::Note: break;
  }
}

void TusfTablePage::storeRow(TRow& r) {
  const TusfField& f = r.Field;
  if (f.Kind == F::Note || r.Forced || r.Fixed)
    return;
  const QString prop = propOf(r);
  auto storeIndex = [&](int index) {
    // Nothing chosen: the stored value stays.
    if (index < 0)
      return;
    // Values, when given, needs an entry for each item, because the chosen position indexes it
    // directly.
    SetValue(prop, qint64(f.Values.empty() ? index : f.Values[size_t(index)]));
  };
  switch (f.Kind) {
    case F::Check: SetValue(prop, static_cast<TCheckBox*>(r.Widget)->Checked()); break;
    case F::InvCheck: SetValue(prop, !static_cast<TCheckBox*>(r.Widget)->Checked()); break;
    case F::List: storeIndex(static_cast<TComboBox*>(r.Widget)->ItemIndex()); break;
    case F::Radio: storeIndex(static_cast<TRadioGroup*>(r.Widget)->ItemIndex()); break;
    case F::Num:
      if (f.Decimals)
        SetValue(prop, double(static_cast<TZfdNumEdit*>(r.Widget)->GetAsFloat()));
      else
        SetValue(prop, qint64(static_cast<TZfdNumEdit*>(r.Widget)->GetAsInt64()));
      break;
    case F::Amount: SetValue(prop, QVariant::fromValue(static_cast<TZfdNumEdit*>(r.Widget)->GetAsCurrency())); break;
    case F::Text: SetValue(prop, static_cast<TEdit*>(r.Widget)->GetText()); break;
    case F::Memo: {
      TStrings* lines = static_cast<TMemo*>(r.Widget)->Lines();
      QStringList list;
      for (int i = 0; i < lines->Count(); ++i)
        list << lines->Strings(i);
      // Whatever line breaks the text was loaded with, it is stored with \r\n.
      SetValue(prop, list.join(QStringLiteral("\r\n")));
      break;
    }
    case F::Key: {
      const int index = static_cast<TComboBox*>(r.Widget)->ItemIndex();
      // Unlike lists and radio groups, an entity list with nothing chosen writes key 0 instead of
      // keeping the stored value.
      SetValue(prop, qint64(index >= 0 && size_t(index) < r.Keys.size() ? r.Keys[size_t(index)] : 0));
      break;
    }
    case F::Bits: SetValue(prop, qint64(static_cast<TZfdCheckListBox*>(r.Widget)->GetCheckedBits())); break;
    case F::Note: break;
  }
}

void TusfTablePage::LoadPage() {
  TAccCltApp* app = AccCltApp();
  // Setting a control can fire its handler while later rows still hold old values, so
  // UpdateEnabling is held off until all rows and AfterLoad are done, then runs once. The catch
  // resets the flag; otherwise enabling would stay frozen after a failed load.
  updating_ = true;
  try {
    for (TRow& r : rows_) {
      // Set before loadRow, which reads it; the right is asked for again at each load. Facility 0
      // means no right is needed.
      r.Forced = r.Field.Facility != 0 && !app->HasRight(r.Field.Facility);
      loadRow(r);
    }
    AfterLoad();
  } catch (...) {
    updating_ = false;
    throw;
  }
  updating_ = false;
  UpdateEnabling();
}

void TusfTablePage::StorePage() {
  for (TRow& r : rows_)
    storeRow(r);
  // Runs after the rows, so a subclass that writes the same property has the last word.
  AfterStore();
}

void TusfTablePage::Enable(const char* name, bool on) {
  if (TRow* r = row(QString::fromLatin1(name)))
    r->Enabled = r->Enabled && on;
}

void TusfTablePage::UpdateEnabling() {
  if (updating_)
    return;
  const TRow* useSys = row(QStringLiteral("cb_UseSys"));
  const bool free = !(useSys && static_cast<TCheckBox*>(useSys->Widget)->Checked());
  // Each run starts afresh from the facility and the switch, which undoes what earlier rules
  // disabled. The switch itself stays enabled, or the user could not turn it off again.
  for (TRow& r : rows_)
    r.Enabled = !r.Forced && (free || &r == useSys);
  // Only check box rows may list Enables, as the cast assumes one. Dependents follow the tick, so
  // a Check row forced off also disables them.
  for (const TRow& r : rows_)
    for (const char* dependent : r.Field.Enables)
      Enable(dependent, static_cast<TCheckBox*>(r.Widget)->Checked());
  ApplyRules();
  // Controls are touched only after all rules have run, so each gets its final state in one step.
  for (TRow& r : rows_) {
    r.Widget->SetEnabled(r.Enabled);
    if (r.Label)
      r.Label->SetEnabled(r.Enabled);
  }
  AfterEnabling();
}
