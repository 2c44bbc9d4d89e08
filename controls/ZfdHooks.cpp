/*
 * Gives controls their calculator, calendar, check list, default date and similar services through
 * hooks the application can replace. An entry calls its hook when one is set and otherwise falls
 * back to a built-in dialog, a computed value or a plain false. The hooks are shared by the whole
 * program, so a setter changes the behaviour for every caller at once, and setting an empty hook
 * brings the fallback back. The built-in dialogs are modal, and they change the caller's values
 * only when the user confirms. The calculator parses its expression with a small recursive parser
 * that is also open to callers through EvaluateCalcText.
 */
#include "controls/ZfdHooks.h"

#include "core/DataDef.h"
#include "core/SolarDate.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <QCalendar>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

namespace {

TShowCalculatorHook g_calc;
TShowCalendarHook g_calendar;
TControlTestHook g_leaves, g_closeQuery;
TMainCurrDecimalsHook g_currDecimals;
TDefaultDateHook g_defaultDate;
TAppVirtualDataHook g_appData;
TCompanyLogoHook g_companyLogo;
TCheckListDialogHook g_checkList;

// + - * / and parentheses, left to right by precedence.
class CalcParser {
 public:
  explicit CalcParser(const QString& t) : t_(t) {}
  // The whole text must be used up: "2+3)" gives 5 but fails on the bracket left over. On failure
  // v may hold a partial value, so callers go by the result.
  bool Parse(long double& v) {
    if (!Sum(v)) return false;
    Skip();
    return i_ == t_.size();
  }

