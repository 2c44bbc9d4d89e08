/*
 * Builds the two list prints on one shared base. A run-time template is constructed with its own
 * parameters and a per-row calculation, then Prepare copies the caller's parameters and sets the
 * where clause, the order and the amount units on its data set. When the data is opened, the base
 * first gives the amount expressions their currency unit; while printing, it colours the detail
 * bands by asking the derived class whether the row is cleared. Templates built from a data
 * definition alone carry no parameters, and the shared code checks for that. Registration ties
 * both kinds to their definitions, classes and header values.
 */
#include "treasury/reconciliation/ui/ReconPrn.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/ZpdExpr.h"
#include "treasury/reconciliation/ui/ExtTransesCDSFrame.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "treasury/reconciliation/ui/ReconTransesCDSFrame.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ReconParams.h"
#include "ui/framework/SortDef.h"
#include "ui/main/DefKinds.h"

VIVUR_DEFINE_CLASS(TReconLinesPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TReconLinesPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TReconTransesPrnTmpl, TReconLinesPrnTmpl, nullptr, [](TClassBuilder<TReconTransesPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TExtTransesPrnTmpl, TReconLinesPrnTmpl, nullptr, [](TClassBuilder<TExtTransesPrnTmpl>&) {})

namespace {

// Turns a missing application object into an exception, so the constructors that read its
// connection and data sets through the reference need no check of their own.
TAccCltApp& rpApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// Without settings the column set number is 0.
int rpColumnSet(int kind) {
  TAccCltApp& a = rpApp();
  return a.Settings ? a.Settings->GetMDDefNum(kind) : 0;
}

// The stored columns the calculated ones are made of: read whatever the
// column set shows.
void rpUseSources(TDataSetDef* dsd, std::initializer_list<const char*> names) {
  for (const char* n : names)
    dsd->UseFieldByName(QString::fromLatin1(n), true);
}

// Walks the whole tree of owned components, since an expression may sit inside a band or another
// control. Each expression is added before the ones it owns.
void rpCollectExprs(TComponent* owner, std::vector<TZpdExpr*>& out) {
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    TComponent* c = owner->Components(i);
    if (auto* e = dynamic_cast<TZpdExpr*>(c))
      out.push_back(e);
    rpCollectExprs(c, out);
  }
}

// Whether the expression's text or one of its variables names an amount.
bool rpExprOverAmounts(TZpdExpr* e, const QStringList& amounts) {
  // A plain substring test that ignores case, so an amount is found inside a longer formula:
  // Sum(tr_EffDeb) matches tr_EffDeb. A longer field name that contains an amount's name matches
  // too.
  auto names = [&](const QString& text) {
    for (const QString& a : amounts)
      if (text.contains(a, Qt::CaseInsensitive))
        return true;
    return false;
  };
  if (names(e->Expression()))
    return true;
  // The expression's text may use a variable's name in place of the field's, so the fields behind
  // the variables are searched as well.
  for (int i = 0; i < e->ExprVars()->Count(); ++i)
    if (names(e->ExprVars()->Items(i)->FieldName()))
      return true;
  return false;
}

}  // namespace

// Gathers the expressions first and changes them afterwards. Expressions over no listed amount,
// such as dates and numbers, keep the unit relation of their design.
void ApplyReconAmountUnits(TComponent* tmpl, bool mainCurr, const QStringList& amounts) {
  std::vector<TZpdExpr*> exprs;
  rpCollectExprs(tmpl, exprs);
  for (TZpdExpr* e : exprs) {
    if (!rpExprOverAmounts(e, amounts))
      continue;
    e->SetUnitRelation(mainCurr ? urMainCurrBased : urOtherCurrBased);
    // The unit's field comes from the definitions the currency adapted.
    e->SetFirstVarFieldName(e->ExprVars()->Count() > 0 ? e->ExprVars()->Items(0)->FieldName() : QString());
  }
}

// ---- the shared part ----

TReconLinesPrnTmpl::TReconLinesPrnTmpl(TComponent* owner, int kind, TDataDef* dataDef)
    : TSimpleTemplate(owner, true, kind, rpColumnSet(kind), rpApp().SingleMDCDS(), rpApp().SingleZpdCDS(),
                      static_cast<IAppServer*>(rpApp().DCOMConn()), dataDef),
      params_(std::make_unique<TReconParams>()) {}

// The design form leaves params_ null; Params() then returns null, and Prepare must not be called
// on such a template.
TReconLinesPrnTmpl::TReconLinesPrnTmpl(TComponent* owner, TDataDef* dataDef) : TSimpleTemplate(owner, dataDef) {}

TReconLinesPrnTmpl::~TReconLinesPrnTmpl() = default;

