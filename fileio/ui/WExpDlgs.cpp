/*
 * Builds the small modal dialogs of the export methods in code, without form resources. Each one
 * creates its controls in AfterConstruction, and its static Execute gives RunDialog two steps: one
 * fills the controls from the caller's values, the other reads them back into those values after
 * OK. Where an answer is required, a close check refuses OK until it is given, and the reading
 * step relies on that. Choices travel as row numbers of radio groups and lists, so the order of
 * the captions has to match the constants and arrays they stand for.
 */
#include "fileio/ui/WExpDlgs.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/SolarDate.h"
#include "fileio/ExpDefRoutines.h"
#include "fileio/WExpVar.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/DialogBuild.h"

#include <algorithm>

namespace {

// These values are the row numbers of rg_SepKind, so they must stay in the order of the captions
// set in AfterConstruction.
enum : int { skNone = 0, skComma = 1, skTab = 2, skCustom = 3 };
// Limits the typed separator twice: as the edit's maximum length and as the cut made in
// Separator().
constexpr int kMaxSeparator = 10;

}  // namespace

VIVUR_DEFINE_CLASS(TWExpTxtSepDlg, TForm, nullptr, [](TClassBuilder<TWExpTxtSepDlg>&) {})
VIVUR_DEFINE_CLASS(TSalesExpTableExistsDlg, TForm, nullptr, [](TClassBuilder<TSalesExpTableExistsDlg>&) {})
VIVUR_DEFINE_CLASS(TWExpVarDlg, TForm, nullptr, [](TClassBuilder<TWExpVarDlg>&) {})
VIVUR_DEFINE_CLASS(TWExpSelDateFormatDlg, TForm, nullptr, [](TClassBuilder<TWExpSelDateFormatDlg>&) {})
VIVUR_DEFINE_CLASS(TWExpDateFormatDlg, TForm, nullptr, [](TClassBuilder<TWExpDateFormatDlg>&) {})
VIVUR_DEFINE_CLASS(TSalesExpTransListFieldSelDlg, TForm, nullptr, [](TClassBuilder<TSalesExpTransListFieldSelDlg>&) {})

// ---- separator

void TWExpTxtSepDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 320, 230);
  SetCaption(u8("انتخاب جداکننده فيلدها"));
  rg_SepKind = MakeControl<TRadioGroup>(this, this, QStringLiteral("rg_SepKind"));
  rg_SepKind->SetBounds(10, 8, 300, 130);
  rg_SepKind->SetCaption(u8(" جداکننده فیلدها "));
  rg_SepKind->Items()->SetText(u8("بدون جداکننده\nجدا کننده \"کاما\"\nجداکننده \"Tab\"\nجداکننده دلخواه"));
  rg_SepKind->SetItemIndex(skNone);
  rg_SepKind->OnClick = [this](TObject*) { kindChanged(); };
  edt_SepText = MakeControl<TEdit>(this, this, QStringLiteral("edt_SepText"));
  edt_SepText->SetBounds(10, 146, 140, 24);
  edt_SepText->SetMaxLength(kMaxSeparator);
  AddOkCancel(this, 320, 230, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
  // Called once by hand so that the edit starts disabled, in step with the initial skNone.
  kindChanged();
}

void TWExpTxtSepDlg::kindChanged() { edt_SepText->SetEnabled(rg_SepKind->ItemIndex() == skCustom); }

// Turns a stored separator back into a choice: an empty one selects skNone, "," skComma, a tab
// skTab, and any other text, say ";", selects skCustom and appears in the edit.
void TWExpTxtSepDlg::SetSeparator(const QString& separator) {
  int kind = skCustom;
  if (separator.isEmpty())
    kind = skNone;
  else if (separator == QLatin1String(","))
    kind = skComma;
  else if (separator == QLatin1String("\t"))
    kind = skTab;
  rg_SepKind->SetItemIndex(kind);
  edt_SepText->SetText(kind == skCustom ? separator : QString());
  // The direct call keeps the edit's enabled state right whether or not SetItemIndex raises
  // OnClick.
  kindChanged();
}

