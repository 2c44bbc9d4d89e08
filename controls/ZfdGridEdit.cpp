// In-place editing of the data grid's cells: the editor takes the keys its
// field's data type allows, reformats the text as the user types (grouping,
// decimal limit, direction mark), opens the calculator, calendar and
// check list, applies the field definition's edit style and Enter handling,
// and writes back through SetFieldFromText like the data-aware edit.
#include "controls/OrvaFormatter.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdHooks.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "platform/rtl/FormatSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace {

// The two direction marks and Mark31 are characters the user never types. ReformatEditText puts
// RLM and Mark31 before a right-to-left value, and EditorKeyDown steps the cursor over all three.
constexpr QChar RLM(0x200F), LRM(0x200E), Mark31(0x1F);

bool IsNumeric(TDDFieldDataType t) {
  return t == dftInteger || t == dftCurrency || t == dftBCD || t == dftFloat || t == dftLargeInt;
}
bool IsDecimal(TDDFieldDataType t) { return t == dftCurrency || t == dftBCD || t == dftFloat; }
bool IsDateType(TDDFieldDataType t) { return t == dftDate || t == dftTime || t == dftDateTime; }
// The types whose keys and text are filtered here. Strings and booleans are not among them, so
// their text passes through ReformatEditText as it is.
bool IsTyped(TDDFieldDataType t) { return IsNumeric(t) || IsDateType(t) || t == dftCode || t == dftDuration; }
// The field may be changed now (its own flag and its dataset's).
bool FieldCanModify(TField* f) {
  return f && !f->ReadOnly && f->DataSet() && f->DataSet()->CanModify();
}

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The separators of both format settings are taken whatever calendar the column shows. The blank
// is needed between a date and its time.
bool ZgeIsDateChar(QChar c) {
  return IsDigit(c) || c == QLatin1Char(' ') || c == FormatSettings().DateSeparator ||
         c == SolarFormatSettings().DateSeparator || c == FormatSettings().TimeSeparator ||
         c == SolarFormatSettings().TimeSeparator;
}
bool ZgeIsDurationChar(QChar c) {
  return IsDigit(c) || c == QLatin1Char('-') || c == FormatSettings().TimeSeparator ||
         c == SolarFormatSettings().TimeSeparator;
}

// The style of a column's numbers: its decimal point and group separator.
struct NumberStyle {
  bool persian = false;
  QChar point, group;
};
// Every shape but dsFarsi gives the Latin style, dsNeutral too, so callers pass the shape that
// ColumnDigitShape has already resolved.
NumberStyle StyleOf(TZfdDigitShape shape) {
  NumberStyle s;
  s.persian = shape == dsFarsi;
  s.point = s.persian ? QLatin1Char('/') : QLatin1Char('.');
  s.group = s.persian ? SolarFormatSettings().ThousandSeparator : QLatin1Char(',');
  return s;
}

// Drops the refused characters and moves the caret back by one for each one dropped before it.
// With digits kept, "1a2b3" and caret 4 give "123" and caret 2, still just before the 3.
QString KeepChars(const QString& text, int& caret, const std::function<bool(QChar)>& keep) {
  QString r;
  // The comparison needs the caret's first position, as caret itself shrinks during the loop.
  const int caret0 = caret;
  for (int i = 0; i < text.size(); ++i) {
    if (keep(text[i]))
      r += text[i];
    else if (i < caret0)
      --caret;
  }
  return r;
}

QString EditorText(QWidget* editor) {
  if (auto* le = qobject_cast<QLineEdit*>(editor)) return le->text();
  if (auto* cb = qobject_cast<QComboBox*>(editor)) return cb->currentText();
  return QString();
}

// Null for a combo that is not editable and for any other widget, so callers test the result
// before using it.
QLineEdit* LineOf(QWidget* editor) {
  if (auto* le = qobject_cast<QLineEdit*>(editor)) return le;
  if (auto* cb = qobject_cast<QComboBox*>(editor)) return cb->lineEdit();
  return nullptr;
}

// Both editors hand their keys to the grid first.
template <class Base>
class TZfdCellEditor : public Base {
 public:
  TZfdCellEditor(QWidget* parent, TZfdDBGrid* grid) : Base(parent), grid_(grid) {}

