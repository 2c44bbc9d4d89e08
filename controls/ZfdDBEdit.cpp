/*
 * Turns a bound field's value into text for display or editing, and typed text back into the
 * field, guided by the field definition. Data changes reach the formatter through DataChangeZfd. A
 * key press passes HandleEnter, HandleKeyDown and FilterChar before the base class sees it; keys
 * that change the text set reformatPending_, and the textEdited signal that follows lets Reformat
 * filter and regroup the text. UpdateDataZfd writes back through SetFieldFromText. The focus
 * handlers switch between the editing and the display form, while the memo shares the binding data
 * but formats nothing.
 */
#include "controls/ZfdDBEdit.h"

#include "controls/OrvaFormatter.h"
#include "controls/ZfdHooks.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/Forms.h"

#include <QKeyEvent>

#include <algorithm>

const char16_t* const SZfdNotAssigned = u"تعيين نشده";

namespace {

bool NumberType(TDDFieldDataType t) {
  return t == dftInteger || t == dftCurrency || t == dftBCD || t == dftFloat || t == dftLargeInt;
}

// A digit of any script as its ASCII digit; other characters unchanged.
QChar AsciiDigit(QChar c) { return c.isDigit() ? QChar(u'0' + c.digitValue()) : c; }

// Separators of both calendars pass, whichever one the control shows; the calendar the text is
// read in is chosen later by latinDate.
bool IsDateChar(QChar c) {
  const TFormatSettings& app = FormatSettings();
  const TFormatSettings& solar = SolarFormatSettings();
  return c.isDigit() || c == QLatin1Char(' ') || c == app.DateSeparator || c == app.TimeSeparator ||
         c == solar.DateSeparator || c == solar.TimeSeparator;
}

bool IsDurationChar(QChar c) {
  return c.isDigit() || c == QLatin1Char('-') || c == FormatSettings().TimeSeparator ||
         c == SolarFormatSettings().TimeSeparator;
}

// The test sees the original character and the conversion follows, so Persian digits come out as
// ASCII ones and a direction prefix drops out.
QString KeepOnly(const QString& text, bool (*keep)(QChar)) {
  QString out;
  for (QChar c : text)
    if (keep(c)) out += AsciiDigit(c);
  return out;
}

// Two characters long; the callers move the caret by 2 to match, so the two must change together.
QString DirPrefix(bool rtl) { return QString(rtl ? RLMChar : LRMChar) + DirMarkTail; }

}  // namespace

// Ctrl+C (3) is left out, so copying does not put the record into edit state.
bool IsEditingChar(QChar c) { return c == QChar(8) || c == QChar(22) || c == QChar(24) || c.unicode() >= 32; }

bool IsMarkOrSeparator(QChar c, QChar separator) {
  return c == DirMarkTail || c == LRMChar || c == RLMChar || (!separator.isNull() && c == separator);
}

// Grouping separators and direction marks fall away here: in Persian style "1,234/5" becomes
// "1234.5". A sign counts only while nothing has been collected, so "5-3" gives "53".
QString NormalizeNumberText(const QString& text, bool persian, TDDField* fieldDef) {
  const QChar point = persian ? QLatin1Char('/') : QLatin1Char('.');
  QString n;
  for (QChar c : text) {
    if ((c == QLatin1Char('+') || c == QLatin1Char('-')) && n.isEmpty())
      n += c;
    else if (c.isDigit())
      n += AsciiDigit(c);
    else if (c == point)
      n += QLatin1Char('.');
  }
  if (!fieldDef || fieldDef->DataType() != dftCurrency) return n;
  const bool unitBased = fieldDef->UnitRelation() == urUnitBased;
  // The number of whole digits an amount may have. Precision 18 with Size 2 gives 16, which is
  // over 14 and becomes 14, or 12 when unit-based; a result under 3, as with both left at 0, also
  // takes the maximum.
  int limit = fieldDef->Precision - fieldDef->Size;
  const int maxLimit = unitBased ? 12 : 14;
  if (limit < 3 || limit > maxLimit) limit = maxLimit;
  // The sign is set aside so that it does not count as a digit, and is put back at the end.
  const bool signed_ = !n.isEmpty() && (n[0] == QLatin1Char('+') || n[0] == QLatin1Char('-'));
  const QString sign = signed_ ? n.left(1) : QString();
  QString body = signed_ ? n.mid(1) : n;
  int dot = body.indexOf(QLatin1Char('.'));
  QString intPart = dot < 0 ? body : body.left(dot);
  QString frac = dot < 0 ? QString() : body.mid(dot + 1);
  // The text splits at its first point and ends at a second one: "12.3.4" gives "12" and "3".
  if (frac.contains(QLatin1Char('.'))) frac = frac.left(frac.indexOf(QLatin1Char('.')));
  while (intPart.size() > 1 && intPart[0] == QLatin1Char('0')) intPart.remove(0, 1);
  // Leading zeros are gone by now, so "000123" counts as three digits. The fraction is not
  // counted.
  if (intPart.size() > limit)
    throw EConvertError(QString::fromUtf16(u"محتواي \"%1\" نبايد بيش از %2 رقم داشته باشد.")
                            .arg(fieldDef->Desc)
                            .arg(limit));
  // An amount is stored as typed (the scale the formatter shows it at).
  return sign + intPart + (dot < 0 ? QString() : "." + frac);
}