// The reverse of SetSeparator. A comma typed under the custom choice gives the same "," as
// skComma, so it comes back as skComma the next time the dialog is filled.
QString TWExpTxtSepDlg::Separator() const {
  switch (rg_SepKind->ItemIndex()) {
    case skComma: return QStringLiteral(",");
    case skTab: return QStringLiteral("\t");
    case skCustom: return edt_SepText->GetText().left(kMaxSeparator);
    // Covers skNone and also a group with no row selected; both mean an empty separator.
    default: return {};
  }
}

// Only OK with the custom choice and an empty edit is held back; Cancel passes. The text is not
// trimmed, so a single space counts as a separator.
void TWExpTxtSepDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk || rg_SepKind->ItemIndex() != skCustom || !edt_SepText->GetText().isEmpty())
    return;
  ShowMessageDlg(u8(SCustomSepMissing), mtError, MsgBtn(mbOK));
  CanClose = false;
}

bool TWExpTxtSepDlg::Execute(QString& separator, QString& description) {
  return RunDialog<TWExpTxtSepDlg>([&](TWExpTxtSepDlg* d) { d->SetSeparator(separator); },
                                   [&](TWExpTxtSepDlg* d) {
                                     // The separator has to be assigned first, because the
                                     // description is derived from the new value.
                                     separator = d->Separator();
                                     description = ExpSeparatorDesc(separator);
                                   });
}

// ---- records already in the table

void TSalesExpTableExistsDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 460, 230);
  SetCaption(u8("تایید"));
  lbl_TableExists = MakeControl<TLabel>(this, this, QStringLiteral("lbl_TableExists"));
  lbl_TableExists->SetBounds(10, 8, 440, 60);
  lbl_TableExists->SetWordWrap(true);
  rg_TableExists = MakeControl<TRadioGroup>(this, this, QStringLiteral("rg_TableExists"));
  rg_TableExists->SetBounds(10, 74, 440, 100);
  rg_TableExists->SetCaption(u8(" لطفا انتخاب کنید "));
  // Row 0 must remain the appending choice: Execute sets append by comparing the row number with
  // 0.
  rg_TableExists->Items()->SetText(
      u8("رکوردهای جدید به انتهای رکوردهای قبلی افزوده شوند\n"
         "رکوردهای قبلی \"حذف\" شوند و رکوردهای جدید جایگزین شوند"));
  // Appending is preselected, so OK without a further choice keeps the earlier records.
  rg_TableExists->SetItemIndex(0);
  AddOkCancel(this, 460, 230, btn_OK, btn_Cancel);
}

bool TSalesExpTableExistsDlg::Execute(const QString& table, const QString& fileName, qint64 recordCount, bool& append) {
  return RunDialog<TSalesExpTableExistsDlg>(
      [&](TSalesExpTableExistsDlg* d) {
        // The first arg call fills %1 and %2 together and leaves %3 for the record count.
        d->lbl_TableExists->SetCaption(
            u8("جدول \"%1\" از فايل \"%2\" خالي نيست و حاوي %3 رکورد (سطر حاوي اطلاعات) ميباشد.")
                .arg(table, fileName)
                .arg(recordCount));
      },
      [&](TSalesExpTableExistsDlg* d) { append = d->rg_TableExists->ItemIndex() == 0; });
}

// ---- one variable

namespace {

// The label is placed 4 below the given top, so a caller passes the same top as for the edit
// beside it: with 92 the edit starts at 92 and the label at 96.
TLabel* label(TForm* f, const char* name, const char* caption, int left, int top) {
  auto* l = MakeControl<TLabel>(f, f, QString::fromLatin1(name));
  l->SetBounds(left, top + 4, 110, 20);
  l->SetCaption(u8(caption));
  return l;
}

// Nine decimals match what TWExpVarsCDSFrame::NumberText can show, so the list does not hide
// digits entered here.
TZfdNumEdit* numEdit(TForm* f, const char* name, int top) {
  auto* e = MakeExpNumEdit(f, f, name, 9);
  e->SetBounds(10, top, 250, 24);
  return e;
}

}  // namespace