 protected:
  // The grid gets the event together with a callback, and decides in RunEditorKey when the
  // editor's own handling runs.
  void keyPressEvent(QKeyEvent* e) override {
    grid_->RunEditorKey(e, [this](QKeyEvent* k) { Own(k); });
  }

 private:
  // The order matters: EditorKeyDown may consume the key, then EditorKeyPress may refuse or
  // replace its character, then the base widget applies it, and only then can EditorTextEdited see
  // the new text.
  void Own(QKeyEvent* e) {
    if (grid_->EditorKeyDown(this, e)) return;
    const QString t = e->text();
    if (t.size() == 1) {
      QChar key = t[0];
      // A result of 1 means the character is refused. Accepting the event keeps Qt from passing it
      // on to the parent widget.
      if (grid_->EditorKeyPress(this, key, e->modifiers()) == 1) {
        e->accept();
        return;
      }
      if (key != t[0]) {
        // The widget inserts the text carried by the event, so a replaced character needs a new
        // event. A "." typed in a Farsi decimal column goes on as "/" this way.
        QKeyEvent changed(e->type(), e->key(), e->modifiers(), QString(key), e->isAutoRepeat(), ushort(e->count()));
        Base::keyPressEvent(&changed);
        grid_->EditorTextEdited(this);
        return;
      }
    }
    Base::keyPressEvent(e);
    grid_->EditorTextEdited(this);
  }

 private:
  TZfdDBGrid* grid_;
};

class TZfdInplaceEdit : public TZfdCellEditor<QLineEdit> {
 public:
  TZfdInplaceEdit(QWidget* parent, TZfdDBGrid* grid, bool button) : TZfdCellEditor(parent, grid) {
    setFrame(false);
    if (!button) return;
    // The edit button: three dots at the trailing end.
    QPixmap dots(16, 16);
    dots.fill(Qt::transparent);
    QPainter p(&dots);
    p.setPen(Qt::black);
    p.drawText(dots.rect(), Qt::AlignCenter, QStringLiteral("..."));
    p.end();
    QAction* a = addAction(QIcon(dots), QLineEdit::TrailingPosition);
    a->setObjectName(QStringLiteral("EditButton"));
    QObject::connect(a, &QAction::triggered, this, [grid] { grid->ClickEditButton(); });
  }
};

class TZfdInplaceCombo : public TZfdCellEditor<QComboBox> {
 public:
  TZfdInplaceCombo(QWidget* parent, TZfdDBGrid* grid) : TZfdCellEditor(parent, grid) {}
};

}  // namespace

// Null when no valid column is selected. The key, button and dialog methods here all work on this
// column.
TZfdColumn* TZfdDBGrid::EditColumn() const {
  const int i = SelectedIndex();
  return i >= 0 && i < Columns()->Count() ? ZfdColumns(i) : nullptr;
}

// A neutral column follows the grid's reading direction: Farsi digits when it reads right to left,
// Latin otherwise.
TZfdDigitShape TZfdDBGrid::ColumnDigitShape(const TZfdColumn* c) const {
  const TZfdDigitShape s = c ? c->Format().DigitShape : dsNeutral;
  if (s != dsNeutral) return s;
  return UseRightToLeftReading() ? dsFarsi : dsLatin;
}

// When this is false the key methods stand aside and the editor behaves as a plain one. That
// differs from a field that can't be modified, whose characters EditorKeyPress swallows.
bool TZfdDBGrid::EditorUsable(const TZfdColumn* c) const {
  TField* f = c ? c->Field() : nullptr;
  return c && c->FieldDef() && f && DataSource() && !ReadOnly() && !c->ReadOnly();
}

bool TZfdDBGrid::CanEditColumn(int col) const {
  if (!TDBGrid::CanEditColumn(col)) return false;
  const TZfdColumn* c = ZfdColumns(col);
  TField* f = c->Field();
  // A lookup field is let through although it is read-only.
  return c->EditEnabled() && f && (!f->ReadOnly || f->FieldKind == TFieldKind::fkLookup);
}

