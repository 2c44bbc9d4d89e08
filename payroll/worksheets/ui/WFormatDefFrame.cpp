/*
 * Builds the page in code and moves one TWFormatDef between its fields and the controls. SetFormat
 * binds the object and loads the controls, Validate checks the two digit counts, and GetFormat
 * writes every choice into the object it is given. The three pattern lists show samples of the
 * current moment, while the object holds the pattern text behind the chosen line. Clicking the
 * calendar box rebuilds those samples and writes into the bound object at once, so that object
 * must outlive the page's use of it.
 */
#include "payroll/worksheets/ui/WFormatDefFrame.h"

#include "controls/OrvaFormatter.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TWFormatDefFrame, TFrame, CreatableFactory<TWFormatDefFrame>(),
                   [](TClassBuilder<TWFormatDefFrame>& b) {
                     b.Method("cb_LatinDateClick", &TWFormatDefFrame::cb_LatinDateClick);
                   })

namespace {

// Captions and list items here are Persian literals in UTF-8; a Latin-1 conversion would garble
// them.
QString wfdText(const char* s) { return QString::fromUtf8(s); }

// The time suffix of a date-time pattern: the long time after the long
// date, the short time after every other.
const char kWfdLongSuffix[] = "\" - \"tt";
const char kWfdShortSuffix[] = "\" - \"t";

// Without items the list starts empty, as the three pattern lists do until SetFormat fills them.
TComboBox* wfdList(TWFormatDefFrame* f, const char* name, int top, std::initializer_list<const char*> items = {}) {
  auto* c = PlaceControl<TComboBox>(f, f, name, 10, top, 250, 24);
  c->SetStyle(csDropDownList);
  for (const char* item : items)
    c->Items()->Add(wfdText(item));
  return c;
}

// The caption stands to the right of the lists, which end at 10 + 250 = 260, and sits 3 lower to
// line up with the text in the 24-high box.
TLabel* wfdLabel(TWFormatDefFrame* f, const char* name, const char* caption, int top) {
  return PlaceCaptioned<TLabel>(f, f, name, caption, 270, top + 3, 210);
}

// A digit count as typed: empty counts as 0, anything else not a number
// counts as out of range.
int wfdCount(const TEdit* e) {
  // " 2 " gives 2, an empty box 0 and "abc" -1. A typed "-3" comes back as -3, so callers test for
  // any negative value, not just -1.
  const QString t = e->GetText().trimmed();
  if (t.isEmpty())
    return 0;
  bool ok = false;
  const int n = t.toInt(&ok);
  return ok ? n : -1;
}

}  // namespace

// The position matters for the first two lines: fillPatternLists labels them as the short and long
// defaults, and DateTimePattern gives the long time to index 1. New patterns belong after them.
const QStringList& TWFormatDefFrame::DatePatterns() {
  static const QStringList p = {QStringLiteral("ddddd"),        QStringLiteral("dddddd"),
                                QStringLiteral("yy/mm/dd"),     QStringLiteral("mm/dd/yyyy"),
                                QStringLiteral("mm/dd/yy"),     QStringLiteral("dd/mm/yy"),
                                QStringLiteral("ddd d mmm yy"), QStringLiteral("dddd d mmmm yyyy"),
                                QStringLiteral("ddd yy/mm/dd"), QStringLiteral("mmm d \",\" yyyy")};
  return p;
}

const QStringList& TWFormatDefFrame::TimePatterns() {
  static const QStringList p = {QStringLiteral("t"), QStringLiteral("tt"), QStringLiteral("h:n ampm"),
                                QStringLiteral("h:n:s")};
  return p;
}

QString TWFormatDefFrame::DateTimePattern(int index) {
  // A list with nothing selected reports -1, which ends here as an empty pattern.
  if (index < 0 || index >= DatePatterns().size())
    return QString();
  // Index 0 gives ddddd" - "t and index 1 gives dddddd" - "tt.
  return DatePatterns()[index] + QLatin1String(index == 1 ? kWfdLongSuffix : kWfdShortSuffix);
}

void TWFormatDefFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 490, 440);
  lbl_DateFormat = wfdLabel(this, "lbl_DateFormat", "فرمت نمايش تاریخ", 10);
  cb_DateFormat = wfdList(this, "cb_DateFormat", 10);
  lbl_TimeFormat = wfdLabel(this, "lbl_TimeFormat", "فرمت نمايش زمان", 40);
  cb_TimeFormat = wfdList(this, "cb_TimeFormat", 40);
  lbl_DateTimeFormat = wfdLabel(this, "lbl_DateTimeFormat", "فرمت نمايش تاریخ و زمان", 70);
  cb_DateTimeFormat = wfdList(this, "cb_DateTimeFormat", 70);
  cb_LatinDate = PlaceCaptioned<TCheckBox>(this, this, "cb_LatinDate", "نمايش تاريخ، زمان و مدت به صورت ميلادي و لاتين",
                                           10, 100, 470);
  cb_LatinDate->OnClick = [this](TObject* s) { cb_LatinDateClick(s); };
  lbl_DigitCountFloat = wfdLabel(this, "lbl_DigitCountFloat", "تعداد ارقام اعشار (اعداد اعشاری)", 130);
  edt_DigitCountFloat = PlaceControl<TEdit>(this, this, "edt_DigitCountFloat", 200, 130, 60, 24);
  lbl_DigitCountFreeCurr = wfdLabel(this, "lbl_DigitCountFreeCurr", "تعداد ارقام اعشار (مبالغ آزاد)", 160);
  edt_DigitCountFreeCurr = PlaceControl<TEdit>(this, this, "edt_DigitCountFreeCurr", 200, 160, 60, 24);
  cb_CommaSepCurr =
      PlaceCaptioned<TCheckBox>(this, this, "cb_CommaSepCurr", "درج كاما در بين ارقام مبالغ و مقدارها", 10, 190, 470);
  cb_CommaSepInt =
      PlaceCaptioned<TCheckBox>(this, this, "cb_CommaSepInt", "درج كاما در بين ارقام اعداد صحیح", 10, 214, 470);
  cb_CommaSepFloat =
      PlaceCaptioned<TCheckBox>(this, this, "cb_CommaSepFloat", "درج كاما در بين ارقام اعداد اعشاری", 10, 238, 470);
  cb_OmitDecZeros = PlaceCaptioned<TCheckBox>(this, this, "cb_OmitDecZeros", "حذف صفرهاي اعشار", 10, 262, 470);
  lbl_DigitShape = wfdLabel(this, "lbl_DigitShape", "شكل ارقام در فیلدهای عددی", 290);
  // The item's position is the number stored in the format, here and in the negative-number and
  // unit lists below, so reordering the items would change the meaning of formats already stored.
  cb_DigitShape = wfdList(this, "cb_DigitShape", 290, {"خنثي (مطابق جهت محتوي)", "فارسي", "لاتين"});
  lbl_ZeroValue = wfdLabel(this, "lbl_ZeroValue", "عبارت متناظر با صفر", 320);
  edt_ZeroValue = PlaceControl<TEdit>(this, this, "edt_ZeroValue", 10, 320, 250, 24);
  lbl_NegativeNum = wfdLabel(this, "lbl_NegativeNum", "اعداد منفي", 350);
  cb_NegativeNum =
      wfdList(this, "cb_NegativeNum", 350, {"با پرانتز", "با علامت منها", "نمايش داده نشوند", "بصورت قدرمطلق"});
  lbl_CurrFormat = wfdLabel(this, "lbl_CurrFormat", "نمايش واحد پول یا مقدار", 380);
  cb_CurrFormat = wfdList(this, "cb_CurrFormat", 380,
                          {"انجام نشود", "بعد از  مبلغ (مثل 250ريال)", "قبل از مبلغ (مثل ريال250)",
                           "بعد از مبلغ با فاصله (مثل 250   ريال)", "قبل از مبلغ با فاصله (مثل ريال   250)"});
}

// Needs format_ set, since the line to select is found by comparing its stored patterns with the
// tables. The calendar comes from the check box, not from the object.
void TWFormatDefFrame::fillPatternLists() {
  const bool latin = cb_LatinDate->Checked();
  auto fill = [latin](TComboBox* list, const QStringList& patterns, const QStringList& shown, const QString& current) {
    list->Items()->Clear();
    // Latin samples read left to right, Persian ones right to left, so the direction follows the
    // box on each refill.
    list->SetBiDiMode(latin ? bdLeftToRight : bdRightToLeft);
    int at = 0;
    for (int i = 0; i < patterns.size(); ++i) {
      QString sample;
      FormatNowSample(patterns[i], latin, sample);
      const char* prefix = i == 0 ? "پيش فرض - كوتاه: " : i == 1 ? "پيش فرض - بلند: " : "";
      list->Items()->Add(wfdText(prefix) + sample);
      if (shown[i] == current && at == 0)
        at = i;
    }
    // A pattern outside the table shows the first line.
    list->SetItemIndex(patterns.isEmpty() ? -1 : at);
  };
  QStringList dateTimes;
  for (int i = 0; i < DatePatterns().size(); ++i)
    dateTimes << DateTimePattern(i);
  fill(cb_DateFormat, DatePatterns(), DatePatterns(), format_->DateFormat);
  fill(cb_TimeFormat, TimePatterns(), TimePatterns(), format_->TimeFormat);
  fill(cb_DateTimeFormat, dateTimes, dateTimes, format_->DateTimeFormat);
}

