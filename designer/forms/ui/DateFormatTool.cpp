/*
 * Supplies the tables of format codes and standard formats, and a dialog that assembles a format
 * from them. AfterConstruction creates the controls, and Setup must follow it to fill the grids
 * for a language and a display state. A double click, the space key or the button beside a grid
 * inserts the selected row's first column into the edit, and the edit's change handler renews the
 * preview. FLatin carries the language from Setup to those later previews.
 */
#include "designer/forms/ui/DateFormatTool.h"

#include "controls/OrvaFormatter.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TDateFormatToolDlg, TForm, nullptr, [](auto&) {})

const QStringList& StdDateFormats() {
  // StdFormatsOfState picks out the second entry by its position, so a change of order here also
  // changes the combined date and time formats.
  static const QStringList formats = {
      QStringLiteral("ddddd"),        QStringLiteral("dddddd"),           QStringLiteral("yy/mm/dd"),
      QStringLiteral("mm/dd/yyyy"),   QStringLiteral("mm/dd/yy"),         QStringLiteral("dd/mm/yy"),
      QStringLiteral("ddd d mmm yy"), QStringLiteral("dddd d mmmm yyyy"), QStringLiteral("ddd yy/mm/dd"),
      QStringLiteral("mmm d \",\" yyyy"),
  };
  return formats;
}

const QStringList& StdTimeFormats() {
  static const QStringList formats = {QStringLiteral("t"), QStringLiteral("tt"), QStringLiteral("h:n ampm"),
                                      QStringLiteral("h:n:s")};
  return formats;
}

QStringList StdFormatsOfState(TZfdDateTimeState state) {
  switch (state) {
    case dtsDate:
      return StdDateFormats();
    case dtsTime:
      return StdTimeFormats();
    case dtsDateTime: {
      QStringList out;
      // The quotation marks belong to the format and make the dash literal text. Entry 0 becomes
      // ddddd" - "t, while entry 1 becomes dddddd" - "tt.
      for (int i = 0; i < StdDateFormats().size(); ++i)
        out << StdDateFormats()[i] + (i == 1 ? QStringLiteral("\" - \"tt") : QStringLiteral("\" - \"t"));
      return out;
    }
    case dtsNone:
      // This state, like a value outside the enumeration, ends in the empty list below.
      break;
  }
  return {};
}

const std::array<std::pair<const char*, const char*>, 27>& DateFormatCodes() {
  // The explaining row must stay last, because grd_CodesDblClick refuses the last row by its
  // position. A new code goes above it, and the array size in the type has to grow with it.
  static const std::array<std::pair<const char*, const char*>, 27> codes = {{
      {"c", "كامل - پيش فرض تاريخ (كوتاه) - پيش فرض زمان (بلند)"},
      {"d", "روز (عددي) يك يا دورقمي"},
      {"dd", "روز (عددي) هميشه دورقمي"},
      {"ddd", "نام روز هفته (كوتاه)"},
      {"dddd", "نام روز هفته (بلند)"},
      {"ddddd", "فرمت پيش فرض تاريخ - كوتاه"},
      {"dddddd", "فرمت پيش فرض تاريخ - بلند"},
      {"m", "ماه (عددي) يك يا دورقمي"},
      {"mm", "ماه (عددي) هميشه دورقمي"},
      {"mmm", "نام ماه - كوتاه"},
      {"mmmm", "نام ماه - بلند"},
      {"yy", "سال - دورقمي"},
      {"yyyy", "سال - چهاررقمي"},
      {"h", "ساعت - يك يا دورقمي"},
      {"hh", "ساعت - هميشه دورقمي"},
      {"n", "دقيقه - يك يا دورقمي"},
      {"nn", "دقيقه - هميشه دورقمي"},
      {"s", "ثانيه - يك يا دورقمي"},
      {"ss", "ثانيه - هميشه دورقمي"},
      {"t", "فرمت پيش فرض زمان - كوتاه"},
      {"tt", "فرمت پيش فرض زمان - بلند"},
      {"am/pm", "زمان 12 ساعتي - صبح يا عصر"},
      {"a/p", "زمان 12 ساعتي - ص يا ع"},
      {"ampm", "زمان 12 ساعتي با عبارت هاي پيش فرض سيستم"},
      {"/", "درج جداكننذه تاريخ پيش فرض سيستم"},
      {":", "درج جداكننده زمان پيش فرض سيستم"},
      {"\"ساير\"", "ساير حروف و علائم عينا در متن حاصله درج خواهند شد"},
  }};
  return codes;
}