// With these two styles the value changes through the button, so CreateCellEditor still opens the
// editor but makes its line read-only.
bool TZfdDBGrid::CanEditModify() const {
  const TZfdColumn* c = EditColumn();
  if (!c || !c->FieldDef()) return true;
  const TDDFieldEditStyle s = c->FieldDef()->GetEditStyle();
  return s != desEllipsisOnly && s != desCheckList;
}

// Must run before the editor is made, because CreateCellEditor chooses between combo and line by
// whether this list has entries. Styles without a list clear it, so entries left from an earlier
// fill can't bring up a combo.
void TZfdDBGrid::FillPickList(TZfdColumn* c) {
  TDDField* fd = c->FieldDef();
  const TDDFieldEditStyle s = fd->GetEditStyle();
  if (s != desPickList && s != desPickListOnly) {
    c->PickList()->Clear();
    return;
  }
  // The display values are separated by semicolons and the list wants one per line: "Yes;No"
  // becomes two entries.
  if (fd->DataType() == dftBoolean)
    c->PickList()->SetText(fd->BoolDisplayVals.split(QLatin1Char(';')).join(QLatin1Char('\n')));
  else
    c->PickList()->Assign(fd->PickList());
  // The handler comes last and receives the filled list, so it can add to it or replace it.
  if (fd->OnGetPickList) fd->OnGetPickList(c, DataLink()->DataSet(), c->PickList());
}

QWidget* TZfdDBGrid::CreateCellEditor(QWidget* parent, int col) {
  if (!BeginCellEdit(col)) return nullptr;
  TZfdColumn* c = ZfdColumns(col);
  TDDField* fd = c->FieldDef();
  // The edit style comes from the field definition; the decimals follow
  // its unit relation.
  if (fd) {
    // The column's own count goes in as the starting value and the result is stored back, since
    // the decimal limit in EditorKeyPress and ReformatEditText reads it from the format.
    int decimals = c->Format().DigitCount;
    GetFieldDecDigits(fd, c->XMLData(), decimals);
    c->Format().DigitCount = decimals;
    FillPickList(c);
  }
  const TDDFieldEditStyle style = fd ? fd->GetEditStyle() : desSimple;
  // Typed values read left to right; choices and text the column's way.
  const bool ltr = fd && style != desPickListOnly && style != desCheckList && IsTyped(fd->DataType());
  const Qt::LayoutDirection dir =
      ltr ? Qt::LeftToRight : (c->BiDiMode() == bdLeftToRight ? Qt::LeftToRight : Qt::RightToLeft);
  QWidget* editor;
  // The entries decide, not the style: a pick-list field whose list came out empty gets the plain
  // line editor.
  if (c->PickList()->Count() > 0) {
    auto* cb = new TZfdInplaceCombo(parent, this);
    cb->setEditable(true);
    cb->addItems(c->PickList()->ToStringList());
    cb->view()->setLayoutDirection(dir);
    // Connected after the entries are added, because adding the first one already changes the
    // current text and would mark an untouched cell as modified.
    QObject::connect(cb, &QComboBox::currentTextChanged, cb, [cb] { cb->setProperty("vivurModified", true); });
    editor = cb;
  } else {
    const bool button = c->EllipsisButton() || style == desEllipsis || style == desEllipsisOnly || style == desCheckList;
    auto* ed = new TZfdInplaceEdit(parent, this, button);
    ed->setAlignment(VisualAlignment(DataCellAlignment(c), this) | Qt::AlignVCenter);
    editor = ed;
  }
  editor->setLayoutDirection(dir);
  if (QLineEdit* le = LineOf(editor)) le->setReadOnly(!CanEditModify());
  // Both flags belong to one key in one cell. Clearing them keeps a key left half handled in the
  // former cell from affecting this one.
  formatPending_ = false;
  persianDecimalKey_ = false;
  return editor;
}