// Keeps the pointer, not a copy: later clicks on the calendar box write to this same object.
void TWFormatDefFrame::SetFormat(TWFormatDef* format) {
  // The box's click would store the lists before they are filled.
  format_ = nullptr;
  cb_LatinDate->SetChecked(format->LatinDates);
  // Must come before the fill, which reads the patterns through this pointer.
  format_ = format;
  fillPatternLists();
  edt_DigitCountFloat->SetText(QString::number(format->DecimalDigits));
  edt_DigitCountFreeCurr->SetText(QString::number(format->FreeAmountDigits));
  cb_CommaSepCurr->SetChecked(format->CommaInAmounts);
  cb_CommaSepInt->SetChecked(format->CommaInIntegers);
  cb_CommaSepFloat->SetChecked(format->CommaInDecimals);
  cb_OmitDecZeros->SetChecked(format->OmitDecZeros);
  cb_DigitShape->SetItemIndex(format->DigitShape);
  edt_ZeroValue->SetText(format->ZeroText);
  cb_NegativeNum->SetItemIndex(format->NegativeStyle);
  cb_CurrFormat->SetItemIndex(format->CurrFormat);
}

// Stores the pattern text rather than the line's index; with no line selected the pattern becomes
// empty.
void TWFormatDefFrame::storePatterns(TWFormatDef* format) const {
  auto chosen = [](const TComboBox* list, const QStringList& patterns) {
    const int i = list->ItemIndex();
    return i >= 0 && i < patterns.size() ? patterns[i] : QString();
  };
  format->DateFormat = chosen(cb_DateFormat, DatePatterns());
  format->TimeFormat = chosen(cb_TimeFormat, TimePatterns());
  format->DateTimeFormat = DateTimePattern(cb_DateTimeFormat->ItemIndex());
}

// The target need not be the bound object. Only the lower bound of the counts is enforced here, so
// run Validate first: a typed 12 would be stored as 12, and "abc" as 0.
void TWFormatDefFrame::GetFormat(TWFormatDef* format) const {
  storePatterns(format);
  format->LatinDates = cb_LatinDate->Checked();
  format->DecimalDigits = std::max(0, wfdCount(edt_DigitCountFloat));
  format->FreeAmountDigits = std::max(0, wfdCount(edt_DigitCountFreeCurr));
  format->CommaInAmounts = cb_CommaSepCurr->Checked();
  format->CommaInIntegers = cb_CommaSepInt->Checked();
  format->CommaInDecimals = cb_CommaSepFloat->Checked();
  format->OmitDecZeros = cb_OmitDecZeros->Checked();
  // An unselected list gives -1, which the cast alone would turn into 255; it is stored as 0, the
  // first item.
  format->DigitShape = uint8_t(std::max(0, cb_DigitShape->ItemIndex()));
  format->ZeroText = edt_ZeroValue->GetText();
  format->NegativeStyle = uint8_t(std::max(0, cb_NegativeNum->ItemIndex()));
  format->CurrFormat = uint8_t(std::max(0, cb_CurrFormat->ItemIndex()));
}

// Checks what is typed in the controls, not the bound object, and stops at the first bad count,
// free amounts before decimals.
void TWFormatDefFrame::Validate() const {
  struct Count {
    const TEdit* edit;
    const TLabel* label;
    int max;
  } counts[] = {{edt_DigitCountFreeCurr, lbl_DigitCountFreeCurr, 2}, {edt_DigitCountFloat, lbl_DigitCountFloat, 9}};
  for (const Count& c : counts) {
    const int n = wfdCount(c.edit);
    // For free amounts 0 to 2 pass and 3 raises; "abc" arrives as -1 and raises too, while an
    // empty box counts as 0 and passes.
    if (n < 0 || n > c.max)
      throw Exception(FormatV(wfdText(SWDigitCountRange), c.label->Caption(), c.max));
  }
}

// With "yy/mm/dd" chosen (index 2), the click stores that text, the refill clears the list, finds
// the text at index 2 again and selects it with a sample in the new calendar.
void TWFormatDefFrame::cb_LatinDateClick(TObject*) {
  // No object is bound before the first SetFormat, nor while SetFormat sets the box itself.
  if (!format_)
    return;
  // The choices go into the object first, so that they stay chosen while
  // their samples change calendar.
  storePatterns(format_);
  format_->LatinDates = cb_LatinDate->Checked();
  fillPatternLists();
}
