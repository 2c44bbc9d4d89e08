/*
 * Makes main salary fields that refer to personnel fields or monthly variables chosen by the user.
 * Execute lets the user pick and confirm, then hands the fields one by one to importOne, which
 * appends a row to the screen's own dataset, and ends with a summary of the counters. Currency and
 * unit fields must go first: an amount or quantity is made only if a main field already refers to
 * its unit, and that may be one created earlier in the same run.
 */
#include "payroll/definitions/ui/WFieldsRefImport.h"

#include "client/ui/MessageDlg.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/ui/WBaseFieldDefCDSFrame.h"
#include "payroll/definitions/ui/WFieldSelDlg.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/runtime/ui/WFieldDefDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/WaitForm.h"

#include <algorithm>

namespace {

QString wri(const char* s) { return QString::fromUtf8(s); }

// The types that amounts and quantities depend on, which is why pick puts them in front.
bool wriUnitType(int type) { return type == wdtCurrUnit || type == wdtAmntUnit; }

}  // namespace

TWFieldsRefImport::TWFieldsRefImport(TWMainFieldDefCDSFrame* screen) : screen_(screen) {
  // The defined personnel fields, with the monthly variables as the one
  // other kind.
  TWDDParams p;
  p.DataDef = WFieldDefDD().dd_WFixDef;
  p.MstBaseGroup = 1;
  p.MstGroups = 1u << 2;
  p.FieldsOnly = true;
  mngr_ = TWDDMngr::New(p);
}

TWFieldsRefImport::~TWFieldsRefImport() = default;

void TWFieldsRefImport::Run(TWMainFieldDefCDSFrame* screen) {
  TWFieldsRefImport importer(screen);
  importer.Execute();
}

// Fills picked_ with the definitions behind the chosen columns, in the order they are to be
// created. False when the user cancels or nothing usable was chosen.
bool TWFieldsRefImport::pick() {
  TWFSParams p;
  p.Mngr = mngr_.get();
  p.MultiSelect = true;
  // One bit per data type; the text bit is cleared here and set among the disabled types.
  p.DataTypes = 0x3fffu & ~(1u << wdtText);
  p.DisabledDataTypes = 1u << wdtText;
  p.MainKindsLocked = true;
  p.MainRefKindsLocked = true;
  QList<TDDField*> chosen;
  if (!TWFieldSelDlg::SelectFields(p, chosen) || chosen.isEmpty())
    return false;
  picked_.clear();
  for (TDDField* f : chosen)
    if (const auto* column = dynamic_cast<const TWDDField*>(f); column && column->FieldDef)
      picked_ << column->FieldDef;
  // The currency and unit fields first, each part by number.
  std::stable_sort(picked_.begin(), picked_.end(), [](const TWFieldDef* a, const TWFieldDef* b) {
    // Currency unit 9, amount 3, quantity unit 12 and quantity 5 come out as 9, 12, 3, 5.
    const bool ua = wriUnitType(a->DataType), ub = wriUnitType(b->DataType);
    if (ua != ub)
      return ua;
    return a->Num < b->Num;
  });
  // Columns without a field definition were dropped above, so the list can be empty even after a
  // choice.
  return !picked_.isEmpty();
}

// Returns the key of the main field that refers to refKey, or 0 if there is none. It searches
// fields of the current recKind_ only, so importOne sets that first; a negative dataType accepts
// any type.
int TWFieldsRefImport::findReference(int dataType, int refKey) const {
  const TWCltFieldMngr& main = WCltFieldMngrs().Main;
  for (int i = 0; i < main.Count(); ++i) {
    const auto* m = dynamic_cast<const TWMainFieldDef*>(main.Items(i));
    if (!m || m->RefKind != recKind_ || (dataType >= 0 && m->DataType != dataType))
      continue;
    if ((recKind_ == 1 ? m->RefFixFieldKey : m->RefWRFieldKey) == refKey)
      return m->Key;
  }
  return 0;
}