// Gives the text an editor starts with and remembers it in editText_. A column without a field or
// a field definition takes the base grid's text, and an inactive link or a column out of range
// gives an empty one.
QString TZfdDBGrid::GetEditText(int col) {
  if (!DataLink()->Active() || col < 0 || col >= Columns()->Count()) return QString();
  TZfdColumn* c = ZfdColumns(col);
  if (!c->FieldDef() || !c->Field()) return editText_ = TDBGrid::GetEditText(col);
  TZfdTextFormat& fmt = c->Format();
  int decimals = fmt.DigitCount;
  QString text;
  FormatFieldText(c->Field(), DataSetDef(), decimals, text, true, false, false, c->XMLData(), fmt.LatinDate,
                  fmt.DateFormat, fmt.NegativeNum, fmt.ZeroValue, ColumnDigitShape(c), UseRightToLeftReading(),
                  fmt.CurrFormat, c->FieldDef(), fmt.NumToText, !fmt.OmitDecZeros, fmt.CommaSep);
  editText_ = text;
  return text;
}

void TZfdDBGrid::WriteEditText(int col, TField* field, const QString& text) {
  if (col < 0 || col >= Columns()->Count()) {
    TDBGrid::WriteEditText(col, field, text);
    return;
  }
  TZfdColumn* c = ZfdColumns(col);
  // A column whose field is switched off writes nothing.
  if (!c->EditEnabled()) return;
  editText_ = text;
  // SetFieldFromText comes first because it knows the column's digit shape, calendar and field
  // definition. The base grid's plain write is the fallback when it returns false.
  if (!SetFieldFromText(this, text, UseRightToLeftReading(), c->Format().DigitShape, c->Format().LatinDate,
                        c->FieldDef(), field)) {
    // A field that already shows this text is left alone.
    if (field->Text() != text) TDBGrid::WriteEditText(col, field, text);
  }
}

// The check list goes before the definition's own click handler, and the base grid's action runs
// when neither applies or the field may not be changed.
void TZfdDBGrid::EditButtonClick() {
  TZfdColumn* c = EditColumn();
  TField* f = c ? c->Field() : nullptr;
  TDDField* fd = c ? c->FieldDef() : nullptr;
  if (DataSource() && f && DataLink()->DataSet()->CanModify() && !f->ReadOnly && fd) {
    if (fd->GetEditStyle() == desCheckList) {
      // Each item is one bit of the number, the first item being bit 0: items one and three
      // checked make 1 + 4 = 5. A null field opens with nothing checked.
      qint64 bits = f->IsNull() ? 0 : f->AsLargeInt();
      if (ShowCheckListDialog(fd->PickList()->ToStringList(), bits, GetInplaceEdit())) {
        // Called only after the dialog was confirmed, so cancelling does not put the dataset into
        // edit state.
        DataLink()->Edit();
        f->SetAsLargeInt(bits);
      }
      return;
    }
    if (fd->OnEditBtnClick) {
      fd->OnEditBtnClick(c);
      return;
    }
  }
  TDBGrid::EditButtonClick();
}

// Called just before a key changes the text: puts the dataset into edit state and arms the one
// reformat that EditorTextEdited does afterwards. Selection and cursor are read before Edit and
// put back after it, so the key acts where the user aimed it.
void TZfdDBGrid::BeginFormattedEdit() {
  QWidget* editor = GetInplaceEdit();
  QLineEdit* le = LineOf(editor);
  const int start = le ? le->selectionStart() : -1, len = le ? le->selectedText().size() : 0;
  const int cursor = le ? le->cursorPosition() : 0;
  DataLink()->Edit();
  formatPending_ = true;
  if (le) {
    if (start >= 0)
      le->setSelection(start, len);
    else
      le->setCursorPosition(cursor);
  }
}

void TZfdDBGrid::SetEditorText(QWidget* editor, const QString& text, int caret) {
  if (QLineEdit* le = LineOf(editor)) {
    le->setText(text);
    // setText resets the line's modified flag, so it has to be set again after it.
    le->setModified(true);
    // A negative caret leaves the cursor where setText puts it, at the end.
    if (caret >= 0) le->setCursorPosition(std::clamp(caret, 0, int(text.size())));
  }
  if (auto* cb = qobject_cast<QComboBox*>(editor)) cb->setProperty("vivurModified", true);
  editText_ = text;
}

