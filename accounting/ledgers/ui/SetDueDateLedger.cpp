/*
 * Runs and prints the due-date status of one set, with the Detail flag choosing between account
 * and detail sets for definitions, rights, captions and dialogs. A menu command reaches an opener,
 * which checks the right and starts a frame; the frame owns the parameters that its dialog edits.
 * ApplyParams on screen and PrepareQuery in print each run the inherited step and then
 * CheckMaster, which raises when the set is gone. Both paths need the modules behind
 * SetDueDateLedgerDD to exist before parameters or a template are made.
 */
#include "accounting/ledgers/ui/SetDueDateLedger.h"

#include "accounting/ledgers/ui/SetDueDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetDueDateLedgerDlg.h"
#include "accounting/ledgers/ui/SetMemberJoin.h"
#include "accounting/ledgers/ui/SetReports_p.h"
#include "accounting/ledgers/ui/TransMDReps_p.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TSetDueDateLedgerCDSFrame, TDueDateLedgerCDSFrame, nullptr,
                   [](TClassBuilder<TSetDueDateLedgerCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TAccSetDueDateLedgerCDSFrame, TSetDueDateLedgerCDSFrame, nullptr,
                   [](TClassBuilder<TAccSetDueDateLedgerCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetSetDueDateLedgerCDSFrame, TSetDueDateLedgerCDSFrame, nullptr,
                   [](TClassBuilder<TDetSetDueDateLedgerCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TSetDueDateLedgerPrnTmpl, TDateLedgerMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TSetDueDateLedgerPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccSetDueDateLedgerPrnTmpl, TSetDueDateLedgerPrnTmpl, nullptr,
                   [](TClassBuilder<TAccSetDueDateLedgerPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetSetDueDateLedgerPrnTmpl, TSetDueDateLedgerPrnTmpl, nullptr,
                   [](TClassBuilder<TDetSetDueDateLedgerPrnTmpl>&) {})

using namespace transmdreps;

namespace {

constexpr int SetDueImage = 3;

// The facility that opens the report: true gives 355, false 354. The print checks ask for it
// together with FacPrintDueDateLedgers.
int sddlOpenRight(bool detail) { return detail ? FacDetSetDueDateLedger : FacAccSetDueDateLedger; }

}  // namespace

// ---- parameters ----

TSetDueDateLedgerParams::TSetDueDateLedgerParams(bool detail)
    : TSetLedgerParams(detail, SetDueDateLedgerDD(detail).DataDef, SetDueDateLedgerDD(detail).dsd_Ledger,
                       SetDueImage, detail ? DetSetDueDateLedgerKind : AccSetDueDateLedgerKind) {}

// Returns the grouped input, not the report rows; those (dsd_Ledger) went to the base in the
// constructor.
TDataSetDef* TSetDueDateLedgerParams::LedgerDataSetDef() const {
  return SetDueDateLedgerDD(Detail).dsd_DayLedger;
}

// dayDef must not be null. The filter and detail levels are written into the definition as they
// stand now, so a later change takes effect only when this runs again.
void TSetDueDateLedgerParams::SetDetailTableSQL(TDataSetDef* dayDef) {
  // The due-date ledger's own joins belong to a master of the code trees.
  TTransMDRepParams::SetDetailTableSQL(dayDef);
  SetSetMemberJoins(dayDef, DetFilter(), ArtParams(), Detail);
  // A definition without one of these two columns is left as it is.
  if (TDDField* f = dayDef->FindField(QStringLiteral("tr_LineKind")))
    f->SQLExpr = LineKindSQL();
  if (TDDField* f = dayDef->FindField(QStringLiteral("tr_EffDueDate")))
    f->SQLExpr = EffDueDateSQL();
}

// ---- the report frame ----

TSetDueDateLedgerCDSFrame::TSetDueDateLedgerCDSFrame(std::unique_ptr<TSetDueDateLedgerParams> params)
    : TDueDateLedgerCDSFrame(std::move(params)) {}

// The inherited DoCreate goes first, so that no handler it gives the view button, the menu item or
// the grid outlives the clearing below.
void TSetDueDateLedgerCDSFrame::DoCreate() {
  TDueDateLedgerCDSFrame::DoCreate();
  const bool detail = SetParams().Detail;
  if (btn_NextPage)
    btn_NextPage->SetHint(u(detail ? "مجموعه تفصيلي بعدي (Ctrl+PgDn)" : "مجموعه حساب بعدي (Ctrl+PgDn)"));
  if (btn_PrevPage)
    btn_PrevPage->SetHint(u(detail ? "مجموعه تفصيلي قبلي (Ctrl+PgUp)" : "مجموعه حساب قبلي (Ctrl+PgUp)"));
  if (btn_DetView) {
    btn_DetView->SetVisible(false);
    btn_DetView->OnClick = nullptr;
  }
  if (mi_SetTrans)
    mi_SetTrans->OnClick = nullptr;
  // A design instance stops here and keeps its caption and the grid's double-click handler.
  if (DesignInstance)
    return;
  SetCaption(u(detail ? SDetSetDueDateLedgerCaption : SAccSetDueDateLedgerCaption));
  if (TZfdDBGrid* grid = GetDetGrid())
    grid->OnDblClick = nullptr;
}

void TSetDueDateLedgerCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Enter opens nothing here.
  if (key == 13 && !(shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)))) {
    // Zeroing the key marks it as handled, and the return keeps it from the inherited handler;
    // Ctrl+Enter, for one, still goes there.
    key = 0;
    return;
  }
  TDueDateLedgerCDSFrame::FrameKeyDown(key, shift);
}