void TWFieldsRefImport::importOne(const TWFieldDef* field) {
  // The picker offers just these two kinds, so a field that is not from the personnel manager is a
  // monthly variable.
  recKind_ = field->Mngr == static_cast<TWFieldMngr*>(&WCltFieldMngrs().Fix) ? 1 : 2;
  // Not an error: the field is counted and skipped, so running the import again makes no second
  // reference.
  if (findReference(-1, field->Key)) {
    ++AlreadyDefined;
    return;
  }
  int currField = 0, amntField = 0;
  if (field->DataType == wdtCurrAmount) {
    // A field without a currency key and one whose currency has no main field yet end alike. The
    // exception comes before Append, so there is no row to undo, and Execute adds the field to
    // Failed as well.
    currField = field->CurrUnitFieldKey ? findReference(wdtCurrUnit, field->CurrUnitFieldKey) : 0;
    if (!currField) {
      ++CurrMissing;
      throw Exception(wri(SWRefCurrFieldNotFound));
    }
  } else if (field->DataType == wdtQuantity) {
    amntField = field->AmntUnitFieldKey ? findReference(wdtAmntUnit, field->AmntUnitFieldKey) : 0;
    if (!amntField) {
      ++AmntMissing;
      throw Exception(wri(SWRefAmntFieldNotFound));
    }
  }
  TDynamicCDS& ds = *screen_->DynCDS;
  auto set = [&](const char* column, const QVariant& v) { ds.FieldByName(QLatin1String(column))->SetAsVariant(v); };
  ds.Append();
  try {
    set("md_Kind", 0);
    set("md_RemainInBP", false);
    set("md_IsPickList", false);
    set("md_Num", ds.GetNextFieldNum(QStringLiteral("md_Num")));
    set("md_Name", field->Name);
    set("md_DataType", field->DataType);
    if (field->EnumGroupKey > 0)
      set("md_EnumGroupKey", field->EnumGroupKey);
    set("md_RefKind", recKind_);
    set(recKind_ == 1 ? "md_RefFixFieldKey" : "md_RefWRFieldKey", field->Key);
    if (currField)
      set("md_CurrUnitFieldKey", currField);
    if (amntField)
      set("md_AmntUnitFieldKey", amntField);
    // The screen's checks run, the row is applied and the client's main
    // fields take it.
    ds.Post();
  } catch (...) {
    // Drops the half-filled row, so that the next field can append its own; the caller decides
    // whether to go on.
    ds.Cancel();
    throw;
  }
  ++Created;
}

void TWFieldsRefImport::Execute() {
  if (!pick())
    return;
  if (ShowMessageDlg(
          FormatV(wri(SWRefImportConfirm), int(picked_.size())) + QStringLiteral("\r\r") + wri(SWRefImportAsk),
          mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  TDynamicCDS& ds = *screen_->DynCDS;
  {
    screen_->SetEnabled(false);
    // The rows' decide-by-value rules once at the end, not for each made
    // field.
    ds.DisableControls();
    ds.DisableDecideEvents();
    screen_->SetNewRowDefaults(false);
    TWaitForm* wait = nullptr;
    // Undoes the settings on every way out: the normal end, a refusal to continue and a stop. wait
    // is held by reference because the form is created only after this guard, and it stays null if
    // that fails.
    struct Restore {
      TWFieldsRefImport* self;
      TDynamicCDS& ds;
      TWaitForm*& wait;
      ~Restore() {
        self->screen_->SetNewRowDefaults(true);
        self->screen_->SetEnabled(true);
        ds.EnableDecideEvents();
        ds.EnableControls();
        if (wait)
          wait->Free();
      }
    } restore{this, ds, wait};
    wait = ShowStoppableProgressForm(nullptr);
    wait->lbl_Mes1->SetCaption(wri(SWRefImportWait));
    wait->lbl_Progress1->SetCaption(wri(SWRefImportProgress));
    wait->btn_Stop->SetEnabled(true);
    const int total = int(picked_.size());
    for (int i = 0; i < total; ++i) {
      const TWFieldDef* field = picked_[i];
      try {
        importOne(field);
        // With 12 fields that all succeed, the progress shows 1, 6 and 11. A click handled in
        // ProcessMessages is noticed at a later check, so a few more fields may still be made
        // after it.
        if (i % 5 == 0) {
          if (wait->Cancelled())
            Abort();
          wait->SetProgress(total, i + 1);
          ProcessMessages();
        }
      } catch (const EAbort&) {
        throw;  // a stop: what was made stays, no summary
      } catch (const Exception& e) {
        // Any answer but Yes ends the loop, yet the fields already made stay and the summary still
        // appears.
        ++Failed;
        if (ShowMessageDlg(FormatV(wri(SWRefImportFieldError), field->Num, field->Name, e.Message), mtConfirmation,
                           MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
          break;
      }
    }
  }  // the screen restored and the wait form gone before the summary
  showSummary();
}

void TWFieldsRefImport::showSummary() const {
  // Problem counts appear only when above zero; the last line is always there and gives the number
  // created or says that none was.
  QStringList parts;
  const std::pair<int, const char*> counted[] = {{Failed, SWRefImportFailed},
                                                 {AlreadyDefined, SWRefImportAlready},
                                                 {CurrMissing, SWRefImportCurrMissing},
                                                 {AmntMissing, SWRefImportAmntMissing}};
  for (const auto& [n, text] : counted)
    if (n > 0)
      parts << FormatV(wri(text), n);
  parts << (Created > 0 ? FormatV(wri(SWRefImportCreated), Created) : wri(SWRefImportNone));
  ShowMessageDlg(parts.join(QStringLiteral("\r\r")), mtInformation, MsgBtn(mbOK));
}
