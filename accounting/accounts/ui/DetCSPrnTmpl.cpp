/*
 * Prints a detail balance over the rows of a code set, in a four-column or an eight-column form.
 * PrepareForCodeSet stores the parameters, hands them to the balance window and sets the dataset's
 * order and condition. Opening the dataset then triggers DynCDSAfterOpen, which has a calculator
 * work on the rows from the window's balance data, sorts them through a local index and composes
 * the order caption. Titles, dates and other variables of the print are answered by
 * GetVirtualValue, which draws most of them from the window.
 */
#include "accounting/accounts/ui/DetCSPrnTmpl.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/CSCalcer.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/WaitForm.h"

VIVUR_DEFINE_CLASS(TDetCSPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TDetCSPrnTmpl>&) {})

namespace {

TDataDef* requireRightsAndDef(IDetCSBalanceWindow* window, bool fourColumns) {
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(237);
  a.RequireRight(235);
  return window->DetCSDataDef(fourColumns);
}

int kindOf(bool fourColumns) { return fourColumns ? DetCS4PrnKind : DetCS8PrnKind; }

// Without loaded settings the number is 0.
int mdNumOf(bool fourColumns) {
  TAccCltApp& a = RequireAccApp();
  return a.Settings ? a.Settings->GetMDDefNum(kindOf(fourColumns)) : 0;
}

}  // namespace

// The comma expression asks for the rights while the base class arguments are evaluated, so a
// refusal that raises stops the template before it is built.
TDetCSPrnTmpl::TDetCSPrnTmpl(TComponent* owner, IDetCSBalanceWindow* window, bool fourColumns)
    : TSimpleTemplate(owner, true, kindOf(fourColumns),
                      (requireRightsAndDef(window, fourColumns), mdNumOf(fourColumns)), RequireAccApp().SingleMDCDS(),
                      RequireAccApp().SingleZpdCDS(), static_cast<IAppServer*>(RequireAccApp().DCOMConn()),
                      window->DetCSDataDef(fourColumns)),
      Window(window),
      FourColumns(fourColumns) {
  SortDef = Create<TSortDef>(this);
  RunDSD = DynCDS->GetDataSetDef();
  // Whoever opens the dataset gets calculated and sorted rows without a further call.
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
}

TDetCSPrnTmpl::~TDetCSPrnTmpl() = default;

void TDetCSPrnTmpl::SetParams(int rowsMode, bool sumZeroed, const QString& sortFields, int codeSetKey) {
  RowsMode = rowsMode;
  SumZeroed = sumZeroed;
  SortDef->SetIndexList(sortFields);
  CodeSetKey = codeSetKey;
}

void TDetCSPrnTmpl::PrepareForCodeSet(int rowsMode, bool sumZeroed, const QString& sortFields, int codeSetKey) {
  SetParams(rowsMode, sumZeroed, sortFields, codeSetKey);
  int order = 0;
  // For an unknown code set Abort leaves by an exception, so the window's parameters and the
  // dataset's order and condition are not touched, although SetParams has already stored its
  // values.
  if (!RequireAccApp().GetDetCodeSetInf(codeSetKey, CodeSetName, order)) {
    ShowMessageDlg(QString::fromUtf8(SDetCodeSetNotFound), mtError, MsgBtn(mbOK));
    Abort();
  }
  Window->SetCodeSetParams(rowsMode, sumZeroed, codeSetKey, sortFields);
  ApplySortFields();
  // Rows arrive in the code set's own order; SortRows later lays its index over them.
  DynCDS->SetOrderByStr(QStringLiteral("dcsl_Order"));
  ApplyWhere();
}

void TDetCSPrnTmpl::ApplyWhere() { DynCDS->SetWhereStr(QStringLiteral("dcsl_SetKey = %1").arg(CodeSetKey)); }

void TDetCSPrnTmpl::ApplySortFields() { UseSortFields(RunDSD, SortDef); }