// Returns the text as the column's type allows it and moves caret along with the characters. Types
// without a rule come back unchanged, and nothing is written to the editor here.
QString TZfdDBGrid::ReformatEditText(const QString& text, int& caret) const {
  const TZfdColumn* c = EditColumn();
  if (!c || !c->FieldDef()) return text;
  const TDDFieldDataType t = c->FieldDef()->DataType();
  const NumberStyle st = StyleOf(ColumnDigitShape(c));
  QString r;
  bool persianMark = false;
  if (t == dftInteger || t == dftLargeInt || IsDecimal(t)) {
    // A free list's caption is typed in letters: kept as typed, the list
    // or the write decides what it stands for.
    if (c->FieldDef()->GetEditStyle() == desPickList && c->PickList()->Count() > 0 &&
        std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isLetter(); }))
      return text;
    // The plain number edit's rule, the sign kept as typed.
    bool negative = false;
    // Whole-number types pass 0 decimals, and a null group character when the column shows no
    // grouping.
    r = KeepNumberChars(text, caret, IsDecimal(t) ? c->Format().DigitCount : 0, st.point,
                        c->Format().CommaSep ? st.group : QChar(), TZfdSignRule::Kept, negative);
    persianMark = st.persian;
  } else if (IsDateType(t)) {
    r = KeepChars(text, caret, ZgeIsDateChar);
    persianMark = !c->Format().LatinDate;
  } else if (t == dftDuration) {
    r = KeepChars(text, caret, ZgeIsDurationChar);
    persianMark = !c->Format().LatinDate;
  } else if (t == dftCode) {
    QString w = text;
    // All three replacements swap one character for one, so the caret stays right. Where the field
    // has a code pattern "12%" becomes "12*"; without one the star is then dropped and "12"
    // remains.
    w.replace(QLatin1Char('%'), QLatin1Char('*')).replace(QLatin1Char('_'), QLatin1Char('?'));
    w.replace(QChar(0x061F), QLatin1Char('?'));
    const bool wild = c->FieldDef()->CodePattern != ncpNone;
    r = KeepChars(w, caret, [wild](QChar ch) {
      return IsDigit(ch) || ch == QLatin1Char('/') || (wild && (ch == QLatin1Char('*') || ch == QLatin1Char('?')));
    });
    persianMark = st.persian;
  } else {
    return text;
  }
  // An empty text gets no marks, so a cleared cell is really empty. KeepChars drops the marks of
  // an earlier pass, so they don't pile up: RLM, Mark31, "12" with caret 4 shrinks to "12" with
  // caret 2 and comes back to 4.
  if (persianMark && !r.isEmpty()) {
    r.prepend(QString(RLM) + Mark31);
    caret += 2;
  }
  return r;
}

void TZfdDBGrid::EditorTextEdited(QWidget* editor) {
  const QString text = EditorText(editor);
  editText_ = text;
  // An empty text returns with the flag still armed, so the next text is reformatted. Keys that
  // only move the cursor find the flag off and leave the text as it is.
  if (text.isEmpty() || !formatPending_ || !EditColumn()) return;
  formatPending_ = false;
  QLineEdit* le = LineOf(editor);
  int caret = le ? le->cursorPosition() : int(text.size());
  const QString r = ReformatEditText(text, caret);
  // Written only when it differs, since setText also clears the line's undo history.
  if (r != text) SetEditorText(editor, r, caret);
}