TZfdNumEdit* MakeExpNumEdit(TComponent* owner, TWinControl* parent, const char* name, int fracCount) {
  auto* e = MakeControl<TZfdNumEdit>(owner, parent, QString::fromLatin1(name));
  e->SetFracCount(fracCount);
  e->SetCommaSep(true);
  e->SetAllowNegative(true);
  return e;
}

void TWExpVarDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 390, 330);
  SetCaption(u8("محاوره تدوين یک متغیر از روش صدور"));
  label(this, "lbl_Desc", "نام متغير", 270, 10);
  edt_Desc = MakeControl<TEdit>(this, this, QStringLiteral("edt_Desc"));
  edt_Desc->SetBounds(10, 10, 250, 24);
  rg_DataType = MakeControl<TRadioGroup>(this, this, QStringLiteral("rg_DataType"));
  rg_DataType->SetBounds(10, 40, 370, 44);
  rg_DataType->SetCaption(u8("نوع داده"));
  rg_DataType->SetColumns(2);
  rg_DataType->Items()->SetText(u8("عددي\nحرفي"));
  // The row number is compared directly with evdNumeric and evdText, so the two captions must keep
  // the order of those constants.
  rg_DataType->SetItemIndex(evdNumeric);
  rg_DataType->OnClick = [this](TObject*) { typeChanged(); };
  label(this, "lbl_NumValue", "مقدار عددي", 270, 92);
  edt_NumValue = numEdit(this, "edt_NumValue", 92);
  cb_IsCounter = MakeControl<TCheckBox>(this, this, QStringLiteral("cb_IsCounter"));
  cb_IsCounter->SetBounds(10, 122, 370, 22);
  cb_IsCounter->SetCaption(u8("مقدار متغیر با هر بار صدور اطلاعات یک واحد اضافه شود"));
  cb_IsAgg = MakeControl<TCheckBox>(this, this, QStringLiteral("cb_IsAgg"));
  cb_IsAgg->SetBounds(10, 148, 370, 22);
  cb_IsAgg->SetCaption(u8("جمع مقدار متغیر در موارد قبلی صدور اطلاعات حفظ شود"));
  // The aggregate box shares the type's handler because its state also decides whether
  // edt_AggValue is enabled.
  cb_IsAgg->OnClick = [this](TObject*) { typeChanged(); };
  label(this, "lbl_AggValue", "جمع مقادیر قبلی", 270, 176);
  edt_AggValue = numEdit(this, "edt_AggValue", 176);
  label(this, "lbl_StrValue", "مقدار حرفي", 270, 210);
  edt_StrValue = MakeControl<TEdit>(this, this, QStringLiteral("edt_StrValue"));
  edt_StrValue->SetBounds(10, 210, 250, 24);
  AddOkCancel(this, 390, 330, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
  typeChanged();
}

// Enables only the controls that apply to the chosen type. Nothing is cleared, so switching to
// text and back keeps the number entered; Store drops what does not apply.
void TWExpVarDlg::typeChanged() {
  const bool numeric = rg_DataType->ItemIndex() == evdNumeric;
  edt_NumValue->SetEnabled(numeric);
  cb_IsCounter->SetEnabled(numeric);
  cb_IsAgg->SetEnabled(numeric);
  edt_AggValue->SetEnabled(numeric && cb_IsAgg->Checked());
  edt_StrValue->SetEnabled(!numeric);
}

// Fills the controls of both types whatever the variable's type is, then lets typeChanged disable
// those that do not apply.
void TWExpVarDlg::Load(const TWExpVar& v) {
  edt_Desc->SetText(v.Desc);
  rg_DataType->SetItemIndex(v.IsNumeric() ? evdNumeric : evdText);
  edt_NumValue->SetAsFloat(v.NumValue);
  cb_IsCounter->SetChecked(v.IsCounter);
  cb_IsAgg->SetChecked(v.IsAgg);
  edt_AggValue->SetAsFloat(v.AggValue);
  edt_StrValue->SetText(v.StrValue);
  typeChanged();
}