// True means the text has been dealt with, even if nothing was written; false leaves the writing
// to the caller. The order of the steps matters: a pick list caption is exchanged for its value
// before a handler or a conversion sees the text.
bool SetFieldFromText(TControl* control, QString text, bool rightToLeft, TZfdDigitShape digitShape, bool latinDate,
                      TDDField* fieldDef, TField* field) {
  if (!field || field->ReadOnly) return false;
  // Nothing is converted or written here, so a half-typed value raises no error, and the caller's
  // plain write is skipped too.
  if (IsFrameInCloseQuery(control)) return true;
  if (!fieldDef) return false;
  const TDDFieldEditStyle style = fieldDef->GetEditStyle();
  bool picked = false;
  // The user sees captions while the field stores values, matched by index. The bounds check
  // covers a value list shorter than the caption list.
  if (style == desPickList || style == desPickListOnly) {
    const int i = fieldDef->PickList()->IndexOf(text);
    picked = i >= 0 && i < fieldDef->ValueList()->Count();
    if (picked) text = fieldDef->ValueList()->Strings(i);
  }
  // Such a handler gets the text untouched, with its marks and separators, so this must come
  // before the conversions below.
  if (field->OnSetText && fieldDef->NoProcessForSetText) {
    field->SetText(text);
    return true;
  }
  const TDDFieldDataType type = fieldDef->DataType();
  // Empty text clears the field instead of storing an empty string. Text that is not empty runs on
  // to the default case and returns false.
  if ((type == dftString || type == dftWideString) && text.isEmpty()) {
    field->Clear();
    return true;
  }
  const bool persian = ResolveDigitShape(rightToLeft, digitShape) == dsFarsi;
  switch (type) {
    case dftInteger:
    case dftCurrency:
    case dftBCD:
    case dftFloat:
    case dftLargeInt: {
      // A free choice over numbers may be typed as a caption; one that is no
      // item of the list and no number is refused, never written as empty.
      if (!picked && (style == desPickList || style == desPickListOnly) &&
          std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
        throw EConvertError(type == dftInteger || type == dftLargeInt
                                ? QStringLiteral("'%1' is not a valid integer value").arg(text)
                                : QStringLiteral("'%1' is not a valid floating point value").arg(text));
      const QString n = NormalizeNumberText(text, persian, fieldDef);
      // A lone sign holds no number, so it clears the field just as empty text does.
      if (n.isEmpty() || n == QLatin1String("+") || n == QLatin1String("-"))
        field->Clear();
      else
        field->SetText(n);
      return true;
    }
    case dftCode: {
      QString code;
      for (QChar c : text) {
        c = AsciiDigit(c);
        // Wildcards are translated to the definition's pattern style: "12*" is stored as "12%"
        // under ncpSQL, and "12%" as "12*" under ncpOrva. Under other styles they are dropped.
        const bool wild = c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('%') || c == QLatin1Char('_');
        if (c.isDigit() || c == QLatin1Char('/')) code += c;
        else if (wild && fieldDef->CodePattern == ncpSQL)
          code += c == QLatin1Char('*') ? QLatin1Char('%') : c == QLatin1Char('?') ? QLatin1Char('_') : c;
        else if (wild && fieldDef->CodePattern == ncpOrva)
          code += c == QLatin1Char('%') ? QLatin1Char('*') : c == QLatin1Char('_') ? QLatin1Char('?') : c;
      }
      if (code.isEmpty()) field->Clear();
      else field->SetText(code);
      return true;
    }
    case dftDate:
    case dftTime:
    case dftDateTime:
    case dftDuration: {
      // The space counts as a date character, so it survives KeepOnly at the ends and has to be
      // trimmed.
      text = KeepOnly(text, type == dftDuration ? IsDurationChar : IsDateChar).trimmed();
      // A handler takes text, not a date, so a solar date is parsed and written again in the
      // application's own date format before it is handed over. Times and durations go as typed,
      // and empty text also reaches the handler instead of clearing the field.
      if (field->OnSetText) {
        if ((type == dftDate || type == dftDateTime) && !latinDate && !text.isEmpty()) {
          const double s = type == dftDate ? StrToSolarDate(text) : StrToSolarDateTime(text);
          const TDateTime d = SolarToDateTime(s);
          text = type == dftDate ? DateToStr(d) : DateTimeToStr(d);
        }
        field->SetText(text);
        return true;
      }
      if (text.isEmpty()) {
        field->Clear();
        return true;
      }
      // Solar parsing yields a number on the solar scale, which SolarToDateTime must convert
      // before it is stored. A time of day is the same in both calendars and needs no such step.
      switch (type) {
        case dftDate:
          field->SetAsDateTime(latinDate ? TextToDate(text) : SolarToDateTime(StrToSolarDate(text)));
          break;
        case dftTime:
          field->SetAsDateTime(latinDate ? TextToTime(text) : TDateTime(StrToSolarTime(text)));
          break;
        case dftDateTime:
          field->SetAsDateTime(latinDate ? TextToDateTime(text) : SolarToDateTime(StrToSolarDateTime(text)));
          break;
        default:
          // A duration is stored as a plain float, not as a date; latinDate only picks the
          // settings it is parsed with.
          field->SetAsFloat(StrToDuration(text, latinDate ? FormatSettings() : SolarFormatSettings()));
          break;
      }
      return true;
    }
    default:
      return false;
  }
}

// ---- TZfdDBEdit

VIVUR_DEFINE_CLASS(TZfdDBEdit, TDBEdit, CreatableFactory<TZfdDBEdit>(), [](TClassBuilder<TZfdDBEdit>& b) {
  b.Object("BoundLabel", &TZfdDBEdit::BoundLabel);
  b.Object("EllipsisBtn", &TZfdDBEdit::EllipsisBtn);
  b.Object("CalculatorBtn", &TZfdDBEdit::CalculatorBtn);
  b.Object("CalenderBtn", &TZfdDBEdit::CalenderBtn);
  PublishZfdDefProps(b);
  // Each default given here equals the initial value of the member behind it; change the two
  // together, or a stored form that leaves the property out would load with another value.
  b.Prop("DigitCount", TPropKind::Integer, &TZfdDBEdit::DigitCount, &TZfdDBEdit::SetDigitCount).Def(0);
  b.Prop("CommaSep", TPropKind::Boolean, &TZfdDBEdit::CommaSep, &TZfdDBEdit::SetCommaSep).Def(0);
  b.Prop("OmitDecZeros", TPropKind::Boolean, &TZfdDBEdit::OmitDecZeros, &TZfdDBEdit::SetOmitDecZeros).Def(0);
  b.Prop("DateFormat", TPropKind::String, &TZfdDBEdit::DateFormat, &TZfdDBEdit::SetDateFormat);
  b.Prop("LatinDate", TPropKind::Boolean, &TZfdDBEdit::LatinDate, &TZfdDBEdit::SetLatinDate).Def(0);
  b.Enum("NumToText", ZfdNumToTextInfo(), &TZfdDBEdit::NumToText, &TZfdDBEdit::SetNumToText).Def(ntNone);
  b.Enum("DigitShape", ZfdDigitShapeInfo(), &TZfdDBEdit::DigitShape, &TZfdDBEdit::SetDigitShape).Def(dsNeutral);
  b.Prop("ZeroValue", TPropKind::String, &TZfdDBEdit::ZeroValue, &TZfdDBEdit::SetZeroValue);
  b.Enum("NegativeNum", ZfdNegativeNumInfo(), &TZfdDBEdit::NegativeNum, &TZfdDBEdit::SetNegativeNum)
      .Def(nnParentheses);
  b.Enum("CurrFormat", ZfdCurrFormatInfo(), &TZfdDBEdit::CurrFormat, &TZfdDBEdit::SetCurrFormat).Def(cfNone);
  static const TEnumInfo enterInfo{QStringLiteral("TZfdEnterHandling"), {"nehNone", "nehTab", "nehPostAppend"}};
  b.Enum("EnterHandling", enterInfo, &TZfdDBEdit::EnterHandling, &TZfdDBEdit::SetEnterHandling).Def(nehNone);
})

TZfdDBEdit::TZfdDBEdit(TComponent* owner) : TZfdCompanions<TDBEdit>(owner) {
  boundLabel_ = Create<TZfdBoundLabel>(this);
  ellipsisBtn_ = Create<TZfdEllipsisBtn>(this);
  calculatorBtn_ = Create<TZfdCalculatorBtn>(this);
  calenderBtn_ = Create<TZfdCalenderBtn>(this);
  // A companion can be freed before the edit; the notification lets CompanionRemoved clear its
  // pointer.
  for (TComponent* c : std::initializer_list<TComponent*>{boundLabel_, ellipsisBtn_, calculatorBtn_, calenderBtn_})
    c->FreeNotification(this);
  // These take over the link's events, so both showing and writing back go through the field
  // definition.
  link_.OnDataChange = [this](TObject*) { DataChangeZfd(); };
  link_.OnUpdateData = [this](TObject*) { UpdateDataZfd(); };
  // After the platform's own handling (record into edit state, modified).
  QObject::connect(static_cast<QLineEdit*>(this), &QLineEdit::textEdited, static_cast<QLineEdit*>(this),
                   [this](const QString&) {
                     // QLineEdit sends textEdited for user edits but not for setText(), so values
                     // shown by code do not land here. The flag limits the work to edits announced
                     // by StartReformat.
                     if (reformatPending_) Reformat();
                   });
}

// The lambda captures this, so the connection has to go before the members it uses are destroyed.
TZfdDBEdit::~TZfdDBEdit() { QObject::disconnect(static_cast<QLineEdit*>(this), nullptr, nullptr, nullptr); }

void TZfdDBEdit::CompanionRemoved(TComponent* c) {
  if (c == boundLabel_) boundLabel_ = nullptr;
  if (c == ellipsisBtn_) ellipsisBtn_ = nullptr;
  if (c == calculatorBtn_) calculatorBtn_ = nullptr;
  if (c == calenderBtn_) calenderBtn_ = nullptr;
}

void TZfdDBEdit::SetFieldName(const QString& v) {
  def_.FieldName = v;
  RefreshText();
}

void TZfdDBEdit::SetFieldDesc(const QString& v) {
  def_.FieldDesc = v;
  RefreshText();
}

void TZfdDBEdit::SetDefFieldDef(TDDField* f) {
  def_.FieldDef = f;
  RefreshText();
}

void TZfdDBEdit::BindData(TDataSource* src, const QString& field) {
  SetDataSource(src);
  SetDataField(field);
  RefreshText();
}

// While a form is loading, the property setters only store their values, so a half-read set of
// properties is never formatted.
void TZfdDBEdit::RefreshText() {
  if (!HasState(csLoading)) DataChangeZfd();
}

// The parent's direction decides, because focusInEvent switches the edit's own to left-to-right.
// Without a parent, the direction saved at that switch stands in; otherwise the style would flip
// as soon as the edit gets the focus.
bool TZfdDBEdit::IsFarsiStyle() const {
  bool rtl;
  if (Parent())
    rtl = Parent()->BiDiMode() != bdLeftToRight;
  else
    rtl = (biDiSwitched_ ? savedBiDi_ : BiDiMode()) != bdLeftToRight;
  return ResolveDigitShape(rtl, digitShape_) == dsFarsi;
}

QChar TZfdDBEdit::Separator() const {
  return IsFarsiStyle() ? SolarFormatSettings().ThousandSeparator : QLatin1Char(',');
}

// Other, which covers strings and an edit without a definition, turns off key filtering and
// regrouping.
TZfdDBEdit::TypeKind TZfdDBEdit::Kind() const {
  if (!def_.FieldDef) return TypeKind::Other;
  switch (def_.FieldDef->DataType()) {
    case dftDate: case dftTime: case dftDateTime: return TypeKind::Date;
    case dftDuration: return TypeKind::Duration;
    case dftCode: return TypeKind::Code;
    case dftInteger: case dftLargeInt: return TypeKind::Integer;
    case dftCurrency: case dftBCD: case dftFloat: return TypeKind::Decimal;
    default: return TypeKind::Other;
  }
}

bool TZfdDBEdit::Editable() const {
  return def_.FieldDef && Field() && DataSource() && !ReadOnly() && link_.CanModify();
}

void TZfdDBEdit::DataChangeZfd() {
  if (HasState(csDesigning)) {
    SetText(QLatin1Char('<') + def_.FieldDesc + QLatin1Char('>'));
    return;
  }
  TField* f = Field();
  if (!f) {
    // Writing only on a difference leaves the caret and selection alone; the same test guards the
    // end of this method.
    if (!text().isEmpty()) SetText(QString());
    return;
  }
  const bool stringField = f->DataType() == TFieldType::ftString || f->DataType() == TFieldType::ftWideString;
  // Setting the length puts the text again, which would lose the selection.
  const int maxLength = stringField && link_.CanModify() ? f->Size : 0;
  if (MaxLength() != maxLength) SetMaxLength(maxLength);
  // The focused edit shows the form that can be typed over; without the focus, or when the value
  // cannot be changed, it shows the full display form.
  const bool editing = focusedZfd_ && !ReadOnly() && link_.CanModify();
  const bool rtl = Parent() ? Parent()->BiDiMode() != bdLeftToRight : true;
  int decimals = digitCount_;
  QString t;
  FormatFieldText(f, def_.DataSetDef, decimals, t, true, editing, !editing, def_.XMLData, latinDate_, dateFormat_,
                  negativeNum_, zeroValue_, digitShape_, rtl, currFormat_, def_.FieldDef, numToText_, !omitDecZeros_,
                  commaSep_);
  if (t != text()) SetText(t);
}

void TZfdDBEdit::UpdateDataZfd() {
  TField* f = Field();
  const bool rtl = Parent() ? Parent()->BiDiMode() != bdLeftToRight : true;
  // Text of a string field, for example, comes back with false and is validated and stored as it
  // stands.
  if (!SetFieldFromText(this, text(), rtl, digitShape_, latinDate_, def_.FieldDef, f)) {
    f->Validate();
    f->SetText(text());
  }
}

void TZfdDBEdit::StartReformat() {
  // The record goes into edit state (which shows the field again); what the
  // user sees and has selected stays.
  const QString shown = text();
  // Read before link_.Edit(), because entering edit state can run DataChangeZfd and replace the
  // text.
  const int start = selectionStart(), length = selectedText().size(), caret = cursorPosition();
  if (link_.Edit() && (text() != shown || selectionStart() != start || cursorPosition() != caret)) {
    SetText(shown);
    // selectionStart() is -1 when nothing is selected; then only the caret is put back.
    if (start >= 0)
      setSelection(start, length);
    else
      setCursorPosition(caret);
  }
  reformatPending_ = true;
}

// Rebuilds the text from its digits instead of patching it. Typing 5 at the end of "1,234" gives
// "1,2345" with the caret at 6; dropping the comma leaves "12345" and caret 5, and regrouping
// gives "12,345" and caret 6.
QString TZfdDBEdit::ReformatNumber(const QString& text, int& caret) const {
  const bool persian = IsFarsiStyle();
  const QChar point = persian ? QLatin1Char('/') : QLatin1Char('.');
  const int allowed = Kind() == TypeKind::Decimal ? digitCount_ : 0;
  QString r;
  int pointAt = -1;
  bool stop = false;
  const int caret0 = caret;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    bool keep = false;
    if (!stop) {
      if (c.isDigit()) {
        // Counts the decimals already kept: with two allowed, "1.234" becomes "1.23".
        keep = pointAt < 0 || r.size() - pointAt - 1 < allowed;
      } else if ((c == QLatin1Char('+') || c == QLatin1Char('-')) && r.isEmpty()) {
        keep = true;
      } else if (c == point) {
        // Without decimals the point ends the number, so a pasted "12.50" becomes 12 and not 1250.
        // Where decimals are allowed, a second point is just skipped.
        if (allowed <= 0)
          stop = true;
        else if (pointAt < 0) {
          keep = true;
          pointAt = r.size();
        }
      }
    }
    if (keep)
      r += AsciiDigit(c);
    else if (i < caret0)
      --caret;
  }
  if (commaSep_) {
    const QChar sep = Separator();
    // Keeps a separator from following the sign: "-123" has its first position at 1, which is not
    // past start, so nothing is inserted.
    const int start = !r.isEmpty() && (r[0] == QLatin1Char('+') || r[0] == QLatin1Char('-')) ? 1 : 0;
    for (int pos = (pointAt < 0 ? r.size() : pointAt) - 3; pos > start; pos -= 3) {
      r.insert(pos, sep);
      if (pos < caret) ++caret;
    }
  }
  // An empty result gets no prefix, so a cleared edit is really empty.
  if (persian && !r.isEmpty()) {
    r.prepend(DirPrefix(true));
    caret += 2;
  }
  return r;
}

