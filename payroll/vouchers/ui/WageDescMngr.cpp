/*
 * Turns the template of a payroll voucher line into text, and lets the user compose such a
 * template in a dialog. Both sides work from one table of placeholders: a number is first mapped
 * to a slot, and the slot selects the caption, the format and the field of the candidate line. The
 * manager keeps the line while the template is expanded, loading and formatting values by number.
 * The dialog writes its result to the dataset behind the control it was opened from.
 */
#include "payroll/vouchers/ui/WageDescMngr.h"

#include "payroll/programs/ui/WPrgsDD_DM.h"

#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/SolarDate.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Strings.h"

#include <QLineEdit>

VIVUR_DEFINE_CLASS(TWageDescEditDlg, TParamedDescEdtDlg, nullptr, [](TClassBuilder<TWageDescEditDlg>&) {})

namespace {

enum class TWageDescFormat { Integer, Text, Month, SolarDate };

// One placeholder of a mode: its caption and how its value reads.
struct TWageDescParam {
  const char* Caption;
  TWageDescFormat Format;
};

using F = TWageDescFormat;

// The position is the contract: entry n - 1 describes placeholder n, and the cases in LoadValue
// follow the same numbers. Inserting an entry in the middle would change what the tokens in
// existing templates stand for.
const TWageDescParam kSalaryParams[] = {
    {"نام فيلد حاوي مبلغ", F::Text},
    {"کد عضو معينکننده رخداد (تسهيم)", F::Integer},
    {"نام عضو معينکننده رخداد (تسهيم)", F::Text},
    {"کد عضو معينکننده 1", F::Integer},
    {"نام عضو معينکننده 1", F::Text},
    {"کد عضو معينکننده 2", F::Integer},
    {"نام عضو معينکننده 2", F::Text},
    {"شماره پرسنلي", F::Integer},
    {"نام خانوادگي پرسنل", F::Text},
    {"نام پرسنل", F::Text},
    {"ماه (و سال) جاري", F::Month},
    {"ماه (و سال) قبل", F::Month},
    {"ماه (و سال) بعد", F::Month},
};

// An event pattern has no apportionment: its numbers 2 to 11 are the
// salary ones 4 to 13, then the event's own.
constexpr int kWageDescEventShift = 2;
const TWageDescParam kEventOwnParams[] = {
    {"تاريخ رخداد", F::SolarDate},
    {"سري رخداد", F::Integer},
    {"شماره رخداد", F::Integer},
};
constexpr int kSalaryParamCount = int(std::size(kSalaryParams));
// 13 - 2 + 3 = 14 placeholders for an event pattern.
constexpr int kEventParamCount = kSalaryParamCount - kWageDescEventShift + int(std::size(kEventOwnParams));

// The salary number that stands for a number of the mode (an event's own
// values come after the salary ones).
int wageDescSlot(int mode, int number) {
  // In event mode 2 becomes 4, 11 becomes 13 and 12 becomes 14, the first of the event's own
  // values. Number 1, the amount's field name, is the same in both modes.
  return mode == WageDescEvents && number >= 2 ? number + kWageDescEventShift : number;
}

const TWageDescParam* wageDescParam(int mode, int number) {
  // The range is checked on the mode's own number before shifting, so the table lookups below stay
  // in bounds. Event number 14 gives slot 16, which is index 16 - 13 - 1 = 2 of the event table.
  if (number < 1 || number > TWageDescMngr::ParamCount(mode))
    return nullptr;
  const int slot = wageDescSlot(mode, number);
  return slot <= kSalaryParamCount ? &kSalaryParams[slot - 1] : &kEventOwnParams[slot - kSalaryParamCount - 1];
}

}  // namespace

// Month 1 is preceded by -1, and -1 by -2.
int WageDescPrevMonth(int month) { return month - 1 == 0 ? -1 : month - 1; }
// Month -1 is followed by 1, and 1 by 2.
int WageDescNextMonth(int month) { return month + 1 == 0 ? 1 : month + 1; }

// ---- the manager ----

TWageDescMngr::TWageDescMngr(int mode) : mode_(mode) {
  for (int n = 1; n <= ParamCount(mode); ++n)
    AddValue(n);
}

int TWageDescMngr::ParamCount(int mode) {
  if (mode == WageDescSalary)
    return kSalaryParamCount;
  return mode == WageDescEvents ? kEventParamCount : 0;
}

QString TWageDescMngr::ParamCaption(int mode, int number) {
  const TWageDescParam* p = wageDescParam(mode, number);
  return p ? u(p->Caption) : QString();
}

QString TWageDescMngr::DescribeTrans(const QString& fieldName, const TWAMFinPatLine::TTrans* trans,
                                     const QString& templ) {
  // The field name and the line are set before Expand because LoadValue reads them, and old values
  // are cleared so that nothing from the previous line shows up. The pointer is kept after the
  // return without ownership; the next call replaces it.
  fieldName_ = fieldName;
  trans_ = trans;
  ClearValues();
  QString text = templ;
  Expand(text);
  return text;
}