 private:
  void Skip() {
    while (i_ < t_.size() && t_[i_].isSpace()) ++i_;
  }
  // Skips blanks first and moves on only when the character matches, so the callers can try one
  // operator after another.
  bool Eat(QChar c) {
    Skip();
    if (i_ < t_.size() && t_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  // Works from left to right: 10-2-3 goes 10, 8, 5. Each operand is a whole Product, which is what
  // gives * and / their precedence: 2+3*4 adds 2 and 12.
  bool Sum(long double& v) {
    if (!Product(v)) return false;
    for (;;) {
      long double r;
      if (Eat(QLatin1Char('+'))) {
        if (!Product(r)) return false;
        v += r;
      } else if (Eat(QLatin1Char('-'))) {
        if (!Product(r)) return false;
        v -= r;
      } else {
        return true;
      }
    }
  }
  bool Product(long double& v) {
    if (!Unary(v)) return false;
    for (;;) {
      long double r;
      if (Eat(QLatin1Char('*'))) {
        if (!Unary(r)) return false;
        v *= r;
      } else if (Eat(QLatin1Char('/'))) {
        // A zero divisor fails the whole expression instead of giving an infinite value.
        if (!Unary(r) || r == 0) return false;
        v /= r;
      } else {
        return true;
      }
    }
  }
  // A sign applies to what follows it and may be repeated, so 2*-3 and --2 are both read. A
  // bracket starts over at Sum, and a missing closing one fails.
  bool Unary(long double& v) {
    if (Eat(QLatin1Char('-'))) {
      if (!Unary(v)) return false;
      v = -v;
      return true;
    }
    if (Eat(QLatin1Char('+'))) return Unary(v);
    if (Eat(QLatin1Char('('))) return Sum(v) && Eat(QLatin1Char(')'));
    Skip();
    const int start = i_;
    while (i_ < t_.size() && (t_[i_].isDigit() || t_[i_] == QLatin1Char('.'))) ++i_;
    QString num = t_.mid(start, i_ - start);
    // Digits of any script are turned into ASCII ones before the conversion, so a number typed in
    // Persian digits is read as well.
    for (QChar& c : num)
      if (c.isDigit()) c = QChar(u'0' + c.digitValue());
    // An empty number means an operand is missing, as in "2+".
    return !num.isEmpty() && TryStrToFloat(num, v);
  }
  QString t_;
  int i_ = 0;
};

// The last argument has no effect in this built-in dialog.
bool DefaultCalculator(QString& persian, QString& latin, TControl* anchor, bool) {
  QDialog dlg(anchor ? anchor->Widget()->window() : nullptr);
  dlg.setWindowTitle(QStringLiteral("ماشين حساب"));
  auto* lay = new QVBoxLayout(&dlg);
  auto* edit = new QLineEdit(&dlg);
  edit->setLayoutDirection(Qt::LeftToRight);
  auto* result = new QLabel(&dlg);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
  lay->addWidget(edit);
  lay->addWidget(result);
  lay->addWidget(box);
  QObject::connect(edit, &QLineEdit::textChanged, &dlg, [&](const QString& t) {
    long double v;
    // The label follows each change and goes blank while the expression is incomplete.
    result->setText(EvaluateCalcText(t, v) ? FloatToStr(v) : QString());
  });
  QObject::connect(box, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(box, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  if (anchor) dlg.move(anchor->Widget()->mapToGlobal(QPoint(0, anchor->Height())));
  long double v;
  // OK on an expression that can't be evaluated counts as a cancel, and both texts stay as they
  // were.
  if (dlg.exec() != QDialog::Accepted || !EvaluateCalcText(edit->text(), v)) return false;
  CalcResultTexts(v, 4, persian, latin);
  return !latin.isEmpty();
}

// The platform's check-list box in a dialog with OK and Cancel: 20 pixels
// per item plus 5 (within the dialog's designed bounds), at least as wide
// as the anchor and placed under it, centred on the screen without one.
bool DefaultCheckList(const QStringList& items, qint64& bits, QWidget* anchor) {
  TForm* dlg = Create<TForm>(nullptr);
  // Frees the form, and with it the controls it owns, on every way out of the function.
  struct FreeLater {
    TForm* f;
    ~FreeLater() { f->Free(); }
  } freeLater{dlg};
  dlg->SetBorderStyle(bsDialog);
  dlg->SetAutoScroll(false);
  auto* list = Create<TCheckListBox>(dlg);
  list->SetName(QStringLiteral("clb_Items"));
  list->SetParent(dlg);
  list->Items()->SetText(items.join(QLatin1Char('\n')));
  // Item i shows bit i, so 5 checks the first and third items. Items past the bit limit are listed
  // but start unchecked.
  for (int i = 0; i < items.size() && i < CheckListMaxBits; ++i) list->SetChecked(i, bits & (qint64(1) << i));
  const int width = std::max(CheckListMinWidth, anchor ? anchor->width() : 0);
  const int height = std::clamp(int(items.size()) * 20 + 5, CheckListMinHeight, CheckListMaxHeight);
  list->SetBounds(4, 4, width, height);
  auto addButton = [&](const char* name, const QString& caption, TModalResult result, int left) {
    auto* b = Create<TButton>(dlg);
    b->SetName(QString::fromLatin1(name));
    b->SetParent(dlg);
    b->SetCaption(caption);
    b->SetModalResult(result);
    b->SetBounds(left, height + 12, 75, 25);
    return b;
  };
  // Right to left: OK stands at the right.
  addButton("btn_OK", QStringLiteral("تاييد"), mrOk, width + 4 - 75)->SetDefault(true);
  // The 81 is the button's width of 75 plus a gap of 6, which puts Cancel just left of OK. The
  // right edge of OK meets that of the list.
  addButton("btn_Cancel", QStringLiteral("انصراف"), mrCancel, width + 4 - 75 - 81)->SetCancel(true);
  dlg->SetClientWidth(width + 8);
  dlg->SetClientHeight(height + 45);
  if (anchor) {
    const QPoint at = anchor->mapToGlobal(QPoint(0, anchor->height()));
    dlg->SetBounds(at.x(), at.y(), dlg->Width(), dlg->Height());
  } else {
    dlg->SetPosition(poScreenCenter);
  }
  if (dlg->ShowModal() != mrOk) return false;
  // The result is built anew from the checked items, so a bit that has no item is gone after OK.
  // After Cancel the caller's value is untouched.
  bits = 0;
  for (int i = 0; i < list->Items()->Count() && i < CheckListMaxBits; ++i)
    if (list->Checked(i)) bits |= qint64(1) << i;
  return true;
}

bool DefaultCalendar(QString& text, bool latin, TControl* anchor, bool, bool rangeEnd) {
  QDialog dlg(anchor ? anchor->Widget()->window() : nullptr);
  dlg.setWindowTitle(QStringLiteral("تقويم"));
  auto* lay = new QVBoxLayout(&dlg);
  auto* cal = new QCalendarWidget(&dlg);
  if (!latin) cal->setCalendar(QCalendar(QCalendar::System::Jalali));
  TDateTime start = 0;
  double s;
  // The comma expression converts the solar day and yields true, so a readable text of either
  // calendar ends in the empty branch with start set. A text that can't be read opens the calendar
  // at the default date.
  if (latin ? TryTextToDate(text, start) : (TryStrToSolarDate(text, s) && (start = SolarToDateTime(s), true))) {
  } else {
    start = GetDefaultDate(latin, rangeEnd);
  }
  // Day 0 of TDateTime is 30 December 1899. The floor drops the time of day: 45292.5 selects 1
  // January 2024.
  const QDate base(1899, 12, 30);
  cal->setSelectedDate(base.addDays(qint64(std::floor(double(start)))));
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
  lay->addWidget(cal);
  lay->addWidget(box);
  QObject::connect(box, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(box, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  // Activating a day, by double click or Enter, confirms without the OK button.
  QObject::connect(cal, &QCalendarWidget::activated, &dlg, &QDialog::accept);
  if (anchor) dlg.move(anchor->Widget()->mapToGlobal(QPoint(0, anchor->Height())));
  if (dlg.exec() != QDialog::Accepted) return false;
  const TDateTime chosen = TDateTime(base.daysTo(cal->selectedDate()));
  text = latin ? DateToStr(chosen) : SolarDateToStr(DateTimeToSolar(chosen));
  return true;
}

// The nearest frame around a control (none for a control outside frames).
TFrame* NearestFrame(TControl* c) {
  // The search starts at the parent, so a frame passed in is itself counted to the frame around
  // it.
  for (TWinControl* p = c ? c->Parent() : nullptr; p; p = p->Parent())
    if (auto* f = dynamic_cast<TFrame*>(p)) return f;
  return nullptr;
}

// The control that holds the focus now: while the focus moves, the widget
// taking it is already the application's focus widget.
TControl* FocusedControl(TCustomForm* form) {
  // Climbs from the focused Qt widget, since that may be an inner part of a control, such as the
  // line inside a combo.
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
    if (auto* c = dynamic_cast<TControl*>(w)) return c;
  return form->ActiveControl();
}

// Compares the nearest frames only, so moving into a frame nested in this one counts as leaving.
// Two controls outside all frames compare equal and give false. Without a form the answer is
// false, without a focused control true.
bool DefaultFocusLeavesFrame(TControl* c) {
  TCustomForm* form = c ? c->ParentForm() : nullptr;
  if (!form) return false;
  TControl* active = FocusedControl(form);
  if (!active) return true;
  return NearestFrame(active) != NearestFrame(c);
}

}  // namespace

bool EvaluateCalcText(const QString& text, long double& value) {
  // The check is made on the double, so a result that only fits a long double is refused too.
  return CalcParser(text).Parse(value) && std::isfinite(double(value));
}

// The # places drop trailing zeros: with 4 decimals one third gives "0.3333" and two and a half
// gives "2.5". The Persian text has "/" for the point, with a right-to-left mark on either side;
// for a whole number both texts are the same.
void CalcResultTexts(long double value, int decimals, QString& persian, QString& latin) {
  latin = FormatFloat(decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('#')) : QStringLiteral("0"),
                      value);
  persian = latin;
  const int dot = persian.indexOf(QLatin1Char('.'));
  if (dot >= 0) persian.replace(dot, 1, QString(QChar(0x200F)) + QLatin1Char('/') + QChar(0x200F));
}

bool ShowCalculatorFor(QString& p, QString& l, TControl* anchor, bool ops) {
  return g_calc ? g_calc(p, l, anchor, ops) : DefaultCalculator(p, l, anchor, ops);
}

bool ShowCalendarFor(QString& t, bool latin, TControl* anchor, bool occ, bool rangeEnd) {
  return g_calendar ? g_calendar(t, latin, anchor, occ, rangeEnd) : DefaultCalendar(t, latin, anchor, occ, rangeEnd);
}

bool FocusLeavesFrame(TControl* c) { return g_leaves ? g_leaves(c) : DefaultFocusLeavesFrame(c); }

// Without a hook no frame counts as being in a close query.
bool IsFrameInCloseQuery(TControl* c) { return g_closeQuery ? g_closeQuery(c) : false; }

int MainCurrDecimals() {
  if (g_currDecimals) return g_currDecimals();
  // Stands when there is neither a hook nor an application service. The unit comes back from the
  // same call and is not needed here.
  int decimals = 2;
  QString unit;
  if (IDDAppServices* app = DDAppServices()) app->GetMainCurrInf(decimals, unit);
  return decimals;
}

// False without a hook, and value is then left as it was.
bool GetAppVirtualData(TVirtualField* field, QVariant& value) { return g_appData && g_appData(field, value); }
void SetAppVirtualDataHook(TAppVirtualDataHook hook) { g_appData = std::move(hook); }

bool ShowCheckListDialog(const QStringList& items, qint64& bits, QWidget* anchor) {
  return g_checkList ? g_checkList(items, bits, anchor) : DefaultCheckList(items, bits, anchor);
}
void SetCheckListDialogHook(TCheckListDialogHook hook) { g_checkList = std::move(hook); }

// A null picture is turned away here, so the hook needs no test for it.
bool GetCompanyLogo(TPicture* picture) { return g_companyLogo && picture && g_companyLogo(picture); }
void SetCompanyLogoHook(TCompanyLogoHook hook) { g_companyLogo = std::move(hook); }

// Throws EConvertError for a text that is not a time, so callers that expect bad input have to
// catch it.
TDateTime TextToTime(const QString& text) {
  TDateTime t;
  if (!TryStrToTime(text, t)) throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(text));
  return t;
}

// The fallback is today's date, whatever calendar or range end is asked for; only a hook can tell
// these apart.
TDateTime GetDefaultDate(bool latin, bool rangeEnd) {
  if (g_defaultDate) return g_defaultDate(latin, rangeEnd);
  return Date();
}

void SetShowCalculatorHook(TShowCalculatorHook h) { g_calc = std::move(h); }
void SetShowCalendarHook(TShowCalendarHook h) { g_calendar = std::move(h); }
void SetFocusLeavesFrameHook(TControlTestHook h) { g_leaves = std::move(h); }
void SetFrameInCloseQueryHook(TControlTestHook h) { g_closeQuery = std::move(h); }
void SetMainCurrDecimalsHook(TMainCurrDecimalsHook h) { g_currDecimals = std::move(h); }
void SetDefaultDateHook(TDefaultDateHook h) { g_defaultDate = std::move(h); }