TDateFormatToolDlg::TDateFormatToolDlg(TComponent* owner) : TForm(owner) {}

void TDateFormatToolDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 560, 430);
  SetCaption(u8(SDateFormatToolCaption));
  lbl_Format = MakeControl<TLabel>(this, this, QStringLiteral("lbl_Format"));
  lbl_Format->SetCaption(u8("فرمت"));
  lbl_Format->SetBounds(480, 12, 70, 18);
  edt_Format = MakeControl<TEdit>(this, this, QStringLiteral("edt_Format"));
  // The codes are Latin letters, so the edit runs left to right whatever direction Setup gives the
  // preview and the samples.
  edt_Format->SetBiDiMode(bdLeftToRight);
  edt_Format->SetBounds(10, 10, 460, 22);
  edt_Format->OnChange = [this](TObject* s) { edt_FormatChange(s); };
  lbl_Preview = MakeControl<TLabel>(this, this, QStringLiteral("lbl_Preview"));
  lbl_Preview->SetCaption(u8("پيش نمايش"));
  lbl_Preview->SetBounds(480, 42, 70, 18);
  txt_Preview = MakeControl<TLabel>(this, this, QStringLiteral("txt_Preview"));
  txt_Preview->SetBounds(10, 40, 460, 22);
  txt_Preview->SetColor(clWhite);
  txt_Preview->Font()->SetColor(clNavy);
  txt_Preview->Font()->SetStyle(1u << fsBold);
  auto grid = [this](const char* name, int top) {
    auto* g = MakeControl<TStringGrid>(this, this, QString::fromLatin1(name));
    g->SetBounds(40, top, 510, 150);
    g->SetColCount(2);
    g->SetRowCount(2);
    g->SetFixedCols(0);
    // The one fixed row is the heading, so data starts at row 1 in both grids, and the insert
    // handlers count on that.
    g->SetFixedRows(1);
    g->SetOptions(g->Options() | (1u << goRowSelect));
    g->SetColWidths(0, 200);
    g->SetColWidths(1, 290);
    return g;
  };
  auto add = [this](const char* name, int top) {
    auto* b = MakeControl<TSpeedButton>(this, this, QString::fromLatin1(name));
    b->SetBounds(10, top, 24, 24);
    b->SetCaption(QStringLiteral("«"));
    b->SetHint(u8("انتقال به فرمت"));
    b->SetShowHint(true);
    return b;
  };
  grd_Codes = grid("grd_Codes", 72);
  btn_AddCode = add("btn_AddCode", 72);
  grd_Samples = grid("grd_Samples", 230);
  btn_AddSample = add("btn_AddSample", 230);
  grd_Codes->OnDblClick = [this](TObject* s) { grd_CodesDblClick(s); };
  grd_Samples->OnDblClick = [this](TObject* s) { grd_SamplesDblClick(s); };
  grd_Codes->OnKeyPress = [this](TObject* s, QChar& k) { grd_CodesKeyPress(s, k); };
  grd_Samples->OnKeyPress = [this](TObject* s, QChar& k) { grd_SamplesKeyPress(s, k); };
  btn_AddCode->OnClick = [this](TObject* s) { btn_AddCodeClick(s); };
  btn_AddSample->OnClick = [this](TObject* s) { btn_AddSampleClick(s); };
  // AddOkCancel hands back TBitBtn pointers by reference. The members are TButton pointers and
  // cannot be bound to such references, so locals take the result first.
  TBitBtn *ok = nullptr, *cancel = nullptr;
  AddOkCancel(this, 560, 430, ok, cancel);
  btn_OK = ok;
  btn_Cancel = cancel;
}

