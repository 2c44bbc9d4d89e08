/*
 * Fills a designer's data tree from a dataset definition and keeps a label in step with the
 * selected node. FillTree sends payroll definitions through a field tree maker and leaves others
 * to the base class. NodeText gives both the search and the label their text, so what a user can
 * find is what the label shows.
 */
#include "payroll/definitions/ui/WDataTreeForm.h"

#include "client/TextFilters.h"
#include "client/ui/OrvaCltApp.h"
#include "core/DataDef.h"
#include "payroll/definitions/ui/WFieldTreeMaker.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

VIVUR_DEFINE_CLASS(TWDataTreeForm, TDataTreeForm, nullptr, [](TClassBuilder<TWDataTreeForm>&) {})

TWDataTreeForm::TWDataTreeForm(TComponent* owner, TDataDef* dataDef) : TDataTreeForm(owner, dataDef) {}

void TWDataTreeForm::AfterConstruction() {
  TDataTreeForm::AfterConstruction();
  lbl_WField = Create<TLabel>(this);
  lbl_WField->SetName(QStringLiteral("lbl_WField"));
  lbl_WField->SetParent(this);
  lbl_WField->SetAlign(alBottom);
  lbl_WField->SetWordWrap(true);
  lbl_WField->SetHeight(40);
  lbl_WField->SetCaption(QString());
  QFont bold = lbl_WField->font();
  bold.setBold(true);
  lbl_WField->setFont(bold);
  bvl_WField = Create<TBevel>(this);
  bvl_WField->SetName(QStringLiteral("bvl_WField"));
  bvl_WField->SetParent(this);
  bvl_WField->SetAlign(alBottom);
  bvl_WField->SetHeight(4);
  // Set last because the handler writes to lbl_WField, which must exist by then.
  trv_Data->OnChange = [this](TObject*, TTreeNode* node) { trv_DataChange(node); };
}

void TWDataTreeForm::FillTree(TTreeNode* node, TDataSetDef* dataSetDef) {
  // The cast also gives null for a null definition, which then goes to the base class.
  auto* payroll = dynamic_cast<TWDataSetDef*>(dataSetDef);
  if (!payroll) {
    TDataTreeForm::FillTree(node, dataSetDef);
    return;
  }
  // The columns the plain tree would list: shown, of the designer's usage
  // and allowed on the screen kind.
  TOrvaCltApp* app = OrvaCltApp();
  TWFieldTreeMaker maker;
  maker.BuildTree(
      trv_Data, node,
      [this, app](TWDDField* f) {
        // With no application object the permission test is skipped, and visibility and usage
        // alone decide.
        return f->Visible && UsageFits(f->UsageCtrl) && (!app || app->IsFieldAllowed(Kind(), f));
      },
      dtiOther, dtiField, payroll);
}

QString TWDataTreeForm::NodeText(const TTreeNode* node) {
  if (!node)
    return QString();
  // Data must be null or point to a TObject; null falls through to the node's caption.
  if (const auto* f = dynamic_cast<const TWDDField*>(static_cast<TObject*>(node->Data)))
    return f->Desc;
  return node->Text();
}

bool TWDataTreeForm::NodeMatches(TTreeNode* node, const QString& pattern) {
  // Only the node's text is folded and upper-cased here; the pattern is used as passed.
  return MatchWildcard(ArabicizeKafYeh(NodeText(node)).toUpper(), pattern, QLatin1Char('?'), QLatin1Char('*'));
}

// A null node clears the label.
void TWDataTreeForm::trv_DataChange(TTreeNode* node) { lbl_WField->SetCaption(NodeText(node)); }