void TZfdDBEdit::Reformat() {
  reformatPending_ = false;
  int caret = cursorPosition();
  const QString t = text();
  QString r;
  switch (Kind()) {
    case TypeKind::Integer:
    case TypeKind::Decimal:
      r = ReformatNumber(t, caret);
      break;
    case TypeKind::Other:
      return;
    default: {
      const TypeKind k = Kind();
      // Codes show wildcards as * and ? whatever the stored pattern style; SetFieldFromText
      // translates them when writing.
      const bool wild = def_.FieldDef->CodePattern != ncpNone;
      bool mark = false;
      const int caret0 = caret;
      for (int i = 0; i < t.size(); ++i) {
        QChar c = AsciiDigit(t[i]);
        bool keep;
        if (k == TypeKind::Date) {
          keep = IsDateChar(c);
        } else if (k == TypeKind::Duration) {
          keep = IsDurationChar(c);
        } else {
          if (c == QLatin1Char('%')) c = QLatin1Char('*');
          if (c == QLatin1Char('_') || c == QChar(0x061F)) c = QLatin1Char('?');
          // The slash stands directly before 0 in ASCII, so this one range covers it and the ten
          // digits.
          keep = (c >= QLatin1Char('/') && c <= QLatin1Char('9')) ||
                 (wild && (c == QLatin1Char('*') || c == QLatin1Char('?')));
        }
        if (keep)
          r += c;
        else if (i < caret0)
          --caret;
      }
      mark = k == TypeKind::Code ? IsFarsiStyle() : !latinDate_;
      if (mark && !r.isEmpty()) {
        r.prepend(DirPrefix(true));
        caret += 2;
      }
    }
  }
  if (r != t) SetText(r);
  // Setting the text moves the caret to its end, so it is placed afterwards, kept within the new
  // length.
  setCursorPosition(std::clamp(caret, 0, int(r.size())));
}