void TDetCSPrnTmpl::CalculateLines() {
  // Without a window there is no balance to read, and the rows stay as fetched.
  if (!Window)
    return;
  RestoreCursor();
  std::unique_ptr<TBaseCSCalcer> calcer;
  if (FourColumns)
    calcer = std::make_unique<TCS4Calcer>(true, WaitForm, SumZeroed, RowsMode, Window->BalanceDataSet(), DynCDS.get());
  else
    calcer = std::make_unique<TCS8Calcer>(true, WaitForm, SumZeroed, RowsMode, Window->BalanceDataSet(), DynCDS.get());
  calcer->Execute();
}

void TDetCSPrnTmpl::SortRows() {
  QString fields, desc;
  SortDef->AsIndexFieldNames(RunDSD, fields, desc);
  // The has-remain column leads and the code set's order settles ties: a sort by det_Code gives
  // det_HasRemain;det_Code;dcsl_Order.
  QStringList all{QStringLiteral("det_HasRemain")};
  if (!fields.isEmpty())
    all << fields;
  all << QStringLiteral("dcsl_Order");
  // A definition without the has-remain column sorts without it.
  QStringList present;
  for (const QString& n : all)
    if (DynCDS->FindField(n))
      present << n;
  const QString joined = present.join(QLatin1Char(';'));
  // The index name is fixed, so the one from an earlier opening has to go before AddIndex uses the
  // name again.
  DropReportIndex();
  // Descending fields as the sort says, every field without regard to case.
  DynCDS->AddIndex(QString::fromLatin1(SRepIndexName), joined, 0, desc, joined);
  DynCDS->SetIndexName(QString::fromLatin1(SRepIndexName));
}

void TDetCSPrnTmpl::DropReportIndex() {
  // Deletes the index only when it is the active one; the index name is cleared in either case.
  if (DynCDS->IndexName() == QLatin1String(SRepIndexName))
    DynCDS->DeleteIndex(QString::fromLatin1(SRepIndexName));
  DynCDS->SetIndexName(QString());
}

// Has to run before the dataset is opened for the calculator to receive this wait form.
void TDetCSPrnTmpl::BeginWait() { WaitForm = ShowTemplateReadingWait(this); }

void TDetCSPrnTmpl::DynCDSAfterOpen(TDataSet*) {
  // Sorting comes after the calculation, so the order can rest on calculated values.
  CalculateLines();
  SortRows();
  const QString caption = SortDef->AsCaptionStr(RunDSD);
  // An empty sort caption means no sort fields to name, and the fixed text for the code set's
  // order stands in.
  RowOrderCaption = caption.isEmpty() ? QString::fromUtf8(SCodeSetRowOrder) : caption;
}

void TDetCSPrnTmpl::GetVirtualValue(int contentId, QVariant& value) {
  // A date of 0 stands for no date and becomes a null value, so it is not shown as a real day.
  auto date = [](TDateTime d) { return d == 0 ? QVariant() : QVariant(double(d)); };
  switch (contentId) {
    case 1: value = CodeSetName; break;
    case 101:
    case 102:
    case 103:
    case 104:
    case 105:
    case 106:
    case 107:
    case 108:
    case 130:
    case 131:
    case 132: value = Window ? Window->VariableText(contentId) : QString(); break;
    case 111: value = RowOrderCaption; break;
    case 135: value = date(Window ? Window->RangeStartDate() : 0); break;
    case 136: value = date(Window ? Window->RangeEndDate() : 0); break;
    case 137:
      // The four-column form has no earlier range: value keeps what the caller put in it, as it
      // does for an unknown id.
      if (!FourColumns)
        value = date(Window ? Window->BeforeRangeStartDate() : 0);
      break;
    case 138:
      if (!FourColumns)
        value = date(Window ? Window->BeforeRangeEndDate() : 0);
      break;
    default: break;
  }
}

void DetCSPrnGetVDataInTmpl(TObject* Sender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  auto* t = dynamic_cast<TDetCSPrnTmpl*>(AComp);
  // When AComp is not the template, the search climbs from the sender through its owners and stops
  // at the first template; if there is none, VData stays unchanged.
  for (auto* c = dynamic_cast<TComponent*>(Sender); !t && c; c = c->Owner())
    t = dynamic_cast<TDetCSPrnTmpl*>(c);
  if (t)
    t->GetVirtualValue(VField->ContentId, VData);
}