void TWExpVarDlg::Store(TWExpVar& v) const {
  // Clearing first means that values of the other type do not linger: a variable changed from
  // numeric to text keeps no number, counter or aggregate setting from before.
  v.Clear();
  v.Desc = edt_Desc->GetText().trimmed();
  v.DataType = rg_DataType->ItemIndex() == evdText ? evdText : evdNumeric;
  if (!v.IsNumeric()) {
    v.StrValue = edt_StrValue->GetText();
    return;
  }
  v.NumValue = double(edt_NumValue->GetAsFloat());
  v.IsCounter = cb_IsCounter->Checked();
  v.IsAgg = cb_IsAgg->Checked();
  // An earlier total is taken only while the aggregate box is checked; otherwise the field stays
  // as Clear left it, even if the disabled edit still shows a number.
  if (v.IsAgg)
    v.AggValue = double(edt_AggValue->GetAsFloat());
}

// Tests the trimmed name, as Store saves it, so a name made only of spaces is refused too.
void TWExpVarDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk || !edt_Desc->GetText().trimmed().isEmpty())
    return;
  ShowMessageDlg(u8(SExpVarNameMissing), mtError, MsgBtn(mbOK));
  CanClose = false;
}

// The caller's variable is edited in place, but only Store writes to it, so cancelling leaves it
// as it was.
bool TWExpVarDlg::Execute(TWExpVar& v) {
  return RunDialog<TWExpVarDlg>([&](TWExpVarDlg* d) { d->Load(v); }, [&](TWExpVarDlg* d) { d->Store(v); });
}

// ---- date and time formats

namespace {

// Indexed by the dfk constants: date, date with time, time.
const char* const kKindWords[] = {"تاريخ", "تاريخ و زمان", "زمان و مدت"};
// The first two entries have a fixed role: Prepare labels them as the short and the long default,
// and Formats gives the second the long time. New formats belong after them. The same first two
// places apply to kTimeFormats.
const char* const kDateFormats[] = {"ddddd",    "dddddd",       "yy/mm/dd",         "mm/dd/yyyy",   "mm/dd/yy",
                                    "dd/mm/yy", "ddd d mmm yy", "dddd d mmmm yyyy", "ddd yy/mm/dd", "mmm d \",\" yyyy"};
const char* const kTimeFormats[] = {"t", "tt", "h:n ampm", "h:n:s"};

}  // namespace

// Strips the marks U+200E and U+200F from the finished text, not from the format. The clock is
// read on each call, so repeated previews move on with the time.
QString DateFormatSample(const QString& format) {
  QString s = FormatSolarDateTime(format, SolarNow());
  s.remove(QChar(0x200E));
  s.remove(QChar(0x200F));
  return s;
}

// Builds the list anew on each call, in a fixed order that Prepare and Chosen both depend on.
// Kinds other than dfkTime and dfkDateTime give the plain date formats.
QStringList TWExpSelDateFormatDlg::Formats(int kind) {
  QStringList out;
  if (kind == dfkTime) {
    for (const char* f : kTimeFormats)
      out << QString::fromLatin1(f);
    return out;
  }
  for (const char* f : kDateFormats)
    out << QString::fromLatin1(f);
  // Each date format gets a time part: row 0 becomes ddddd" - "t, while row 1, the long default,
  // becomes dddddd" - "tt.
  if (kind == dfkDateTime)
    for (int i = 0; i < out.size(); ++i)
      out[i] += i == 1 ? QStringLiteral("\" - \"tt") : QStringLiteral("\" - \"t");
  return out;
}

void TWExpSelDateFormatDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 380, 320);
  lbl_Samples = MakeControl<TLabel>(this, this, QStringLiteral("lbl_Samples"));
  lbl_Samples->SetBounds(10, 8, 360, 20);
  lb_Samples = MakeControl<TListBox>(this, this, QStringLiteral("lb_Samples"));
  lb_Samples->SetBounds(10, 30, 360, 240);
  // A double click sets the same result that FormCloseQuery tests for OK.
  lb_Samples->OnDblClick = [this](TObject*) { SetModalResult(mrOk); };
  AddOkCancel(this, 380, 320, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TWExpSelDateFormatDlg::Prepare(int kind, const QString& format) {
  // The clamp keeps the index into kKindWords in range. The kind is stored because Chosen must
  // rebuild the same list later.
  kind_ = std::clamp(kind, 0, 2);
  const QString word = u8(kKindWords[kind_]);
  SetCaption(u8("انتخاب فرمت %1").arg(word));
  lbl_Samples->SetCaption(u8("فرمت نمايش %1").arg(word));
  const QStringList formats = Formats(kind_);
  QStringList shown;
  for (int i = 0; i < formats.size(); ++i) {
    // Only the first two rows get a prefix, and all rows show a rendered moment instead of the
    // format itself, so a choice can be traced back only by its row number.
    const QString prefix = i == 0 ? u8("پيش فرض - كوتاه: ") : i == 1 ? u8("پيش فرض - بلند: ") : QString();
    shown << prefix + DateFormatSample(formats[i]);
  }
  lb_Samples->Items()->SetText(shown.join(QLatin1Char('\n')));
  // A format that is not in the list, the empty one included, selects the first row, the short
  // default.
  const int at = int(formats.indexOf(format));
  lb_Samples->SetItemIndex(at >= 0 ? at : 0);
}

// Maps the selected row back to its format through the same Formats list that Prepare showed; with
// no row selected the result is empty.
QString TWExpSelDateFormatDlg::Chosen() const {
  const QStringList formats = Formats(kind_);
  const int i = lb_Samples->ItemIndex();
  return i >= 0 && i < formats.size() ? formats[i] : QString();
}

// The message takes its subject from the label's caption, so it names the kind of format that
// Prepare set.
void TWExpSelDateFormatDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk || lb_Samples->ItemIndex() >= 0)
    return;
  ShowMessageDlg(u8(SNotSet).arg(lbl_Samples->Caption()), mtError, MsgBtn(mbOK));
  CanClose = false;
}

bool TWExpSelDateFormatDlg::Execute(int kind, QString& format) {
  return RunDialog<TWExpSelDateFormatDlg>([&](TWExpSelDateFormatDlg* d) { d->Prepare(kind, format); },
                                          [&](TWExpSelDateFormatDlg* d) { format = d->Chosen(); });
}

void TWExpDateFormatDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 420, 200);
  SetCaption(u8("ویرایش فرمت تاريخ، زمان، مدت"));
  edt_Format = MakeControl<TEdit>(this, this, QStringLiteral("edt_Format"));
  edt_Format->SetBounds(10, 10, 400, 24);
  edt_Format->OnChange = [this](TObject*) { UpdatePreview(); };
  txt_Preview = MakeControl<TLabel>(this, this, QStringLiteral("txt_Preview"));
  txt_Preview->SetBounds(10, 40, 400, 20);
  // The position in this array is passed on as the kind when a button is clicked, so the order
  // must follow dfkDate, dfkDateTime, dfkTime, and names below must run in parallel.
  const std::pair<TButton**, const char*> buttons[] = {{&btn_SelDate, "انتخاب فرمت تاريخ"},
                                                       {&btn_SelDateTime, "انتخاب فرمت تاریخ و زمان"},
                                                       {&btn_SelTime, "انتخاب فرمت زمان و مدت"}};
  const char* names[] = {"btn_SelDate", "btn_SelDateTime", "btn_SelTime"};
  for (int k = 0; k < 3; ++k) {
    TButton* b = MakeControl<TButton>(this, this, QString::fromLatin1(names[k]));
    // The three buttons start at 10, 145 and 280; the last ends at 410, leaving a margin of 10 in
    // the 420 wide frame.
    b->SetBounds(10 + k * 135, 70, 130, 28);
    b->SetCaption(u8(buttons[k].second));
    // k is captured by value, since the loop variable is gone by the time of a click.
    b->OnClick = [this, k](TObject*) { AppendSample(k); };
    *buttons[k].first = b;
  }
  AddOkCancel(this, 420, 200, btn_OK, btn_Cancel);
}