// Returns true when the key is fully handled. On false, Own goes on to EditorKeyPress or to the
// widget itself.
bool TZfdDBGrid::EditorKeyDown(QWidget* editor, QKeyEvent* e) {
  TZfdColumn* c = EditColumn();
  if (!EditorUsable(c) || !FieldCanModify(c->Field())) return false;
  TDDField* fd = c->FieldDef();
  TDataSet* ds = DataLink()->DataSet();
  // The mask leaves out the keypad modifier, so Enter on the number pad counts as a plain Enter.
  const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (enter && mods == Qt::NoModifier && c->EnterHandling() != nehNone) {
    // A copy, because the handler may change it for this one key while the column's setting stays.
    TZfdEnterHandling handling = c->EnterHandling();
    uint16_t key = 13;
    if (fd->OnEnterHandling) fd->OnEnterHandling(handling, key);
    if (handling == nehTab) {
      QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
      QApplication::sendEvent(static_cast<QTableView*>(this), &tab);
      return true;
    }
    if (handling == nehPostAppend) {
      RunShowingException([&] {
        // UpdateRecord has to come before Post so that the text still in the editor gets into the
        // record. In browse state there is nothing to post and only the new record is added.
        if (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert) {
          DataLink()->UpdateRecord();
          ds->Post();
        }
        ds->Last();
        ds->Append();
      });
      return true;
    }
    return false;
  }
  const TDDFieldEditStyle style = fd->GetEditStyle();
  QLineEdit* le = LineOf(editor);
  if (style == desPickListOnly) {
    // Delete takes back the whole choice, since the text of such a list can't be edited letter by
    // letter.
    if (e->key() == Qt::Key_Delete && CanEditModify()) {
      SetEditorText(editor, QString());
      if (auto* cb = qobject_cast<QComboBox*>(editor)) cb->setCurrentIndex(-1);
      return true;
    }
    return false;
  }
  const TDDFieldDataType t = fd->DataType();
  // Ctrl+Enter is consumed even where it opens nothing, as for a time field or a read-only editor.
  if (enter && mods == Qt::ControlModifier) {
    if (CanEditModify()) {
      if (t == dftDate || t == dftDateTime)
        ShowCalendar(editor);
      else if (t == dftString || t == dftWideString || IsNumeric(t))
        ShowCalculator(editor);
    }
    return true;
  }
  if (IsTyped(t) && le) {
    // These two keys change the text, so they arm the reformat here; typed characters do it in
    // EditorKeyPress.
    if ((e->key() == Qt::Key_Delete && mods == Qt::NoModifier) ||
        (e->key() == Qt::Key_Insert && mods == Qt::ShiftModifier))
      BeginFormattedEdit();
    const QChar sep = StyleOf(ColumnDigitShape(c)).group;
    const QString text = le->text();
    // Moves the cursor past marks and group separators before the widget acts, so the key meets a
    // digit. In "1,234" with the cursor at 1, Delete first steps to 2 and then removes the 2
    // instead of the comma. With a selection the cursor stays put, as moving it would lose the
    // selection.
    if (!le->hasSelectedText()) {
      int pos = le->cursorPosition();
      if (e->key() == Qt::Key_Delete || e->key() == Qt::Key_Right) {
        while (pos < text.size() && (text[pos] == Mark31 || text[pos] == LRM || text[pos] == RLM || text[pos] == sep))
          ++pos;
        le->setCursorPosition(pos);
      } else if (e->key() == Qt::Key_Left) {
        while (pos > 0 && text[pos - 1] == sep) --pos;
        le->setCursorPosition(pos);
      }
    }
  }
  return false;
}