bool TZfdDBEdit::HandleEnter(QKeyEvent* e) {
  // Enter with Ctrl is left for HandleKeyDown. The keypad modifier is not tested, so the keypad's
  // Enter works as well.
  if ((e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) ||
      (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
    return false;
  if (!def_.FieldDef || !DataSource() || enterHandling_ == nehNone) return false;
  TZfdEnterHandling handling = enterHandling_;
  uint16_t key = 13;
  // The definition may change the handling or set key to 0, which means it has dealt with Enter
  // itself.
  def_.FieldDef->DoEnterHandling(handling, key);
  if (key == 0) return true;
  if (handling == nehTab) {
    if (TCustomForm* f = ParentForm())
      f->SelectNext(this, true, true);
    else
      focusNextChild();
    return true;
  }
  if (handling != nehPostAppend) return false;
  TDataSet* ds = link_.DataSet();
  if (ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert)) {
    // A refused post leaves the record as it is and appends nothing.
    RunShowingException([&] {
      // The typed text may still be only in the control, so it is written to the field before the
      // post.
      link_.UpdateRecord();
      ds->Post();
      ds->Last();
      ds->Append();
    });
  }
  return true;
}

bool TZfdDBEdit::HandleKeyDown(QKeyEvent* e) {
  const int key = e->key();
  // Masked out so that Ctrl with the keypad's Enter equals Ctrl+Enter.
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  TField* f = Field();
  // A field that is set only through its ellipsis button is emptied as a whole.
  if (key == Qt::Key_Delete && def_.FieldDef && f && DataSource() &&
      def_.FieldDef->GetEditStyle() == desEllipsisOnly && !f->ReadOnly && f->DataSet()->CanModify()) {
    f->DataSet()->Edit();
    f->Clear();
    return true;
  }
  // The ellipsis button comes first; only without one does the data type choose the calculator or
  // the calendar. The key is used up even if there is no button to click.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::ControlModifier) {
    const TDDFieldDataType t = def_.FieldDef ? def_.FieldDef->DataType() : dftBlob;
    if (ZfdButtonExists(ellipsisBtn_))
      ellipsisBtn_->Click();
    else if (NumberType(t) || t == dftString || t == dftWideString) {
      if (ZfdButtonExists(calculatorBtn_)) calculatorBtn_->Click();
    } else if (t == dftDate || t == dftDateTime) {
      if (ZfdButtonExists(calenderBtn_)) calenderBtn_->Click();
    }
    return true;
  }
  if (Kind() == TypeKind::Other || !Editable()) return false;
  // These change the text in the base class, so the record enters edit state beforehand; the false
  // returned below lets the base class carry them out.
  if (key == Qt::Key_Delete || (key == Qt::Key_Insert && mods == Qt::ShiftModifier)) StartReformat();
  if (hasSelectedText()) return false;
  const QChar sep = commaSep_ ? Separator() : QChar();
  const QString t = text();
  int pos = cursorPosition();
  // Deleting a separator would achieve nothing, as Reformat puts it back. With the caret after the
  // 1 in "1,234", Delete first steps over the comma and then removes the 2, giving "134".
  if (key == Qt::Key_Delete || (key == Qt::Key_Right && mods == Qt::NoModifier)) {
    while (pos < t.size() && IsMarkOrSeparator(t[pos], sep)) ++pos;
    setCursorPosition(pos);
  } else if (key == Qt::Key_Left && mods == Qt::NoModifier && !sep.isNull()) {
    while (pos > 0 && t[pos - 1] == sep) --pos;
    setCursorPosition(pos);
  }
  return false;
}