void TWExpDateFormatDlg::UpdatePreview() { txt_Preview->SetCaption(DateFormatSample(edt_Format->GetText())); }

// Adds the chosen format at the end of the text with nothing in between: "yy/mm/dd" followed by
// "h:n:s" gives "yy/mm/ddh:n:s". chosen starts empty, so the sample dialog opens on its first row;
// cancelling it leaves the text unchanged.
void TWExpDateFormatDlg::AppendSample(int kind) {
  QString chosen;
  if (TWExpSelDateFormatDlg::Execute(kind, chosen))
    edt_Format->SetText(edt_Format->GetText() + chosen);
  UpdatePreview();
}

// There is no close check here: OK returns the text as typed, even when it is empty.
bool TWExpDateFormatDlg::Execute(QString& format) {
  return RunDialog<TWExpDateFormatDlg>(
      [&](TWExpDateFormatDlg* d) {
        d->edt_Format->SetText(format);
        d->UpdatePreview();
      },
      [&](TWExpDateFormatDlg* d) { format = d->edt_Format->GetText(); });
}

// ---- a field of the sales list

void TSalesExpTransListFieldSelDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 360, 380);
  SetCaption(u8("انتخاب فيلد محتوی"));
  lbl_AllFields = MakeControl<TLabel>(this, this, QStringLiteral("lbl_AllFields"));
  lbl_AllFields->SetBounds(10, 8, 340, 20);
  lbl_AllFields->SetCaption(u8("فهرست فیلدهای قابل صدور"));
  lb_AllFields = MakeControl<TListBox>(this, this, QStringLiteral("lb_AllFields"));
  lb_AllFields->SetBounds(10, 30, 340, 300);
  lb_AllFields->OnDblClick = [this](TObject*) { SetModalResult(mrOk); };
  AddOkCancel(this, 360, 380, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TSalesExpTransListFieldSelDlg::Prepare(const std::vector<std::pair<QString, QString>>& fields,
                                            const QString& current) {
  // The copy keeps names and descriptions in the order of the rows, so that Execute can look up
  // the selected row after OK.
  fields_ = fields;
  QStringList shown;
  int at = -1;
  for (size_t i = 0; i < fields.size(); ++i) {
    shown << fields[i].second;
    // Field names are matched regardless of case. The loop runs to the end, so the last of several
    // matches would be selected; without a match at stays -1 and no row is selected.
    if (fields[i].first.compare(current, Qt::CaseInsensitive) == 0)
      at = int(i);
  }
  lb_AllFields->Items()->SetText(shown.join(QLatin1Char('\n')));
  lb_AllFields->SetItemIndex(at);
}

// Besides telling the user, this check guarantees the result step in Execute a valid row number.
void TSalesExpTransListFieldSelDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk || lb_AllFields->ItemIndex() >= 0)
    return;
  ShowMessageDlg(u8(SNoFieldChosen), mtError, MsgBtn(mbOK));
  CanClose = false;
}

// fieldName works both ways: on entry it names the field to preselect, after OK it holds the
// chosen one. Cancelling changes neither string.
bool TSalesExpTransListFieldSelDlg::Execute(const std::vector<std::pair<QString, QString>>& fields, QString& fieldName,
                                            QString& fieldDesc) {
  return RunDialog<TSalesExpTransListFieldSelDlg>(
      [&](TSalesExpTransListFieldSelDlg* d) { d->Prepare(fields, fieldName); },
      [&](TSalesExpTransListFieldSelDlg* d) {
        // The row is not -1 here because FormCloseQuery refuses OK without a selection; converted
        // to size_t, -1 would make at() throw.
        const auto& f = d->fields_.at(size_t(d->lb_AllFields->ItemIndex()));
        fieldName = f.first;
        fieldDesc = f.second;
      });
}