// Returns 1 to swallow the character and 0 to let it through, possibly changed in key.
int TZfdDBGrid::EditorKeyPress(QWidget* editor, QChar& key, Qt::KeyboardModifiers mods) {
  if (key == QLatin1Char('\n')) return 1;
  TZfdColumn* c = EditColumn();
  if (!EditorUsable(c)) return 0;
  if (!FieldCanModify(c->Field())) return 1;
  const bool enter = key == QLatin1Char('\r');
  if (enter && c->EnterHandling() != nehNone && !HasOption(dgAlwaysShowEditor)) return 0;
  TDDField* fd = c->FieldDef();
  // Backspace clears the choice and every character is swallowed, so the text can come only from
  // the list.
  if (fd->GetEditStyle() == desPickListOnly) {
    if (key == QChar(8) && CanEditModify()) {
      SetEditorText(editor, QString());
      if (auto* cb = qobject_cast<QComboBox*>(editor)) cb->setCurrentIndex(-1);
    }
    return 1;
  }
  const TDDFieldDataType t = fd->DataType();
  const bool ctrl = mods & Qt::ControlModifier;
  const ushort u = key.unicode();
  // Ctrl with a letter arrives as the letter's place in the alphabet: C is 3, V is 22, X is 24.
  // Backspace is 8.
  const bool ctrlC = u == 3, ctrlV = u == 22, ctrlX = u == 24, back = u == 8;
  // Only characters that change the text start an edit. Copy and Enter pass without touching the
  // dataset.
  auto trigger = [&] {
    if (u >= 32 || back || ctrlV || ctrlX) BeginFormattedEdit();
  };
  auto controlKey = [&] { return ctrlC || back || enter || ctrlV || ctrlX; };
  const NumberStyle st = StyleOf(ColumnDigitShape(c));
  QLineEdit* le = LineOf(editor);
  if (IsDateType(t)) {
    // The test stands before trigger, so a refused character does not put the dataset into edit
    // state.
    if (!(controlKey() || ZgeIsDateChar(key))) return 1;
    trigger();
  } else if (t == dftDuration) {
    if (!(controlKey() || ZgeIsDurationChar(key))) return 1;
    trigger();
  } else if (t == dftCode) {
    if (key == QChar(0x061F)) key = QLatin1Char('?');
    const bool wild = fd->CodePattern != ncpNone && (key == QLatin1Char('*') || key == QLatin1Char('?'));
    if (!(controlKey() || IsDigit(key) || key == QLatin1Char('/') || wild)) return 1;
    trigger();
  } else if (t == dftInteger || t == dftLargeInt) {
    // Letters are not refused here, because a free list's caption may be typed in a number column.
    // ReformatEditText sorts them out afterwards.
    trigger();
    if (key == QLatin1Char('.') || key == QLatin1Char('/')) {
      Beep();
      return 1;
    }
  } else if (IsDecimal(t)) {
    const bool point = key == QLatin1Char('.') || key == QLatin1Char('/');
    // Either point key is meant as the decimal point; the flag turns it into "/" at the end of the
    // method.
    if (point && st.persian) persianDecimalKey_ = true;
    trigger();
    if (point && c->Format().DigitCount <= 0) {
      persianDecimalKey_ = false;
      Beep();
      return 1;
    }
    if (le && u >= 32 && !ctrl) {
      // Refuses a character once the cursor stands past the last allowed decimal. With 2 decimals
      // and "12.34" the point is at 2: cursor 5 gives 5 - 3 = 2 and is refused, while cursor 1
      // gives -2, so whole digits can still be typed.
      const int at = le->text().indexOf(st.point);
      // A selected text (the whole cell as a key opens it) is replaced.
      if (at >= 0 && !le->hasSelectedText() && le->cursorPosition() - (at + 1) >= c->Format().DigitCount) {
        persianDecimalKey_ = false;
        Beep();
        return 1;
      }
    }
  }
  if (persianDecimalKey_) {
    persianDecimalKey_ = false;
    key = QLatin1Char('/');
  }
  return 0;
}

void TZfdDBGrid::ShowCalculator(QWidget* editor) {
  QString persian, latin;
  if (ShowCalculatorFor(persian, latin, this, false)) PutCalculatorResult(persian, latin);
  if (editor) editor->setFocus();
}

void TZfdDBGrid::PutCalculatorResult(const QString& persianText, const QString& latinText) {
  TZfdColumn* c = EditColumn();
  QWidget* editor = GetInplaceEdit();
  if (!c || !c->FieldDef() || !editor) return;
  // A number column has its whole text replaced by the result in its own digit style. In a text
  // column the result goes in at the cursor, in place of a selection.
  if (IsNumeric(c->FieldDef()->DataType())) {
    BeginFormattedEdit();
    SetEditorText(editor, ColumnDigitShape(c) == dsFarsi ? persianText : latinText);
    // BeginFormattedEdit armed the reformat, but this text is already finished. Left armed, the
    // next key would rework it, even one that only moves the cursor.
    formatPending_ = false;
    return;
  }
  if (QLineEdit* le = LineOf(editor)) {
    le->insert(persianText);
    le->setModified(true);
    editText_ = le->text();
  }
}

void TZfdDBGrid::ShowCalendar(QWidget* editor) {
  TZfdColumn* c = EditColumn();
  QString date;
  // Keeps digits and date separators only, so the marks ReformatEditText puts in front don't reach
  // the calendar.
  for (QChar ch : EditorText(editor))
    if (IsDigit(ch) || ch == FormatSettings().DateSeparator || ch == SolarFormatSettings().DateSeparator) date += ch;
  if (ShowCalendarFor(date, c->Format().LatinDate, this, false, false)) {
    BeginFormattedEdit();
    SetEditorText(editor, date);
    formatPending_ = false;
  }
  editor->setFocus();
}