bool TZfdDBEdit::FilterChar(QKeyEvent* e) {
  const QString kt = e->text();
  // Arrow keys and others without text of their own pass on to the base class.
  if (kt.size() != 1 || !Editable() || e->key() == Qt::Key_Escape) return false;
  QChar c = kt[0];
  if (c == QChar(10)) return true;
  const bool control = c == QChar(3) || c == QChar(8) || c == QChar(22) || c == QChar(24);
  switch (Kind()) {
    case TypeKind::Date:
    case TypeKind::Duration:
    case TypeKind::Code: {
      bool ok;
      if (Kind() == TypeKind::Date)
        ok = control || IsDateChar(c);
      else if (Kind() == TypeKind::Duration)
        ok = control || IsDurationChar(c);
      else {
        if (c == QChar(0x061F)) c = QLatin1Char('?');
        ok = control || (c >= QLatin1Char('/') && c <= QLatin1Char('9')) || AsciiDigit(c).isDigit() ||
             (def_.FieldDef->CodePattern != ncpNone && (c == QLatin1Char('*') || c == QLatin1Char('?')));
      }
      if (!ok) return true;  // dropped silently
      if (IsEditingChar(c)) StartReformat();
      // The base class would insert the key's original character, so the replacement is inserted
      // here and the link told of the change.
      if (c != kt[0]) {
        insert(QString(c));
        link_.SetModified();
        // The flag is still set only if the insertion has not already led to a Reformat.
        if (reformatPending_) Reformat();
        return true;
      }
      return false;
    }
    case TypeKind::Integer:
    case TypeKind::Decimal: {
      const bool decimals = Kind() == TypeKind::Decimal && digitCount_ > 0;
      const bool pointKey = c == QLatin1Char('.') || c == QLatin1Char('/');
      if (pointKey && !decimals) {
        Beep();
        return true;
      }
      if (Kind() == TypeKind::Decimal && c.unicode() >= 32) {
        const int p = text().indexOf(IsFarsiStyle() ? QLatin1Char('/') : QLatin1Char('.'));
        // With two decimals, "12.34" and the caret at 5 gives 5 - 3 = 2, so the key is refused.
        // Before the point the difference is negative and the key passes. A selection would be
        // replaced by the key, so it passes too.
        if (p >= 0 && cursorPosition() - (p + 1) >= digitCount_ && !hasSelectedText()) {
          Beep();
          return true;
        }
      }
      if (IsEditingChar(c)) StartReformat();
      // Both point keys enter the slash, the decimal point of the Persian style.
      if (pointKey && IsFarsiStyle()) {
        insert(QStringLiteral("/"));
        link_.SetModified();
        if (reformatPending_) Reformat();
        return true;
      }
      // Letters are not refused here; ReformatNumber takes them out after the insertion.
      return false;
    }
    default:
      return false;
  }
}