// Both prefixes are tried, and FindField lets through those the current master has. They are
// requested before the inherited step; MasterName() later reads the name column.
void TSetDueDateLedgerCDSFrame::ApplyParams() {
  for (const char* f : {"as_Key", "as_Name", "ds_Key", "ds_Name"}) {
    QString name = QString::fromLatin1(f);
    if (masterDef()->FindField(name))
      masterDef()->UseField(name, nullptr, QString());
  }
  TDueDateLedgerCDSFrame::ApplyParams();
  // Raises when the set key is zero or negative, or is so after the lookup, so a run stops on a
  // deleted set.
  SetParams().CheckMaster();
}

TReportDlg* TSetDueDateLedgerCDSFrame::CreateReportDlg() {
  if (SetParams().Detail)
    return Create<TDetSetDueDateLedgerDlg>(nullptr);
  return Create<TAccSetDueDateLedgerDlg>(nullptr);
}

TPrnTemplate* TSetDueDateLedgerCDSFrame::CreatePrnTemplate() {
  if (SetParams().Detail)
    return Create<TDetSetDueDateLedgerPrnTmpl>(nullptr);
  return Create<TAccSetDueDateLedgerPrnTmpl>(nullptr);
}

TZpdPrintDlg* TSetDueDateLedgerCDSFrame::CreatePrnDlg() {
  if (SetParams().Detail)
    return Create<TDetSetDueDateLedgerPrnDlg>(nullptr);
  return Create<TAccSetDueDateLedgerPrnDlg>(nullptr);
}

// Gives an empty text while the data set is missing, closed, without rows or without the name
// column.
QString TSetDueDateLedgerCDSFrame::MasterName() {
  TDataSet* m = DynCDS.get();
  const TField* f = m && m->Active() && !m->IsEmpty()
                        ? m->FindField(QString::fromLatin1(SetParams().Detail ? "ds_Name" : "as_Name"))
                        : nullptr;
  return f ? f->AsString() : QString();
}

TAccSetDueDateLedgerCDSFrame::TAccSetDueDateLedgerCDSFrame()
    : TSetDueDateLedgerCDSFrame(std::make_unique<TAccSetDueDateLedgerParams>()) {}