void TReconLinesPrnTmpl::PrepareTheReport(bool background) {
  TSimpleTemplate::PrepareTheReport(background);
  // The handler is set after the base has prepared the report, and a design without a detail band
  // simply prints without row colours.
  if (DetailBand)
    DetailBand->BeforePrint = [this](TBRCustomBand* b, bool& print) { DetailBandBeforePrint(b, print); };
}

void TReconLinesPrnTmpl::OpenData(bool inThread) {
  // The units are set before the base opens the data, when the parameters from Prepare are already
  // in place.
  applyAmountUnits();
  TSimpleTemplate::OpenData(inThread);
}

void TReconLinesPrnTmpl::applyAmountUnits() {
  if (params_)
    ApplyReconAmountUnits(this, params_->MainCurr, AmountFields());
}

// Takes the band's own data set, or the template's DynCDS when the band has none. The print flag
// is left as it came, so no row is hidden here.
void TReconLinesPrnTmpl::DetailBandBeforePrint(TBRCustomBand*, bool&) {
  TDataSet* ds = DetailBand->DataSet() ? DetailBand->DataSet() : DynCDS.get();
  const bool cleared = ds && ds->Active() && !ds->IsEmpty() && RowCleared(ds);
  // White is set explicitly for uncleared rows: a band keeps its colour from one row to the next,
  // and without this the rows after a cleared one would stay green.
  for (TBRCustomBand* b = DetailBand; b; b = b->GetChildBand())
    b->SetColor(TColor(cleared ? ReconPrnClearedColor : 0xFFFFFF));
}

// ---- the voucher lines ----

TReconTransesPrnTmpl::TReconTransesPrnTmpl(TComponent* owner)
    : TReconLinesPrnTmpl(owner, ReconTransDDId, RequireReconDD().dd_Transes) {
  // The lambda owns its copy of the field set, while the parameters and NumKind are read through
  // this at each row. What Prepare sets after construction therefore reaches the calculation.
  DynCDS->OnCalcFields = [this, fields = TReconTransesCDSFrame::LineFields()](TDataSet* ds) mutable {
    TReconTransesCDSFrame::CalcLineFields(ds, *Params(), NumKind, fields);
  };
}

TReconTransesPrnTmpl::TReconTransesPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TReconLinesPrnTmpl(owner, dataDef ? dataDef : RequireReconDD().dd_Transes) {}

// Copies the parameters, so the caller's object may change or go away afterwards. Call it before
// the data is opened: the clauses, row source and units set here shape the query.
void TReconTransesPrnTmpl::Prepare(const TReconParams& params, int numKind) {
  Params()->Assign(params);
  NumKind = numKind;
  TDataSetDef* dsd = DynCDS->GetDataSetDef(nullptr);
  rpUseSources(dsd, {"tr_Key", "tr_Deb", "tr_Cre", "tr_CurrDeb", "tr_CurrCre", "tr_Curr", "tr_DueNum", "tr_RefNum",
                     "tr_OtherNum", "tr_CheckMarks", "art_Num", "art_NumInDept"});
  QString where;
  params.AddTransWhereWithState(dsd, where);
  DynCDS->SetWhereStr(where);
  // The user's sort is merged with a fixed date, number and line order, which gives rows that tie
  // in the user's sort a settled place.
  DynCDS->SetOrderByStr(MergeOrderByLists(params.TransSort()->AsOrderStr(dsd, false, false),
                                          QStringLiteral("art_Date, art_Num, tr_Order")));
  dsd->TableSQL = params.ArtParams().GetTransesBySWSource();
  TReconDD_DM::SetTransAmountUnits(dsd, params.MainCurr);
}

// Each clearing kind owns one bit of tr_CheckMarks: kind 3 tests 8, so marks of 10 (8 + 2) are
// cleared for kinds 1 and 3 and not for 2. The clamp keeps the shift within 0 to 7. A missing
// field counts as uncleared.
bool TReconTransesPrnTmpl::RowCleared(TDataSet* ds) const {
  TField* marks = ds->FindField(QStringLiteral("tr_CheckMarks"));
  return marks && Params() && (marks->AsInteger() & (1 << std::clamp(Params()->ClearingKind, 0, 7))) != 0;
}

// These names drive the substring search of the units. A new calculated amount must be added here,
// or its expressions keep the unit of their design.
QStringList TReconTransesPrnTmpl::AmountFields() const {
  return {QStringLiteral("tr_EffDeb"),          QStringLiteral("tr_EffCre"),         QStringLiteral("tr_EffAbsAmount"),
          QStringLiteral("tr_CheckedDeb"),      QStringLiteral("tr_CheckedCre"),     QStringLiteral("tr_CheckedDebPos"),
          QStringLiteral("tr_CheckedCrePos"),   QStringLiteral("tr_UncheckedDeb"),   QStringLiteral("tr_UnCheckedCre"),
          QStringLiteral("tr_UncheckedDebPos"), QStringLiteral("tr_UnCheckedCrePos")};
}