void TZfdDBEdit::keyPressEvent(QKeyEvent* e) {
  // The first handler that returns true ends the chain, so plain Enter is settled before any
  // character filtering.
  if (HandleEnter(e) || HandleKeyDown(e) || FilterChar(e)) {
    e->accept();
    return;
  }
  TDBEdit::keyPressEvent(e);
}

void TZfdDBEdit::focusInEvent(QFocusEvent* e) {
  const TypeKind k = Kind();
  if (k != TypeKind::Other && BiDiMode() != bdLeftToRight && !biDiSwitched_) {
    // Typed values read left to right while they are edited; the label stays.
    savedBiDi_ = BiDiMode();
    savedParentBiDi_ = ParentBiDiMode();
    biDiSwitched_ = true;
    switchingBiDi_ = true;
    SetBiDiMode(bdLeftToRight);
    switchingBiDi_ = false;
  }
  // Read again on each focus, since the limit on typed decimals depends on it.
  if (def_.FieldDef) GetFieldDecDigits(def_.FieldDef, def_.XMLData, digitCount_);
  focusedZfd_ = true;
  TEdit::focusInEvent(e);
  // Runs after focusedZfd_ is set, so the editing form is shown. Typed text not yet written is
  // kept.
  if (!link_.Modified()) DataChangeZfd();
}