TDetSetDueDateLedgerCDSFrame::TDetSetDueDateLedgerCDSFrame()
    : TSetDueDateLedgerCDSFrame(std::make_unique<TDetSetDueDateLedgerParams>()) {}

// ---- openers ----

TSetDueDateLedgerCDSFrame* ShowAccSetDueDateLedger(const TSetDueDateLedgerFrameMaker& make) {
  // The right is asked for before the frame is made, so a refusal leaves nothing to free. A null
  // make falls back to the standard frame.
  app().RequireRight(FacAccSetDueDateLedger);
  return runFrame(make ? make() : Create<TAccSetDueDateLedgerCDSFrame>(), [](TSetDueDateLedgerCDSFrame*) {}, true,
                  false);
}

TSetDueDateLedgerCDSFrame* ShowDetSetDueDateLedger(const TSetDueDateLedgerFrameMaker& make) {
  app().RequireRight(FacDetSetDueDateLedger);
  return runFrame(make ? make() : Create<TDetSetDueDateLedgerCDSFrame>(), [](TSetDueDateLedgerCDSFrame*) {}, true,
                  false);
}

// ---- the print templates ----

namespace {

// Runs while the arguments of the template's base constructor are evaluated, so a refused right
// stops the construction before the base is built.
TDataSetDef* sddlRowsWithRights(bool detail) {
  setreports::RequirePrintRights(sddlOpenRight(detail), FacPrintDueDateLedgers);
  return SetDueDateLedgerDD(detail).dsd_Ledger;
}

}  // namespace

TSetDueDateLedgerPrnTmpl::TSetDueDateLedgerPrnTmpl(TComponent* owner, bool detail)
    : TDateLedgerMDRepPrnTmpl(owner, detail, detail ? DetSetDueDateLedgerKind : AccSetDueDateLedgerKind,
                              sddlRowsWithRights(detail), SetDueDateLedgerDD(detail).DataDef) {
  // A virtual call inside a constructor reaches this class's CreateParams(), not an override
  // further down; that suffices, as Detail alone picks the parameter class.
  Params = CreateParams();
}

// The rows definition and the rights check both come before the inherited step, which is
// TBaseTransMDRepPrnTmpl's own, called directly.
void TSetDueDateLedgerPrnTmpl::CreateParams(TDataDef* dataDef) {
  LinesDataSetDef = SetDueDateLedgerDD(Detail).dsd_Ledger;
  setreports::CheckPrintRights(sddlOpenRight(Detail), FacPrintDueDateLedgers);
  TBaseTransMDRepPrnTmpl::CreateParams(dataDef);
}

std::unique_ptr<TBaseTransMDRepParams> TSetDueDateLedgerPrnTmpl::CreateParams() {
  if (Detail)
    return std::make_unique<TDetSetDueDateLedgerParams>();
  return std::make_unique<TAccSetDueDateLedgerParams>();
}

// The print dialog calls this after saving its choices, so CheckMaster() tests the set just
// picked.
void TSetDueDateLedgerPrnTmpl::PrepareQuery() {
  TDateLedgerMDRepPrnTmpl::PrepareQuery();
  SetParams().CheckMaster();
}

// The print is bound only when both the data set and a definition exist; the name column follows
// the kind of set, as in MasterName().
void TSetDueDateLedgerPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TBaseTransMDRepPrnTmpl::BindDataDef(dataDef);
  if (DynCDS && dataDef)
    bindPrint(this, Detail ? "ds_Name" : "as_Name");
}

// ---- registration ----

void RegisterSetDueDateLedgerReports() {
  // The right is checked inside the opener each time the command runs, not at registration.
  RegisterMainCommand(QStringLiteral("mi_AccSetDueDateLedger"), [] { ShowAccSetDueDateLedger(nullptr); });
  RegisterMainCommand(QStringLiteral("mi_DetSetDueDateLedger"), [] { ShowDetSetDueDateLedger(nullptr); });
}