// ---- the statement lines ----

TExtTransesPrnTmpl::TExtTransesPrnTmpl(TComponent* owner)
    : TReconLinesPrnTmpl(owner, ReconExtDDId, RequireReconDD().dd_ExtTranses) {
  DynCDS->OnCalcFields = [this, fields = TExtTransesCDSFrame::LineFields()](TDataSet* ds) mutable {
    TExtTransesCDSFrame::CalcLineAmounts(ds, NumKind, fields);
  };
}

TExtTransesPrnTmpl::TExtTransesPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TReconLinesPrnTmpl(owner, dataDef ? dataDef : RequireReconDD().dd_ExtTranses) {}

// Follows the voucher print's steps with the statement's clauses and sort, but keeps the row
// source of the definition.
void TExtTransesPrnTmpl::Prepare(const TReconParams& params, int numKind) {
  Params()->Assign(params);
  NumKind = numKind;
  TDataSetDef* dsd = DynCDS->GetDataSetDef(nullptr);
  rpUseSources(dsd, {"etr_Key", "etr_Num", "etr_RefNum", "etr_Deb", "etr_Cre", "etr_Checked", "eb_CurrUnit"});
  QString where;
  params.AddExtWhereWithState(dsd, where);
  DynCDS->SetWhereStr(where);
  DynCDS->SetOrderByStr(MergeOrderByLists(params.ExtSort()->AsOrderStr(dsd, false, false),
                                          QStringLiteral("etr_Date, etr_OrderNum, etr_Key")));
  TReconDD_DM::SetExtTransAmountUnits(dsd, params.MainCurr);
}

// A statement line has a single cleared flag, so unlike a voucher line it does not depend on the
// clearing kind.
bool TExtTransesPrnTmpl::RowCleared(TDataSet* ds) const {
  TField* checked = ds->FindField(QStringLiteral("etr_Checked"));
  return checked && checked->AsBoolean();
}

QStringList TExtTransesPrnTmpl::AmountFields() const {
  return {QStringLiteral("etr_Deb"),
          QStringLiteral("etr_Cre"),
          QStringLiteral("etr_Amount"),
          QStringLiteral("etr_CheckedDeb"),
          QStringLiteral("etr_CheckedCre"),
          QStringLiteral("etr_CheckedDebPos"),
          QStringLiteral("etr_CheckedCrePos"),
          QStringLiteral("etr_UncheckedDeb"),
          QStringLiteral("etr_UnCheckedCre"),
          QStringLiteral("etr_UncheckedDebPos"),
          QStringLiteral("etr_UnCheckedCrePos")};
}

// ---- dialog and registration ----

TZpdPrintDlg* CreateReconListPrnDlg() {
  auto* d = Create<TZpdPrintDlg>(nullptr);
  if (d->ts_PrintSetup) {
    // With its tab hidden the page can't be chosen by hand, so it is made the active one here.
    d->ts_PrintSetup->SetTabVisible(false);
    d->PageCtrl->SetActivePage(d->ts_PrintSetup);
  }
  return d;
}

void RegisterReconPrints() {
  TDefKindRow transes;
  // The definition is given as a function, so the data module is asked for when a print needs it
  // and not during registration.
  transes.DataDef = [] { return RequireReconDD().dd_Transes; };
  transes.TemplateClass = [](TComponent* owner, TDataDef* dd) -> TPrnTemplate* {
    return Create<TReconTransesPrnTmpl>(owner, dd);
  };
  TDefKindHandlers::RegisterPrint(ReconTransDDId, transes);
  TDefKindRow lines;
  lines.DataDef = [] { return RequireReconDD().dd_ExtTranses; };
  lines.TemplateClass = [](TComponent* owner, TDataDef* dd) -> TPrnTemplate* {
    return Create<TExtTransesPrnTmpl>(owner, dd);
  };
  TDefKindHandlers::RegisterPrint(ReconExtDDId, lines);
  // The header fields of both prints answer from the template's own
  // parameters.
  for (const char* cls : {"TReconTransesPrnTmpl", "TExtTransesPrnTmpl"})
    RegisterReconVDataOwner(QString::fromLatin1(cls), [](TComponent* c, int contentId, QVariant& value) {
      // The cast to the shared base serves both classes. For a design template, which has no
      // parameters, value stays as it came.
      if (auto* t = dynamic_cast<TReconLinesPrnTmpl*>(c); t && t->Params())
        t->Params()->GetVirtualValue(contentId, value);
    });
}