void TZfdDBEdit::RestoreBiDi() {
  if (!biDiSwitched_) return;
  switchingBiDi_ = true;
  // An inherited direction is restored by inheriting again; setting the saved value would fix it
  // on the control.
  if (savedParentBiDi_)
    SetParentBiDiMode(true);
  else
    SetBiDiMode(savedBiDi_);
  switchingBiDi_ = false;
  biDiSwitched_ = false;
}

void TZfdDBEdit::focusOutEvent(QFocusEvent* e) {
  // Switching windows or opening a popup is not leaving: the editing form and direction stay.
  const bool leaving = e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
  if (leaving && FocusLeavesFrame(this)) {
    // Into another frame: only the leave handling, nothing written or checked.
    TEdit::focusOutEvent(e);
  } else {
    TDBEdit::focusOutEvent(e);
    // If the focus is here again after the base handling, editing goes on and the state below must
    // not be reset.
    if (hasFocus()) return;
  }
  if (!leaving) return;
  focusedZfd_ = false;
  RestoreBiDi();
  if (!link_.Modified()) DataChangeZfd();
}

void TZfdDBEdit::SetTextFromCalculator(const QString& persianText, const QString& latinText) {
  if (!link_.Edit()) return;
  // Taking the focus first lets focusInEvent set the decimals and direction that Reformat relies
  // on.
  SetFocus();
  if (def_.FieldDef && NumberType(def_.FieldDef->DataType())) {
    reformatPending_ = true;
    SetText(IsFarsiStyle() ? persianText : latinText);
    link_.SetModified();
    // SetText does not raise textEdited, so the regrouping has to be called directly.
    Reformat();
  } else {
    insert(persianText);
    link_.SetModified();
  }
}