void TWageDescMngr::LoadValue(int id) {
  TBaseDescValue* v = FindValue(id);
  if (!v || !trans_)
    return;
  const TWAMFinPatLine::TTrans& t = *trans_;
  // The cases are slots, not placeholder numbers: event placeholder 12 arrives at case 14. A new
  // table entry needs a case here, otherwise its value stays unset and reads as empty text.
  switch (wageDescSlot(mode_, id)) {
    case 1: v->SetValue(fieldName_); break;
    case 2: v->SetValue(t.DTRCode); break;
    case 3: v->SetValue(t.DTRName); break;
    case 4: v->SetValue(t.Enum1Code); break;
    case 5: v->SetValue(t.Enum1Name); break;
    case 6: v->SetValue(t.Enum2Code); break;
    case 7: v->SetValue(t.Enum2Name); break;
    case 8: v->SetValue(t.FixNum); break;
    case 9: v->SetValue(t.Surname); break;
    case 10: v->SetValue(t.Name); break;
    case 11: v->SetValue(t.Month); break;
    case 12: v->SetValue(WageDescPrevMonth(t.Month)); break;
    case 13: v->SetValue(WageDescNextMonth(t.Month)); break;
    case 14: v->SetValue(double(t.EffDate)); break;
    case 15: v->SetValue(t.Series); break;
    case 16: v->SetValue(t.Num); break;
    default: break;
  }
}

QString TWageDescMngr::FormatValue(TBaseDescValue* value) {
  const TWageDescParam* p = value ? wageDescParam(mode_, value->Id()) : nullptr;
  // An unknown number or a value that was not loaded reads as empty text, so a gap in the data
  // does not stop the description.
  if (!p || !value->Assigned() || value->Value().isNull() || !value->Value().isValid())
    return QString();
  const QVariant& v = value->Value();
  // A zero integer prints as "0", while a zero month or a zero date means no value and prints
  // nothing.
  switch (p->Format) {
    case F::Integer: return QString::number(v.toLongLong());
    case F::Month: {
      TAccCltApp* app = AccCltApp();
      return app && v.toInt() != 0 ? app->GetWageMonthText(v.toInt()) : QString();
    }
    case F::SolarDate: return v.toDouble() == 0 ? QString() : SolarDateToStr(DateTimeToSolar(v.toDouble()));
    case F::Text: return v.toString();
  }
  return QString();
}

// ---- the dialog ----

TWageDescEditDlg::TWageDescEditDlg(TComponent* owner, int mode) : TParamedDescEdtDlg(owner), Mode(mode) {}

void TWageDescEditDlg::AfterConstruction() {
  TParamedDescEdtDlg::AfterConstruction();
  SetCaption(u("تعیین شرح سطر سند"));
}

void TWageDescEditDlg::FillParamTree() {
  for (int n = 1; n <= TWageDescMngr::ParamCount(Mode); ++n)
    AddParamNode(nullptr, 0, n);
}

QString TWageDescEditDlg::GetParamCaption(int number) const {
  return TWageDescMngr::ParamCaption(Mode, number) + QStringLiteral(" - ") +
         QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString TWageDescEditDlg::GetParamToken(int number) {
  // Number 4 gives "((04))" and 13 gives "((13))".
  return QStringLiteral("((%1))").arg(number, 2, 10, QLatin1Char('0'));
}

bool TWageDescEditDlg::EditDescField(const QString& fieldName, int mode, TObject* control) {
  QString text;
  TDataSet* ds = nullptr;
  TZfdDBGrid* grid = nullptr;
  QLineEdit* inplace = nullptr;
  if (auto* column = dynamic_cast<TZfdColumn*>(control)) {
    grid = column->ZfdGrid();
    ds = grid && grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
    // An open in-place editor wins over the field, since it may hold typed text that has not
    // reached the dataset yet.
    inplace = grid ? qobject_cast<QLineEdit*>(grid->GetInplaceEdit()) : nullptr;
    if (inplace)
      text = inplace->text();
    else if (TField* f = ds ? ds->FindField(fieldName) : nullptr)
      text = f->AsString();
  } else if (auto* edit = dynamic_cast<TZfdDBEdit*>(control)) {
    text = edit->GetText();
    ds = edit->DataSource() ? edit->DataSource()->DataSet() : nullptr;
  } else if (auto* memo = dynamic_cast<TZfdDBMemo*>(control)) {
    text = memo->Lines()->Text();
    ds = memo->DataSource() ? memo->DataSource()->DataSet() : nullptr;
  } else {
    return false;
  }
  // Without a dataset there is nowhere to write the result, so the dialog is not shown at all.
  if (!ds)
    return false;
  auto* dlg = Create<TWageDescEditDlg>(nullptr, mode);
  QString result = text;
  const bool ok = dlg->Execute(result);
  // The dialog has no owner and is freed here on both outcomes, before the result is looked at.
  dlg->Free();
  if (!ok)
    return false;
  // The dataset enters edit mode only after OK, so cancelling leaves its state alone. A row
  // already being edited or inserted is kept as it is.
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
  ds->FieldByName(fieldName)->SetAsString(result);
  if (grid && inplace)
    inplace->setText(result);  // the open editor writes the same text back
  return true;
}

void RegisterWageDescEditor() {
  SetWFPLDescEditor([](const QString& fieldName, int mode, TObject* control) {
    TWageDescEditDlg::EditDescField(fieldName, mode, control);
  });
}