void TDateFormatToolDlg::Setup(bool latin, TZfdDateTimeState state, const QString& format) {
  const TBiDiMode bidi = latin ? bdLeftToRight : bdRightToLeft;
  txt_Preview->SetBiDiMode(bidi);
  grd_Samples->SetBiDiMode(bidi);
  const auto& codes = DateFormatCodes();
  // One row more than there are codes, for the heading: 27 codes give 28 rows, and code i stands
  // in row i + 1.
  grd_Codes->SetRowCount(int(codes.size()) + 1);
  grd_Codes->SetCells(0, 0, u8("كدهاي فرمت"));
  grd_Codes->SetCells(1, 0, u8("مفهوم كدها"));
  for (size_t i = 0; i < codes.size(); ++i) {
    grd_Codes->SetCells(0, int(i) + 1, u8(codes[i].first));
    grd_Codes->SetCells(1, int(i) + 1, u8(codes[i].second));
  }
  grd_Samples->SetCells(0, 0, u8("فرمت هاي استاندارد"));
  grd_Samples->SetCells(1, 0, u8("نمونه حاصل فرمت ها"));
  const QStringList formats = StdFormatsOfState(state);
  // For a state without standard formats the samples grid keeps its row count and gets no samples.
  if (!formats.isEmpty()) {
    grd_Samples->SetRowCount(formats.size() + 1);
    for (int i = 0; i < formats.size(); ++i) {
      QString sample;
      // The sample is the present moment written in the row's format, so it shows the state at the
      // call of Setup and does not tick on.
      FormatNowSample(formats[i], latin, sample);
      grd_Samples->SetCells(0, i + 1, formats[i]);
      grd_Samples->SetCells(1, i + 1, sample);
    }
  }
  // Must be set before the text, because the change handler that SetText can trigger formats with
  // this flag.
  FLatin = latin;
  edt_Format->SetText(format);
  // Called directly as well, since an edit reports no change when it is given the text it already
  // holds, for example an empty format in a new dialog.
  edt_FormatChange(nullptr);
}

void TDateFormatToolDlg::InsertAtCaret(const QString& text) {
  // Insertion in a Qt line edit replaces the selected text. Dropping the selection first keeps
  // that text, and the new piece goes in at the caret: "dd" with the caret at its end and "mm"
  // gives "ddmm".
  edt_Format->deselect();
  edt_Format->insert(text);
  // Returns the focus to the edit so that the user can type on. The check skips this while the
  // edit cannot take the focus, as in a dialog that is not showing.
  if (edt_Format->CanFocus()) edt_Format->SetFocus();
}

void TDateFormatToolDlg::grd_CodesDblClick(TObject*) {
  // Row 0 is the heading. Of the 28 rows, 1 to 26 insert their code, while 0 and 27 do nothing.
  const int row = grd_Codes->Row();
  // The last row explains the other characters: nothing to insert.
  if (row < 1 || row >= grd_Codes->RowCount() - 1) return;
  InsertAtCaret(grd_Codes->Cells(0, row));
}

void TDateFormatToolDlg::grd_SamplesDblClick(TObject*) {
  const int row = grd_Samples->Row();
  if (row < 1 || row >= grd_Samples->RowCount()) return;
  // Inserts the format from the first column, not the sample text beside it.
  InsertAtCaret(grd_Samples->Cells(0, row));
}

void TDateFormatToolDlg::grd_CodesKeyPress(TObject* sender, QChar& key) {
  // Space does the same as a double click, so the grid can be used from the keyboard.
  if (key == QLatin1Char(' ')) grd_CodesDblClick(sender);
}

void TDateFormatToolDlg::grd_SamplesKeyPress(TObject* sender, QChar& key) {
  if (key == QLatin1Char(' ')) grd_SamplesDblClick(sender);
}

void TDateFormatToolDlg::edt_FormatChange(TObject*) {
  QString sample;
  FormatNowSample(edt_Format->GetText(), FLatin, sample);
  // Character 31 is a control character without a picture, so it is taken out of the text that is
  // shown.
  sample.remove(QChar(31));
  txt_Preview->SetCaption(sample);
}