void TZfdDBEdit::SetTextFromCalendar(const QString& dateText) {
  if (!link_.Edit()) return;
  SetFocus();
  if (def_.FieldDef && (def_.FieldDef->DataType() == dftDate || def_.FieldDef->DataType() == dftDateTime)) {
    reformatPending_ = true;
    SetText(dateText);
    link_.SetModified();
    Reformat();
  } else {
    insert(dateText);
    link_.SetModified();
  }
}

// ---- TZfdDBMemo

VIVUR_DEFINE_CLASS(TZfdDBMemo, TDBMemo, CreatableFactory<TZfdDBMemo>(), [](TClassBuilder<TZfdDBMemo>& b) {
  b.Object("BoundLabel", &TZfdDBMemo::BoundLabel);
  b.Object("EllipsisBtn", &TZfdDBMemo::EllipsisBtn);
  PublishZfdDefProps(b);
  // Must agree with the value set in the constructor.
  b.Republish("ScrollBars").Def(ssVertical);
})

TZfdDBMemo::TZfdDBMemo(TComponent* owner) : TZfdCompanions<TDBMemo>(owner) {
  boundLabel_ = Create<TZfdBoundLabel>(this);
  ellipsisBtn_ = Create<TZfdEllipsisBtn>(this);
  boundLabel_->FreeNotification(this);
  ellipsisBtn_->FreeNotification(this);
  SetScrollBars(ssVertical);
}

void TZfdDBMemo::CompanionRemoved(TComponent* c) {
  if (c == boundLabel_) boundLabel_ = nullptr;
  if (c == ellipsisBtn_) ellipsisBtn_ = nullptr;
}

void TZfdDBMemo::SetFieldDesc(const QString& v) {
  def_.FieldDesc = v;
  if (HasState(csDesigning)) SetText(QLatin1Char('<') + v + QLatin1Char('>'));
}

void TZfdDBMemo::Loaded() {
  TZfdCompanions<TDBMemo>::Loaded();
  // Needed for a form that stores no FieldDesc, where the setter is not called and the initial
  // description is shown.
  if (HasState(csDesigning)) SetText(QLatin1Char('<') + def_.FieldDesc + QLatin1Char('>'));
}

void TZfdDBMemo::BindData(TDataSource* src, const QString& field) {
  SetDataSource(src);
  SetDataField(field);
}

void TZfdDBMemo::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (enter && (e->modifiers() & Qt::ControlModifier) && ZfdButtonExists(ellipsisBtn_)) {
    // Ctrl+Enter opens the ellipsis action instead of a line break.
    if (def_.FieldDef) ellipsisBtn_->Click();
    // Accepted even when no definition is bound, so no line break slips into the memo.
    e->accept();
    return;
  }
  TDBMemo::keyPressEvent(e);
}
